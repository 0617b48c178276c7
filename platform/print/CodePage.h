#pragma once
// The character table of the printer: what leaves the program is one byte per
// character in the code page the printers of the installation are set to (default
// CP850), so that "ação" lands on the form as "ação".
#include <QByteArray>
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

private:
    static constexpr char kUnmapped = '?';
    char Byte(char16_t c) const;

    QString name_;
    std::array<char, 256> latin_{};               // U+0000..U+00FF
    std::vector<std::pair<char16_t, char>> others_;  // sorted, the rest of the table
};

}  // namespace print
