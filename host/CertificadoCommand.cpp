#include "host/CertificadoCommand.h"

#include <functional>
#include <memory>
#include <vector>

#include "host/ExitCodes.h"
#include "host/CertificadoInspecaoAvulsaCommand.h"
#include "host/CertificadoOpcoes.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/DeliveryReport.h"
#include "host/ExportMenu.h"
#include "host/LibraryLoader.h"
#include "host/PrintCommand.h"
#include "host/PrintDestination.h"
#include "host/abi/Abi.h"
#include "host/screens/ImpressaoCertificado.h"
#include "host/screens/TF_CertificadoInspecao.h"
#include "platform/print/Dialogs.h"
#include "platform/print/Output.h"
#include "platform/print/PrintError.h"
#include "platform/sys/Abort.h"
#include "platform/sys/Settings.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

int Uso(QTextStream& err) {
    err << "usage: tarvo-host print --lib Ventrel_2 EXPORT ORDER... [--set CONTROL=VALUE]...\n"
           "                        [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]\n"
           "  ORDER            SEQUENCIAL_PEDIDO of an order of one load, picked in this order\n"
           "  --set C=V        sets the certificate screen's control C (edit, check box 1/0,\n"
           "                   AdrockRadioGroup1 0 to 2, memo, number, date dd/mm/yyyy, time hh:mm)\n"
           "  --preview        show the certificate (nothing is recorded as printed)\n"
           "  --text FILE      the pages as text, one character per column (with --pdf too)\n"
           "  --pdf FILE       the pages as PDF\n"
           "  --port PORT      ESC/P bytes to a device or file path, or socket://HOST:PORT\n"
           "  --queue QUEUE    ESC/P bytes to a CUPS queue as a raw job\n"
        << kPrintExitCodes;
    return 2;
}

// The installation's output of a component: "escp" (its port or queue), "qt" or
// "qt:PRINTER" (Qt's printing), "text:FILE", "pdf:FILE".
std::shared_ptr<print::Output> SaidaDaInstalacao(const QString& componente, const QString& padrao, print::TextPrinter& rd) {
    const QString valor = sys::Settings::Text(QStringLiteral("Certificado/") + componente, padrao);
    const QString tipo = valor.section(u':', 0, 0).trimmed().toLower();
    const QString alvo = valor.section(u':', 1);
    if (tipo == u"qt") return std::make_shared<print::QtPrinterOutput>(alvo);
    if (tipo == u"text" && !alvo.isEmpty()) return std::make_shared<print::GridFileOutput>(alvo);
    if (tipo == u"pdf" && !alvo.isEmpty()) return std::make_shared<print::PdfOutput>(alvo);
    return rd.SaidaConfigurada();
}

// The command line's destination replaces the settings of both components.
void Encaminha(TF_CertificadoInspecao& tela, const Corrida& c, int& paginas) {
    for (print::TextPrinter* rd : {&tela.RDprint1(), &tela.RDprint2()}) EncaminhaComponente(c, *rd, paginas);
}

QString Lista(const QList<double>& pedidos) {
    QStringList textos;
    for (double p : pedidos) textos << QString::number(p, 'f', 0);
    return textos.join(QStringLiteral(", "));
}

int Imprime(const Corrida& c, QTextStream& out, QTextStream& err) {
    const FormularioCertificado* formulario = FormularioDe(c.exportacao);
    if (!formulario) {
        err << "tarvo-host: " << c.exportacao << " is not an export that prints certificates or transit guides\n";
        return 2;
    }
    if (c.pedidos.isEmpty()) {
        out << "no order selected: nothing printed\n";
        return 0;
    }
    BibliotecaCertificado<CertificadoFunction> biblioteca(QStringLiteral("libVentrel_2.so"), c.exportacao);
    HostDatabase banco{HostDatabase::DefaultPath()};
    db::Connection& conexao = banco.Connection();
    OpenHostSession(conexao, HandOver::FromSettings());

    TF_CertificadoInspecao tela(nullptr, conexao);
    tela.EscolheLayout(c.exportacao);
    for (const auto& [controle, valor] : c.valores) {
        QString erro;
        if (!tela.Define(controle, valor, erro)) {
            err << "tarvo-host: " << erro << '\n';
            return 2;
        }
    }
    const QList<double> fora = tela.SelecionaPedidos(c.pedidos);
    for (double pedido : fora)
        err << "tarvo-host: order " << QString::number(pedido, 'f', 0) << " is not on the load of order "
            << QString::number(c.pedidos.first(), 'f', 0) << '\n';
    if (tela.PedidosSelecionados().isEmpty()) return 1;

    KeepUndeliveredBesideDatabase();
    RouteCertificatePrinters(tela);
    int paginas = 0;
    Encaminha(tela, c, paginas);
    Dialogos dialogos(err);
    InstalaDialogos instalados(dialogos);
    int resultado = 0;
    try {
        biblioteca.Executa(conexao, [&](CertificadoFunction imprime) { ImprimeCertificado(tela, *formulario, imprime, c.preview); });
        out << c.exportacao << ": certificate " << tela.edCertificado().trimmed() << " of order(s) "
            << Lista(tela.PedidosSelecionados()) << (c.preview ? " shown, nothing recorded" : " printed");
        if (paginas > 0) out << ", " << paginas << " page(s)";
        for (const QString& f : {c.texto, c.pdf})
            if (!f.isEmpty()) out << ' ' << f;
        out << '\n';
    } catch (const Abort&) {
        // A silent end: a message already said why; nothing was recorded.
    } catch (const print::DeliveryError& e) {
        err << "tarvo-host: " << e.what() << '\n'
            << "tarvo-host: not delivered to the printer: certificate " << tela.edCertificado().trimmed() << " of order(s) "
            << Lista(tela.PedidosSelecionados()) << "; nothing was recorded as printed\n";
        resultado = 1;
    } catch (const std::exception& e) {
        err << "tarvo-host: " << e.what() << '\n';
        resultado = 1;
    }
    return resultado;
}

}  // namespace

