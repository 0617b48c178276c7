/*
 * Builds the INSERT and UPDATE for TARVO_RH.FUNCIONARIO, fills a row with defaults and derived
 * ids, and checks single fields of it. The functions that take a row change its fields in place
 * and none of them posts it; the checks return a refusal with its message, or nullopt to let the
 * row through. One flag table feeds both the SQL and the defaults, so a flag listed there is
 * written by the statement and given its starting value together. Numbering depends on order: the
 * employee code is settled first, because one configured mode copies it into CODIGO_RE. Lookups
 * run on the shared session through short-lived queries of their own, so the row's dataset is not
 * disturbed.
 */
#include "entities/U_Entidade2_Pessoal.h"

#include <algorithm>

#include "entities/U_Entidade2_Papel.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"

namespace U_Entidade2_Pessoal {

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
db::Field& F(db::DataSet& d, const char* c) { return d.FieldByName(S(c)); }

// A statement of its own on the shared connection.
struct TConsulta {
    // The query is a member, so the reference that Abre returns is good only while the TConsulta
    // object lives. Callers that read several fields keep the object in a local variable.
    db::Query q{U_DataModule_Library::Sessao(), QStringLiteral("DATA_BASE")};
    explicit TConsulta(const char* sql) { q.SQL().SetText(S(sql)); }
    // Returns the object itself so that parameters can be chained before Abre. Each parameter
    // named in the SQL text has to be set before the query opens.
    TConsulta& Param(const char* nome, const db::Value& v) {
        q.ParamByName(S(nome)).SetValue(v);
        return *this;
    }
    db::Query& Abre() {
        q.Open();
        return q;
    }
};

// The columns every statement writes besides the pages' and the flags.
const char* const kChaves[] = {"CODIGO_FUNCIONARIO", "ID_ENTIDADE", "NOME", "TIPO", "CODIGO_EMPRESA", "SITUACAO",
                               "CODIGO_RE", "ID_FPAS", "ID_NACIONALIDADE", "ID_NACIONALIDADE_PAI",
                               "ID_NACIONALIDADE_MAE", "ID_COR_RACA", "ID_ESTADO_CIVIL", "ID_GRAU_INSTRUCAO",
                               "ID_VINCULO_EMPREGATICIO", "ID_OCORRENCIA_SEFIP", "ID_TIPO_AVISO", "ID_CAGED_DEMISSAO"};
// Written by the INSERT and left out of the UPDATE, so a later save of the same employee leaves
// these columns as they are in the table.
const char* const kSoInsere[] = {"TIPO_FUNCIONARIO", "CODIGO_ESTABELECIMENTO", "CODIGO_SECAO", "GERENTE_VENDAS",
                                 "APONTAMENTO_BIS", "MOTIVO_DEMISSAO"};

// Flags that start at 0 on a new row. Each name serves as column, SQL parameter and dataset field
// at once, so a new entry also needs the field in the row. FlagsPadrao compares the last entry by
// its exact text to make it insert-only, so renaming it here means renaming it there.
const char* const kFlagsZero[] = {
    "AJUSTAR_LIMITE_CLIENTE",
    "VISUALIZAR_TITULO_PAGAR",
    "LIBERAR_VENDA",
    "LIBERAR_DESCONTO",
    "ALTERAR_PARAMETRO_FINANCEIRO",
    "PERMISSAO_ORDEM_COMPRA_GADO",
    "LIBERAR_EXPEDICAO",
    "VISUALIZAR_PEDIDOS",
    "VISUALIZA_PEDIDOS_USUARIO",
    "ALTERAR_PEDIDOS",
    "ALTERAR_NOTA_SAIDA",
    "DESBLOQUEIO_TABELA_PRECO",
    "APROVACAO_PAGAMENTO",
    "EXCLUIR_REQUISICAO",
    "CANCELAR_LIQUIDACAO",
    "VISUALIZAR_REGIOES",
    "VISUALIZAR_TITULO_RECEBER",
    "ALTERAR_TITULO",
    "LIBERA_TITULO_APROVACAO",
    "IMPRIMIR_ETIQUETA_DESOSSA",
    "IMPRIMIR_ETIQUETA_MIUDOS",
    "IMPRIMIR_ETIQUETA_TENDAL",
    "PESO_MANUAL",
    "ALTERAR_LANCAMENTO_CONTABIL",
    "LIBERAR_ACERTO",
    "ALTERA_BALANCAO",
    "PERMITE_EXPEDICAO_MANUAL",
    "ALTERAR_DATA_BASE_LIQUIDACAO",
    "APROVACAO_PEDIDO",
    "CANCELAR_PEDIDO",
    "PERMITE_ALTERAR_CONTA_CORRENTE",
    "VISUALIZA_PESO_CONTA_CORRENTE",
    "LIBERAR_BLOQUEIOS",
    "VISUALIZA_CRITERIO_EXPEDICAO",
    "ALTERAR_EMPENHO_SOLICIT_COMPRA",
    "ALTERAR_REGIAO_VENDA",
    "ALTERAR_MOVIMENTO_BANCARIO",
    "OBSERVACAO_SIGILOSA",
    "ALTERAR_DISTRIBUICAO",
    "VISUALIZA_FRETE_PEDIDO",
    "IMPRIMIR_PESAGEM_CARCACA",
    "PERMITE_VISUALIZAR_COMISSAO",
    "VISUALIZA_PERC_LIMITE_PEDIDO",
    "UTILIZA_PESO_PADRAO",
    "IMPRIME_RECEPCAO_PRODUTO",
    "ENCERRAR_ORDEM_PRODUCAO",
    "LIBERAR_REQUISICAO_EPI",
    "PERMITE_LIBERAR_PES_CARCACA",
    "PERMITE_ALTERAR_TARA_PRODUTO",
    "PERMITE_DESFAZER_DEV_PEDIDO",
    "VERIFICA_ESTOQUE",
    "ENCERRAR_ITEM_EXPEDICAO",
    "VISUALIZA_RASTREABILIDADE",
    "PERMITE_PESAGEM_DESOSSA_MANUAL",
    "IMPRIMIR_ETIQUETA_EMBUTIDOS",
    "PERMITE_DESFAZER_REMESSA_BANC",
    "RECEBE_ADIANTAMENTO_SALARIAL",
    "PERMITE_PESAGEM_QUARTEIO_MAN",
    "RECEBE_HORA_EXTRA",
    "ALTERA_PEDIDO_APROVADO",
    "IMPRIMIR_ETIQ_INDUSTRIALIZADO",
    "PERMITIR_PESAGEM_DESOSSA_AUT",
    "PERMITIR_PESAGEM_RECEPCAO_AUT",
    "PERMITE_ESTORNAR_PRODUCAO",
    "ALTERAR_VALOR_NOTA",
    "ESTORNAR_PRODUCAO_LEITOR",
    "ESTORNAR_PRODUCAO_MANUAL",
    "PERMITE_ALTERAR_PRECOS_LOTE",
    "PERMITE_ESTORNAR_RECEPCAO",
    "PERMITE_ACOMPANHAR_PESO_ABATE",
    "PERMITE_EXCLUIR_INSTRUCOES",
    "PERMITE_EXCLUIR_OCORRENCIA",
    "PERMITE_EXCLUIR_DISTRIB_FIN",
    "PESAGEM_DESOSSA_MANUAL",
    "PESAGEM_DESOSSA_LEITOR",
    "ALTERAR_VALOR_NEGOCIADO",
    "PERMITE_ALTERAR_CONTA_BANCARIO",
    "PESAGEM_PRODUTO_MANUAL",
    "PERMITE_CLIENTE_DEV_ROMANEIO",
    "PERMITE_ALTERAR_DATA_IMPRESSA",
    "PERMITE_ALTERAR_LOTE_IMP_EQTA",
    "SOLICITA_SENHA_ALTERA_LOTE",
    "CANCELAR_ORDEM_COMPRA_GADO",
    "ALTERA_TAB_DESCONTO_GADO",
    "LIBERA_CARREGAMENTO_DIVERGENTE",
    "PERMITE_EFETIVAR_PRE_CAD_ENTID",
    "CTE_PERMITIR_FATURAR",
    "CTE_PERMITIR_LANCAR_DESCONTO",
    "PERMITE_REIMPRESSAO_ETIQUETAS",
    "PERMITE_FECHAMENTO_FRETE_VENDA",
    "VISUALIZA_BENS_PATRIMONIAIS",
    "VISUALIZA_BENS_EQUIPAMENTOS",
    "VISUALIZA_BENS_VEICULOS",
    "PERMITE_ALTERAR_TABELA_PAUTA",
    "alterar_valor_dev_nf_saida",
    "PERMITE_BLOQUEAR_PROPRIEDADE",
    "PERMITE_DESATIVAR_VALIDACAO",
    "PERMITE_CANCELAR_CALCULO_RH",
    "PERMITE_IMP_ETQ_MAN_BRINCO",
    "ALTERAR_PROGRAMA_BONUS",
    "PERMITE_PRORROGAR_ENTR_VENC",
    "PERMITE_ALTERAR_REQUISICAO",
    "LIBERA_PEDIDO_SEM_SINTEGRA",
    "PERMITE_PESOMANUAL_RECEBIMENTO",
    "PERMITE_RECEPCIONAR_ESPECIE",
    "CONTRIBUI_SINDICAL",
    "PERMITE_ALTERAR_PARAMETROS_NFE",
    "PERMITE_OPERACAO_EMISSOR_NFE",
    "PERMITE_ESTORNO_FECH_EXPEDICAO",
    "OBRIGA_NUMERO_CAIXA_RECEPCAO",
    "PERMITE_INCLUIR_AGENTE",
    "REQ_TODOS_PROD_ALMOXARIFADO",
    "PERMITE_BLOQ_MANUAL_CLIENTE",
    "PERMITE_ESTORNO_EXPEDICAO",
    "PERMITE_BAIXA_CARCACA_MANUAL",
    "PERMITE_ENCERRAR_ROMANEIO_EXP"
};

// A code resolved into the id of its table (table, id column, code column, code field, id field).
struct TResolucao {
    const char *tabela, *id, *codigo, *campoCodigo, *campoId;
};
// Each campoId here is also listed in kChaves, which is what carries the resolved id into the
// statements; a new entry needs its id column there too. Nationality appears three times because
// the employee, the father and the mother use the same table with different fields. The SEFIP
// occurrence is not here, since ResolveOcorrenciaSefip has its own handling of a blank code.
const TResolucao kResolucoes[] = {
    {"tarvo_rh.fpas", "id_fpas", "codigo_fpas", "CODIGO_FPAS", "ID_FPAS"},
    {"TARVO_rh.estado_civil", "id_estado_civil", "codigo_estado_civil", "CODIGO_ESTADO_CIVIL", "ID_ESTADO_CIVIL"},
    {"tarvo_rh.nacionalidade", "id_nacionalidade", "codigo_nacionalidade", "CODIGO_NACIONALIDADE", "ID_NACIONALIDADE"},
    {"tarvo_rh.nacionalidade", "id_nacionalidade", "codigo_nacionalidade", "CODIGO_NACIONALIDADE_PAI",
     "ID_NACIONALIDADE_PAI"},
    {"tarvo_rh.nacionalidade", "id_nacionalidade", "codigo_nacionalidade", "CODIGO_NACIONALIDADE_MAE",
     "ID_NACIONALIDADE_MAE"},
    {"tarvo_rh.cor_raca", "id_cor_raca", "codigo_cor_raca", "CODIGO_COR_RACA", "ID_COR_RACA"},
    {"tarvo_rh.vinculo_empregaticio", "id_vinculo_empregaticio", "codigo_vinculo_empregaticio",
     "CODIGO_VINCULO_EMPREGATICIO", "ID_VINCULO_EMPREGATICIO"},
    {"tarvo_rh.grau_instrucao", "id_grau_instrucao", "codigo_grau_instrucao", "CODIGO_GRAU_INSTRUCAO",
     "ID_GRAU_INSTRUCAO"},
};

// Flag dependencies: the first off turns the others off.
struct TDependencia {
    const char* chave;
    std::vector<const char*> dependentes;
};
// No dependent flag is itself a key in this table, so one pass in its order is enough. A chained
// dependency would have to be listed after the entry that turns its key off.
const TDependencia kDependencias[] = {
    {"PERMITE_ESTORNAR_PRODUCAO", {"ESTORNAR_PRODUCAO_LEITOR", "ESTORNAR_PRODUCAO_MANUAL"}},
    {"PERMITE_EXCLUIR_DISTRIB_FIN", {"ALTERAR_DISTRIBUICAO"}},
    {"PESO_MANUAL", {"OBRIGA_NUMERO_CAIXA_RECEPCAO"}},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", {"SOLICITA_SENHA_ALTERA_LOTE"}},
};

const char* SQL_MAIOR_RE = "SELECT NVL(MAX(CODIGO_RE)+1,1) SEQUENCIA_CODIGO_RE FROM  TARVO_RH.FUNCIONARIO";
const char* SQL_MAIOR_RE_EMPRESA =
    "SELECT NVL(MAX(CODIGO_RE)+1,1) SEQUENCIA_CODIGO_RE FROM  TARVO_RH.FUNCIONARIO WHERE codigo_empresa = :codigo_empresa";
// The company reaches its FPAS through its payroll parameters, so a company without a row there,
// or with a null id_fpas, yields no result.
const char* SQL_FPAS = R"(select f.codigo_fpas, f.descricao
  from TARVO_RH.FPAS f, TARVO_RH.PARAMETRO_FOLHA p
 where f.id_fpas = p.id_fpas
   and p.codigo_empresa = :codigo_empresa)";

