#include "host/CertificadoOpcoes.h"

#include "host/PrintCommand.h"
#include "platform/print/TextPrinter.h"

namespace host {

bool Le(const QStringList& a, Corrida& c) {
    if (a.isEmpty() || a.first().startsWith(u"--")) return false;
    c.exportacao = a.first();
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& o = a[i];
        if (o == u"--preview") {
            c.preview = true;
        } else if (!o.startsWith(u"--")) {
            bool ok = false;
            const qint64 pedido = o.toLongLong(&ok, 10);
            if (!ok || pedido < 1) return false;
            c.pedidos << double(pedido);
        } else {
            if (i + 1 >= a.size()) return false;
            const QString& v = a[++i];
            if (o == u"--set") {
                const qsizetype igual = v.indexOf(u'=');
                if (igual < 1) return false;
                c.valores.append({v.left(igual), v.mid(igual + 1)});
            } else if (o == u"--text") c.texto = v;
            else if (o == u"--pdf") c.pdf = v;
            else if (o == u"--port") c.porta = v;
            else if (o == u"--queue") c.fila = v;
            else return false;
        }
    }
    return int(c.preview) + int(!c.texto.isEmpty() || !c.pdf.isEmpty()) + int(!c.porta.isEmpty()) + int(!c.fila.isEmpty()) <= 1;
}

// A certificate's component delivers its one document of the run: the files are
// complete, and checked, before it counts as delivered.
void Contada::Deliver(const print::Document& documento, const print::PageSetup& setup) {
    for (const auto& saida : saidas_) {
        saida->Deliver(documento, setup);
        saida->Finish();
    }
    paginas_ += int(documento.Pages().size());
}

void EncaminhaComponente(const Corrida& c, print::TextPrinter& rd, int& paginas) {
    std::vector<std::shared_ptr<print::Output>> saidas;
    if (!c.texto.isEmpty()) saidas.push_back(std::make_shared<print::GridFileOutput>(c.texto));
    if (!c.pdf.isEmpty()) saidas.push_back(std::make_shared<print::PdfOutput>(c.pdf));
    if (!c.porta.isEmpty()) saidas = {std::make_shared<print::PortOutput>(c.porta, rd.PaginaDeCodigo)};
    if (!c.fila.isEmpty()) saidas = {std::make_shared<print::SpoolerOutput>(c.fila, rd.PaginaDeCodigo)};
    if (!saidas.empty()) rd.SetSaida(std::make_shared<Contada>(saidas, paginas));
}

void ImprimeNoDocumento(print::TextPrinter& rd, const std::function<void()>& exportacao) {
    rd.Abrir();
    try {
        exportacao();
    } catch (...) {
        rd.DescartaPaginasApos(0);
        throw;
    }
    rd.Fechar();
}

void Dialogos::Preview(const print::PreviewRequest& pedido) {
    if (HasDisplay()) anteriores_.Preview(pedido);
    else if (entregaPreview_) pedido.imprimir();
}

void Dialogos::Error(const QString& texto) { err_ << "tarvo-host: " << texto << '\n' << Qt::flush; }

int Dialogos::Message(const ui::DialogRequest& r) {
    err_ << "tarvo-host: " << r.text << '\n' << Qt::flush;
    return ui::mrOk;
}

int Dialogos::RunModal(ui::Form&) { return ui::mrCancel; }

}  // namespace host
