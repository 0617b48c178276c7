#pragma once
// One occurrence of the client: a row of the client form's Q_Ocorrencia (its
// controls show that list's data source). The motive is chosen only for an SCPC
// Boa Vista occurrence; a file can be attached once, after the occurrence has been
// written. The client form makes one for each action and releases it after.
#include <memory>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace U_Entidade2_Cliente {
class TF_Entidade2_Cliente;
}

namespace U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia {

class TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia : public C_DetailGrid2::TF_DetailGrid2 {
public:
    explicit TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente);
    ~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() override;

    // The SCPC Boa Vista motives the combo offers.
    std::unique_ptr<db::Query> Q_Motivo;
    db::DataSource DS_Motivo;
    ui::DBDateEdit* dedtData;
    ui::DBRadioGroup* rgTipoOcorrencia;
    ui::DBMemo* memHistorico;
    ui::DBLookupComboBox* LkC_MotivoOcorrencia;
    ui::DBEdit* edtArquivo;
    ui::Button* btnArquivo;

    void FormShow(QObject* sender) override;
    // The motive combo is open only for "SCPC Boa Vista".
    void rgTipoOcorrenciaClick(QObject* sender);
    // Writes the occurrence being edited, then starts a new one.
    void B_NovoClick(QObject* sender) override;
    // Writes the occurrence, then stores the chosen file with it.
    void btnArquivoClick(QObject* sender);

private:
    db::Query& Ocorrencia() const;
    // The client form's pending occurrence changes written and cleared; on an
    // error the occurrence goes back to editing.
    void GravaPendentes();

    U_Entidade2_Cliente::TF_Entidade2_Cliente& cliente_;
};

}  // namespace U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia
