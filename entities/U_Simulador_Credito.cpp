/*
 * Works out how much of a crop a credit amount stands for at a base date, and the land and weight
 * behind that quantity; the database does the arithmetic. Leaving the crop or the date field runs
 * CalculaQuantidade, which fills the quantity and then calls ConverteAreaPeso. Leaving the
 * quantity field runs only that second step, so a quantity typed by hand is converted too. The
 * edit controls are the state the steps share: each query takes its inputs from them. The caller
 * sets `valor` before the form is shown and reads it after OK.
 */
#include "entities/U_Simulador_Credito.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"

namespace U_Simulador_Credito {

namespace {

// The conversion itself belongs to the database function; this query finds the crop by its code,
// passes its id on and adds its unit. An unknown code gives no row, which CalculaQuantidade turns
// into 0 and a blank unit.
const char* SQL_QUANTIDADE = R"(SELECT /*PRG#4358*/ TARVO_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(C.ID_CULTURA, :VALOR, :DATA_BASE) QUANTIDADE,
       C.CODIGO_UNIDADE_MEDIDA
  FROM TARVO_AGR.CULTURA C
 WHERE C.CODIGO_CULTURA = :CULTURA)";

// A crop without a mean yield has no area (its divisor is null, not zero).
const char* SQL_AREA_PESO = R"(SELECT /*PRG#4358*/ NVL(ROUND(:QUANTIDADE / DECODE(NVL(C.MEDIA_PRODUTIVIDADE_HA, 0), 0, NULL,
                                                      C.MEDIA_PRODUTIVIDADE_HA)), 0) QUANTIDADE_HA,
       :QUANTIDADE * NVL(C.FATOR_CONVERSAO_KG, 0) QUANTIDADE_KG
  FROM TARVO_AGR.CULTURA C
 WHERE C.CODIGO_CULTURA = :CULTURA)";

// What the look-up returns is written into edCultura as a crop code, so the code has to stay the
// value it hands back.
const char* SQL_CULTURAS = "SELECT codigo_cultura \"Código\", descricao \"Descrição\" FROM tarvo_agr.cultura";

const ui::FormTable& Componentes() {
    using ui::Kind;
    // Of the three results only the quantity accepts typing; hectares and kilograms are read-only
    // because ConverteAreaPeso derives them. The constructor finds the controls by these names.
    static const ui::FormTable t = {
        {.name = "pnlSimulador", .kind = Kind::Panel, .fieldColumns = 2},
        {.name = "edValor", .kind = Kind::CalcEdit, .parent = "pnlSimulador", .caption = "Valor Solicitado",
         .width = 16, .format = ",0.00"},
        {.name = "edCultura", .kind = Kind::Edit, .parent = "pnlSimulador", .caption = "Tipo Garantia", .width = 8,
         .newRow = true,
         .beside = {ui::SearchButton("SpeedButton1", "Pesquisa Cultura"),
                    {.name = "lbCultura", .kind = Kind::Label, .width = 30}}},
        {.name = "edDataBase", .kind = Kind::DateEdit, .parent = "pnlSimulador", .caption = "Data Base", .width = 12,
         .newRow = true},
        {.name = "edQuantidade", .kind = Kind::CurrencyEdit, .parent = "pnlSimulador", .caption = "Quantidade",
         .width = 14, .format = "0", .newRow = true},
        {.name = "lbUnidade", .kind = Kind::Label, .parent = "pnlSimulador", .width = 6},
        {.name = "edQuantidadeHA", .kind = Kind::CurrencyEdit, .parent = "pnlSimulador", .caption = "Quantidade",
         .width = 14, .format = "0", .readOnly = true, .newRow = true},
        {.name = "lbHA", .kind = Kind::Label, .parent = "pnlSimulador", .caption = "HA"},
        {.name = "edQuantidadeKG", .kind = Kind::CurrencyEdit, .parent = "pnlSimulador", .caption = "Quantidade",
         .width = 14, .format = "#,0.000;-#,0.000;#,0.000", .readOnly = true, .newRow = true},
        {.name = "lbKG", .kind = Kind::Label, .parent = "pnlSimulador", .caption = "KG"},
    };
    return t;
}

}  // namespace

