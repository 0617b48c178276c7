#pragma once
// The record screen of the newer family: the older newer-base's record protocol
// (new, change, consult and delete on the caller's cached query, each save and
// delete in one transaction of that query's connection, the read-only lock of a
// user without update rights, the close question) with three differences: the
// rights are read on Global_Library's DBXConnection, the questions are fixed
// Portuguese texts whatever the language, and no commit hook is called. Enter
// stays in a data grid (next column, wrapping), a table view and a memo.
#include "framework/C_DetailGrid5.h"

namespace C_DetailGridXE {

class TCF_DetailGridXE : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TCF_DetailGridXE(QObject* owner = nullptr);

    void FormKeyPress(QObject* sender, QChar& key) override;

protected:
    TCF_DetailGridXE(QObject* owner, const char* className);

    // Global_Library must exist: a record screen of this family runs on its connection.
    C_ProtocoloRegistro::TDireitos Direitos() override;
    void GravaTransacao() override;
    void ExcluiTransacao() override;
};

}  // namespace C_DetailGridXE
