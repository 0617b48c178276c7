#include "host/CertificadoInspecaoAvulsaCommand.h"

#include "host/CertificadoOpcoes.h"
#include "host/DeliveryReport.h"
#include "host/HostDatabase.h"
#include "host/screens/DefineControle.h"
#include "host/screens/TF_CertificadoInspecaoAvulsa.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

using Funcao = void (*)(hostabi::TF_CertificadoInspecaoAvulsa*);

// A setting a run left on RDprint1 never carries into the next.
void Imprime(TF_CertificadoInspecaoAvulsa& tela, const QString& exportacao) {
    BibliotecaCertificado<Funcao>(QStringLiteral("libVentrel_2.so"), exportacao).Executa(tela.Conexao(), [&](Funcao imprime) {
        tela.RestauraImpressora();
        ImprimeNoDocumento(tela.RDprint1(), [&] { imprime(&tela); });
    });
}

}  // namespace

bool ExportTelaCertificadoAvulsa(const QString& exportacao) {
    return exportacao == u"ex_impressao_certificado_sanitario_avulso_mirandel" ||
           exportacao == u"ex_impressao_guia_transito_avulso_mirandel";
}

int PrintStandAloneCertificateScreen(const Corrida& c, QTextStream& out, QTextStream& err) {
    HostDatabase banco{HostDatabase::DefaultPath()};
    db::Connection& conexao = banco.Connection();
    OpenHostSession(conexao, HandOver::FromSettings());
    TF_CertificadoInspecaoAvulsa tela(nullptr, conexao);
    for (const auto& [controle, valor] : c.valores) {
        QString erro;
        if (!DefineControle(tela, controle, valor, erro)) {
            err << "tarvo-host: " << erro << '\n';
            return 2;
        }
    }
    tela.RDprint1().OpcoesPreview.Preview = c.preview;
    int paginas = 0;
    EncaminhaComponente(c, tela.RDprint1(), paginas);
    KeepUndeliveredBesideDatabase();
    Dialogos dialogos(err, !c.preview);
    InstalaDialogos instalados(dialogos);
    try {
        Imprime(tela, c.exportacao);
    } catch (const Abort&) {
        return 0;  // a message already said why
    } catch (const LoadError&) {
        throw;
    } catch (const print::DeliveryError& e) {
        err << "tarvo-host: " << e.what() << '\n' << "tarvo-host: not delivered to the printer: " << c.exportacao << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return 1;
    }
    out << c.exportacao << ": stand-alone certificate " << tela.Edit8().trimmed() << (c.preview ? " shown" : " printed");
    if (paginas > 0) out << ", " << paginas << " page(s)";
    for (const QString& f : {c.texto, c.pdf})
        if (!f.isEmpty()) out << ' ' << f;
    out << '\n';
    return 0;
}

ui::Form* CreateStandAloneCertificateScreenV2(db::Connection& connection, QObject* owner, const QString& exportacao) {
    auto* tela = new TF_CertificadoInspecaoAvulsa(owner, connection);
    tela->OnImprime = [tela, exportacao] {
        try {
            Imprime(*tela, exportacao);
        } catch (const Abort&) {
            // A message already said why.
        } catch (const std::exception& e) {
            ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
        }
    };
    return tela;
}

}  // namespace host
