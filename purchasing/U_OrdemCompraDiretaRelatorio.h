#pragma once
// The purchase-order document the supplier receives: one order per page set, A4,
// with the company's logo and data, the supplier, delivery and payment condition
// with its installments, the items with the purchase requests behind them, the
// totals, and the special or general conditions of supply or, without either,
// the electronic approvals. The sending dialog owns it: it opens Q_Relatorio on
// the orders of a key list, sets the device and, for paper, the installment
// headings, and prints; each order whose first page is produced for a device is
// handed to AtualizarOrdemCompra.
//
// Labels take the sending dialog's translation (Spanish has texts of its own;
// English keeps the Portuguese ones); texts set while printing are not translated.
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Query.h"
#include "platform/report/Report.h"

namespace ui {
class Translation;
}

namespace U_OrdemCompraDiretaRelatorio {

// The text laid over an edit mask of the system ("000.000.000.000;0;",
// "99.999.999/9999-99;0;_"): each '0', '9' or '#' takes the next character,
// literals print between them; a text that runs out ends the result, one longer
// than the mask prints as it is.
QString AplicaMascara(const QString& texto, const QString& mascara);

class TRelatorioOrdemCompra {
public:
    // translation: the dialog's translation component (null: Portuguese).
    explicit TRelatorioOrdemCompra(ui::Translation* translation = nullptr);
    ~TRelatorioOrdemCompra();
    TRelatorioOrdemCompra(const TRelatorioOrdemCompra&) = delete;
    TRelatorioOrdemCompra& operator=(const TRelatorioOrdemCompra&) = delete;

    std::unique_ptr<db::Query> Q_Relatorio, Q_Solicitacao, Q_CondicaoFE, Q_CondicaoF, QR_Obs, Q_PagamentoCompra;
    report::Report ppReport1;

    // Opens Q_Relatorio on the orders under key `chave`, `numero` alone unless 0, of year `ano`.
    void AbreRelatorio(int chave, double numero, double ano);
    // The installment headings of the paper pass, from Q_Relatorio's first row.
    void DefineCabecalhoParcelas(const QString& imprimePrazoPgto, const db::Value& formatoCondicaoPagamento);

    // Run for each order whose header page is produced (Numero, Ano).
    std::function<void(double, double)> AtualizarOrdemCompra;

    // Event handlers.
    void ppReport1BeforePrint();
    void Q_RelatorioAfterOpen(db::DataSet& dataSet);
    void ppShape3Print(db::DataSet& dataSet);
    void ppGroupHeaderBand1AfterPrint(report::Device device);
    void ppDetailBand1BeforePrint(bool& print);
    void ppDetailBand2BeforePrint(bool& print);
    void ppGroupFooterBand2BeforePrint(bool& print);
    void ppGroupFooterBand1BeforePrint(bool& print);
    void ppSummaryBand3BeforePrint(bool& print);

    // The named element of the report or of its sub-reports, or null.
    report::Element* Elemento(const QString& nome) const;
    report::Report& Solicitacoes() { return *ppSubReportSolicitacao; }

private:
    struct Traduzivel {
        report::Element* element;
        QString key;
        QString portugues;
    };

    void CriaConsultas();
    void DefineCabecalho(report::Band& band);
    void DefineDetalhe(report::Band& band);
    void DefineRodapeGrupo(report::Band& band);
    void DefineRodapePagina(report::Band& band);
    std::unique_ptr<report::Report> DefineCondicoes(db::Query& condicoes, const QString& prefixo);
    std::unique_ptr<report::Report> DefineAssinaturas();
    void ObservacaoEAssinatura(report::Band& band, const QString& prefixo, bool comGerente);
    report::Element& Rotulo(report::Band& band, const QString& nome, const QString& texto, const report::Box& box,
                            const QString& espanhol = QString());
    void Traduz();
    void LegendaTotal();
    bool Espanhol() const;
    QString Texto(const char* campo) const;
    void Reabre(db::Query& q, const std::vector<std::pair<QString, db::Value>>& valores);

    ui::Translation* translation_;
    std::vector<Traduzivel> traduziveis_;
    std::vector<report::Report*> relatorios_;
    std::unique_ptr<report::Report> ppSubReportParcelas, ppSubReportSolicitacao, ppSubReportCondicaoFE,
        ppSubReportCondicaoF, ppSubReportAssinaturas;
    report::Element* logo_ = nullptr;
    bool logoTentado_ = false;  // the logo is read once in the report's life
};

}  // namespace U_OrdemCompraDiretaRelatorio
