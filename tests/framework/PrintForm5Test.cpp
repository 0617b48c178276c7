#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

#include "FormsFixture.h"
#include "RelatorioLinhas.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_Print_Form5.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/db/ClientDataSet.h"
#include "platform/report/Devices.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "tests/support/DesktopOpener.h"
#include "tests/support/XlsxReader.h"

namespace {

using C_Print_Form5::TF_Print_Form5;
using testsupport::XlsxCell;

const QString kSobrescrever = "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
const QString kExportado = "Relatório exportado com sucesso";
const QString kConcluida = "Exportação concluída! \r\nDeseja visualizar a planilha?";
const QString kErroGerar =
    "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.";

double Serial(const QDate& d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// A report screen as the descendants make it: their actions as the buttons' clicks.
struct TF_RelatorioTeste : TF_Print_Form5 {
    explicit TF_RelatorioTeste(std::function<void(TF_RelatorioTeste&)> visualiza)
        : TF_Print_Form5(nullptr, "TF_RelatorioTeste") {
        B_Visualiza->OnClick = [this, visualiza](QObject*) { visualiza(*this); };
        Created();
    }
};

// Fields of every kind the exports tell apart: float, integer, date, and texts.
std::unique_ptr<db::ClientDataSet> Registros(int linhas) {
    auto d = std::make_unique<db::ClientDataSet>(QStringLiteral("Q_Registro"));
    d->AddField("VALOR", db::FieldType::Float).SetDisplayLabel("Valor");
    d->AddField("QTDE", db::FieldType::Integer).SetDisplayLabel("Quantidade");
    d->AddField("EMISSAO", db::FieldType::DateTime).SetDisplayLabel("Emissão");
    d->AddField("VENCTO", db::FieldType::Text).SetDisplayLabel("Vencimento");
    d->AddField("NOME", db::FieldType::Text).SetDisplayLabel("Nome");
    d->CreateDataSet();
    for (int i = 1; i <= linhas; ++i) {
        d->Append();
        d->FieldByName("VALOR").SetAsFloat(12.5 * i);
        d->FieldByName("QTDE").SetAsInteger(i);
        d->FieldByName("EMISSAO").SetAsDateTime(QDateTime(QDate(2024, 3, 14 + i), QTime(0, 0)));
        d->FieldByName("VENCTO").SetAsString(QStringLiteral("%1/04/2024").arg(10 + i));
        d->FieldByName("NOME").SetAsString(QStringLiteral("Picanha %1").arg(i));
        d->Post();
    }
    d->First();
    return d;
}

QByteArray Conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PrintForm5Test : public ::testing::Test {
protected:
    void TearDown() override { tela->Free(); }
    QString Arquivo(const QString& nome) const { return pasta.filePath(nome); }

    QTemporaryDir pasta;
    ui::ScriptedDialogs dialogs{FalhaNoDialogo()};
    TF_Print_Form5* tela = new TF_Print_Form5;
};

TEST_F(PrintForm5Test, ASecondClickWhileTheFirstRunsDoesNothingAndAFailureFreesTheButton) {
    int execucoes = 0;
    bool clicadoDurante = false;
    bool falha = false;
    auto* relatorio = new TF_RelatorioTeste([&](TF_RelatorioTeste& f) {
        ++execucoes;
        clicadoDurante = f.BotaoClicado;
        if (falha) throw std::runtime_error("sem dados");
        // The user clicks again while the report runs and its events are served.
        QMetaObject::invokeMethod(f.B_Visualiza, [&f] { f.B_Visualiza->Click(); }, Qt::QueuedConnection);
        ui::Application::ProcessMessages();
    });
    relatorio->B_Visualiza->Click();
    EXPECT_EQ(execucoes, 1);
    EXPECT_TRUE(clicadoDurante);
    EXPECT_FALSE(relatorio->BotaoClicado);

    dialogs.ExpectMessage("sem dados");
    falha = true;
    relatorio->B_Visualiza->Click();
    EXPECT_FALSE(relatorio->BotaoClicado) << "a failing report frees the button";
    falha = false;
    relatorio->B_Visualiza->Click();
    EXPECT_EQ(execucoes, 3);
    relatorio->Free();
}

TEST_F(PrintForm5Test, PreviewShowsTheReportAndPdfExportWritesWithoutAnyDialog) {
    RelatorioLinhas r(15);
    dialogs.ExpectModal("F_Preview", [&](ui::Form& f) {
        EXPECT_EQ(static_cast<U_Preview::TF_Preview&>(f).ppViewer1->PageCount(), 2);
        f.Close();
    });
    tela->Preview(tela, r.rel);

    const QString pdf = Arquivo("relatorio.pdf");
    dialogs.ExpectMessage(kExportado);
    tela->exportar_pdf(r.rel, pdf);
    EXPECT_TRUE(Conteudo(pdf).startsWith("%PDF"));
    EXPECT_FALSE(r.rel.ShowPrintDialog());
}

// The printer set-up answers as the test says; the printer each print starts from
// is what the test reads.
struct ImpressoraTeste : report::Devices {
    bool SetupPrinter(report::PrinterSetup& s) override {
        perguntas.push_back(s);
        if (!resposta) return false;
        s = *resposta;
        return true;
    }
    bool Print(const report::Document&, const report::PrintOptions& o) override {
        impressoras.push_back(o.printer);
        return true;
    }
    void Preview(const report::Document&, const QString&) override { ADD_FAILURE() << "no preview"; }
    std::optional<report::PrinterSetup> resposta;
    std::vector<report::PrinterSetup> perguntas;
    std::vector<report::PrinterChoice> impressoras;
};

TEST_F(PrintForm5Test, PrinterSetUpAnswerLastsForTheNextPrintsAndCancelChangesNothing) {
    ImpressoraTeste impressora;
    report::ScopedDevices dispositivos(impressora);
    RelatorioLinhas r(3);
    r.rel.SetDevice(report::Device::Printer);
    const report::PrinterChoice etiquetas{.printerName = "Etiquetas", .copies = 2};

    impressora.resposta = report::PrinterSetup{.printer = etiquetas, .allowPageNumbers = true, .fromPage = 2, .toPage = 3};
    tela->B_ConfiguraClick(tela);
    ASSERT_EQ(impressora.perguntas.size(), 1u);
    EXPECT_TRUE(impressora.perguntas[0].allowPageNumbers) << "page numbers allowed";
    EXPECT_EQ(impressora.perguntas[0].printer, report::PrinterChoice{}) << "starts from the default printer";
    EXPECT_EQ(tela->PrintDialog1->PrintRange, report::PrintDialog::Range::PageNums);
    EXPECT_EQ(tela->PrintDialog1->FromPage, 2);
    EXPECT_EQ(tela->PrintDialog1->ToPage, 3);
    r.rel.Print();
    r.rel.Print();

    impressora.resposta.reset();
    tela->B_ConfiguraClick(tela);
    ASSERT_EQ(impressora.perguntas.size(), 2u);
    EXPECT_EQ(impressora.perguntas[1].printer, etiquetas) << "the set-up shows the kept choice";
    EXPECT_EQ(impressora.perguntas[1].fromPage, 2);
    EXPECT_EQ(tela->PrintDialog1->FromPage, 2) << "cancel keeps the pages";
    r.rel.Print();
    EXPECT_EQ(impressora.impressoras, (std::vector<report::PrinterChoice>(3, etiquetas)));
}

TEST_F(PrintForm5Test, NoToTheOverwriteQuestionWritesNothing) {
    RelatorioLinhas r(3);
    auto dados = Registros(2);
    const struct {
        const char* nome;
        std::function<void(const QString&)> exporta;
    } exportacoes[] = {
        {"pdf", [&](const QString& c) { tela->exportar_pdf(r.rel, c); }},
        {"spreadsheet", [&](const QString& c) { tela->exportar_excel(*dados, c, 0); }},
    };
    for (const auto& e : exportacoes) {
        SCOPED_TRACE(e.nome);
        const QString caminho = Arquivo(QString::fromLatin1(e.nome));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
        f.close();
        dialogs.ExpectMessage(kSobrescrever).Answer(ui::mrNo);
        e.exporta(caminho);
        EXPECT_EQ(Conteudo(caminho), "antigo");
    }
}

TEST_F(PrintForm5Test, TypedSpreadsheetHasTheHeaderRowAndCellsByFieldType) {
    auto dados = Registros(2);
    const QString caminho = Arquivo("dados.xlsx");
    dialogs.ExpectMessage(kConcluida).Answer(ui::IDNO);
    tela->exportar_excel2(*dados, caminho);

    const testsupport::XlsxSheet s = testsupport::ReadFirstSheet(caminho);
    EXPECT_EQ(s.name, "Relatório");
    ASSERT_EQ(s.Rows(), 3);
    const QStringList titulos{"Valor", "Quantidade", "Emissão", "Vencimento", "Nome"};
    for (int c = 0; c < titulos.size(); ++c) EXPECT_EQ(s.At(0, c)->text, titulos[c]);
    const XlsxCell& valor = *s.At(2, 0);
    EXPECT_EQ(valor.type, XlsxCell::Type::Number);
    EXPECT_DOUBLE_EQ(valor.number, 25.0);
    EXPECT_EQ(s.At(2, 1)->type, XlsxCell::Type::Number);
    EXPECT_DOUBLE_EQ(s.At(2, 1)->number, 2);
    EXPECT_EQ(s.At(1, 2)->type, XlsxCell::Type::Date);
    EXPECT_DOUBLE_EQ(s.At(1, 2)->number, Serial(QDate(2024, 3, 15)));
    EXPECT_EQ(s.At(1, 3)->type, XlsxCell::Type::Text) << "a date written as text stays text here";
    EXPECT_EQ(s.At(1, 3)->text, "11/04/2024");
    EXPECT_EQ(s.At(2, 4)->text, "Picanha 2");
}

TEST_F(PrintForm5Test, TypedSpreadsheetOfAnEmptyDatasetHasTheHeaderRowOnly) {
    auto dados = Registros(0);
    dialogs.ExpectMessage(kConcluida).Answer(ui::IDNO);
    tela->exportar_excel2(*dados, Arquivo("vazio.xlsx"));
    const testsupport::XlsxSheet s = testsupport::ReadFirstSheet(Arquivo("vazio.xlsx"));
    EXPECT_EQ(s.Rows(), 1);
    EXPECT_EQ(s.At(0, 4)->text, "Nome");
}

TEST_F(PrintForm5Test, TypedSpreadsheetFailureEndsInTheOneMessage) {
    auto dados = Registros(1);
    dialogs.ExpectMessage(kErroGerar);
    tela->exportar_excel2(*dados, Arquivo("falta/dados.xlsx"));
    EXPECT_FALSE(QFile::exists(Arquivo("falta/dados.xlsx")));
}

TEST_F(PrintForm5Test, YesToViewingOpensTheSpreadsheetWithTheDesktopsProgram) {
    auto dados = Registros(1);
    testsupport::DesktopOpener abridor;
    dialogs.ExpectMessage(kConcluida).Caption(".:: Processo Concluído ::.").Answer(ui::IDYES);
    tela->exportar_excel2(*dados, Arquivo("ver.xlsx"));
    EXPECT_EQ(abridor.opened, QList<QUrl>{QUrl::fromLocalFile(Arquivo("ver.xlsx"))});
}

// The export that takes each cell's type from its text: numbers and dates in the
// workstation's format become numbers and dates, also in a text field.
TEST_F(PrintForm5Test, SpreadsheetFromTextsTypesNumbersAndDatesItReads) {
    auto dados = Registros(2);
    dialogs.ExpectMessage(kExportado);
    tela->exportar_excel(*dados, Arquivo("texto.xlsx"), 0);
    const testsupport::XlsxSheet s = testsupport::ReadFirstSheet(Arquivo("texto.xlsx"));
    ASSERT_EQ(s.Rows(), 3);
    EXPECT_EQ(s.At(0, 3)->text, "Vencimento");
    EXPECT_EQ(s.At(1, 0)->type, XlsxCell::Type::Number);
    EXPECT_DOUBLE_EQ(s.At(1, 0)->number, 12.5);
    EXPECT_EQ(s.At(1, 2)->type, XlsxCell::Type::Date);
    EXPECT_DOUBLE_EQ(s.At(1, 2)->number, Serial(QDate(2024, 3, 15)));
    EXPECT_EQ(s.At(1, 3)->type, XlsxCell::Type::Date) << "a text holding a date";
    EXPECT_DOUBLE_EQ(s.At(1, 3)->number, Serial(QDate(2024, 4, 11)));
    EXPECT_EQ(s.At(1, 4)->type, XlsxCell::Type::Text);

    dados->First();
    dialogs.ExpectMessage(kExportado);
    tela->exportar_excel(*dados, Arquivo("duas.xlsx"), 2);
    const testsupport::XlsxSheet duas = testsupport::ReadFirstSheet(Arquivo("duas.xlsx"));
    EXPECT_NE(duas.At(2, 1), nullptr);
    EXPECT_EQ(duas.At(1, 2), nullptr) << "only the columns asked for";
}

// The export dialog: PDF always gets ".pdf" appended, Excel writes the path given,
// and no path writes nothing at all.
TEST_F(PrintForm5Test, ExportDialogWritesThePathWithThePdfExtensionAppended) {
    RelatorioLinhas r(3);
    auto dados = Registros(1);
    const struct {
        const char* caminho;
        const char* formato;
        const char* escrito;
        QString mensagem;
    } casos[] = {
        {"rel", "PDF", "rel.pdf", kExportado},
        {"rel.xlsx", "PDF", "rel.xlsx.pdf", kExportado},
        {"planilha.xlsx", "Excel", "planilha.xlsx", kConcluida},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        dialogs.ExpectModal("F_RelatorioExportar", [&](ui::Form& f) {
            ui::FormDriver d(f);
            auto& dialogo = static_cast<U_RelatorioExportar::TF_RelatorioExportar&>(f);
            EXPECT_EQ(dialogo.cxComboFormaExportar->Text(), "Excel");
            d.Type("caminho", Arquivo(QString::fromLatin1(c.caminho)));
            dialogo.cxComboFormaExportar->SetText(QString::fromLatin1(c.formato));
            d.Click("B_Localiza");
            EXPECT_TRUE(f.isVisible()) << "the dialog stays open";
            f.Close();
        });
        dialogs.ExpectMessage(c.mensagem).Answer(c.mensagem == kConcluida ? int(ui::IDNO) : int(ui::mrOk));
        tela->exportar_relatorio(*dados, r.rel, 0);
        EXPECT_TRUE(QFile::exists(Arquivo(QString::fromLatin1(c.escrito))));
    }
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 3);

    dialogs.ExpectModal("F_RelatorioExportar", [&](ui::Form& f) {
        ui::FormDriver d(f);
        static_cast<U_RelatorioExportar::TF_RelatorioExportar&>(f).cxComboFormaExportar->SetText("PDF");
        d.Click("B_Localiza");
        EXPECT_EQ(d.FocusedName(), "caminho");
        f.Close();
    });
    dialogs.ExpectMessage("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
    const QString atual = QDir::currentPath();
    QDir::setCurrent(pasta.path());
    tela->exportar_relatorio(*dados, r.rel, 0);
    QDir::setCurrent(atual);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 3) << "no \".pdf\" in the working folder";
}

TEST_F(PrintForm5Test, PicturesOfThePreviewAndTheExportDialog) {
    const QString fotos = QStringLiteral(TARVO_BINARY_DIR "/form-snapshots");
    QDir().mkpath(fotos);
    RelatorioLinhas r(15);
    dialogs.ExpectModal("F_Preview", [&](ui::Form& f) {
        f.resize(900, 700);
        ui::FormDriver::ProcessEvents();
        EXPECT_TRUE(ui::SaveFormPng(f, fotos + "/TF_Preview.png"));
        f.Close();
    });
    tela->Preview(tela, r.rel);
    auto* dialogo = new U_RelatorioExportar::TF_RelatorioExportar;
    ui::FormDriver(*dialogo).Show();
    EXPECT_TRUE(ui::SaveFormPng(*dialogo, fotos + "/TF_RelatorioExportar.png"));
    EXPECT_FALSE(QImage(fotos + "/TF_RelatorioExportar.png").isNull());
    dialogo->Free();
}

class ConsultDemoTest : public FormsFixture {};

TEST_F(ConsultDemoTest, TwoTitleClicksLeaveOneOrderBy) {
    auto* consulta = new C_Consult_Form5::TF_Consult_Form5;
    auto* grade = new ui::DBGrid(consulta, "G_Consulta");
    grade->SetDataSource(&fonte);
    grade->AddColumn("ID");
    grade->AddColumn("NOME");
    consulta->CliqueTitulo(grade->Column(0));
    consulta->CliqueTitulo(grade->Column(1));
    EXPECT_EQ(lista->SQL().ToStringList().mid(1),
              (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(lista->FieldByName("NOME").AsString(), "Alcatra");
    consulta->Free();
}

// The exchange-rate table of the demo data, as the report screens export it.
TEST_F(ConsultDemoTest, DemoTableWrittenAndReadBack) {
    QFile demo(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo/export_orders.sql"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    for (const QString& linha : QString::fromUtf8(demo.readAll()).split(u'\n'))
        if (linha.startsWith(QStringLiteral("INSERT INTO \"TARVO_FIN.INDICE_VALOR\""))) fx.Exec(linha);
    db::Query indices(dataModule->Sessao, QStringLiteral("Data_Base"), QStringLiteral("Q_Indices"));
    indices.SQL().Add("SELECT CODIGO_INDICE, DATA, VALOR FROM TARVO_FIN.INDICE_VALOR ORDER BY CODIGO_INDICE, DATA");
    indices.Open();
    ASSERT_GT(indices.RecordCount(), 1);
    QTemporaryDir pasta;
    auto* tela = new TF_Print_Form5;
    ui::ScriptedDialogs dialogs(FalhaNoDialogo());
    dialogs.ExpectMessage(kConcluida).Answer(ui::IDNO);
    tela->exportar_excel2(indices, pasta.filePath("indices.xlsx"));
    const testsupport::XlsxSheet s = testsupport::ReadFirstSheet(pasta.filePath("indices.xlsx"));
    ASSERT_EQ(s.Rows(), indices.RecordCount() + 1);
    EXPECT_EQ(s.At(0, 1)->text, indices.FieldByName("DATA").DisplayLabel());
    indices.First();
    for (int linha = 1; !indices.Eof(); ++linha, indices.Next()) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(s.At(linha, 0)->type, XlsxCell::Type::Number);
        EXPECT_DOUBLE_EQ(s.At(linha, 0)->number, indices.FieldByName("CODIGO_INDICE").AsFloat());
        EXPECT_EQ(s.At(linha, 1)->type, XlsxCell::Type::Date);
        EXPECT_DOUBLE_EQ(s.At(linha, 1)->number, Serial(indices.FieldByName("DATA").AsDateTime().date()));
        EXPECT_EQ(s.At(linha, 2)->type, XlsxCell::Type::Number);
        EXPECT_DOUBLE_EQ(s.At(linha, 2)->number, indices.FieldByName("VALOR").AsFloat());
    }
    tela->Free();
}

}  // namespace
