#include "host/PrintCommand.h"

#include <QGuiApplication>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "host/CertificadoCommand.h"
#include "host/DeliveryReport.h"
#include "host/ExitCodes.h"
#include "host/ExportMenu.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/PreviewOutput.h"
#include "host/PrintDestination.h"
#include "host/RawFileRoute.h"
#include "host/RunFiles.h"
#include "host/TradeBillPrint.h"
#include "host/CertificadoAvulsoCommand.h"
#include "host/abi/Abi.h"
#include "host/dbpackages/Logon.h"
#include "host/screens/TF_Boletos.h"
#include "host/screens/TF_Devolucao_Nota_Saida.h"
#include "host/screens/TF_Nota_Avulsa.h"
#include "host/screens/TF_Nota_Faturada.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Params.h"
#include "platform/print/CodePage.h"
#include "platform/print/Dialogs.h"
#include "platform/print/Output.h"
#include "platform/print/PrintError.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

using hostabi::DBSyncFunction;
using hostabi::LibExitFunction;
using PrintFunction = void (*)(hostabi::TF_Nota_Faturada*);
using ReturnPrintFunction = void (*)(hostabi::TF_Devolucao_Nota_Saida*, print::TextPrinter*);
using StandAlonePrintFunction = void (*)(hostabi::TF_Nota_Avulsa*, print::TextPrinter*);
using BankSlipPrintFunction = void (*)(db::DataSet*, print::TextPrinter*);

struct Pedido {
    QString exportacao;
    QList<double> chaves;
    std::optional<double> atual;
    double numeroInformado = 0;
    double propriedade = 0;
    int chave = 0;  // the key list the trade bills read
    std::optional<double> primeiroBoleto;
    bool preview = false;
    QString texto, pdf, porta, fila;
    // Printed from a screen: the run prints to the preview (PreviewOutput) and the
    // user's own dialogs show the messages, errors and the preview.
    bool daTela = false;
};

int Uso(QTextStream& err) {
    err << "usage: tarvo-host print EXPORT KEY... [--current KEY] [--given-number N]\n"
           "                        [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]\n"
           "                        [--property ID] [--key 0|2] [--first-slip N]\n"
           "       tarvo-host print --lib Ventrel_2 EXPORT ORDER... (certificates: tarvo-host print --lib Ventrel_2)\n"
           "  KEY              SEQUENCIAL_NOTA_SAIDA of an invoice to print (ID_DEVOLUCAO_CLIENTE\n"
           "                   of a return, for the return exports)\n"
           "  --current KEY    the invoice the screen stands on (default: the first key)\n"
           "  --property ID    returns: the rural property whose address replaces the clients'\n"
           "  --key 2          trade bills: the keys are receivables (Varnique), not invoices\n"
           "  --given-number N number the invoices from N (1 to 999999) instead of the number table\n"
           "  --first-slip N   bank slips: KEY is a receivable; number the slips from N\n"
           "  --preview        show the invoices in the preview (the default with a display)\n"
           "  --text FILE      the pages as text, one character per column (with --pdf too)\n"
           "  --pdf FILE       the pages as PDF\n"
           "  --port PORT      ESC/P bytes to a device or file path, or socket://HOST:PORT\n"
           "  --queue QUEUE    ESC/P bytes to a CUPS queue as a raw job\n"
        << kPrintExitCodes;
    return 2;
}

// The largest number the invoice forms print (six digits).
constexpr qint64 kMaiorNumero = 999999;
// The largest key a double holds exactly.
constexpr qint64 kMaiorChave = qint64(1) << 53;

// A whole number written in decimal digits, within [minimo, maximo]: "2.5",
// "1e20" and the like are refused, never rounded or stored as given.
bool Inteiro(const QString& texto, qint64 minimo, qint64 maximo, double& valor) {
    bool ok = false;
    const qint64 inteiro = texto.toLongLong(&ok, 10);
    if (!ok || inteiro < minimo || inteiro > maximo) return false;
    valor = double(inteiro);
    return true;
}

