/*
 * Decides whether an item may join a purchase order and whether a set of payment data is complete,
 * and holds the PL/SQL block that rebuilds an order's payment installments. The two refusal
 * functions return the message for the user, or an empty string when the item is accepted. They
 * and the alçada switch run fixed SELECTs on the caller's connection through one local helper and
 * write nothing. RecusaAlcada does not consult the switch itself, so a caller that wants the check
 * to depend on it must ask AlcadasAtivas first.
 */
#include "purchasing/U_OrdemCompraDiretaRegras.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Query.h"

namespace U_OrdemCompraDiretaRegras {

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

// A whole number as its digits: codes and ids in the refusals.
QString Inteiro(const db::Value& v) { return QString::number(qint64(v.AsFloat())); }

// Opens a fixed statement with its values bound.
std::unique_ptr<db::Query> Abre(db::Database& banco, const char* nome, const QString& sql,
                                const std::vector<std::pair<const char*, db::Value>>& valores) {
    // The caller owns the returned query and must keep it alive while reading its rows. The text
    // is set before the values because the parameters are looked up by the names it contains.
    auto q = std::make_unique<db::Query>(banco, L(nome));
    q->SQL().SetText(sql);
    for (const auto& [parametro, valor] : valores) q->ParamByName(L(parametro)).SetValue(valor);
    q->Open();
    return q;
}

// RecusaBRC reads only the first row, so the descending order decides which homologation counts.
// Oracle puts null dates first in a descending sort, so a row without DATA_FINAL comes ahead of
// the dated ones.
const QString kSqlHomologacoes = QStringLiteral(
    "SELECT H.ID_HOMOLOG_FORNECEDOR, H.DESCRICAO_SITUACAO, H.DATA_INICIAL, H.DATA_FINAL\n"
    "  FROM TARVO_MAT.V_BRC_HOMOLOG_FORNCEDOR H\n"
    " WHERE H.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    " ORDER BY H.DATA_FINAL DESC");

const QString kSqlTiposHomologados = QStringLiteral(
    "SELECT M.ID_TIPO_MATERIAL_BRC, T.DESCRICAO\n"
    "  FROM TARVO_MAT.BRC_HOMOLOG_FORNEC_MATERIAL M, TARVO_MAT.BRC_TIPO_MATERIAL T\n"
    " WHERE T.ID_TIPO_MATERIAL_BRC = M.ID_TIPO_MATERIAL_BRC\n"
    "   AND M.ID_HOMOLOG_FORNECEDOR = :ID_HOMOLOG_FORNECEDOR\n"
    "   AND M.ID_TIPO_MATERIAL_BRC = :ID_TIPO_MATERIAL_BRC");

// A null setting becomes 0, which AlcadasAtivas reads as switched off.
const QString kSqlAlcadasAtivas = QStringLiteral(
    "select nvl(ativar_alcadas_compras,0) ativar_alcadas_compra \n"
    "  from TARVO_MAT.PARAMETRO_MATERIAIS\n"
    " where CODIGO_EMPRESA = :CODIGO_EMPRESA");

// The family and group of the order's first stored stock item.
const QString kSqlPrimeiroItem = QStringLiteral(
    "SELECT M.CODIGO_FAMILIA, M.CODIGO_GRUPO\n"
    "  FROM TARVO_MAT.ITEM_COMPRA I, TARVO_MAT.MATERIAL M\n"
    " WHERE M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "   AND I.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "   AND I.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
    "   AND I.TIPO_APLICACAO = 'E'\n"
    " ORDER BY I.ID_ITEM_COMPRA");

// The outer joins keep the material's row when its family or group has no record of its own; only
// the names then come back null.
const QString kSqlFamiliaGrupo = QStringLiteral(
    "SELECT M.CODIGO_FAMILIA, F.NOME NOME_FAMILIA, M.CODIGO_GRUPO, G.NOME NOME_GRUPO\n"
    "  FROM TARVO_MAT.MATERIAL M, TARVO_MAT.FAMILIA F, TARVO_MAT.GRUPO G\n"
    " WHERE F.CODIGO_FAMILIA(+) = M.CODIGO_FAMILIA\n"
    "   AND G.CODIGO_FAMILIA(+) = M.CODIGO_FAMILIA\n"
    "   AND G.CODIGO_GRUPO(+) = M.CODIGO_GRUPO\n"
    "   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL");

// A COUNT without GROUP BY yields one row even when nothing matches, so RecusaAlcada reads the
// field without testing for an empty result.
const QString kSqlRegras = QStringLiteral(
    "SELECT COUNT(*) FROM TARVO_GER.ALCADA_WF_GRUPO G, TARVO_GER.ALCADA_WF A\n"
    " WHERE A.ID_ALCADA_WF = G.ID_ALCADA_WF\n"
    "   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA\n"
    "   AND G.CODIGO_GRUPO = :CODIGO_GRUPO");

// The distinct rules of the item's family and group together with those of the
// first stock item's.
const QString kSqlRegrasDistintas = QStringLiteral(
    "SELECT COUNT(*) FROM (\n"
    "  SELECT DISTINCT G.ALCADA_VALOR, G.NIVEL_1, G.NIVEL_2, G.NIVEL_3, G.NIVEL_4\n"
    "    FROM TARVO_GER.ALCADA_WF_GRUPO G, TARVO_GER.ALCADA_WF A\n"
    "   WHERE A.ID_ALCADA_WF = G.ID_ALCADA_WF\n"
    "     AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "     AND ((G.CODIGO_FAMILIA = :CODIGO_FAMILIA AND G.CODIGO_GRUPO = :CODIGO_GRUPO)\n"
    "       OR (G.CODIGO_FAMILIA = :FAMILIA_PRIMEIRO AND G.CODIGO_GRUPO = :GRUPO_PRIMEIRO)))");

QString Aparado(const db::DataSet& linha, const char* campo) {
    return linha.FieldByName(L(campo)).AsString().trimmed();
}

}  // namespace

// Replaces the order's installments: the old ones are deleted first, so running it again does not
// duplicate them. The items are sorted in the inner query before ROWNUM numbers them, which lets
// LINHA = TOTAL_LINHA find the last one. That one takes the total less what was already generated,
// whatever its own percentage, so rounding leaves no difference: 100.00 in three parts of 33.33%
// gives 33.33, 33.33 and 33.34. The block does not commit, so the transaction stays with the
// caller.
const QString kSqlGeraParcelasPagamento = QStringLiteral(
    "DECLARE\n"
    "  V_VALOR_PARCELA NUMBER;\n"
    "  V_VALOR_GERADO NUMBER := 0;\n"
    "  V_DATA_VENCIMENTO DATE;\n"
    "BEGIN\n"
    "  DELETE FROM TARVO_MAT.PAGAMENTO_ORDEM\n"
    "   WHERE ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "     AND NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA;\n"
    "  FOR V_ORDEM_COMPRA IN (SELECT O.DATA_EMISSAO FROM TARVO_MAT.ORDEM_COMPRA O\n"
    "                          WHERE O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA\n"
    "                            AND O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA) LOOP\n"
    "    FOR R_PAGAMENTO IN (SELECT ROWNUM LINHA, COUNT(*) OVER () TOTAL_LINHA, C.CODIGO_FORMA_PAGAMENTO, C.DATA,\n"
    "                               C.PERCENTUAL_PAGAMENTO, C.GERAR_ADIANTAMENTO, C.DIAS\n"
    "                          FROM (SELECT I.CODIGO_FORMA_PAGAMENTO, I.DATA, I.PERCENTUAL_PAGAMENTO,\n"
    "                                       I.GERAR_ADIANTAMENTO, NVL(F.DIAS, 0) DIAS\n"
    "                                  FROM TARVO_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM I, TARVO_MAT.FORMA_PAGAMENTO F\n"
    "                                 WHERE F.CODIGO_FORMA_PAGAMENTO = I.CODIGO_FORMA_PAGAMENTO\n"
    "                                   AND I.ID_CONDICAO_PAGAMENTO_COMPRA = :ID_CONDICAO_PAGAMENTO_COMPRA\n"
    "                                 ORDER BY I.ID_CONDICAO_PAGAMENTO_COMPRA_ITEM) C) LOOP\n"
    "      IF NVL(R_PAGAMENTO.GERAR_ADIANTAMENTO, 0) = 0 THEN\n"
    "        V_DATA_VENCIMENTO := TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO( :CODIGO_EMPRESA,  TRUNC(SYSDATE) + "
    "R_PAGAMENTO.DIAS + (NVL(:PREVISAO_ENTREGA, TRUNC(SYSDATE)) - TRUNC(SYSDATE)) );\n"
    "      ELSE\n"
    "        V_DATA_VENCIMENTO := TARVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO( :CODIGO_EMPRESA,  "
    "TRUNC(V_ORDEM_COMPRA.DATA_EMISSAO) + R_PAGAMENTO.DIAS );\n"
    "      END IF;\n"
    "      IF R_PAGAMENTO.LINHA = R_PAGAMENTO.TOTAL_LINHA THEN\n"
    "        V_VALOR_PARCELA := :VALOR_TOTAL - V_VALOR_GERADO;\n"
    "      ELSE\n"
    "        V_VALOR_PARCELA := ROUND(:VALOR_TOTAL * R_PAGAMENTO.PERCENTUAL_PAGAMENTO / 100, 2);\n"
    "      END IF;\n"
    "      V_VALOR_GERADO := V_VALOR_GERADO + V_VALOR_PARCELA;\n"
    "      INSERT INTO TARVO_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA,\n"
    "                                             CODIGO_FORMA_PAGAMENTO, DATA, PERCENTUAL_PAGAMENTO,\n"
    "                                             DATA_VENCIMENTO, VALOR_PARCELA, GERAR_ADIANTAMENTO)\n"
    "      VALUES (TARVO_MAT.SQ_PAGAMENTO_ORDEM.NEXTVAL, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA,\n"
    "              R_PAGAMENTO.CODIGO_FORMA_PAGAMENTO, R_PAGAMENTO.DATA, R_PAGAMENTO.PERCENTUAL_PAGAMENTO,\n"
    "              V_DATA_VENCIMENTO, V_VALOR_PARCELA, NVL(R_PAGAMENTO.GERAR_ADIANTAMENTO, 0));\n"
    "    END LOOP;\n"
    "  END LOOP;\n"
    "END;");

// The row must carry all nine columns under these names. Values are trimmed here, but
// DadosPagamentoIncompletos trims again and so does not rely on the data having been read this
// way.
DadosPagamento LeDadosPagamento(const db::DataSet& linha) {
    return {.codigoBanco = Aparado(linha, "CODIGO_BANCO"),
            .agencia = Aparado(linha, "AGENCIA"),
            .digitoAgencia = Aparado(linha, "DIGITO_AGENCIA"),
            .conta = Aparado(linha, "CONTA"),
            .digitoConta = Aparado(linha, "DIGITO_CONTA"),
            .tipoConta = Aparado(linha, "TIPO_CONTA"),
            .tipoChave = Aparado(linha, "TIPO_CHAVE"),
            .chavePix = Aparado(linha, "CHAVE_PIX"),
            .formaLancamento = Aparado(linha, "FORMA_LANCAMENTO")};
}

// Returns 1 when something required is blank and 0 when the data suffice. Which fields are
// required depends on formaLancamento first, then on tipoConta and tipoChave.
int DadosPagamentoIncompletos(const DadosPagamento& d) {
    if (d.formaLancamento.trimmed() == u"B") return 0;
    // Account type 3 needs just the key, and bank details are not looked at. Key type 05 is the
    // exception and falls through to them: with type 3, key type 05 and a blank conta the result
    // is 1, even if chavePix is filled.
    if (d.tipoConta.trimmed() == u"3" && d.tipoChave.trimmed() != u"05") return d.chavePix.trimmed().isEmpty() ? 1 : 0;
    // digitoAgencia is left out of the list, so a blank branch digit does not make the data
    // incomplete.
    for (const QString* obrigatorio : {&d.codigoBanco, &d.agencia, &d.conta, &d.digitoConta})
        if (obrigatorio->trimmed().isEmpty()) return 1;
    return 0;
}

// The tests run from cheap to specific: mixing of tracked and untracked items, then the supplier's
// homologation, then the material type within it. The first one that fails supplies the message.
QString RecusaBRC(db::Database& banco, const ItemBRC& item) {
    const auto homologacoes =
        Abre(banco, "Q_FornecedorHomologBRC", kSqlHomologacoes, {{"CODIGO_FORNECEDOR", item.fornecedor}});
    const bool rastreado = item.tipoMaterial > 0;
    if (item.itensRastreados > 0 && !rastreado)
        return L("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. "
                 "Por favor verifique.");
    // A count of exactly 0 is taken to mean that the order already holds untracked items, so the
    // caller must not pass 0 for an order that has no items yet.
    if (item.itensRastreados == 0 && rastreado)
        return L("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. "
                 "Por favor verifique.");
    // An untracked item is accepted here, whatever the supplier's homologation.
    if (!rastreado) return {};
    // Only the row with the latest DATA_FINAL is judged; an older one still marked VIGENTE does
    // not help. Letter case is ignored, and the status text decides, not the dates.
    if (homologacoes->IsEmpty() ||
        homologacoes->FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).AsString().toUpper() != u"VIGENTE")
        return L("ATENÇÃO! O Fornecedor informado não está com homologação vigente. Por favor verifique.");
    // The type is looked up under the same homologation row just tested, so approval under another
    // one of the supplier's does not count.
    const auto tipos = Abre(banco, "Q_TipoMaterialHomologBRC", kSqlTiposHomologados,
                            {{"ID_HOMOLOG_FORNECEDOR", homologacoes->FieldByName(QStringLiteral("ID_HOMOLOG_FORNECEDOR")).Value()},
                             {"ID_TIPO_MATERIAL_BRC", item.tipoMaterial}});
    if (tipos->IsEmpty())
        return L("ATENÇÃO! O Tipo de Material ") + Inteiro(item.tipoMaterial) + QStringLiteral(" - ") + item.descricaoTipo +
               L(" não está homologado para o fornecedor informado. Por favor verifique.");
    return {};
}

// A company without a parameter row counts as switched off, as does any value other than 1.
bool AlcadasAtivas(db::Database& banco, const db::Value& empresa) {
    const auto q = Abre(banco, "Q_AlcadasAtivas", kSqlAlcadasAtivas, {{"CODIGO_EMPRESA", empresa}});
    return !q->IsEmpty() && q->Fields(0).AsFloat() == 1;
}

// Refuses the item when its family and group have no rule for the company, or when their rules
// differ from those of the first stock item stored in the order. Comparing with that one item is
// enough as long as each earlier item passed this same check.
QString RecusaAlcada(db::Database& banco, const ItemAlcada& item) {
    const auto primeiro = Abre(banco, "Q_DadosPrimeiroItemIncluido", kSqlPrimeiroItem,
                               {{"ANO_ORDEM_COMPRA", item.anoOrdem}, {"NUMERO_ORDEM_COMPRA", item.numeroOrdem}});
    // With no stock item stored yet, family and group 0 stand in, so the later comparison normally
    // finds the new item's rules alone.
    const db::Value familiaPrimeiro = primeiro->IsEmpty() ? db::Value(0) : primeiro->Fields(0).Value();
    const db::Value grupoPrimeiro = primeiro->IsEmpty() ? db::Value(0) : primeiro->Fields(1).Value();
    const auto material = Abre(banco, "Q_FamiliaGrupo", kSqlFamiliaGrupo, {{"CODIGO_MATERIAL", item.material}});
    // For an unknown material this gives blank values instead of reading a missing row; the rule
    // count then finds nothing and the item is refused.
    const auto campo = [&](const char* nome) {
        return material->IsEmpty() ? db::Value() : material->FieldByName(L(nome)).Value();
    };
    const db::Value familia = campo("CODIGO_FAMILIA"), grupo = campo("CODIGO_GRUPO");
    const QString nomeFamilia = campo("NOME_FAMILIA").AsString(), nomeGrupo = campo("NOME_GRUPO").AsString();
    const auto regras = Abre(banco, "Q_RegrasAlcada", kSqlRegras,
                             {{"CODIGO_EMPRESA", item.empresa}, {"CODIGO_FAMILIA", familia}, {"CODIGO_GRUPO", grupo}});
    if (regras->Fields(0).AsInteger() == 0)
        return L("Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de "
                 "compras tipo ") +
               QStringLiteral("\"Estoque\"") + L(" para a Família: ") + Inteiro(familia) + QStringLiteral(" - ") +
               nomeFamilia + L(" e o ") + L("Grupo: ") + Inteiro(grupo) + QStringLiteral(" - ") + nomeGrupo;
    // DISTINCT merges equal rules, so 1 means agreement: the same value and four levels in both
    // groups count once, while a difference in NIVEL_2 alone gives 2 and a refusal. Two differing
    // rules within the item's own family and group also give 2.
    const auto distintas = Abre(banco, "Q_RegrasAlcadaDistintas", kSqlRegrasDistintas,
                                {{"CODIGO_EMPRESA", item.empresa},
                                 {"CODIGO_FAMILIA", familia},
                                 {"CODIGO_GRUPO", grupo},
                                 {"FAMILIA_PRIMEIRO", familiaPrimeiro},
                                 {"GRUPO_PRIMEIRO", grupoPrimeiro}});
    if (distintas->Fields(0).AsInteger() > 1)
        return L("Essa solicitação não pode ser incluída no processo de compras porque a Regra de Alçada para a Família ") +
               Inteiro(familia) + QStringLiteral(" - ") + nomeFamilia + L(" e o Grupo ") + Inteiro(grupo) +
               QStringLiteral(" - ") + nomeGrupo + L(" diverge da regra dos ítens já incluídos!");
    return {};
}

}  // namespace U_OrdemCompraDiretaRegras
