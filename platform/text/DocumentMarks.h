#pragma once
// Filling the marks of a word-processor document model: every "<<NAME>>" in the
// body, headers and footers of an OpenDocument text (.odt) or Office Open XML
// (.docx) file becomes the text of the value named NAME, and the file is written
// back under the same path. Word processors often cut one typed text into several
// runs (a spell-check or revision boundary inside "<<NOME>>"), so a mark is found
// in the text of its paragraph as the reader sees it, whatever runs carry it; the
// value takes the place of the mark in the run where the mark starts, keeping that
// run's formatting, and the rest of the mark is taken out of the runs after it.
//
// Names match in any letter case (as the word processor's own find does). Values
// are written as XML text: "&", "<" and ">" escaped, characters XML cannot hold
// left out. Marks are replaced name by name in the order given; a name without a
// mark in the document changes nothing, and a mark without a value stays.
#include <QString>
#include <utility>
#include <vector>

#include "platform/sys/Abort.h"

namespace text {

using DocumentMark = std::pair<QString, QString>;  // name without brackets, value

// Fills the file's marks in place. Throws std::runtime_error naming the file when it
// is not a zip archive holding an .odt or .docx body, or cannot be written.
TARVO_PLATFORM_API void FillDocumentMarks(const QString& path, const std::vector<DocumentMark>& marks);

// The same on one XML part of such a document (content.xml, styles.xml,
// word/document.xml, a header or footer); `docx` chooses the text elements (w:t
// runs in w:p paragraphs) or OpenDocument's (text within text:p and text:h).
TARVO_PLATFORM_API QByteArray FillXmlMarks(const QByteArray& xml, bool docx, const std::vector<DocumentMark>& marks);

}  // namespace text
