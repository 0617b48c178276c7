/*
 * Keeps the telephone and e-mail lists of the entity open in the detail form: it creates their
 * queries, puts a grid and two buttons on each tab sheet and reacts to the dataset events. A new
 * row gets its sequence number and owner in the insert event, is checked before posting and is
 * written to the database right after posting or deleting. The owner always comes from the form's
 * qryEntidade, so both lists have to be reopened when that row changes. A refusal shows a message
 * and then aborts, which stops the post and whatever called it. Without the telemarketing setting
 * the telephone page is hidden and three edits of the data page take its place.
 */
#include "entities/U_Entidade2_Detalhe_Contatos.h"

#include <QLayout>

#include "entities/U_Entidade2_Detalhe.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/ui/Dialogs.h"

namespace U_Entidade2_Detalhe {

// One table feeds three places: the DECODE of the SELECT, the drop-down of the grid and the
// name-to-code search before a post. The names are read as Latin-1 and pasted into SQL between
// single quotes, so keep them plain ASCII without apostrophes.
const TTipoTelefone kTiposTelefone[7] = {{"Principal", "PR"}, {"Comercial", "CO"}, {"Residencial", "RS"},
                                         {"Celular", "CE"},   {"Outros", "OU"},    {"Recado", "RC"},
                                         {"Fax", "FX"}};

namespace {

// The type name shown for each code, from the same pairs the grid lists.
QString SQL_Telefones() {
    QStringList pares;
    // The first two pairs come out as 'PR', 'Principal', 'CO', 'Comercial'. DECODE gets no default
    // after the last pair, so a stored code outside the table gives a null DESCRICAO_TIPO.
    for (const TTipoTelefone& t : kTiposTelefone)
        pares << QStringLiteral("'%1', '%2'").arg(QLatin1String(t.codigo), QLatin1String(t.nome));
    return QStringLiteral("SELECT /*PRG# 4370*/ T.*,\n       DECODE(T.TIPO_TELEFONE, %1) DESCRICAO_TIPO\n"
                          "  FROM TARVO_VEN.TELEFONE_ENTIDADE T\n WHERE T.ID_ENTIDADE = :ID_ENTIDADE")
        .arg(pares.join(QStringLiteral(", ")));
}

const char* SQL_EMAIL = "select t.* \n  from tarvo_ven.entidade_email t\nwhere t.id_entidade = :id_entidade";

const char* SQL_TIPO_EMAIL = "SELECT V.CODIGO, V.DESCRICAO FROM TARVO_VEN.V_TIPO_EMAIL V";

// DESCRICAO_TIPO is computed by the SELECT and so appears in no statement here; what is stored is
// TIPO_TELEFONE, which Q_TelefonesBeforePost derives from it. The update leaves the key and the
// owning entity alone.
void PreparaTelefones(db::UpdateSQL& u) {
    u.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.TELEFONE_ENTIDADE SET\n  TIPO_TELEFONE = :TIPO_TELEFONE, DDI = :DDI, DDD = :DDD,\n"
        "  NUMERO_TELEFONE = :NUMERO_TELEFONE\nWHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"));
    u.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.TELEFONE_ENTIDADE\n  (ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDI, DDD, "
        "NUMERO_TELEFONE)\nVALUES\n  (:ID_TELEFONE_ENTIDADE, :ID_ENTIDADE, :TIPO_TELEFONE, :DDI, :DDD, "
        ":NUMERO_TELEFONE)"));
    u.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.TELEFONE_ENTIDADE\nWHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"));
}

// Unlike the telephone update, this one also writes the key and the owner, so the WHERE must match
// on OLD_ID_ENTIDADE_EMAIL and not on the value being set.
void PreparaEmail(db::UpdateSQL& u) {
    u.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ENTIDADE_EMAIL SET\n  ID_ENTIDADE_EMAIL = :ID_ENTIDADE_EMAIL, ID_ENTIDADE = :ID_ENTIDADE,\n"
        "  TIPO_MAIL = :TIPO_MAIL, EMAIL = :EMAIL\nWHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"));
    u.InsertSQL().SetText(QStringLiteral(
        "INSERT INTO TARVO_VEN.ENTIDADE_EMAIL\n  (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)\nVALUES\n"
        "  (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)"));
    u.DeleteSQL().SetText(
        QStringLiteral("DELETE FROM TARVO_VEN.ENTIDADE_EMAIL\nWHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"));
}

