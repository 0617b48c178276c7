#pragma once
// The free-text addresses of an export order's buyer, notify party and
// consignee, which take the place of their registered addresses on the sales
// contract. Made once with the record form; each address button of the header
// shows only its own address. The memos write straight into the order record,
// which the record form saves.
#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_OrdemVendaExportacaoDetalhe {
class TF_OrdemVendaExportacaoDetalhe;
}

namespace U_OrdemVendaExportacaoComplemento {

class TF_OrdemVendaExportacaoComplemento : public C_Form5::TF_Single_Form5 {
public:
    // ordem: the order list's source, which the record form edits.
    explicit TF_OrdemVendaExportacaoComplemento(db::DataSource& ordem);

    ui::GroupBox* gbEnderecoNotificado;
    ui::GroupBox* gbEnderecoImportador;
    ui::GroupBox* gbEnderecoConsignatario;
    ui::DBMemo* dbmEnderecoNotificado;
    ui::DBMemo* dbmEnderecoImportador;
    ui::DBMemo* dbmEnderecoConsignatario;

    // Shows `grupo` alone, filling the form, and the form modally.
    void MostraEndereco(ui::GroupBox* grupo);
};

// Makes the complement form of the record form and binds the three address
// buttons of its header to it.
void Liga(U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe& detalhe, db::DataSource& ordem);

}  // namespace U_OrdemVendaExportacaoComplemento
