#include "U_Entrega_Devolucao_Cumbrel.h"

#include <QString>
#include <exception>

#include "U_Impressao_Nota_Devolucao.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Calveno.h"
#include "U_Impressao_Nota_Devolucao_Cumbrel_Monsaro.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace U_Entrega_Devolucao_Cumbrel {

int EmpresaAtual(hostabi::TF_Devolucao_Nota_Saida& tela) {
    try {
        return U_Impressao_Nota_Devolucao::EmpresaDaDevolucaoAtual(tela, QStringLiteral("/*PRG #7956*/"));
    } catch (const std::exception&) {
        ui::MessageDlgCaption(QStringLiteral(".:: Advertência ::."), QStringLiteral("Nota Fiscal não encontrada para impressão."),
                              ui::MsgDlgType::Warning, ui::mbOK);
        return 0;
    }
}

void EntregaPlantas(hostabi::TF_Devolucao_Nota_Saida& tela, print::TextPrinter& rd, int empresa) {
    switch (empresa) {
    case 4:
        U_Impressao_Nota_Devolucao_Cumbrel_Monsaro::impressao_nota_devolucao_cumbrel_monsaro(tela, rd);
        SilentAbort();
    case 5:
        U_Impressao_Nota_Devolucao_Cumbrel_Calveno::impressao_nota_devolucao_cumbrel_calveno(tela, rd);
        SilentAbort();
    default:
        return;
    }
}

}  // namespace U_Entrega_Devolucao_Cumbrel
