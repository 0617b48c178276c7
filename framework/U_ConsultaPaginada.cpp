#include "framework/U_ConsultaPaginada.h"

#include <QTimer>
#include <limits>

#include "platform/ui/Application.h"

namespace U_ConsultaPaginada {

namespace {

const QString kLimite = QStringLiteral("TARVO_LIMITE_LINHAS");

}  // namespace

void TQueryPaginada::OpenCursor() {
    const int limit = limit_ > 0 ? limit_ : PageSize;
    if (limit <= 0) {
        more_ = false;
        db::Query::OpenCursor();
        return;
    }
    // One row past the page tells whether another page exists.
    db::Query page(GetDatabase());
    page.SQL().SetText(QStringLiteral("SELECT * FROM (\n") + SQL().Text() + QStringLiteral(") WHERE ROWNUM <= :") + kLimite);
    for (const db::Param& p : Params())
        if (db::Param* own = page.Params().FindParam(p.Name())) {
            own->SetDataType(p.DataType());
            own->SetValue(p.Value());
        }
    page.ParamByName(kLimite).SetAsInteger(std::int64_t(limit) + 1);
    page.Open();

    QStringList names;
    std::vector<db::FieldType> types;
    std::vector<db::ValueKind> hints;
    for (int c = 0; c < page.FieldCount(); ++c) {
        const db::Field& f = page.Fields(c);
        names << f.FieldName();
        types.push_back(f.DataType());
        hints.push_back(f.DataType() == db::FieldType::DateTime ? db::ValueKind::DateTime : db::ValueKind::Null);
    }
    BeginRows(names, types, hints);
    std::vector<db::Value> row(std::size_t(page.FieldCount()));
    int read = 0;
    for (page.First(); !page.Eof() && read < limit; page.Next(), ++read) {
        for (int c = 0; c < page.FieldCount(); ++c) row[std::size_t(c)] = page.Fields(c).Value();
        AppendValues(row);
    }
    more_ = !page.Eof();
}

void TQueryPaginada::CloseCursor() {
    db::Query::CloseCursor();
    more_ = false;
}

void TQueryPaginada::Reopen(int limit) {
    const int recNo = RecNo();
    limit_ = limit;
    Close();
    try {
        Open();
    } catch (...) {
        limit_ = 0;
        throw;
    }
    limit_ = 0;
    if (recNo > 0 && recNo <= RecordCount()) SetRecNo(recNo);
}

void TQueryPaginada::FetchMore() {
    if (!Active() || !more_) return;
    const int step = PageSize > 0 ? PageSize : RecordCount();
    Reopen(RecordCount() > std::numeric_limits<int>::max() - step ? std::numeric_limits<int>::max() - 1
                                                                    : RecordCount() + step);
}

void TQueryPaginada::FetchAll() {
    if (!Active() || !more_) return;
    Reopen(std::numeric_limits<int>::max() - 1);
}

int PaginaNoFim(db::DataSource& fonte, TQueryPaginada& consulta, QObject* tela) {
    auto noFim = [&consulta] {
        return consulta.Active() && consulta.State() == db::DataSetState::Browse && consulta.HasMore() &&
               consulta.RecNo() == consulta.RecordCount();
    };
    return fonte.AddListener([noFim, &consulta, tela](db::DataEvent e, db::Field*) {
        if (e != db::DataEvent::Scrolled || !noFim()) return;
        QTimer::singleShot(0, tela, [noFim, &consulta, tela] {
            ui::Guard(tela, [&] {
                if (noFim()) consulta.FetchMore();
            });
        });
    });
}

}  // namespace U_ConsultaPaginada