// What a value must be, as the command line's error names it.
QString Faixa(qint64 minimo, qint64 maximo) {
    return QStringLiteral("a whole number from %1 to %2").arg(minimo).arg(maximo);
}

// A whole number option's value, or the error that names it ("--given-number 0: a
// whole number from 1 to 999999").
QString LeInteiro(const QString& nome, const QString& texto, qint64 minimo, qint64 maximo, double& valor) {
    if (Inteiro(texto, minimo, maximo, valor)) return {};
    return QStringLiteral("%1 %2: %3").arg(nome, texto, Faixa(minimo, maximo));
}

// An option that takes a value: the error for a wrong one, "" when it was read.
QString LeOpcao(const QString& o, const QString& v, Pedido& p) {
    double valor = 0;
    if (o == u"--current" || o == u"--first-slip" || o == u"--key") {
        const QString erro = LeInteiro(o, v, o == u"--key" ? 0 : 1, o == u"--key" ? 2 : kMaiorChave, valor);
        if (!erro.isEmpty()) return erro;
        if (o == u"--current") p.atual = valor;
        else if (o == u"--first-slip") p.primeiroBoleto = valor;
        else p.chave = int(valor);
        return {};
    }
    if (o == u"--given-number") return LeInteiro(o, v, 1, kMaiorNumero, p.numeroInformado);
    if (o == u"--property") return LeInteiro(o, v, 0, kMaiorChave, p.propriedade);
    QString* texto = o == u"--text" ? &p.texto : o == u"--pdf" ? &p.pdf : o == u"--port" ? &p.porta
                   : o == u"--queue" ? &p.fila : nullptr;
    if (!texto) return QStringLiteral("%1: not an option of print").arg(o);
    *texto = v;
    return {};
}

// The command line read into `p`: "" when it is well formed, else what is wrong
// with it (an empty line, or one without its export, is answered with the usage).
std::optional<QString> Le(const QStringList& a, Pedido& p) {
    if (a.isEmpty() || a.first().startsWith(u"--")) return QString();
    p.exportacao = a.first();
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& o = a[i];
        double valor = 0;
        if (o == u"--preview") {
            p.preview = true;
        } else if (!o.startsWith(u"--")) {
            if (!Inteiro(o, 1, kMaiorChave, valor)) return QStringLiteral("KEY %1: %2").arg(o, Faixa(1, kMaiorChave));
            p.chaves << valor;
        } else if (i + 1 >= a.size()) {
            return QStringLiteral("%1: needs a value").arg(o);
        } else if (const QString erro = LeOpcao(o, a[++i], p); !erro.isEmpty()) {
            return erro;
        }
    }
    const int destinos = int(p.preview) + int(!p.texto.isEmpty() || !p.pdf.isEmpty()) + int(!p.porta.isEmpty()) +
                         int(!p.fila.isEmpty());
    if (destinos > 1) return QStringLiteral("one destination at most: --preview, --text/--pdf, --port or --queue");
    return std::nullopt;
}

