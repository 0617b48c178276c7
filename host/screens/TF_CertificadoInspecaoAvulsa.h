#pragma once
// The host's stand-alone certificate screen: the clerk types every value of the
// certificate and keeps its product list by hand (add, change, delete), then
// prints the certificate through Ventrel_2's stand-alone layout. A description
// built by the form builder; the layouts see it through
// hostabi::TF_CertificadoInspecaoAvulsa.
#include <functional>
#include <memory>

#include "host/abi/TF_CertificadoInspecaoAvulsa.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Form.h"

namespace db {
class Connection;
}

namespace host {

class TF_CertificadoInspecaoAvulsa : public ui::Form, public hostabi::TF_CertificadoInspecaoAvulsa {
public:
    static const QString kCaption;

    TF_CertificadoInspecaoAvulsa(QObject* owner, db::Connection& connection);
    ~TF_CertificadoInspecaoAvulsa() override;

    // The product edits' values as a new row, over the current row, or the
    // current row deleted; each change is written at once and the list read again.
    void IncluiProduto();
    void AlteraProduto();
    void ExcluiProduto();
    // The design page of RDprint1: 44 lines of 136 columns, six lines per inch, 17 cpi.
    void RestauraImpressora();
    db::Connection& Conexao() { return database.GetConnection(); }
    // Runs when the clerk presses print.
    std::function<void()> OnImprime;

    db::Query& Q_Certificado_Avulsa() override { return q_Certificado_Avulsa; }
    db::Query& Q_Empresa() override { return q_Empresa; }
    print::TextPrinter& RDprint1() override { return rdPrint1; }
    QString Edit2() const override { return Texto("Edit2"); }
    QString Edit3() const override { return Texto("Edit3"); }
    QString Edit4() const override { return Texto("Edit4"); }
    QString Edit5() const override { return Texto("Edit5"); }
    QString Edit6() const override { return Texto("Edit6"); }
    QString Edit7() const override { return Texto("Edit7"); }
    QString Edit8() const override { return Texto("Edit8"); }
    QString Edit9() const override { return Texto("Edit9"); }
    QString Edit10() const override { return Texto("Edit10"); }
    QString Edit11() const override { return Texto("Edit11"); }
    QString Edit12() const override { return Texto("Edit12"); }
    QString Edit13() const override { return Texto("Edit13"); }
    QString Edit14() const override { return Texto("Edit14"); }
    QString Edit15() const override { return Texto("Edit15"); }
    hostabi::MemoTela& Memo1() override { return *memo1_; }

private:
    QString Texto(const char* nome) const;
    // Runs `sql` with the product edits' values (and :SEQUENCIAL) bound, then
    // reads the list again standing on `sequencial`.
    void Grava(const QStringList& sql, double sequencial, bool comValores);

    db::Database database;
    db::Query q_Certificado_Avulsa{database, QStringLiteral("Q_Certificado_Avulsa")};
    db::Query q_Empresa{database, QStringLiteral("Q_Empresa")};
    db::DataSource dsCertificado{&q_Certificado_Avulsa};
    print::TextPrinter rdPrint1;
    std::unique_ptr<hostabi::MemoTela> memo1_;
};

}  // namespace host
