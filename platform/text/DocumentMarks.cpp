/*
 * Fills marks of the form <<name>> in .docx and .odt files, which are zip archives of XML parts.
 * FillDocumentMarks tells the two kinds apart, picks the parts that hold visible text and passes
 * them through FillXmlMarks, putting back those that changed when the archive closes. FillXmlMarks
 * cuts a part into tokens, groups the text tokens by paragraph, replaces marks across the joined
 * text of a paragraph and joins the tokens again. Tokens that were not touched go out with their
 * original bytes, so the rest of the markup stays as it was.
 */
#include "platform/text/DocumentMarks.h"

#include <zip.h>

#include <QRegularExpression>
#include <memory>
#include <stdexcept>

namespace text {

namespace {

// A token of an XML part: markup kept byte for byte, or character data.
struct Token {
    QByteArray bytes{};
    bool text = false;
    QString decoded{};   // text: the characters as read
    bool changed = false;
    // An index into the token list, used to reach back and add an attribute to that tag; it stays
    // -1 for an .odt part.
    int openTag = -1;    // docx text: the w:t tag it sits in
};

// The name of a start or end tag ("w:t" of "<w:t xml:space=...>"), empty for
// comments, declarations and instructions.
QByteArray TagName(const QByteArray& tag) {
    if (tag.size() < 3 || tag[1] == '!' || tag[1] == '?') return {};
    int i = tag[1] == '/' ? 2 : 1;
    int j = i;
    while (j < tag.size() && tag[j] != '>' && tag[j] != '/' && !QChar::isSpace(uchar(tag[j]))) ++j;
    return tag.mid(i, j - i);
}

bool Closing(const QByteArray& tag) { return tag.startsWith("</"); }
bool SelfClosing(const QByteArray& tag) { return tag.endsWith("/>"); }

// The end of the markup that starts at `i` (one past its '>'); quoted attribute
// values may hold '>'.
qsizetype MarkupEnd(const QByteArray& xml, qsizetype i) {
    auto until = [&](const char* end) {
        const qsizetype at = xml.indexOf(end, i);
        if (at < 0) throw std::runtime_error("unterminated markup in a document part");
        return at + qsizetype(qstrlen(end));
    };
    if (xml.mid(i, 4) == "<!--") return until("-->");
    if (xml.mid(i, 9) == "<![CDATA[") return until("]]>");
    if (xml.mid(i, 2) == "<?") return until("?>");
    // The quote character that is open, or 0 outside a value; a '>' ends the tag only while this
    // is 0.
    char quote = 0;
    for (qsizetype j = i + 1; j < xml.size(); ++j) {
        const char c = xml[j];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return j + 1;
        }
    }
    throw std::runtime_error("unterminated tag in a document part");
}

// Works in a single pass over the original text, so "&amp;lt;" becomes "&lt;" and is not decoded a
// second time. Marks depend on this step, since "<<" is stored in the XML as "&lt;&lt;".
QString Decode(const QByteArray& raw) {
    QString s = QString::fromUtf8(raw);
    if (!s.contains(u'&')) return s;
    static const QRegularExpression entity(QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|lt|gt|amp|quot|apos);"));
    QString out;
    qsizetype last = 0;
    for (auto it = entity.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(s).mid(last, m.capturedStart() - last);
        const QString e = m.captured(1);
        if (e == u"lt") out += u'<';
        else if (e == u"gt") out += u'>';
        else if (e == u"amp") out += u'&';
        else if (e == u"quot") out += u'"';
        else if (e == u"apos") out += u'\'';
        else {
            // Both numeric forms end up as a code point: "#x41" is read as hexadecimal 41 and
            // "#65" as decimal 65, and both give "A".
            const uint code = e.startsWith(u"#x") ? e.mid(2).toUInt(nullptr, 16) : e.mid(1).toUInt();
            const char32_t c[] = {char32_t(code)};
            out += QString::fromUcs4(c, 1);
        }
        last = m.capturedEnd();
    }
    out += QStringView(s).mid(last);
    return out;
}

// XML text: markup characters escaped, characters XML 1.0 cannot hold left out.
QByteArray Encode(const QString& s) {
    // Quotes need no escaping because the result goes between tags, not into an attribute value.
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'&') out += QStringLiteral("&amp;");
        else if (u == u'<') out += QStringLiteral("&lt;");
        else if (u == u'>') out += QStringLiteral("&gt;");
        else if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') continue;
        else if (u == 0xFFFE || u == 0xFFFF) continue;
        else out += c;
    }
    return out.toUtf8();
}

