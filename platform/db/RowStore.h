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

class RowStore {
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

    std::vector<ValueKind> hints_;
    std::vector<Cell> cells_;
    std::vector<char> arena_;
    int rows_ = 0;
};

}  // namespace db
