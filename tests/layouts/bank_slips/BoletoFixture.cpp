/*
 * Prepares what a slip layout reads and gives back what it printed and stored. The constructor
 * links database, data module, dataset and printer; Titulo then adds receivables, Imprime runs one
 * layout over them, and the remaining readers look either at the captured pages or at the database
 * row. The key returned by Titulo ties a dataset row to its table row. A global pointer leads to
 * the fixture's data module, so two fixtures must not be alive together.
 */
#include "BoletoFixture.h"

#include <QDate>

#include "host/dbpackages/DbPackages.h"
#include "platform/db/Field.h"
#include "platform/db/Params.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/sys/Abort.h"

namespace boletofixture {

namespace {

struct Coluna {
    const char* nome;
    db::FieldType tipo;
};

// The columns of the host's receivables dataset.
constexpr Coluna kColunas[] = {
    {"numero_primeiro_boleto", db::FieldType::Float}, {"SEQUENCIAL_TITULO_RECEBER", db::FieldType::Float},
    {"NUMERO_TITULO", db::FieldType::Text},           {"DATA_VENCIMENTO", db::FieldType::DateTime},
    {"DATA_EMISSAO", db::FieldType::DateTime},        {"VALOR", db::FieldType::Float},
    {"MORA", db::FieldType::Float},                   {"MORA_DIARIA", db::FieldType::Float},
    {"CNPJ", db::FieldType::Text},                    {"NOME_CGC_CLIENTE", db::FieldType::Text},
    {"RAZAO_SOCIAL", db::FieldType::Text},            {"CNPJ_CLIENTE", db::FieldType::Text},
    {"ENDERECO", db::FieldType::Text},                {"BAIRRO", db::FieldType::Text},
    {"CEP", db::FieldType::Text},                     {"CIDADE", db::FieldType::Text},
    {"UF", db::FieldType::Text},                      {"CODIGO_CLIENTE_REPRESENTANTE", db::FieldType::Text},
    {"CODIGO_CLIENTE", db::FieldType::Float},         {"CODIGO_REPRESENTANTE", db::FieldType::Float},
    {"VALOR_DESCONTO", db::FieldType::Float},         {"DATA_DESCONTO", db::FieldType::DateTime},
    {"VALOR_MINIMO_BOLETO", db::FieldType::Float},    {"TAXA_ADICIONAL", db::FieldType::Float},
    {"observacao_especie", db::FieldType::Text},
};

// The key also forms the title number: 101 gives "NF101-1". MORA_DIARIA agrees with the other
// defaults, 1234.5 x 0.00033 being about 0.41, but it is not recalculated when a case changes
// VALOR.
ColumnValues Padrao(double chave) {
    return {{"numero_primeiro_boleto", 500.0},
            {"SEQUENCIAL_TITULO_RECEBER", chave},
            {"NUMERO_TITULO", QStringLiteral("NF%1-1").arg(chave)},
            {"DATA_VENCIMENTO", QDate(2027, 1, 15)},
            {"DATA_EMISSAO", QDate(2026, 12, 1)},
            {"VALOR", 1234.5},
            {"MORA", 0.00033},
            {"MORA_DIARIA", 0.41},
            {"CNPJ", u"11.222.333/0001-81"},
            {"NOME_CGC_CLIENTE", u"CLIENTE DE TESTE LTDA - 44.555.666/0001-99"},
            {"RAZAO_SOCIAL", u"CLIENTE DE TESTE LTDA"},
            {"CNPJ_CLIENTE", u"44.555.666/0001-99"},
            {"ENDERECO", u"RUA DAS FLORES 10"},
            {"BAIRRO", u"CENTRO"},
            {"CEP", u"78000-000"},
            {"CIDADE", u"CUIABA"},
            {"UF", u"MT"},
            {"CODIGO_CLIENTE_REPRESENTANTE", u"1234/56"},
            {"CODIGO_CLIENTE", 1234.0},
            {"CODIGO_REPRESENTANTE", 56.0},
            {"VALOR_DESCONTO", 12.5},
            {"DATA_DESCONTO", QDate(2027, 1, 10)},
            {"VALOR_MINIMO_BOLETO", 0.0},
            {"TAXA_ADICIONAL", 2.5},
            {"observacao_especie", u"DUPLICATA MERCANTIL"}};
}

}  // namespace

BoletoFixture::BoletoFixture() : db(std::make_shared<oracle::OracleDialect>()) {
    host::dbpackages::RegisterAll(db.Connection());
    U_DataModule_Library::DataModule_Library = &dataModule;
    dataModule.Database1.Attach(db.Connection());
    // Cooperativa only updates, so this row has to exist for it to have an effect.
    db.Insert(QStringLiteral("TARVO.CONFIG_TARVO"), {{"CODIGO_COOPERATIVA", 0}});
    // The fields must be defined before CreateDataSet, which builds the empty table from them.
    for (const Coluna& c : kColunas) titulos.AddField(QString::fromLatin1(c.nome), c.tipo);
    titulos.CreateDataSet();
    rd.SetSaida(saida);
    escopoImpressao = std::make_unique<print::ScopedDialogs>(printDialogs);
}

// The body runs before the members are destroyed, so the global pointer is cleared while the data
// module still exists.
BoletoFixture::~BoletoFixture() { U_DataModule_Library::DataModule_Library = nullptr; }

double BoletoFixture::Titulo(const ColumnValues& colunas) {
    const double chave = ++proximo_;
    ColumnValues valores = Padrao(chave);
    // Names match without regard to case. Only columns with a default can be replaced; another
    // name changes nothing.
    for (const auto& [coluna, valor] : colunas)
        for (auto& [c, v] : valores)
            if (c.compare(coluna, Qt::CaseInsensitive) == 0) v = valor;
    // The table row gets just the key and a VALOR of 1, so overrides reach the dataset alone.
    db.Insert(QStringLiteral("TARVO_FIN.TITULO_RECEBER"), {{"SEQUENCIAL_TITULO_RECEBER", chave}, {"VALOR", 1.0}});
    titulos.Append();
    for (const auto& [coluna, valor] : valores) titulos.FieldByName(coluna).SetValue(valor);
    titulos.Post();
    return chave;
}

// The key counter is not reset, so receivables added afterwards get new keys.
void BoletoFixture::Vazia() {
    titulos.Close();
    titulos.CreateDataSet();
}

std::optional<QString> BoletoFixture::Imprime(Layout layout) {
    try {
        layout(titulos, rd);
    } catch (const Abort&) {
        return QStringLiteral("Abort");
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

// An empty text and no text at all both come back as "".
QString BoletoFixture::Em(int pagina, int linha, int coluna) const {
    const auto texto = saida->At(pagina, linha, coluna);
    return texto ? texto->text : QString();
}

int BoletoFixture::FonteEm(int pagina, int linha, int coluna) const {
    const auto texto = saida->At(pagina, linha, coluna);
    return texto ? texto->fontSet : -1;
}

// Counts the pages of the last document only, and gives 0 when nothing was delivered.
int BoletoFixture::Paginas() const {
    return saida->Count() ? int(saida->DocumentAt(saida->Count() - 1).Pages().size()) : 0;
}

// The raw value is returned, so a case can tell a null from a number. The quotes make schema and
// table one identifier with a dot in it.
db::Value BoletoFixture::NumeroBanco(double titulo) {
    db::Params p;
    p.Add(QStringLiteral("K"), titulo);
    return db.Scalar(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SEQUENCIAL_TITULO_RECEBER = :K"), p);
}

QString BoletoFixture::Situacao(double titulo) {
    db::Params p;
    p.Add(QStringLiteral("K"), titulo);
    return db.Scalar(QStringLiteral("SELECT SITUACAO FROM \"TARVO_FIN.TITULO_RECEBER\" WHERE SEQUENCIAL_TITULO_RECEBER = :K"), p).AsString();
}

void BoletoFixture::Cooperativa(const db::Value& codigo) {
    db::Params p;
    p.Add(QStringLiteral("C"), codigo);
    db.Connection().Execute(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET CODIGO_COOPERATIVA = :C"), p);
}

}  // namespace boletofixture
