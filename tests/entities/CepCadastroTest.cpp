// The postal-code register: the list with the city names (also none), a change
// of a code's digits, the city code's name and search in the record form, the
// record protocol's delete question and rolled-back save, and the listing of
// every row, read back from its PDF.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "entities/U_CepCadastro.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/report/Devices.h"
#include "platform/report/SheetPainter.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/FormsFixture.h"

namespace {

using U_CepCadastro::TF_CepCadastro;
using U_CepCadastroDetalhe::TF_CepCadastroDetalhe;

// The previewed listing, written as a PDF and read back as text.
struct PreviewEmPdf : report::Devices {
    explicit PreviewEmPdf(QString arquivo) : pdf(std::move(arquivo)) {}
    bool Print(const report::Document&, const report::PrintOptions&) override { return false; }
    // The PDF is written and read back before Preview returns, so texto can be checked right after
    // the click that prints. With -layout the columns of one row stay on one text line, which the
    // row pattern in the listing test relies on; the final dash sends the text to standard output.
    void Preview(const report::Document& document, const QString&) override {
        report::SheetPainter::WritePdf(document, pdf);
        QProcess leitor;
        leitor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Blocks until pdftotext ends; reading earlier could give part of the text or none.
        leitor.waitForFinished();
        texto = QString::fromUtf8(leitor.readAllStandardOutput());
    }
    QString pdf;
    QString texto;
};

class CepCadastro : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (const auto& [id, nome] : {std::pair{1, u"CUIABA"}, {2, u"MANAUS"}, {3, u"SINOP"}})
            fx.Insert("TARVO_FIN.CIDADE", {{"ID_CIDADE", id}, {"DESCRICAO", nome}, {"UF", u"MT"}});
        const struct {
            const char16_t* cep;
            const char16_t* rua;
            int cidade;  // 0: none
        } ceps[] = {{u"78005-000", u"RUA CONCEIÇÃO", 1}, {u"69050-010", u"AVENIDA DJALMA BATISTA", 2},
                    {u"78600-000", u"AVENIDA MINISTRO JOÃO ALBERTO", 0}, {u"78550-000", u"RUA DAS NOGUEIRAS", 3},
                    {u"78005-370", u"AVENIDA GETÚLIO VARGAS", 1}};
        // A cidade of 0 is stored as NULL, so 78600-000 is the one code without a city.
        for (const auto& c : ceps)
            fx.Insert("TARVO_FIN.CEP", {{"CEP", c.cep},
                                        {"LOGRADOURO", c.rua},
                                        {"CODIGO_CIDADE", c.cidade ? db::Value(c.cidade) : db::Value()}});
        // The search form is a member of the fixture, so a test can reach its query while the
        // register uses it through the global pointer.
        C_PesquisaGlobal2::F_PesquisaGlobal2 = &pesquisa;
        lista = new TF_CepCadastro;
        // Set before the form is shown, so that its first read stops at two of the five rows.
        lista->Q_Cep->PageSize = 2;
        ui::FormDriver(*lista).Show();
    }
    // The global pointer is cleared because pesquisa dies with this fixture.
    void TearDown() override {
        lista->Free();
        C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
        LibraryFixture::TearDown();
    }
    // Reads the table itself, so edits not yet saved do not show. The column name goes into the
    // text because SQL binds values, not identifiers; the code is bound. The delete test relies on
    // a missing row reading as empty.
    QString Stored(const QString& cep, const char* coluna) {
        db::Params p;
        p.Add(QStringLiteral("C"), cep);
        return fx.Scalar(QStringLiteral("SELECT %1 FROM \"TARVO_FIN.CEP\" WHERE CEP = :C").arg(QLatin1String(coluna)), p)
            .AsString();
    }
    // Reads the list's current row in memory, including edits the record form has not saved yet.
    QString Shown(const char* campo) { return lista->Q_Cep->FieldByName(QString::fromLatin1(campo)).AsString(); }
    // The register's record form on the current row, with the script run while it shows.
    void Altera(const std::function<void(ui::FormDriver&, TF_CepCadastroDetalhe&)>& roteiro) {
        // The expectation must stand before the click, which opens the modal form. The cast to a
        // reference throws if a form of another type shows up.
        dialogs.ExpectModal("F_CepCadastroDetalhe", [&](ui::Form& f) {
            ui::FormDriver d(f);
            roteiro(d, dynamic_cast<TF_CepCadastroDetalhe&>(f));
        });
        lista->B_Altera->Click();
    }

    C_PesquisaGlobal2::TF_PesquisaGlobal2 pesquisa;
    TF_CepCadastro* lista = nullptr;
};

TEST_F(CepCadastro, ACodeWithoutCityIsListedEmptyAndTheListingHoldsEveryRowNotOnlyThoseRead) {
    EXPECT_EQ(lista->Q_Cep->RecordCount(), 2) << "the list reads a page at a time";
    EXPECT_EQ(lista->Q_Cep->FieldByName("CEP").EditMask(), "00000\\-000;1;_");

    QTemporaryDir pasta;
    PreviewEmPdf preview(pasta.filePath(QStringLiteral("cep.pdf")));
    report::ScopedDevices usando(preview);
    lista->B_Print->Click();
    ASSERT_FALSE(preview.texto.isEmpty()) << "pdftotext read nothing from " << preview.pdf.toStdString();

    QStringList linhas;
    // Keeps the lines that begin with a code and so drops headings and other text. The column gaps
    // shrink to one space, giving "69050-010 MANAUS"; the code without a city is left as a bare
    // "78600-000".
    for (const QString& l : preview.texto.split(u'\n'))
        if (l.contains(QRegularExpression(QStringLiteral("^\\s*\\d{5}-\\d{3}"))))
            linhas << l.simplified();
    // Sorting makes the comparison independent of the order the listing prints in.
    linhas.sort();
    EXPECT_EQ(linhas, QStringList({"69050-010 MANAUS", "78005-000 CUIABA", "78005-370 CUIABA", "78550-000 SINOP",
                                   "78600-000"}));
    EXPECT_TRUE(preview.texto.contains(QStringLiteral("Cidade")));
    // Printing has read the remaining pages into the list: two rows before, five now.
    EXPECT_EQ(lista->Q_Cep->RecordCount(), 5);
    ASSERT_TRUE(lista->Q_Cep->Locate("CEP", QStringLiteral("78600-000")));
    EXPECT_TRUE(lista->Q_Cep->FieldByName("CIDADE").IsNull());
}

