/*
 * Binds the order form's discount list to its SQL, grid, buttons, pop-up menu and entry form. A
 * new row gets its key, the order's id and the day's rate on insert; the user then types or
 * searches the invoice and receivable numbers, which the before-post step turns into keys or
 * refuses, and the after-post step sends the row to the database. The national value comes from
 * the statement for stored rows and is recomputed here while a row is being edited. The query and
 * grid belong to the order form and hold handlers that point back to this object, so the
 * destructor has to unhook them.
 */
#include "export_sales/U_OrdemVendaExportacaoDescontos.h"

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheDesconto.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/Telas.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/db/Query.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridEditors.h"

namespace U_OrdemVendaExportacaoDescontos {

using U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

namespace {

db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// Inserting counts as editing, so a new row takes grid values and search picks without a call to
// Edit.
bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

// The rate date is kept as the day alone, whatever time was typed.
void DefineAtualizacao(db::UpdateSQL& upd) {
    const QString colunas = QStringLiteral(
        "ID_ORDEM_VENDA_DESCONTO, ID_ORDEM_VENDA, ID_INVOICE, SEQUENCIAL_TITULO_RECEBER, VALOR, DATA_TAXA_CAMBIO,\n"
        " VALOR_TAXA_CAMBIO, MOTIVO");
    // The %1 takes the column list above, and the INSERT pairs it with the values by position, so
    // a column must be added to both in the same place. The invoice number, the receivable number
    // and the national value are left out, although the list shows them: the first two come from
    // joined tables and the last is computed.
    upd.InsertSQL().SetText(QStringLiteral("INSERT INTO TARVO_VEN.ORDEM_VENDA_DESCONTO (%1)\n"
                                           "VALUES (:ID_ORDEM_VENDA_DESCONTO, :ID_ORDEM_VENDA, :ID_INVOICE,\n"
                                           " :SEQUENCIAL_TITULO_RECEBER, :VALOR, TRUNC(:DATA_TAXA_CAMBIO),\n"
                                           " :VALOR_TAXA_CAMBIO, :MOTIVO)")
                                .arg(colunas));
    // The row is found by the key it had when it was read, while the SET part writes the current
    // one.
    upd.ModifySQL().SetText(QStringLiteral(
        "UPDATE TARVO_VEN.ORDEM_VENDA_DESCONTO SET ID_ORDEM_VENDA_DESCONTO = :ID_ORDEM_VENDA_DESCONTO,\n"
        "       ID_ORDEM_VENDA = :ID_ORDEM_VENDA, ID_INVOICE = :ID_INVOICE,\n"
        "       SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, VALOR = :VALOR,\n"
        "       DATA_TAXA_CAMBIO = TRUNC(:DATA_TAXA_CAMBIO), VALOR_TAXA_CAMBIO = :VALOR_TAXA_CAMBIO, MOTIVO = :MOTIVO\n"
        " WHERE ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO"));
    upd.DeleteSQL().SetText(QStringLiteral(
        "DELETE FROM TARVO_VEN.ORDEM_VENDA_DESCONTO WHERE ID_ORDEM_VENDA_DESCONTO = :OLD_ID_ORDEM_VENDA_DESCONTO"));
}

// The receivables of an invoice: those of the sales orders of its containers.
const char* const kTitulosDaInvoice =
    "  FROM TARVO_FIN.TITULO_RECEBER T, TARVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TARVO_VEN.CONTAINER C\n"
    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "   AND R.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO\n";

// Runs a one-off statement and gives the first column of its first row, or a null value when no
// row came back, which the callers read as "not found". The text is set before the parameters
// because they are looked up by name in it.
db::Value Primeiro(const QString& sql, const db::Params& parametros) {
    db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q.SQL().SetText(sql);
    for (const db::Param& p : parametros) q.ParamByName(p.Name()).SetValue(p.Value());
    q.Open();
    return q.IsEmpty() ? db::Value() : q.Fields(0).Value();
}

// Does not return: the message is shown and Abort is thrown, so the code after a call runs only
// when the check passed. Thrown from the before-post handler, it stops the post before the row is
// stored.
void Recusa(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    throw Abort();
}

}  // namespace

QString SQL_Desconto() {
    // The joins are inner ones, so a discount is listed only when both its invoice and its
    // receivable exist. The national value is worked out by the database: a value of 1000 at a
    // rate of 5.12345 gives 5123.45.
    return QStringLiteral(
        "SELECT /*PROG# 7313*/ D.ID_ORDEM_VENDA_DESCONTO, D.ID_ORDEM_VENDA, D.ID_INVOICE,\n"
        "       D.SEQUENCIAL_TITULO_RECEBER, D.VALOR, D.DATA_TAXA_CAMBIO, D.VALOR_TAXA_CAMBIO, D.MOTIVO,\n"
        "       I.NUMERO_INVOICE, T.NUMERO_TITULO, D.VALOR * D.VALOR_TAXA_CAMBIO VALOR_MOEDA_NACIONAL\n"
        "  FROM TARVO_VEN.ORDEM_VENDA_DESCONTO D, TARVO_VEN.INVOICE I, TARVO_FIN.TITULO_RECEBER T\n"
        " WHERE D.ID_ORDEM_VENDA = :id_ordem_venda\n"
        "   AND I.ID_INVOICE = D.ID_INVOICE\n"
        "   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER\n"
        " ORDER BY D.ID_ORDEM_VENDA_DESCONTO");
}

TDescontosOrdem::TDescontosOrdem(TF_OrdemVendaExportacaoDetalhe& ordem) : ordem_(ordem) {
    db::Query& desconto = *ordem.Q_Desconto;
    // The statement joins three tables, so its rows are written through the update object, which
    // addresses the discount table alone. Posts stay cached until Q_DescontoAfterPost applies
    // them.
    desconto.SQL().SetText(SQL_Desconto());
    desconto.SetCachedUpdates(true);
    DefineAtualizacao(Upd_Desconto);
    desconto.SetUpdateObject(&Upd_Desconto);
    desconto.AfterOpen = [this](db::DataSet& d) { Q_DescontoAfterOpen(d); };
    desconto.AfterInsert = [this](db::DataSet& d) { Q_DescontoAfterInsert(d); };
    desconto.BeforePost = [this](db::DataSet& d) { Q_DescontoBeforePost(d); };
    desconto.AfterPost = [this](db::DataSet& d) { Q_DescontoAfterPost(d); };

    ui::LevelGrid& grade = *ordem.DTV_Desconto;
    grade.OnButtonClick = [this](QObject*, ui::LevelColumn& coluna, int) {
        if (coluna.field == u"NUMERO_INVOICE") DTV_DescontoNUMERO_INVOICEPropertiesButtonClick();
        if (coluna.field == u"NUMERO_TITULO") DTV_DescontoNUMERO_TITULOPropertiesButtonClick();
    };
    // The grid hands over the typed value before it is in the row; DTV_DescontoValidate writes it
    // so that the product can be computed at once.
    grade.OnValidate = [this](QObject*, const ui::LevelColumn& coluna, int, QVariant& valor, QString&) {
        DTV_DescontoValidate(coluna, valor);
    };
    grade.OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        // F3 does what the column's button does. The grid's current column is mapped to its
        // description on level 0, which may be null, and the key is ignored in columns other than
        // the two with a search.
        if (key != Qt::Key_F3) return;
        const ui::LevelColumn* coluna = ordem_.DTV_Desconto->ColumnAt(0, ordem_.DTV_Desconto->currentIndex().column());
        if (coluna && coluna->field == u"NUMERO_INVOICE") DTV_DescontoNUMERO_INVOICEPropertiesButtonClick();
        if (coluna && coluna->field == u"NUMERO_TITULO") DTV_DescontoNUMERO_TITULOPropertiesButtonClick();
    };

