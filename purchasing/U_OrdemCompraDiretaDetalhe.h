#pragma once
// The record form of one direct purchase order. It edits the list's current
// order row: its controls bind to the list's data source, so the list's defaults
// and post checks apply to every save made here.
#include "framework_xe/C_DetailGridXE.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"

namespace U_OrdemCompraDiretaDetalhe {

class TF_OrdemCompraDiretaDetalhe : public C_DetailGridXE::TCF_DetailGridXE {
public:
    // ordem: the list's source of the order rows.
    TF_OrdemCompraDiretaDetalhe(QObject* owner, db::DataSource& ordem);

    ui::DBButtonEdit* edtMoeda;

    // The currency's symbol and name beside its code; an empty code or 0 clears
    // them without a look-up, an unknown code is refused.
    void edtMoedaExit(QObject* sender);

private:
    db::DataSource& ordem_;
};

}  // namespace U_OrdemCompraDiretaDetalhe