// The functions that test this return without touching the row while it is merely being browsed.
bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

// Builds the list once, on the first call, and hands out the same vector afterwards. The third
// value marks a flag written on insert only: the UPDATE skips it, so its stored value survives
// later saves. Entries without it go into both statements.
const std::vector<TFlagPadrao>& FlagsPadrao() {
    static const std::vector<TFlagPadrao> flags = [] {
        std::vector<TFlagPadrao> v = {
            {"PERMITE_INF_QTDE_GANCHOS_ROMAN", 1, true},
            {"PERMITE_INF_QTDE_PALLET_ROMAN", 1, true},
            {"PERMITE_REABRIR_REQ_PRODUTO", 1, true},
            {"MODO_ALTERACAO_COMISSAO", 2},
            {"APROVACAO_MODO", QStringLiteral("N")},
            {"APROVACAO_ORCAMENTO", QStringLiteral("N")},
            {"LIBERACAO_MODO", QStringLiteral("N")},
            {"MODO_EMISSAO_DOCUMENTO_EDOC", QStringLiteral("I")},
        };
        // All of these get 0; the comparison is true for one name alone, which becomes the fourth
        // insert-only flag beside the three that start at 1.
        for (const char* c : kFlagsZero)
            v.push_back({c, 0, QLatin1String(c) == QLatin1String("PERMITE_ENCERRAR_ROMANEIO_EXP")});
        return v;
    }();
    return flags;
}

