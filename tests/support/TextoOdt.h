#pragma once
// The text of an OpenDocument file's content.xml (its paragraphs' characters run
// together), or the parser's error; "no zip" when the file is not one.
#include <zip.h>

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace testsupport {

inline QString TextoOdt(const QString& odt) {
    int error = 0;
    zip_t* z = zip_open(odt.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    if (!z) return QStringLiteral("no zip");
    zip_stat_t st;
    zip_stat(z, "content.xml", 0, &st);
    QByteArray xml(qsizetype(st.size), '\0');
    zip_file_t* f = zip_fopen(z, "content.xml", 0);
    zip_fread(f, xml.data(), st.size);
    zip_fclose(f);
    zip_discard(z);
    QXmlStreamReader r(xml);
    QString out;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::Characters) out += r.text();
    return r.hasError() ? r.errorString() : out;
}

}  // namespace testsupport
