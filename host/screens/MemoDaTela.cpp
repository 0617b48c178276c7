/*
 * Translates line ends between a memo control, which is given LF, and the layouts, which read CR
 * LF.
 */
#include "host/screens/MemoDaTela.h"

#include "platform/ui/StdCtrls.h"

namespace host {

QString MemoDaTela::Text() const { return memo_.Text().replace(u'\n', QStringLiteral("\r\n")); }

QStringList MemoDaTela::Lines() const { return memo_.WrappedLines(); }

void MemoDaTela::SetText(const QString& text) {
    // CR LF goes first: replacing CR first would make two line feeds of each pair.
    memo_.SetText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
}

void MemoDaTela::DeleteLine(int index) { memo_.DeleteWrappedLine(index); }

}  // namespace host
