#pragma once
// A host session with the stand-alone invoice screen, the library's "Data_Base" on
// the same connection, dialogs that answer as a test says and a printer component
// that keeps what it was given. Invoices of origin 'M' are built from a few
// defaults a case overrides.
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <initializer_list>
#include <optional>

#include "U_Impressao_Nota_Avulsa.h"
#include "framework/U_DataModule_Library.h"
#include "host/screens/TF_Nota_Avulsa.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"
#include "tests/support/PositionTable.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace avulsafixture {

using testsupport::ColumnValues;
using U_Impressao_Nota_Avulsa::Procedimento;

class AvulsaFixture : public ::testing::Test {
protected:
    AvulsaFixture();
    ~AvulsaFixture() override;

    // An invoice of origin 'M' of a company, numbered `numero`, with its customer
    // (a firm unless said) and entity; the columns given replace the defaults.
    double Nota(int empresa, double numero, const ColumnValues& nota = {}, const ColumnValues& cliente = {});
    // An invoice whose every printed column holds a value of its own, carried by
    // "TRANSPORTES PANTANAL" (carrier 7) with freight paid by the customer; the
    // columns given replace these.
    double NotaCheia(int empresa, double numero, const ColumnValues& nota = {}, const ColumnValues& cliente = {});
    // An item; the description and columns given replace the defaults.
    void Item(double nota, const QString& descricao = QStringLiteral("ITEM"), const ColumnValues& item = {});
    // A product with its fiscal classification (NCM "0201"), for the items that name it.
    void Produto(int codigo, const QString& classificacao);
    // An ICMS note for the default item (product 9001, tax situation "000") of the
    // default customer's state.
    void ObservacaoIcms(const QString& observacao);
    // The invoice's ICMS line by nature: 5101, base 1000,00 at 12 % (120,00), "BASE REDUZIDA".
    void LinhaPorNatureza(double nota);
    // A receivable of the invoice due on that day of January 2027.
    double Titulo(double nota, const QString& numero, double valor, int dia);

    // Lists the invoices under key 0 (as given, repeats included) and runs the
    // layout; the exception it ended with ("Abort" for a silent one), if any.
    std::optional<QString> Imprime(Procedimento layout, const QList<double>& notas);

    // What the last delivered document holds at a line and column of a page.
    QString At(int linha, int coluna, int pagina = 1) const;
    int Fonte(int linha, int coluna, int pagina = 1) const;
    int Paginas() const;
    // Every placement of the table stands on the last delivered document's grid;
    // a failure names each misplaced text.
    ::testing::AssertionResult NosLugares(const std::vector<positions::Placement>& tabela) const;
    int Documentos() const { return saida->Count(); }

    // controla_formulario, and the last number of every company in the number table.
    void Controla(int controla, double sequencia);

    db::Value Coluna(const QString& sql, double chave);
    QString Situacao(double nota);
    double Sequencia(int empresa);
    QString NumeroTitulo(double titulo);

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    host::TF_Nota_Avulsa tela;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
    print::ScriptedDialogs printDialogs;
    print::ScopedDialogs escopoImpressao{printDialogs};
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};

private:
    double proximo_ = 1000;
};

}  // namespace avulsafixture
