/*
 * Builds a filter dialog of nine check boxes and turns their states into the parameters of a list
 * query. One index runs through the code: position i picks the caption, the box CheckBox(i+1), the
 * parameter tipo(i+1) and the role column that ColunaPapel(i) names, so these orders must change
 * together. The constructor creates and checks the boxes; B_OKClick reads them and reopens the
 * list.
 */
#include "entities/U_Pesquisa_Entidade2.h"

#include "entities/U_Entidade2.h"
#include "platform/db/Query.h"

namespace U_Pesquisa_Entidade2 {

namespace {

// The boxes' captions, in the order of the list parameters.
constexpr const char* kLegendas[9] = {"Assessor Pecuário", "Cliente",        "Fornecedor",
                                      "Funcionário",       "Pecuarista",     "Representante",
                                      "Transportadora",    "Cooperado",      "Terceiro"};

ui::FormTable Componentes() {
    ui::FormTable t = {
        {.name = "GroupBox1", .kind = ui::Kind::GroupBox, .caption = "Selecionar Entidades do Tipo:",
         .arrange = ui::Arrange::Column},
    };
    for (int i = 0; i < 9; ++i)
        t.push_back({.name = QStringLiteral("CheckBox%1").arg(i + 1), .kind = ui::Kind::CheckBox,
                     .parent = "GroupBox1", .caption = QString::fromUtf8(kLegendas[i])});
    return t;
}

}  // namespace

TF_Pesquisa_Entidade2::TF_Pesquisa_Entidade2(QObject* owner, db::Query& lista, db::Query& tipos)
    : TFilter(owner, "TF_Pesquisa_Entidade2"), lista_(lista), tipos_(tipos) {
    setObjectName(QStringLiteral("F_Pesquisa_Entidade2"));
    SetCaption(QStringLiteral("Pesquisa Entidade"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Tela.Monta(Componentes());
    GroupBox1 = Tela.Construtor().Get<ui::GroupBox>(QStringLiteral("GroupBox1"));
    for (int i = 0; i < 9; ++i) {
        Caixas[std::size_t(i)] = Tela.Construtor().Get<ui::CheckBox>(QStringLiteral("CheckBox%1").arg(i + 1));
        Caixas[std::size_t(i)]->SetChecked(true);
    }
    Tela.Conclui();
    Created();
}

void TF_Pesquisa_Entidade2::B_OKClick(QObject*) {
    lista_.Close();
    // With just the second box unchecked, tipo2 receives 0 and the other eight parameters receive
    // their role columns from the current row of tipos_. The parameters are filled between Close
    // and Open, so the reopened list runs with the new values.
    for (int i = 0; i < 9; ++i)
        lista_.ParamByName(QStringLiteral("tipo%1").arg(i + 1))
            .SetAsFloat(Caixas[std::size_t(i)]->Checked()
                            ? tipos_.FieldByName(U_Entidade2::TF_Entidade2::ColunaPapel(i)).AsFloat()
                            : 0);
    lista_.Open();
}

}  // namespace U_Pesquisa_Entidade2