// Returns the query closed. With a null atualiza it is a plain read list without cached updates.
// The update object is passed as a raw pointer and must outlive the query, which the class ensures
// by declaring each Upd_ member before its query.
std::unique_ptr<db::Query> NovaConsulta(const char* nome, const QString& sql, db::UpdateSQL* atualiza) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"),
                                         QString::fromLatin1(nome));
    q->SQL().SetText(sql);
    if (atualiza) {
        q->SetCachedUpdates(true);
        q->SetUpdateObject(atualiza);
    }
    return q;
}

// Active is tested first, so a closed list simply counts as not being edited.
bool Editando(const db::DataSet& d) {
    return d.Active() && (d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert);
}

// The text is not trimmed: a value made of blanks counts as filled.
bool Preenchido(const db::DataSet& d, const char* campo) {
    const db::Field& f = d.FieldByName(QString::fromLatin1(campo));
    return !f.IsNull() && !f.AsString().isEmpty();
}

// Because it never returns, callers need no return or else after it. Called from a BeforePost
// handler, it leaves the row unposted.
[[noreturn]] void Recusa(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    SilentAbort();
}

// Any answer other than Yes counts as a refusal, including closing the dialog.
bool Confirma(const QString& pergunta) {
    return ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes;
}

ui::ComponentDescription Botao(const char* nome, const char* legenda, const char* pai) {
    return {.name = QString::fromLatin1(nome), .kind = ui::Kind::SpeedButton, .parent = QString::fromLatin1(pai),
            .caption = QString::fromUtf8(legenda)};
}

// The two pages, on the tab sheets of the master record's table.
const ui::FormTable& Paginas() {
    // The parents tsTelefones and tsEmail belong to the form, and the source names must match
    // those registered in ConstroiPaginas. The telephone type is edited by its name
    // (DESCRICAO_TIPO) and translated to a code before the post, while the e-mail column edits the
    // code TIPO_MAIL itself through a lookup.
    static const ui::FormTable t = {
        {.name = "pnlBotoesTelefones", .kind = ui::Kind::Panel, .parent = "tsTelefones", .arrange = ui::Arrange::Row},
        Botao("B_Adiciona", "&Adiciona", "pnlBotoesTelefones"),
        Botao("B_Exclui", "E&xclui", "pnlBotoesTelefones"),
        {.name = "ccDBTableView1",
         .kind = ui::Kind::DBGrid,
         .parent = "tsTelefones",
         .source = "Ds_Telefones",
         .columns = {{.field = "DESCRICAO_TIPO", .title = "Tipo", .width = 14, .editor = ui::ColumnEditor::Combo},
                     {.field = "DDI", .title = "DDI", .width = 5},
                     {.field = "DDD", .title = "DDD", .width = 5},
                     {.field = "NUMERO_TELEFONE", .title = "Número", .width = 16}},
         .stretch = true,
         .lines = 8},
        {.name = "pnlBotoesEmail", .kind = ui::Kind::Panel, .parent = "tsEmail", .arrange = ui::Arrange::Row},
        Botao("SpeedButton24", "&Adiciona", "pnlBotoesEmail"),
        Botao("SpeedButton25", "E&xclui", "pnlBotoesEmail"),
        {.name = "grdEmail",
         .kind = ui::Kind::DBGrid,
         .parent = "tsEmail",
         .source = "Ds_emails",
         .columns = {{.field = "TIPO_MAIL", .title = "Tipo", .width = 16, .editor = ui::ColumnEditor::Lookup},
                     {.field = "EMAIL", .title = "E-Mail", .width = 50}},
         .stretch = true,
         .lines = 8},
    };
    return t;
}

// The same text in Portuguese, Spanish and English, handed over as one entry of the form's
// translations.
const QStringList kNovoRegistro = {QStringLiteral("Clique aqui para incluir um novo registro"),
                                   QStringLiteral("Haga clic aquí para incluir un nuevo registro"),
                                   QStringLiteral("Click here to add a new record")};

}  // namespace

// The queries come first because the pages take pointers to them and to their data sources. The
// form must already have its tab sheets, popup menu and the three telephone edits when this runs.
TContatosEntidade::TContatosEntidade(TF_Entidade2_Detalhe& form) : form_(form) {
    CriaConsultas();
    ConstroiPaginas();
    LigaCamposTelefone();
}