// Takes the columns of the pages and returns the two statements, with each parameter named after
// its column. The names passed in must not repeat those in kChaves, kSoInsere or the flag list,
// because Oracle rejects a column named twice in one SET or INSERT list.
TComandosPessoal Comandos(const QStringList& colunas) {
    QStringList comuns = colunas;
    for (const char* c : kChaves) comuns << S(c);
    QStringList soModifica{QStringLiteral("ID_CAUSA_DEMISSAO")};
    QStringList soInsere;
    for (const char* c : kSoInsere) soInsere << S(c);
    // Sends each flag to one of two lists: PESO_MANUAL goes to comuns and so into both statements,
    // PERMITE_REABRIR_REQ_PRODUTO goes to soInsere.
    for (const TFlagPadrao& f : FlagsPadrao()) (f.soInsere ? soInsere : comuns) << S(f.coluna);

    QStringList sets;
    for (const QString& c : comuns + soModifica) {
        // A null parameter is stored as 'N' on update, so this mode is not blanked by saving a row
        // that has no value in it. A column such as CNH takes the plain form, CNH = :CNH.
        if (c == QLatin1String("LIBERACAO_MODO")) sets << QStringLiteral("LIBERACAO_MODO = NVL(:LIBERACAO_MODO, 'N')");
        else sets << QStringLiteral("%1 = :%1").arg(c);
    }
    // Kept out of the loop because the parameter has another name than the column: the row holds
    // the birth date in NASCIMENTO_ENTIDADE, which AplicaPadroes fills from the entity.
    sets << QStringLiteral("DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE");
    TComandosPessoal r;
    // CODIGO_FUNCIONARIO is among the columns being set, so the row is found by its old value;
    // with the new one, a changed code would match nothing or another employee.
    r.modifica = QStringLiteral("UPDATE TARVO_RH.FUNCIONARIO SET\n  %1\nWHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO")
                     .arg(sets.join(QStringLiteral(",\n  ")));
    const QStringList insere = comuns + soInsere;
    QStringList valores;
    for (const QString& c : insere) valores << QLatin1Char(':') + c;
    // The column list and the value list come from the same sequence, which keeps them aligned;
    // the two fixed columns at the end follow the same order. ALTERAR_FINANCEIRO_MATRICULA is a
    // literal 0 and needs no field in the row.
    r.insere = QStringLiteral("INSERT INTO TARVO_RH.FUNCIONARIO\n  (%1, DATA_NASCIMENTO, ALTERAR_FINANCEIRO_MATRICULA)\nVALUES\n  (%2, :NASCIMENTO_ENTIDADE, 0)")
                   .arg(insere.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    return r;
}

// "E" makes CODIGO_RE equal to the employee code and "R" takes the largest plus one. Any other
// setting, blank included, falls to the database sequence.
TNumeracaoRe NumeracaoRe() {
    const QString s = U_TARVO::LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).AsString();
    if (s == QLatin1String("E")) return TNumeracaoRe::IgualCodigo;
    if (s == QLatin1String("R")) return TNumeracaoRe::Maximo;
    return TNumeracaoRe::Sequencia;
}

