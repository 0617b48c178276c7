// The contract's commands on the record form: "Imprimir" saves the order being
// edited before the print screen reads it; "Visualiza" previews the configured
// layout; the technical-sheet option fills key list 1 with the ordered products
// and their sheets follow the contract; each address button shows its own
// free-text address, typed straight into the order.
#include <gtest/gtest.h>

#include "export_sales/U_OrdemVendaExportacaoComplemento.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaImpressao.h"
#include "framework/U_Preview.h"
#include "framework/U_TARVO.h"
#include "platform/db/Field.h"
#include "platform/report/Viewer.h"
#include "platform/ui/DBCtrls.h"
#include "tests/export_sales/OrdemVendaFixture.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using U_OrdemVendaExportacaoComplemento::TF_OrdemVendaExportacaoComplemento;

// The documents sent to the printer, in order.
struct ImpressoraGravada : report::Devices {
    // Keeps a copy of the document and whether the print dialog was asked for, at the same index
    // in both vectors, and returns true so that the caller takes the print as done.
    bool Print(const report::Document& document, const report::PrintOptions& opcoes) override {
        impressos.push_back(document);
        dialogos.push_back(opcoes.showDialog);
        return true;
    }
    void Preview(const report::Document&, const QString&) override {}
    std::vector<report::Document> impressos;
    std::vector<bool> dialogos;
};

// Joins the texts of all pages into one list. Searching it with contains matches a whole text
// item, not a part of one.
QStringList Textos(const report::Document& d) {
    QStringList t;
    for (const report::Page& p : d.AllPages()) t += p.Texts();
    return t;
}

// Adds to the fixture's order 100 two items with their products and a configured layout, and
// offers the way from the record form into the print screen.
class OrdemVendaImpressao : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        // Layout 'A' is the starting point; a case that wants another one updates this row.
        fx.Insert("TARVO.CONFIG_TARVO", {{"LAYOUT_ORDEM_VENDA", u"A"}});
        // The product key and the product code differ (501 and 5010), so a check can tell which of
        // the two was used.
        const struct {
            int seq, codigo;
            const char* descricao;
        } itens[] = {{501, 5010, "CHUCK ROLL"}, {502, 5020, "SHIN SHANK"}};
        for (const auto& i : itens) {
            // Only the export description starts with "FROZEN", so finding that word in a printed
            // text proves that the description came from there.
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", i.seq}, {"CODIGO_PRODUTO", i.codigo},
                                            {"DESCRICAO", QString::fromLatin1(i.descricao)},
                                            {"DESCRICAO_EXPORTACAO", QStringLiteral("FROZEN ") + QString::fromLatin1(i.descricao)}});
            fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", i.seq}, {"ID_ORDEM_VENDA", 100},
                                                     {"SEQUENCIAL_PRODUTO", i.seq}, {"TIPO_UNIDADE", u"P"},
                                                     {"QUANTIDADE", 1000}, {"VALOR_UNITARIO", 5}});
        }
    }
    // In the record form of order 100: the print screen, with `script` in it.
    void NaImpressao(Detalhe& d, const std::function<void(U_OrdemVendaImpressao::TF_OrdemVendaImpressao&)>& script) {
        // The expectation must be registered before the click below, because the click opens the
        // modal and runs this script before it returns.
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaImpressao"), [&](ui::Form& f) {
            EXPECT_EQ(f.Caption(), u"Impressão Ordem Venda Exportação");
            script(static_cast<U_OrdemVendaImpressao::TF_OrdemVendaImpressao&>(f));
            // Closes the print screen so that the click on B_Imprimir can return to the record
            // form.
            f.Close();
        });
        ui::FormDriver(d).Click(QStringLiteral("B_Imprimir"));
    }
};

TEST_F(OrdemVendaImpressao, PrintCommandSavesTheEditedOrderAndPreviewsTheConfiguredLayout) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            // The change goes only into the form's dataset; nothing here saves it, so it can reach
            // the contract only if the print command does.
            d.MainTable->FieldByName(QStringLiteral("INSURANCE")).SetAsString(QStringLiteral("BY THE SELLER"));
            NaImpressao(d, [&](U_OrdemVendaImpressao::TF_OrdemVendaImpressao& tela) {
                QStringList textos;
                // Starts with a size the contract is not expected to have, so the A4 check below
                // fails if the preview never opened.
                QPageSize::PageSizeId papel = QPageSize::Custom;
                dialogs.ExpectModal(QStringLiteral("F_Preview"), [&](ui::Form& p) {
                    // The document is read through the preview's viewer, so its texts and paper
                    // size are copied out before the form closes.
                    const report::Document& doc = static_cast<U_Preview::TF_Preview&>(p).ppViewer1->GetDocument();
                    textos = Textos(doc);
                    papel = doc.Paper().id();
                    p.Close();
                });
                ui::FormDriver(tela).Click(QStringLiteral("B_Visualiza"));
                EXPECT_EQ(papel, QPageSize::A4);
                EXPECT_TRUE(textos.contains(u"UNIT PRICE US$"));
                EXPECT_TRUE(textos.contains(u"BY THE SELLER")) << "the contract reads the saved order";
                EXPECT_TRUE(textos.contains(u"FROZEN CHUCK ROLL"));
            });
            // Reads the table directly, apart from the form's dataset, to show that the value was
            // stored.
            EXPECT_EQ(Coluna(100, "INSURANCE").AsString(), u"BY THE SELLER");
            // Printing must leave the order in edit mode, so the user can go on changing it after
            // the save.
            EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
            // No question about saving is expected on leaving, since the print command already
            // saved the only change.
            ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
        });
    });
}

