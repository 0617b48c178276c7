#pragma once
// The dialog that sends approved direct purchase orders to their suppliers. It
// owns the purchase-order document (ppReport1 and its datasets), which it writes
// as a PDF for each e-mailed order and shows in the preview for the paper ones;
// its translation component carries the document's Spanish texts.
#include <memory>

#include "framework_xe/C_Single_FormXE.h"
#include "platform/ui/Translation.h"
#include "purchasing/U_OrdemCompraDiretaRelatorio.h"

namespace U_OrdemCompraDiretaEnviar {

class TF_OrdemCompraDiretaEnviar : public C_Single_FormXE::TCF_Single_FormXE {
public:
    explicit TF_OrdemCompraDiretaEnviar(QObject* owner = nullptr);
    ~TF_OrdemCompraDiretaEnviar() override;

    ui::Translation* siLang_F_OrdemCompraDiretaEnviar;
    std::unique_ptr<U_OrdemCompraDiretaRelatorio::TRelatorioOrdemCompra> Relatorio;
    report::Report& ppReport1;
    db::Query& Q_Relatorio;
};

// The dialog while it is open, or null.
extern TF_OrdemCompraDiretaEnviar* F_OrdemCompraDiretaEnviar;

}  // namespace U_OrdemCompraDiretaEnviar