// The grids outlive this object (the form frees its widgets last): they let go of
// the lists first.
TContatosEntidade::~TContatosEntidade() {
    // Zero means that no listener was registered. The listener captures this object, so it must be
    // gone before the object is.
    if (ouvinteEmail_) Ds_emails.RemoveListener(ouvinteEmail_);
    ccDBTableView1->SetDataSource(nullptr);
    grdEmail->ColumnByField(QStringLiteral("TIPO_MAIL"))->SetLookup(nullptr, {}, {});
    grdEmail->SetDataSource(nullptr);
}

// Each handler captures this, which is one reason why the class cannot be copied. For both lists
// the path of a row is the same: insert fills the keys, before-post checks, after-post and
// after-delete write through GravaJa.
void TContatosEntidade::CriaConsultas() {
    PreparaTelefones(Upd_Telefones);
    Q_Telefones = NovaConsulta("Q_Telefones", SQL_Telefones(), &Upd_Telefones);
    Q_Telefones->AfterInsert = [this](db::DataSet& d) { Q_TelefonesAfterInsert(d); };
    Q_Telefones->BeforePost = [this](db::DataSet& d) { Q_TelefonesBeforePost(d); };
    Q_Telefones->AfterPost = [this](db::DataSet& d) { Q_TelefonesAfterPost(d); };
    Q_Telefones->AfterDelete = [this](db::DataSet& d) { Q_TelefonesAfterDelete(d); };
    Ds_Telefones.SetDataSet(Q_Telefones.get());

    PreparaEmail(Upd_Email);
    Q_Email = NovaConsulta("Q_Email", QString::fromLatin1(SQL_EMAIL), &Upd_Email);
    Q_Email->BeforeOpen = [this](db::DataSet& d) { Q_EmailBeforeOpen(d); };
    Q_Email->AfterInsert = [this](db::DataSet& d) { Q_EmailAfterInsert(d); };
    Q_Email->BeforePost = [this](db::DataSet& d) { Q_EmailBeforePost(d); };
    Q_Email->AfterPost = [this](db::DataSet& d) { Q_EmailAfterPost(d); };
    Q_Email->AfterDelete = [this](db::DataSet& d) { Q_EmailAfterDelete(d); };
    Q_Email->AfterScroll = [this](db::DataSet& d) { Q_EmailAfterScroll(d); };
    Ds_emails.SetDataSet(Q_Email.get());
    // A change of the list's data, not its opening or a bare state change.
    ouvinteEmail_ = Ds_emails.AddListener([this](db::DataEvent e, db::Field*) {
        if (e == db::DataEvent::RecordChanged || e == db::DataEvent::DataSetChanged ||
            e == db::DataEvent::Scrolled)
            Ds_emailsDataChange();
    });

    // No update object: the list of e-mail types is only read, and Reabre opens it once.
    Q_TipoEmail = NovaConsulta("Q_TipoEmail", QString::fromLatin1(SQL_TIPO_EMAIL), nullptr);
    Ds_TipoEmail.SetDataSet(Q_TipoEmail.get());
}