    PopupMenuDesconto = new ui::PopupMenu(&ordem, QStringLiteral("PopupMenuDesconto"));
    PopupMenuDesconto->Add(QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), QStringLiteral("Ins"))->OnClick =
        [this](QObject*) { Adiciona2Click(); };
    PopupMenuDesconto->Add(QStringLiteral("Modifica2"), QStringLiteral("Modifica"), QStringLiteral("Alt+Enter"))
        ->OnClick = [this](QObject*) { Modifica2Click(); };
    PopupMenuDesconto->Add(QStringLiteral("Exclui2"), QStringLiteral("Exclui"), QStringLiteral("Ctrl+Del"))->OnClick =
        [this](QObject*) { Exclui2Click(); };
    grade.SetPopupMenu(PopupMenuDesconto);
    // The menu items above get their captions in code, so the form's translation is applied once
    // they exist. On a form without a translation component of this name the loop does nothing.
    for (ui::Component* c : ui::ComponentsOf(&ordem))
        if (auto* t = dynamic_cast<ui::Translation*>(c); t && t->Name() == u"siLang_F_OrdemVendaExportacaoDetalhe")
            Telas::Traduz(ordem, *t);

    ordem.b_AdicionaDesconto->OnClick = [this](QObject*) { b_AdicionaDescontoClick(); };
    ordem.b_ModificaDesconto->OnClick = [this](QObject*) { b_ModificaDescontoClick(); };
    ordem.b_ExcluiDesconto->OnClick = [this](QObject*) { b_ExcluiDescontoClick(); };

    // The pointer stored in the order form is the one its destructor frees, so this class must not
    // delete the discount form itself.
    FormDesconto = new U_OrdemVendaExportacaoDetalheDesconto::TF_OrdemVendaExportacaoDetalheDesconto(ordem, *this);
    ordem.F_OrdemVendaExportacaoDetalheDesconto = FormDesconto;
}