// The sheets of every ordered product print after the contract, in the export
// layout; key list 1 holds the products' keys.
TEST_F(OrdemVendaImpressao, TechnicalSheetOptionFillsKeyListOneAndPrintsTheSheetsAfterTheContract) {
    // The lower-case 'a' also shows that the comparison with 'A' is case-sensitive.
    Run("UPDATE TARVO.CONFIG_TARVO SET LAYOUT_ORDEM_VENDA = 'a'");
    // What an earlier print left under the key is cleared first.
    U_TARVO::InsereClausulaIn(1, 999);
    // Declared before the scoped devices that refer to it, so it is destroyed after them.
    ImpressoraGravada impressora;
    report::ScopedDevices devices(impressora);
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            NaImpressao(d, [&](U_OrdemVendaImpressao::TF_OrdemVendaImpressao& tela) {
                // The option must be set before the click on B_Imprime, which does the printing.
                tela.chkFichaTecnica->SetChecked(true);
                ui::FormDriver(tela).Click(QStringLiteral("B_Imprime"));
            });
            ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
        });
    });
    // One print for the contract and one for all the sheets together. The assertion also protects
    // the indexing that follows.
    ASSERT_EQ(impressora.impressos.size(), 2u);
    EXPECT_EQ(impressora.impressos[0].Paper().id(), QPageSize::Letter) << "any value but 'A' is layout B";
    EXPECT_FALSE(impressora.dialogos[0]) << "the contract prints at once";
    EXPECT_TRUE(Textos(impressora.impressos[0]).contains(u"FROZEN SHIN SHANK"));
    const report::Document& fichas = impressora.impressos[1];
    // Stops here on a wrong count, because the next lines access pages 0 and 1 directly.
    ASSERT_EQ(fichas.PageCount(), 2) << "one sheet per product";
    EXPECT_TRUE(fichas.Pages(0).Contains(QStringLiteral("5010")));
    EXPECT_TRUE(fichas.Pages(1).Contains(QStringLiteral("5020")));
    // A separate query on the library's session reads the key list as the print left it.
    db::Query chaves(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_Chaves"));
    chaves.SQL().Assign({QStringLiteral("SELECT NUMERO FROM TARVO.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO")});
    QStringList numeros;
    for (chaves.Open(); !chaves.Eof(); chaves.Next()) numeros << chaves.Fields(0).AsString();
    // The list holds the product keys 501 and 502, not the codes 5010 and 5020, and the 999
    // inserted at the start is gone.
    EXPECT_EQ(numeros, (QStringList{"501", "502"}));
}

// Each button shows its own address alone; what is typed goes into the order.
TEST_F(OrdemVendaImpressao, AddressButtonsShowTheirOwnFreeTextAddress) {
    // Ties each button to the memo it should reveal and to the order's column that should receive
    // the text.
    const struct {
        const char* botao;
        const char* memo;
        const char* campo;
    } casos[] = {{"SpeedButton9", "dbmEnderecoImportador", "ENDERECO_CLIENTE"},
                 {"SpeedButton10", "dbmEnderecoNotificado", "ENDERECO_NOTIFICADO"},
                 {"SpeedButton11", "dbmEnderecoConsignatario", "ENDERECO_CONSIGNATARIO"}};
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            // The three buttons are used in turn on the same open record, so later openings happen
            // with earlier addresses already typed but not yet saved.
            for (const auto& c : casos) {
                SCOPED_TRACE(c.botao);
                dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoComplemento"), [&](ui::Form& comp) {
                    EXPECT_EQ(comp.Caption(), u"Complemento Ordem Venda Exportação");
                    // All three memos are checked each time: the button's own must be visible and
                    // the other two hidden. isVisibleTo judges visibility relative to this form,
                    // whether or not the form itself is on screen.
                    for (const char* memo : {"dbmEnderecoImportador", "dbmEnderecoNotificado", "dbmEnderecoConsignatario"})
                        EXPECT_EQ(ui::FormDriver(comp).Get<ui::DBMemo>(QString::fromLatin1(memo)).isVisibleTo(&comp),
                                  qstrcmp(memo, c.memo) == 0)
                            << memo;
                    // The text includes the button's name, so each address is different and one
                    // landing in the wrong column is noticed.
                    ui::FormDriver(comp).Type(QString::fromLatin1(c.memo), QStringLiteral("PO BOX ") + QString::fromLatin1(c.botao));
                    comp.Close();
                });
                ui::FormDriver(d).Click(QString::fromLatin1(c.botao));
                // The typed text must be in the order's dataset as soon as the address form
                // closes, before any save.
                EXPECT_EQ(d.MainTable->FieldByName(QString::fromLatin1(c.campo)).AsString(),
                          QStringLiteral("PO BOX ") + QString::fromLatin1(c.botao));
            }
            // One save covers the three addresses. Grava swallows the abort of a refused save, so
            // a failure would show only in the column checks below.
            Grava(f);
        });
    });
    // Read from the table after the list is freed, so these values come from the database and not
    // from a form's dataset.
    EXPECT_EQ(Coluna(100, "ENDERECO_CLIENTE").AsString(), u"PO BOX SpeedButton9");
    EXPECT_EQ(Coluna(100, "ENDERECO_CONSIGNATARIO").AsString(), u"PO BOX SpeedButton11");
}

}  // namespace
