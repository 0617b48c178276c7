/*
 * Prepares a trade-bill run and wraps the call that prints it. SelecionaDuplicatas files the keys
 * and, for invoices, moves the screen to a row; DestinoDoArquivo sets the printer component's
 * output; ChamaEConfirma then runs the export it is given. The keys and the output must be in
 * place before that call.
 */
#include "host/TradeBillPrint.h"

#include <QFile>
#include <QStringList>

#include "host/screens/ListaChaves.h"
#include "host/screens/TF_Nota_Faturada.h"
#include "platform/db/Connection.h"
#include "platform/print/TextPrinter.h"

namespace host {

namespace {

const QStringList& EmArquivo() {
    static const QStringList exports{QStringLiteral("ex_impressao_duplicata_mirandel"),
                                     QStringLiteral("ex_impressao_duplicata_selvono"),
                                     QStringLiteral("ex_impressao_duplicata_jalvira")};
    return exports;
}

}  // namespace

bool ExportDuplicata(const QString& exportacao) {
    return DuplicataEmArquivo(exportacao) || exportacao == u"ex_impressao_duplicata_varnique" ||
           exportacao == u"ex_impressao_duplicata_caspiro";
}

bool DuplicataEmArquivo(const QString& exportacao) { return EmArquivo().contains(exportacao); }

bool SelecionaDuplicatas(TF_Nota_Faturada& tela, db::Connection& conexao, int chave, const QList<double>& chaves,
                         std::optional<double> atual, QTextStream& err) {
    // Key 1 is refused too: it is filed below as a by-product of key 0, not chosen by the caller.
    if (chave != 0 && chave != 2) {
        err << "tarvo-host: trade bills read key 0 (invoices) or key 2 (receivables), not " << chave << '\n';
        return false;
    }
    // Receivables leave the screen where it stands, and `atual` is not looked at.
    if (chave == 2) {
        GravaListaChaves(conexao, 2, chaves);
        return true;
    }
    tela.Seleciona(chaves);
    GravaListaChaves(conexao, 1, chaves);
    // A given `atual` replaces the whole list as candidate. With keys 10 and 11 and no `atual`, 11
    // is tried only if 10 isn't found; finding neither still returns true, while a missing `atual`
    // returns false.
    for (double nota : atual ? QList<double>{*atual} : chaves)
        if (tela.PosicionaEm(nota)) return true;
    if (atual) err << "tarvo-host: there is no invoice " << QString::number(*atual, 'f', 0) << '\n';
    return !atual;
}

void DestinoDoArquivo(print::TextPrinter& rd, const QString& texto, const QString& porta, const QString& fila) {
    // The first non-empty argument wins: file, then port, then queue.
    if (!texto.isEmpty()) {
        // The hand-over appends to a file port: the copy starts empty.
        QFile::resize(texto, 0);
        rd.UsaGerenciadorImpr = false;
        rd.PortaComunicacao = texto;
    } else if (!porta.isEmpty()) {
        rd.UsaGerenciadorImpr = false;
        rd.PortaComunicacao = porta;
    } else if (!fila.isEmpty()) {
        rd.UsaGerenciadorImpr = true;
        rd.Impressora = fila;
    }
}

void ChamaEConfirma(db::Connection& conexao, const std::function<void()>& chama) {
    // Inside a transaction that is already open, nothing is committed here; that stays with
    // whoever started it.
    const bool propria = !conexao.InTransaction();
    if (propria) conexao.StartTransaction();
    try {
        chama();
    } catch (...) {
        if (propria) conexao.Commit();
        throw;
    }
    if (propria) conexao.Commit();
}

}  // namespace host