// The first employee row of an entity takes the entity's own id as its code. If the entity already
// has one, that id may be in use, so the code comes from TARVO_VEN.SQ_ENTIDADE. Entity 500 gets
// 500 the first time and a sequence number the next.
double CodigoFuncionario(qint32 idEntidade) {
    TConsulta c("SELECT codigo_funcionario FROM TARVO_RH.FUNCIONARIO WHERE id_entidade = :id_entidade");
    if (!c.Param("id_entidade", idEntidade).Abre().IsEmpty())
        return U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ENTIDADE"));
    return idEntidade;
}

// With a company the maximum is taken among its employees, without one over the whole table. The
// aggregate returns a row even when nothing matches, and NVL makes that case 1; a largest value of
// 57 gives 58.
db::Value MaiorRe(const std::optional<db::Value>& empresa) {
    TConsulta c(empresa ? SQL_MAIOR_RE_EMPRESA : SQL_MAIOR_RE);
    if (empresa) c.Param("codigo_empresa", *empresa);
    return c.Abre().FieldByName(QStringLiteral("SEQUENCIA_CODIGO_RE")).Value();
}

// Expects the employee code to be settled already, since the "E" mode returns it unchanged. In the
// maximum mode the number spans all companies, and SaidaEmpresa replaces it once the company is
// known.
db::Value CodigoRe(const db::Value& codigoFuncionario) {
    switch (NumeracaoRe()) {
        case TNumeracaoRe::IgualCodigo: return codigoFuncionario;
        case TNumeracaoRe::Maximo: return MaiorRe();
        case TNumeracaoRe::Sequencia: break;
    }
    return U_TARVO::ProximoSequencial(QStringLiteral("TARVO_RH.SQ_CODIGO_RE"));
}

