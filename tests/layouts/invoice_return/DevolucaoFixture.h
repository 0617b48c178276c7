#pragma once
// A host session with the return screen and its printer component, the library's
// "Data_Base" on the same connection, dialogs that answer as a test says and a
// printer that keeps what it was given. A return is built whole (client, entity,
// entry invoice, sold invoice) from defaults a case overrides.
#include <gtest/gtest.h>

#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "framework/U_DataModule_Library.h"
#include "host/screens/TF_Devolucao_Nota_Saida.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"
#include "tests/support/PositionTable.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace devolucaofixture {

using testsupport::ColumnValues;
using Layout = void (*)(hostabi::TF_Devolucao_Nota_Saida&, print::TextPrinter&);

// A host session on one connection (a file for the two-workstation case).
struct Sessao {
    explicit Sessao(db::Connection& connection);
    db::Connection& conexao;
    host::TF_Devolucao_Nota_Saida tela;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
};

// Connects a second workstation to a database file; `selecao` goes into its own
// key list under key 0.
void Conecta(db::Connection& conexao, const QString& arquivo, std::initializer_list<double> selecao = {});

class DevolucaoFixture : public ::testing::Test {
protected:
    DevolucaoFixture();
    ~DevolucaoFixture() override;

    // A return of a company: its entry invoice, client and entity, and the sold
    // invoice it refers to; the columns given replace the defaults. Returns its id.
    double Devolucao(int empresa, const ColumnValues& entrada = {}, const ColumnValues& cliente = {},
                     const ColumnValues& devolucao = {});
    // A returned product (with its product and the sold item) of a return.
    void Item(double devolucao, int codigo, const ColumnValues& item = {}, const ColumnValues& produto = {});
    // An ICMS taxation row of the return's entry invoice.
    void Tributacao(double devolucao, const ColumnValues& tributacao);
    // A discount of the sold invoice the return refers to.
    void Desconto(double devolucao, const ColumnValues& desconto);
    // One more sold invoice the return refers to.
    double OutraNotaSaida(double devolucao);
    void Seleciona(std::initializer_list<double> devolucoes);
    // The fixture's database copied into a file of `pasta`, for workstations.
    QString CopiaEmArquivo(const QTemporaryDir& pasta);
    // Workstation `a` on such a copy, with `selecao` in its key list and a busy
    // time-out of 50 ms, while workstation `b` holds the number table's lock in a
    // transaction it has begun.
    void TravaDeOutraEstacao(const QTemporaryDir& pasta, db::Connection& a, db::Connection& b,
                             std::initializer_list<double> selecao);
    void ControlaFormulario(const db::Value& valor);

    // Runs a layout; the exception it ended with ("Abort" for a silent abort).
    std::optional<QString> Imprime(Layout layout, Sessao* sessao = nullptr);

    // The text placed at a line and column of a page of the last document.
    QString At(int linha, int coluna, int pagina = 1) const;
    int FonteEm(int linha, int coluna, int pagina = 1) const;
    // The placements of a table that the last document's printed pages don't show.
    QStringList Fora(const std::vector<positions::Placement>& tabela) const {
        return positions::Misplaced(*sessao->saida, tabela);
    }
    // The same where the form's own table lets texts share columns of a line (a
    // narrower pitch, a box printed over a line): those are checked as placed, at
    // their line and column, the others on the printed page.
    QStringList ForaSobrepostos(const std::vector<positions::Placement>& tabela) const;
    // A list of {line, column, text} of one page checked on the printed page; an
    // empty text expects nothing placed there.
    template <typename Lista>
    void ConfereGrade(const Lista& esperado, int pagina = 1) const {
        std::vector<positions::Placement> tabela;
        for (const auto& e : esperado) {
            const QString texto = QString::fromUtf16(e.texto);
            if (texto.isEmpty())
                EXPECT_EQ(At(e.linha, e.coluna, pagina), QString()) << e.linha << ',' << e.coluna;
            else
                tabela.push_back({pagina, e.linha, e.coluna, texto});
        }
        EXPECT_EQ(Fora(tabela), QStringList());
    }
    int Documentos() const { return sessao->saida->Count(); }
    int Paginas() const;
    db::Value Coluna(const QString& sql, double chave);
    QString Situacao(double devolucao);
    db::Value NumeroMarcado(double devolucao);
    db::Value Sequencia(int empresa);
    double EntradaDe(double devolucao) const { return entrada_.value(devolucao); }

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    std::unique_ptr<Sessao> sessao;
    print::ScriptedDialogs printDialogs;
    std::unique_ptr<print::ScopedDialogs> escopoImpressao;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};

private:
    double proximo_ = 1000;
    QHash<double, double> entrada_;    // return -> entry invoice
    QHash<double, double> vinculo_;    // return -> its link row
    QHash<double, double> notaSaida_;  // return -> sold invoice
};

}  // namespace devolucaofixture
