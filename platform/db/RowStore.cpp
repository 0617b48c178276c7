#include "platform/db/RowStore.h"

#include <sqlite3.h>

#include "platform/db/DatabaseError.h"

namespace db {

void RowStore::Reset(const std::vector<ValueKind>& hints) {
    Release();
    hints_ = hints;
    cells_.Reserve(lastCells_);
    arena_.Reserve(lastArena_);
}

void RowStore::Release() {
    if (cells_.Size()) lastCells_ = cells_.Size();
    if (arena_.Size()) lastArena_ = arena_.Size();
    cells_.Free();
    arena_.Free();
    hints_.clear();
    rows_ = 0;
}

void RowStore::PutBytes(Cell& cell, CellKind kind, const char* data, std::size_t length) {
    const std::size_t offset = arena_.Size();
    if (offset + length > UINT32_MAX) throw DatabaseError(QStringLiteral("Result set too large to hold in memory"));
    cell.kind = kind;
    cell.bytes.offset = std::uint32_t(offset);
    cell.bytes.length = std::uint32_t(length);
    if (length) std::memcpy(arena_.Extend(length), data, length);
}

void RowStore::AppendRow(sqlite3_stmt* stmt) {
    const std::size_t columns = hints_.size();
    Cell* cell = NewRow();
    for (std::size_t c = 0; c < columns; ++c, ++cell) {
        // One engine call per cell: the value's own readers skip the per-call
        // checks of the column readers. The statement is used by this thread only.
        sqlite3_value* value = sqlite3_column_value(stmt, int(c));
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            cell->kind = CellKind::Integer;
            cell->i = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            cell->kind = CellKind::Float;
            cell->f = sqlite3_value_double(value);
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            PutBytes(*cell, CellKind::Text, text, std::size_t(sqlite3_value_bytes(value)));
            break;
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const char*>(sqlite3_value_blob(value));
            PutBytes(*cell, CellKind::Blob, blob, std::size_t(sqlite3_value_bytes(value)));
            break;
        }
        default: cell->kind = CellKind::Null; break;
        }
    }
    ++rows_;
}

void RowStore::AppendRow(const std::vector<Value>& values) {
    const std::size_t columns = hints_.size();
    Cell* row = NewRow();
    for (std::size_t c = 0; c < columns; ++c) {
        Cell& cell = row[c];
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
    const Cell& cell = At(row, column);
    const bool isDate = hints_[std::size_t(column)] == ValueKind::DateTime;
    switch (cell.kind) {
    case CellKind::Null: return Value();
    case CellKind::Integer: return isDate ? Value::FromDays(double(cell.i)) : Value(cell.i);
    case CellKind::Float: return isDate ? Value::FromDays(cell.f) : Value(cell.f);
    case CellKind::Text: {
        const QString text = QString::fromUtf8(arena_.Data() + cell.bytes.offset, qsizetype(cell.bytes.length));
        if (isDate) {
            try {
                return Value(Value(text).AsDateTime());
            } catch (const std::exception&) {
            }
        }
        return Value(text);
    }
    case CellKind::Blob: return Value::Blob(QByteArray(arena_.Data() + cell.bytes.offset, qsizetype(cell.bytes.length)));
    }
    return Value();
}

}  // namespace db
