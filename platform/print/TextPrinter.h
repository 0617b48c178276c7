#pragma once
// The text-mode page printer the layouts print through. A layout writes the page
// settings, opens a document (Abrir), may show the set-up dialog (Setup), places
// texts at lines and columns (Imp, ImpF), starts pages (NovaPagina) and closes the
// document (Fechar), which previews it or prints it.
//
// One document is open at a time in the whole process, whichever component opened
// it: every component places its texts into that document, and any of them can
// close it. The component that opened it discards it when it is destroyed.
//
// Refusals (a document already open, no document open, a place outside the page)
// go to the error event; without one, all but a bad place are shown in an error
// box. A bad place is dropped and reported only to the event.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/print/Dialogs.h"
#include "platform/print/Document.h"
#include "platform/print/FontSet.h"
#include "platform/print/Output.h"
#include "platform/print/PrintError.h"
#include "platform/sys/Abort.h"

namespace print {

struct TARVO_PLATFORM_API OpcoesPreviewT {
    bool Preview = false;  // Fechar shows the preview window instead of printing
    EstadoBotao BotaoImprimir = EstadoBotao::Ativo;
};

class TARVO_PLATFORM_API TextPrinter : public QObject {
    Q_OBJECT
public:
    // Port, queue, spooler switch and code page start from the installation's settings.
    explicit TextPrinter(QObject* owner = nullptr);
    ~TextPrinter() override;

    // The error texts, as the error event and the error box receive them.
    static const QString kErroAbrir;
    static const QString kErroSetup;
    static const QString kErroNovaPagina;
    static const QString kErroImp;
    static QString ErroPosicao(int linha, int coluna);

    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;  // also the highest column a text may start at
    TamanhoLPP TamanhoQteLPP = TamanhoLPP::Seis;
    FonteTamanho FonteTamanhoPadrao = FonteTamanho::S10cpp;
    bool UsaGerenciadorImpr = false;  // true: to the print queue; false: to the port
    QString PortaComunicacao;
    QString Impressora;               // the print queue ("" the system's default)
    QString PaginaDeCodigo;           // code page of the printer
    OpcoesPreviewT OpcoesPreview;
    int Tag = 0;  // free for the caller, as on every component
    std::function<void(const QString&)> OnError;

    void Abrir();
    // The set-up dialog: OK applies its choices and returns true; Cancel discards
    // the open document and returns false.
    bool Setup();
    // A text that holds a carriage return and line feed goes on at column 1 of the
    // next line after each, as the printer's head would; a lone CR or LF is text.
    bool Imp(int linha, int coluna, const QString& texto);
    bool ImpF(int linha, int coluna, const QString& texto, int fonte);
    // The number of the new page; 0 without an open document.
    int NovaPagina();
    // Previews or prints the document; does nothing and returns false without one.
    // A print that can't be delivered keeps the document's bytes in the spool
    // folder and throws DeliveryError naming the destination and the file, which
    // ends the run like any error of the component. Called while another error
    // ends the run (a layout's clean-up), it reports the failure to the dialogs
    // instead and returns false, so that the first error goes on.
    bool Fechar();

    // The pages of the open document so far (0 without one).
    int PaginasAbertas() const;
    // Keeps the first `paginas` pages of the open document and drops the rest, so
    // that what a failed invoice placed after them never reaches paper; with no
    // page left the document is discarded and Fechar has nothing to print.
    void DescartaPaginasApos(int paginas);

    // Sends printed documents here instead of the port or queue (text or PDF
    // files, tests). nullptr restores the port or queue.
    void SetSaida(std::shared_ptr<Output> output);
    // The port or queue the component's settings name now, whatever SetSaida set.
    std::shared_ptr<Output> SaidaConfigurada() const;
    // Delivers a document shown elsewhere to that port or queue; throws
    // DeliveryError, the document kept in the spool folder, when it could not.
    void EntregaNaSaidaConfigurada(const Document& document, const PageSetup& setup) const;
    // Whether a document is open in the process.
    static bool DocumentoAberto();

private:
    void Report(const QString& text) const;
    PageSetup CurrentSetup() const;
    std::shared_ptr<Output> Destination() const;
    // Throws DeliveryError when the document did not reach its destination.
    void Deliver(const Document& document, const PageSetup& setup) const;
    void DeliverTo(Output& destination, const Document& document, const PageSetup& setup) const;
    DeliveryError Kept(const PrintError& failure, const Document& document, const PageSetup& setup) const;

    std::shared_ptr<Output> saida_;
    int copias_ = 1;
    QString paginas_;
};

}  // namespace print
