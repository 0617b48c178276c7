#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableWidget>
#include <QTextDocument>
#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"

namespace U_ProcessarContabilizacaoInconsistencia {

const QList<QPair<QString, QString>>& TF_ProcessarContabilizacaoInconsistencia::Colunas() {
    static const QList<QPair<QString, QString>> colunas{
        {QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA")}, {QStringLiteral("Data"), QStringLiteral("DATA")},
        {QStringLiteral("Chave"), QStringLiteral("CHAVE")},            {QStringLiteral("Espécie"), QStringLiteral("ESPECIE")},
        {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO")},    {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO")}};
    return colunas;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QObject* owner)
    : TF_Single_Form5(owner, "TF_ProcessarContabilizacaoInconsistencia"),
      Q_Inconsistencia(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_Inconsistencia")),
      cxGrid1(new QTableWidget(this)),
      lbTotal(new ui::Label(this, QStringLiteral("lbTotal"))),
      B_Imprime(new ui::SpeedButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"))) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SQL().Assign({QStringLiteral("select i.*,"),
                                   QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                                   QStringLiteral("  from tarvo_fis.inconsistencia_contabilizacao i"),
                                   QStringLiteral("order by i.data,"), QStringLiteral("         i.especie")});
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setColumnCount(int(Colunas().size()));
    QStringList titulos;
    for (const auto& coluna : Colunas()) titulos << coluna.first;
    cxGrid1->setHorizontalHeaderLabels(titulos);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->setGeometry(8, 52, 620, 330);
    lbTotal->setGeometry(8, 388, 300, 20);
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    B_Imprime->OnClick = [this](QObject* sender) { B_ImprimeClick(sender); };
    Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
    OnCreate = [this](QObject* sender) { FormCreate(sender); };
    OnShow = [this](QObject* sender) { FormShow(sender); };
    Q_Inconsistencia.AfterOpen = [this](db::DataSet&) { CarregaGrade(); };
    Created();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* sender) {
    TF_Single_Form5::FormCreate(sender);
    sEmpresaContabil = U_TARVO::NomeEmpresa(U_TARVO::EmpresaAtual().AsFloat());
    const QString hoje = text::FormatDateTime(text::FormatSettings::Current().ShortDateFormat, U_TARVO::DataHoraServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    Q_Inconsistencia.Open();
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject*) {}

void TF_ProcessarContabilizacaoInconsistencia::CarregaGrade() {
    cxGrid1->setRowCount(Q_Inconsistencia.RecordCount());
    for (int linha = 0; linha < Q_Inconsistencia.RecordCount(); ++linha) {
        for (int coluna = 0; coluna < Colunas().size(); ++coluna) {
            const db::Field& campo = Q_Inconsistencia.FieldByName(Colunas()[coluna].second);
            const db::Value valor = Q_Inconsistencia.ValueAt(linha, campo);
            const QString texto = campo.DataType() == db::FieldType::DateTime && !valor.IsNull()
                                      ? text::FormatDateTime(text::FormatSettings::Current().ShortDateFormat, valor.AsDateTime())
                                      : valor.AsString();
            cxGrid1->setItem(linha, coluna, new QTableWidgetItem(texto));
        }
    }
    lbTotal->SetCaption(QStringLiteral("Total: ") + text::FormatFloat(QStringLiteral(",0"), Q_Inconsistencia.RecordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    Relatorio.pplbEmpresa = sEmpresaContabil;
    Relatorio.pplbPeriodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) {
    Relatorio.DeviceType = QStringLiteral("Printer");
    Relatorio.Print();
}

// ---------------------------------------------------------------------------
// Report
// ---------------------------------------------------------------------------

QString TRelatorio::Html() const {
    const QString data = text::FormatSettings::Current().ShortDateFormat;
    QString html = QStringLiteral("<h3>Relação Inconsistências Contabilização</h3>"
                                  "<p><b>Empresa:</b> %1<br><b>Período:</b> %2</p>"
                                  "<table width='100%' cellspacing='0' cellpadding='2'><tr>")
                       .arg(pplbEmpresa.toHtmlEscaped(), pplbPeriodo.toHtmlEscaped());
    for (const char* titulo : {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"})
        html += QStringLiteral("<th align='left'>%1</th>").arg(QString::fromUtf8(titulo));
    html += QStringLiteral("</tr>");
    for (int linha = 0; linha < FDados.RecordCount(); ++linha) {
        auto valor = [&](const char* campo) { return FDados.ValueAt(linha, FDados.FieldByName(QLatin1String(campo))); };
        const db::Value dia = valor("DATA");
        html += QStringLiteral("<tr><td align='right'>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(valor("CODIGO_EMPRESA").AsString(),
                         dia.IsNull() ? QString() : text::FormatDateTime(data, dia.AsDateTime()),
                         valor("CHAVE").AsString().toHtmlEscaped(), valor("ESPECIE").AsString().toHtmlEscaped(),
                         valor("DOCUMENTO").AsString().toHtmlEscaped(),
                         valor("DESCRICAO_ERRO").AsString().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    }
    return html + QStringLiteral("</table>");
}

QString TRelatorio::Rodape(const QDateTime& emissao, int pagina) const {
    const text::FormatSettings& f = text::FormatSettings::Current();
    return QStringLiteral("Tarvo - Sistemas Corporativos - RB    Emissão: %1    Pag.: %2")
        .arg(text::FormatDateTime(f.ShortDateFormat + u' ' + f.LongTimeFormat, emissao))
        .arg(pagina);
}

void TRelatorio::Print() {
    if (BeforePrint) BeforePrint();
    if (QPrinterInfo::defaultPrinter().isNull()) throw std::runtime_error("Nenhuma impressora instalada.");
    QPrinter impressora(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter);
    QTextDocument documento;
    documento.setHtml(Html());
    const QRectF pagina = impressora.pageLayout().paintRectPixels(impressora.resolution());
    documento.setPageSize(QSizeF(pagina.width(), pagina.height()));
    QPainter pintor(&impressora);
    const QDateTime emissao = QDateTime::currentDateTime();
    for (int p = 0; p < documento.pageCount(); ++p) {
        if (p > 0) impressora.newPage();
        pintor.save();
        pintor.translate(0, -p * pagina.height());
        documento.drawContents(&pintor, QRectF(0, p * pagina.height(), pagina.width(), pagina.height()));
        pintor.restore();
        pintor.drawText(QRectF(0, pagina.height(), pagina.width(), impressora.resolution() / 2.0), Qt::AlignLeft | Qt::AlignVCenter,
                        Rodape(emissao, p + 1));
    }
}

}  // namespace U_ProcessarContabilizacaoInconsistencia
