/*
 * Sets up an in-process database that stands in for the Oracle schema, fills it with sample
 * invoices, runs a layout procedure on them and reads back the captured print. The constructor
 * seeds the rows that the invoices lean on; Nota or NotaCheia then returns a key, which Item,
 * LinhaPorNatureza and Titulo take to hang further rows on that invoice. Imprime queues the keys
 * in TARVO.CLAUSULA_IN and calls the layout, whose output lands in saida, where At, Fonte, Paginas
 * and NosLugares look it up. Situacao, Sequencia and NumeroTitulo query what the run left in the
 * tables.
 */
#include "AvulsaFixture.h"

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/db/oracle/functions/SessionSettings.h"
#include "platform/sys/Abort.h"

namespace avulsafixture {

// tela is built from db's connection, so db has to be declared before tela in the class: members
// initialise in declaration order, whatever the order written here.
AvulsaFixture::AvulsaFixture() : db(std::make_shared<oracle::OracleDialect>()), tela(db.Connection()) {
    host::dbpackages::RegisterAll(db.Connection());
    // The server's clock (the header's time of departure) stands still.
    oracle::SessionSettings::Of(db.Connection().Handle())->fixedNow = QDateTime(QDate(2026, 12, 3), QTime(14, 5, 9));
    db.Connection().Execute(QStringLiteral("BEGIN TARVO.PKG_TARVO.SET_EMPRESA(1); END;"));
    // Each company gets both a master row and a sequence row starting at 100. An invoice for a
    // company outside this list would find neither. The SIF is "1" followed by the code, so
    // company 15 has "115".
    for (int empresa : {1, 2, 4, 5, 6, 15}) {
        db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", empresa},
                                                        {"RAZAO_SOCIAL", QStringLiteral("CUMBREL ALIMENTOS %1").arg(empresa)},
                                                        {"SIF", QStringLiteral("1%1").arg(empresa)}});
        db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA_SEQUENCIA"), {{"CODIGO_EMPRESA", empresa}, {"SEQUENCIA_NOTA", 100}});
    }
    db.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{"CONTROLA_FORMULARIO", 1}});
    db.Insert(QStringLiteral("TARVO_VEN.CATEGORIA_PEDIDO"), {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"DESCRICAO", u"VENDA"}});
    db.Insert(QStringLiteral("TARVO_FIN.ESPECIE_TITULO"), {{"SEQUENCIAL_ESPECIE_TITULO", 1}, {"DESCRICAO", u"DUPLICATA"}});
    db.Insert(QStringLiteral("TARVO_FIS.NATUREZA_OPERACAO"),
              {{"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"DESCRICAO", u"VENDA DE PRODUCAO DO ESTABELECIMENTO"}});
    // A process-wide pointer to this fixture's own member, attached to the same connection as
    // tela, so code reaching the database through either one sees the same rows. Two live fixtures
    // would overwrite each other's pointer.
    U_DataModule_Library::DataModule_Library = &dataModule;
    dataModule.Database1.Attach(db.Connection());
    tela.RDprint().SetSaida(saida);
}

// Clears the global before the members are destroyed, so it doesn't dangle between tests.
AvulsaFixture::~AvulsaFixture() { U_DataModule_Library::DataModule_Library = nullptr; }

// Inserts the entity, the customer and the invoice under one shared key and returns it. Values in
// cliente and nota replace the defaults of their own table only; the entity row is fixed.
double AvulsaFixture::Nota(int empresa, double numero, const ColumnValues& nota, const ColumnValues& cliente) {
    // Nota, Item and Titulo draw on this one counter, so their keys never coincide. The customer
    // code is printed too: the form tests expect "1001 - CLIENTE DE TESTE LTDA" for the first
    // invoice, so drawing a key earlier would shift that text.
    const double chave = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.ENTIDADE"),
              {{"ID_ENTIDADE", chave}, {"CODIGO_ENTIDADE", chave}, {"NOME", u"CLIENTE DE TESTE LTDA"}, {"UF", u"MT"},
               {"ENDERECO", u"RUA DAS FLORES"}, {"NUMERO", u"10"}, {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"},
               {"CEP", u"78000000"}, {"FONE", u"6533330000"}, {"RG_INSCRICAO", u"131234567"}});
    db.Insert(QStringLiteral("TARVO_FIN.CLIENTE"),
              testsupport::WithValues({{"CODIGO_CLIENTE", chave}, {"ID_ENTIDADE", chave}, {"RAZAO_SOCIAL", u"CLIENTE DE TESTE LTDA"},
                   {"TIPO_PESSOA", u"J"}, {"CGC", u"11222333000181"}, {"UF", u"MT"}},
                  cliente));
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
              testsupport::WithValues({{"SEQUENCIAL_NOTA_SAIDA", chave}, {"CODIGO_EMPRESA", empresa}, {"NOTA_SAIDA", numero},
                   {"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"CODIGO_CLIENTE", chave}, {"CODIGO_NATUREZA_OPERACAO", u"5101"},
                   {"ORIGEM", u"M"}, {"SITUACAO", u"A"}, {"TIPO_FRETE", u"F"}, {"DATA_EMISSAO", QDate(2026, 12, 1)},
                   {"DATA_SAIDA", QDate(2026, 12, 2)}, {"VALOR_TOTAL", 1234.56}, {"TOTAL_PRODUTOS", 1234.56},
                   {"FRETE", 0.0}},
                  nota));
    return chave;
}

double AvulsaFixture::NotaCheia(int empresa, double numero, const ColumnValues& nota, const ColumnValues& cliente) {
    // The carrier has a fixed key, so a second full invoice in the same test must reuse the row
    // rather than insert it again.
    if (!db.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.TRANSPORTADORA\" WHERE SEQUENCIAL_TRANSPORTADORA = 7"))
             .AsInteger())
        db.Insert(QStringLiteral("TARVO_VEN.TRANSPORTADORA"),
                  {{"SEQUENCIAL_TRANSPORTADORA", 7}, {"RAZAO_SOCIAL", u"TRANSPORTES PANTANAL"}, {"ENDERECO", u"BR-364"},
                   {"NUMERO", u"KM 10"}, {"BAIRRO", u"DISTRITO"}, {"CIDADE", u"VARZEA GRANDE"}, {"UF", u"MT"},
                   {"CEP", u"78110000"}, {"CGC", u"33444555000102"}, {"INSCRICAO_ESTADUAL", u"132223334"},
                   {"TELEFONE", u"6536661111"}, {"FAX", u"6536662222"}});
    // Values are layered twice: the caller's nota goes over this full set, and the result over
    // Nota's defaults. FRETE thus goes from 0.0 to 80.0 unless the caller gives another.
    return Nota(empresa, numero,
                testsupport::WithValues(
                    {{"SEQUENCIAL_TRANSPORTADORA", 7}, {"PLACA_VEICULO", u"QRT4B21"}, {"FRETE", 80.0},
                     {"BASE_ICMS", 1000.0}, {"IMPOSTO_ICMS", 120.0}, {"BASE_ICMS_SUBSTITUICAO", 300.0},
                     {"IMPOSTO_ICMS_SUBSTITUICAO", 36.0}, {"VALOR_TOTAL_IPI", 7.5}, {"DESPESAS_ACESSORIAS", 15.25},
                     {"QUANTIDADE_VOLUMES", 42}, {"ESPECIE_VOLUMES", u"CAIXAS"}, {"MARCA", u"VESPRAL"},
                     {"PESO_BRUTO", 1830.5}, {"PESO_LIQUIDO", 1790.25}, {"OBSERVACOES_ADICIONAIS", u"MANTER RESFRIADO"}},
                    nota),
                cliente);
}

