#pragma once
// The fetched rows of a dataset, kept compactly: one fixed 16-byte cell per
// column (number inline, text and blob bytes as a slice of one shared arena), so
// opening a query of many rows costs one copy of the engine's bytes per cell and
// no allocation per value. Texts become QStrings only when a field is read.
// Rows are never changed in place: edits live in the dataset's record overlay.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3_stmt;

namespace db {

class TARVO_PLATFORM_API RowStore {
public:
    // Starts an empty store of `hints.size()` columns; a DateTime hint makes the
    // numbers of that column read back as date-times. Room is made for as much as
    // the store held before, so reopening the same query does not grow step by step.
    void Reset(const std::vector<ValueKind>& hints);
    // Empties the store and gives its memory back.
    void Release();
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
            return QString::fromUtf8(arena_.Data() + cell.bytes.offset, qsizetype(cell.bytes.length));
        return Get(row, column).AsString();
    }

private:
    // A growable array of trivially copyable items that leaves new room
    // uninitialised (each cell is written right after it is made).
    template <typename T>
    class Buffer {
    public:
        T* Extend(std::size_t n) {
            if (size_ + n > capacity_) Reserve(std::max(size_ + n, capacity_ * 2));
            T* at = data_.get() + size_;
            size_ += n;
            return at;
        }
        void Reserve(std::size_t capacity) {
            if (capacity <= capacity_) return;
            auto fresh = std::make_unique_for_overwrite<T[]>(capacity);
            if (size_) std::memcpy(fresh.get(), data_.get(), size_ * sizeof(T));
            data_ = std::move(fresh);
            capacity_ = capacity;
        }
        void Clear() { size_ = 0; }
        void Free() {
            data_.reset();
            size_ = capacity_ = 0;
        }
        std::size_t Size() const { return size_; }
        const T* Data() const { return data_.get(); }

    private:
        std::unique_ptr<T[]> data_;
        std::size_t size_ = 0, capacity_ = 0;
    };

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
    Cell* NewRow() { return cells_.Extend(hints_.size()); }
    const Cell& At(int row, int column) const {
        return cells_.Data()[std::size_t(row) * hints_.size() + std::size_t(column)];
    }

    std::vector<ValueKind> hints_;
    Buffer<Cell> cells_;
    Buffer<char> arena_;
    std::size_t lastCells_ = 0, lastArena_ = 0;  // what the store last held
    int rows_ = 0;
};

}  // namespace db
