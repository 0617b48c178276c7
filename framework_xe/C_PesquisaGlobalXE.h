#pragma once
// The search dialog of the newer screens: the older family's newer dialog (word
// search with the word bound, ROWID neither shown nor searched, a single match
// chosen at once, rows read a page at a time) on the newer family's connection,
// DBXConnection of Global_Library, instead of "Data_Base"; its case options
// change the case of every letter of the word, accented ones too.
#include "framework/C_PesquisaGlobal5.h"

namespace C_PesquisaGlobalXE {

using C_PesquisaGlobal5::pgSingle;
using C_PesquisaGlobal5::pgStyle;
using C_PesquisaGlobal5::pgWordSearch;

class TF_PesquisaGlobalXE : public C_PesquisaGlobal5::TF_PesquisaGlobal5 {
public:
    explicit TF_PesquisaGlobalXE(QObject* owner = nullptr);

protected:
    // Global_Library must exist: the query follows its connection each time a
    // statement is set, so it never keeps one that has gone.
    void LigaBanco() override;
};

extern TF_PesquisaGlobalXE* F_PesquisaGlobalXE;

}  // namespace C_PesquisaGlobalXE