// The default total is weight times unit price, 10.5 x 5.0 = 52.50, and the quantity of 2.0 plays
// no part. It is stored, not calculated, so a test that overrides PESO or VALOR_UNITARIO must also
// override VALOR_TOTAL if they are to agree. TIPO has no default.
void AvulsaFixture::Item(double nota, const QString& descricao, const ColumnValues& item) {
    const double chave = ++proximo_;
    db.Insert(QStringLiteral("TARVO_MAT.ITEM_NOTA_SERVICO"),
              testsupport::WithValues({{"SEQUENCIAL_ITEM_NOTA_SERVICO", chave}, {"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_PRODUTO", 9001},
                   {"DESCRICAO", descricao}, {"QUANTIDADE", 2.0}, {"PESO", 10.5}, {"VALOR_UNITARIO", 5.0},
                   {"VALOR_TOTAL", 52.5}, {"CODIGO_UNIDADE_MEDIDA", u"KG"}, {"CODIGO_SITUACAO_TRIBUTARIA", u"000"},
                   {"ICMS", 12.0}},
                  item));
}

// The code doubles as the key of both rows. Don't use it for 9001 after ObservacaoIcms, which
// already inserts that product; the product made here has no ICMS group.
void AvulsaFixture::Produto(int codigo, const QString& classificacao) {
    db.Insert(QStringLiteral("TARVO_FIS.CLASSIFICACAO_FISCAL"),
              {{"ID_CLASSIFICACAO_FISCAL", codigo}, {"CODIGO_CLASSIFICACAO", classificacao}, {"CODIGO_NCM", u"0201"}});
    db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
              {{"SEQUENCIAL_PRODUTO", codigo}, {"CODIGO_PRODUTO", codigo}, {"ID_CLASSIFICACAO_FISCAL", codigo}});
}