// No one answers dialogs on a command line: the set-up dialog takes the options,
// messages and errors go to standard error. With a display the preview window is shown
// (the dialogs installed before the run show it). A screen's run answers the set-up
// dialog the same way but leaves errors and the preview to the user's dialogs.
class DialogosDeLinha : public print::Dialogs, public ui::Dialogs {
public:
    DialogosDeLinha(const Pedido& pedido, DeliveryReport& relatorio, std::shared_ptr<RunFiles> arquivos,
                    QTextStream& err)
        : pedido_(pedido), relatorio_(relatorio), arquivos_(std::move(arquivos)), err_(err),
          anteriores_(print::Dialogs::Current()) {}
    bool Setup(print::SetupChoices& escolha) override {
        escolha.preview = pedido_.preview;
        if (!pedido_.porta.isEmpty()) escolha.usaGerenciador = false, escolha.porta = pedido_.porta;
        if (!pedido_.fila.isEmpty()) escolha.usaGerenciador = true, escolha.impressora = pedido_.fila;
        return true;
    }
    // No one looks at a preview without a display: unless the command line asked
    // only to see the documents, a layout's preview goes where its print button
    // sends it, and one the layout does not let print still reaches the run's files.
    void Preview(const print::PreviewRequest& pedido) override {
        if (pedido_.daTela || HasDisplay()) {
            anteriores_.Preview(pedido);
            return;
        }
        if (pedido_.preview) return;
        if (pedido.botaoImprimir == print::EstadoBotao::Ativo) {
            pedido.imprimir();
        } else if (arquivos_) {
            try {
                arquivos_->Deliver(pedido.document, pedido.setup);
            } catch (const print::DeliveryError&) {
                throw;
            } catch (const print::PrintError& e) {
                throw arquivos_->Kept(e, pedido.document, pedido.setup);
            }
            relatorio_.Delivered(pedido.document);
        }
    }
    void Error(const QString& texto) override {
        if (pedido_.daTela) return anteriores_.Error(texto);
        err_ << "tarvo-host: " << texto << '\n' << Qt::flush;
    }
    void Undelivered(const print::DeliveryError& erro) override { relatorio_.Failed(erro); }
    int Message(const ui::DialogRequest& r) override {
        err_ << "tarvo-host: " << r.text << '\n' << Qt::flush;
        return ui::mrOk;
    }
    bool Input(const ui::DialogRequest&, QString&) override { return false; }
    bool File(const ui::DialogRequest&, QString&) override { return false; }
    int RunModal(ui::Form&) override { return ui::mrCancel; }

private:
    const Pedido& pedido_;
    DeliveryReport& relatorio_;
    const std::shared_ptr<RunFiles> arquivos_;
    QTextStream& err_;
    print::Dialogs& anteriores_;
};

// The message boxes of the run go to the command line's dialogs while it lasts.
class InstalaMensagens {
public:
    explicit InstalaMensagens(ui::Dialogs* dialogos) : anteriores_(ui::Dialogs::Install(dialogos)) {}
    ~InstalaMensagens() { ui::Dialogs::Install(anteriores_); }
    InstalaMensagens(const InstalaMensagens&) = delete;
    InstalaMensagens& operator=(const InstalaMensagens&) = delete;

private:
    ui::Dialogs* anteriores_;
};

// The host's session with Ventrel_3 loaded: the database, its user and company,
// the hand-over rows and the library.
struct Ambiente {
    HostDatabase banco{HostDatabase::DefaultPath()};
    db::Connection& conexao = banco.Connection();
    Library biblioteca{LibraryFolder(), QStringLiteral("libVentrel_3.so")};

    Ambiente() {
        const HandOver handOver = HandOver::FromSettings();
        OpenHostSession(conexao, handOver);
        WriteHandOver(conexao, handOver);
    }
};

// Binds the library with DBSync, calls the export through `chama` with the
// command line's dialogs, and releases it with LibExit: 0 when the run ended,
// normally or silently, 1 when an error stopped it or a document did not reach
// the printer (told once, by the report).
int Executa(const Pedido& pedido, Ambiente& ambiente, DeliveryReport& relatorio,
            const std::shared_ptr<RunFiles>& arquivos, const std::function<void()>& chama, QTextStream& err) {
    const auto dbSync = ambiente.biblioteca.Function<DBSyncFunction>(QStringLiteral("DBSync"));
    const auto libExit = ambiente.biblioteca.Function<LibExitFunction>(QStringLiteral("LibExit"));
    Pedido comPreview = pedido;
    comPreview.preview = pedido.preview || (!pedido.daTela && HasDisplay() && pedido.texto.isEmpty() &&
                                            pedido.pdf.isEmpty() && pedido.porta.isEmpty() && pedido.fila.isEmpty());
    DialogosDeLinha dialogos(comPreview, relatorio, arquivos, err);
    print::ScopedDialogs impressao(dialogos);
    std::optional<InstalaMensagens> mensagens;
    if (!pedido.daTela) mensagens.emplace(&dialogos);
    int resultado = 0;
    try {
        dbSync(nullptr, &ambiente.conexao, nullptr);
        chama();
    } catch (const Abort&) {
        // A silent end: a plant's layout printed the run, or a message already said why.
    } catch (const print::DeliveryError& e) {
        relatorio.Failed(e);
    } catch (const std::exception& e) {
        err << "tarvo-host: " << e.what() << '\n';
        resultado = 1;
    }
    // The run's files end with it; what they can't complete did not arrive.
    try {
        if (arquivos) arquivos->Finish();
    } catch (const print::DeliveryError& e) {
        relatorio.FailedAll(e);
    }
    libExit();
    relatorio.Tell(ambiente.conexao, err);
    return relatorio.AnyFailed() ? 1 : resultado;
}