TF_Simulador_Credito::TF_Simulador_Credito(QObject* owner) : TFilter(owner, "TF_Simulador_Credito") {
    setObjectName(QStringLiteral("F_Simulador_Credito"));
    Tela.Monta(Componentes());
    const ui::FormBuilder& b = Tela.Construtor();
    // The controls exist only after Monta, and are found by their names in the table: an entry
    // renamed there must be renamed here.
    edValor = b.Get<ui::CurrencyEdit>(QStringLiteral("edValor"));
    edCultura = b.Get<ui::Edit>(QStringLiteral("edCultura"));
    SpeedButton1 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton1"));
    lbCultura = b.Get<ui::Label>(QStringLiteral("lbCultura"));
    edDataBase = b.Get<ui::DateEdit>(QStringLiteral("edDataBase"));
    edQuantidade = b.Get<ui::CurrencyEdit>(QStringLiteral("edQuantidade"));
    lbUnidade = b.Get<ui::Label>(QStringLiteral("lbUnidade"));
    edQuantidadeHA = b.Get<ui::CurrencyEdit>(QStringLiteral("edQuantidadeHA"));
    edQuantidadeKG = b.Get<ui::CurrencyEdit>(QStringLiteral("edQuantidadeKG"));
    SetCaption(QStringLiteral("Simulador de Crédito"));
    lbCultura->SetCaption(QString());
    lbUnidade->SetCaption(QString());
    OnShow = [this](QObject* s) { FormShow(s); };
    edCultura->OnExit = [this](QObject* s) { edCulturaExit(s); };
    edCultura->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { edCulturaKeyDown(s, k, m); };
    edDataBase->OnExit = [this](QObject* s) { edDataBaseExit(s); };
    edQuantidade->OnExit = [this](QObject* s) { edQuantidadeExit(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    Tela.Conclui();
    Created();
}

void TF_Simulador_Credito::FormShow(QObject*) {
    // `valor` is copied only at this point, so a caller must set it before showing the form. The
    // base date starts at the server's day, not the workstation's.
    edValor->SetValue(valor);
    edDataBase->SetDate(U_TARVO::DataHoraServidor().date());
}

void TF_Simulador_Credito::edCulturaExit(QObject*) {
    lbCultura->SetCaption(U_TARVO::BuscaCampo(QStringLiteral("TARVO_AGR.CULTURA"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_CULTURA"), db::Value(edCultura->Text().trimmed()))
                              .AsString());
    // The crop decides both the conversion and the unit, so everything is computed again and a
    // quantity typed by hand is replaced.
    CalculaQuantidade();
}

void TF_Simulador_Credito::edDataBaseExit(QObject*) { CalculaQuantidade(); }

void TF_Simulador_Credito::edQuantidadeExit(QObject*) { ConverteAreaPeso(); }

void TF_Simulador_Credito::edCulturaKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) SpeedButton1Click(sender);
}

void TF_Simulador_Credito::SpeedButton1Click(QObject* sender) {
    const db::Value cultura = C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QString::fromUtf8(SQL_CULTURAS), 1, 2, 1, // "Iniciado"
        C_PesquisaGlobal5::pgWordSearch, QString());
    // A null answer means no crop was picked: the fields keep what they had.
    if (cultura.IsNull()) return;
    edCultura->SetText(cultura.AsString());
    // The exit step is called directly so that the crop's name and the quantities follow the
    // picked code at once.
    edCulturaExit(sender);
}

void TF_Simulador_Credito::CalculaQuantidade() {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(SQL_QUANTIDADE));
    q.ParamByName(QStringLiteral("VALOR")).SetAsFloat(edValor->Value());
    const QDate base = edDataBase->Date();
    // An empty date is bound as null, not as an invalid date.
    if (base.isValid()) q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(base.startOfDay());
    else q.ParamByName(QStringLiteral("DATA_BASE")).Clear();
    q.ParamByName(QStringLiteral("CULTURA")).SetAsString(edCultura->Text().trimmed());
    q.Open();
    edQuantidade->SetValue(q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat());
    lbUnidade->SetCaption(q.IsEmpty() ? QString() : q.Fields(1).AsString());
    // Has to come after SetValue: it reads the quantity from edQuantidade, not from this query.
    ConverteAreaPeso();
    q.Close();
}

// For a quantity of 1000, a mean yield of 60 and a factor of 60, the area is ROUND(16.67) = 17
// hectares and the weight 60000 kg. A crop without a yield shows 0 hectares but keeps its weight;
// an unknown crop shows 0 in both.
void TF_Simulador_Credito::ConverteAreaPeso() {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(SQL_AREA_PESO));
    q.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(edQuantidade->Value());
    q.ParamByName(QStringLiteral("CULTURA")).SetAsString(edCultura->Text().trimmed());
    q.Open();
    edQuantidadeHA->SetValue(q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat());
    edQuantidadeKG->SetValue(q.IsEmpty() ? 0.0 : q.Fields(1).AsFloat());
}

void TF_Simulador_Credito::B_OKClick(QObject* sender) {
    // `valor` is written only here, before the base class goes on with the OK.
    valor = edValor->Value();
    TFilter::B_OKClick(sender);
}

}  // namespace U_Simulador_Credito
