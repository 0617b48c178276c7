#include "framework/C_Print_Form5.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <stdexcept>

#include "framework/U_DataModule_Library.h"
#include "framework/U_PlanilhaXLSX.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/db/Field.h"
#include "platform/text/FormatSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/Screen.h"

namespace C_Print_Form5 {

namespace {

using ui::Kind;

enum Texto { Sobrescrever, Exportado, Concluida, ConcluidaTitulo, ErroGerar, SemPrograma, Advertencia };
const QStringList kTextos = {
    QStringLiteral("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
    QStringLiteral("Relatório exportado com sucesso"),
    QStringLiteral("Exportação concluída! \r\nDeseja visualizar a planilha?"),
    QStringLiteral(".:: Processo Concluído ::."),
    QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."),
    QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se algum destes "
                   "softwares estão instalado!"),
    QStringLiteral(".:: Advertência ::."),
};

const ui::FormTable kTela = {
    {.name = "B_Visualiza", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Visualiza",
     .hint = "Exibir o relatório em vídeo"},
    {.name = "B_Imprime", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Imprime",
     .hint = "Imprimir o relatório"},
    {.name = "B_Exportar", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "E&xportar"},
    {.name = "B_Envia", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Envia"},
    {.name = "B_Sair", .kind = Kind::SpeedButton, .parent = "ToolBar1", .caption = "&Sair", .hint = "Fechar a janela"},
};

// Frees a form made for one call when the call ends, also by an error.
struct Libera {
    ui::Form* form;
    ~Libera() { form->Free(); }
};

const QString kAbaRelatorio = QStringLiteral("Relatório");
// A new column of the spreadsheet program is this many characters wide.
constexpr double kLarguraPadrao = 8.43;

// A text as the workstation's settings read a number: its decimal separator, an
// optional sign and exponent, no thousands separator.
bool TextoParaNumero(const QString& texto, double& numero) {
    const text::FormatSettings& f = text::FormatSettings::Current();
    QString t = texto.trimmed();
    if (t.isEmpty() || (t.contains(u'.') && f.DecimalSeparator != u'.')) return false;
    t.replace(f.DecimalSeparator, u'.');
    bool ok = false;
    numero = QLocale::c().toDouble(t, &ok);
    return ok;
}

// A text as the workstation's short date, with or without a time after it.
bool TextoParaData(const QString& texto, QDateTime& data) {
    const text::FormatSettings& f = text::FormatSettings::Current();
    const QString d = QStringLiteral("d%1M%1yyyy").arg(f.DateSeparator);
    const QString h = QStringLiteral("H%1mm").arg(f.TimeSeparator);
    const QString t = texto.trimmed();
    for (const QString& formato : {d + u' ' + h + f.TimeSeparator + QStringLiteral("ss"), d + u' ' + h}) {
        data = QDateTime::fromString(t, formato);
        if (data.isValid()) return true;
    }
    const QDate dia = QDate::fromString(t, d);
    data = QDateTime(dia, QTime(0, 0));
    return dia.isValid();
}

}  // namespace

TF_Print_Form5::TF_Print_Form5(QObject* owner) : TF_Print_Form5(owner, "TF_Print_Form5") { Created(); }

TF_Print_Form5::TF_Print_Form5(QObject* owner, const char* className)
    : TF_Global_Form5(owner, className),
      PrintDialog1(new report::PrintDialog(this)),
      siLang_F_Print_Form5(new ui::Translation(this, QStringLiteral("siLang_F_Print_Form5"),
                                               U_DataModule_Library::DespachanteIdioma())) {
    setObjectName(QStringLiteral("F_Print_Form5"));
    SetCaption(QStringLiteral("Relatorio"));
    SetBorderStyle(ui::BorderStyle::Single);
    KeyPreview = true;
    ui::FormBuilder tela(*this, siLang_F_Print_Form5);
    tela.Strings(kTextos).Build(kTela);
    B_Visualiza = tela.Get<ui::SpeedButton>(QStringLiteral("B_Visualiza"));
    B_Imprime = tela.Get<ui::SpeedButton>(QStringLiteral("B_Imprime"));
    B_Exportar = tela.Get<ui::SpeedButton>(QStringLiteral("B_Exportar"));
    B_Envia = tela.Get<ui::SpeedButton>(QStringLiteral("B_Envia"));
    B_Sair = tela.Get<ui::SpeedButton>(QStringLiteral("B_Sair"));
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
    PrintDialog1->PageNums = true;
    B_Exportar->SetVisible(false);
    B_Envia->SetVisible(false);
    tela.On(QStringLiteral("B_Sair"), [this](QObject* s) { B_SairClick(s); });
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& key) { FormKeyPress(s, key); };
}

void TF_Print_Form5::FormCreate(QObject*) {
    ui::Application::ProcessMessages();
    EventoVisualizaFilho = B_Visualiza->OnClick;
    EventoImprimeFilho = B_Imprime->OnClick;
    B_Visualiza->OnClick = [this](QObject* s) { CliqueProtegido(s, EventoVisualizaFilho); };
    B_Imprime->OnClick = [this](QObject* s) { CliqueProtegido(s, EventoImprimeFilho); };
    BotaoClicado = false;
}

void TF_Print_Form5::FormShow(QObject*) {}

// The focused control's exit step runs first, so a value typed just before the
// click reaches the report.
void TF_Print_Form5::CliqueProtegido(QObject* sender, const ui::NotifyEvent& evento) {
    SetActiveControl(nullptr);
    if (BotaoClicado) SilentAbort();
    BotaoClicado = true;
    struct Solta {
        bool& clicado;
        ~Solta() { clicado = false; }
    } solta{BotaoClicado};
    ui::Fire(evento, sender);
}

void TF_Print_Form5::FormKeyPress(QObject*, QChar& key) { EnterToNextControl(key, ui::EnterRules{}); }

void TF_Print_Form5::B_SairClick(QObject*) { Close(); }

void TF_Print_Form5::B_ConfiguraClick(QObject*) { PrintDialog1->Execute(); }

void TF_Print_Form5::ToolButton6Click(QObject*) { Close(); }

void TF_Print_Form5::Preview(QObject*, report::Report& relatorio) {
    auto* janela = new U_Preview::TF_Preview(&GetApplication());
    Libera libera{janela};
    janela->Execute(relatorio);
}

bool TF_Print_Form5::PodeGravar(const QString& caminho) {
    return !QFileInfo::exists(caminho) ||
           ui::MessageDlg(siLang_F_Print_Form5->Strings(Sobrescrever), ui::MsgDlgType::Warning, ui::mbYesNo) !=
               ui::mrNo;
}

void TF_Print_Form5::exportar_pdf(report::Report& ppRelatorio, const QString& caminho) {
    if (!PodeGravar(caminho)) return;
    ppRelatorio.SetDevice(report::Device::Pdf);
    ppRelatorio.SetOutputFile(caminho);
    ppRelatorio.SetShowPrintDialog(false);
    ppRelatorio.Print();
    ui::MessageDlg(siLang_F_Print_Form5->Strings(Exportado), ui::MsgDlgType::Information, ui::mbOK);
}

// Whatever goes wrong while writing ends in the one message that points at the
// office programs, as the screens have always said.
void TF_Print_Form5::exportar_excel2(db::DataSet& Q_Registro, const QString& caminho) {
    try {
        U_PlanilhaXLSX::GravaDataSet(Q_Registro, caminho, kAbaRelatorio);
        if (ui::MessageBoxFlags(siLang_F_Print_Form5->Strings(Concluida), siLang_F_Print_Form5->Strings(ConcluidaTitulo),
                                ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
            AbrePlanilha(caminho);
    } catch (const std::exception&) {
        ui::MessageDlg(siLang_F_Print_Form5->Strings(ErroGerar), ui::MsgDlgType::Information, ui::mbOK);
    }
}

void TF_Print_Form5::exportar_excel(db::DataSet& Q_Registro, const QString& caminho, int NumeroTotalColunas) {
    if (!PodeGravar(caminho)) return;
    U_PlanilhaXLSX::Planilha planilha(caminho, kAbaRelatorio);
    const int colunas = NumeroTotalColunas == 0 ? Q_Registro.FieldCount() : NumeroTotalColunas;
    std::vector<double> larguras(std::size_t(std::max(colunas, 0)), kLarguraPadrao);
    // A column only ever widens.
    const auto alarga = [&](int c, qsizetype tamanho, int folga) {
        double& largura = larguras[std::size_t(c)];
        if (largura < double(tamanho)) largura = double(tamanho + folga);
    };
    Q_Registro.First();
    {
        ui::HourGlass ampulheta;
        for (int linha = 1; !Q_Registro.Eof(); ++linha, Q_Registro.Next()) {
            // The header row goes out whole first: rows are written in order.
            for (int c = 0; linha == 1 && c < colunas; ++c) {
                const QString titulo = Q_Registro.Fields(c).DisplayLabel();
                alarga(c, titulo.size(), 3);
                planilha.Texto(0, c, titulo);
            }
            for (int c = 0; c < colunas; ++c) {
                const db::Field& campo = Q_Registro.Fields(c);
                if (campo.IsNull()) continue;
                const QString texto = campo.AsString();
                alarga(c, texto.size(), 10);
                double numero = 0;
                QDateTime data;
                if (campo.DataType() == db::FieldType::DateTime)
                    planilha.Data(linha, c, campo.AsFloat());
                else if (TextoParaNumero(texto, numero))
                    planilha.Numero(linha, c, numero);
                else if (TextoParaData(texto, data))
                    planilha.DataHora(linha, c, data);
                else
                    planilha.Texto(linha, c, texto);
            }
        }
    }
    for (int c = 0; c < colunas; ++c) planilha.Largura(c, larguras[std::size_t(c)]);
    planilha.Fecha();
    ui::MessageDlg(siLang_F_Print_Form5->Strings(Exportado), ui::MsgDlgType::Information, ui::mbOK);
}

void TF_Print_Form5::exportar_relatorio(db::DataSet& Q_Registro, report::Report& ppRelatorio, int NumeroTotalColunas) {
    auto* dialogo = new U_RelatorioExportar::TF_RelatorioExportar(&GetApplication());
    Libera libera{dialogo};
    dialogo->Q_Registro = &Q_Registro;
    dialogo->ppRelatorio = &ppRelatorio;
    dialogo->NumeroTotalColunas = NumeroTotalColunas;
    dialogo->ShowModal();
}

void TF_Print_Form5::AbrePlanilha(const QString& caminho) {
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath()))) return;
    ui::MessageBoxFlags(siLang_F_Print_Form5->Strings(SemPrograma), siLang_F_Print_Form5->Strings(Advertencia),
                        ui::MB_OK | ui::MB_ICONWARNING);
}

}  // namespace C_Print_Form5