// The destination the command line names replaces the one the screen's printer
// components would use, whatever port, queue or spooler switch a layout sets on
// them; a screen's run shows the pages in the preview, from which the user sends
// them; without either, each component prints where its settings say at the time.
std::shared_ptr<print::Output> DestinoDaLinha(const Pedido& pedido, print::TextPrinter& impressora,
                                              const std::shared_ptr<RunFiles>& arquivos) {
    if (arquivos) return arquivos;
    if (!pedido.porta.isEmpty()) return std::make_shared<print::PortOutput>(pedido.porta, impressora.PaginaDeCodigo);
    if (!pedido.fila.isEmpty()) return std::make_shared<print::SpoolerOutput>(pedido.fila, impressora.PaginaDeCodigo);
    if (pedido.daTela) return std::make_shared<PreviewOutput>(impressora);
    return nullptr;
}

// What every printer component of the screen delivers goes through the report.
// The files, when named, are shared by all of them: they take every page of the run.
std::shared_ptr<RunFiles> Encaminha(const Pedido& pedido, DeliveryReport& relatorio,
                                    std::initializer_list<print::TextPrinter*> impressoras) {
    std::shared_ptr<RunFiles> arquivos;
    if (!pedido.texto.isEmpty() || !pedido.pdf.isEmpty())
        arquivos = std::make_shared<RunFiles>(pedido.texto, pedido.pdf, (*impressoras.begin())->PaginaDeCodigo);
    for (print::TextPrinter* impressora : impressoras) relatorio.Route(*impressora, DestinoDaLinha(pedido, *impressora, arquivos));
    return arquivos;
}

// An unknown code page is refused before the run numbers anything; pages that
// failed are kept beside the database unless the settings say where.
bool PreparaEntrega(std::initializer_list<print::TextPrinter*> impressoras, QTextStream& err) {
    KeepUndeliveredBesideDatabase();
    try {
        for (print::TextPrinter* impressora : impressoras) print::CodePage{impressora->PaginaDeCodigo};
    } catch (const print::PrintError& e) {
        err << "tarvo-host: " << e.what() << '\n';
        return false;
    }
    return true;
}

void Resumo(const Pedido& pedido, const DeliveryReport& relatorio, QTextStream& out) {
    out << pedido.exportacao << ": " << relatorio.Pages() << " page(s)";
    for (const QString& f : {pedido.texto, pedido.pdf})
        if (!f.isEmpty()) out << ' ' << f;
}

// The run's invoices or returns with the number the database recorded for each
// ("none" for one that was never printed), and the greatest of them as the last
// number, which a run that recorded none does not claim.
void NumerosGravados(const DeliveryReport& relatorio, db::Connection& conexao, const char* documentos, QTextStream& out) {
    QStringList itens;
    std::optional<double> ultimo;
    for (const auto& [chave, numero] : relatorio.Recorded(conexao)) {
        itens << QString::number(chave, 'f', 0) + QStringLiteral(" -> ") +
                     (numero ? QString::number(*numero, 'f', 0) : QStringLiteral("none"));
        if (numero && (!ultimo || *numero > *ultimo)) ultimo = numero;
    }
    if (itens.isEmpty()) return;
    out << ", " << documentos << ' ' << itens.join(QStringLiteral(", "));
    if (ultimo) out << ", last number " << QString::number(*ultimo, 'f', 0);
}

