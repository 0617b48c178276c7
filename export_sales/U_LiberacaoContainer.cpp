/*
 * Releases a container of an export order for dispatch or for billing, undoes such a release, and
 * decides when the two buttons offer it. A container counts as released once it has a sales order
 * key, so the same button either releases or undoes. Moving through the grid feeds the row's
 * values to Estado, which sets hints and availability; a click saves the order, asks for
 * confirmation, has the database package do the work and then brings the container dataset and the
 * form up to date. The form's datasets and buttons are the state these steps share.
 */
#include "export_sales/U_LiberacaoContainer.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_LiberacaoContainer {

namespace {

// The count of batches linked to the items of the container's sales order, and the
// outgoing invoices of that order (first 100 characters; null without an order).
const char* const kIniciouExpedicao =
    "(SELECT COUNT(*) FROM TARVO_VEN.ITEM_PEDIDO_LOTE L, TARVO_VEN.ITEM_PEDIDO IP"
    " WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO AND IP.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO)";
const char* const kNotas = "SUBSTR(TARVO_VEN.NOTAS_PEDIDO(C.SEQUENCIAL_PEDIDO), 1, 100)";

std::unique_ptr<db::Query> Consulta(const QStringList& linhas) {
    auto q = std::make_unique<db::Query>(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
    q->SQL().Assign(linhas);
    return q;
}

// Holds the four values that Estado decides on, in the order of the select list in LeContainer,
// which fills them by position.
struct LeituraContainer {
    db::Value tipoEstufagem, sequencialPedido, nota, iniciouExpedicao;
};

// The container as the database holds it now; nullopt when it is gone.
std::optional<LeituraContainer> LeContainer(const db::Value& idContainer) {
    // The two inserted expressions refer to the container by the alias C, so the FROM clause has
    // to keep that alias.
    auto q = Consulta({QStringLiteral("SELECT /*PROG #7313*/ C.TIPO_ESTUFAGEM, C.SEQUENCIAL_PEDIDO,"),
                       QStringLiteral("       ") + QString::fromLatin1(kNotas) + QStringLiteral(" NOTA,"),
                       QStringLiteral("       ") + QString::fromLatin1(kIniciouExpedicao) + QStringLiteral(" INICIOU_EXPEDICAO"),
                       QStringLiteral("  FROM TARVO_VEN.CONTAINER C WHERE C.ID_CONTAINER = :ID_CONTAINER")});
    q->ParamByName(QStringLiteral("ID_CONTAINER")).SetValue(idContainer);
    q->Open();
    if (q->IsEmpty()) return std::nullopt;
    return LeituraContainer{q->Fields(0).Value(), q->Fields(1).Value(), q->Fields(2).Value(), q->Fields(3).Value()};
}

// Values are bound by name, so their order in the list is free, but each name must occur in the
// block. Database errors pass through to the caller.
void Executa(const QString& bloco, const std::vector<std::pair<const char*, db::Value>>& parametros) {
    auto q = Consulta(bloco.split(u'\n'));
    for (const auto& [nome, valor] : parametros) q->ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q->ExecSQL();
}

void Informa(const char* texto) { ui::MessageDlg(QString::fromUtf8(texto), ui::MsgDlgType::Information, ui::mbOK); }

// Closing the dialog or answering anything but Yes counts as a refusal.
bool Pergunta(const QString& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) == ui::mrYes;
}

}  // namespace

// Works on its arguments alone and touches no control, so both the grid row and a fresh database
// read can be judged by the same rules.
EstadoBotoes Estado(const db::Value& tipoEstufagem, const db::Value& iniciouExpedicao,
                    const db::Value& sequencialPedido, const db::Value& numeroNota, bool containersAbertos) {
    EstadoBotoes e;
    const bool liberado = !sequencialPedido.IsNull();
    e.dicaExpedicao = liberado ? QStringLiteral("Desfazer liberação para expedição") : QStringLiteral("Liberar para expedição");
    e.dicaFaturamento =
        liberado ? QStringLiteral("Desfazer liberação para o Faturamento") : QStringLiteral("Liberar para o Faturamento");
    // Just the first letter counts, in either case: L allows dispatch, T billing, A both. Dispatch
    // closes once a batch is linked, billing once there is an outgoing invoice. For type "A" with
    // a sales order, no batches and a null note, both buttons are enabled and both hints speak of
    // undoing.
    const QString tipo = tipoEstufagem.AsString().left(1).toUpper();
    e.expedicao = containersAbertos && (tipo == u"L" || tipo == u"A") && iniciouExpedicao.AsInteger() == 0;
    e.faturamento = containersAbertos && (tipo == u"T" || tipo == u"A") && numeroNota.IsNull();
    return e;
}

