/*
 * Gives the certificate tests a screen and a database of their own, and reads back what a layout
 * printed. The constructor creates the report table, two companies and a default setting, and
 * connects the screen's printer to a capturing output. A case then adds its rows or orders and
 * sets the screen's fields before it calls Imprime, which reopens the queries, runs the layout
 * between opening and closing the document, and returns an error as text. At, FonteEm, Paginas and
 * Pagina look at the captured output afterwards.
 */
#include "TelaFalsa.h"

#include "framework/U_TARVO.h"
#include "host/dbpackages/DbPackages.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/sys/Abort.h"
#include "tests/support/RowDefaults.h"

namespace certificadofixture {

namespace {

// The report rows a case prints, in ORDEM order.
const char* const kRelatorio = R"(
CREATE TABLE RELATORIO_TESTE (
  ORDEM NUMBER, DESCRICAO VARCHAR2(60), NATUREZA_VOLUME VARCHAR2(20), QUANTIDADE NUMBER, PESO NUMBER,
  NOTAS VARCHAR2(30), CONSIGNATARIO VARCHAR2(100), DESTINO VARCHAR2(60), REMETENTE VARCHAR2(100),
  EMBARCADOR VARCHAR2(100), PONTO_EMBARQUE VARCHAR2(60), MARCA VARCHAR2(20), ESTABELECIMENTO_ORIGEM VARCHAR2(100),
  SIF VARCHAR2(10), PLACA_VEICULO VARCHAR2(10), NUMERO_LACRE VARCHAR2(20));
)";

}  // namespace

// The connection belongs to the caller; the screen's database only attaches to it. Rows come back
// by ORDEM, so a case may insert them in any order.
TelaFalsa::TelaFalsa(db::Connection& conexao) : database(QStringLiteral("TelaFalsa")) {
    database.Attach(conexao);
    relatorio.SQL().Add(QStringLiteral("SELECT * FROM RELATORIO_TESTE ORDER BY ORDEM"));
    empresa.SQL().Add(QStringLiteral("SELECT 'SINOP - MT' CIDADE, 'QUELVAR ALIMENTOS' NOME_EMPRESA FROM DUAL"));
    rd1.TamanhoQteLinhas = 44;
    rd1.TamanhoQteColunas = 136;
    rd1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
}

TelaFalsa::~TelaFalsa() { database.Close(); }

CertificadoFixture::CertificadoFixture() {
    db.Exec(QString::fromLatin1(kRelatorio));
    db.SetDialect(std::make_shared<oracle::OracleDialect>());
    host::dbpackages::RegisterAll(db.Connection());
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", u"QUELVAR"}, {"SIF", u"1234"}});
    db.Insert(QStringLiteral("TARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", 2}, {"RAZAO_SOCIAL", u"OUTRA"}, {"SIF", u"777"}});
    Configuracao(u"METODO_A");
    // A global that points into this fixture, so the destructor has to clear it before the member
    // goes away.
    U_DataModule_Library::DataModule_Library = &dataModule;
    dataModule.Database1.Attach(db.Connection());
    tela = std::make_unique<TelaFalsa>(db.Connection());
    tela->rd1.SetSaida(saida);
    // With a single record the run can't become "DIVERSOS"; a case that wants it has to raise this
    // number.
    tela->QuantidadeRegistros = 1;
    escopoImpressao = std::make_unique<print::ScopedDialogs>(printDialogs);
    // A fixed local clock keeps printed dates and times the same on whatever day the tests run.
    U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
}

CertificadoFixture::~CertificadoFixture() {
    U_TARVO::DefineRelogioLocal({});
    U_DataModule_Library::DataModule_Library = nullptr;
}

// The columns passed in replace the defaults of the same name. ESTABELECIMENTO_ORIGEM has no
// default and stays null unless a case gives it.
void CertificadoFixture::Linha(int n, const ColumnValues& colunas) {
    db.Insert(QStringLiteral("RELATORIO_TESTE"),
              testsupport::Overridden({{"ORDEM", n}, {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(n)}, {"NATUREZA_VOLUME", u"CAIXA"},
                   {"QUANTIDADE", 2.0}, {"PESO", 10.0}, {"NOTAS", u"501 a 502"}, {"CONSIGNATARIO", u"MERCADO A"},
                   {"DESTINO", u"CUIABA - MT"}, {"REMETENTE", u"QUELVAR ALIMENTOS"}, {"EMBARCADOR", u"QUELVAR EMBARQUE"},
                   {"PONTO_EMBARQUE", u"SINOP - MT"}, {"MARCA", u"QUELVAR"}, {"SIF", u"1234"},
                   {"PLACA_VEICULO", u"ABC1234"}, {"NUMERO_LACRE", u"L-77"}},
                  colunas));
}

void CertificadoFixture::Linhas(int quantas) {
    for (int n = 1; n <= quantas; ++n) Linha(n);
}