// The discount list outlives this object: it lets go of what lives here.
TDescontosOrdem::~TDescontosOrdem() {
    db::Query& desconto = *ordem_.Q_Desconto;
    // Upd_Desconto is a member and the handlers capture this object, so both would be left
    // dangling in the query and the grid if they stayed set.
    desconto.SetUpdateObject(nullptr);
    desconto.AfterOpen = desconto.AfterInsert = desconto.BeforePost = desconto.AfterPost = nullptr;
    ordem_.DTV_Desconto->OnButtonClick = nullptr;
    ordem_.DTV_Desconto->OnValidate = nullptr;
    ordem_.DTV_Desconto->OnKeyDown = nullptr;
}

void TDescontosOrdem::Q_DescontoAfterOpen(db::DataSet& d) {
    // The formats change only the text shown; the stored figures keep their decimals. They are set
    // after each open, when the fields of the result are there.
    Campo(d, "VALOR").SetDisplayFormat(QStringLiteral(",0.00"));
    Campo(d, "VALOR_TAXA_CAMBIO").SetDisplayFormat(QStringLiteral(",0.00000"));
    Campo(d, "VALOR_MOEDA_NACIONAL").SetDisplayFormat(QStringLiteral(",0.000"));
}

// The rate of the order's currency on the server's day; none that day gives 0.
void TDescontosOrdem::Q_DescontoAfterInsert(db::DataSet& d) {
    // The key is drawn from the sequence as soon as the row is inserted, not when it is posted, so
    // a row that is given up leaves a gap in the numbers.
    Campo(d, "ID_ORDEM_VENDA_DESCONTO")
        .SetAsFloat(U_TARVO::ProximoSequencial(QStringLiteral("TARVO_VEN.SQ_ORDEM_VENDA_DESCONTO")));
    Campo(d, "ID_ORDEM_VENDA").SetValue(Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    Campo(d, "VALOR").SetAsFloat(0);
    db::Query taxa(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    // Rate and date come from one statement so that both belong to the same server day, even
    // around midnight. The workstation's clock plays no part.
    taxa.SQL().SetText(QStringLiteral(
        "SELECT /*PRG# 7313*/ NVL(TARVO_FIN.VALOR_INDICE(:codigo_indice, TRUNC(SYSDATE)), 0) VALOR_TAXA_CAMBIO,\n"
        "       TRUNC(SYSDATE) DATA_TAXA_CAMBIO\n"
        "  FROM DUAL"));
    taxa.ParamByName(QStringLiteral("codigo_indice")).SetValue(Campo(*ordem_.MainTable, "CODIGO_MOEDA").Value());
    taxa.Open();
    Campo(d, "VALOR_TAXA_CAMBIO").SetAsFloat(Campo(taxa, "VALOR_TAXA_CAMBIO").AsFloat());
    Campo(d, "DATA_TAXA_CAMBIO").SetValue(Campo(taxa, "DATA_TAXA_CAMBIO").Value());
    // The amount starts at 0, so the product is 0 whatever the rate is. ValorMoedaNacional
    // replaces it once an amount or a rate is typed.
    Campo(d, "VALOR_MOEDA_NACIONAL").SetAsFloat(0);
}

void TDescontosOrdem::Q_DescontoBeforePost(db::DataSet& d) {
    db::Params invoice;
    invoice.Add(QStringLiteral("ID_ORDEM_VENDA"), Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    invoice.Add(QStringLiteral("NUMERO_INVOICE"), Campo(d, "NUMERO_INVOICE").Value());
    // The number is searched within this order only, so an invoice of another order with the same
    // number is refused. An invoice left empty matches no row and ends in the same refusal.
    const db::Value idInvoice = Primeiro(QStringLiteral("SELECT ID_INVOICE FROM TARVO_VEN.INVOICE\n"
                                                        " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
                                                        "   AND NUMERO_INVOICE = :NUMERO_INVOICE"),
                                         invoice);
    if (idInvoice.IsNull()) Recusa(QStringLiteral("Invoice inexistente ou não pertence a esta ordem de venda !"));
    Campo(d, "ID_INVOICE").SetValue(idInvoice);

    db::Params titulo;
    // The receivable is searched below the invoice just found, so this step must come second. Each
    // post repeats both searches: changing only the invoice of an existing discount also checks
    // whether its receivable still fits.
    titulo.Add(QStringLiteral("ID_INVOICE"), idInvoice);
    titulo.Add(QStringLiteral("NUMERO_TITULO"), Campo(d, "NUMERO_TITULO").Value());
    const db::Value sequencial =
        Primeiro(QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER\n") + QString::fromLatin1(kTitulosDaInvoice) +
                     QStringLiteral("   AND C.ID_INVOICE = :ID_INVOICE\n"
                                    "   AND T.NUMERO_TITULO = :NUMERO_TITULO"),
                 titulo);
    if (sequencial.IsNull()) Recusa(QStringLiteral("Título inexistente ou não pertence a invoice informada !"));
    Campo(d, "SEQUENCIAL_TITULO_RECEBER").SetValue(sequencial);
}

void TDescontosOrdem::Q_DescontoAfterPost(db::DataSet& d) {
    // The first call writes the cached row through the update object; the second then clears the
    // cached change, so that it is not still pending at the next post.
    d.ApplyUpdates();
    d.CommitUpdates();
}

void TDescontosOrdem::ValorMoedaNacional() {
    db::Query& desconto = *ordem_.Q_Desconto;
    // A field can be set only while the row is inserted or edited. Otherwise the value the
    // statement computed stands.
    if (!Editando(desconto)) return;
    Campo(desconto, "VALOR_MOEDA_NACIONAL")
        .SetAsFloat(Campo(desconto, "VALOR").AsFloat() * Campo(desconto, "VALOR_TAXA_CAMBIO").AsFloat());
}

// The order's id is bound, never written into the statement.
db::Value TDescontosOrdem::PesquisaInvoice() {
    db::Params p;
    p.Add(QStringLiteral("ID_ORDEM_VENDA"), Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    // The search gives the invoice's number, not its id, because the caller puts it into
    // NUMERO_INVOICE like a typed one. The id follows when the row is posted.
    return C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT NUMERO_INVOICE \"Invoice\", NUMERO_RESERVA \"Reserva\", NOME_NAVIO \"Navio\",\n"
                       "       NUMERO_BL \"No. BL\"\n"
                       "  FROM TARVO_VEN.INVOICE\n"
                       " WHERE ID_ORDEM_VENDA = :ID_ORDEM_VENDA"),
        p, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
}

db::Value TDescontosOrdem::PesquisaTitulo() {
    db::Params p;
    p.Add(QStringLiteral("ID_ORDEM_VENDA"), Campo(*ordem_.MainTable, "ID_ORDEM_VENDA").Value());
    p.Add(QStringLiteral("NUMERO_INVOICE"), Campo(*ordem_.Q_Desconto, "NUMERO_INVOICE").Value());
    return C_PesquisaGlobal5::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT T.NUMERO_TITULO \"Número\", T.DATA_EMISSAO \"Emissão\",\n"
                       "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\"\n") +
            QString::fromLatin1(kTitulosDaInvoice).replace(QStringLiteral("TARVO_VEN.CONTAINER C\n"),
                                                           QStringLiteral("TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I\n")) +
            QStringLiteral("   AND C.ID_INVOICE = I.ID_INVOICE\n"
                           "   AND I.ID_ORDEM_VENDA = :ID_ORDEM_VENDA\n"
                           "   AND I.NUMERO_INVOICE = :NUMERO_INVOICE"),
        p, 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, QString());
}

void TDescontosOrdem::EscreveNaLinha(const char* campo, const db::Value& valor) {
    // A search left without a pick gives null and must change neither the row nor its state, so
    // this test comes before Edit.
    if (valor.IsNull()) return;
    db::Query& desconto = *ordem_.Q_Desconto;
    if (!Editando(desconto)) desconto.Edit();
    Campo(desconto, campo).SetValue(valor);
}

void TDescontosOrdem::DTV_DescontoNUMERO_INVOICEPropertiesButtonClick() {
    EscreveNaLinha("NUMERO_INVOICE", PesquisaInvoice());
}

void TDescontosOrdem::DTV_DescontoNUMERO_TITULOPropertiesButtonClick() {
    EscreveNaLinha("NUMERO_TITULO", PesquisaTitulo());
}

void TDescontosOrdem::DTV_DescontoValidate(const ui::LevelColumn& coluna, QVariant& valor) {
    db::Query& desconto = *ordem_.Q_Desconto;
    if (!Editando(desconto)) return;
    const QString campo = coluna.field.toUpper();
    // Only the two factors of the product are handled here. With a value of 200 in the row, typing
    // the rate 5.1 first writes the rate and then gives 1020 as national value; the order matters
    // because ValorMoedaNacional reads both factors from the row.
    if (campo != u"VALOR" && campo != u"VALOR_TAXA_CAMBIO") return;
    desconto.FieldByName(campo).SetValue(ui::FieldValueOf(valor));
    ValorMoedaNacional();
}

void TDescontosOrdem::b_AdicionaDescontoClick() { FormDesconto->NovoRegistro(*ordem_.Q_Desconto); }

void TDescontosOrdem::b_ModificaDescontoClick() {
    // Changing or deleting needs a current row, so on a closed or empty list both commands do
    // nothing.
    if (ordem_.Q_Desconto->Active() && !ordem_.Q_Desconto->IsEmpty()) FormDesconto->AlteraRegistro(*ordem_.Q_Desconto);
}

void TDescontosOrdem::b_ExcluiDescontoClick() {
    if (ordem_.Q_Desconto->Active() && !ordem_.Q_Desconto->IsEmpty())
        FormDesconto->ExcluiRegistro(*ordem_.Q_Desconto, true, 0);
}

void TDescontosOrdem::Adiciona2Click() {
    // The menu goes through the button, so both share one handler and a button that is off also
    // blocks its menu item.
    if (ordem_.b_AdicionaDesconto->Enabled()) ordem_.b_AdicionaDesconto->Click();
}

void TDescontosOrdem::Modifica2Click() {
    if (ordem_.b_ModificaDesconto->Enabled()) ordem_.b_ModificaDesconto->Click();
}

void TDescontosOrdem::Exclui2Click() {
    if (ordem_.b_ExcluiDesconto->Enabled()) ordem_.b_ExcluiDesconto->Click();
}

}  // namespace U_OrdemVendaExportacaoDescontos
