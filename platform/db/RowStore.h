#pragma once
// The fetched rows of a dataset, kept compactly: one fixed 16-byte cell per
// column (number inline, text and blob bytes as a slice of one shared arena), so
// opening a query of many rows costs one copy of the engine's bytes per cell and
// no allocation per value. Texts become QStrings only when a field is read.
// Rows are never changed in place: edits live in the dataset's record overlay.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3_stmt;

namespace db {

class TARVO_PLATFORM_API RowStore {
public:
    // Starts an empty store of `hints.size()` columns; a DateTime hint makes the
    // numbers of that column read back as date-times.
    void Reset(const std::vector<ValueKind>& hints);
    int Rows() const { return rows_; }
    int Columns() const { return int(hints_.size()); }

    // Appends the current row of an engine statement.
    void AppendRow(sqlite3_stmt* stmt);
    void AppendRow(const std::vector<Value>& values);

    Value Get(int row, int column) const;
    // Typed reads without making a Value (the walk of a large result).
    bool IsNull(int row, int column) const { return At(row, column).kind == CellKind::Null; }
    double AsFloat(int row, int column) const {
        const Cell& cell = At(row, column);
        if (cell.kind == CellKind::Float) return cell.f;
        if (cell.kind == CellKind::Integer) return double(cell.i);
        return cell.kind == CellKind::Null ? 0.0 : Get(row, column).AsFloat();
    }
    std::int64_t AsLargeInt(int row, int column) const {
        const Cell& cell = At(row, column);
        if (cell.kind == CellKind::Integer) return cell.i;
        return cell.kind == CellKind::Null ? 0 : Get(row, column).AsLargeInt();
    }
    QString AsString(int row, int column) const {
        const Cell& cell = At(row, column);
        if (cell.kind == CellKind::Text && hints_[std::size_t(column)] != ValueKind::DateTime)
            return QString::fromUtf8(arena_.data() + cell.bytes.offset, qsizetype(cell.bytes.length));
        return Get(row, column).AsString();
    }

private:
    enum class CellKind : std::uint8_t { Null, Integer, Float, Text, Blob };
    struct Cell {
        union {
            std::int64_t i;
            double f;
            struct {
                std::uint32_t offset;
                std::uint32_t length;
            } bytes;
        };
        CellKind kind;
    };
    void PutBytes(Cell& cell, CellKind kind, const char* data, std::size_t length);
    const Cell& At(int row, int column) const { return cells_[std::size_t(row) * hints_.size() + std::size_t(column)]; }

    std::vector<ValueKind> hints_;
    std::vector<Cell> cells_;
    std::vector<char> arena_;
    int rows_ = 0;
};

}  // namespace db