TEST_F(CepCadastro, NewDigitsUpdateTheRowFoundByItsOldCode) {
    Altera([](ui::FormDriver& d, TF_CepCadastroDetalhe&) {
        EXPECT_EQ(d.FocusedName(), "DBEdit1");
        // The form stands on the list's first row, 78005-000. The eight digits pass through the
        // edit mask and are stored with the hyphen, as 78005-001.
        Substitui(d, "DBEdit1", "78005001");
        d.Click("B_Grava");
    });
    // The edited field is the key itself, so the update has to search for 78005-000; a search for
    // the new code would match no row.
    EXPECT_EQ(Stored("78005-001", "LOGRADOURO"), "RUA CONCEIÇÃO");
    EXPECT_EQ(Stored("78005-001", "CODIGO_CIDADE"), "1");
    EXPECT_EQ(fx.Count("TARVO_FIN.CEP"), 5) << "no row added, the old code's row changed";
    EXPECT_EQ(Shown("CEP"), "78005-001");
}

TEST_F(CepCadastro, TheCityNameFollowsTheCodeLeftOrChosenAndACancelledSearchChangesNothing) {
    // The first page holds two rows, so the rest is read before a row is looked for.
    lista->Q_Cep->FetchAll();
    ASSERT_TRUE(lista->Q_Cep->Locate("CEP", QStringLiteral("78005-370")));
    Altera([&](ui::FormDriver& d, TF_CepCadastroDetalhe& f) {
        // City 99 does not exist; moving the focus away from the code is what triggers the name's
        // look-up.
        Substitui(d, "DBEdit3", "99");
        d.Focus("DBEdit2");
        EXPECT_TRUE(f.DBText1->text().isEmpty()) << "a code without a city clears the name";

        dialogs.ExpectModal("F_PesquisaGlobal2", [&](ui::Form& p) {
            ASSERT_TRUE(pesquisa.Query.Locate("Código", 3));
            ui::FormDriver(p).Click("B_OK");
        });
        // F3 acts on the focused control, so the focus returns to the city code first.
        d.Focus("DBEdit3");
        d.Press(Qt::Key_F3);
        EXPECT_EQ(Shown("CODIGO_CIDADE"), "3");
        EXPECT_EQ(f.DBText1->text(), "SINOP");

        // City 3 is already chosen here, so a cancelled search that cleared or changed the code
        // would show.
        dialogs.ExpectModal("F_PesquisaGlobal2", [&](ui::Form& p) { ui::FormDriver(p).Click("B_Cancela"); });
        d.Click("b_cep");
        EXPECT_EQ(Shown("CODIGO_CIDADE"), "3");
        EXPECT_EQ(Shown("CIDADE"), "SINOP");
        d.Click("B_Grava");
    });
    EXPECT_EQ(Stored("78005-370", "CODIGO_CIDADE"), "3");
    EXPECT_EQ(Shown("CIDADE"), "SINOP");
}

TEST_F(CepCadastro, AFailingSaveIsRolledBackAndADeleteAsksFirst) {
    dialogs.ExpectModal("F_CepCadastroDetalhe", [&](ui::Form& f) {
        ui::FormDriver d(f);
        d.TypeText("69050010");  // a code the table holds already
        Substitui(d, "DBEdit2", "RUA REPETIDA");
        // Grava is called directly so that its exception reaches this check.
        EXPECT_THROW(dynamic_cast<TF_CepCadastroDetalhe&>(f).Grava(), std::exception);
        EXPECT_FALSE(fx.Connection().InTransaction());
        EXPECT_EQ(lista->Q_Cep->State(), db::DataSetState::Edit) << "the user's input is back for editing";
        EXPECT_EQ(Shown("LOGRADOURO"), "RUA REPETIDA");
        d.Click("B_Sair");
    });
    // This question comes when B_Sair leaves the form with unsaved input. It is queued after the
    // script but before the click that runs it; the answer No drops the input.
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    lista->B_Novo->Click();
    EXPECT_EQ(Stored("69050-010", "LOGRADOURO"), "AVENIDA DJALMA BATISTA");
    EXPECT_EQ(fx.Count("TARVO_FIN.CEP"), 5);

    ASSERT_TRUE(lista->Q_Cep->Locate("CEP", QStringLiteral("69050-010")));
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrNo);
    lista->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_FIN.CEP"), 5);
    // The refused delete left the list on the same row, so the second click asks about 69050-010
    // again.
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
    lista->B_Exclui->Click();
    EXPECT_TRUE(Stored("69050-010", "CEP").isEmpty());
    EXPECT_EQ(fx.Count("TARVO_FIN.CEP"), 4);
}

}  // namespace
