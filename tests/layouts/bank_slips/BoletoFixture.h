#pragma once
// The library's "Data_Base" on a fresh database, a printer component that keeps
// what it delivers, set-up dialogs that answer as a case says, and the host's
// receivables dataset as an in-memory table with the columns every slip form
// reads. Each receivable is a row of TARVO_FIN.TITULO_RECEBER and of the dataset,
// from defaults a case overrides.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>

#include "framework/U_DataModule_Library.h"
#include "platform/db/ClientDataSet.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace boletofixture {

using testsupport::ColumnValues;
using Layout = void (*)(db::DataSet&, print::TextPrinter&);

class BoletoFixture : public ::testing::Test {
protected:
    BoletoFixture();
    ~BoletoFixture() override;

    // A receivable; the columns given replace the dataset's defaults. Returns its key.
    double Titulo(const ColumnValues& colunas = {});
    // The dataset without rows (the receivables stay in the database).
    void Vazia();
    // Runs a layout on the dataset; the error it ends with, if any.
    std::optional<QString> Imprime(Layout layout);

    // What the last document placed at a line and column of a page ("" and -1 for nothing).
    QString Em(int pagina, int linha, int coluna) const;
    int FonteEm(int pagina, int linha, int coluna) const;
    int Documentos() const { return saida->Count(); }
    int Paginas() const;
    // The stored slip number and mark of a receivable.
    db::Value NumeroBanco(double titulo);
    QString Situacao(double titulo);
    void Cooperativa(const db::Value& codigo);

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    db::ClientDataSet titulos{QStringLiteral("Q_Boletos")};
    print::TextPrinter rd;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
    print::ScriptedDialogs printDialogs;
    std::unique_ptr<print::ScopedDialogs> escopoImpressao;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};

private:
    double proximo_ = 100;
};

}  // namespace boletofixture
