#include "host/CertificadoAvulsoCommand.h"

#include <stdexcept>
#include <vector>

#include "host/ExitCodes.h"
#include "host/CertificadoOpcoes.h"
#include "host/DeliveryReport.h"
#include "host/HostDatabase.h"
#include "host/PrintDestination.h"
#include "host/screens/DefineControle.h"
#include "host/screens/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/print/PrintError.h"
#include "platform/print/TextPrinter.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

using CertificadoAvulsoFunction = void (*)(hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao**);

// The page each layout needs on RDprint1 and the report text it reads. The design
// page (44 x 142) stays unless a layout prints beyond it: the Pristano footer's
// date runs down to line 51 and out to column 151, the Cumbrel family's footers
// down to their last line and their years out to column 153. The Falquim guide
// sets its own page length.
struct FormularioAvulso {
    QString exportacao;
    int linhas;
    int colunas;
    bool hexando;
};

const std::vector<FormularioAvulso>& Formularios() {
    // clang-format off
    static const std::vector<FormularioAvulso> tabela{
        {QStringLiteral("ex_impressao_certificado_sanitario_quelvar"),  44, 142, false},
        {QStringLiteral("ex_ImpressaoGuiaTransitoQuelvar"),             44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_pristano"), 53, 156, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_selvono"),  44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel"),           50, 153, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_perudal"),   47, 153, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_cumbrel_rosteiro"),  53, 153, false},
        {QStringLiteral("ex_ImpressaoCertificadoSanitarioCumbrelQuebral"),       50, 153, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_sorvanha"),          49, 153, false},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel"),                   51, 153, false},
        {QStringLiteral("ex_impressao_guia_transito_cumbrel_perudal"),           47, 153, false},
        {QStringLiteral("ex_impressao_guia_transito_falquim"),                   44, 142, false},
        {QStringLiteral("ex_ImpressaoGuiaTransitoCumbrelQuebral"),               50, 153, false},
        {QStringLiteral("ex_impressao_guia_transito_quebral"),                   44, 144, true},
        {QStringLiteral("ex_impressao_guia_transito_gelmonte"), 44, 142, false},
        {QStringLiteral("ex_impressaoGuiaTransitoHexando"), 44, 142, true},
        {QStringLiteral("ex_impressao_guia_transito_hexando_bormeira"), 44, 142, true},
        {QStringLiteral("ex_impressao_guia_transito_pristano"), 53, 156, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_tenquara"), 44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_avulso_dumarel"), 44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_kavori"), 44, 142, false},
        {QStringLiteral("ex_impressao_guia_transito_tenquara"), 44, 142, false},
        {QStringLiteral("ex_impressao_guia_transito_avulso_dumarel"), 52, 142, false},  // the long frame dates at line 49
        {QStringLiteral("ex_impressao_guia_transito_kavori"), 44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorvento"),      44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_lorventonorte"), 44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_mirandel"),      44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_astomar"),       44, 142, false},
        {QStringLiteral("ex_impressao_certificado_sanitario_ferlanda"),      44, 142, false},
        {QStringLiteral("ex_impressao_guia_transito_lorvento"),              44, 142, false},
    };
    // clang-format on
    return tabela;
}

const FormularioAvulso* FormularioDe(const QString& exportacao) {
    for (const FormularioAvulso& f : Formularios())
        if (f.exportacao == exportacao) return &f;
    return nullptr;
}

int Uso(QTextStream& err) {
    err << "usage: tarvo-host print --lib Ventrel_3 EXPORT INVOICE [--set CONTROL=VALUE]...\n"
           "                        [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]\n"
           "  INVOICE          SEQUENCIAL_NOTA_SAIDA of a printed stand-alone invoice\n"
           "  --set C=V        sets the parameter screen's control C (edit, memo, number, time hh:mm)\n"
           "                   or the host's field DeslocamentoColuna or OpcaoGuia (a whole number)\n"
        << kPrintExitCodes;
    return 2;
}

// The host's own fields first, then the screen's controls.
bool Define(TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela, const QString& controle, const QString& valor, QString& erro) {
    int* campo = controle == u"DeslocamentoColuna" ? &tela.DeslocamentoColuna
                 : controle == u"OpcaoGuia"        ? &tela.OpcaoGuia
                                                   : nullptr;
    if (!campo) return DefineControle(tela, controle, valor, erro);
    bool ok = false;
    const int numero = valor.toInt(&ok);
    if (ok) *campo = numero;
    else erro = QStringLiteral("%1 does not take the value \"%2\"").arg(controle, valor);
    return ok;
}

