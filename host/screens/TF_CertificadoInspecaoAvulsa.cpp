/*
 * Builds the certificate window from one table of component descriptions and keeps its product
 * list in a database table. The add, change and delete buttons lead to Grava, which runs the
 * statement and reads the list again, so the grid follows through dsCertificado. The certificate's
 * own values stay in the edits and are read by component name when a layout asks for them. The
 * constructor attaches the connection before it opens the queries, and builds the components
 * before it looks them up by name.
 */
#include "host/screens/TF_CertificadoInspecaoAvulsa.h"

#include "host/HostLanguage.h"
#include "host/screens/MemoDaTela.h"
#include "platform/db/Field.h"
#include "platform/db/Value.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/StdCtrls.h"

namespace host {

namespace {

using ui::Kind;

// SEQUENCIAL is not a grid column, but it must stay in the select: AlteraProduto and ExcluiProduto
// take the key of the current row from it, and Grava locates by it.
const QStringList kCertificado{
    QStringLiteral("SELECT SEQUENCIAL, DESCRICAO, PESO, VOLUME, NATUREZA"),
    QStringLiteral("  FROM TARVO_VEN.TEMP_CERTIFICADO_AVULSA"),
    QStringLiteral(" ORDER BY SEQUENCIAL"),
};

// The company code comes from a database function, so there is no parameter to bind before Open.
// City and state are joined into one text, as in "Santos - SP"; Oracle's || takes a null as empty,
// so a company without state gives "Santos - ".
const QStringList kEmpresa{
    QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF DESCRICAO_CIDADE"),
    QStringLiteral("  FROM TARVO_FIS.EMPRESA E"),
    QStringLiteral(" WHERE E.CODIGO_EMPRESA = TARVO.PKG_TARVO.GET_EMPRESA"),
};

const QStringList kInclui{
    QStringLiteral("INSERT INTO TARVO_VEN.TEMP_CERTIFICADO_AVULSA (SEQUENCIAL, DESCRICAO, PESO, VOLUME, NATUREZA)"),
    QStringLiteral("VALUES (:SEQUENCIAL, :DESCRICAO, :PESO, :VOLUME, :NATUREZA)"),
};

const QStringList kAltera{
    QStringLiteral("UPDATE TARVO_VEN.TEMP_CERTIFICADO_AVULSA"),
    QStringLiteral("   SET DESCRICAO = :DESCRICAO, PESO = :PESO, VOLUME = :VOLUME, NATUREZA = :NATUREZA"),
    QStringLiteral(" WHERE SEQUENCIAL = :SEQUENCIAL"),
};

// The key is the one parameter here, which is why ExcluiProduto calls Grava with comValores false.
const QStringList kExclui{
    QStringLiteral("DELETE FROM TARVO_VEN.TEMP_CERTIFICADO_AVULSA WHERE SEQUENCIAL = :SEQUENCIAL"),
};

// The label is read as UTF-8 because it carries accents, while the component and panel names are
// plain ASCII and go through Latin-1.
ui::ComponentDescription Campo(const char* nome, const char* rotulo, const char* pai, int largura,
                               Kind tipo = Kind::Edit) {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(rotulo), .width = largura};
}

ui::ComponentDescription Botao(const char* nome, const char* texto, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = Kind::Button, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(texto)};
}