// Splits the part into markup and character data, and gathers per paragraph the
// text tokens that a reader sees in it (the innermost paragraph takes a text of a
// paragraph nested in a text box).
std::vector<std::vector<int>> Tokenize(const QByteArray& xml, bool docx, std::vector<Token>& tokens) {
    const QByteArray paragraphs[] = {docx ? "w:p" : "text:p", docx ? "w:p" : "text:h"};
    auto isParagraph = [&](const QByteArray& n) { return n == paragraphs[0] || n == paragraphs[1]; };
    std::vector<std::vector<int>> done;
    // Used as a stack: a paragraph nested in a text box is pushed on top, collects its own text
    // and is popped at its end tag, after which the outer one goes on collecting.
    std::vector<std::vector<int>> open;  // paragraphs being read
    int runTag = -1;                     // docx: the open w:t
    for (qsizetype i = 0; i < xml.size();) {
        if (xml[i] == '<') {
            const qsizetype end = MarkupEnd(xml, i);
            Token t{.bytes = xml.mid(i, end - i)};
            const QByteArray name = TagName(t.bytes);
            // A self-closing paragraph has no end tag to pop it, so pushing it would make later
            // text land in the wrong paragraph.
            if (isParagraph(name) && !SelfClosing(t.bytes)) {
                if (Closing(t.bytes)) {
                    if (!open.empty()) {
                        done.push_back(std::move(open.back()));
                        open.pop_back();
                    }
                } else {
                    open.emplace_back();
                }
            }
            // tokens.size() is the index this tag is about to receive, so this has to come before
            // the push_back.
            if (docx && name == "w:t" && !SelfClosing(t.bytes)) runTag = Closing(t.bytes) ? -1 : int(tokens.size());
            tokens.push_back(std::move(t));
            i = end;
        } else {
            qsizetype end = xml.indexOf('<', i);
            if (end < 0) end = xml.size();
            Token t{.bytes = xml.mid(i, end - i), .text = true};
            // In a .docx, text counts only inside a w:t. Text that is not seen, such as blanks
            // between tags, is kept as raw bytes and not searched.
            const bool seen = !open.empty() && (!docx || runTag >= 0);
            if (seen) {
                t.decoded = Decode(t.bytes);
                t.openTag = runTag;
                open.back().push_back(int(tokens.size()));
            }
            t.text = seen;
            tokens.push_back(std::move(t));
            i = end;
        }
    }
    return done;
}

// Replaces the marks of one paragraph, its text being the run texts one after another.
void FillParagraph(std::vector<Token>& tokens, const std::vector<int>& runs, const std::vector<DocumentMark>& marks) {
    // Marks are taken in list order, and a later mark is looked for in the text that earlier
    // values left. Word processors may split a mark over several runs, which is why the search is
    // made on the joined text and the result is mapped back to the runs.
    for (const auto& [name, value] : marks) {
        const QString mark = QStringLiteral("<<") + name + QStringLiteral(">>");
        qsizetype from = 0;
        for (;;) {
            // Joined anew on each round, because the previous replacement changed the runs.
            QString whole;
            for (int r : runs) whole += tokens[std::size_t(r)].decoded;
            const qsizetype at = whole.indexOf(mark, from, Qt::CaseInsensitive);
            if (at < 0) break;
            // left is the distance still to go to the mark, then the offset in the current run;
            // length is how much of the mark is still to be removed. With runs "Dear <<NA" and
            // "ME>>,", the mark <<NAME>> starts at 5 and is 8 long: the first run loses 4
            // characters and takes the value, the second loses the other 4 and keeps ",".
            qsizetype left = at, length = mark.size();
            bool placed = false;
            for (int r : runs) {
                Token& t = tokens[std::size_t(r)];
                const qsizetype size = t.decoded.size();
                if (length == 0) break;
                if (left >= size) {
                    left -= size;
                    continue;
                }
                const qsizetype cut = std::min(length, size - left);
                t.decoded.remove(left, cut);
                // The whole value goes into the run where the mark begins and so takes that run's
                // formatting.
                if (!placed) {
                    t.decoded.insert(left, value);
                    placed = true;
                }
                t.changed = true;
                length -= cut;
                left = 0;
            }
            // Searching goes on behind the inserted value; a value that contained its own mark
            // would otherwise be replaced without end.
            from = at + value.size();
        }
    }
}

