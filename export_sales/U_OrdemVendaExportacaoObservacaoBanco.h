#pragma once
// The catalogue of bank observations: texts per bank that an export order's
// beneficiary-bank text is taken from. Only observations of a registered bank are
// listed, so only those are saved.
#include "export_sales/U_CatalogoTextoOrdem.h"

namespace U_OrdemVendaExportacaoObservacaoBanco {

class TF_OrdemVendaExportacaoObservacaoBanco : public U_CatalogoTextoOrdem::TF_CatalogoTexto {
public:
    explicit TF_OrdemVendaExportacaoObservacaoBanco(QObject* owner = nullptr);
    ~TF_OrdemVendaExportacaoObservacaoBanco() override;

    void MainTableBeforePost(db::DataSet& d);
};

}  // namespace U_OrdemVendaExportacaoObservacaoBanco
