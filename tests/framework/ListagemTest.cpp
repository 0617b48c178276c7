// The listing reports built from a list grid: the columns they take, the turn to
// landscape, the empty list, and the PDF and page picture of a demo listing
// (written to the build folder to look at).
#include <QBuffer>
#include <QFile>
#include <QImage>

#include "DemoPesquisa.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/db/Query.h"
#include "platform/report/Devices.h"
#include "platform/report/SheetPainter.h"
#include "platform/ui/DBGrids.h"

namespace {

// Where the preview goes in a test: its caption and pages are kept.
struct PreviewGravado : report::Devices {
    // Reports that nothing was printed, so a test needs no printer.
    bool Print(const report::Document&, const report::PrintOptions&) override { return false; }
    void Preview(const report::Document& document, const QString& caption) override {
        // Keeps the page count and not the document, so the values can be read after the preview
        // call has returned.
        paginas = document.PageCount();
        titulo = caption;
    }
    // Tells a preview that was never asked for, -1, from one of an empty document, 0.
    int paginas = -1;
    QString titulo;
};

class Listagem : public DemoPesquisa {
protected:
    void SetUp() override {
        DemoPesquisa::SetUp();
        // lista is a member and is built before SetUp creates the data module, so it gets its
        // database here, ahead of Open.
        lista.SetDatabase(&dataModule->Database1);
        lista.SQL().SetText(
            "SELECT CODIGO, NOME, CIDADE, VALOR, DATA_CADASTRO FROM TARVO.DEMO_PESQUISA ORDER BY CODIGO");
        lista.Open();
        // Set on the fields of the open query. These formats yield the texts the demo page is
        // searched for, such as 2.500,00.
        lista.FieldByName("VALOR").SetDisplayFormat("#,0.00");
        lista.FieldByName("DATA_CADASTRO").SetDisplayFormat("dd/mm/yyyy");
    }
    // Builds a fresh grid on every call and destroys the one before, so references to the old grid
    // die and changes to its columns are lost. The class name is the one thing that varies, and
    // the newer listing treats the grid differently by it.
    ui::DBGrid& Grade(const char* classe = "TDBGrid") {
        grade = std::make_unique<ui::DBGrid>(&janela, "DBGrid1", classe);
        grade->SetDataSource(&fonte);
        const struct {
            const char* campo;
            const char* titulo;
            int largura;
        } colunas[] = {{"CODIGO", "Código", 60}, {"NOME", "Nome", 260}, {"CIDADE", "Cidade", 140},
                       {"VALOR", "Valor", 100}, {"DATA_CADASTRO", "Cadastro", 90}};
        for (const auto& c : colunas) grade->AddColumn(c.campo, QString::fromUtf8(c.titulo), c.largura);
        return *grade;
    }
    static QStringList Titulos(U_Relatorio_Default::TF_Relatorio_Default& r, report::Band& cabecalho) {
        (void)r;
        QStringList t;
        // Reads the texts in the order the band holds its elements, so the comparisons check
        // column order as well as choice.
        for (const auto& e : cabecalho.Elements()) t << e->Text();
        return t;
    }

