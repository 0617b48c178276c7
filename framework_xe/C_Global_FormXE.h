#pragma once
// The base of the newer family's forms: a single-border window with the tool-bar
// panel that turns Enter into a move (to the next control, or to the next column
// in a data grid, wrapping), and the provider flags that decide which columns the
// generated insert, update and delete statements write and find the row by.
#include <QStringList>

#include "framework/C_Global_Form5.h"
#include "platform/db/DataSet.h"

namespace C_Global_FormXE {

class TCF_Global_FormXE : public C_Global_Form5::TF_Global_Form5 {
public:
    explicit TCF_Global_FormXE(QObject* owner = nullptr);

    void FormKeyPress(QObject* sender, QChar& key);

    // Each named field takes exactly `flags` and is no longer required: joined and
    // computed columns stay out of the statements and never block a post. A name
    // the dataset lacks is an error.
    static void SetFlagField(db::DataSet& dataSet, const QStringList& fields, unsigned flags);
    // The named fields become the key (written, compared, key); every other field
    // stops being compared, so an update or delete finds its row by the key alone.
    static void SetFlagKey(db::DataSet& dataSet, const QStringList& keys);

protected:
    TCF_Global_FormXE(QObject* owner, const char* className);
};

}  // namespace C_Global_FormXE
