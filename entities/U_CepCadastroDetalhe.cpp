/*
 * Edits one postal-code row through the data source that the list passes in, so both forms work on
 * the same record. The constructor binds the edits to DS_Cep and connects the city search: F3 in
 * the city code clicks b_cep, which puts the chosen code in the row, and DBEdit3Exit then fetches
 * the name for it. Leaving the city code by hand runs the same DBEdit3Exit.
 */
#include "entities/U_CepCadastroDetalhe.h"

#include "framework/C_PesquisaGlobal2.h"
#include "framework/U_TARVO.h"

namespace U_CepCadastroDetalhe {

namespace {

const char* SQL_CIDADES = R"(select id_cidade "Código", descricao "Descrição", uf "UF" from tarvo_fin.cidade)";

const ui::FormTable& Campos() {
    static const ui::FormTable t = {
        {.name = "DBEdit1", .kind = ui::Kind::DBEdit, .caption = "Cep", .source = "DS_Cep", .field = "CEP", .width = 10},
        {.name = "DBEdit2", .kind = ui::Kind::DBEdit, .caption = "Logradouro", .source = "DS_Cep",
         .field = "LOGRADOURO", .width = 50},
        {.name = "Panel1", .kind = ui::Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "DBEdit3", .kind = ui::Kind::DBEdit, .parent = "Panel1", .caption = "Cidade", .source = "DS_Cep",
         .field = "CODIGO_CIDADE", .width = 8},
        {.name = "b_cep", .kind = ui::Kind::SpeedButton, .parent = "Panel1", .caption = "..."},
        {.name = "DBText1", .kind = ui::Kind::DBText, .parent = "Panel1", .source = "DS_Cep", .field = "CIDADE",
         .width = 40},
    };
    return t;
}

}  // namespace

TF_CepCadastroDetalhe::TF_CepCadastroDetalhe(QObject* owner, db::DataSource& fonte)
    : TF_DetailGrid2(owner, "TF_CepCadastroDetalhe") {
    setObjectName(QStringLiteral("F_CepCadastroDetalhe"));
    Tela.Construtor().Source(QStringLiteral("DS_Cep"), &fonte);
    Tela.Monta(Campos());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    b_cep = Find<ui::SpeedButton>(QStringLiteral("b_cep"));
    DBText1 = Find<ui::DBText>(QStringLiteral("DBText1"));
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    DBEdit3->OnKeyDown = [this](QObject* s, int& key, Qt::KeyboardModifiers shift) { DBEdit3KeyDown(s, key, shift); };
    b_cep->OnClick = [this](QObject* s) { b_cepClick(s); };
    SetCaption(QStringLiteral("Detalhes Cep"));
    Tela.Conclui();
    Created();
}

void TF_CepCadastroDetalhe::FormShow(QObject* sender) {
    // Set before the base FormShow runs, so that the base already finds DBEdit1 there.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
}

// Reads the code from the row, not from the edit, so the row must hold the new code before this
// runs. CIDADE is filled for display: the list's insert and update statements leave it out.
void TF_CepCadastroDetalhe::DBEdit3Exit(QObject*) {
    db::DataSet& cep = Tabela();
    cep.FieldByName(QStringLiteral("CIDADE"))
        .SetValue(U_TARVO::BuscaCampo(QStringLiteral("TARVO_FIN.CIDADE"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("ID_CIDADE"),
                                      cep.FieldByName(QStringLiteral("CODIGO_CIDADE")).AsString()));
}

void TF_CepCadastroDetalhe::DBEdit3KeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_F3) b_cep->Click();
}

// A cancelled search leaves the code and the name as they were.
void TF_CepCadastroDetalhe::b_cepClick(QObject* sender) {
    DBEdit3->SetFocus();
    const db::Value cidade = C_PesquisaGlobal2::F_PesquisaGlobal2->Open(QString::fromUtf8(SQL_CIDADES), 1, 2, 1,
                                                                        C_PesquisaGlobal2::pgWordSearch);
    if (cidade.IsNull()) return;
    Tabela().FieldByName(QStringLiteral("CODIGO_CIDADE")).SetValue(cidade);
    // Setting the field from code does not leave the edit, so the name look-up is called here. It
    // has to come after CODIGO_CIDADE is set, or it would fetch the name of the former city.
    DBEdit3Exit(sender);
}

}  // namespace U_CepCadastroDetalhe