TLiberacaoContainer::TLiberacaoContainer(TF_OrdemVendaExportacaoDetalhe& form) : f_(form) {}

// A closed or empty dataset, or a field it lacks, gives a default Value instead of an error, so
// callers can ask without testing first.
db::Value TLiberacaoContainer::Campo(const char* nome) const {
    db::Query& c = *f_.Q_Container;
    db::Field* campo = c.Active() && !c.IsEmpty() ? c.FindField(QString::fromLatin1(nome)) : nullptr;
    return campo ? campo->Value() : db::Value();
}

void TLiberacaoContainer::setaBotaoLiberarExpedicao(const db::Value& vTipoEstufagem, const db::Value& vIniciouExpedicao,
                                                    const db::Value& vSequencialPedido, const db::Value& vNumeroNota) {
    const EstadoBotoes e =
        Estado(vTipoEstufagem, vIniciouExpedicao, vSequencialPedido, vNumeroNota, f_.Q_Container->Active());
    f_.b_LiberarExpedicao->SetHint(e.dicaExpedicao);
    f_.b_LiberarFaturamento->SetHint(e.dicaFaturamento);
    f_.b_LiberarExpedicao->SetEnabled(e.expedicao);
    f_.b_LiberarFaturamento->SetEnabled(e.faturamento);
}

// Level 1 holds the containers, and registro is a zero-based row index, so the values come from
// the given row and not from the dataset's current record.
void TLiberacaoContainer::RegistroEmFoco(int nivel, int registro) {
    if (nivel == 1) {
        try {
            db::Query& c = *f_.Q_Container;
            auto valor = [&](const char* nome) { return c.ValueAt(registro, c.FieldByName(QString::fromLatin1(nome))); };
            setaBotaoLiberarExpedicao(valor("TIPO_ESTUFAGEM"), valor("INICIOU_EXPEDICAO"), valor("SEQUENCIAL_PEDIDO"),
                                      valor("NUMERO_NOTA"));
            return;
        } catch (const std::exception&) {
            // A row that cannot be read offers no release.
        }
    }
    // Level 0 leaves the buttons as the last container set them. A deeper level, or a container
    // row that failed to read, disables both.
    if (nivel < 1) return;
    f_.b_LiberarExpedicao->SetEnabled(false);
    f_.b_LiberarFaturamento->SetEnabled(false);
}

// RecNo counts from 1 and RegistroEmFoco from 0, so record 1 becomes row 0. With no container
// loaded the buttons stay as they are.
void TLiberacaoContainer::ContainerEmFoco() {
    db::Query& c = *f_.Q_Container;
    if (c.Active() && !c.IsEmpty()) RegistroEmFoco(1, c.RecNo() - 1);
}

// An order that is not being edited needs no save. One in edit is saved and put back into edit, so
// the user can go on after the release; if the save throws, the release does not start.
void TLiberacaoContainer::GravaOrdem() {
    f_.grdInvoice->SetFocus();
    db::Query& ordem = *f_.MainTable;
    if (ordem.State() != db::DataSetState::Edit) return;
    f_.Grava();
    ordem.Edit();
}

// The package runs first: if it fails, the exception leaves before the loaded row is changed, and
// the grid still shows the release.
void TLiberacaoContainer::Desfaz() {
    const db::Value id = Campo("ID_CONTAINER");
    Executa(QStringLiteral("BEGIN\ntarvo_ven.pkg_container.desfazer_liberar_exped_fat(:id_container);\nEND;"),
            {{"id_container", id}});
    db::Query& c = *f_.Q_Container;
    c.Edit();
    c.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Clear();
    c.Post();
    // The package has written the container; the row only follows it.
    if (c.UpdateObject()) c.ApplyUpdates();
    // Clears the cached change, so that a later apply on this dataset does not write it again.
    c.CommitUpdates();
    f_.ContainerAlterado();
}

// The callers pass 1 for dispatch and 0 for billing. Both keys are read before the containers are
// reopened, because the reopening replaces the rows they come from. Here the new sales order key
// is fetched from the database, whereas Desfaz clears it in the loaded row.
void TLiberacaoContainer::Libera(int tipo) {
    const db::Value invoice = Campo("ID_INVOICE"), id = Campo("ID_CONTAINER");
    Executa(QStringLiteral("BEGIN\ntarvo_ven.pkg_container.liberar_expedicao_faturamento(:id_invoice, :id_container, "
                           ":tipo);\nEND;"),
            {{"id_invoice", invoice}, {"id_container", id}, {"tipo", tipo}});
    f_.ReabreContainers(id);
    f_.ContainerAlterado();
}