// Finds the first gap, counting from 1, in values that must come in ascending order. For 1, 2, 4
// the counter reaches 3, meets 4 and stops, giving 3; for 1, 2, 3 it runs off the end and gives 4;
// an empty list gives 1.
int ProximaReferencia(const std::vector<int>& ordenadas) {
    int n = 1;
    for (int v : ordenadas) {
        if (v != n) break;
        ++n;
    }
    return n;
}

// The ORDER BY supplies the ascending order that the gap search relies on, and nulls are filtered
// out because AsInteger could not tell them from a number.
int ProximaReferencia() {
    TConsulta c(
        "SELECT F.REFERENCIA_NUMERICA FROM TARVO_RH.FUNCIONARIO F WHERE F.REFERENCIA_NUMERICA IS NOT NULL ORDER BY "
        "F.REFERENCIA_NUMERICA");
    db::Query& q = c.Abre();
    std::vector<int> valores;
    for (q.First(); !q.Eof(); q.Next()) valores.push_back(q.FieldByName(QStringLiteral("REFERENCIA_NUMERICA")).AsInteger());
    return ProximaReferencia(valores);
}

// A null company is searched as 0. When no row is found, both members of the pair are default
// values, and SaidaEmpresa writes them over the previous code and description.
std::pair<db::Value, db::Value> FpasDaEmpresa(const db::Value& empresa) {
    TConsulta c(SQL_FPAS);
    db::Query& q = c.Param("codigo_empresa", empresa.IsNull() ? db::Value(0) : empresa).Abre();
    if (q.IsEmpty()) return {};
    return {q.FieldByName(QStringLiteral("codigo_fpas")).Value(), q.FieldByName(QStringLiteral("descricao")).Value()};
}