// The screen's print dialog and the layouts' set-up dialogs show the command
// line's choices (the preview among them).
void EscolhaDaLinha(TF_Nota_Faturada& tela) {
    print::SetupChoices escolha = tela.EscolhaAtual();
    print::Dialogs::Current().Setup(escolha);
    tela.AplicaEscolha(escolha);
}

// Each key that names no record is reported by number; the run goes on with the
// others. Returns the keys that name one, in order. `tabela` and `coluna` come
// from the fixed list below, never from input.
QList<double> ChavesComRegistro(db::Connection& conexao, const Pedido& pedido, const QString& tabela,
                                const QString& coluna, const char* registro, QTextStream& err) {
    QList<double> achadas;
    for (double chave : pedido.chaves) {
        db::Params p;
        p.Add(QStringLiteral("CHAVE"), chave);
        db::NativeStatement existe =
            conexao.Prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :CHAVE").arg(tabela, coluna));
        existe.Bind(p);
        if (existe.Step()) achadas << chave;
        else err << "tarvo-host: there is no " << registro << ' ' << QString::number(chave, 'f', 0) << '\n';
    }
    return achadas;
}

QList<double> NotasComRegistro(db::Connection& conexao, const Pedido& pedido, QTextStream& err) {
    return ChavesComRegistro(conexao, pedido, QStringLiteral("TARVO_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"),
                             "invoice", err);
}

// The screen stands on the record the command line names, or on the first one
// selected that exists; false when the named record is not among them.
template <typename Tela>
bool Posiciona(Tela& tela, const Pedido& pedido, const QList<double>& existentes, const char* registro, QTextStream& err) {
    tela.Seleciona(pedido.chaves);
    const double atual = pedido.atual.value_or(existentes.value(0, pedido.chaves.first()));
    if (tela.PosicionaEm(atual) || !pedido.atual) return true;
    err << "tarvo-host: there is no " << registro << ' ' << atual << '\n';
    return false;
}

