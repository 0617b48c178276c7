/*
 * Edits one dependant in a detail form bound to the client form's dsDependentes. The constructor
 * registers that source, builds the controls and attaches the handlers; saving is left to the
 * detail base class. When the form really closes, the client's list is queried again, so it shows
 * what the database holds. The CPF check borrows the checker owned by the client form, which must
 * therefore outlive this form.
 */
#include "entities/U_Entidade2_Cliente_Dependente.h"

#include "entities/U_Entidade2_Cliente.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DocumentChecks.h"

namespace U_Entidade2_Cliente_Dependente {

namespace {

// The table's controls and the constructor's Source call must use the same name, otherwise the
// controls would not find their data source.
constexpr const char* kDS = "dsDependentes";

// The position in the list becomes the stored code, counted from 1: "Filho(a)" is "1" and "Outros"
// is "8". Reordering or inserting a degree would change the meaning of rows already saved, so a
// new one belongs at the end.
std::vector<ui::ItemDescription> Parentescos() {
    static const char* const kGraus[] = {"Filho(a)", "Pais",        "Irmão(a)", "Avós",
                                         "Neto(a)",  "Sobrinho(a)", "Conjuge",  "Outros"};
    std::vector<ui::ItemDescription> itens;
    int i = 0;
    for (const char* g : kGraus) itens.push_back({QString::fromUtf8(g), QString::number(++i)});
    return itens;
}

const ui::FormTable& Componentes() {
    using ui::Kind;
    // The field behind rgSituacao is INATIVO, so the values run the other way from the caption:
    // "Ativo" stores "0" and "Inativo" stores "1".
    static const ui::FormTable t = {
        {.name = "pnlDependente", .kind = Kind::Panel, .fieldColumns = 2},
        {.name = "DBEdit1", .kind = Kind::DBEdit, .parent = "pnlDependente", .caption = "Nome", .source = kDS,
         .field = "NOME", .width = 50},
        {.name = "DBDateEdit1", .kind = Kind::DBDateEdit, .parent = "pnlDependente", .caption = "Data Nascimento",
         .source = kDS, .field = "DATA_NASCIMENTO", .width = 12, .format = "dd/mm/yyyy", .newRow = true},
        {.name = "DBEdit2", .kind = Kind::DBEdit, .parent = "pnlDependente", .caption = "RG", .source = kDS,
         .field = "RG", .width = 20},
        {.name = "DBEdit3", .kind = Kind::DBEdit, .parent = "pnlDependente", .caption = "CPF", .source = kDS,
         .field = "CPF", .width = 16},
        {.name = "cbGrauParentesco", .kind = Kind::DBComboBox, .parent = "pnlDependente",
         .caption = "Grau Parentesco", .source = kDS, .field = "GRAU_PARENTESCO", .width = 16,
         .items = Parentescos()},
        {.name = "pnlOpcoes", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
        {.name = "rgSexo", .kind = Kind::DBRadioGroup, .parent = "pnlOpcoes", .caption = "Sexo", .source = kDS,
         .field = "SEXO", .items = {{"Masculino", "M"}, {"Feminino", "F"}}, .fieldColumns = 2},
        {.name = "rgSituacao", .kind = Kind::DBRadioGroup, .parent = "pnlOpcoes", .caption = "Situação",
         .source = kDS, .field = "INATIVO", .items = {{"Ativo", "0"}, {"Inativo", "1"}}, .fieldColumns = 2},
    };
    return t;
}

}  // namespace

TF_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente(U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente)
    : TF_DetailGrid2(&cliente, "TF_Entidade2_Cliente_Dependente"), cliente_(cliente) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Dependente"));
    // Registered before Monta, because the table refers to the source by name. The Find calls come
    // after Monta, since the controls do not exist earlier.
    Tela.Construtor().Source(QString::fromLatin1(kDS), &cliente.dsDependentes);
    Tela.Monta(Componentes());
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBDateEdit1 = Find<ui::DBDateEdit>(QStringLiteral("DBDateEdit1"));
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    rgSexo = Find<ui::DBRadioGroup>(QStringLiteral("rgSexo"));
    cbGrauParentesco = Find<ui::DBComboBox>(QStringLiteral("cbGrauParentesco"));
    rgSituacao = Find<ui::DBRadioGroup>(QStringLiteral("rgSituacao"));
    SetCaption(QStringLiteral("Detalhe Dependentes"));
    Tela.Conclui();
    FirstTabField = DBEdit1;
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Created();
}

void TF_Entidade2_Cliente_Dependente::FormShow(QObject* sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(sender);
}

void TF_Entidade2_Cliente_Dependente::FormClose(QObject* sender, ui::CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    // The base class runs first and may set the action to None. The form then stays open, and
    // requerying would disturb the row still being worked on.
    if (action == ui::CloseAction::None) return;
    db::Query& q = *cliente_.Q_Dependentes;
    q.Close();
    // The key is taken from the client row at closing time, so the list is read for the client now
    // shown, even though this form is made once.
    q.ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        .SetValue(cliente_.qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    q.Open();
}

void TF_Entidade2_Cliente_Dependente::B_SairClick(QObject* sender) {
    // Only the Edit state saves. A row in any other state, a newly inserted one included, goes to
    // Close.
    if (MainTable && MainTable->State() == db::DataSetState::Edit) B_GravaClick(sender);
    else Close();
}

// The number is checked only when the setting validar_cnpj_cpf is 1. An invalid CPF gives a
// message and returns the focus, but nothing is thrown and the text stays in the field.
void TF_Entidade2_Cliente_Dependente::DBEdit3Exit(QObject*) {
    // Leaving the edit as the form closes, after the row was put away, checks nothing.
    if (!EmEdicao()) return;
    if (U_TARVO::LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).AsInteger() != 1) return;
    cliente_.CheckCPF1->SetCPF(DBEdit3->Text());
    if (cliente_.CheckCPF1->Valid()) return;
    ui::MessageDlg(QStringLiteral("CPF inválido !"), ui::MsgDlgType::Error, ui::mbOK);
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
}

}  // namespace U_Entidade2_Cliente_Dependente