// Fillers are removed from the last index down, since takeAt shifts the items after it, and takeAt
// hands the item over, so it must be deleted here. Only spacers go; the grids and button rows
// stay.
void TContatosEntidade::ConstroiPaginas() {
    ui::FormBuilder& b = form_.Tela.Construtor();
    // The table refers to its data sources by name, so both are registered before Monta reads it.
    b.Source(QStringLiteral("Ds_Telefones"), &Ds_Telefones);
    b.Source(QStringLiteral("Ds_emails"), &Ds_emails);
    form_.Tela.Monta(Paginas());
    // The master record's table left both sheets empty and closed them with a
    // filler; their grids take the room now.
    for (ui::TabSheet* aba : {form_.tsTelefones, form_.tsEmail})
        if (QLayout* l = aba->layout())
            for (int i = l->count() - 1; i >= 0; --i)
                if (l->itemAt(i)->spacerItem()) delete l->takeAt(i);
    // The widgets exist only after Monta. The names must match the table in Paginas, and these
    // pointers do not own what they point to.
    ccDBTableView1 = b.Get<ui::DBGrid>(QStringLiteral("ccDBTableView1"));
    B_Adiciona = b.Get<ui::SpeedButton>(QStringLiteral("B_Adiciona"));
    B_Exclui = b.Get<ui::SpeedButton>(QStringLiteral("B_Exclui"));
    grdEmail = b.Get<ui::DBGrid>(QStringLiteral("grdEmail"));
    SpeedButton24 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton24"));
    SpeedButton25 = b.Get<ui::SpeedButton>(QStringLiteral("SpeedButton25"));

    QStringList nomes;
    for (const TTipoTelefone& t : kTiposTelefone) nomes << QString::fromLatin1(t.nome);
    ccDBTableView1->ColumnByField(QStringLiteral("DESCRICAO_TIPO"))->SetItems(nomes);
    // The three texts are stored under this key and read back at once, so the grid gets what the
    // translation returns for it.
    const QString chave = QStringLiteral("ccDBTableView1.NewItemRow");
    form_.Tela.Traducao().SetText(chave, kNovoRegistro);
    ccDBTableView1->SetNewItemRow(form_.Tela.Traducao().GetText(chave));
    ccDBTableView1->SetCellNavigation(true);
    // Only the number column is checked. For the others erro stays untouched.
    ccDBTableView1->OnValidate = [this](QObject* s, ui::GridColumn& c, QVariant& v, QString& erro) {
        if (c.FieldName() == QLatin1String("NUMERO_TELEFONE"))
            ccDBTableView1NUMERO_TELEFONEPropertiesValidate(s, c, v, erro);
    };
    // The column stores CODIGO and shows DESCRICAO. The grid holds a raw pointer to Q_TipoEmail,
    // which the destructor takes away again.
    grdEmail->ColumnByField(QStringLiteral("TIPO_MAIL"))
        ->SetLookup(Q_TipoEmail.get(), QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"));

    // The record form's item menu is the telephone page's.
    form_.tsTelefones->SetPopupMenu(form_.PopupMenu2);
    form_.Modifica1->SetEnabled(false);

    B_Adiciona->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    // The menu items share the handlers of the two buttons, so both ways save the entity first.
    form_.Adiciona1->OnClick = [this](QObject* s) { B_AdicionaClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    form_.Exclui1->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    SpeedButton24->OnClick = [this](QObject* s) { SpeedButton24Click(s); };
    SpeedButton25->OnClick = [this](QObject* s) { SpeedButton25Click(s); };
}

// Binds each edit to its own handler by a small table. The table is local, so the lambda copies
// the member pointer into saida; a reference to c would dangle by the time the edit is left.
void TContatosEntidade::LigaCamposTelefone() {
    const ui::FormBuilder& b = form_.Tela.Construtor();
    const struct {
        const char* edit;
        void (TContatosEntidade::*saida)(QObject*);
    } campos[] = {{"dbeFone", &TContatosEntidade::dbeTelefoneExit},
                  {"dbeFax", &TContatosEntidade::dbeFAXExit},
                  {"dbeCelular", &TContatosEntidade::DBEdit1Exit}};
    for (const auto& c : campos)
        b.Get<ui::DBEdit>(QString::fromLatin1(c.edit))->OnExit = [this, saida = c.saida](QObject* s) {
            // The check goes through form_.Saida and is not called directly, so a refusal by
            // ValidaTelefone is raised inside it.
            form_.Saida([&] { (this->*saida)(s); });
        };
}

// A double holds whole ids exactly up to 2 to the 53rd power. While qryEntidade is closed the
// lists are opened for id 0.
double TContatosEntidade::IdEntidade() const {
    const db::Query& e = *form_.qryEntidade;
    return e.Active() ? e.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat() : 0;
}

// The pending row is posted before the close, or the edit would be lost. If its checks refuse it,
// the abort leaves here before Close and the list stays open on the old entity. The id is read at
// this moment, so the entity row must already be the new one.
void TContatosEntidade::Abre(db::Query& q) {
    if (Editando(q)) q.Post();
    q.Close();
    if (q.Params().FindParam(QStringLiteral("ID_ENTIDADE")))
        q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade());
    q.Open();
}

void TContatosEntidade::FormShow() {
    MostraTelefones(U_TARVO::LeConfiguracao(QStringLiteral("utiliza_telemarketing")).AsInteger() == 1);
    Reabre();
}

// The e-mails go first: a pending e-mail that is refused aborts the call before the telephones are
// touched. The type list does not depend on the entity and stays open.
void TContatosEntidade::Reabre() {
    Abre(*Q_Email);
    Abre(*Q_Telefones);
    if (!Q_TipoEmail->Active()) Q_TipoEmail->Open();
}

// Page and edits exclude each other. With lista true, dbeFone and dbeFone_Label are hidden and the
// page appears; with false it is the reverse. A name that is not found as a control is skipped.
void TContatosEntidade::MostraTelefones(bool lista) {
    form_.tsTelefones->SetTabVisible(lista);
    for (const char* nome : {"dbeFone", "dbeFax", "dbeCelular"}) {
        const QString n = QString::fromLatin1(nome);
        for (const QString& componente : {n, n + QStringLiteral("_Label")})
            if (auto* c = dynamic_cast<ui::Control*>(form_.FindComponent(componente))) c->SetVisible(!lista);
    }
}

// The checks of Q_EmailBeforePost apply, so this can abort the caller.
void TContatosEntidade::PostaEmail() {
    if (Editando(*Q_Email)) Q_Email->Post();
}

// A half-filled row stays in edit without any message. New rows already carry a type, so normally
// the address is what is awaited.
void TContatosEntidade::PostaEmailCompleto() {
    if (Editando(*Q_Email) && Preenchido(*Q_Email, "EMAIL") && Preenchido(*Q_Email, "TIPO_MAIL")) Q_Email->Post();
}

// Both settings must be 1 for the check to apply: with telemarketing off the list is hidden, so no
// row may be demanded of it. A closed list counts as having no telephone.
void TContatosEntidade::VerificaTelefoneObrigatorio() {
    const db::Query& config = *form_.Q_ConfigTarvo;
    if (config.FieldByName(QStringLiteral("OBRIGATORIEDADE_TELEFONE")).AsInteger() != 1 ||
        config.FieldByName(QStringLiteral("UTILIZA_TELEMARKETING")).AsInteger() != 1)
        return;
    if (Q_Telefones->Active() && !Q_Telefones->IsEmpty()) return;
    Recusa(QStringLiteral("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! "));
}

// The three exit handlers differ only in the last argument: T here, F for the fax and C for the
// mobile edit. An empty edit is accepted unchecked. The sender must be a ui::DBEdit, as
// LigaCamposTelefone binds it.
void TContatosEntidade::dbeTelefoneExit(QObject* sender) {
    const QString texto = dynamic_cast<ui::DBEdit*>(sender)->Text();
    if (!texto.isEmpty()) form_.ValidaTelefone(0, texto, QStringLiteral("T"));
}

void TContatosEntidade::dbeFAXExit(QObject* sender) {
    const QString texto = dynamic_cast<ui::DBEdit*>(sender)->Text();
    if (!texto.isEmpty()) form_.ValidaTelefone(0, texto, QStringLiteral("F"));
}

void TContatosEntidade::DBEdit1Exit(QObject* sender) {
    const QString texto = dynamic_cast<ui::DBEdit*>(sender)->Text();
    if (!texto.isEmpty()) form_.ValidaTelefone(0, texto, QStringLiteral("C"));
}

// ValidaTelefone tells the user itself; the refusal keeps the typed number in
// its cell with the row in edit.
void TContatosEntidade::ccDBTableView1NUMERO_TELEFONEPropertiesValidate(QObject*, ui::GridColumn&, QVariant& value,
                                                                        QString& error) {
    // Only Abort becomes a refusal of the cell; other exceptions pass on to the caller. The number
    // is checked as T whatever type the row has, and with 1 as first argument where the edits pass
    // 0.
    try {
        form_.ValidaTelefone(1, value.toString(), QStringLiteral("T"));
    } catch (const Abort&) {
        error = QStringLiteral("NUMERO_TELEFONE");
    }
}

// The entity is saved before Append because the insert event takes the owner's id from it.
void TContatosEntidade::B_AdicionaClick(QObject*) {
    form_.GravaEntidade();
    Q_Telefones->Append();
    if (ccDBTableView1->CanFocus()) ccDBTableView1->SetFocus();
}

void TContatosEntidade::B_ExcluiClick(QObject*) {
    // The entity is saved before the question is asked, so that save stands even when the user
    // answers no.
    form_.GravaEntidade();
    if (!Confirma(QStringLiteral("Deseja excluir registro?"))) return;
    if (Q_Telefones->Active() && !Q_Telefones->IsEmpty()) Q_Telefones->Delete();
}

// The number is drawn from the sequence on insert, not on post, so a cancelled row leaves a gap in
// the ids.
void TContatosEntidade::Q_TelefonesAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_TELEFONE_ENTIDADE"))
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_TELEFONE_ENTIDADE")));
    d.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade());
}

