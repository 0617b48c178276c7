/*
 * Runs certificate layouts against a fake screen and captures what they print. The fixture's
 * constructor creates the tables, points the global data module at its own member, fixes the clock
 * and builds the screen on the same connection, so rows a case inserts are what the screen's
 * queries read. A case adds rows and settings first, then calls Imprime, then reads the captured
 * text by page, line and column.
 */
#include "TelaAvulsaFalsa.h"

#include "framework/U_TARVO.h"
#include "host/dbpackages/DbPackages.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/RowDefaults.h"

namespace certificadoavulso {

namespace {

// The single VERIFICA_TESTE row must exist from the start, because DadosCertificado only updates
// it.
const char* const kTabelas = R"(
CREATE TABLE RELATORIO_TESTE (
  ORDEM NUMBER, DESCRICAO VARCHAR2(60), NATUREZA_VOLUME VARCHAR2(20), QUANTIDADE NUMBER, PESO NUMBER,
  NOTAS VARCHAR2(30), NOTA_SAIDA NUMBER, CONSIGNATARIO VARCHAR2(100), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(100),
  EMBARCADOR VARCHAR2(100), PONTO_EMBARQUE VARCHAR2(60), CIDADE VARCHAR2(60), MARCA VARCHAR2(20),
  ESTABELECIMENTO_ORIGEM VARCHAR2(100), SIF VARCHAR2(10), DATA_EMISSAO DATE);
CREATE TABLE VERIFICA_TESTE (IMPRIME_DADOS_CERTIFICADO NUMBER);
INSERT INTO VERIFICA_TESTE VALUES (0);
)";

}  // namespace

TelaAvulsaFalsa::TelaAvulsaFalsa(db::Connection& conexao) : database(QStringLiteral("TelaAvulsaFalsa")) {
    database.Attach(conexao);
    // Sorting by ORDEM makes the printed order follow the row number, not the order of insertion.
    relatorio.SQL().Add(QStringLiteral("SELECT * FROM RELATORIO_TESTE ORDER BY ORDEM"));
    verifica.SQL().Add(QStringLiteral("SELECT IMPRIME_DADOS_CERTIFICADO FROM VERIFICA_TESTE"));
    rd1.TamanhoQteLinhas = 44;
    rd1.TamanhoQteColunas = 142;
    rd1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
}

TelaAvulsaFalsa::~TelaAvulsaFalsa() { database.Close(); }

CertificadoAvulsoFixture::CertificadoAvulsoFixture() {
    db.Exec(QString::fromLatin1(kTabelas));
    db.SetDialect(std::make_shared<oracle::OracleDialect>());
    host::dbpackages::RegisterAll(db.Connection());
    MetodoC(false);
    U_DataModule_Library::DataModule_Library = &dataModule;
    dataModule.Database1.Attach(db.Connection());
    tela = std::make_unique<TelaAvulsaFalsa>(db.Connection());
    // A non-owning alias: tela keeps ownership even if a routine, which gets this variable by
    // reference, repoints it.
    variavel = tela.get();
    tela->rd1.SetSaida(saida);
    // Dates taken from this clock read 5 March 2024 at 10:00 on every run.
    U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
}

// Both settings outlive the fixture, so they are reset here, before the dataModule member they
// refer to is destroyed.
CertificadoAvulsoFixture::~CertificadoAvulsoFixture() {
    U_TARVO::DefineRelogioLocal({});
    U_DataModule_Library::DataModule_Library = nullptr;
}

void CertificadoAvulsoFixture::Linha(int n, const ColumnValues& colunas) {
    // Linha(3, {{"PESO", 4.0}}) stores PRODUTO 3 with weight 4 and the other defaults. The default
    // invoice 501 matches the screen's NotaSaida and the one Produto files.
    db.Insert(QStringLiteral("RELATORIO_TESTE"),
              testsupport::Overridden(
                  {{"ORDEM", n}, {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(n)}, {"NATUREZA_VOLUME", u"CAIXA"},
                   {"QUANTIDADE", 2.0}, {"PESO", 10.0}, {"NOTAS", u"501"}, {"NOTA_SAIDA", 501},
                   {"CONSIGNATARIO", u"MERCADO A"}, {"DESTINO", u"CUIABA - MT"}, {"REMETENTE", u"QUELVAR ALIMENTOS"},
                   {"EMBARCADOR", u"QUELVAR EMBARQUE"}, {"PONTO_EMBARQUE", u"SINOP - MT"}, {"CIDADE", u"SINOP"},
                   {"MARCA", u"QUELVAR"}, {"ESTABELECIMENTO_ORIGEM", u"FRIGORIFICO"}, {"SIF", u"1234"},
                   {"DATA_EMISSAO", QDateTime(QDate(2024, 7, 9), QTime())}},
                  colunas));
}

void CertificadoAvulsoFixture::Linhas(int quantas) {
    for (int n = 1; n <= quantas; ++n) Linha(n);
}

void CertificadoAvulsoFixture::Produto(int comestivel) {
    // Invoice number 501 leads to key 9001, whose item leads to product code 70, which carries
    // COMESTIVEL.
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"), {{"SEQUENCIAL_NOTA_SAIDA", 9001}, {"NOTA_SAIDA", 501}});
    db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"), {{"SEQUENCIAL_PRODUTO", 70}, {"CODIGO_PRODUTO", 70}, {"COMESTIVEL", comestivel}});
    db.Insert(QStringLiteral("TARVO_MAT.ITEM_NOTA_SERVICO"),
              {{"SEQUENCIAL_ITEM_NOTA_SERVICO", 1}, {"SEQUENCIAL_NOTA_SAIDA", 9001}, {"CODIGO_PRODUTO", 70}});
}

void CertificadoAvulsoFixture::MetodoC(bool sim) {
    // Deleting first keeps one configuration row however often a case switches the method.
    db.Exec(QStringLiteral("DELETE FROM \"TARVO.CONFIG_TARVO\""));
    db.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{"CALCULO_FATURAMENTO", sim ? u"METODO_C" : u"METODO_A"}});
}

void CertificadoAvulsoFixture::DadosCertificado(bool sim) {
    db.Exec(QStringLiteral("UPDATE VERIFICA_TESTE SET IMPRIME_DADOS_CERTIFICADO = %1").arg(sim ? 1 : 0));
}

std::optional<QString> CertificadoAvulsoFixture::Imprime(void (*rotina)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&)) {
    for (db::Query* q : {&tela->relatorio, &tela->verifica}) {
        // Reopening lets a second run in the same case see rows and flags changed since the first.
        q->Close();
        q->Open();
    }
    tela->rd1.Abrir();
    std::optional<QString> erro;
    try {
        rotina(variavel);
    } catch (const Abort&) {
        erro = QStringLiteral("Abort");
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    // Reached after a caught exception too, so the document is closed before the case reads it. An
    // empty result means the routine returned normally.
    tela->rd1.Fechar();
    return erro;
}

QString CertificadoAvulsoFixture::At(int linha, int coluna, int pagina) const {
    const auto texto = saida->At(pagina, linha, coluna);
    // A position with no text gives an empty string, the same as an empty text printed there.
    return texto ? texto->text : QString();
}

int CertificadoAvulsoFixture::Paginas() const {
    // Counts the pages of the latest document only; the zero check avoids asking for index -1.
    return saida->Count() == 0 ? 0 : int(saida->DocumentAt(saida->Count() - 1).Pages().size());
}

}  // namespace certificadoavulso