// The rows form a chain matching the defaults of Nota and Item: state MT gives region 5, which is
// the note's DESTINO, while category 1, situation 000 and product 9001 in group 1 supply the rest.
// Changing one link, here or in those defaults, breaks the match. The keys are fixed, so a second
// call would insert them again.
void AvulsaFixture::ObservacaoIcms(const QString& observacao) {
    db.Insert(QStringLiteral("TARVO_MAT.ESTADO"), {{"UF", u"MT"}, {"CODIGO_REGIAO_UF", 5}});
    db.Insert(QStringLiteral("TARVO_VEN.GRUPO_ICMS"), {{"SEQUENCIAL_GRUPO_ICMS", 1}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_GRUPO_ICMS"),
              {{"SEQUENCIAL_GRUPO_ICMS", 1}, {"DESTINO", 5}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 1},
               {"CODIGO_SITUACAO_TRIBUTARIA", u"000"}, {"OBSERVACAO", observacao}});
    db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"),
              {{"SEQUENCIAL_PRODUTO", 9001}, {"CODIGO_PRODUTO", 9001}, {"SEQUENCIAL_GRUPO_ICMS", 1}});
}

// The figures agree with NotaCheia's ICMS columns: 12% of 1000.00 is 120.00.
void AvulsaFixture::LinhaPorNatureza(double nota) {
    db.Insert(QStringLiteral("TARVO_FIS.TRIBUTACAO_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", nota}, {"CODIGO_TIPO_IMPOSTO", 1}, {"CODIGO_TIPO_TRIBUTACAO", 1},
               {"CODIGO_NATUREZA_OPERACAO", u"5101"}, {"BASE_CALCULO", 1000.0}, {"ALIQUOTA", 12.0},
               {"IMPOSTO_DEBITADO", 120.0}, {"OBSERVACOES", u"BASE REDUZIDA"}});
}

// dia is a day of January 2027, so 20 falls due on 20/01/2027 and values outside 1 to 31 give an
// invalid date. The returned key is the one NumeroTitulo takes.
double AvulsaFixture::Titulo(double nota, const QString& numero, double valor, int dia) {
    const double id = ++proximo_;
    db.Insert(QStringLiteral("TARVO_FIN.TITULO_RECEBER"),
              {{"SEQUENCIAL_TITULO_RECEBER", id}, {"NUMERO_TITULO", numero}, {"DATA_VENCIMENTO", QDate(2027, 1, dia)},
               {"VALOR", valor}, {"SEQUENCIAL_ESPECIE_TITULO", 1}});
    db.Insert(QStringLiteral("TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER"),
              {{"SEQUENCIAL_TITULO_RECEBER", id}, {"SEQUENCIAL_NOTA_SAIDA", nota}});
    return id;
}