// Fills a new row from the entity the master record is on, so that query must already be open and
// positioned with its ID_ENTIDADE set.
void AplicaPadroes(db::DataSet& row, const QString& tipo) {
    db::Query& entidade = U_Entidade2_Papel::EntidadeMestre();
    const db::Value idEntidade = entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    F(row, "ID_ENTIDADE").SetValue(idEntidade);
    F(row, "SITUACAO").SetAsString(QStringLiteral("A"));
    F(row, "TIPO").SetAsString(tipo);
    F(row, "SEXO").SetAsString(QStringLiteral("F"));
    F(row, "TIPO_CONTA").SetAsString(QStringLiteral("S"));
    F(row, "CASADO_BRASILEIRO").SetAsInteger(0);
    F(row, "DEFICIENTE_FISICO").SetAsInteger(0);
    F(row, "TIPO_DEFICIENCIA").Clear();
    for (const TFlagPadrao& f : FlagsPadrao()) F(row, f.coluna).SetValue(f.valor);
    for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
        F(row, c).SetAsString(entidade.FieldByName(S(c)).AsString());
    F(row, "NASCIMENTO_ENTIDADE").SetValue(entidade.FieldByName(QStringLiteral("DATA_NASCIMENTO")).Value());
    // This order matters: CodigoRe reads CODIGO_FUNCIONARIO back from the row, so the code has to
    // be stored before it is called.
    const double codigo = CodigoFuncionario(idEntidade.AsInteger());
    F(row, "CODIGO_FUNCIONARIO").SetAsFloat(codigo);
    F(row, "CODIGO_RE").SetValue(CodigoRe(F(row, "CODIGO_FUNCIONARIO").Value()));
}

