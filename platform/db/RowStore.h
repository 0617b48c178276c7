#pragma once
// The fetched rows of a dataset, kept compactly: each row one run of bytes, each
// cell a tag byte (what it holds and in how many bytes) and as few bytes as hold
// it: an integer in the bytes its size needs, a float that is a short decimal
// (an amount, a weight, a date with its hours) as its digits and scale, a text
// as its length and UTF-8 bytes. Rows are appended into blocks that are never
// moved or copied, so opening a query of a million rows touches each byte once
// and holds little more than the engine's own record of the rows. Texts become
// QStrings only when a field is read. A value reads back exactly as it was
// stored, of the same kind (an integer stays an integer, 2.0 stays a float).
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
    // numbers of that column read back as date-times.
    void Reset(const std::vector<ValueKind>& hints);
    // Empties the store and gives its memory back.
    void Release();
    int Rows() const { return int(rows_.size()); }
    int Columns() const { return int(hints_.size()); }

    // Appends the current row of an engine statement.
    void AppendRow(sqlite3_stmt* stmt);
    void AppendRow(const std::vector<Value>& values);

    Value Get(int row, int column) const;
    // Typed reads without making a Value (the walk of a large result).
    bool IsNull(int row, int column) const { return Kind(*Cell(row, column)) == Tag::Null; }
    double AsFloat(int row, int column) const;
    std::int64_t AsLargeInt(int row, int column) const;
    QString AsString(int row, int column) const;

private:
    // The high half of a tag byte; the low half is the size of what follows
    // (integer and mantissa bytes, or the bytes of a text's length).
    enum Tag : std::uint8_t {
        Null = 0,
        Integer = 1,
        Float = 2,    // the 8 bytes of the double
        Decimal = 3,  // Decimal + k: a mantissa m, the value m / 10^k (k = 0..4)
        Text = 8,
        Blob = 9,
    };
    static Tag Kind(std::uint8_t tag) {
        const std::uint8_t kind = tag >> 4;
        return kind >= Decimal && kind < Decimal + 5 ? Decimal : Tag(kind);
    }
    static int Size(std::uint8_t tag) { return tag & 0x0F; }

    // Room for `bytes` more in the current block (a new block when it lacks it).
    char* Room(std::size_t bytes);
    // Room for `more` bytes after `at` in the row being appended, moving the row
    // to a new block when the current one lacks it.
    char* Widen(char* at, std::size_t more);
    void Commit(char* end);
    char* PutNumber(char* at, std::int64_t value, Tag kind);
    char* PutFloat(char* at, double value);
    char* PutBytes(char* at, Tag kind, const char* data, std::size_t length);
    // The first byte of a cell: the tag. The cells of the row read last are kept
    // located, so reading the fields of one row costs one pass over its tags.
    const std::uint8_t* Cell(int row, int column) const {
        if (row != located_) Locate(row);
        return cells_[std::size_t(column)];
    }
    void Locate(int row) const;
    static std::uint64_t Unsigned(const std::uint8_t* at, int size);
    static std::int64_t Number(const std::uint8_t* cell);
    static double FloatOf(const std::uint8_t* cell);
    static QByteArray BytesOf(const std::uint8_t* cell);
    static const char* BytesAt(const std::uint8_t* cell, std::size_t& length);

    std::vector<ValueKind> hints_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;  // the unused room of the last block
    char* end_ = nullptr;
    std::vector<const char*> rows_;  // where each row starts
    mutable int located_ = -1;
    mutable std::vector<const std::uint8_t*> cells_;
};

}  // namespace db
