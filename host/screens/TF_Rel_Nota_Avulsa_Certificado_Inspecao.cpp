/*
 * Shows the parameter screen for a stand-alone invoice's certificate or guide and loads the data
 * to print. The constructor attaches the database to the host's session, builds the controls from
 * one table and gives them their starting values. The print button only hands the typed invoice
 * key to OnImprime; AbreNota does the loading, first the invoice's company, then the grouped items
 * with their totals, then the company's print parameter. The small accessors read the controls at
 * the moment they are called, so they return what the user has typed by then.
 */
#include "host/screens/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "host/HostLanguage.h"
#include "host/screens/MemoDaTela.h"
#include "platform/db/Field.h"
#include "platform/db/Value.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDescription.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/ToolEdit.h"

namespace host {

namespace {

using ui::Kind;

// AbreNota binds the company of the invoice it has just found and leaves the query open; it does
// not read the flag itself.
const QStringList kVerificaImprimeDados{
    QStringLiteral("SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA "),
    QStringLiteral("FROM TARVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

// The invoice's company as the blocks with the certificate data print it.
const QStringList kNota{
    QStringLiteral("SELECT NOTA.NOTA_SAIDA, NOTA.CODIGO_EMPRESA, EMP.RAZAO_SOCIAL NOME_EMPRESA, EMP.CIDADE || ' - ' || EMP.UF CIDADE"),
    QStringLiteral("  FROM TARVO_MAT.NOTA_SAIDA NOTA, TARVO_FIS.EMPRESA EMP"),
    QStringLiteral(" WHERE EMP.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA"),
    QStringLiteral("   AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"),
    QStringLiteral("   AND NOTA.SITUACAO = 'I'"),
};

// The caption is decoded as UTF-8 because labels such as "Série" carry accents; control names are
// plain ASCII, so Latin-1 is enough for them.
ui::ComponentDescription Campo(const char* nome, const char* rotulo, int largura, Kind tipo = Kind::Edit) {
    return {.name = QString::fromLatin1(nome), .kind = tipo, .parent = QStringLiteral("pnParametros"),
            .caption = QString::fromUtf8(rotulo), .width = largura};
}

// The names and kinds here are the keys for the Find calls in the constructor and the accessors,
// which use the result directly; rename a control or change its kind in both places together.
ui::FormTable Tela() {
    return {
        {.name = QStringLiteral("pnParametros"), .kind = Kind::Panel, .fieldColumns = 2},
        Campo("edSerie", "Série", 4),
        Campo("edVias", "Vias", 4, Kind::CurrencyEdit),
        Campo("edGrau1", "Graus", 6),
        Campo("edGrau2", "", 10),
        Campo("AdrockDateTimeEdit3", "Hora Lacre", 5, Kind::TimeEdit),
        Campo("edNumeroLacre", "Número Lacre", 15),
        Campo("edMeioTransporte", "Meio Transporte", 30),
        Campo("edPlaca", "Placa", 10),
        Campo("edtEstabelecimentoOrigem", "Estabelecimento de Origem", 40),
        Campo("EdtSif", "SIF", 8),
        {.name = QStringLiteral("Memo1"), .kind = Kind::Memo, .caption = QStringLiteral("Observações"), .width = 80,
         .stretch = true, .lines = 4},
        // The stand-in host's own: the invoice the screen prints, which the host's
        // stand-alone invoice screen would hand over.
        {.name = QStringLiteral("pnBotoes"), .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = QStringLiteral("edNotaAvulsa"), .kind = Kind::CurrencyEdit, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("Nota Avulsa (sequencial)"), .width = 10},
        {.name = QStringLiteral("B_Imprime"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Imprimir")},
        {.name = QStringLiteral("B_Fechar"), .kind = Kind::Button, .parent = QStringLiteral("pnBotoes"),
         .caption = QStringLiteral("&Fechar")},
    };
}

}  // namespace

const QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::kCaption = QStringLiteral("Parâmetros de Impressão do Certificado / Guia");

// One row per product group of the invoice; a product's certificate description
// and volume species replace the item's when it has a product.
QStringList TF_Rel_Nota_Avulsa_Certificado_Inspecao::Relatorio(bool hexando) {
    // Used in both the select list and the GROUP BY of the hexando variant, so the two texts
    // cannot drift apart. Product 120 of a company with SIF 45 gives "120/45"; an item without a
    // product gives "/45", because Oracle concatenates NULL as empty text. Both columns are also
    // grouped on their own, so the expression adds no extra rows.
    const QString sif = QStringLiteral("PROD.CODIGO_PRODUTO || '/' || EMP.SIF");
    // The inner query groups and sums, the outer one picks what to show. A client name or
    // destination appears only when its distinct count is exactly 1, which makes MAX return that
    // single value; otherwise the text is DIVERSOS. DECODE matches NULL with NULL, so an item
    // without a product takes its own unit as NATUREZA_VOLUME. The result has CODIGO_PRODUTO_SIF
    // when hexando is true and DATA_EMISSAO when it is false, never both, so a reader must ask for
    // the field of the variant it opened.
    return {
        QStringLiteral("SELECT R.DESCRICAO, R.QUANTIDADE, R.PESO, DECODE(R.PRODUTO, NULL, R.VOLUME1, R.VOLUME2) NATUREZA_VOLUME,"),
        QStringLiteral("       R.VOLUME1, R.VOLUME2, R.PRODUTO, TO_CHAR(R.NOTA_SAIDA) NOTAS, R.NOTA_SAIDA,"),
        QStringLiteral("       DECODE(R.CLIENTES, 1, R.CLIENTE, 'DIVERSOS') CONSIGNATARIO,"),
        QStringLiteral("       DECODE(R.DESTINOS, 1, R.DESTINO_CLIENTE, 'DIVERSOS') DESTINO,"),
        QStringLiteral("       R.PONTO_EMBARQUE, R.CIDADE, R.REMETENTE, R.EMBARCADOR, R.MARCA, R.ESTABELECIMENTO_ORIGEM, R.SIF,"),
        hexando ? QStringLiteral("       R.CODIGO_PRODUTO_SIF") : QStringLiteral("       R.DATA_EMISSAO"),
        QStringLiteral("  FROM (SELECT NVL(PROD.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,"),
        QStringLiteral("               SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO,"),
        QStringLiteral("               ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1, PROD.ESPECIE_VOLUME VOLUME2, PROD.CODIGO_PRODUTO PRODUTO,"),
        QStringLiteral("               COUNT(DISTINCT CLI.RAZAO_SOCIAL) CLIENTES, MAX(CLI.RAZAO_SOCIAL) CLIENTE,"),
        QStringLiteral("               COUNT(DISTINCT CLI.CIDADE || ' - ' || CLI.UF) DESTINOS, MAX(CLI.CIDADE || ' - ' || CLI.UF) DESTINO_CLIENTE,"),
        QStringLiteral("               EMP.CIDADE || ' - ' || EMP.UF PONTO_EMBARQUE, EMP.CIDADE, EMP.RAZAO_SOCIAL REMETENTE,"),
        QStringLiteral("               EMP.RAZAO_SOCIAL EMBARCADOR, NVL(MAX(NOTA.MARCA), ' ') MARCA, EMP.ESTABELECIMENTO_ORIGEM, EMP.SIF,"),
        QStringLiteral("               NOTA.NOTA_SAIDA, ") + (hexando ? sif + QStringLiteral(" CODIGO_PRODUTO_SIF") : QStringLiteral("NOTA.DATA_EMISSAO")),
        QStringLiteral("          FROM TARVO_MAT.NOTA_SAIDA NOTA, TARVO_FIN.CLIENTE CLI, TARVO_FIS.EMPRESA EMP,"),
        QStringLiteral("               TARVO_MAT.ITEM_NOTA_SERVICO ITEM, TARVO_VEN.PRODUTO PROD"),
        QStringLiteral("         WHERE CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE"),
        QStringLiteral("           AND EMP.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA"),
        QStringLiteral("           AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("           AND PROD.CODIGO_PRODUTO(+) = ITEM.CODIGO_PRODUTO"),
        QStringLiteral("           AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA"),
        QStringLiteral("           AND NOTA.SITUACAO = 'I'"),
        QStringLiteral("         GROUP BY ") + (hexando ? sif + QStringLiteral(", ") : QString()) +
            QStringLiteral("NVL(PROD.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO), ITEM.CODIGO_UNIDADE_MEDIDA, PROD.ESPECIE_VOLUME,"),
        QStringLiteral("                  PROD.CODIGO_PRODUTO, EMP.CIDADE, EMP.UF, EMP.RAZAO_SOCIAL, EMP.ESTABELECIMENTO_ORIGEM,"),
        QStringLiteral("                  EMP.SIF, NOTA.NOTA_SAIDA") + (hexando ? QString() : QStringLiteral(", NOTA.DATA_EMISSAO")) +
            QStringLiteral(") R"),
        QStringLiteral(" ORDER BY R.DESCRICAO"),
    };
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(QObject* owner, db::Connection& connection)
    : ui::Form(owner, "TF_Rel_Nota_Avulsa_Certificado_Inspecao"), database(QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao")) {
    setObjectName(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    SetCaption(kCaption);
    database.Attach(connection);
    // Initial text only: each successful AbreNota assigns the variant it was asked for.
    q_Relatorio.SQL().Assign(Relatorio(false));
    q_Verifica_Imprime_Dados.SQL().Assign(kVerificaImprimeDados);
    ui::FormBuilder builder(*this, HostTranslation(*this));
    builder.Build(Tela(), ui::Arrange::Column);
    // Has to follow Build, which creates the Memo1 control that the wrapper receives.
    memo1_ = std::make_unique<MemoDaTela>(*Find<ui::Memo>(QStringLiteral("Memo1")));
    // The design values of the screen's controls.
    Find<ui::Edit>(QStringLiteral("edSerie"))->SetText(QStringLiteral("1"));
    Find<ui::Edit>(QStringLiteral("edGrau1"))->SetText(QStringLiteral("0"));
    Find<ui::Edit>(QStringLiteral("edGrau2"))->SetText(QStringLiteral("GRAUS"));
    Find<ui::Edit>(QStringLiteral("EdtSif"))->SetText(QStringLiteral("EdtSif"));
    Find<ui::CurrencyEdit>(QStringLiteral("edVias"))->SetDisplayFormat(QStringLiteral("0"));
    for (const char* maiusculas : {"edMeioTransporte", "edPlaca", "edtEstabelecimentoOrigem"})
        Find<ui::Edit>(QString::fromLatin1(maiusculas))->SetCharCase(ui::CharCase::UpperCase);
    Find<ui::CurrencyEdit>(QStringLiteral("edNotaAvulsa"))->SetDisplayFormat(QStringLiteral("0"));
    RestauraImpressora();
    // The key is read at the click, not when the handler is registered. With no OnImprime assigned
    // the button does nothing.
    builder.On(QStringLiteral("B_Imprime"), [this](QObject*) {
        if (OnImprime) OnImprime(Find<ui::CurrencyEdit>(QStringLiteral("edNotaAvulsa"))->Value());
    });
    builder.On(QStringLiteral("B_Fechar"), [this](QObject*) { Close(); });
    // Comes last, when the controls, their starting values and the button handlers are all in
    // place.
    Created();
}

// The destructor body runs before the members are destroyed, so the database is closed while the
// query members still exist.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() { database.Close(); }

// Returns false when the key matches no invoice in situation 'I' with an existing company. The
// company fields, report and totals then still belong to the previously opened invoice, so callers
// must check the result before using them. True does not promise items: an invoice without any
// leaves the report empty and both totals at zero.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::AbreNota(double sequencial, bool hexando) {
    db::Query nota(database, QStringLiteral("Q_Nota"));
    nota.SQL().Assign(kNota);
    // Despite its name, the parameter takes the invoice's sequential key; the NOTA_SAIDA column,
    // kept below in notaSaida_, is a separate value.
    nota.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(sequencial);
    nota.Open();
    if (nota.IsEmpty()) return false;
    // Copied into members because the query is local and ends with this call.
    notaSaida_ = nota.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat();
    nomeEmpresa_ = nota.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString();
    cidadeEmpresa_ = nota.FieldByName(QStringLiteral("CIDADE")).AsString();
    // The report may still be open for an earlier invoice, so it is closed before its text and
    // parameter change.
    q_Relatorio.Close();
    q_Relatorio.SQL().Assign(Relatorio(hexando));
    q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA")).SetAsFloat(sequencial);
    q_Relatorio.Open();
    // The screen's totals are the invoice's, whatever page a layout prints.
    TotalPesoTela = TotalQuantidadeTela = 0;
    // Sums over all groups: rows weighing 120.5 and 79.5 give 200. The reset just above keeps a
    // second call from adding to the previous invoice's totals.
    for (q_Relatorio.First(); !q_Relatorio.Eof(); q_Relatorio.Next()) {
        TotalPesoTela += q_Relatorio.FieldByName(QStringLiteral("PESO")).AsFloat();
        TotalQuantidadeTela += q_Relatorio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
    }
    // The loop ends past the last row; without this rewind, a layout reading from the current
    // position would find nothing.
    q_Relatorio.First();
    q_Verifica_Imprime_Dados.Close();
    // Passes the field's value on as it is, without choosing a number or text conversion for the
    // company code.
    q_Verifica_Imprime_Dados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    q_Verifica_Imprime_Dados.Open();
    return true;
}

// Sets four page settings of rdPrint1 and leaves its others alone: 44 lines at six per inch, about
// 7.3 inches, and 142 columns at 17 characters per inch, about 8.4 inches. Changing the font or
// the line spacing therefore changes the area that the same counts cover.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::RestauraImpressora() {
    rdPrint1.TamanhoQteLinhas = 44;
    rdPrint1.TamanhoQteColunas = 142;
    rdPrint1.TamanhoQteLPP = print::TamanhoLPP::Seis;
    rdPrint1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
}

// The count comes back as a double; the "0" format set in the constructor governs its display.
double TF_Rel_Nota_Avulsa_Certificado_Inspecao::edVias() const {
    return Find<ui::CurrencyEdit>(QStringLiteral("edVias"))->Value();
}

double TF_Rel_Nota_Avulsa_Certificado_Inspecao::AdrockDateTimeEdit3() const {
    return Find<ui::TimeEdit>(QStringLiteral("AdrockDateTimeEdit3"))->Time();
}

// Expects the name of a plain Edit control from the table, such as edSerie or edPlaca; copies and
// time have typed accessors of their own.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Texto(const char* nome) const {
    return Find<ui::Edit>(QString::fromLatin1(nome))->Text();
}

}  // namespace host
