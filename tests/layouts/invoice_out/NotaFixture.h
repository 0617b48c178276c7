#pragma once
// A host session with the invoiced-notes screen, the library's "Data_Base" on the
// same connection, dialogs that answer as a test says and a printer that keeps
// what it was given. Invoices are built from a few defaults a case overrides.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "framework/U_DataModule_Library.h"
#include "host/screens/TF_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"
#include "tests/support/PositionTable.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace notafixture {

using testsupport::ColumnValues;
using Layout = void (*)(hostabi::TF_Nota_Faturada&);

// A host session on one connection (a file for the two-workstation case).
struct Sessao {
    explicit Sessao(db::Connection& connection);
    db::Connection& conexao;
    host::TF_Nota_Faturada tela;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
};

class NotaFixture : public ::testing::Test {
protected:
    NotaFixture();
    ~NotaFixture() override;

    // The fixture's database copied into a file of `pasta`, and a workstation
    // connected to that file as the host connects one (company 1 current).
    QString CopiaEmArquivo(const QTemporaryDir& pasta);
    static void Conecta(db::Connection& estacao, const QString& arquivo);

    // An invoice of a company with its order, client, category and load list;
    // the columns given replace the defaults. Returns its key.
    double Nota(int empresa, const ColumnValues& nota = {}, const ColumnValues& cliente = {});
    // A product row (with its product) and a text row of an invoice.
    // The same with every column a form prints filled with a value of its own: a
    // carrier, a delivery place, freight, expenses, IPI, volumes, weights, seal
    // and observation.
    double NotaCheia(int empresa, const ColumnValues& nota = {}, const ColumnValues& cliente = {});
    // The Cumbrel forms' invoice: NotaCheia with a substitution base and value, a
    // driver on its load, `titulos` receivables, product 4711 (classification 1
    // "A123", list price 8,00) and the two text rows of `Textos`.
    double NotaComMotorista(int titulos);
    void Produto(double nota, int codigo, const ColumnValues& item = {}, const ColumnValues& produto = {});
    void Texto(double nota, const ColumnValues& texto);
    void Titulo(double nota, const QString& numero, double valor, int dia);
    // What the placement tables print: a fiscal classification, the driver
    // (employee 9, "JOAO MOTORISTA") a load list may name, one ICMS summary row
    // (5101, base 1.000,00 at 12%, 120,00, "VENDA"), one tax-observation row
    // ("OBSERVACAO FISCAL"), a description row ("DESCONTO ESPECIAL", 7,50) and a
    // body-observation row ("OBS DO ITEM", SUFRAMA discount 1,25), and the fiscal
    // seal in use with the screen's sales parameters open on company 1.
    void Classificacao(int id, const QString& codigo, const QString& ncm);
    void Motorista();
    void ResumoIcms(double nota);
    void ObservacaoFiscal(double nota);
    void Textos(double nota);
    void SeloFiscal();
    // The user's selection on the screen (replacing the previous one).
    void Seleciona(std::initializer_list<double> notas);

    // Runs a layout with the screen on `atual`; the exception it ends with, if any.
    std::optional<QString> Imprime(Layout layout, double atual, Sessao* sessao = nullptr);

    // The text placed at a line and column of page 1 of a printed document (the
    // last one unless said).
    QString At(int linha, int coluna, int documento = -1) const;
    int FonteEm(int linha, int coluna) const;
    // The text and type set (-1 when nothing) at a line and column of any page of
    // the last document.
    QString NaPagina(int pagina, int linha, int coluna) const;
    int FonteNaPagina(int pagina, int linha, int coluna) const;
    // Every placement of a table stands on the printed grid of a document (the
    // last one unless said); one failure lists every misplaced text.
    void Posicoes(const std::vector<positions::Placement>& tabela, int documento = -1) const;
    int Documentos() const { return sessao->saida->Count(); }
    db::Value Coluna(const QString& sql, double chave);

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    std::unique_ptr<Sessao> sessao;
    print::ScriptedDialogs printDialogs;
    std::unique_ptr<print::ScopedDialogs> escopoImpressao;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};

private:
    double proximo_ = 1000;
};

}  // namespace notafixture