int ImprimeNotas(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<PrintFunction>(pedido.exportacao);
    TF_Nota_Faturada tela(ambiente.conexao);
    if (!Posiciona(tela, pedido, NotasComRegistro(ambiente.conexao, pedido, err), "invoice", err)) return 1;
    tela.NumeroInformado = pedido.numeroInformado;
    tela.NumeroAtual = pedido.numeroInformado;
    const auto impressoras = {&tela.RDprint(), &tela.RDprint1(), &tela.RDprint4(), &tela.RDprintObrelin(),
                              &tela.RDprintCaspiro()};
    if (!PreparaEntrega(impressoras, err)) return 1;
    DeliveryReport relatorio(pedido.chaves, DocumentKind::Invoice);
    relatorio.Follow(tela.Q_Imprime_Nota(), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const auto arquivos = Encaminha(pedido, relatorio, impressoras);
    const int resultado =
        Executa(pedido, ambiente, relatorio, arquivos, [&] { EscolhaDaLinha(tela); imprime(&tela); }, err);
    Resumo(pedido, relatorio, out);
    NumerosGravados(relatorio, ambiente.conexao, "invoices", out);
    out << '\n';
    return resultado;
}

// A run on one printer component (`chama` calls the export), reported for `chaves`.
int ImprimeNaImpressora(const Pedido& pedido, Ambiente& ambiente, print::TextPrinter& impressora,
                        const QList<double>& chaves, DocumentKind tipo, const std::function<void()>& chama,
                        QTextStream& out, QTextStream& err) {
    if (!PreparaEntrega({&impressora}, err)) return 1;
    DeliveryReport relatorio(chaves, tipo);
    const auto arquivos = Encaminha(pedido, relatorio, {&impressora});
    const RawFileRoute arquivoPronto(pedido.porta, pedido.fila, arquivos, relatorio);
    const int resultado = Executa(pedido, ambiente, relatorio, arquivos, chama, err);
    Resumo(pedido, relatorio, out);
    if (tipo == DocumentKind::Invoice || tipo == DocumentKind::Return)
        NumerosGravados(relatorio, ambiente.conexao, tipo == DocumentKind::Invoice ? "invoices" : "returns", out);
    out << '\n';
    return resultado;
}

// The screens with a single printer component take the rural property chosen and
// hand the export both the screen and that component.
template <typename Tela, typename Funcao>
int ImprimePelaTela(const Pedido& pedido, Ambiente& ambiente, Tela& tela, Funcao imprime, DocumentKind tipo,
                    QTextStream& out, QTextStream& err) {
    tela.PropriedadeRural = pedido.propriedade;
    return ImprimeNaImpressora(pedido, ambiente, tela.RDprint(), pedido.chaves, tipo,
                               [&] { imprime(&tela, &tela.RDprint()); }, out, err);
}

// The return screen with the returns selected; the export prints them through
// the screen's printer component.
int ImprimeDevolucoes(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<ReturnPrintFunction>(pedido.exportacao);
    TF_Devolucao_Nota_Saida tela(ambiente.conexao);
    const QList<double> devolucoes = ChavesComRegistro(ambiente.conexao, pedido, QStringLiteral("TARVO_VEN.DEVOLUCAO_CLIENTE"),
                                                       QStringLiteral("ID_DEVOLUCAO_CLIENTE"), "return", err);
    if (!Posiciona(tela, pedido, devolucoes, "return", err)) return 1;
    return ImprimePelaTela(pedido, ambiente, tela, imprime, DocumentKind::Return, out, err);
}

// The stand-alone invoice screen with the invoices selected; the export prints
// them through the screen's printer component.
int ImprimeAvulsas(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<StandAlonePrintFunction>(pedido.exportacao);
    TF_Nota_Avulsa tela(ambiente.conexao);
    NotasComRegistro(ambiente.conexao, pedido, err);
    tela.Seleciona(pedido.chaves);
    return ImprimePelaTela(pedido, ambiente, tela, imprime, DocumentKind::Invoice, out, err);
}

// The trade bills: their component prints like the screen's others, the text
// files go where the command line says, and the host commits the marks.
int ImprimeDuplicatas(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<PrintFunction>(pedido.exportacao);
    TF_Nota_Faturada tela(ambiente.conexao);
    const bool titulos = pedido.chave == 2;
    if (titulos)
        ChavesComRegistro(ambiente.conexao, pedido, QStringLiteral("TARVO_FIN.TITULO_RECEBER"),
                          QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), "receivable", err);
    else
        NotasComRegistro(ambiente.conexao, pedido, err);
    if (!SelecionaDuplicatas(tela, ambiente.conexao, pedido.chave, pedido.chaves, pedido.atual, err)) return 1;
    print::TextPrinter& rd = tela.RDPrintDup();
    if (!PreparaEntrega({&rd}, err)) return 1;
    DeliveryReport relatorio(pedido.chaves, titulos ? DocumentKind::Receivable : DocumentKind::Invoice);
    relatorio.Follow(pedido.exportacao == u"ex_impressao_duplicata_caspiro" ? tela.Q_Impressao_Duplicata_Caspiro()
                                                                            : tela.Q_Impressao_Duplicata(),
                     titulos ? QStringLiteral("SEQUENCIAL_TITULO_RECEBER") : QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const auto arquivos = Encaminha(pedido, relatorio, {&rd});
    // The bills written as a file reach the component's port or queue through the
    // run's route, which counts them.
    std::optional<RawFileRoute> arquivoPronto;
    if (DuplicataEmArquivo(pedido.exportacao)) {
        DestinoDoArquivo(rd, pedido.texto, pedido.porta, pedido.fila);
        arquivoPronto.emplace(rd.UsaGerenciadorImpr ? QString() : rd.PortaComunicacao,
                              rd.UsaGerenciadorImpr ? rd.Impressora : QString(), nullptr, relatorio);
    }
    const int resultado = Executa(pedido, ambiente, relatorio, arquivos,
                                  [&] { ChamaEConfirma(ambiente.conexao, [&] { imprime(&tela); }); }, err);
    Resumo(pedido, relatorio, out);
    out << '\n';
    return resultado;
}

// The host's slip call with the receivables selected that exist: the export prints
// its dataset on its printer component.
int ImprimeBoletos(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<BankSlipPrintFunction>(pedido.exportacao);
    TF_Boletos tela(ambiente.conexao);
    const QList<double> titulos = ChavesComRegistro(ambiente.conexao, pedido, QStringLiteral("TARVO_FIN.TITULO_RECEBER"),
                                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), "receivable", err);
    tela.Seleciona(titulos, pedido.primeiroBoleto.value_or(tela.ProximoBoleto()));
    return ImprimeNaImpressora(pedido, ambiente, tela.RDprint(), titulos, DocumentKind::BankSlip,
                               [&] { imprime(&tela.Q_Boletos(), &tela.RDprint()); }, out, err);
}