// The entity row is written first, so that a new entity exists before its
// telephone; its result does not stop the telephone.
void TContatosEntidade::Q_TelefonesBeforePost(db::DataSet& d) {
    form_.GravaEntidade();
    // The grid delivers the name, and an exact, case-sensitive match gives the code: "Celular"
    // stores CE. An empty or unknown name falls through the loop and is refused.
    const QString nome = d.FieldByName(QStringLiteral("DESCRICAO_TIPO")).AsString();
    for (const TTipoTelefone& t : kTiposTelefone)
        if (nome == QLatin1String(t.nome)) {
            d.FieldByName(QStringLiteral("TIPO_TELEFONE")).SetAsString(QString::fromLatin1(t.codigo));
            return;
        }
    Recusa(QStringLiteral("Tipo de Telefone inválido!"));
}

// If ApplyUpdates throws, CommitUpdates is not reached. Neither call makes the change permanent;
// that is left to the form's commit.
void TContatosEntidade::GravaJa(db::DataSet& q) {
    q.ApplyUpdates();
    q.CommitUpdates();
}

void TContatosEntidade::Q_TelefonesAfterPost(db::DataSet& d) { GravaJa(d); }

void TContatosEntidade::Q_TelefonesAfterDelete(db::DataSet& d) { GravaJa(d); }