void RouteCertificatePrinters(TF_CertificadoInspecao& tela) {
    tela.RDprint1().SetSaida(SaidaDaInstalacao(QStringLiteral("RDprint1"), QStringLiteral("escp"), tela.RDprint1()));
    tela.RDprint2().SetSaida(SaidaDaInstalacao(QStringLiteral("RDprint2"), QStringLiteral("qt"), tela.RDprint2()));
}

ui::Form* CreateCertificateScreen(db::Connection& connection, QObject* owner, const QString& exportacao) {
    if (ExportTelaCertificadoAvulsa(exportacao)) return CreateStandAloneCertificateScreenV2(connection, owner, exportacao);
    auto* tela = new TF_CertificadoInspecao(owner, connection);
    tela->EscolheLayout(exportacao);
    RouteCertificatePrinters(*tela);
    tela->OnImprime = [tela](bool preview) {
        const FormularioCertificado* formulario = FormularioDe(tela->LayoutEscolhido());
        if (!formulario || tela->PedidosSelecionados().isEmpty()) {
            ui::MessageDlg(QStringLiteral("Escolha o layout e marque os pedidos a imprimir."), ui::MsgDlgType::Information, ui::mbOK);
            return;
        }
        try {
            KeepUndeliveredBesideDatabase();
            BibliotecaCertificado<CertificadoFunction>(QStringLiteral("libVentrel_2.so"), formulario->exportacao).Executa(tela->Conexao(), [&](CertificadoFunction imprime) {
                ImprimeCertificado(*tela, *formulario, imprime, preview);
            });
        } catch (const Abort&) {
            // A message already said why; nothing was recorded.
        } catch (const std::exception& e) {
            ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
        }
    };
    return tela;
}

// Without --lib, an export that only the certificate screen prints takes its road,
// when Ventrel_2 carries it: Ventrel_3's stand-alone certificates share its names.
bool SoDaTelaDeCertificado(const QStringList& arguments) {
    const QString exportacao = arguments.value(0);
    return (FormularioDe(exportacao) || ExportTelaCertificadoAvulsa(exportacao)) &&
           FindMenuExport(exportacao, QStringLiteral("libVentrel_2.so")) &&
           !ExportDevolucao(exportacao) && !ExportsNotaFaturada().contains(exportacao) && !ExportsNotaAvulsa().contains(exportacao);
}

std::optional<int> PrintWithLibrary(QStringList& arguments, QTextStream& out, QTextStream& err) {
    QString biblioteca = SoDaTelaDeCertificado(arguments) ? QStringLiteral("Ventrel_2") : QString();
    if (const qsizetype lib = arguments.indexOf(QStringLiteral("--lib")); lib >= 0) {
        if (lib + 1 >= arguments.size()) return Uso(err);
        biblioteca = arguments[lib + 1];
        arguments.remove(lib, 2);
    }
    if (biblioteca.isEmpty() || biblioteca == u"Ventrel_3") return std::nullopt;
    if (biblioteca != u"Ventrel_2") {
        err << "tarvo-host: print knows the libraries Ventrel_3 and Ventrel_2, not " << biblioteca << '\n';
        return 2;
    }
    Corrida corrida;
    if (!Le(arguments, corrida)) return Uso(err);
    if (!CheckDestinations({corrida.texto, corrida.pdf, corrida.porta, corrida.fila}, err)) return 2;
    if (ExportTelaCertificadoAvulsa(corrida.exportacao)) return PrintStandAloneCertificateScreen(corrida, out, err);
    return Imprime(corrida, out, err);
}

}  // namespace host
