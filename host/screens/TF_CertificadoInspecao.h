#pragma once
// The host's certificate screen ("Certificado de Inspeção"): the clerk picks a
// company, a period and a load, ticks the load's orders (in the order they are to
// print), the document kind and the layout, types the print parameters and prints.
// The screen is a description built by the form builder; the certificate and
// transit-guide layouts of Ventrel_2 see it through hostabi::TF_CertificadoInspecao.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "host/abi/TF_CertificadoInspecao.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrinter.h"
#include "platform/ui/Form.h"

namespace db {
class Connection;
}
namespace ui {
class DBGrid;
}

namespace host {

class TF_CertificadoInspecao : public ui::Form, public hostabi::TF_CertificadoInspecao {
public:
    static const QString kCaption;
    // The report statements the layouts read, by name: "Q_Relatorio",
    // "Q_RelatorioFrig" and "Q_RelatorioHexando".
    static QStringList Relatorio(const QString& nome);

    // The screen's statements run on the host's session `connection`.
    TF_CertificadoInspecao(QObject* owner, db::Connection& connection);
    ~TF_CertificadoInspecao() override;

    // Stands on the company and load of the first order and picks the orders in
    // DBGrid2 in the order given; returns those not on that load (not picked).
    QList<double> SelecionaPedidos(const QList<double>& pedidos);
    // The orders picked, in the order they were picked.
    QList<double> PedidosSelecionados();
    // Sets a control by its name as the clerk would: an edit's text, a check box
    // ("1"/"0"), the document kind (its item number), a memo's text, a number, a
    // date ("dd/mm/yyyy") or a time ("hh:mm"). False, with the reason, for a name
    // the screen lacks or a value the control refuses.
    bool Define(const QString& controle, const QString& valor, QString& erro);
    // Both printer components back to the screen's design (44 x 136 at 17 cpi,
    // 50 x 92 at 10 cpi, six lines per inch).
    void RestauraImpressoras();
    // The layout chosen in the list of layouts (its export's name).
    QString LayoutEscolhido() const;
    void EscolheLayout(const QString& exportacao);
    // Runs when the clerk presses print (false) or preview (true).
    std::function<void(bool)> OnImprime;

    QString edCertificado() const;
    QString edtNLacre() const;
    db::Connection& Conexao();

    db::Query& Q_Relatorio() override { return q_Relatorio; }
    db::Query& Q_Empresa() override { return q_Empresa; }
    db::Query& Q_Pedidos() override { return q_Pedidos; }
    db::Query& Q_Verifica_Imprime_Dados() override { return q_Verifica_Imprime_Dados; }
    db::Query& Q_SIF() override { return q_SIF; }
    db::Query& Q_Romaneio() { return q_Romaneio; }
    print::TextPrinter& RDprint1() override { return rdPrint1; }
    print::TextPrinter& RDprint2() override { return rdPrint2; }
    hostabi::GradeSelecao& DBGrid2() override;
    int AdrockRadioGroup1() const override;
    QString edSerie() const override { return Texto("edSerie"); }
    QString edGrau1() const override { return Texto("edGrau1"); }
    QString edGrau2() const override { return Texto("edGrau2"); }
    QString edit_notas() const override { return Texto("edit_notas"); }
    QString edit_consignatario() const override { return Texto("edit_consignatario"); }
    QString edit_destino() const override { return Texto("edit_destino"); }
    QString edit_embarcador() const override { return Texto("edit_embarcador"); }
    QString edit_remetente() const override { return Texto("edit_remetente"); }
    QString edtPontoEmbarque() const override { return Texto("edtPontoEmbarque"); }
    QString edtMarca() const override { return Texto("edtMarca"); }
    QString edtEstabelecimentoOrigem() const override { return Texto("edtEstabelecimentoOrigem"); }
    QString edtRemetente() const override { return Texto("edtRemetente"); }
    QString edtEmbarcador() const override { return Texto("edtEmbarcador"); }
    QString EdtSIF() const override { return Texto("EdtSIF"); }
    QString edObsGeral() const override { return Texto("edObsGeral"); }
    double edVias() const override;
    double edit_data_emissao() const override;
    double AdrockDateTimeEdit3() const override;
    bool CheckBox1() const override { return Marcado("CheckBox1"); }
    bool CheckBox2() const override { return Marcado("CheckBox2"); }
    hostabi::MemoTela& Memo1() override;
    hostabi::MemoTela& DBMemo1() override;

private:
    class Grade;
    QString Texto(const char* nome) const;
    bool Marcado(const char* nome) const;
    void AbreRomaneios();
    void AbrePedidos();

    db::Database database;
    db::Query q_Empresa{database, QStringLiteral("Q_Empresa")};
    db::Query q_Romaneio{database, QStringLiteral("Q_Romaneio")};
    db::Query q_Pedidos{database, QStringLiteral("Q_Pedidos")};
    db::Query q_Relatorio{database, QStringLiteral("Q_Relatorio")};
    db::Query q_Verifica_Imprime_Dados{database, QStringLiteral("Q_Verifica_Imprime_Dados")};
    db::Query q_SIF{database, QStringLiteral("Q_SIF")};
    db::DataSource dsEmpresa{&q_Empresa};
    db::DataSource dsRomaneio{&q_Romaneio};
    db::DataSource dsPedidos{&q_Pedidos};
    print::TextPrinter rdPrint1;
    print::TextPrinter rdPrint2;
    std::unique_ptr<hostabi::MemoTela> memo1_, dbMemo1_;
    std::unique_ptr<Grade> grade_;
};

}  // namespace host