ui::FormTable Tela() {
    return {
        {.name = QStringLiteral("pnCertificado"), .kind = Kind::Panel, .fieldColumns = 2},
        Campo("Edit8", "Nota Fiscal Nº", "pnCertificado", 10),
        Campo("Edit9", "Série", "pnCertificado", 4),
        Campo("Edit10", "Graus", "pnCertificado", 6),
        Campo("Edit11", "Graus", "pnCertificado", 10),
        Campo("Edit13", "Remetente", "pnCertificado", 40),
        Campo("Edit2", "Consignatário", "pnCertificado", 40),
        Campo("Edit12", "Ponto de Embarque", "pnCertificado", 30),
        Campo("Edit14", "Estabelecimento de Origem", "pnCertificado", 30),
        Campo("Edit15", "Embarcador", "pnCertificado", 40),
        Campo("Edit3", "Meio de Transporte", "pnCertificado", 30),
        Campo("Edit4", "Destino", "pnCertificado", 30),
        Campo("Edit5", "Hora de Lacração do veículo", "pnCertificado", 8),
        Campo("Edit6", "Nº dop Lacre", "pnCertificado", 15),
        Campo("Edit7", "Quantidade de via(s)", "pnCertificado", 4),
        {.name = QStringLiteral("DBGrid1"), .kind = Kind::DBGrid, .caption = QStringLiteral("Produtos"),
         .source = QStringLiteral("dsCertificado"), .readOnly = true,
         .columns = {{.field = QStringLiteral("DESCRICAO"), .title = QStringLiteral("Descrição"), .width = 40},
                     {.field = QStringLiteral("PESO"), .title = QStringLiteral("Peso"), .width = 12, .format = QStringLiteral(",0.000")},
                     {.field = QStringLiteral("VOLUME"), .title = QStringLiteral("Volumes"), .width = 8, .format = QStringLiteral(",0.00")},
                     {.field = QStringLiteral("NATUREZA"), .title = QStringLiteral("Natureza"), .width = 12}},
         .stretch = true, .lines = 6},
        {.name = QStringLiteral("pnProduto"), .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Campo("edDescricao", "Descrição", "pnProduto", 30),
        Campo("edPeso", "Peso", "pnProduto", 10, Kind::CurrencyEdit),
        Campo("edVolume", "Volumes", "pnProduto", 6, Kind::CurrencyEdit),
        Campo("edNatureza", "Natureza", "pnProduto", 10),
        Botao("B_Inclui", "I&ncluir", "pnProduto"),
        Botao("B_Altera", "&Alterar", "pnProduto"),
        Botao("B_Exclui", "&Excluir", "pnProduto"),
        {.name = QStringLiteral("Memo1"), .kind = Kind::Memo, .caption = QStringLiteral("Observação"), .width = 80,
         .lines = 4},
        {.name = QStringLiteral("pnBotoes"), .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        Botao("B_Imprime", "&Imprimir", "pnBotoes"),
        Botao("B_Fechar", "&Fechar", "pnBotoes"),
    };
}

}  // namespace

const QString TF_CertificadoInspecaoAvulsa::kCaption = QStringLiteral("Certificado de Inspeção Avulso");

TF_CertificadoInspecaoAvulsa::TF_CertificadoInspecaoAvulsa(QObject* owner, db::Connection& connection)
    : ui::Form(owner, "TF_CertificadoInspecaoAvulsa"), database(QStringLiteral("TF_CertificadoInspecaoAvulsa")) {
    setObjectName(QStringLiteral("F_CertificadoInspecaoAvulsa"));
    SetCaption(kCaption);
    database.Attach(connection);
    q_Certificado_Avulsa.SQL().Assign(kCertificado);
    q_Empresa.SQL().Assign(kEmpresa);
    ui::FormBuilder builder(*this, HostTranslation(*this));
    // The grid's description names its source as "dsCertificado", so the name is registered before
    // Build meets it.
    builder.Source(QStringLiteral("dsCertificado"), &dsCertificado);
    builder.Build(Tela(), ui::Arrange::Column);
    memo1_ = std::make_unique<MemoDaTela>(*Find<ui::Memo>(QStringLiteral("Memo1")));
    // The design texts of the edits.
    const std::pair<const char*, const char*> desenho[] = {
        {"Edit3", "PLACA: "}, {"Edit5", "00:00:00"}, {"Edit7", "03"}, {"Edit9", "1"}, {"Edit10", "0"}, {"Edit11", "GRAUS"},
        {"Edit14", "S.I.F. 0000"},
    };
    // Each name in desenho must belong to an Edit of Tela, because the result of Find is used
    // directly.
    for (const auto& [nome, texto] : desenho) Find<ui::Edit>(QString::fromLatin1(nome))->SetText(QString::fromUtf8(texto));
    RestauraImpressora();
    q_Certificado_Avulsa.Open();
    q_Empresa.Open();
    builder.On(QStringLiteral("B_Inclui"), [this](QObject*) { IncluiProduto(); });
    builder.On(QStringLiteral("B_Altera"), [this](QObject*) { AlteraProduto(); });
    builder.On(QStringLiteral("B_Exclui"), [this](QObject*) { ExcluiProduto(); });
    // OnImprime is tested when the button is pressed, not here, so the host can set it after
    // construction; while it is empty the button does nothing.
    builder.On(QStringLiteral("B_Imprime"), [this](QObject*) { if (OnImprime) OnImprime(); });
    builder.On(QStringLiteral("B_Fechar"), [this](QObject*) { Close(); });
    Created();
}

// The body runs before the members are destroyed, so the database is closed while the queries
// built on it still exist.
TF_CertificadoInspecaoAvulsa::~TF_CertificadoInspecaoAvulsa() { database.Close(); }

// comValores must agree with the statement: kInclui and kAltera name the four value parameters,
// kExclui has none of them.
void TF_CertificadoInspecaoAvulsa::Grava(const QStringList& sql, double sequencial, bool comValores) {
    db::Query grava(database, QStringLiteral("Q_Grava"));
    grava.SQL().Assign(sql);
    grava.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(sequencial);
    if (comValores) {
        grava.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Texto("edDescricao"));
        grava.ParamByName(QStringLiteral("PESO")).SetAsFloat(Find<ui::CurrencyEdit>(QStringLiteral("edPeso"))->Value());
        grava.ParamByName(QStringLiteral("VOLUME")).SetAsFloat(Find<ui::CurrencyEdit>(QStringLiteral("edVolume"))->Value());
        grava.ParamByName(QStringLiteral("NATUREZA")).SetAsString(Texto("edNatureza"));
    }
    grava.ExecSQL();
    // The open list still holds the rows of its last read, so it is closed and opened to show the
    // change. After a delete the Locate below has no row to find, and its result is not used.
    q_Certificado_Avulsa.Close();
    q_Certificado_Avulsa.Open();
    q_Certificado_Avulsa.Locate(QStringLiteral("SEQUENCIAL"), sequencial);
}

