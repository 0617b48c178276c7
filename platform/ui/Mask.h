#pragma once
// Edit masks in the system's notation ("000.000.000-00;0;_", "!99/99/9999;1;_"):
// the mask, whether the literal characters are part of the text ("1") or not ("0"),
// and the character that shows an empty position. Translated to a Qt input mask for
// the line edit; the text a field receives follows the save-literals flag.
#include <QLineEdit>
#include <QString>
#include <vector>

#include "platform/sys/Abort.h"

namespace ui {

class TARVO_PLATFORM_API EditMask {
public:
    EditMask() = default;
    static EditMask Parse(const QString& mask);

    bool IsEmpty() const { return qtMask_.isEmpty(); }
    QString QtMask() const { return qtMask_; }
    bool SaveLiterals() const { return saveLiterals_; }
    QChar Blank() const { return blank_; }
    // The text as the system sees it, from the edit's display text (one character
    // per mask position, blanks shown by Blank()): literals dropped unless saved,
    // empty positions as spaces; a mask with nothing typed gives "".
    QString TextOf(const QString& displayText) const;

private:
    QString qtMask_;
    bool saveLiterals_ = true;
    QChar blank_ = u'_';
    std::vector<bool> literal_;
};

}  // namespace ui
