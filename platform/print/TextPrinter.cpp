#include "platform/print/TextPrinter.h"

#include <QStringList>
#include <exception>

#include "platform/print/EscP.h"
#include "platform/print/PageRange.h"
#include "platform/print/PrintError.h"
#include "platform/print/RawFile.h"
#include "platform/sys/Settings.h"

namespace print {

namespace {

// The process's one open document and the component that opened it. Everything
// runs on the user-interface thread.
struct OpenDocument {
    std::unique_ptr<Document> document;
    const TextPrinter* opener = nullptr;

    void Discard() {
        document.reset();
        opener = nullptr;
    }
};

OpenDocument& Open() {
    static OpenDocument open;
    return open;
}

}  // namespace

const QString TextPrinter::kErroAbrir = QStringLiteral("Erro #01 - (ABRIR) Relatório já foi aberto...");
const QString TextPrinter::kErroSetup = QStringLiteral("Erro #02 - (SETUP) Relatório não foi aberto...");
const QString TextPrinter::kErroNovaPagina = QStringLiteral("Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...");
const QString TextPrinter::kErroImp = QStringLiteral("Erro #06 - (IMP/IMPF) Relatório não foi aberto...");

QString TextPrinter::ErroPosicao(int linha, int coluna) {
    return QStringLiteral("Erro #09 - (POSIÇÃO INVÁLIDA) Linha %1, Coluna %2").arg(linha).arg(coluna);
}

TextPrinter::TextPrinter(QObject* owner)
    : QObject(owner),
      UsaGerenciadorImpr(sys::Settings::Value(QStringLiteral("Print/Spooler"), false).toBool()),
      PortaComunicacao(sys::Settings::Text(QStringLiteral("Print/Port"), QStringLiteral("/dev/lp0"))),
      Impressora(sys::Settings::Text(QStringLiteral("Print/Queue"))),
      PaginaDeCodigo(sys::Settings::Text(QStringLiteral("Print/CodePage"), QStringLiteral("CP850"))) {}

// A document must not outlive the component that opened it, or no layout could
// ever open one again.
TextPrinter::~TextPrinter() {
    if (Open().opener == this) Open().Discard();
}

void TextPrinter::Report(const QString& text) const {
    if (OnError) OnError(text);
    else Dialogs::Current().Error(text);
}

void TextPrinter::Abrir() {
    if (Open().document) {
        Report(kErroAbrir);
        return;
    }
    Open().document = std::make_unique<Document>();
    Open().opener = this;
    copias_ = 1;
    paginas_.clear();
}

bool TextPrinter::Setup() {
    if (!Open().document) {
        Report(kErroSetup);
        return false;
    }
    SetupChoices choices{Impressora, PortaComunicacao, UsaGerenciadorImpr, copias_, paginas_, OpcoesPreview.Preview};
    if (!Dialogs::Current().Setup(choices)) {
        Open().Discard();
        return false;
    }
    Impressora = choices.impressora;
    PortaComunicacao = choices.porta;
    UsaGerenciadorImpr = choices.usaGerenciador;
    copias_ = std::max(1, choices.copias);
    paginas_ = choices.paginas;
    OpcoesPreview.Preview = choices.preview;
    return true;
}

bool TextPrinter::Imp(int linha, int coluna, const QString& texto) { return ImpF(linha, coluna, texto, 0); }

// Only the starting place is checked: a text that starts inside the line and runs
// past its end is placed whole. Lines past the page's last line are accepted.
bool TextPrinter::ImpF(int linha, int coluna, const QString& texto, int fonte) {
    if (!Open().document) {
        Report(kErroImp);
        return false;
    }
    if (linha < 1 || linha > kLastLine || coluna < 1 || coluna > TamanhoQteColunas) {
        if (OnError) OnError(ErroPosicao(linha, coluna));
        return false;
    }
    // A carriage return and line feed inside the text go on, as on a dot-matrix
    // printer, at column 1 of the following line: each piece after one is placed
    // there in the same font set, so every output shows the same lines.
    const PageForm form{TamanhoQteLinhas, TamanhoQteLPP, FonteTamanhoPadrao};
    const QStringList pecas = texto.split(QStringLiteral("\r\n"));
    Open().document->Place(linha, coluna, pecas.first(), fonte, form);
    for (qsizetype i = 1; i < pecas.size() && linha + i <= kLastLine; ++i)
        if (!pecas[i].isEmpty()) Open().document->Place(linha + int(i), 1, pecas[i], fonte, form);
    return true;
}

int TextPrinter::NovaPagina() {
    if (!Open().document) {
        Report(kErroNovaPagina);
        return 0;
    }
    return Open().document->NewPage();
}

bool TextPrinter::Fechar() {
    if (!Open().document) return false;
    const bool endingOnError = std::current_exception() != nullptr;
    const std::unique_ptr<Document> closed = std::move(Open().document);
    Open().Discard();
    const PageSetup setup = CurrentSetup();
    const std::optional<std::vector<int>> pages = ParsePageList(paginas_, closed->CurrentPage());
    const Document job = pages ? closed->Selected(*pages) : *closed;
    const auto print = [this, &job, &setup] { Deliver(job, setup); };
    try {
        if (OpcoesPreview.Preview) Dialogs::Current().Preview({job, setup, OpcoesPreview.BotaoImprimir, print});
        else print();
        return true;
    } catch (const DeliveryError& e) {
        if (!endingOnError) throw;
        Dialogs::Current().Undelivered(e);
        return false;
    }
}

int TextPrinter::PaginasAbertas() const { return Open().document ? Open().document->CurrentPage() : 0; }

void TextPrinter::DescartaPaginasApos(int paginas) {
    if (!Open().document) return;
    if (paginas < 1) Open().Discard();
    else Open().document->KeepPages(paginas);
}

void TextPrinter::SetSaida(std::shared_ptr<Output> output) { saida_ = std::move(output); }

bool TextPrinter::DocumentoAberto() { return Open().document != nullptr; }

PageSetup TextPrinter::CurrentSetup() const {
    return {TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao, copias_};
}

std::shared_ptr<Output> TextPrinter::Destination() const { return saida_ ? saida_ : SaidaConfigurada(); }

std::shared_ptr<Output> TextPrinter::SaidaConfigurada() const {
    if (UsaGerenciadorImpr) return std::make_shared<SpoolerOutput>(Impressora, PaginaDeCodigo);
    return std::make_shared<PortOutput>(PortaComunicacao, PaginaDeCodigo);
}

void TextPrinter::Deliver(const Document& document, const PageSetup& setup) const {
    DeliverTo(*Destination(), document, setup);
}

void TextPrinter::EntregaNaSaidaConfigurada(const Document& document, const PageSetup& setup) const {
    DeliverTo(*SaidaConfigurada(), document, setup);
}

void TextPrinter::DeliverTo(Output& destination, const Document& document, const PageSetup& setup) const {
    try {
        destination.Deliver(document, setup);
    } catch (const PrintError& e) {
        throw Kept(e, document, setup);
    }
}

// The spool file holds what the port would have received, whatever the
// destination was, so that it can be sent to any of the printers.
DeliveryError TextPrinter::Kept(const PrintError& failure, const Document& document, const PageSetup& setup) const {
    return KeptAfter(failure, [&] { return RenderEscP(document, setup, CodePage(PaginaDeCodigo)); });
}

}  // namespace print
