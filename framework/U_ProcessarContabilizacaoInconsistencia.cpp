#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QTableWidget>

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
    DefineRelatorio();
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

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject* sender) { TF_Single_Form5::FormShow(sender); }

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
    Relatorio.FindElement(QStringLiteral("pplbEmpresa"))->SetText(sEmpresaContabil);
    Relatorio.FindElement(QStringLiteral("pplbPeriodo"))->SetText(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) {
    Relatorio.SetDevice(report::Device::Printer);
    Relatorio.SetShowPrintDialog(false);
    Relatorio.Print();
}

// ---------------------------------------------------------------------------
// Report: positions in millimetres on A4.
// ---------------------------------------------------------------------------

namespace {

struct ColunaRelatorio {
    const char* titulo;
    const char* campo;
    double esquerda, largura;
    report::Align alinhamento;
};
constexpr ColunaRelatorio kColunasRelatorio[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 16, report::Align::Right}, {"Data", "DATA", 19, 20, report::Align::Left},
    {"Chave", "CHAVE", 41, 30, report::Align::Left},            {"Espécie", "ESPECIE", 73, 16, report::Align::Left},
    {"Documento", "DOCUMENTO", 91, 24, report::Align::Left},    {"Descrição", "DESCRICAO_ERRO", 117, 80, report::Align::Left},
};

}  // namespace

void TF_ProcessarContabilizacaoInconsistencia::DefineRelatorio() {
    Relatorio.SetPaper(QPageSize::A4);
    Relatorio.SetMargins(6.35, 6.35, 6.35, 19.05);
    Relatorio.SetDataSet(&Q_Inconsistencia);
    Relatorio.SetCaption(QStringLiteral("Relação Inconsistências Contabilização"));
    report::Band& cabecalho = Relatorio.PageHeader().SetHeight(30);
    cabecalho.AddLabel(QStringLiteral("Relação Inconsistências Contabilização"), {0, 0, 197, 7}).SetBold(true).SetFontSize(12);
    cabecalho.AddLabel(QStringLiteral("Empresa:"), {0, 9, 20, 5}).SetBold(true);
    cabecalho.AddLabel(QString(), {21, 9, 170, 5}).SetName(QStringLiteral("pplbEmpresa"));
    cabecalho.AddLabel(QStringLiteral("Período:"), {0, 15, 20, 5}).SetBold(true);
    cabecalho.AddLabel(QString(), {21, 15, 170, 5}).SetName(QStringLiteral("pplbPeriodo"));
    report::Band& detalhe = Relatorio.Detail().SetHeight(5);
    for (const ColunaRelatorio& c : kColunasRelatorio) {
        cabecalho.AddLabel(QString::fromUtf8(c.titulo), {c.esquerda, 23, c.largura, 5}).SetBold(true).SetAlignment(c.alinhamento);
        const report::Box caixa{c.esquerda, 0, c.largura, 5};
        report::Element& e = QLatin1String(c.campo) == u"DESCRICAO_ERRO" ? detalhe.AddMemo(QLatin1String(c.campo), caixa)
                                                                          : detalhe.AddField(QLatin1String(c.campo), caixa);
        e.SetAlignment(c.alinhamento);
        if (QLatin1String(c.campo) == u"DATA") e.SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    }
    report::Band& rodape = Relatorio.PageFooter().SetHeight(6);
    rodape.AddLabel(QStringLiteral("Tarvo - Sistemas Corporativos - RB"), {0, 1, 80, 5});
    rodape.AddSystem(report::SysValue::DateTime, {90, 1, 60, 5}, QStringLiteral("Emissão: "));
    rodape.AddSystem(report::SysValue::PageNumber, {160, 1, 37, 5}, QStringLiteral("Pag.: ")).SetAlignment(report::Align::Right);
}

}  // namespace U_ProcessarContabilizacaoInconsistencia
