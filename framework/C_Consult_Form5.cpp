#include "framework/C_Consult_Form5.h"

#include "framework/C_ClausulaSQL.h"
#include "framework/C_ProtocoloRegistro.h"
#include "platform/ui/FormBuilder.h"

namespace C_Consult_Form5 {

namespace {

using ui::Kind;

const ui::FormTable kTela = {
    {.name = "B_Localiza", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Localizar"},
    {.name = "B_Detalhe", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Detalhes"},
    {.name = "B_Imprime", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Imprime"},
    {.name = "B_Grafico", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Gráfico"},
};

}  // namespace

TF_Consult_Form5::TF_Consult_Form5(QObject* owner) : TF_Consult_Form5(owner, "TF_Consult_Form5") { Created(); }

TF_Consult_Form5::TF_Consult_Form5(QObject* owner, const char* className) : TF_Single_Form5(owner, className) {
    setObjectName(QStringLiteral("F_Consult_Form5"));
    ui::FormBuilder tela(*this);
    tela.Build(kTela);
    B_Localiza = tela.Get<ui::SpeedButton>(QStringLiteral("B_Localiza"));
    B_Detalhe = tela.Get<ui::SpeedButton>(QStringLiteral("B_Detalhe"));
    B_Imprime = tela.Get<ui::SpeedButton>(QStringLiteral("B_Imprime"));
    B_Grafico = tela.Get<ui::SpeedButton>(QStringLiteral("B_Grafico"));
    B_Grafico->SetVisible(false);
    tela.On(QStringLiteral("B_Localiza"), [this](QObject* s) { B_LocalizaClick(s); });
}

void TF_Consult_Form5::B_LocalizaClick(QObject*) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(ui::GridColumn& Column) {
    C_ProtocoloRegistro::ReordenaPelaColuna(Column, [&](db::Lines& sql) {
        C_ClausulaSQL::OrdenaPorCampo(sql, Column.FieldName(), {}, C_ClausulaSQL::MarcaWhere::SemOrderBy);
    });
}

}  // namespace C_Consult_Form5
