#pragma once
// The host's parameter screen of a printed stand-alone invoice's certificates and
// transit guides ("Parâmetros de Impressão do Certificado / Guia"): the clerk
// types what the pre-printed form asks for and the invoice does not hold, and
// prints one of Ventrel_3's certificate or guide layouts. A description built by
// the form builder; the layouts see it through
// hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao.
#include <QStringList>
#include <functional>
#include <memory>

#include "host/abi/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Form.h"

namespace db {
class Connection;
}

namespace host {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public ui::Form, public hostabi::TF_Rel_Nota_Avulsa_Certificado_Inspecao {
public:
    static const QString kCaption;
    // The report over one printed invoice (parameter NOTA_SAIDA, its key); the
    // Hexando text adds CODIGO_PRODUTO_SIF in place of DATA_EMISSAO.
    static QStringList Relatorio(bool hexando);

    TF_Rel_Nota_Avulsa_Certificado_Inspecao(QObject* owner, db::Connection& connection);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    // What the host does before a layout is called: Q_Relatorio (the Hexando text
    // when asked) on the invoice with key `sequencial`, Q_Verifica_Imprime_Dados
    // and the company's name and city on its company, the screen's totals those of
    // the invoice. False when no printed
    // invoice has that key.
    bool AbreNota(double sequencial, bool hexando);
    // The design page of RDprint1: 44 lines of 142 columns, six lines per inch, 17 cpi.
    void RestauraImpressora();
    db::Connection& Conexao() { return database.GetConnection(); }
    // Runs when the clerk presses print, with the invoice key typed.
    std::function<void(double)> OnImprime;

    db::Query& Q_Relatorio() override { return q_Relatorio; }
    db::Query& Q_Verifica_Imprime_Dados() override { return q_Verifica_Imprime_Dados; }
    print::TextPrinter& RDprint1() override { return rdPrint1; }
    QString edSerie() const override { return Texto("edSerie"); }
    QString edGrau1() const override { return Texto("edGrau1"); }
    QString edGrau2() const override { return Texto("edGrau2"); }
    QString edMeioTransporte() const override { return Texto("edMeioTransporte"); }
    QString edPlaca() const override { return Texto("edPlaca"); }
    QString edNumeroLacre() const override { return Texto("edNumeroLacre"); }
    QString EdtSif() const override { return Texto("EdtSif"); }
    QString edtEstabelecimentoOrigem() const override { return Texto("edtEstabelecimentoOrigem"); }
    double edVias() const override;
    double AdrockDateTimeEdit3() const override;
    hostabi::MemoTela& Memo1() override { return *memo1_; }
    double NotaSaida() const override { return notaSaida_; }
    QString NOME_EMPRESA() const override { return nomeEmpresa_; }
    QString CIDADE() const override { return cidadeEmpresa_; }

private:
    QString Texto(const char* nome) const;

    db::Database database;
    db::Query q_Relatorio{database, QStringLiteral("Q_Relatorio")};
    db::Query q_Verifica_Imprime_Dados{database, QStringLiteral("Q_Verifica_Imprime_Dados")};
    print::TextPrinter rdPrint1;
    std::unique_ptr<hostabi::MemoTela> memo1_;
    double notaSaida_ = 0;
    QString nomeEmpresa_, cidadeEmpresa_;
};

}  // namespace host
