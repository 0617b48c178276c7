#include "platform/print/PageRange.h"

#include <QRegularExpression>
#include <QStringList>

namespace print {

std::optional<std::vector<int>> ParsePageList(const QString& list, int pageCount) {
    std::vector<int> pages;
    if (list.trimmed().isEmpty()) {
        for (int p = 1; p <= pageCount; ++p) pages.push_back(p);
        return pages;
    }
    static const QRegularExpression item(QStringLiteral("^\\s*(\\d{1,6})\\s*(?:-\\s*(\\d{1,6})\\s*)?$"));
    for (const QString& part : list.split(u',')) {
        const QRegularExpressionMatch m = item.match(part);
        if (!m.hasMatch()) return std::nullopt;
        const int from = m.captured(1).toInt();
        const int to = m.captured(2).isEmpty() ? from : m.captured(2).toInt();
        if (from < 1 || to < from) return std::nullopt;
        for (int p = from; p <= std::min(to, pageCount); ++p) pages.push_back(p);
    }
    return pages;
}

bool IsPageList(const QString& list) {
    return ParsePageList(list, 0).has_value();
}

}  // namespace print
