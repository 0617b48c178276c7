#pragma once
// A query that reads its rows a page at a time, as the search dialogs need over
// large tables: opening reads only the first PageSize rows (the engine stops
// there; with no ORDER BY it does not visit the rest of the table), and FetchMore
// reads further pages when the user scrolls past the last one read. The rows read
// so far keep their order and the current record stays where it was.
//
// It runs the statement wrapped as "SELECT * FROM (<statement>) WHERE ROWNUM <= n",
// so the statement must be one a sub-query can hold (the dialogs' always are).
#include <QObject>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

namespace U_ConsultaPaginada {

class TQueryPaginada : public db::Query {
public:
    using db::Query::Query;

    // Rows of a page; 0 reads everything at once.
    int PageSize = 500;
    // Whether rows are left that the last opening did not read.
    bool HasMore() const { return more_; }
    // Reads the next page (the current record is kept); nothing when all are read.
    void FetchMore();
    // Reads every row left.
    void FetchAll();

protected:
    void OpenCursor() override;
    void CloseCursor() override;

private:
    void Reopen(int limit);
    int limit_ = 0;  // rows the next opening reads; 0: one page
    bool more_ = false;
};

// Scrolling onto the last row read through `fonte` brings the next page of
// `consulta`, once the scroll itself has finished. Only rows at rest read on (a
// reopening would drop a row being edited). `tela` owns the query; when it goes,
// a pending read goes with it. Returns the listener's id on `fonte`.
int PaginaNoFim(db::DataSource& fonte, TQueryPaginada& consulta, QObject* tela);

}  // namespace U_ConsultaPaginada
