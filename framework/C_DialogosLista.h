#pragma once
// The dialogs the list forms open for their filter and print commands, as the list
// forms see them. The filter builders and the listing reports live in units of
// their own; each one registers its opener here when it is linked in, so the list
// forms do not depend on them. A command whose dialog is not registered does
// nothing.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Value.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Form.h"

namespace C_DialogosLista {

// One parameter of a statement built by the filter dialog.
struct TParametroFiltro {
    db::Value valor;
    QString nome;
    db::ValueKind tipo = db::ValueKind::Text;
};

// The older filter dialog (TF_FiltroGlobal): the caller hands it the state of the
// last filter, runs Filtro (shown, or hidden to rebuild the statement from that
// state), and reads back the statement, its parameters and the new state.
class TFiltroGlobal {
public:
    virtual ~TFiltroGlobal() = default;
    QString SQL_MAINTABLE;
    QString MemoWhere;
    QString CONDICAO_EXTRA;
    QString ListFieldOrderSelect;  // comma text
    std::vector<TParametroFiltro> Parametros;
    // The new statement, or the query's current text when the user cancelled.
    virtual QString Filtro(db::Query& consulta, bool oculto) = 0;
};

// The criteria filter dialog (TF_FiltroGlobal2): its criteria rows, its Filtro
// that rewrites and reopens the list's query on OK, and the OK flag.
class TFiltroGlobal2 {
public:
    virtual ~TFiltroGlobal2() = default;
    virtual db::Query& Q_Criterio() = 0;
    virtual void Filtro(db::Query& mainTable) = 0;
    virtual bool OK() const = 0;
};

// The listing of a grid (TF_Listagem, or TF_Listagem5 when listagem5): build it
// from the grid, title it, show its preview, free it.
struct TListagem {
    ui::DBGrid* grid = nullptr;
    QString titulo;
    bool listagem5 = false;
};

extern std::function<std::unique_ptr<TFiltroGlobal>()> CriaFiltroGlobal;
extern std::function<std::unique_ptr<TFiltroGlobal2>(ui::Form& dono)> CriaFiltroGlobal2;
extern std::function<void(const TListagem& listagem)> ImprimeListagem;

}  // namespace C_DialogosLista