// Opens the document on RDprint1 as the host does, calls the export with the
// screen variable's address and closes the document, which delivers it.
void ImprimeNaTela(TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela, CertificadoAvulsoFunction imprime) {
    hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao* variavel = &tela;
    ImprimeNoDocumento(tela.RDprint1(), [&] { imprime(&variavel); });
}

// The run on a screen the host prepared: the invoice's report and company, the
// layout's page, the export called through Ventrel_3.
void ImprimeNota(TF_Rel_Nota_Avulsa_Certificado_Inspecao& tela, const FormularioAvulso& formulario, double nota) {
    if (!tela.AbreNota(nota, formulario.hexando))
        throw std::runtime_error(QStringLiteral("%1 is not a printed stand-alone invoice").arg(nota, 0, 'f', 0).toStdString());
    print::TextPrinter& rd = tela.RDprint1();
    rd.TamanhoQteLinhas = formulario.linhas;
    rd.TamanhoQteColunas = formulario.colunas;
    KeepUndeliveredBesideDatabase();
    BibliotecaCertificado<CertificadoAvulsoFunction>(QStringLiteral("libVentrel_3.so"), formulario.exportacao)
        .Executa(tela.Conexao(), [&](CertificadoAvulsoFunction imprime) { ImprimeNaTela(tela, imprime); });
}

int Imprime(const Corrida& c, const FormularioAvulso& formulario, QTextStream& out, QTextStream& err) {
    if (c.pedidos.isEmpty()) {
        out << "no invoice selected: nothing printed\n";
        return 0;
    }
    if (c.pedidos.size() > 1) return Uso(err);
    const QString nota = QString::number(c.pedidos.first(), 'f', 0);
    HostDatabase banco{HostDatabase::DefaultPath()};
    db::Connection& conexao = banco.Connection();
    OpenHostSession(conexao, HandOver::FromSettings());

    TF_Rel_Nota_Avulsa_Certificado_Inspecao tela(nullptr, conexao);
    for (const auto& [controle, valor] : c.valores) {
        QString erro;
        if (!Define(tela, controle, valor, erro)) {
            err << "tarvo-host: " << erro << '\n';
            return 2;
        }
    }
    tela.RDprint1().OpcoesPreview.Preview = c.preview;
    int paginas = 0;
    EncaminhaComponente(c, tela.RDprint1(), paginas);
    Dialogos dialogos(err, !c.preview);
    InstalaDialogos instalados(dialogos);
    try {
        ImprimeNota(tela, formulario, c.pedidos.first());
    } catch (const Abort&) {
        return 0;  // a message already said why
    } catch (const LoadError&) {
        throw;
    } catch (const print::DeliveryError& e) {
        err << "tarvo-host: " << e.what() << '\n'
            << "tarvo-host: not delivered to the printer: " << c.exportacao << " of stand-alone invoice " << nota << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return 1;
    }
    out << c.exportacao << ": stand-alone invoice " << nota << (c.preview ? " shown" : " printed");
    if (paginas > 0) out << ", " << paginas << " page(s)";
    for (const QString& f : {c.texto, c.pdf})
        if (!f.isEmpty()) out << ' ' << f;
    out << '\n';
    return 0;
}

}  // namespace

QStringList ExportsCertificadoAvulso() {
    QStringList exportacoes;
    for (const FormularioAvulso& f : Formularios()) exportacoes << f.exportacao;
    return exportacoes;
}

std::optional<int> PrintStandAloneCertificate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const FormularioAvulso* formulario = FormularioDe(arguments.value(0));
    if (!formulario) return std::nullopt;
    Corrida corrida;
    if (!Le(arguments, corrida)) return Uso(err);
    if (!CheckDestinations({corrida.texto, corrida.pdf, corrida.porta, corrida.fila}, err)) return 2;
    return Imprime(corrida, *formulario, out, err);
}

ui::Form* CreateStandAloneCertificateScreen(db::Connection& connection, QObject* owner, const QString& exportacao) {
    auto* tela = new TF_Rel_Nota_Avulsa_Certificado_Inspecao(owner, connection);
    tela->OnImprime = [tela, exportacao](double nota) {
        try {
            ImprimeNota(*tela, *FormularioDe(exportacao), nota);
        } catch (const Abort&) {
            // A message already said why.
        } catch (const std::exception& e) {
            ui::MessageDlg(QString::fromUtf8(e.what()), ui::MsgDlgType::Error, ui::mbOK);
        }
    };
    return tela;
}

}  // namespace host
