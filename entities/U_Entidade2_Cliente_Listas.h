#pragma once
// The lists of the client form: every list of rows that belong to the client
// (delivery places, agents, owners, ...) runs its "Adiciona", "Modifica" and
// "Exclui" through one skeleton, driven by the list's row of the table below:
//
//   1. the button acts only while it is enabled (unless the row says otherwise);
//   2. a client row being inserted or edited is saved first (GravaCliente): the
//      action stops when that save fails, or goes on regardless, and the client
//      may be put back into edit afterwards;
//   3. the list's record form: one created for the action and released after it
//      (also after an error), or the one the client form keeps;
//   4. the record protocol of that form's base binds the list's query in insert
//      or edit mode, or asks and deletes;
//   5. the list is reopened when the row asks for it.
//
// The pop-up menu of a list's grid clicks its buttons (only while enabled, or
// runs the actions directly), a double click runs "Modifica", and a title click
// may sort the grid by the column. Each list's unit builds its row and registers
// it with the form's TListasCliente; the delivery places are built here.
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Query.h"
#include "platform/ui/Form.h"

namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}

namespace ui {
class Control;
}  // namespace ui

namespace U_Entidade2_Cliente_Listas {

enum class TOperacao { Adiciona = 0, Modifica = 1, Exclui = 2 };

// What an action does with a client row in insert or edit first.
enum class TGravacao {
    Nenhuma,  // nothing
    Para,     // saves it and ends the action when the save fails
    Ignora,   // saves it and goes on whatever the save reported
};

// One action of a list.
struct TPassos {
    bool portao = true;                      // only while its button is enabled
    TGravacao gravacao = TGravacao::Nenhuma;
    bool editaDepois = false;                // the client back into edit after the save
    bool exigeLinha = false;                 // an empty list warns and ends the action
    bool reabre = false;                     // the list is reopened afterwards
    // The list's own action in place of steps 3 and 4 (lists that do not use a
    // record form's protocol); may end the action with a silent abort.
    std::function<void()> propria{};
};

// Where a list's record form comes from.
struct TSubFormulario {
    // Created for one action and released after it; nullptr: long-lived.
    std::function<ui::Form*()> cria{};
    // The long-lived instance the client form keeps.
    std::function<ui::Form*()> permanente{};
    // Errors of the record call are dropped (the list stays as it was).
    bool engoleErros = false;
};

// What a double click on a row of the list's grid does.
enum class TDuploClique { Nenhum, ModificaHabilitado, Modifica, ModificaComLinhas };

struct TItemMenu {
    TOperacao operacao;
    QString legenda;
    QString atalho{};
};

// A list's row of the table.
struct TLista {
    QString nome;               // the list's name, for its callers
    db::Query* consulta = nullptr;
    QString grade;              // the grid's component name
    std::array<QString, 3> botoes{};  // Adiciona, Modifica, Exclui ("" : none)
    std::array<TPassos, 3> passos{};
    TSubFormulario subFormulario{};
    std::vector<TItemMenu> menu{};
    bool menuDireto = false;    // the menu runs the actions, not the buttons
    TDuploClique duploClique = TDuploClique::Nenhum;
    bool ordenaPorTitulo = false;
};

class TListasCliente {
public:
    explicit TListasCliente(U_Entidade2_Cliente::TF_Entidade2_Cliente& form);
    ~TListasCliente();
    TListasCliente(const TListasCliente&) = delete;
    TListasCliente& operator=(const TListasCliente&) = delete;

    // Adds a list to the table and binds its buttons, menu, double click and
    // title click on the form.
    void Registra(TLista lista);
    // Runs an action of a named list (what its button does).
    void Executa(const QString& nome, TOperacao operacao);
    const TLista* Lista(const QString& nome) const;

private:
    void Acao(const TLista& lista, TOperacao operacao);
    void Protocolo(const TLista& lista, TOperacao operacao);
    // False when the action is to end after the client's interim save.
    bool GravaClienteAntes(const TPassos& passos);
    // The list's button of an action (a speed button or a button), if any.
    ui::Control* Botao(const TLista& lista, TOperacao operacao) const;
    void LigaGrade(const TLista& lista);

    U_Entidade2_Cliente::TF_Entidade2_Cliente& form_;
    std::vector<std::unique_ptr<TLista>> listas_;
};

// Posts the row being edited and writes the query's pending changes into the open
// transaction; when that fails the row is back in edit and the error goes on.
void GravaLinha(db::Query& q);

// The delivery places' row: qryLocalEntrega, edited in TF_Entidade2_Cliente_Local_Entrega.
TLista LocalEntrega(U_Entidade2_Cliente::TF_Entidade2_Cliente& form);

// The delivery places' query: its statement, update object, defaults and masks.
void PreparaLocalEntrega(U_Entidade2_Cliente::TF_Entidade2_Cliente& form);

// The client's lists reopened with its code (a new client's code comes with its
// first save).
void AbreLocalEntrega(U_Entidade2_Cliente::TF_Entidade2_Cliente& form);

}  // namespace U_Entidade2_Cliente_Listas