void TContatosEntidade::SpeedButton24Click(QObject*) {
    // The row in edit is posted first; if it is refused, the abort prevents the new row.
    PostaEmail();
    Q_Email->Append();
}

void TContatosEntidade::SpeedButton25Click(QObject*) {
    if (!Confirma(QStringLiteral("Deseja excluir o registro ?"))) return;
    if (Q_Email->Active() && !Q_Email->IsEmpty()) Q_Email->Delete();
}

void TContatosEntidade::Q_EmailBeforeOpen(db::DataSet&) {
    // Sets the owner on every opening, including one that does not come through Abre.
    Q_Email->ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade());
}

// A new address starts with type FA, the type for which Q_EmailBeforePost forbids separators.
void TContatosEntidade::Q_EmailAfterInsert(db::DataSet& d) {
    d.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(IdEntidade());
    d.FieldByName(QStringLiteral("ID_ENTIDADE_EMAIL"))
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ENTIDADE_EMAIL")));
    d.FieldByName(QStringLiteral("TIPO_MAIL")).SetAsString(QStringLiteral("FA"));
}

// For type FA a text with a semicolon or comma, such as "x;y", is refused as more than one
// address; for other types it goes straight to ValidaEmail. Trimming serves the separator search
// alone: the field keeps the text as typed, and that is what ValidaEmail sees.
void TContatosEntidade::Q_EmailBeforePost(db::DataSet& d) {
    const db::Field& email = d.FieldByName(QStringLiteral("EMAIL"));
    if (email.IsNull()) Recusa(QStringLiteral("O campo E-Mail está vazio! Não é possível Gravar!"));
    const QString endereco = email.AsString().trimmed();
    if (d.FieldByName(QStringLiteral("TIPO_MAIL")).AsString() == QLatin1String("FA") &&
        (endereco.contains(u';') || endereco.contains(u',')))
        Recusa(QStringLiteral("Atenção!\r\nSomente é possível adicionar um email por vez. Por favor, verifique!"));
    if (!U_TARVO::ValidaEmail(email.AsString()))
        Recusa(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"));
}

void TContatosEntidade::Q_EmailAfterPost(db::DataSet& d) { GravaJa(d); }

void TContatosEntidade::Q_EmailAfterDelete(db::DataSet& d) { GravaJa(d); }

// Runs after the list has moved and does nothing unless a row is in edit with both fields filled.
void TContatosEntidade::Q_EmailAfterScroll(db::DataSet&) { PostaEmailCompleto(); }

// B_Grava also stays enabled while the entity row itself is being typed: the
// e-mail list's changes must not take the save away from it.
void TContatosEntidade::Ds_emailsDataChange() {
    form_.B_Grava->SetEnabled(Editando(*Q_Email) || Editando(*form_.qryEntidade));
}

}  // namespace U_Entidade2_Detalhe
