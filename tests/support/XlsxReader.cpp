#include "tests/support/XlsxReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <stdexcept>
#include <vector>
#include <zip.h>

namespace testsupport {

namespace {

struct Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip) zip_discard(zip);
    }
};

// A member of the archive, or an empty array when there is none.
QByteArray Member(zip_t* zip, const char* name) {
    zip_stat_t st;
    if (zip_stat(zip, name, 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(zip, name, 0);
    if (!f) return {};
    QByteArray data(qsizetype(st.size), '\0');
    const zip_int64_t got = zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    if (got != zip_int64_t(st.size)) throw std::runtime_error(std::string("short read of ") + name);
    return data;
}

// "B12" as (11, 1).
std::pair<int, int> CellRef(const QString& ref) {
    int column = 0, i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) column = column * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    return {ref.mid(i).toInt() - 1, column - 1};
}

QStringList SharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader r(xml);
    QString current;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si") current.clear();
        if (r.isStartElement() && r.name() == u"t") current += r.readElementText();
        if (r.isEndElement() && r.name() == u"si") strings << current;
    }
    return strings;
}

bool IsDateFormat(int id, const std::map<int, QString>& custom) {
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47)) return true;
    auto it = custom.find(id);
    if (it == custom.end()) return false;
    QString code = it->second;
    code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]")));
    return code.contains(u'd') || code.contains(u'y');
}

// Per cell style index: whether it shows a date.
std::vector<bool> DateStyles(const QByteArray& xml) {
    std::map<int, QString> custom;
    std::vector<bool> styles;
    QXmlStreamReader r(xml);
    bool inCellXfs = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"numFmt")
            custom[r.attributes().value(QLatin1String("numFmtId")).toInt()] = r.attributes().value(QLatin1String("formatCode")).toString();
        if (r.isStartElement() && r.name() == u"cellXfs") inCellXfs = true;
        if (r.isEndElement() && r.name() == u"cellXfs") inCellXfs = false;
        if (inCellXfs && r.isStartElement() && r.name() == u"xf")
            styles.push_back(IsDateFormat(r.attributes().value(QLatin1String("numFmtId")).toInt(), custom));
    }
    return styles;
}

QString FirstSheetName(const QByteArray& xml) {
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"sheet") return r.attributes().value(QLatin1String("name")).toString();
    }
    return {};
}

}  // namespace

const XlsxCell* XlsxSheet::At(int row, int column) const {
    auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
}

XlsxSheet ReadFirstSheet(const QString& path) {
    Archive a;
    int error = 0;
    a.zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!a.zip) throw std::runtime_error("not a readable XLSX: " + path.toStdString());
    const QByteArray sheetXml = Member(a.zip, "xl/worksheets/sheet1.xml");
    if (sheetXml.isEmpty()) throw std::runtime_error("no first sheet in " + path.toStdString());
    const QStringList shared = SharedStrings(Member(a.zip, "xl/sharedStrings.xml"));
    const std::vector<bool> dateStyles = DateStyles(Member(a.zip, "xl/styles.xml"));

    XlsxSheet sheet;
    sheet.name = FirstSheetName(Member(a.zip, "xl/workbook.xml"));
    QXmlStreamReader r(sheetXml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != u"c") continue;
        const auto ref = CellRef(r.attributes().value(QLatin1String("r")).toString());
        const QString type = r.attributes().value(QLatin1String("t")).toString();
        const int style = r.attributes().value(QLatin1String("s")).toInt();
        QString value;
        while (!(r.isEndElement() && r.name() == u"c") && !r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) value += r.readElementText();
        }
        XlsxCell cell;
        if (type == u"s") {
            cell.text = shared.value(value.toInt());
        } else if (type == u"inlineStr" || type == u"str") {
            cell.text = value;
        } else {
            cell.number = value.toDouble();
            const bool date = style >= 0 && std::size_t(style) < dateStyles.size() && dateStyles[std::size_t(style)];
            cell.type = date ? XlsxCell::Type::Date : XlsxCell::Type::Number;
        }
        sheet.cells[ref] = cell;
    }
    if (r.hasError()) throw std::runtime_error("bad sheet XML in " + path.toStdString());
    return sheet;
}

}  // namespace testsupport