void TLiberacaoContainer::b_LiberarExpedicaoClick() {
    // The container as stored decides: another workstation may have released it.
    const auto c = LeContainer(Campo("ID_CONTAINER"));
    if (c)
        setaBotaoLiberarExpedicao(c->tipoEstufagem, c->iniciouExpedicao, c->sequencialPedido, c->nota);
    else
        f_.b_LiberarExpedicao->SetEnabled(false);
    // A container that is gone has just had its button disabled, so this return also guards the
    // reads through c below.
    if (!f_.b_LiberarExpedicao->Enabled()) return;
    GravaOrdem();
    const QString numero = Campo("NUMERO_CONTAINER").AsString();
    // Taken from the stored container and not from the grid: if another workstation has released
    // it meanwhile, the user is asked about cancelling instead of releasing twice.
    const bool liberado = c->sequencialPedido.AsFloat() != 0;
    if (liberado) {
        if (Pergunta(QStringLiteral("Deseja cancelar a liberação da expedição do container ") + numero + QStringLiteral(" ?"))) {
            // Abort is caught first and passed on, so a deliberate stop is not reported as a
            // failure. Other errors end in a message, and the method continues to its last line.
            try {
                Desfaz();
                Informa("Cancelado a liberação da expedição com sucesso !");
            } catch (const Abort&) {
                throw;
            } catch (const std::exception& e) {
                ui::MessageDlg(QStringLiteral("Problemas ao cancelar a liberação da expedição!\r") + QString::fromUtf8(e.what()),
                               ui::MsgDlgType::Error, ui::mbOK);
            }
        }
    } else if (Pergunta(QStringLiteral("Deseja liberar para expedição o container ") + numero + QStringLiteral(" ?"))) {
        try {
            Libera(1);
            Informa("Liberado para expedição com sucesso !");
        } catch (const Abort&) {
            throw;
        } catch (const std::exception& e) {
            ui::MessageDlg(QStringLiteral("Problemas ao Liberar o Container para expedição !\r") + QString::fromUtf8(e.what()),
                           ui::MsgDlgType::Error, ui::mbOK);
        }
    }
    // Reached after a success, a refusal or a reported error alike, but not after an Abort.
    f_.HabilitaMoeda(f_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat());
}

// The loaded row decides between release and undo. Errors from the package are not caught here;
// they go to the caller and skip the closing HabilitaMoeda call.
void TLiberacaoContainer::b_LiberarFaturamentoClick() {
    GravaOrdem();
    const QString numero = Campo("NUMERO_CONTAINER").AsString();
    if (Campo("SEQUENCIAL_PEDIDO").IsNull()) {
        if (Pergunta(QStringLiteral("Deseja liberar para o faturamento o container ") + numero + QStringLiteral(" ?"))) {
            db::Query& invoice = *f_.Q_Invoice;
            // The port is read from the current row of Q_Invoice, while Libera takes the invoice
            // key from the container row, so both datasets must stand on the same invoice. Undoing
            // needs no port.
            if (invoice.FieldByName(QStringLiteral("PORTO_ORIGEM")).IsNull()) {
                const QString modo = invoice.FieldByName(QStringLiteral("MODO_TRANSPORTE")).AsString();
                // The message names the place after the transport mode: 'M' and 'A' have their own
                // wording, and another mode, such as 'R', gets "o Local de Embarque".
                const QString local = modo == u"M"   ? QStringLiteral("o Porto Origem")
                                      : modo == u"A" ? QStringLiteral("o Aeroporto Origem")
                                                     : QStringLiteral("o Local de Embarque");
                ui::MessageDlg(QStringLiteral("Antes de liberar o container para o faturamento, é necessário informar ") +
                                   local + QStringLiteral(" da invoice!"),
                               ui::MsgDlgType::Warning, ui::mbOK);
                // Stops before the package is called. The order saved by GravaOrdem stays saved.
                throw Abort();
            }
            Libera(0);
            Informa("Liberado para o faturamento com sucesso !");
        }
    } else if (Pergunta(QStringLiteral("Deseja cancelar a liberação do faturamento do container ") + numero +
                        QStringLiteral(" ?"))) {
        // The same undo serves both kinds of release, since the package needs just the container
        // key.
        Desfaz();
        Informa("Cancelado a liberação do faturamento com sucesso !");
    }
    f_.HabilitaMoeda(f_.MainTable->FieldByName(QStringLiteral("ID_ORDEM_VENDA")).AsFloat());
}

}  // namespace U_LiberacaoContainer
