#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>

#include "platform/text/DocumentMarks.h"

namespace {

using Parts = std::map<std::string, QByteArray>;

const QByteArray kDocx = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                         "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
const QByteArray kDocxEnd = "</w:body></w:document>";
const QByteArray kOdt = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>";
const QByteArray kOdtEnd = "</office:text></office:body></office:document-content>";
const QByteArray kStyles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<office:document-styles xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                           " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                           " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:master-styles>"
                           "<style:master-page style:name=\"Standard\"><style:header>";
const QByteArray kStylesEnd = "</style:footer></style:master-page></office:master-styles></office:document-styles>";

QByteArray WordPart(const QByteArray& root, const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:" + root +
           " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + body + "</w:" + root + ">";
}

void WriteZip(const QString& path, const std::vector<std::pair<std::string, QByteArray>>& entries) {
    int error = 0;
    zip_t* z = zip_open(path.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, data] : entries) {
        zip_source_t* s = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0);
        if (name == "mimetype") zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

Parts ReadZip(const QString& path, std::vector<std::string>* order = nullptr) {
    Parts parts;
    int error = 0;
    zip_t* z = zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!z) return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts[st.name] = data;
        if (order) order->push_back(st.name);
    }
    zip_discard(z);
    return parts;
}

// The paragraphs of a part as a reader sees them; a part that is no valid XML
// shows as its parser's error.
QStringList Paragraphs(const QByteArray& xml, bool docx) {
    QXmlStreamReader r(xml);
    QStringList out;
    int depth = 0;
    bool inRun = false;
    while (!r.atEnd()) {
        r.readNext();
        const QString name = r.qualifiedName().toString();
        const bool paragraph = docx ? name == u"w:p" : (name == u"text:p" || name == u"text:h");
        if (r.isStartElement() && paragraph && depth++ == 0) out << QString();
        if (r.isEndElement() && paragraph) --depth;
        if (docx && name == u"w:t") inRun = r.isStartElement();
        if (r.isCharacters() && depth > 0 && (!docx || inRun)) out.back() += r.text();
    }
    if (r.hasError()) return {QStringLiteral("XML error: ") + r.errorString()};
    return out;
}

TEST(DocumentMarks, MarksAreFilledInEveryPartAndRunAsTheReaderSeesThem) {
    const std::vector<text::DocumentMark> marks = {
        {"NUMERO_INVOICE", "INV-7"}, {"CLIENTE", "Smith & Sons <Ltd>"}, {"PORTO", " Santos"}, {"SEM_MARCA", "x"}};
    const struct Case {
        const char* what;
        bool docx;
        std::vector<std::pair<std::string, QByteArray>> parts;
        std::map<std::string, QStringList> expected;
    } cases[] = {
        {"a .docx mark cut across three runs of different formatting", true,
         {{"[Content_Types].xml", "<Types/>"},
          {"word/document.xml",
           kDocx + "<w:p><w:r><w:t>Invoice &lt;&lt;NUM</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ERO_INV</w:t></w:r>"
                   "<w:r><w:t>OICE&gt;</w:t></w:r><w:proofErr w:type=\"spellEnd\"/><w:r><w:t>&gt; ok</w:t></w:r></w:p>" +
               kDocxEnd}},
         {{"word/document.xml", {"Invoice INV-7 ok"}}}},
        {".docx headers and footers, a value with markup characters and a blank kept", true,
         {{"word/document.xml", kDocx + "<w:p><w:r><w:t>&lt;&lt;CLIENTE&gt;&gt;</w:t></w:r></w:p>" + kDocxEnd},
          {"word/header1.xml", WordPart("hdr", "<w:p><w:r><w:t>Nº &lt;&lt;numero_invoice&gt;&gt;</w:t></w:r></w:p>")},
          {"word/footer2.xml", WordPart("ftr", "<w:p><w:r><w:t>Porto:</w:t></w:r><w:r><w:t>&lt;&lt;PORTO&gt;&gt;</w:t>"
                                               "</w:r></w:p>")}},
         {{"word/document.xml", {"Smith & Sons <Ltd>"}},
          {"word/header1.xml", {"Nº INV-7"}},
          {"word/footer2.xml", {"Porto: Santos"}}}},
        {"an .odt body and page header, marks in spans, twice in a paragraph, one without a value", false,
         {{"mimetype", "application/vnd.oasis.opendocument.text"},
          {"content.xml",
           kOdt + "<text:h>&lt;&lt;NUMERO_INVOICE&gt;&gt;</text:h>"
                  "<text:p>Para <text:span>&lt;&lt;CLI</text:span>ENTE&gt;&gt; e &lt;&lt;CLIENTE&gt;&gt;</text:p>"
                  "<text:p>&lt;&lt;DESCONHECIDA&gt;&gt; &lt;&lt;</text:p><text:p>PORTO&gt;&gt;</text:p>" +
               kOdtEnd},
          {"styles.xml", kStyles + "<text:p>Invoice &lt;&lt;NUMERO_INVOICE&gt;&gt;</text:p></style:header><style:footer>"
                                   "<text:p>fim</text:p>" + kStylesEnd}},
         {{"content.xml", {"INV-7", "Para Smith & Sons <Ltd> e Smith & Sons <Ltd>", "<<DESCONHECIDA>> <<", "PORTO>>"}},
          {"styles.xml", {"Invoice INV-7", "fim"}}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(c.docx ? "modelo.docx" : "modelo.odt");
        WriteZip(path, c.parts);
        text::FillDocumentMarks(path, marks);
        std::vector<std::string> order;
        const Parts after = ReadZip(path, &order);
        for (const auto& [part, paragraphs] : c.expected)
            EXPECT_EQ(Paragraphs(after.at(part), c.docx), paragraphs) << c.what << ": " << part;
        if (!c.docx) {
            EXPECT_EQ(order.front(), "mimetype") << c.what << ": an .odt keeps its mimetype first";
        }
        for (const auto& [name, data] : c.parts)
            if (!c.expected.count(name)) {
                EXPECT_EQ(after.at(name), data) << c.what << ": " << name << " untouched";
            }
    }
}

TEST(DocumentMarks, ABlankAtARunsEdgeIsKeptAndUnknownCharactersLeftOut) {
    const QByteArray xml = kDocx + "<w:p><w:r><w:t>a</w:t></w:r><w:r><w:t>&lt;&lt;X&gt;&gt;</w:t></w:r></w:p>" + kDocxEnd;
    const QByteArray out = text::FillXmlMarks(xml, true, {{"X", QString(" b") + QChar(0x01)}});
    EXPECT_TRUE(out.contains("<w:t xml:space=\"preserve\"> b</w:t>")) << out.constData();
    EXPECT_EQ(Paragraphs(out, true), QStringList{"a b"});
}

TEST(DocumentMarks, AFileThatIsNoDocumentIsRefusedByName) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("modelo.doc");
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a zip");
    f.close();
    const QString other = dir.filePath("outro.zip");
    WriteZip(other, {{"readme.txt", "hello"}});
    for (const QString& path : {plain, other, dir.filePath("missing.odt")}) {
        try {
            text::FillDocumentMarks(path, {{"A", "b"}});
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(path.toStdString()), std::string::npos) << e.what();
        }
    }
}

}  // namespace