// Refreshes what hangs on the company: its name, the FPAS when payroll is in use, and the number
// when it is the largest plus one.
void SaidaEmpresa(db::DataSet& row) {
    if (!EmEdicao(row)) return;
    db::Field& empresa = F(row, "CODIGO_EMPRESA");
    if (!empresa.AsString().isEmpty())
        F(row, "RAZAO_SOCIAL_EMPRESA")
            .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIS.Empresa"), QStringLiteral("RAZAO_SOCIAL"),
                                          QStringLiteral("CODIGO_EMPRESA"), empresa.Value()));
    if (U_TARVO::LeConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).AsString() == QLatin1String("1")) {
        const auto [codigo, descricao] = FpasDaEmpresa(empresa.Value());
        F(row, "CODIGO_FPAS").SetValue(codigo);
        F(row, "DESCRICAO_FPAS").SetValue(descricao);
    }
    // A new row is renumbered on each call, because AplicaPadroes numbered it across all
    // companies. An existing row keeps its number as long as the company equals the stored one.
    // Moving an employee to a company whose largest number is 120 gives 121.
    const bool trocou = row.State() == db::DataSetState::Insert || empresa.AsString() != empresa.OldValue().AsString();
    if (trocou && NumeracaoRe() == TNumeracaoRe::Maximo) F(row, "CODIGO_RE").SetValue(MaiorRe(empresa.Value()));
}

// Searches for the same reference under another entity; rows of the row's own entity are excluded,
// so saving an employee again does not collide with itself. A blank reference is searched as 0.
TResultado VerificaReferencia(db::DataSet& row) {
    const QString ref = F(row, "REFERENCIA_NUMERICA").AsString();
    TConsulta c(R"(select t.codigo_funcionario, t.nome from TARVO_RH.FUNCIONARIO t
 where t.referencia_numerica = :referencia_numerica and t.id_entidade <> :id_entidade)");
    db::Query& q = c.Param("referencia_numerica", ref.isEmpty() ? db::Value(0) : db::Value(ref))
                       .Param("id_entidade", F(row, "ID_ENTIDADE").Value())
                       .Abre();
    if (q.IsEmpty()) return std::nullopt;
    return TRecusa{.mensagem = QStringLiteral("A Referência Numérica %1 ,  já está cadastrada para o funcionário: %2 - %3!")
                                   .arg(ref, q.FieldByName(QStringLiteral("codigo_funcionario")).AsString(),
                                        q.FieldByName(QStringLiteral("nome")).AsString()),
                   .foco = TFoco::Empresa,
                   .paginaDados = true};
}

// Applies only when the employee's function is the configured driver function and the current
// company's parameter is "1". The address is tested before the licence, so with both blank the
// message is about the address.
TResultado VerificaMotorista(db::DataSet& row) {
    const QString motorista = U_TARVO::LeConfiguracao(QStringLiteral("CODIGO_FUNCAO_MOTORISTA")).AsString();
    const QString funcao = F(row, "CODIGO_FUNCAO").AsString();
    if (funcao.isEmpty() || funcao != motorista) return std::nullopt;
    const db::Value obriga = U_TARVO::BuscaCampo(QStringLiteral("TARVO_VEN.PARAMETROS"),
                                                 QStringLiteral("obrigatorio_motorista_Cte"),
                                                 QStringLiteral("CODIGO_EMPRESA"), U_TARVO::EmpresaAtual());
    if (obriga.AsString() != QLatin1String("1")) return std::nullopt;
    // FindField may return null, and a field absent from the row counts as blank, as does one
    // holding only spaces.
    const auto vazio = [&](const char* c) {
        const db::Field* f = row.FindField(S(c));
        return !f || f->AsString().trimmed().isEmpty();
    };
    if (vazio("ENDERECO"))
        return TRecusa{.mensagem = QStringLiteral(
                           "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!")};
    if (vazio("CNH"))
        return TRecusa{.mensagem = QStringLiteral(
                           "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!")};
    return std::nullopt;
}

