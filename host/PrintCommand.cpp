#include "host/PrintCommand.h"

#include <QGuiApplication>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "host/ExportMenu.h"
#include "host/HandOver.h"
#include "host/HostDatabase.h"
#include "host/LibraryLoader.h"
#include "host/PreviewOutput.h"
#include "host/abi/Abi.h"
#include "host/dbpackages/Logon.h"
#include "host/screens/TF_Devolucao_Nota_Saida.h"
#include "host/screens/TF_Nota_Avulsa.h"
#include "host/screens/TF_Nota_Faturada.h"
#include "platform/db/Params.h"
#include "platform/print/Dialogs.h"
#include "platform/print/Output.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

using hostabi::DBSyncFunction;
using hostabi::LibExitFunction;
using PrintFunction = void (*)(hostabi::TF_Nota_Faturada*);
using ReturnPrintFunction = void (*)(hostabi::TF_Devolucao_Nota_Saida*, print::TextPrinter*);
using StandAlonePrintFunction = void (*)(hostabi::TF_Nota_Avulsa*, print::TextPrinter*);

struct Pedido {
    QString exportacao;
    QList<double> chaves;
    std::optional<double> atual;
    double numeroInformado = 0;
    double propriedade = 0;
    bool preview = false;
    QString texto, pdf, porta, fila;
    // Printed from a screen: the run prints to the preview (PreviewOutput) and the
    // user's own dialogs show the messages, errors and the preview.
    bool daTela = false;
};

int Uso(QTextStream& err) {
    err << "usage: tarvo-host print EXPORT KEY... [--current KEY] [--given-number N]\n"
           "                        [--preview | --text FILE | --pdf FILE | --port PORT | --queue QUEUE]\n"
           "                        [--property ID]\n"
           "  KEY              SEQUENCIAL_NOTA_SAIDA of an invoice to print (ID_DEVOLUCAO_CLIENTE\n"
           "                   of a return, for the return exports)\n"
           "  --current KEY    the invoice the screen stands on (default: the first key)\n"
           "  --property ID    returns: the rural property whose address replaces the clients'\n"
           "  --given-number N number the invoices from N instead of the number table\n"
           "  --preview        show the invoices in the preview (the default with a display)\n"
           "  --text FILE      the pages as text, one character per column (with --pdf too)\n"
           "  --pdf FILE       the pages as PDF\n"
           "  --port PORT      ESC/P bytes to a device or file path, or socket://HOST:PORT\n"
           "  --queue QUEUE    ESC/P bytes to a CUPS queue as a raw job\n";
    return 2;
}

bool Numero(const QString& texto, double& valor) {
    bool ok = false;
    valor = texto.toDouble(&ok);
    return ok;
}

// False on a malformed command line.
bool Le(const QStringList& a, Pedido& p) {
    if (a.isEmpty() || a.first().startsWith(u"--")) return false;
    p.exportacao = a.first();
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& o = a[i];
        double valor = 0;
        if (o == u"--preview") {
            p.preview = true;
            continue;
        }
        if (!o.startsWith(u"--")) {
            if (!Numero(o, valor)) return false;
            p.chaves << valor;
            continue;
        }
        if (i + 1 >= a.size()) return false;
        const QString& v = a[++i];
        if (o == u"--current" && Numero(v, valor)) p.atual = valor;
        else if (o == u"--given-number" && Numero(v, valor) && valor >= 0) p.numeroInformado = valor;
        else if (o == u"--property" && Numero(v, valor)) p.propriedade = valor;
        else if (o == u"--text") p.texto = v;
        else if (o == u"--pdf") p.pdf = v;
        else if (o == u"--port") p.porta = v;
        else if (o == u"--queue") p.fila = v;
        else return false;
    }
    const int destinos = int(p.preview) + int(!p.texto.isEmpty() || !p.pdf.isEmpty()) + int(!p.porta.isEmpty()) +
                         int(!p.fila.isEmpty());
    return destinos <= 1;
}

