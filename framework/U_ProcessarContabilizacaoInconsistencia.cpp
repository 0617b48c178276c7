#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QScrollBar>

#include "framework/U_DataModule_Library.h"
#include "framework/U_TARVO.h"
#include "platform/text/DateFormat.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/NumberFormat.h"

namespace U_ProcessarContabilizacaoInconsistencia {

namespace {

// The rows read-only, in the order of the statement; the count under them.
ui::FormTable Componentes() {
    return {
        Telas::Botao("B_Imprime", "&Imprime", "Imprimir o relatório"),
        {.name = "cxGrid1", .kind = ui::Kind::DBGrid, .source = "DS_Inconsistencia", .readOnly = true,
         .columns = {{.field = "CODIGO_EMPRESA", .title = "Empresa", .width = 7},
                     {.field = "DATA", .title = "Data", .width = 10},
                     {.field = "CHAVE", .title = "Chave", .width = 16},
                     {.field = "ESPECIE", .title = "Espécie", .width = 8},
                     {.field = "DOCUMENTO", .title = "Documento", .width = 12},
                     {.field = "DESCRICAO", .title = "Descrição", .width = 60}},
         .stretch = true, .lines = 15},
        {.name = "lbTotal", .kind = ui::Kind::Label},
    };
}

// The footer's prefix, by its string item.
enum Texto { Total };

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QObject* owner)
    : TF_Single_Form5(owner, "TF_ProcessarContabilizacaoInconsistencia"),
      Q_Inconsistencia(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_Inconsistencia")),
      cxGrid1(nullptr),
      lbTotal(nullptr),
      B_Imprime(nullptr) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SQL().Assign({QStringLiteral("select i.*,"),
                                   QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                                   QStringLiteral("  from tarvo_fis.inconsistencia_contabilizacao i"),
                                   QStringLiteral("order by i.data,"), QStringLiteral("         i.especie")});
    Tela.Construtor().Strings({QStringLiteral("Total: ")}).Source(QStringLiteral("DS_Inconsistencia"), &DS_Inconsistencia);
    Tela.Monta(Componentes());
    cxGrid1 = Tela.Construtor().Get<ui::DBGrid>(QStringLiteral("cxGrid1"));
    cxGrid1->SetDataSource(&DS_Inconsistencia);  // the builder binds no grid to its source
    cxGrid1->SetRowSelect(true);
    // The list opens with every column in sight.
    cxGrid1->setMinimumWidth(cxGrid1->horizontalHeader()->length() + cxGrid1->verticalHeader()->sizeHint().width() +
                             cxGrid1->verticalScrollBar()->sizeHint().width() + 2 * cxGrid1->frameWidth());
    lbTotal = Tela.Construtor().Get<ui::Label>(QStringLiteral("lbTotal"));
    B_Imprime = Tela.Construtor().Get<ui::SpeedButton>(QStringLiteral("B_Imprime"));
    B_Imprime->OnClick = [this](QObject* sender) { B_ImprimeClick(sender); };
    DefineRelatorio();
    Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
    OnCreate = [this](QObject* sender) { FormCreate(sender); };
    OnShow = [this](QObject* sender) { FormShow(sender); };
    Q_Inconsistencia.AfterOpen = [this](db::DataSet&) { CarregaGrade(); };
    Tela.Conclui();
    Created();
}

// The grid lets go of the data source before the members it reads go.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    cxGrid1->SetDataSource(nullptr);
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
    lbTotal->SetCaption(Tela.Traducao().Strings(Total) +
                        text::FormatFloat(QStringLiteral(",0"), Q_Inconsistencia.RecordCount()));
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
