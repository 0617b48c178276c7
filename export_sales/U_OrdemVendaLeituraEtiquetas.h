#pragma once
// Reading box and pallet labels into another export order. The operator reads
// labels with the station's serial barcode reader (or types them with "Manual"
// ticked); each valid box, or the whole pallet it is on, moves from the origin
// order to the destination at once. Refusals appear in the borderless message
// window, which closes itself after three seconds when the company's production
// parameters ask for it, so reading goes on without the keyboard.
//
// The reader's port comes from the station's peripheral parameters for the
// current company; a port that cannot be set up leaves typing as the way in.
#include <QPointer>
#include <QTimer>
#include <memory>

#include "framework/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/sys/ComDataPacket.h"
#include "platform/sys/ComPort.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/StdCtrls.h"

namespace U_ImpressaoEtiquetasMensagem {
class TF_ImpressaoEtiquetasMensagem;
}

namespace U_OrdemVendaLeituraEtiquetas {

class TF_OrdemVendaLeituraEtiquetas : public C_DetailGrid5::TF_DetailGrid5 {
public:
    explicit TF_OrdemVendaLeituraEtiquetas(QObject* owner = nullptr);
    ~TF_OrdemVendaLeituraEtiquetas() override;

    QString DadosEntrada;
    QString numero_caixa;
    QString numero_pallet;
    int tot_caixas = 0;
    double OrdemVendaOrigem = 0;
    double OrdemVendaDestino = 0;
    // The product code typed in the transfer form: every box and pallet read
    // must be of it.
    QString CodigoProduto;
    // The station's peripheral parameters. Only the reader type is consulted:
    // 'S' has the port drop null characters while a message is shown. Nothing
    // fills the record, so the port never does.
    struct TParametroPeriferico {
        QString TipoLeitor;
    } parametroPeriferico;

    ui::Edit* EdtCodBar;
    ui::CheckBox* checkManual;
    ui::Label* Label4;
    ui::Label* lblOrigem;
    ui::Label* lblDestino;
    ui::Label* lblProduto;
    ui::SpeedButton* B_Configurar;

    sys::ComPort ComPortLeitor;
    sys::ComDataPacket ComDataPacketLeitor{ComPortLeitor};
    // Presses "&OK" of the message window; 3000 ms, one shot, started by a message.
    QTimer Timer2;

    std::unique_ptr<db::Query> Q_ParametroLeitor, Q_Parametros, Q_ParametroCodigoBarras, Q_LoteEntrada,
        Q_BuscaPallet, Q_ParametroNumeroEtiqueta, Q_MoveCaixa, Q_MoveCaixasPallet, Q_MovePallet;

    QPointer<U_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem> F_ImpressaoEtiquetasMensagem;

    void FormShow(QObject* sender) override;
    // One read, from the port or from the manual box.
    void LeituraDados(const QString& dados);
    void ComDataPacketLeitorPacket(const QString& packet);
    void checkManualClick(QObject* sender);
    void EdtCodBarKeyPress(QObject* sender, QChar& key);
    void EdtCodBarExit(QObject* sender);
    void B_ConfigurarClick(QObject* sender);
    void Timer2Timer(QObject* sender);
    void AcumulaCaixas(int caixas);

private:
    void ConfiguraLeitor();
    void LeCaixa();
    void LePallet();
    void MoveCaixa();
    void MovePallet(int caixas);
    // A read typed in the manual box.
    void LeManual();
    // The message window of this showing, made by the application on first use.
    U_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem& Janela();
    // The message window with only "&OK"; the timer closes it when asked.
    void Mensagem(const QString& texto, bool automatica = true);
    [[noreturn]] void Recusa(const QString& texto);
    bool MensagemAutomatica() const;
};

}  // namespace U_OrdemVendaLeituraEtiquetas