// The pages of every invoice of the run in one text file and one PDF: each file
// is rewritten with all pages so far, so a run stopped half-way leaves what it printed.
class ArquivosDaCorrida : public print::Output {
public:
    ArquivosDaCorrida(const QString& texto, const QString& pdf) {
        if (!texto.isEmpty()) saidas_.push_back(std::make_unique<print::GridFileOutput>(texto));
        if (!pdf.isEmpty()) saidas_.push_back(std::make_unique<print::PdfOutput>(pdf));
    }
    void Deliver(const print::Document& documento, const print::PageSetup& setup) override {
        for (const print::Page& pagina : documento.Pages()) {
            if (paginas_++ > 0) corrida_.NewPage();
            for (const print::PlacedText& t : pagina.texts) corrida_.Place(t.line, t.column, t.text, t.fontSet);
        }
        for (const auto& saida : saidas_) saida->Deliver(corrida_, setup);
    }
    int Paginas() const { return paginas_; }

private:
    std::vector<std::unique_ptr<print::Output>> saidas_;
    print::Document corrida_;
    int paginas_ = 0;
};

// No one answers dialogs on a command line: the set-up dialog takes the options,
// messages and errors go to standard error. With a display the preview window is shown
// (the dialogs installed before the run show it). A screen's run answers the set-up
// dialog the same way but leaves errors and the preview to the user's dialogs.
class DialogosDeLinha : public print::Dialogs, public ui::Dialogs {
public:
    DialogosDeLinha(const Pedido& pedido, QTextStream& err)
        : pedido_(pedido), err_(err), anteriores_(print::Dialogs::Current()) {}
    bool Setup(print::SetupChoices& escolha) override {
        escolha.preview = pedido_.preview;
        if (!pedido_.porta.isEmpty()) escolha.usaGerenciador = false, escolha.porta = pedido_.porta;
        if (!pedido_.fila.isEmpty()) escolha.usaGerenciador = true, escolha.impressora = pedido_.fila;
        return true;
    }
    void Preview(const print::PreviewRequest& pedido) override {
        if (pedido_.daTela || HasDisplay()) anteriores_.Preview(pedido);
    }
    void Error(const QString& texto) override {
        if (pedido_.daTela) return anteriores_.Error(texto);
        err_ << "tarvo-host: " << texto << '\n' << Qt::flush;
    }
    int Message(const ui::DialogRequest& r) override {
        err_ << "tarvo-host: " << r.text << '\n' << Qt::flush;
        return ui::mrOk;
    }
    bool Input(const ui::DialogRequest&, QString&) override { return false; }
    bool File(const ui::DialogRequest&, QString&) override { return false; }
    int RunModal(ui::Form&) override { return ui::mrCancel; }

private:
    const Pedido& pedido_;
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
// normally or silently, 1 when an error stopped it.
int Executa(const Pedido& pedido, Ambiente& ambiente, const std::function<void()>& chama, QTextStream& err) {
    const auto dbSync = ambiente.biblioteca.Function<DBSyncFunction>(QStringLiteral("DBSync"));
    const auto libExit = ambiente.biblioteca.Function<LibExitFunction>(QStringLiteral("LibExit"));
    Pedido comPreview = pedido;
    comPreview.preview = pedido.preview || (!pedido.daTela && HasDisplay() && pedido.texto.isEmpty() &&
                                            pedido.pdf.isEmpty() && pedido.porta.isEmpty() && pedido.fila.isEmpty());
    DialogosDeLinha dialogos(comPreview, err);
    print::ScopedDialogs impressao(dialogos);
    std::optional<InstalaMensagens> mensagens;
    if (!pedido.daTela) mensagens.emplace(&dialogos);
    int resultado = 0;
    try {
        dbSync(nullptr, &ambiente.conexao, nullptr);
        chama();
    } catch (const Abort&) {
        // A silent end: a plant's layout printed the run, or a message already said why.
    } catch (const std::exception& e) {
        err << "tarvo-host: " << e.what() << '\n';
        resultado = 1;
    }
    libExit();
    return resultado;
}

// The files take the pages of every printer component of the screen; a screen's
// run shows them in the preview.
std::shared_ptr<ArquivosDaCorrida> Arquivos(const Pedido& pedido, std::initializer_list<print::TextPrinter*> impressoras) {
    auto arquivos = std::make_shared<ArquivosDaCorrida>(pedido.texto, pedido.pdf);
    if (!pedido.texto.isEmpty() || !pedido.pdf.isEmpty())
        for (print::TextPrinter* impressora : impressoras) impressora->SetSaida(arquivos);
    if (pedido.daTela)
        for (print::TextPrinter* impressora : impressoras)
            impressora->SetSaida(std::make_shared<PreviewOutput>(*impressora));
    return arquivos;
}

void Resumo(const Pedido& pedido, const ArquivosDaCorrida& arquivos, QTextStream& out) {
    out << pedido.exportacao << ": " << arquivos.Paginas() << " page(s)";
    for (const QString& f : {pedido.texto, pedido.pdf})
        if (!f.isEmpty()) out << ' ' << f;
}

// Layouts that show no set-up dialog print where the command line says too.
void DestinoDaLinha(TF_Nota_Faturada& tela) {
    print::SetupChoices escolha = tela.EscolhaAtual();
    print::Dialogs::Current().Setup(escolha);
    tela.AplicaEscolha(escolha);
}

// The screen stands on the record the command line names, or on the first one
// selected; false when the named record is not among them.
template <typename Tela>
bool Posiciona(Tela& tela, const Pedido& pedido, const char* registro, QTextStream& err) {
    tela.Seleciona(pedido.chaves);
    const double atual = pedido.atual.value_or(pedido.chaves.first());
    if (tela.PosicionaEm(atual) || !pedido.atual) return true;
    err << "tarvo-host: there is no " << registro << ' ' << atual << '\n';
    return false;
}

int ImprimeNotas(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<PrintFunction>(pedido.exportacao);
    TF_Nota_Faturada tela(ambiente.conexao);
    if (!Posiciona(tela, pedido, "invoice", err)) return 1;
    tela.NumeroInformado = pedido.numeroInformado;
    tela.NumeroAtual = pedido.numeroInformado;
    const auto arquivos = Arquivos(pedido, {&tela.RDprint(), &tela.RDprint1(), &tela.RDprint4(),
                                            &tela.RDprintObrelin(), &tela.RDprintCaspiro()});
    const int resultado = Executa(pedido, ambiente, [&] { DestinoDaLinha(tela); imprime(&tela); }, err);
    Resumo(pedido, *arquivos, out);
    out << ", last number " << QString::number(tela.NumeroAtual, 'f', 0) << '\n';
    return resultado;
}

// The screens with a single printer component take the rural property chosen and
// hand the export both the screen and that component.
template <typename Tela, typename Funcao>
int ImprimePelaTela(const Pedido& pedido, Ambiente& ambiente, Tela& tela, Funcao imprime, QTextStream& out,
                    QTextStream& err) {
    tela.PropriedadeRural = pedido.propriedade;
    const auto arquivos = Arquivos(pedido, {&tela.RDprint()});
    const int resultado = Executa(pedido, ambiente, [&] { imprime(&tela, &tela.RDprint()); }, err);
    Resumo(pedido, *arquivos, out);
    out << '\n';
    return resultado;
}

// The return screen with the returns selected; the export prints them through
// the screen's printer component.
int ImprimeDevolucoes(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<ReturnPrintFunction>(pedido.exportacao);
    TF_Devolucao_Nota_Saida tela(ambiente.conexao);
    if (!Posiciona(tela, pedido, "return", err)) return 1;
    return ImprimePelaTela(pedido, ambiente, tela, imprime, out, err);
}

// The stand-alone invoice screen with the invoices selected; the export prints
// them through the screen's printer component.
int ImprimeAvulsas(const Pedido& pedido, QTextStream& out, QTextStream& err) {
    Ambiente ambiente;
    const auto imprime = ambiente.biblioteca.Function<StandAlonePrintFunction>(pedido.exportacao);
    TF_Nota_Avulsa tela(ambiente.conexao);
    tela.Seleciona(pedido.chaves);
    return ImprimePelaTela(pedido, ambiente, tela, imprime, out, err);
}

int Imprime(const Pedido& pedido, QTextStream& out, QTextStream& err) {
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
    Pedido pedido;
    if (!Le(arguments, pedido)) return Uso(err);
    return Imprime(pedido, out, err);
}

}  // namespace host
