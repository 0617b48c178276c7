/*
 * Reads a report template, one statement a line, into Report objects. Load splits the text and
 * runs a Reader over it: Words cuts a line into words, Read picks the statement, and the elements
 * go into the band named last. A sub statement makes Read call itself for the lines up to the
 * matching end, sharing the line position with the outer call. A problem found on the way is
 * thrown as a ReportError with the line number, and the Template takes over the new reports only
 * when the whole text has been read.
 */
#include "platform/report/Template.h"

#include <QHash>
#include <QStringList>

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/report/ReportError.h"

namespace report {

namespace {

// The words of a line; quoted words keep their blanks ("" is a quote), and
// `key="a b"` stays one word with its quotes removed.
QStringList Words(const QString& line, int number) {
    QStringList words;
    QString word;
    // any tells an empty quoted word from no word: "" on its own yields an empty word, while
    // several blanks in a row add nothing.
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Tested before the closing quote, as both start alike: "a ""b""" gives a "b", the
            // last quote closing the word.
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                word += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            // A quote may open in the middle of a word, so caption="Fatura mensal" comes out as
            // the single word caption=Fatura mensal.
            quoted = any = true;
        } else if (c.isSpace()) {
            if (any) words << word;
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (quoted) throw ReportError(QStringLiteral("Template line %1: a quote is not closed").arg(number));
    if (any) words << word;
    return words;
}

// State shared by one whole read. Nested sub-reports go through the same Reader, so number follows
// the current line at any depth and subs collects the sub-reports of every level. pipelines and
// subs are references and must outlive it.
struct Reader {
    const Template::Pipelines& pipelines;
    std::vector<std::unique_ptr<Report>>& subs;
    Report* main = nullptr;
    bool hasCaption = false;
    int number = 0;

    // Being noreturn lets BandOf end without a value and lets the checks in the other methods go
    // on without an else.
    [[noreturn]] void Fail(const QString& why) const {
        throw ReportError(QStringLiteral("Template line %1: %2").arg(number).arg(why));
    }
    double Number(const QString& s) const {
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok) Fail(QStringLiteral("\"%1\" is not a number").arg(s));
        return v;
    }
    db::DataSet* Pipeline(const QString& name) const {
        // An empty function is treated as knowing no pipeline. The dataset stays the caller's; the
        // reports keep a plain pointer to it, so it must outlive their use.
        db::DataSet* d = pipelines ? pipelines(name) : nullptr;
        if (!d) Fail(QStringLiteral("no data pipeline \"%1\"").arg(name));
        return d;
    }
    // PIPELINE.COLUMN
    std::pair<db::DataSet*, QString> Column(const QString& ref) const {
        // Splits at the first dot: ITENS.VALOR has it at index 5, giving ITENS and VALOR. Neither
        // side may be empty. The pipeline is looked up here, the column is not.
        const qsizetype dot = ref.indexOf(u'.');
        if (dot <= 0 || dot + 1 >= ref.size()) Fail(QStringLiteral("\"%1\" does not name PIPELINE.COLUMN").arg(ref));
        return {Pipeline(ref.left(dot)), ref.mid(dot + 1)};
    }
    static Band& BandOf(Report& r, const QString& kind, const Reader& self) {
        // The accessors create a band only once, so naming the same kind again adds to the
        // existing band.
        const QString k = kind.toLower();
        if (k == u"title") return r.Title();
        if (k == u"pageheader") return r.PageHeader();
        if (k == u"columnheader") return r.ColumnHeader();
        if (k == u"detail") return r.Detail();
        if (k == u"summary") return r.Summary();
        if (k == u"pagefooter") return r.PageFooter();
        self.Fail(QStringLiteral("no band \"%1\"").arg(kind));
    }
    void Options(Element& e, const QStringList& words, qsizetype from) const {
        for (qsizetype i = from; i < words.size(); ++i) {
            const QString& w = words[i];
            // Only the first equals sign splits the word, so format=a=b has the value a=b.
            const QString key = w.section(u'=', 0, 0).toLower(), value = w.section(u'=', 1);
            if (key == u"bold") e.SetBold(true);
            else if (key == u"italic") e.SetItalic(true);
            else if (key == u"size") e.SetFontSize(Number(value));
            else if (key == u"format") e.SetDisplayFormat(value);
            else if (key == u"name") e.SetName(value);
            else if (key == u"frame") e.SetFrame(true);
            else if (key == u"align" && value.toLower() == u"left") e.SetAlignment(Align::Left);
            else if (key == u"align" && value.toLower() == u"center") e.SetAlignment(Align::Center);
            else if (key == u"align" && value.toLower() == u"right") e.SetAlignment(Align::Right);
            else Fail(QStringLiteral("unknown option \"%1\"").arg(w));
        }
    }
    SysValue System(const QString& s) const {
        static const QHash<QString, SysValue> values = {
            {"page", SysValue::PageNumber}, {"pages", SysValue::PageCount}, {"pageofpages", SysValue::PageOfPages},
            {"date", SysValue::Date},       {"time", SysValue::Time},       {"datetime", SysValue::DateTime}};
        const auto it = values.find(s.toLower());
        if (it == values.end()) Fail(QStringLiteral("no system value \"%1\"").arg(s));
        return *it;
    }
    void ReportOptions(Report& r, const QStringList& words) {
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString key = words[i].section(u'=', 0, 0).toLower(), value = words[i].section(u'=', 1);
            const QString upper = value.toUpper();
            if (key == u"caption") {
                r.SetCaption(value);
                // Only a caption on the main report sets the flag; a sub-report's caption leaves
                // it as it is.
                hasCaption = hasCaption || &r == main;
            } else if (key == u"data") {
                r.SetDataSet(Pipeline(value));
            } else if (key == u"paper" && (upper == u"A4" || upper == u"LETTER" || upper == u"LEGAL")) {
                r.SetPaper(upper == u"A4" ? QPageSize::A4 : upper == u"LETTER" ? QPageSize::Letter : QPageSize::Legal);
            } else if (key == u"orientation") {
                r.SetLandscape(value.toLower() == u"landscape");
            } else if (key == u"margins") {
                const QStringList m = value.split(u',');
                if (m.size() != 4) Fail(QStringLiteral("margins take four numbers"));
                r.SetMargins(Number(m[0]), Number(m[1]), Number(m[2]), Number(m[3]));
            } else {
                Fail(QStringLiteral("unknown option \"%1\"").arg(words[i]));
            }
        }
    }

