#pragma once
// What the record forms and the list forms share: the user's rights on a screen,
// the read-only lock of a record form for a user without update rights, the save
// and delete transactions of the record protocol, the reopening of a grid's query
// on a title click, and the bold navy tool-bar buttons of the framework.
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/Query.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormDescription.h"

namespace ui {
class GridColumn;
class MenuItem;
}

namespace C_ProtocoloRegistro {

// The user's rights on the screen: true bars the action.
struct TDireitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

extern const QString SQL_DIREITOS;

// Runs the rights query on "Data_Base"; its query is freed also when it fails, and
// the error reaches the caller.
TDireitos LeDireitos();
// The same on another connection of the session (the newer family's).
TDireitos LeDireitos(db::Database& banco);

// One state parked by the read-only lock.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    ui::NotifyEvent OnShow, OnEnter, OnExit;
    ui::KeyEvent OnKeyDown;
};
// Entry 0 parks the form's OnShow; entries 1.. one control each. The table starts
// with room for 512 controls and grows, so a larger form is locked whole.
using TSavedObjects = std::vector<TSavedObject>;
constexpr int SavedObjectsInicial = 513;

// Applies the lock (the form's activation while armed): parks the form's OnShow in
// entry 0 and detaches it; disables every speed button but exceptButton, every
// menu item but exceptItem and makes every plain data grid read-only, classes
// compared by exact name. When the form is still locked from an earlier arming,
// the states parked then are kept (they are the ones to give back) and the
// components are only locked again.
void AplicaBloqueio(ui::Form& form, TSavedObjects& saved, int& count, const QString& exceptButton,
                    const QString& exceptItem);
// Lifts the lock: gives back every parked state and the form's OnShow.
void LiberaBloqueio(ui::Form& form, TSavedObjects& saved, int& count);

// The save of a record form: in the transaction of the shared connection (started
// when none is active, and committed whatever it holds) post, apply the cached
// updates, call onCommit(0), commit; on any error roll back, run voltaEdicao and
// raise again; after a commit the cache is cleared.
void GravaEmTransacao(db::Query& tabela, const std::function<void(int)>& onCommit,
                      const std::function<void()>& voltaEdicao);
// The delete of a record form: as the save, with delete for post and onCommit(1);
// on error every cached change of the table is dropped (the row is back).
void ExcluiEmTransacao(db::Query& tabela, const std::function<void(int)>& onCommit);

// Whether closing must ask before losing changes: a bound table in cached-updates
// mode, a user allowed to change, and pending updates or a changed record.
bool DadosAlterados(db::Query* tabela, bool NO_Update);

// A title click of a form's data grid: under the hour glass, reopens the query
// behind the column's grid with its statement rewritten by `ordena`. A grid over
// anything but a query is left alone (nullptr); else the query is returned.
db::Query* ReordenaPelaColuna(ui::GridColumn& coluna, const std::function<void(db::Lines& sql)>& ordena);

// A list form's commands as the rows and the rights allow them: new follows the
// insert right; change, delete and print need rows (delete also the delete
// right), a hidden button keeping its state; each menu item follows its button.
struct TComandosDaLista {
    ui::SpeedButton* novo;
    ui::SpeedButton* altera;
    ui::SpeedButton* exclui;
    ui::SpeedButton* imprime;
    ui::MenuItem* novoItem;
    ui::MenuItem* alteraItem;
    ui::MenuItem* excluiItem;
    ui::MenuItem* imprimeItem;
};
void HabilitaComandos(const TComandosDaLista& comandos, bool temLinhas, bool NO_Insert, bool NO_Delete);

// A list form's tool bar: new, change and delete, the search commands given,
// filter, print and the close command with its hint.
ui::FormTable ComandosDaLista(const ui::FormTable& busca, const char* dicaSair);

// The look of the framework's tool-bar buttons: flat, bold navy caption.
void Destaca(ui::SpeedButton& botao);
// Points each member at the form's button of that name (an error names a missing
// one) and gives the button the framework's look.
void LigaBotoes(ui::Form& form, std::initializer_list<std::pair<ui::SpeedButton**, const char*>> botoes);

}  // namespace C_ProtocoloRegistro
