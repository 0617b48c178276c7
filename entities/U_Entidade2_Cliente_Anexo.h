#pragma once
// The client's attached files: the list of the rows of TARVO_FIN.ANEXO_CLIENTE of
// the client the client form shows, each edited in a record form made for its
// command; "&Abrir" hands the current file to the desktop.
#include "framework/C_EntryGrid5.h"

namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}

namespace U_Entidade2_Cliente_Anexo {

class TF_Entidade2_Cliente_Anexo : public C_EntryGrid5::TF_EntryGrid5 {
public:
    // cliente: the client form whose client the list shows.
    TF_Entidade2_Cliente_Anexo(QObject* owner, U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente);

    ui::DBGrid* DBGrid1;
    ui::SpeedButton* SpeedButton1;

    void FormShow(QObject* sender) override;
    void MainTableAfterInsert(db::DataSet& dataSet);
    // New, change (also the grid's double click) and delete.
    void B_NovoClick(QObject* sender);
    void B_AlteraClick(QObject* sender) override;
    void B_ExcluiClick(QObject* sender) override;
    // "&Abrir": the current row's file, opened by the desktop.
    void SpeedButton1Click(QObject* sender);

private:
    U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente_;
};

}  // namespace U_Entidade2_Cliente_Anexo