// Clears the id when the code is blank or unknown, so an id from an earlier code does not stay
// behind.
void ResolveOcorrenciaSefip(db::DataSet& row) {
    const QString codigo = F(row, "CODIGO_OCORRENCIA_SEFIP").AsString();
    db::Field& id = F(row, "ID_OCORRENCIA_SEFIP");
    if (codigo.isEmpty()) {
        id.Clear();
        return;
    }
    const db::Value v = U_TARVO::BuscaCampo(QStringLiteral("TARVO_RH.OCORRENCIA_SEFIP"),
                                            QStringLiteral("ID_OCORRENCIA_SEFIP"),
                                            QStringLiteral("CODIGO_OCORRENCIA_SEFIP"), codigo);
    if (v.IsNull()) id.Clear();
    else id.SetAsFloat(v.AsString().toDouble());
}

// Acts on an explicit 0 alone; any other text in the key flag leaves the dependents as they are.
// With PESO_MANUAL at 0, OBRIGA_NUMERO_CAIXA_RECEPCAO becomes 0 too, but setting it back to 1 does
// not restore the dependent.
void DependenciasFlags(db::DataSet& row) {
    for (const TDependencia& d : kDependencias) {
        if (F(row, d.chave).AsString() != QLatin1String("0")) continue;
        for (const char* c : d.dependentes) F(row, c).SetAsInteger(0);
    }
}

// Codes are compared as numbers, so "05" searches for 5, and text that is blank or not numeric
// searches for 0. The id field takes whatever the lookup returns, replacing the earlier id.
void ResolveCodigos(db::DataSet& row) {
    for (const TResolucao& r : kResolucoes) {
        const double codigo = F(row, r.campoCodigo).AsString().toDouble();
        F(row, r.campoId).SetValue(U_TARVO::BuscaCampo(S(r.tabela), S(r.id), S(r.codigo), codigo));
    }
}

// Besides checking, this changes the row: "0" erases the deficiency type, so a type left from an
// earlier choice is not kept. "1" without a type is refused, with the focus sent to that field.
TResultado VerificaDeficiencia(db::DataSet& row) {
    if (!EmEdicao(row)) return std::nullopt;
    const QString deficiente = F(row, "DEFICIENTE_FISICO").AsString();
    if (deficiente == QLatin1String("0")) F(row, "TIPO_DEFICIENCIA").Clear();
    else if (deficiente == QLatin1String("1") && F(row, "TIPO_DEFICIENCIA").AsString().isEmpty())
        return TRecusa{.mensagem = QStringLiteral("Informar o Tipo da Deficiência !"), .foco = TFoco::Deficiencia};
    return std::nullopt;
}

// Fills the flag only when it is null: first from CANCELAR_OC_GADO, then with 0 if that is null as
// well. A value already present wins over both.
void CancelarOrdemGado(db::DataSet& row) {
    db::Field& f = F(row, "CANCELAR_ORDEM_COMPRA_GADO");
    if (!f.IsNull()) return;
    const db::Value v = F(row, "CANCELAR_OC_GADO").Value();
    f.SetValue(v.IsNull() ? db::Value(0) : v);
}

// The insurer is optional, so a null or blank id passes without a query; an id that is given must
// exist in the table.
TResultado VerificaSeguradora(db::DataSet& row) {
    const db::Value id = F(row, "ID_SEGURADORA").Value();
    if (id.IsNull() || id.AsString().isEmpty()) return std::nullopt;
    TConsulta c("SELECT 1 FROM TARVO_FIS.SEGURADORA WHERE ID_SEGURADORA = :ID_SEGURADORA");
    if (!c.Param("ID_SEGURADORA", id).Abre().IsEmpty()) return std::nullopt;
    return TRecusa{.mensagem = QStringLiteral("ATENÇÃO! Seguradora não localizada. Por favor verifique."), .erro = true};
}

// A blank number is not reported as invalid, so requiring one is up to the caller. Otherwise the
// database function decides, and a result of 0 means invalid.
bool PisInvalido(const QString& pis) {
    const QString texto = pis.trimmed();
    if (texto.isEmpty()) return false;
    TConsulta c("SELECT TARVO.VALIDA_PIS(:PIS) RESULT FROM DUAL");
    return c.Param("PIS", texto).Abre().FieldByName(QStringLiteral("RESULT")).AsInteger() == 0;
}

}  // namespace U_Entidade2_Pessoal
