/*
 * Builds the form that edits one partner row of the client. A static control table is bound to the
 * data source the caller passes, the built controls are fetched by name into the fields, and the
 * handlers are attached before Created() ends the construction. When the user leaves the share
 * edit, the row's value is copied into percentual, where it stays for code outside the form.
 */
#include "entities/U_Entidade2_Cliente_Proprietario.h"

namespace U_Entidade2_Cliente_Proprietario {

namespace {

constexpr const char* kDS = "dsEntidade2_Proprietario";

// The function-local static builds the table on the first call; later instances of the form share
// it.
const ui::FormTable& Componentes() {
    using ui::Kind;
    static const ui::FormTable t = {
        {.name = "pnlProprietario", .kind = Kind::Panel, .fieldColumns = 1},
        {.name = "DBEdit2", .kind = Kind::DBEdit, .parent = "pnlProprietario", .caption = "Nome", .source = kDS,
         .field = "NOME", .width = 50},
        {.name = "DBEdit3", .kind = Kind::DBEdit, .parent = "pnlProprietario", .caption = "CPF/CNPJ", .source = kDS,
         .field = "CPF", .width = 16, .hint = "Não usar Formatação"},
        {.name = "DBEdit1", .kind = Kind::DBEdit, .parent = "pnlProprietario", .caption = "Percentual", .source = kDS,
         .field = "PERCENTUAL", .width = 8},
        {.name = "DBDateEdit1", .kind = Kind::DBDateEdit, .parent = "pnlProprietario", .caption = "Data Entrada",
         .source = kDS, .field = "DATA_ENTRADA", .width = 12, .format = "dd/mm/yyyy"},
    };
    return t;
}

}  // namespace

TF_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario(QObject* owner, db::DataSource& proprietarios)
    : TF_DetailGrid2(owner, "TF_Entidade2_Cliente_Proprietario"),
      CheckCPF1(new ui::TCheckCPF(this, QStringLiteral("CheckCPF1"))),
      CheckCGC1(new ui::TCheckCGC(this, QStringLiteral("CheckCGC1"))) {
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Proprietario"));
    // The table's entries name their source by this string, so the source is registered before
    // Monta builds them.
    Tela.Construtor().Source(QString::fromLatin1(kDS), &proprietarios);
    Tela.Monta(Componentes());
    DBEdit2 = Find<ui::DBEdit>(QStringLiteral("DBEdit2"));
    DBEdit3 = Find<ui::DBEdit>(QStringLiteral("DBEdit3"));
    DBEdit1 = Find<ui::DBEdit>(QStringLiteral("DBEdit1"));
    DBDateEdit1 = Find<ui::DBDateEdit>(QStringLiteral("DBDateEdit1"));
    // 14 characters hold a bare CNPJ (14 digits) and so a bare CPF (11) too.
    DBEdit3->SetMaxLength(14);
    SetCaption(QStringLiteral("Cliente Proprietário"));
    Tela.Conclui();
    FirstTabField = DBEdit2;
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    Created();
}

void TF_Entidade2_Cliente_Proprietario::FormShow(QObject* sender) {
    // Set again before the base handler runs, so that each show starts at the name.
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow(sender);
}

void TF_Entidade2_Cliente_Proprietario::DBEdit1Exit(QObject*) {
    // Taken from the field, not from the edit's text, so the number needs no parsing here.
    percentual = Tabela().FieldByName(QStringLiteral("PERCENTUAL")).AsFloat();
}

}  // namespace U_Entidade2_Cliente_Proprietario
