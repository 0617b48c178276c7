#pragma once
// The character tables of the code pages the system writes: one byte per
// character, for the printers of the installation (default CP850), so that "ação"
// lands on the form as "ação", and for the text files other systems read
// (Windows-1252).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <utility>
#include <vector>

#include "platform/sys/Abort.h"

namespace print {

class TARVO_PLATFORM_API CodePage {
public:
    // Throws PrintError for a code page it doesn't know.
    explicit CodePage(const QString& name);

    const QString& Name() const { return name_; }
    // A character the code page lacks becomes '?'; control characters become blanks.
    void Append(QByteArray& out, QStringView text) const;
    QByteArray Encode(QStringView text) const;
    // For a text file: as Encode, but control characters (CR, LF, tab) are kept as
    // their own bytes.
    QByteArray EncodeText(QStringView text) const;
    // Bytes back to text; a byte the code page leaves unassigned reads as '?'.
    QString Decode(QByteArrayView bytes) const;

private:
    static constexpr char kUnmapped = '?';
    char Byte(char16_t c) const;

    QString name_;
    std::array<char, 256> latin_{};               // U+0000..U+00FF
    std::array<QChar, 128> upper_{};              // bytes 0x80..0xFF
    std::vector<std::pair<char16_t, char>> others_;  // sorted, the rest of the table
};

}  // namespace print