int Imprime(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    if (ExportsBoleto().contains(pedido.exportacao)) {
        if (!pedido.chaves.isEmpty()) return ImprimeBoletos(pedido, out, err);
        out << "no receivable selected: nothing printed\n";
        return 0;
    }
    const bool devolucao = ExportDevolucao(pedido.exportacao);
    const bool avulsa = ExportsNotaAvulsa().contains(pedido.exportacao);
    if (!devolucao && !avulsa && !ExportsNotaFaturada().contains(pedido.exportacao)) {
        err << "tarvo-host: " << pedido.exportacao << " is not an export that prints invoices or returns\n";
        return 2;
    }
    if (pedido.chaves.isEmpty()) {
        out << "no " << (devolucao ? "return" : "invoice") << " selected: nothing printed\n";
        return 0;
    }
    if (avulsa) return ImprimeAvulsas(pedido, out, err);
    if (ExportDuplicata(pedido.exportacao)) return ImprimeDuplicatas(pedido, out, err);
    return devolucao ? ImprimeDevolucoes(pedido, out, err) : ImprimeNotas(pedido, out, err);
}

}  // namespace

namespace {

QStringList ExportsOfKind(ExportKind kind) {
    QStringList names;
    for (const MenuExport& entry : MenuExports())
        if (entry.kind == kind) names << entry.name;
    return names;
}

}  // namespace

const QStringList& ExportsNotaFaturada() {
    static const QStringList exports = ExportsOfKind(ExportKind::NotaFaturada);
    return exports;
}

const QStringList& ExportsNotaAvulsa() {
    static const QStringList exports = ExportsOfKind(ExportKind::NotaAvulsa);
    return exports;
}

const QStringList& ExportsBoleto() {
    static const QStringList exports = ExportsOfKind(ExportKind::Boleto);
    return exports;
}

bool ExportDevolucao(const QString& exportacao) {
    return exportacao.startsWith(u"ex_", Qt::CaseInsensitive) && exportacao.contains(u"devolucao", Qt::CaseInsensitive);
}

bool HasDisplay() {
    return QGuiApplication::platformName() != u"offscreen" && QGuiApplication::platformName() != u"minimal";
}

int PrintFromScreen(const QString& exportacao, const QList<double>& chaves, std::optional<double> atual,
                    QTextStream& out, QTextStream& err) {
    Pedido pedido;
    pedido.exportacao = exportacao;
    pedido.chaves = chaves;
    pedido.atual = atual;
    pedido.daTela = true;
    return Imprime(pedido, out, err);
}

int PrintMain(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QStringList argumentos = arguments;
    if (const std::optional<int> certificado = PrintWithLibrary(argumentos, out, err)) return *certificado;
    if (const std::optional<int> avulso = PrintStandAloneCertificate(argumentos, out, err)) return *avulso;
    Pedido pedido;
    if (const std::optional<QString> erro = Le(argumentos, pedido)) {
        if (erro->isEmpty()) return Uso(err);
        err << "tarvo-host print: " << *erro << " (tarvo-host print for its options)\n";
        return 2;
    }
    if (!CheckDestinations({pedido.texto, pedido.pdf, pedido.porta, pedido.fila}, err)) return 2;
    return Imprime(pedido, out, err);
}

}  // namespace host
