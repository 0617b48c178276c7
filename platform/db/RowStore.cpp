#include "platform/db/RowStore.h"

#include <sqlite3.h>

#include "platform/db/DatabaseError.h"

namespace db {

void RowStore::Reset(const std::vector<ValueKind>& hints) {
    hints_ = hints;
    cells_.clear();
    arena_.clear();
    rows_ = 0;
}

void RowStore::PutBytes(Cell& cell, CellKind kind, const char* data, std::size_t length) {
    const std::size_t offset = arena_.size();
    if (offset + length > UINT32_MAX) throw DatabaseError(QStringLiteral("Result set too large to hold in memory"));
    cell.kind = kind;
    cell.bytes.offset = std::uint32_t(offset);
    cell.bytes.length = std::uint32_t(length);
    arena_.insert(arena_.end(), data, data + length);
}

void RowStore::AppendRow(sqlite3_stmt* stmt) {
    const std::size_t columns = hints_.size();
    const std::size_t first = cells_.size();
    cells_.resize(first + columns);
    Cell* cell = cells_.data() + first;
    for (std::size_t c = 0; c < columns; ++c, ++cell) {
        const int col = int(c);
        switch (sqlite3_column_type(stmt, col)) {
        case SQLITE_INTEGER:
            cell->kind = CellKind::Integer;
            cell->i = sqlite3_column_int64(stmt, col);
            break;
        case SQLITE_FLOAT:
            cell->kind = CellKind::Float;
            cell->f = sqlite3_column_double(stmt, col);
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
            PutBytes(*cell, CellKind::Text, text, std::size_t(sqlite3_column_bytes(stmt, col)));
            break;
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(stmt, col));
            PutBytes(*cell, CellKind::Blob, blob, std::size_t(sqlite3_column_bytes(stmt, col)));
            break;
        }
        default: cell->kind = CellKind::Null; break;
        }
    }
    ++rows_;
}

void RowStore::AppendRow(const std::vector<Value>& values) {
    const std::size_t columns = hints_.size();
    const std::size_t first = cells_.size();
    cells_.resize(first + columns);
    for (std::size_t c = 0; c < columns; ++c) {
        Cell& cell = cells_[first + c];
        const Value v = c < values.size() ? values[c] : Value();
        switch (v.Kind()) {
        case ValueKind::Null: cell.kind = CellKind::Null; break;
        case ValueKind::Integer:
            cell.kind = CellKind::Integer;
            cell.i = v.AsLargeInt();
            break;
        case ValueKind::Float:
        case ValueKind::DateTime:
            cell.kind = CellKind::Float;
            cell.f = v.AsFloat();
            break;
        case ValueKind::Text: {
            const QByteArray utf8 = v.AsString().toUtf8();
            PutBytes(cell, CellKind::Text, utf8.constData(), std::size_t(utf8.size()));
            break;
        }
        case ValueKind::Blob: {
            const QByteArray bytes = v.AsBytes();
            PutBytes(cell, CellKind::Blob, bytes.constData(), std::size_t(bytes.size()));
            break;
        }
        }
    }
    ++rows_;
}

Value RowStore::Get(int row, int column) const {
    const Cell& cell = cells_[std::size_t(row) * hints_.size() + std::size_t(column)];
    const bool isDate = hints_[std::size_t(column)] == ValueKind::DateTime;
    switch (cell.kind) {
    case CellKind::Null: return Value();
    case CellKind::Integer: return isDate ? Value(Value::DaysToDateTime(double(cell.i))) : Value(cell.i);
    case CellKind::Float: return isDate ? Value(Value::DaysToDateTime(cell.f)) : Value(cell.f);
    case CellKind::Text: {
        const QString text = QString::fromUtf8(arena_.data() + cell.bytes.offset, qsizetype(cell.bytes.length));
        if (isDate) {
            try {
                return Value(Value(text).AsDateTime());
            } catch (const std::exception&) {
            }
        }
        return Value(text);
    }
    case CellKind::Blob: return Value::Blob(QByteArray(arena_.data() + cell.bytes.offset, qsizetype(cell.bytes.length)));
    }
    return Value();
}

}  // namespace db