    // True when it stopped at "end".
    bool Read(Report& r, const QStringList& lines, int& at, bool sub) {
        // Each nested call has its own current band, so a sub-report must open a band before its
        // first element, and the outer band is still current after the end.
        Band* band = nullptr;
        while (at < lines.size()) {
            // at is an index from 0, number the line from 1 as messages show it.
            number = at + 1;
            const QString line = lines[at++].trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList w = Words(line, number);
            // w has at least one word here: the trimmed line starts with a non-blank character,
            // which Words turns into a word or rejects.
            const QString kind = w[0].toLower();
            if (kind == u"end") {
                if (!sub) Fail(QStringLiteral("\"end\" without a sub-report"));
                return true;
            }
            if (kind == u"report") {
                ReportOptions(r, w);
                continue;
            }
            if (kind == u"band") {
                if (w.size() != 3) Fail(QStringLiteral("a band takes its kind and height"));
                band = &BandOf(r, w[1], *this);
                band->SetHeight(Number(w[2]));
                continue;
            }
            if (!band) Fail(QStringLiteral("\"%1\" outside a band").arg(w[0]));
            if (w.size() < 5) Fail(QStringLiteral("\"%1\" takes its left, top, width and height").arg(w[0]));
            const Box box{Number(w[1]), Number(w[2]), Number(w[3]), Number(w[4])};
            // These four kinds are complete after their box, so their options start at word 5. The
            // others hold a text, column or system value there, and their options start at 6.
            const bool argument = kind != u"line" && kind != u"rect" && kind != u"count" && kind != u"sub";
            if (argument && w.size() < 6) Fail(QStringLiteral("\"%1\" lacks its text or column").arg(w[0]));
            const qsizetype options = argument ? 6 : 5;
            if (kind == u"label") {
                Options(band->AddLabel(w[5], box), w, options);
            } else if (kind == u"field" || kind == u"memo") {
                const auto [data, column] = Column(w[5]);
                Options(kind == u"field" ? band->AddField(column, box, data) : band->AddMemo(column, box, data), w,
                        options);
            } else if (kind == u"system") {
                Options(band->AddSystem(System(w[5]), box), w, options);
            } else if (kind == u"sum") {
                const auto [data, column] = Column(w[5]);
                const QString c = column;
                db::DataSet* d = data;
                // The lambda may run long after this statement is read, so it holds its own copies
                // of the pointer and the column name. It reads whichever row the dataset is on at
                // that moment.
                Options(band->AddSum([d, c] { return d->FieldByName(c).AsFloat(); }, box), w, options);
            } else if (kind == u"count") {
                Options(band->AddCount(box), w, options);
            } else if (kind == u"line" || kind == u"rect") {
                Options(kind == u"line" ? band->AddLine(box) : band->AddRectangle(box), w, options);
            } else if (kind == u"sub") {
                auto report = std::make_unique<Report>();
                // Fixed for every sub-report, as no template option changes them: the rows are
                // read afresh for each master row, and a sub-report without rows prints nothing.
                report->SetReopenDataSet(true);
                report->SetPrintIfEmpty(false);
                Report& inner = *report;
                // subs takes ownership, but inner stays valid: neither moving the pointer nor
                // growing the vector moves the report itself.
                subs.push_back(std::move(report));
                Band* outer = band;
                const int line0 = number;
                // ReportOptions skips the first word it gets, so the list starts at the height:
                // sub 0 14 190 6 data=ITENS passes 6 and data=ITENS, and only data=ITENS is read.
                ReportOptions(inner, w.mid(4));  // data=... after the box
                // at advances in the nested call, so this loop goes on with the line after the
                // end.
                if (!Read(inner, lines, at, true)) {
                    // The nested read has moved number to the last line of the text; restored so
                    // the message names the sub statement.
                    number = line0;
                    Fail(QStringLiteral("the sub-report has no \"end\""));
                }
                outer->AddSubReport(inner, box);
                band = outer;
            } else {
                Fail(QStringLiteral("unknown statement \"%1\"").arg(w[0]));
            }
        }
        // Running out of lines is the normal finish of the main text; for a sub-report the caller
        // reports it as a missing end.
        return false;
    }
};

}  // namespace

Template::Template() : main_(std::make_unique<Report>()) {}
Template::~Template() = default;

void Template::Load(const QString& text, const Pipelines& pipelines) {
    // Everything is built in locals and moved into the members only after Read succeeds, so a
    // failed Load keeps the previous report. After a successful one, references taken earlier from
    // Main() no longer hold.
    auto main = std::make_unique<Report>();
    std::vector<std::unique_ptr<Report>> subs;
    Reader reader{pipelines, subs, main.get()};
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    int at = 0;
    reader.Read(*main, lines, at, false);
    main_ = std::move(main);
    subs_ = std::move(subs);
    hasCaption_ = reader.hasCaption;
}

}  // namespace report
