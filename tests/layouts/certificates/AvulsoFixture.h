/*
 * Feeds a certificate layout with a faked screen and keeps what it prints for the tests to
 * inspect. Products go into the test database, Executa reopens the screen's queries, opens the
 * printer, runs the layout and closes the document, and the reading helpers then look into the
 * shared capture. The constructor points the global data module at the fixture's own and fixes the
 * clock; the destructor undoes both. Rows must be inserted before Executa, and the helpers need a
 * run behind them.
 */
#pragma once
// The host's stand-alone certificate screen as the Mirandel stand-alone layouts
// see it: the clerk's products in TARVO_VEN.TEMP_CERTIFICADO_AVULSA, typed edits,
// RDprint1 captured, the workstation's clock fixed.
#include <gtest/gtest.h>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleDialect.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/TextPrinter.h"
#include "tests/support/DbFixture.h"

namespace avulsofixture {


// DeleteLine does nothing, so a layout that trims the memo still reads the whole text afterwards.
class MemoFalso : public hostabi::MemoTela {
public:
    QString texto;
    QString Text() const override { return texto; }
    // An empty memo shows no line, as the screen's control.
    QStringList Lines() const override { return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n")); }
    void SetText(const QString& t) override { texto = t; }
    void DeleteLine(int) override {}
};

class TelaFalsa : public hostabi::TF_CertificadoInspecaoAvulsa {
public:
    explicit TelaFalsa(db::Connection& conexao) : database(QStringLiteral("TelaAvulsaFalsa")) {
        database.Attach(conexao);
        produtos.SQL().Add(QStringLiteral("SELECT * FROM TARVO_VEN.TEMP_CERTIFICADO_AVULSA ORDER BY SEQUENCIAL"));
        empresa.SQL().Add(QStringLiteral("SELECT 'SINOP - MT' DESCRICAO_CIDADE FROM DUAL"));
        rd1.TamanhoQteLinhas = 44;
        rd1.TamanhoQteColunas = 136;
        rd1.FonteTamanhoPadrao = print::FonteTamanho::S17cpp;
    }
    ~TelaFalsa() override { database.Close(); }

    db::Query& Q_Certificado_Avulsa() override { return produtos; }
    db::Query& Q_Empresa() override { return empresa; }
    print::TextPrinter& RDprint1() override { return rd1; }
    QString Edit2() const override { return QStringLiteral("MERCADO A"); }
    QString Edit3() const override { return QStringLiteral("PLACA: ABC1D23"); }
    QString Edit4() const override { return QStringLiteral("CUIABA - MT"); }
    // Edit5, Edit7 and Edit12 read fields that a test may change before the run; the other edits
    // are constants, which the expected texts repeat.
    QString Edit5() const override { return horaLacre; }
    QString Edit6() const override { return QStringLiteral("L-9"); }
    QString Edit7() const override { return vias; }
    QString Edit8() const override { return QStringLiteral("5401"); }
    QString Edit9() const override { return QStringLiteral("1"); }
    QString Edit10() const override { return QStringLiteral("0"); }
    QString Edit11() const override { return QStringLiteral("GRAUS"); }
    QString Edit12() const override { return pontoEmbarque; }
    QString Edit13() const override { return QStringLiteral("FRIGORIFICO MIRANDEL"); }
    QString Edit14() const override { return QStringLiteral("S.I.F. 0000"); }
    QString Edit15() const override { return QStringLiteral("MIRANDEL EMBARQUE"); }
    hostabi::MemoTela& Memo1() override { return memo1; }

    // Declared before the two queries because both are built on it, and members are built in order
    // of declaration and destroyed in reverse.
    db::Database database;
    db::Query produtos{database, QStringLiteral("Q_Certificado_Avulsa")};
    db::Query empresa{database, QStringLiteral("Q_Empresa")};
    QString horaLacre = QStringLiteral("00:00:00"), vias = QStringLiteral("03"), pontoEmbarque;
    print::TextPrinter rd1;
    MemoFalso memo1;
};

class AvulsoFixture : public ::testing::Test {
protected:
    AvulsoFixture() {
        // The screen's queries already hold their SQL but open only in Executa, so the dialect set
        // here is in force by then.
        db.SetDialect(std::make_shared<oracle::OracleDialect>());
        U_DataModule_Library::DataModule_Library = &dataModule;
        dataModule.Database1.Attach(db.Connection());
        tela.rd1.SetSaida(saida);
        U_TARVO::DefineRelogioLocal([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 0)); });
    }
    ~AvulsoFixture() override {
        // Clock and data module pointer are global: left set, the pointer would outlive the
        // dataModule member and the fixed day would reach later tests.
        U_TARVO::DefineRelogioLocal({});
        U_DataModule_Library::DataModule_Library = nullptr;
    }
    // Adds rows 1 to `quantos` without clearing the table, so a second call would repeat the
    // numbers. Each row weighs 10 and counts 2 volumes: twelve rows total 120,000 and 24,00.
    void Produtos(int quantos) {
        for (int n = 1; n <= quantos; ++n)
            db.Insert(QStringLiteral("TARVO_VEN.TEMP_CERTIFICADO_AVULSA"),
                      {{"SEQUENCIAL", n}, {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(n)}, {"PESO", 10.0},
                       {"VOLUME", 2.0}, {"NATUREZA", u"CAIXAS"}});
    }
    // One run of `layout` with the document open on RDprint1.
    void Executa(void (*layout)(hostabi::TF_CertificadoInspecaoAvulsa&), const QString& observacao) {
        tela.memo1.texto = observacao;
        // Closing first makes a second run in the same test read the rows inserted or deleted
        // since the first.
        tela.produtos.Close();
        tela.produtos.Open();
        tela.empresa.Close();
        tela.empresa.Open();
        tela.rd1.Abrir();
        layout(tela);
        tela.rd1.Fechar();
    }
    // Gives an empty string where the capture has no text, so a comparison with an empty string
    // checks that nothing was printed there.
    QString At(int linha, int coluna, int pagina = 1) const {
        const auto texto = saida->At(pagina, linha, coluna);
        return texto ? texto->text : QString();
    }
    QString Aparado(int linha, int coluna, int pagina = 1) const { return At(linha, coluna, pagina).trimmed(); }
    int FonteEm(int linha, int coluna, int pagina = 1) const {
        const auto texto = saida->At(pagina, linha, coluna);
        return texto ? texto->fontSet : -1;
    }
    // Counts the pages of the latest captured document, since a test may run the layout more than
    // once. At least one document must exist, or the index falls below zero.
    int Paginas() const { return int(saida->DocumentAt(saida->Count() - 1).Pages().size()); }
    // Lines [de, ate] of a page are 126 "X" each from `coluna`.
    void LinhasX(int de, int ate, int pagina = 1, int coluna = 9) const {
        for (int linha = de; linha <= ate; ++linha) EXPECT_EQ(At(linha, coluna, pagina), QString(126, u'X')) << linha;
    }

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    TelaFalsa tela{db.Connection()};
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
};

}  // namespace avulsofixture
