#pragma once
// Reads back the first sheet of an XLSX file, so tests check what a spreadsheet
// program would see: each cell's value and whether it is a number, a date (a
// number under a date format) or a text.
#include <QString>
#include <map>
#include <utility>

namespace testsupport {

struct XlsxCell {
    enum class Type { Number, Date, Text };
    Type type = Type::Text;
    QString text;       // texts
    double number = 0;  // numbers and dates (days since 1899-12-30)
};

struct XlsxSheet {
    QString name;
    std::map<std::pair<int, int>, XlsxCell> cells;  // (row, column) from 0
    int Rows() const { return cells.empty() ? 0 : cells.rbegin()->first.first + 1; }
    const XlsxCell* At(int row, int column) const;
};

// Throws std::runtime_error naming the file when it can't be read.
XlsxSheet ReadFirstSheet(const QString& path);

}  // namespace testsupport
