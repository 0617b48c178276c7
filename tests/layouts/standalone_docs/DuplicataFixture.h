#pragma once
// The invoiced-notes session of the outgoing-invoice tests with receivables
// behind the invoices: the trade-bill component's documents are kept, and the
// text-file bills are written to a folder of the test and handed to a file that
// stands for the printer port.
#include <QByteArray>
#include <QTemporaryDir>

#include "NotaFixture.h"
#include "platform/print/TextPrinter.h"
#include "tests/support/ScopedEnv.h"

namespace duplicatafixture {

using testsupport::ColumnValues;

// An amount whose words are `tamanho` (60 or 100) characters long.
double ValorComPalavras(int tamanho);

class DuplicataFixture : public notafixture::NotaFixture {
protected:
    DuplicataFixture();

    // A receivable of the invoice (linked to it and its order), generated ('G'),
    // of collection kind 1 ('CA'), issued on 01/12/2026; `extra` adds or replaces columns.
    double Receber(double nota, const QString& numero, double valor, const QDate& vencimento,
                   const ColumnValues& extra = {});
    QString Situacao(double titulo);

    // The text placed at a line and column of the last trade-bill document.
    QString Dup(int linha, int coluna) const;
    int DupFonte(int linha, int coluna) const;
    int DupDocumentos() const { return dup->Count(); }

    // The file written and the bytes the port took.
    QByteArray Arquivo() const;
    QByteArray Porta() const;
    // The file's lines without their CR LF.
    QList<QByteArray> Linhas() const;
    // A port the hand-over can't open.
    void PortaRecusada();

    std::shared_ptr<print::CaptureOutput> dup = std::make_shared<print::CaptureOutput>();
    QTemporaryDir pasta;
    // The trade bills' file folder of the installation, for the fixture's life.
    const testsupport::ScopedEnv pastaDasDuplicatas{"TARVO_PRINT_TRADEBILLFOLDER", pasta.path().toUtf8()};

private:
    double proximoTitulo_ = 5000;
};

}  // namespace duplicatafixture
