#include "platform/db/RowStore.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>

#include "platform/db/DatabaseError.h"

static_assert(std::endian::native == std::endian::little, "cells are written in the machine's byte order");

namespace db {
namespace {

// Blocks grow from small (a query of one row keeps little) to this size.
constexpr std::size_t kFirstBlock = 16 * 1024;
constexpr std::size_t kLargestBlock = 2 * 1024 * 1024;
// A cell's largest fixed part: the tag and eight bytes. A number's bytes are
// read and written eight at a time, so every block ends in eight spare bytes.
constexpr std::size_t kCellRoom = 9;
constexpr std::size_t kSpare = 8;
constexpr double kPowersOfTen[] = {1, 10, 100, 1000, 10000};
// Mantissas beyond this are not exact in a double.
constexpr double kExactLimit = 9007199254740992.0;

// The bytes a signed value needs (1 to 8).
int BytesFor(std::int64_t value) {
    const std::uint64_t magnitude = value < 0 ? ~std::uint64_t(value) : std::uint64_t(value);
    const int bits = 64 - std::countl_zero(magnitude) + 1;  // with the sign bit
    return (bits + 7) / 8;
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

void RowStore::Reset(const std::vector<ValueKind>& hints) {
    Release();
    hints_ = hints;
    cells_.assign(hints_.size(), nullptr);
}

void RowStore::Release() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    rows_.clear();
    rows_.shrink_to_fit();
    free_ = end_ = nullptr;
    hints_.clear();
    cells_.clear();
    located_ = -1;
}

char* RowStore::Room(std::size_t bytes) {
    if (std::size_t(end_ - free_) >= bytes) return free_;
    const std::size_t last = blocks_.empty() ? kFirstBlock / 2 : std::size_t(end_ - blocks_.back().get());
    const std::size_t size = std::max(bytes, std::min(last * 2, kLargestBlock));
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size + kSpare));
    free_ = blocks_.back().get();
    end_ = free_ + size;
    return free_;
}

char* RowStore::Widen(char* at, std::size_t more) {
    if (std::size_t(end_ - at) >= more) return at;
    const std::size_t begun = std::size_t(at - free_);
    const char* row = free_;
    char* fresh = Room(begun + more);  // a new block: the old one keeps the row begun until it is copied
    std::memcpy(fresh, row, begun);
    return fresh + begun;
}

void RowStore::Commit(char* end) {
    rows_.push_back(free_);
    free_ = end;
}

char* RowStore::PutNumber(char* at, std::int64_t value, Tag kind) {
    const int size = BytesFor(value);
    *at++ = char((kind << 4) | size);
    std::memcpy(at, &value, 8);  // the bytes beyond `size` are the next cell's room
    return at + size;
}

// A float that is a short decimal keeps its digits only when they give back the
// very same double. Most floats are amounts of a few decimals; the others show
// it at once (scaled by 10^k they are no whole number), so at most one division
// checks a candidate.
char* RowStore::PutFloat(char* at, double value) {
    for (int k = 0; k < 5; ++k) {
        const double scaled = value * kPowersOfTen[k];
        if (!(std::fabs(scaled) < kExactLimit)) break;
        const auto mantissa = std::int64_t(scaled);
        if (double(mantissa) != scaled) continue;
        const double back = k ? double(mantissa) / kPowersOfTen[k] : double(mantissa);  // -0.0 comes back as 0.0
        if (SameBits(back, value)) return PutNumber(at, mantissa, Tag(Decimal + k));
        break;
    }
    *at++ = char((Float << 4) | 8);
    std::memcpy(at, &value, 8);
    return at + 8;
}

char* RowStore::PutBytes(char* at, Tag kind, const char* data, std::size_t length) {
    if (length > UINT32_MAX) throw DatabaseError(QStringLiteral("Value too large to hold in memory"));
    const int size = length < 0x100 ? 1 : length < 0x10000 ? 2 : 4;
    *at++ = char((kind << 4) | size);
    const auto n = std::uint64_t(length);
    std::memcpy(at, &n, 8);
    at += size;
    if (length) std::memcpy(at, data, length);
    return at + length;
}

void RowStore::AppendRow(sqlite3_stmt* stmt) {
    const int columns = int(hints_.size());
    // Room for every cell's fixed part; a text that does not fit as well moves
    // the row begun to a new block.
    char* at = Room(kCellRoom * std::size_t(columns));
    for (int c = 0; c < columns; ++c) {
        // One engine call per cell: the value's own readers skip the per-call
        // checks of the column readers. The statement is used by this thread only.
        sqlite3_value* value = sqlite3_column_value(stmt, c);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: at = PutNumber(at, sqlite3_value_int64(value), Integer); break;
        case SQLITE_FLOAT: at = PutFloat(at, sqlite3_value_double(value)); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const bool text = sqlite3_value_type(value) == SQLITE_TEXT;
            const char* data = text ? reinterpret_cast<const char*>(sqlite3_value_text(value))
                                    : static_cast<const char*>(sqlite3_value_blob(value));
            const auto length = std::size_t(sqlite3_value_bytes(value));
            at = Widen(at, length + kCellRoom * std::size_t(columns - c));
            at = PutBytes(at, text ? Text : Blob, data, length);
            break;
        }
        default: *at++ = char(Null << 4); break;
        }
    }
    Commit(at);
}

