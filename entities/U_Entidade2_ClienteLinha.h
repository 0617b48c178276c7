#pragma once
// One product line the client buys, a row of the client form's Q_Cliente_Linha:
// the line (F3: the lines the client has not got yet), its description, the
// oldest production the client accepts in days, and the inspection numbers (SIF)
// the client refuses on that line, the rows of Q_RestricaoSIFCliente edited in
// the grid of "Restrição SIF". A restriction needs its line stored, so adding or
// deleting one saves a line being edited first. The client form creates one for
// each "Adiciona" or "Modifica" of its list and releases it after.
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace U_Entidade2_ClienteLinha {

class TF_Entidade2_ClienteLinha : public C_DetailGrid5::TF_DetailGrid5 {
public:
    // linha, restricao: the client form's data sources of the lines and of the
    // restrictions of the current line.
    TF_Entidade2_ClienteLinha(db::DataSource& linha, db::DataSource& restricao, QObject* owner = nullptr);

    ui::DBEdit* dbCodigoLinha;
    ui::DBEdit* dbLimiteProducao;
    ui::SpeedButton* psqLinha;
    ui::SpeedButton* b_addRestricao;
    ui::SpeedButton* b_ExcluiRestricao;
    ui::DBGrid* grdRestricao;

    // The record base's show step, then the line's restrictions.
    void FormShow(QObject* sender) override;
    // The line's description and key from its code; an unknown code is refused
    // with "Linha não cadastrada!".
    void dbCodigoLinhaExit(QObject* sender);
    void psqLinhaClick(QObject* sender);
    void b_addRestricaoClick(QObject* sender);
    void b_ExcluiRestricaoClick(QObject* sender);

private:
    db::DataSet& Linha() const;
    db::DataSet& Restricoes() const;
    // A line being edited or inserted is stored (post, apply, commit) and put
    // back into editing.
    void GravaLinha();
    void AbreRestricoes();
    db::DataSource& linha_;
    db::DataSource& restricao_;
};

}  // namespace U_Entidade2_ClienteLinha