// Returns nullopt when the layout ends normally, "Abort" when it ends by Abort, and otherwise the
// exception's message, so a test can compare the ending without catching anything itself.
std::optional<QString> AvulsaFixture::Imprime(Procedimento layout, const QList<double>& notas) {
    // Without this, a second call in the same test would also select the invoices of the first.
    db.Exec(QStringLiteral("DELETE FROM \"TARVO.CLAUSULA_IN\";"));
    for (double nota : notas) db.Insert(QStringLiteral("TARVO.CLAUSULA_IN"), {{"CHAVE", 0}, {"NUMERO", nota}});
    try {
        layout(tela, tela.RDprint());
    } catch (const Abort&) {
        return QStringLiteral("Abort");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

// Empty when nothing was printed at exactly that place, which is how tests check that a position
// stayed blank. The capture takes the page first, unlike this method.
QString AvulsaFixture::At(int linha, int coluna, int pagina) const {
    const auto texto = saida->At(pagina, linha, coluna);
    return texto ? texto->text : QString();
}

int AvulsaFixture::Fonte(int linha, int coluna, int pagina) const {
    const auto texto = saida->At(pagina, linha, coluna);
    return texto ? texto->fontSet : -1;
}

// Counts the last document only. After a run that prints nothing, such as a cancelled dialog, it
// still reports the document before it.
int AvulsaFixture::Paginas() const {
    return saida->Count() == 0 ? 0 : int(saida->DocumentAt(saida->Count() - 1).Pages().size());
}

::testing::AssertionResult AvulsaFixture::NosLugares(const std::vector<positions::Placement>& tabela) const {
    // Gathers all the misplaced texts first, so one failure lists the whole set instead of
    // stopping at the first.
    const QStringList fora = positions::Misplaced(*saida, tabela);
    if (fora.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fora.size() << " of " << tabela.size() << " texts misplaced:\n"
                                         << fora.join(u'\n').toStdString();
}

// Neither update has a WHERE, so the sequence changes for all the seeded companies at once. The
// 'f' format with no decimals keeps a large number as plain digits, where the default could write
// an exponent into the SQL.
void AvulsaFixture::Controla(int controla, double sequencia) {
    db.Exec(QStringLiteral("UPDATE \"TARVO.CONFIG_TARVO\" SET CONTROLA_FORMULARIO = %1;"
                           "UPDATE \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" SET SEQUENCIA_NOTA = %2;")
                .arg(controla)
                .arg(sequencia, 0, 'f', 0));
}

// The statement must name its parameter :chave, and should select a single column.
db::Value AvulsaFixture::Coluna(const QString& sql, double chave) {
    db::Params params;
    params.Add(QStringLiteral("chave"), chave);
    return db.Scalar(sql, params);
}

QString AvulsaFixture::Situacao(double nota) {
    return Coluna(QStringLiteral("SELECT SITUACAO FROM \"TARVO_MAT.NOTA_SAIDA\" WHERE SEQUENCIAL_NOTA_SAIDA = :chave"), nota)
        .AsString();
}

double AvulsaFixture::Sequencia(int empresa) {
    return Coluna(QStringLiteral("SELECT SEQUENCIA_NOTA FROM \"TARVO_MAT.NOTA_SAIDA_SEQUENCIA\" WHERE CODIGO_EMPRESA = :chave"),
                  empresa)
        .AsFloat();
}

QString AvulsaFixture::NumeroTitulo(double titulo) {
    return Coluna(QStringLiteral("SELECT NUMERO_TITULO FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SEQUENCIAL_TITULO_RECEBER = :chave"),
                  titulo)
        .AsString();
}

}  // namespace avulsafixture