// Creates an order with its invoice under one shared number, plus a product and an invoice item
// for each flag in `comestiveis`. From a counter at 10, Pedido(1, {1, 0}) makes order and invoice
// 11 and products 12 and 13.
double CertificadoFixture::Pedido(int empresa, std::initializer_list<int> comestiveis) {
    const double pedido = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.PEDIDO"), {{"SEQUENCIAL_PEDIDO", pedido}, {"CODIGO_EMPRESA", empresa}});
    db.Insert(QStringLiteral("TARVO_MAT.NOTA_SAIDA"),
              {{"SEQUENCIAL_NOTA_SAIDA", pedido}, {"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_PEDIDO", pedido}});
    for (int comestivel : comestiveis) {
        const double produto = ++proximo_;
        db.Insert(QStringLiteral("TARVO_VEN.PRODUTO"), {{"SEQUENCIAL_PRODUTO", produto}, {"COMESTIVEL", comestivel}});
        db.Insert(QStringLiteral("TARVO_VEN.ITEM_SAIDA_PRODUTO"),
                  {{"ID_ITEM_SAIDA_PRODUTO", produto}, {"SEQUENCIAL_NOTA_SAIDA", pedido}, {"SEQUENCIAL_PRODUTO", produto}});
    }
    db::Params chave;
    chave.Add(QStringLiteral("NUMERO"), pedido);
    // Adds the order's number to key 0, next to those of earlier calls, so several orders can be
    // listed for one run.
    db.Connection().Execute(QStringLiteral("INSERT INTO TARVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :NUMERO)"), chave);
    return pedido;
}

// Builds the chain from an order to a SIF code: order item, the item's lot, lot entry. All three
// rows share one new number, and only SEQUENCIAL_PEDIDO ties them to `pedido`.
double CertificadoFixture::Lote(double pedido, const QString& codigoSif) {
    const double n = ++proximo_;
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_PEDIDO"),
              {{"SEQUENCIAL_ITEM_PEDIDO", n}, {"SEQUENCIAL_PEDIDO", pedido}, {"SEQUENCIAL_PRODUTO", n}});
    db.Insert(QStringLiteral("TARVO_VEN.ITEM_PEDIDO_LOTE"),
              {{"SEQUENCIAL_ITEM_PEDIDO_LOTE", n}, {"SEQUENCIAL_ITEM_PEDIDO", n}, {"ID_ITEM_PEDIDO_LOTE", n}});
    db.Insert(QStringLiteral("TARVO_PCP.LOTE_ENTRADA"), {{"ID_LOTE_ENTRADA", n}, {"ID_ITEM_PEDIDO_LOTE", n}, {"CODIGO_SIF", codigoSif}});
    return n;
}

// The old row goes first, so there is one setting at most. Without `comLinha` the table stays
// empty, which is a different case from a row whose value is null.
void CertificadoFixture::Configuracao(const db::Value& calculoFaturamento, bool comLinha) {
    db.Exec(QStringLiteral("DELETE FROM \"TARVO.CONFIG_TARVO\""));
    if (comLinha) db.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{"CALCULO_FATURAMENTO", calculoFaturamento}});
}

std::optional<QString> CertificadoFixture::Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&)) {
    tela->relatorio.Close();
    tela->relatorio.Open();
    tela->empresa.Close();
    tela->empresa.Open();
    // Makes each run decide on "DIVERSOS" anew, even when the same screen has printed before.
    tela->DiversosDefinido = false;
    tela->rd1.Abrir();
    std::optional<QString> erro;
    try {
        layout(*tela);
    } catch (const Abort&) {
        erro = QStringLiteral("Abort");
    } catch (const std::exception& e) {
        erro = QString::fromUtf8(e.what());
    }
    // Reached after a caught error too, so the document is closed and what was printed up to then
    // can still be checked.
    tela->rd1.Fechar();
    return erro;
}

QString CertificadoFixture::At(int linha, int coluna, int pagina) const {
    const auto texto = saida->At(pagina, linha, coluna);
    return texto ? texto->text : QString();
}

// Returns -1 where no text stands, so a missing text can't pass for one in font set 0.
int CertificadoFixture::FonteEm(int linha, int coluna, int pagina) const {
    const auto texto = saida->At(pagina, linha, coluna);
    return texto ? texto->fontSet : -1;
}

// Counts the pages of the last document only, so a case that prints twice sees its second run.
int CertificadoFixture::Paginas() const {
    return saida->Count() == 0 ? 0 : int(saida->DocumentAt(saida->Count() - 1).Pages().size());
}

QStringList CertificadoFixture::Pagina(int pagina) const {
    // Pages are numbered from 1 and the grid from 0. A document must have been delivered before
    // this is called.
    return saida->Grid(saida->Count() - 1).at(pagina - 1).split(u'\n');
}

}  // namespace certificadofixture