// A w:t whose text now starts or ends with a blank keeps it only when it says so.
void PreserveSpace(Token& tag) {
    if (tag.bytes.contains("xml:space")) return;
    // Goes in just before the closing '>'. That position is right because openTag never points to
    // a self-closing tag.
    tag.bytes.insert(tag.bytes.size() - 1, " xml:space=\"preserve\"");
}

}  // namespace

QByteArray FillXmlMarks(const QByteArray& xml, bool docx, const std::vector<DocumentMark>& marks) {
    std::vector<Token> tokens;
    const auto paragraphs = Tokenize(xml, docx, tokens);
    for (const auto& runs : paragraphs) FillParagraph(tokens, runs, marks);
    QByteArray out;
    out.reserve(xml.size());
    // Has to finish before the output is joined, since a w:t tag stands ahead of its text in the
    // token list.
    for (Token& t : tokens)
        if (t.changed && docx && t.openTag >= 0 &&
            (t.decoded.startsWith(u' ') || t.decoded.endsWith(u' ') || t.decoded.contains(u'\t')))
            PreserveSpace(tokens[std::size_t(t.openTag)]);
    for (const Token& t : tokens) out += t.changed ? Encode(t.decoded) : t.bytes;
    return out;
}

namespace {

// Discards instead of closing, so an exception on the way leaves the file on disk unchanged.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

QByteArray ReadEntry(zip_t* z, zip_uint64_t index, const QString& path) {
    zip_stat_t st;
    if (zip_stat_index(z, index, 0, &st) != 0) throw std::runtime_error(("Cannot read " + path).toStdString());
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen_index(z, index, 0), zip_fclose);
    if (!f) throw std::runtime_error(("Cannot read " + path).toStdString());
    QByteArray data(qsizetype(st.size), Qt::Uninitialized);
    // st.size is the uncompressed size; a shorter read counts as a failure, so no half-filled
    // buffer is passed on.
    if (zip_fread(f.get(), data.data(), st.size) != zip_int64_t(st.size))
        throw std::runtime_error(("Cannot read " + path).toStdString());
    return data;
}

}  // namespace

void FillDocumentMarks(const QString& path, const std::vector<DocumentMark>& marks) {
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> z(zip_open(path.toLocal8Bit().constData(), 0, &error));
    if (!z) throw std::runtime_error(("The document " + path + " is not a word-processor file").toStdString());
    const bool docx = zip_name_locate(z.get(), "word/document.xml", 0) >= 0;
    if (!docx && zip_name_locate(z.get(), "content.xml", 0) < 0)
        throw std::runtime_error(("The document " + path + " is neither an .odt nor a .docx file").toStdString());
    // Matches "word/header2.xml" but not "word/styles.xml"; in an .odt, styles.xml is included
    // because page headers and footers are kept there.
    static const QRegularExpression docxParts(QStringLiteral("^word/(document|header[0-9]*|footer[0-9]*)\\.xml$"));
    static const QRegularExpression odtParts(QStringLiteral("^(content|styles)\\.xml$"));
    const QRegularExpression& parts = docx ? docxParts : odtParts;
    std::vector<std::unique_ptr<QByteArray>> written;  // libzip reads them when the archive closes
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z.get(), zip_uint64_t(i), 0);
        if (!name || !parts.match(QString::fromUtf8(name)).hasMatch()) continue;
        const QByteArray before = ReadEntry(z.get(), zip_uint64_t(i), path);
        auto after = std::make_unique<QByteArray>(FillXmlMarks(before, docx, marks));
        // A part without marks is not replaced, so its entry is left alone.
        if (*after == before) continue;
        zip_source_t* src = zip_source_buffer(z.get(), after->constData(), zip_uint64_t(after->size()), 0);
        if (!src || zip_file_replace(z.get(), zip_uint64_t(i), src, 0) != 0) {
            // libzip takes over the source only when the replacement succeeds; after a failure it
            // still has to be freed here.
            if (src) zip_source_free(src);
            throw std::runtime_error(("Cannot write " + path).toStdString());
        }
        written.push_back(std::move(after));
    }
    // The changes reach the disk here. On success the handle is already freed, hence the release
    // below; on failure it stays valid for the error text and is then discarded by ZipCloser.
    if (zip_close(z.get()) != 0)
        throw std::runtime_error(("Cannot write " + path + ": " + zip_strerror(z.get())).toStdString());
    (void)z.release();
}

}  // namespace text
