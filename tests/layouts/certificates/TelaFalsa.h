#pragma once
// A certificate screen for the layouts' tests: its report query reads a table of
// the test's own rows, its controls hold what a case sets, and RDprint1 hands
// what it printed to a capture. A case files its orders, invoices and batches in
// the database through the fixture.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>

#include "framework/U_DataModule_Library.h"
#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/ScriptedDialogs.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace certificadofixture {

using testsupport::ColumnValues;

class MemoFalso : public hostabi::MemoTela {
public:
    QString texto;
    QString Text() const override { return texto; }
    // An empty memo shows no line, as the screen's control.
    QStringList Lines() const override { return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n")); }
    void SetText(const QString& t) override { texto = t; }
    void DeleteLine(int) override {}
};

// A memo control that shows its text in lines of at most 70 characters, as the
// screen's control wraps it.
class MemoQuebrado : public hostabi::MemoTela {
public:
    QString texto;
    QString Text() const override { return texto; }
    QStringList Lines() const override {
        QStringList linhas;
        if (texto.isEmpty()) return linhas;
        for (const QString& parte : texto.split(QStringLiteral("\r\n"))) {
            for (qsizetype i = 0; i < parte.size(); i += 70) linhas << parte.mid(i, 70);
            if (parte.isEmpty()) linhas << QString();
        }
        return linhas;
    }
    void SetText(const QString& t) override { texto = t; }
    void DeleteLine(int i) override {
        QStringList linhas = Lines();
        if (i < 0 || i >= linhas.size()) return;
        linhas.removeAt(i);
        texto = linhas.join(QStringLiteral("\r\n"));
    }
};

class GradeFalsa : public hostabi::GradeSelecao {
public:
    int SelectedCount() const override { return 0; }
    void GotoSelected(int) override {}
};

class TelaFalsa : public hostabi::TF_CertificadoInspecao {
public:
    explicit TelaFalsa(db::Connection& conexao);
    ~TelaFalsa() override;

    db::Query& Q_Relatorio() override { return relatorio; }
    db::Query& Q_Empresa() override { return empresa; }
    db::Query& Q_Pedidos() override { return pedidos; }
    db::Query& Q_Verifica_Imprime_Dados() override { return verifica; }
    db::Query& Q_SIF() override { return sif; }
    print::TextPrinter& RDprint1() override { return rd1; }
    print::TextPrinter& RDprint2() override { return rd2; }
    hostabi::GradeSelecao& DBGrid2() override { return grade; }
    int AdrockRadioGroup1() const override { return tipoDocumento; }
    QString edSerie() const override { return serie; }
    QString edGrau1() const override { return grau1; }
    QString edGrau2() const override { return grau2; }
    QString edit_notas() const override { return notas; }
    QString edit_consignatario() const override { return consignatario; }
    QString edit_destino() const override { return destino; }
    QString edit_embarcador() const override { return embarcador; }
    QString edit_remetente() const override { return remetente; }
    QString edtPontoEmbarque() const override { return tPonto; }
    QString edtMarca() const override { return tMarca; }
    QString edtEstabelecimentoOrigem() const override { return tOrigem; }
    QString edtRemetente() const override { return tRemetente; }
    QString edtEmbarcador() const override { return tEmbarcador; }
    QString EdtSIF() const override { return QString(); }
    QString edObsGeral() const override { return obsGeral; }
    double edVias() const override { return vias; }
    double edit_data_emissao() const override { return dataEmissao; }
    double AdrockDateTimeEdit3() const override { return horaLacre; }
    bool CheckBox1() const override { return true; }
    bool CheckBox2() const override { return transferencia; }
    hostabi::MemoTela& Memo1() override { return memo1; }
    hostabi::MemoTela& DBMemo1() override { return dbMemo1; }

    // Series, degrees and seal time that every place of them can show.
    void PreencheImpressao() {
        serie = QStringLiteral("7");
        grau1 = QStringLiteral("-2");
        grau2 = QStringLiteral("C");
        horaLacre = 0.5;
    }

    db::Database database;
    db::Query relatorio{database, QStringLiteral("Q_Relatorio")};
    db::Query empresa{database, QStringLiteral("Q_Empresa")};
    db::Query pedidos{database, QStringLiteral("Q_Pedidos")};
    db::Query verifica{database, QStringLiteral("Q_Verifica_Imprime_Dados")};
    db::Query sif{database, QStringLiteral("Q_SIF")};
    print::TextPrinter rd1, rd2;
    GradeFalsa grade;
    MemoFalso memo1, dbMemo1;
    int tipoDocumento = 1;
    QString serie = QStringLiteral("0"), grau1 = QStringLiteral("0"), grau2 = QStringLiteral("GRAUS");
    QString notas, consignatario, destino, embarcador, remetente;
    QString tPonto, tMarca, tOrigem, tRemetente, tEmbarcador, obsGeral;
    double vias = 3, dataEmissao = 0, horaLacre = 0;
    bool transferencia = false;
};

class CertificadoFixture : public ::testing::Test {
protected:
    CertificadoFixture();
    ~CertificadoFixture() override;

    // One report row: the case's columns over a default row of product `n`.
    void Linha(int n, const ColumnValues& colunas = {});
    void Linhas(int quantas);
    // An order of `empresa` with an invoice holding one product per COMESTIVEL
    // value; the order is filed under key 0.
    double Pedido(int empresa, std::initializer_list<int> comestiveis = {1});
    // An entry batch of an item of the order, produced at the plant `codigoSif`.
    double Lote(double pedido, const QString& codigoSif);
    // The configuration row with its calculo_faturamento; none with `comLinha` false.
    void Configuracao(const db::Value& calculoFaturamento, bool comLinha = true);

    // Opens the document on RDprint1, runs the layout, closes the document; the
    // exception it ended with ("Abort" for a silent abort).
    std::optional<QString> Imprime(void (*layout)(hostabi::TF_CertificadoInspecao&));

    QString At(int linha, int coluna, int pagina = 1) const;
    int FonteEm(int linha, int coluna, int pagina = 1) const;
    int Paginas() const;
    // The lines of a page as a grid.
    QStringList Pagina(int pagina) const;

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    std::unique_ptr<TelaFalsa> tela;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
    print::ScriptedDialogs printDialogs;
    std::unique_ptr<print::ScopedDialogs> escopoImpressao;
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};

private:
    double proximo_ = 100;
};

}  // namespace certificadofixture