    // fonte takes the address of lista and so is declared after it.
    db::Query lista;
    db::DataSource fonte{&lista};
    QWidget janela;
    // Declared after janela so that it is destroyed first. A Qt parent deletes the children it
    // still has, which would leave this pointer to delete the grid again.
    std::unique_ptr<ui::DBGrid> grade;
};

TEST_F(Listagem, ADemoListingGoesToPdfAndAPagePicture) {
    // A company logo for the header.
    QImage logo(120, 60, QImage::Format_RGB32);
    // The picture is encoded to PNG in memory, since the logo column takes the bytes of an image
    // file.
    logo.fill(QColor(20, 90, 160));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    db::Params p;
    p.Add("L", db::Value::Blob(png));
    // The row has to exist before the UPDATE can put the logo in it, and its code has to match the
    // company selected with SetCompany.
    fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 1}, {"RAZAO_SOCIAL", u"Demo"}});
    fx.Connection().ExecuteNative(R"(UPDATE "TARVO_FIS.EMPRESA" SET LOGOTIPO = :L)", p);
    SetCompany(1);

    U_Listagem5::TF_Listagem5 relatorio;
    relatorio.CriaRelatorio(Grade());
    // Replaces the default title, which the empty listing further down shows as it stands.
    relatorio.QRLabel1->SetText("Pessoas de demonstração");
    // A fixed print time keeps the page the same from run to run.
    relatorio.QuickRep.SetPrintDateTime(QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    // The pages are laid out once, and this document serves both the text checks and the picture.
    const report::Document doc = relatorio.QuickRep.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    const report::Page& pagina = doc.Pages(0);
    for (const char* texto : {"Pessoas de demonstração", "Código", "O'BRIEN FERRAGENS", "DESCONTO 50% LTDA", "2.500,00",
                              "15/03/2024", " TARVO - Sistemas Corporativos"})
        EXPECT_TRUE(pagina.Contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(relatorio.TagLogo, 1);
    EXPECT_FALSE(relatorio.QRImage1->Image().isNull()) << "the company's logo is in the header";

    const QString pdf = QStringLiteral(TARVO_BINARY_DIR "/listagem-demo.pdf");
    EXPECT_EQ(relatorio.ExportPdf(pdf), 1);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // A PDF file opens with these five characters.
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF-"));
    const QImage imagem = report::SheetPainter::Render(doc, 0, 96);
    EXPECT_TRUE(imagem.save(QStringLiteral(TARVO_BINARY_DIR "/listagem-demo.png")));
    EXPECT_GT(imagem.width(), 700);

    PreviewGravado tela;
    // Declared after tela, so the replacement ends before the object it points to is destroyed.
    report::ScopedDevices usando(tela);
    relatorio.Preview();
    EXPECT_EQ(tela.paginas, 1);
    EXPECT_EQ(tela.titulo, QStringLiteral("Visualização"));
}

TEST_F(Listagem, ColumnsFollowTheGridKindAndTooWideGridsTurnTheSheet) {
    // Columns count from zero, so 2 is the third one. The grid is kept for the next two reports,
    // which differ in what they do with the hidden column.
    Grade().Column(2).SetVisible(false);  // CIDADE hidden in the grid
    {
        U_Listagem::TF_Listagem r;
        r.CriaRelatorio(*grade);
        EXPECT_EQ(Titulos(r, r.ColumnHeaderBand1), (QStringList{"Código", "Nome", "Valor", "Cadastro"}));
        EXPECT_FALSE(r.QuickRep.Landscape());
    }
    {
        U_Listagem5::TF_Listagem5 r;
        r.CriaRelatorio(*grade);
        EXPECT_EQ(Titulos(r, r.ColumnHeaderBand1), (QStringList{"Código", "Nome", "Cidade", "Valor", "Cadastro"}))
            << "a plain grid's hidden column is listed too";
        EXPECT_EQ(r.DetailBand1.Find("Valor_NOME")->Alignment(), report::Align::Left);
        EXPECT_EQ(r.DetailBand1.Find("Valor_VALOR")->Alignment(), report::Align::Right);
    }
    {
        // A new grid with the same columns under another class name. NOME, on the left for the
        // plain grid, now goes to the right.
        Grade("TcxGridDBTableView");
        U_Listagem5::TF_Listagem5 r;
        r.CriaRelatorio(*grade);
        EXPECT_EQ(r.DetailBand1.Find("Valor_NOME")->Alignment(), report::Align::Right) << "texts of a table view";
    }
    {
        // Another new grid, so CIDADE is visible again. The widths run 60 + 700 + 140 = 900; VALOR
        // would add 600 and is skipped, while Cadastro with 90 comes to 990 and still fits. A
        // column left out does not stop the ones after it.
        Grade().Column(1).SetWidth(700);  // wider than a portrait page, fits lying
        grade->Column(3).SetWidth(600);  // does not fit even lying: left out
        U_Listagem::TF_Listagem r;
        // Read before CriaRelatorio, which is what moves the footer.
        const double antes = r.QRSysData2->GetBox().left;
        r.CriaRelatorio(*grade);
        EXPECT_TRUE(r.QuickRep.Landscape());
        EXPECT_EQ(Titulos(r, r.ColumnHeaderBand1), (QStringList{"Código", "Nome", "Cidade", "Cadastro"}));
        EXPECT_NEAR(r.QRSysData2->GetBox().left - antes, 87, 0.01) << "the footer moves with the wider sheet";
        EXPECT_EQ(r.QuickRep.Prepare().PageCount(), 1);
    }
}

TEST_F(Listagem, AnEmptyListPrintsNothingInTheOldListingAndAFramedPageInTheNew) {
    lista.Close();
    lista.SQL().SetText("SELECT CODIGO, NOME FROM TARVO.DEMO_PESQUISA WHERE CODIGO < 0");
    lista.Open();
    // Built by hand and not with Grade, whose columns name fields this shorter query does not
    // select.
    grade = std::make_unique<ui::DBGrid>(&janela, "DBGrid1");
    grade->SetDataSource(&fonte);
    U_Listagem::TF_Listagem antigo;
    antigo.CriaRelatorio(*grade);
    EXPECT_EQ(antigo.QuickRep.Prepare().PageCount(), 0);
    U_Listagem5::TF_Listagem5 novo;
    novo.CriaRelatorio(*grade);
    const report::Document doc = novo.QuickRep.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_TRUE(doc.Pages(0).Contains("Título do Relatório"));
    // No dataset behind the grid: title, header and footer only.
    ui::DBGrid vazia(&janela, "DBGrid2");
    U_Listagem5::TF_Listagem5 semDados;
    // The grid has neither a source nor columns. The report must still be built, with no column
    // titles.
    semDados.CriaRelatorio(vazia);
    EXPECT_TRUE(semDados.ColumnHeaderBand1.Elements().empty());
}

}  // namespace