void TF_CertificadoInspecaoAvulsa::IncluiProduto() {
    db::Query proximo(database, QStringLiteral("Q_Proximo"));
    // On an empty table MAX is null and NVL turns it into 0, so the first product gets 1; with
    // rows 1, 2 and 5 the next one gets 6.
    proximo.SQL().Assign({QStringLiteral("SELECT NVL(MAX(SEQUENCIAL), 0) + 1 PROXIMO FROM TARVO_VEN.TEMP_CERTIFICADO_AVULSA")});
    proximo.Open();
    Grava(kInclui, proximo.FieldByName(QStringLiteral("PROXIMO")).AsFloat(), true);
}

void TF_CertificadoInspecaoAvulsa::AlteraProduto() {
    // An empty list has no current row to take a key from, so the button then does nothing.
    if (q_Certificado_Avulsa.IsEmpty()) return;
    Grava(kAltera, q_Certificado_Avulsa.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat(), true);
}

void TF_CertificadoInspecaoAvulsa::ExcluiProduto() {
    if (q_Certificado_Avulsa.IsEmpty()) return;
    Grava(kExclui, q_Certificado_Avulsa.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat(), false);
}

// Layouts receive rdPrint1 by reference and can change its page; this puts these four settings
// back and leaves the others alone. At 17 characters per inch the 136 columns take 8 inches.
void TF_CertificadoInspecaoAvulsa::RestauraImpressora() {
    rdPrint1.TamanhoQteLinhas = 44;
    rdPrint1.TamanhoQteColunas = 136;
    rdPrint1.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rdPrint1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
}

// Reads the live text on each call. It serves the plain edits; the two currency edits are read by
// Grava through Value().
QString TF_CertificadoInspecaoAvulsa::Texto(const char* nome) const {
    return Find<ui::Edit>(QString::fromLatin1(nome))->Text();
}

}  // namespace host