void RowStore::AppendRow(const std::vector<Value>& values) {
    const std::size_t columns = hints_.size();
    std::vector<QByteArray> bytes(columns);
    std::size_t room = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        room += kCellRoom;
        if (c >= values.size()) continue;
        if (values[c].Kind() == ValueKind::Text) bytes[c] = values[c].AsString().toUtf8();
        else if (values[c].Kind() == ValueKind::Blob) bytes[c] = values[c].AsBytes();
        room += std::size_t(bytes[c].size());
    }
    char* at = Room(room);
    for (std::size_t c = 0; c < columns; ++c) {
        const Value v = c < values.size() ? values[c] : Value();
        switch (v.Kind()) {
        case ValueKind::Null: *at++ = char(Null << 4); break;
        case ValueKind::Integer: at = PutNumber(at, v.AsLargeInt(), Integer); break;
        case ValueKind::Float:
        case ValueKind::DateTime: at = PutFloat(at, v.AsFloat()); break;
        case ValueKind::Text: at = PutBytes(at, Text, bytes[c].constData(), std::size_t(bytes[c].size())); break;
        case ValueKind::Blob: at = PutBytes(at, Blob, bytes[c].constData(), std::size_t(bytes[c].size())); break;
        }
    }
    Commit(at);
}

void RowStore::Locate(int row) const {
    const auto* at = reinterpret_cast<const std::uint8_t*>(rows_[std::size_t(row)]);
    for (const std::uint8_t*& cell : cells_) {
        cell = at;
        const std::uint8_t tag = *at++;
        const Tag kind = Kind(tag);
        if (kind == Text || kind == Blob) {
            at += Size(tag) + Unsigned(at, Size(tag));
        } else {
            at += Size(tag);
        }
    }
    located_ = row;
}

std::uint64_t RowStore::Unsigned(const std::uint8_t* at, int size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, at, 8);
    return size == 8 ? bits : bits & ((std::uint64_t(1) << (8 * size)) - 1);
}

std::int64_t RowStore::Number(const std::uint8_t* cell) {
    const int size = Size(*cell);
    std::uint64_t bits = 0;
    std::memcpy(&bits, cell + 1, 8);
    const int shift = 64 - 8 * size;
    return std::int64_t(bits << shift) >> shift;  // the sign of the highest byte kept
}

double RowStore::FloatOf(const std::uint8_t* cell) {
    if (Kind(*cell) == Float) {
        double value = 0;
        std::memcpy(&value, cell + 1, 8);
        return value;
    }
    return double(Number(cell)) / kPowersOfTen[(*cell >> 4) - Decimal];
}

const char* RowStore::BytesAt(const std::uint8_t* cell, std::size_t& length) {
    length = std::size_t(Unsigned(cell + 1, Size(*cell)));
    return reinterpret_cast<const char*>(cell + 1 + Size(*cell));
}

QByteArray RowStore::BytesOf(const std::uint8_t* cell) {
    std::size_t length = 0;
    const char* data = BytesAt(cell, length);
    return QByteArray(data, qsizetype(length));
}

double RowStore::AsFloat(int row, int column) const {
    const std::uint8_t* cell = Cell(row, column);
    switch (Kind(*cell)) {
    case Null: return 0.0;
    case Integer: return double(Number(cell));
    case Float:
    case Decimal: return FloatOf(cell);
    default: return Get(row, column).AsFloat();
    }
}

std::int64_t RowStore::AsLargeInt(int row, int column) const {
    const std::uint8_t* cell = Cell(row, column);
    switch (Kind(*cell)) {
    case Null: return 0;
    case Integer: return Number(cell);
    default: return Get(row, column).AsLargeInt();
    }
}

QString RowStore::AsString(int row, int column) const {
    const std::uint8_t* cell = Cell(row, column);
    if (Kind(*cell) == Text && hints_[std::size_t(column)] != ValueKind::DateTime) {
        std::size_t length = 0;
        const char* data = BytesAt(cell, length);
        return QString::fromUtf8(data, qsizetype(length));
    }
    return Get(row, column).AsString();
}

Value RowStore::Get(int row, int column) const {
    const std::uint8_t* cell = Cell(row, column);
    const bool isDate = hints_[std::size_t(column)] == ValueKind::DateTime;
    switch (Kind(*cell)) {
    case Null: return Value();
    case Integer: {
        const std::int64_t i = Number(cell);
        return isDate ? Value::FromDays(double(i)) : Value(i);
    }
    case Float:
    case Decimal: {
        const double f = FloatOf(cell);
        return isDate ? Value::FromDays(f) : Value(f);
    }
    case Text: {
        std::size_t length = 0;
        const char* data = BytesAt(cell, length);
        const QString text = QString::fromUtf8(data, qsizetype(length));
        if (isDate) {
            try {
                return Value(Value(text).AsDateTime());
            } catch (const std::exception&) {
            }
        }
        return Value(text);
    }
    case Blob: return Value::Blob(BytesOf(cell));
    }
    return Value();
}

}  // namespace db
