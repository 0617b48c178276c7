#pragma once
// A stand-alone certificate parameter screen for the layouts' tests: its report
// query reads a table of the case's own rows, its controls hold what a case sets
// and RDprint1 (44 lines of 142 columns) hands what it printed to a capture.
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <optional>

#include "framework/U_DataModule_Library.h"
#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "layouts/standalone_docs/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/CaptureOutput.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/DbFixture.h"

namespace certificadoavulso {

using testsupport::ColumnValues;

class MemoFalso : public hostabi::MemoTela {
public:
    QString texto;
    QString Text() const override { return texto; }
    QStringList Lines() const override { return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n")); }
    void SetText(const QString& t) override { texto = t; }
    void DeleteLine(int) override {}
};

class TelaAvulsaFalsa : public hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao {
public:
    explicit TelaAvulsaFalsa(db::Connection& conexao);
    ~TelaAvulsaFalsa() override;

    db::Query& Q_Relatorio() override { return relatorio; }
    db::Query& Q_Verifica_Imprime_Dados() override { return verifica; }
    print::TextPrinter& RDprint1() override { return rd1; }
    QString edSerie() const override { return serie; }
    QString edGrau1() const override { return QStringLiteral("0"); }
    QString edGrau2() const override { return QStringLiteral("GRAUS"); }
    QString edMeioTransporte() const override { return meio; }
    QString edPlaca() const override { return placa; }
    QString edNumeroLacre() const override { return lacre; }
    QString EdtSif() const override { return QStringLiteral("99"); }
    QString edtEstabelecimentoOrigem() const override { return origem; }
    double edVias() const override { return 3; }
    double AdrockDateTimeEdit3() const override { return hora; }
    hostabi::MemoTela& Memo1() override { return memo1; }
    double NotaSaida() const override { return 501; }
    QString NOME_EMPRESA() const override { return QStringLiteral("EMPRESA DO HOST"); }
    QString CIDADE() const override { return QStringLiteral("SINOP - MT"); }

    db::Database database;
    db::Query relatorio{database, QStringLiteral("Q_Relatorio")};
    db::Query verifica{database, QStringLiteral("Q_Verifica_Imprime_Dados")};
    print::TextPrinter rd1;
    MemoFalso memo1;
    QString serie = QStringLiteral("1"), meio, placa, lacre, origem;
    double hora = 0;
};

class CertificadoAvulsoFixture : public ::testing::Test {
protected:
    CertificadoAvulsoFixture();
    ~CertificadoAvulsoFixture() override;

    // Report row `n` (ordered by n): the case's columns over a default row.
    void Linha(int n, const ColumnValues& colunas = {});
    void Linhas(int quantas);
    // The invoice number 501 with one product of the given COMESTIVEL.
    void Produto(int comestivel);
    void MetodoC(bool sim);
    void DadosCertificado(bool sim);
    // Opens the queries and the document, runs `rotina` on the screen variable,
    // closes the document; what the run ended with ("Abort" for a silent abort).
    std::optional<QString> Imprime(void (*rotina)(U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela&));

    QString At(int linha, int coluna, int pagina = 1) const;
    int Paginas() const;

    testsupport::DbFixture db;
    U_DataModule_Library::TDataModule_Library dataModule;
    std::unique_ptr<TelaAvulsaFalsa> tela;
    U_Rel_Nota_Avulsa_Certificado_Inspecao::Tela variavel = nullptr;
    std::shared_ptr<print::CaptureOutput> saida = std::make_shared<print::CaptureOutput>();
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

}  // namespace certificadoavulso
