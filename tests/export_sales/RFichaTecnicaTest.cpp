// The technical sheet: its pages hold each block's texts in order, folded
// nutrition rows, the packaging photo rules and the revision row of a product
// without revisions; the actions refuse a missing product or layout; the PDF is
// written into the form's working folder under the product's key.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "export_sales/U_RFichaTecnica.h"
#include "framework/U_DataModule_Library.h"
#include "framework/U_Preview.h"
#include "framework/U_TARVO.h"
#include "platform/report/SheetPainter.h"
#include "platform/sys/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Translation.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_RFichaTecnica::TF_RFichaTecnica;
using U_RFichaTecnica::TLayoutType;

// Encodes a real 8 by 8 red picture in memory, so the report has bytes it can decode and a test
// can tell a loaded image from a null one. The buffer has to be open for writing before save, and
// it writes straight into the returned array.
QByteArray Jpeg() {
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPEG");
    return bytes;
}

// Every line of every page, in the order placed.
QStringList Textos(report::Report& r) {
    QStringList t;
    // Prepare runs anew at each call, so the texts are those of the product and layout last given
    // to gerarPDF. The document is named to keep its pages alive during the loop.
    const report::Document d = r.Prepare();
    for (const report::Page& p : d.AllPages()) t += p.Texts();
    return t;
}

// With 150 characters to a row and 0.1667 for each row, 151 characters take two rows, 0.3334, and
// 150 take one. A new line starts a new row, so two lines of ten also give 0.3334. Empty lines add
// nothing: two bare line feeds give 0, and the blank line between the two abc isn't counted.
TEST(RFichaTecnica, MemoHeightCountsRowsPerLine) {
    const struct {
        QString texto;
        double altura;
    } casos[] = {
        {QString(151, u'x'), 0.3334},
        {QString(150, u'x'), 0.1667},
        {QStringLiteral("0123456789\n0123456789"), 0.3334},
        {QString(), 0},
        {QStringLiteral("\n\n"), 0},
        {QStringLiteral("abc\r\n\r\nabc"), 0.3334},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(U_RFichaTecnica::retornaTamanhoMemo(c.texto, 150, 0.1667), c.altura, 1e-9) << c.texto.size();
}

TEST(RFichaTecnica, PictureKindFollowsTheUpperCasedExtension) {
    // An extension outside the known ones, such as tif, or none at all, falls to MetaFile.
    const std::pair<const char*, const char*> casos[] = {
        {"FOTO.Jpg", "JPEG"}, {"a.jpeg", "JPEG"}, {"b.BMP", "Bitmap"}, {"c.gif", "GIF"},
        {"d.Ico", "Icon"},    {"e.png", "PNG"},   {"foto.tif", "MetaFile"}, {"semextensao", "MetaFile"}};
    for (const auto& [nome, tipo] : casos) EXPECT_EQ(U_RFichaTecnica::TipoImagem(nome), tipo) << nome;
}

// Holds one form over a product with key 184 and code 1840, which has nutrition rows, a standard
// and a photo of each kind, but no packaging texts and no revisions. A test adds what it needs,
// calls gerarPDF to load the product into the form's reports, then reads the pages through Textos
// or Procura.
class RFichaTecnicaTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 25}, {"RAZAO_SOCIAL", u"FRIGORIFICO 25"}});
        fx.Insert("TARVO.USUARIO_EMPRESA", {{"USERNAME", u"DEMO"}, {"CODIGO_EMPRESA", 25}});
        SetCompany(25);
        Produto(184, 1840, QStringLiteral("PICANHA BOVINA RESFRIADA"));
        // An odd number of rows, so that folding them into two columns leaves the last line half
        // empty.
        for (int i = 1; i <= 5; ++i)
            fx.Insert("TARVO_VEN.TABELA_NUTRICIONAL", {{"ID_TABELA_NUTRICIONAL", i}, {"SEQUENCIAL_PRODUTO", 184},
                                                         {"DESCRICAO", QStringLiteral("NUTRIENTE %1").arg(i)},
                                                         {"QUANTIDADE", QStringLiteral("%1 g").arg(i)}});
        // The microbiological standard (M) goes in before the quality one (Q); the sheet has to
        // file each under its own title by TIPO_PADRAO.
        fx.Insert("TARVO_PCP.PADRAO_PRODUTO", {{"ID_PADRAO_PRODUTO", 2}, {"SEQUENCIAL_PRODUTO", 184}, {"TIPO_PADRAO", QStringLiteral("M")},
                                               {"DESCRICAO", QStringLiteral("SALMONELLA")}, {"REFERENCIA", QStringLiteral("AUSENTE")}});
        fx.Insert("TARVO_PCP.PADRAO_PRODUTO", {{"ID_PADRAO_PRODUTO", 1}, {"SEQUENCIAL_PRODUTO", 184}, {"TIPO_PADRAO", QStringLiteral("Q")},
                                               {"DESCRICAO", QStringLiteral("PH")}, {"REFERENCIA", QStringLiteral("5,4 A 5,8")}});
        // PR, EP and ES mark the product, primary packaging and secondary packaging photos. The
        // mixed case of FOTO.Jpg makes reading it depend on the extension being upper-cased first.
        Foto(1, 184, "PR", QStringLiteral("FOTO PRODUTO"), QStringLiteral("FOTO.Jpg"));
        Foto(2, 184, "EP", QStringLiteral("FOTO PRIMARIA"), QStringLiteral("prim.jpg"));
        Foto(3, 184, "ES", QStringLiteral("FOTO SECUNDARIA"), QStringLiteral("sec.jpg"));
        tela = new TF_RFichaTecnica();
    }
    void TearDown() override {
        // The form goes before the base fixture is taken down, in the reverse of the order in
        // SetUp.
        tela->Free();
        LibraryFixture::TearDown();
    }

    void Produto(int seq, int codigo, const QString& descricao) {
        fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", seq}, {"CODIGO_PRODUTO", codigo}, {"DESCRICAO", descricao},
                                        {"CARACTERISTICA_PRODUTO", u"COR VERMELHO CEREJA"}});
    }
    void Foto(int id, int seq, const char* tipo, const QString& descricao, const QString& nome) {
        // ARQUIVO holds the same JPEG bytes for each photo, whatever its name. The picture kind
        // comes from the extension, so tests that want a readable photo pass a JPEG name.
        fx.Insert("TARVO_PCP.IMAGENS_FICHA_TECNICA", {{"ID_IMAGEM_FICHA_TECNICA", id}, {"SEQUENCIAL_PRODUTO", seq},
                                                       {"TIPO_IMAGEM", QString::fromLatin1(tipo)}, {"DESCRICAO", descricao},
                                                       {"NOME_ARQUIVO", nome}, {"ARQUIVO", db::Value::Blob(Jpeg())}});
    }
    // The page and the text item printing exactly `texto` (null when none).
    static std::pair<int, const report::Item*> Procura(const report::Document& d, const QString& texto) {
        // Pages are searched in order and the first match wins. A text broken over several lines
        // is compared with its lines joined without a separator. The pointer refers to an item
        // inside d, so d has to stay in scope.
        for (int pagina = 0; pagina < d.PageCount(); ++pagina)
            for (const report::Item& i : d.Pages(pagina).items)
                if (i.kind == report::Item::Kind::Text && i.lines.join(QString()) == texto) return {pagina, &i};
        return {-1, nullptr};
    }
    // A sheet photo is recognised by its drawn width, exactly 60 millimetres; pictures of another
    // width are passed over. The first one in page order is returned, or null.
    static const report::Item* ImagemDe(const report::Document& d) {
        for (const report::Page& p : d.AllPages())
            for (const report::Item& i : p.items)
                if (i.kind == report::Item::Kind::Image && i.rect.width() == 60) return &i;
        return nullptr;
    }

    TF_RFichaTecnica* tela = nullptr;
};

TEST_F(RFichaTecnicaTest, CommercialSheetGoesToThePdfNamedByTheKey) {
    const QString pdf = tela->gerarPDF(184, TLayoutType::ltComercial);
    EXPECT_TRUE(pdf.endsWith(QStringLiteral("/Produto184.pdf"))) << pdf.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF begins with %PDF, so five bytes are enough to see that a document was written and not
    // an empty file.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));

    // The form keeps the product and layout after writing the PDF, so the same report can be
    // prepared again and read as text.
    const QStringList t = Textos(tela->ppRelatorio);
    EXPECT_TRUE(t.contains(u"PICANHA BOVINA RESFRIADA"));
    EXPECT_TRUE(t.contains(u"1840"));
    // Quality and microbiological standards each under their own title.
    EXPECT_EQ(t.mid(t.indexOf(u"CARACTERÍSTICAS DA QUALIDADE"), 3),
              QStringList({"CARACTERÍSTICAS DA QUALIDADE", "PH", "5,4 A 5,8"}));
    EXPECT_EQ(t.mid(t.indexOf(u"PADRÃO MICROBIOLÓGICO"), 3), QStringList({"PADRÃO MICROBIOLÓGICO", "SALMONELLA", "AUSENTE"}));
    // Five nutrition rows fold into three lines: 1|4, 2|5, 3.
    QList<qsizetype> ordem;
    // Three lines in two columns hold 1 to 3 on the left and 4 and 5 on the right; read line by
    // line that gives 1, 4, 2, 5, 3.
    for (int i : {1, 4, 2, 5, 3}) ordem << t.indexOf(QStringLiteral("NUTRIENTE %1").arg(i));
    // A missing text has index -1 and the list could still be sorted, for instance if the first
    // one were absent, so that is ruled out separately.
    EXPECT_FALSE(ordem.contains(-1));
    EXPECT_TRUE(std::is_sorted(ordem.begin(), ordem.end())) << t.join(u'|').toStdString();
    // Without revisions the header shows revision 0.
    EXPECT_TRUE(t.contains(u"000"));
    // Empty packaging texts: the primary photos go, the secondary ones stay.
    EXPECT_FALSE(t.contains(u"FOTO PRIMARIA"));
    EXPECT_TRUE(t.contains(u"FOTO SECUNDARIA"));
    EXPECT_TRUE(t.contains(u"FOTO PRODUTO"));
    EXPECT_TRUE(t.contains(u"COR VERMELHO CEREJA"));
    // FOTO.Jpg is read as a JPEG picture.
    const report::Document d = tela->ppRelatorio.Prepare();
    const report::Item* foto = ImagemDe(d);
    ASSERT_NE(foto, nullptr);
    EXPECT_FALSE(foto->image.isNull());
    // The signatures follow the last block, the secondary packaging's photo.
    const auto [paginaFoto, ultima] = Procura(d, QStringLiteral("FOTO SECUNDARIA"));
    const auto [paginaAssinatura, elaboracao] = Procura(d, QStringLiteral("Elaboração:"));
    ASSERT_TRUE(ultima && elaboracao);
    ASSERT_GE(paginaAssinatura, paginaFoto);
    // The signatures may move on to a later page. Tops on different pages can't be compared, so
    // the distance is checked when both share one: 45 millimetres or more from the top of the
    // photo's description.
    if (paginaAssinatura == paginaFoto) {
        EXPECT_GE(elaboracao->rect.top(), ultima->rect.top() + 45);
    }
}

TEST_F(RFichaTecnicaTest, RdLayoutWithoutRevisionsPrintsTheInclusionRow) {
    tela->gerarPDF(184, TLayoutType::ltPD);
    const QStringList t = Textos(tela->ppRelatorio);
    const qsizetype revisao = t.indexOf(u"REVISÃO");
    ASSERT_GE(revisao, 0);
    // The header shows 000 as well, so the search starts at the revision title to reach the row of
    // the table.
    const qsizetype zero = t.indexOf(u"000", revisao);
    ASSERT_GE(zero, 0);
    // value gives an empty string past the end of the list, so a missing text fails the comparison
    // instead of stopping the run.
    EXPECT_EQ(t.value(zero + 1), u"INCLUSÃO");
}

TEST_F(RFichaTecnicaTest, ProductsOfKeyListOnePrintAfterTheChosenOneEachOnItsPages) {
    Produto(185, 1850, QStringLiteral("ALCATRA BOVINA"));
    // The key list lives outside the form, so it is emptied first. Product 185 is then its one
    // entry, while 184 comes from the argument of gerarPDF.
    U_TARVO::ApagaClausulaIn(1);
    U_TARVO::InsereClausulaIn(1, 185);
    tela->gerarPDF(184, TLayoutType::ltComercial);
    const report::Document d = tela->ppRelatorio.Prepare();
    // A lower bound, as a product may take more than one page; the first page then belongs to 184
    // and the last to 185.
    ASSERT_GE(d.PageCount(), 2);
    EXPECT_TRUE(d.Pages(0).Contains(QStringLiteral("PICANHA BOVINA RESFRIADA")));
    EXPECT_TRUE(d.Pages(d.PageCount() - 1).Contains(QStringLiteral("ALCATRA BOVINA")));
    // The change of product has to start a new page, even if there is room left under the first
    // one.
    EXPECT_FALSE(d.Pages(0).Contains(QStringLiteral("ALCATRA BOVINA")));
}

TEST_F(RFichaTecnicaTest, ActionRefusesMissingProductOrLayoutAndPreviewsEachTickedLayout) {
    // Expected dialogs are queued before the click, since they open while Click is still running.
    dialogs.ExpectMessage("Atenção! É necessário informar um produto. Por favor verifique!");
    tela->B_Visualiza->Click();

    tela->setSequencialProduto(184);
    // Unticking this box leaves no layout chosen, which the second refusal needs. The product is
    // set by now, so the first refusal no longer applies.
    tela->chkComercial->SetChecked(false);
    dialogs.ExpectMessage("Atenção! É necessário selecionar ao menos uma opção de Relatório. Por favor verifique!");
    tela->B_Visualiza->Click();

    tela->chkComercial->SetChecked(true);
    tela->chkFiscal->SetChecked(true);
    QStringList mostrados;
    // Two ticked layouts open two previews one after the other, and each needs an expectation of
    // its own.
    for (int i = 0; i < 2; ++i)
        dialogs.ExpectModal("F_Preview", [&](ui::Form& f) {
            // The handler receives a plain form, and the cast relies on the name F_Preview
            // standing for a TF_Preview. One entry is added for each preview; the test counts the
            // entries, not the pages.
            mostrados << QString::number(static_cast<U_Preview::TF_Preview&>(f).ppViewer1->PageCount());
            // Closing ends the modal form, which lets the click go on to the next layout.
            f.Close();
        });
    tela->B_Visualiza->Click();
    EXPECT_EQ(mostrados.size(), 2);
    EXPECT_EQ(tela->tipoRelatorio, u"I");
    // The fiscal layout has a report object of its own, where code and description share one text.
    EXPECT_TRUE(Textos(tela->ppReportFiscal).contains(u"1840 - PICANHA BOVINA RESFRIADA"));
}

TEST_F(RFichaTecnicaTest, UnknownProductCodeWarnsAndClearsTheProduct) {
    // A valid product is set first, so that the zero checked below shows the clearing and not a
    // starting value.
    tela->setSequencialProduto(184);
    tela->edtProduto->SetText(QStringLiteral("9999"));
    dialogs.ExpectMessage("ATENÇÃO! Produto não localizado.");
    // The handler warns and then leaves by throwing Abort, so the product has to be cleared before
    // the throw.
    EXPECT_THROW(tela->edtProdutoExit(tela), Abort);
    EXPECT_EQ(tela->vSequencialProduto.AsFloat(), 0);

    // The box takes the code, 1840, while the form keeps the key, 184; the two differ, so a mix-up
    // would show.
    tela->edtProduto->SetText(QStringLiteral("1840"));
    tela->edtProdutoExit(tela);
    EXPECT_EQ(tela->vSequencialProduto.AsFloat(), 184);
    EXPECT_EQ(tela->lblNomeProduto->text(), u"PICANHA BOVINA RESFRIADA");
}

}  // namespace

namespace {

TEST_F(RFichaTecnicaTest, RevisionsFollowTheInclusionRowWithTheirTextsJoined) {
    // Number 2 is entered before number 1, and number 1 has two texts, so sorting and joining both
    // have something to do.
    const struct {
        int id, numero;
        const char* texto;
    } revisoes[] = {{1, 2, "NOVA FOTO"}, {2, 1, "PESO, VALIDADE"}, {3, 1, "ROTULO"}};
    for (const auto& r : revisoes)
        fx.Insert("TARVO_PCP.REVISAO_FICHA_TECNICA", {{"ID_REVISAO_FICHA_TECNICA", r.id}, {"SEQUENCIAL_PRODUTO", 184},
                                                       {"NUMERO_REVISAO", r.numero},
                                                       {"DESCRITIVO", QString::fromLatin1(r.texto)}});
    tela->gerarPDF(184, TLayoutType::ltPD);
    const QStringList t = Textos(tela->ppRelatorio);
    EXPECT_TRUE(t.contains(QStringLiteral("002"))) << "the header shows the highest revision";
    const qsizetype inclusao = t.indexOf(QStringLiteral("INCLUSÃO"));
    ASSERT_GE(inclusao, 0);
    // Each number beside its text, in order (the rows may go on over a page break).
    const qsizetype um = t.indexOf(QStringLiteral("001"), inclusao), dois = t.indexOf(QStringLiteral("002"), inclusao);
    // Both searches start at the inclusion row, since the header already shows 002 further up.
    // Number 1 has to follow that row's text directly.
    EXPECT_EQ(um, inclusao + 1);
    // The comma inside a text becomes a semicolon, and another one joins the two texts of number
    // 1: PESO, VALIDADE and ROTULO give PESO; VALIDADE;ROTULO.
    EXPECT_EQ(t.value(um + 1), u"PESO; VALIDADE;ROTULO");
    EXPECT_GT(dois, um);
    EXPECT_EQ(t.value(dois + 1), u"NOVA FOTO");
}

}  // namespace

namespace {

// Sheet 7 of product 184 holds a film and sheet 8, which holds a box and a
// material that is no packaging.
TEST_F(RFichaTecnicaTest, FactoryLayoutListsThePackagingMaterialsOfTheWholeSheetTree) {
    Run(QStringLiteral("UPDATE TARVO_VEN.PRODUTO SET ID_FICHA_TECNICA = 7 WHERE SEQUENCIAL_PRODUTO = 184"));
    const struct {
        int codigo;
        const char *nome, *especie, *tipo;
    } materiais[] = {{900, "FILME TERMOENCOLHIVEL", "E", "P"}, {901, "CAIXA PAPELAO", "E", "S"}, {902, "SAL GROSSO", "I", "P"}};
    for (const auto& m : materiais)
        fx.Insert("TARVO_MAT.MATERIAL", {{"CODIGO_MATERIAL", m.codigo}, {"NOME", QString::fromLatin1(m.nome)},
                                         {"ESPECIE", QString::fromLatin1(m.especie)}, {"TIPO_EMBALAGEM", QString::fromLatin1(m.tipo)}});
    // The columns are item id, sheet, component sheet and material, with 0 for none. Item 2 leads
    // from sheet 7 to sheet 8, so the box, material 901, is reached by following it, while the
    // film, 900, lies on sheet 7 itself.
    const int itens[][4] = {{1, 7, 0, 900}, {2, 7, 8, 0}, {3, 8, 0, 901}, {4, 8, 0, 902}};
    // Zero is stored as null, so an item points either to a sheet or to a material and not to a
    // key 0.
    for (const auto& i : itens)
        fx.Insert("TARVO_PCP.FICHA_TECNICA_ITEM", {{"ID_FICHA_TECNICA_ITEM", i[0]}, {"ID_FICHA_TECNICA", i[1]},
                                                   {"ID_FICHA_TECNICA_COMPONENTE", i[2] ? db::Value(i[2]) : db::Value()},
                                                   {"CODIGO_MATERIAL", i[3] ? db::Value(i[3]) : db::Value()}});
    tela->gerarPDF(184, TLayoutType::ltFabrica);
    const QStringList fabrica = Textos(tela->ppRelatorio);
    EXPECT_TRUE(fabrica.contains(QStringLiteral("FILME TERMOENCOLHIVEL")));
    EXPECT_TRUE(fabrica.contains(QStringLiteral("CAIXA PAPELAO")));
    EXPECT_FALSE(fabrica.contains(QStringLiteral("SAL GROSSO")));
    EXPECT_LT(fabrica.indexOf(QStringLiteral("FILME TERMOENCOLHIVEL")), fabrica.indexOf(QStringLiteral("CAIXA PAPELAO")));

    // The same form is asked for another layout, which also shows that the factory run's material
    // list isn't left in the report.
    tela->gerarPDF(184, TLayoutType::ltComercial);
    EXPECT_FALSE(Textos(tela->ppRelatorio).contains(QStringLiteral("FILME TERMOENCOLHIVEL")));
}

}  // namespace

namespace {

// The sheet is signed by the employee (user name in any case) who created the
// product and by the one who approved the latest release of its material: of the
// approved releases on the latest date, the last entered; blocks, pending
// approvals and older releases don't sign.
TEST_F(RFichaTecnicaTest, SheetIsSignedByTheCreatorAndTheApproverOfTheLatestRelease) {
    // The lower-case demo has to match the employee whose USERNAME is DEMO. CODIGO_MATERIAL ties
    // the product to the history rows of material 77.
    Run(QStringLiteral("UPDATE TARVO_VEN.PRODUTO SET CODIGO_MATERIAL = 77, USUARIO_CRIACAO = 'demo' WHERE SEQUENCIAL_PRODUTO = 184"));
    const std::pair<int, const char*> funcionarios[] = {{1, "ANA"}, {2, "BRUNO"}, {3, "CARLA"}, {4, "DANIEL"}, {5, "EVA"}};
    // These user names are stored in lower case, while the history below mixes both, ANA beside
    // bruno.
    for (const auto& [codigo, nome] : funcionarios)
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", codigo}, {"NOME", QString::fromLatin1(nome)},
                                           {"USERNAME", QString::fromLatin1(nome).toLower()}});
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 6}, {"NOME", u"PEDRO ELABORADOR"}, {"USERNAME", u"DEMO"}});
    // Each row but bruno's fails on one point. EVA has the latest day but is pending, so the
    // latest date has to be taken among approved releases; DANIEL shares day 20 but has type B;
    // CARLA shares day, type and approval and loses on the id.
    const struct {
        int id, dia;
        const char *tipo, *situacao, *usuario;
    } historico[] = {{1, 10, "D", "A", "ANA"},      // an older release
                     {2, 20, "D", "A", "bruno"},    // the latest date, entered last: signs
                     {3, 20, "D", "A", "CARLA"},
                     {4, 20, "B", "A", "DANIEL"},   // a block
                     {5, 30, "D", "P", "EVA"}};     // awaiting approval
    // Entered out of order: the id, not the row order, decides.
    for (int i : {2, 0, 3, 1, 4}) {
        // The position list stores ids 3, 1, 4, 9 and 5 in that order. Id 2 is stored as 9, above
        // CARLA's 3, so bruno's row has the highest id on day 45300 + 20 = 45320 without being the
        // last one inserted.
        const auto& h = historico[i];
        fx.Insert("TARVO_MAT.HISTORICO_BLOQUEIO_MATERIAL",
                  {{"ID_HISTORICO_BLOQUEIO_MATERIAL", h.id == 2 ? 9 : h.id}, {"CODIGO_MATERIAL", 77},
                   {"DATA_HISTORICO", db::Value::FromDays(45300 + h.dia)}, {"TIPO", QString::fromLatin1(h.tipo)},
                   {"SITUACAO_APROVACAO", QString::fromLatin1(h.situacao)}, {"USUARIO_APROVACAO", QString::fromLatin1(h.usuario)}});
    }
    tela->gerarPDF(184, TLayoutType::ltComercial);
    const QStringList t = Textos(tela->ppRelatorio);
    // The name is the text placed right after its caption.
    EXPECT_EQ(t.value(t.indexOf(u"Elaboração:") + 1), u"PEDRO ELABORADOR");
    EXPECT_EQ(t.value(t.indexOf(u"Aprovado por:") + 1), u"BRUNO") << t.join(u'|').toStdString();

    // A material without an approved release leaves the approver blank.
    Run(QStringLiteral("UPDATE TARVO_VEN.PRODUTO SET CODIGO_MATERIAL = 78 WHERE SEQUENCIAL_PRODUTO = 184"));
    // The form is used again, so this also catches an approver kept from the run before.
    tela->gerarPDF(184, TLayoutType::ltComercial);
    const QStringList semAprovacao = Textos(tela->ppRelatorio);
    EXPECT_NE(semAprovacao.value(semAprovacao.indexOf(u"Aprovado por:") + 1), u"BRUNO");
}

// Product photos print two to a row, each its description over its picture; an
// odd one starts the next row on the left. The characteristics memo of 151
// characters takes two rows (0.3334 inch).
TEST_F(RFichaTecnicaTest, PhotosPrintTwoToARowBelowTheCharacteristicsMemo) {
    // One character more than the 150 that fit a row, so the memo has to grow to two.
    Run(QStringLiteral("UPDATE TARVO_VEN.PRODUTO SET CARACTERISTICA_PRODUTO = '%1' WHERE SEQUENCIAL_PRODUTO = 184")
            .arg(QString(151, u'c')));
    // With the FOTO PRODUTO of SetUp this makes three product photos: two fill the first row and
    // the third begins the next. The extensions differ in spelling and case, yet both mean JPEG.
    Foto(4, 184, "PR", QStringLiteral("FOTO DOIS"), QStringLiteral("dois.jpeg"));
    Foto(5, 184, "PR", QStringLiteral("FOTO TRES"), QStringLiteral("tres.JPG"));
    tela->gerarPDF(184, TLayoutType::ltComercial);
    const report::Document d = tela->ppRelatorio.Prepare();
    // Keeps the item and drops its page, so the comparisons of tops below take these texts to be
    // on the same page.
    auto item = [&](const QString& texto) { return Procura(d, texto).second; };
    const report::Item* um = item(QStringLiteral("FOTO PRODUTO"));
    const report::Item* dois = item(QStringLiteral("FOTO DOIS"));
    const report::Item* tres = item(QStringLiteral("FOTO TRES"));
    const report::Item* memo = item(QString(151, u'c'));
    ASSERT_TRUE(um && dois && tres && memo);
    // The second description shares the first one's row and starts more than a picture's width, 60
    // millimetres, to its right.
    EXPECT_DOUBLE_EQ(um->rect.top(), dois->rect.top());
    EXPECT_GT(dois->rect.left(), um->rect.left() + 60);
    // The third one returns to the left edge of the first, more than 45 millimetres further down.
    EXPECT_DOUBLE_EQ(tres->rect.left(), um->rect.left());
    EXPECT_GT(tres->rect.top(), um->rect.top() + 45);
    // The memo height is reckoned in inches and the page in millimetres: 0.3334 x 25.4 is about
    // 8.47.
    EXPECT_NEAR(memo->rect.height(), 0.3334 * 25.4, 1e-6);
    EXPECT_GT(um->rect.top(), memo->rect.bottom());
    // Each picture under its own description, read by its name's kind.
    std::vector<const report::Item*> fotos;
    for (const report::Page& p : d.AllPages())
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Image && i.rect.width() == 60) fotos.push_back(&i);
    // Asserted before the list is indexed. It is a lower bound, since a picture of another block
    // with the same width would be collected too.
    ASSERT_GE(fotos.size(), 3u);
    EXPECT_DOUBLE_EQ(fotos[0]->rect.top(), fotos[1]->rect.top());
    // Pictures are collected in the order placed, so the second one found belongs to FOTO DOIS and
    // shares its left edge.
    EXPECT_DOUBLE_EQ(fotos[1]->rect.left(), dois->rect.left());
    for (const report::Item* f : fotos) EXPECT_FALSE(f->image.isNull());
}

// The fiscal layout: the product's classification, ICMS group and EFD codes
// each with its text, the marks of its switches and of its freight kind, its
// values in their masks, and only the changes awaiting approval.
TEST_F(RFichaTecnicaTest, FiscalLayoutPrintsTheTaxDataAndThePendingChanges) {
    fx.Insert("TARVO_FIS.CLASSIFICACAO_FISCAL", {{"ID_CLASSIFICACAO_FISCAL", 5}, {"CODIGO_CLASSIFICACAO", u"0101"},
                                                  {"DESCRICAO", u"CARNES BOVINAS"}, {"CODIGO_NCM", u"02013000"}});
    fx.Insert("TARVO_VEN.GRUPO_ICMS", {{"SEQUENCIAL_GRUPO_ICMS", 7}, {"DESCRICAO", u"CARNES IN NATURA"}});
    // Code 04 exists under both T and G with different texts, so a lookup by code alone would mix
    // up the product's type and its genre.
    fx.Insert("TARVO_FIS.CODIGO_EFD", {{"TIPO", u"T"}, {"CODIGO", u"04"}, {"DESCRICAO", u"PRODUTO ACABADO"}});
    fx.Insert("TARVO_FIS.CODIGO_EFD", {{"TIPO", u"G"}, {"CODIGO", u"04"}, {"DESCRICAO", u"CARNES"}});
    // PAPEL_IMUNE is set to 0 while the IPI switch isn't mentioned here; both have to print an
    // empty box.
    Run(QStringLiteral("UPDATE TARVO_VEN.PRODUTO SET ID_CLASSIFICACAO_FISCAL = 5, SEQUENCIAL_GRUPO_ICMS = 7,"
                       " SUBSTITUICAO_PIS_COFINS = 1, PAPEL_IMUNE = 0, TIPO_FRETE = 'S', CREDITO_PRESUMIDO = 1250.5,"
                       " ALIQUOTA_ICMS_INTERNO = 12, TIPO_EFD = '04', GENERO_EFD = '04', COMESTIVEL = 1"
                       " WHERE SEQUENCIAL_PRODUTO = 184"));
    // One change is pending (P), one approved (A) and one has null, which mustn't count as
    // pending.
    const std::tuple<int, const char*, const char*> alteracoes[] = {
        {1, "NCM ALTERADO", "P"}, {2, "GRUPO ALTERADO", "A"}, {3, "SEM SITUACAO", nullptr}};
    for (const auto& [id, texto, situacao] : alteracoes)
        fx.Insert("TARVO_VEN.LOG_PRODUTO_FISCAL", {{"ID_LOG_PRODUTO_FISCAL", id}, {"SEQUENCIAL_PRODUTO", 184},
                                                   {"DESCRITIVO", QString::fromLatin1(texto)}, {"USUARIO_ALTERACAO", u"DEMO"},
                                                   {"DATA_ALTERACAO", db::Value::FromDays(45366)},
                                                   {"SITUACAO_APROVACAO", situacao ? db::Value(QString::fromLatin1(situacao)) : db::Value()}});
    tela->gerarPDF(184, TLayoutType::ltFiscal);
    const report::Document d = tela->ppReportFiscal.Prepare();
    ASSERT_EQ(d.PageCount(), 1);
    const report::Page& p = d.Pages(0);
    const QStringList t = p.Texts();
    // The value is the text placed right after its label. With a missing label indexOf gives -1
    // and the first text of the page is compared instead, so the lookup stays inside the list.
    auto valor = [&](const char16_t* rotulo) { return t.value(t.indexOf(QString::fromUtf16(rotulo)) + 1); };
    EXPECT_EQ(valor(u"Classificação Fiscal:"), u"0101 - CARNES BOVINAS");
    EXPECT_EQ(valor(u"Grupo ICMS:"), u"7 - CARNES IN NATURA");
    EXPECT_EQ(valor(u"Tipo:"), u"04 - PRODUTO ACABADO");
    EXPECT_EQ(valor(u"Gênero"), u"04 - CARNES");
    // The expected text goes through the same formatter, so the test doesn't depend on the
    // separators in force.
    EXPECT_EQ(valor(u"Crédito Presumido:"), text::FormatFloat(QStringLiteral("#,0.00;-#,0.00"), 1250.5));
    EXPECT_EQ(valor(u"Alíquota ICMS:"), text::FormatFloat(QStringLiteral("0.00 %"), 12));
    // The mark is the framed box left of its caption on the same line.
    auto marcado = [&](const char16_t* rotulo) {
        const report::Item* legenda = nullptr;
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Text && i.lines == QStringList{QString::fromUtf16(rotulo)}) legenda = &i;
        // The two fallback words differ from X and from an empty box, so an absent caption or box
        // fails even where no mark is expected.
        if (!legenda) return QStringLiteral("(no caption)");
        // The box is found by position: its top 0.5 below the caption's, within 0.01, and its
        // right edge less than 2 from where the caption starts. For a caption at left 50 and top
        // 100, that is a top of 100.5 and a right edge above 48 and up to 50.
        for (const report::Item& i : p.items)
            if (i.kind == report::Item::Kind::Text && std::abs(i.rect.top() - legenda->rect.top() - 0.5) < 0.01 &&
                i.rect.right() <= legenda->rect.left() && i.rect.right() > legenda->rect.left() - 2)
                return i.lines.join(QString());
        return QStringLiteral("(no mark)");
    };
    // Comestível is ticked by its own switch and Sebo by TIPO_FRETE S, while Carne and Farinha
    // stay empty beside it.
    const std::pair<const char16_t*, const char*> marcas[] = {
        {u"Substituição Tributária PIS/CONFINS", "X"}, {u"Papel Imune", ""}, {u"Destaca IPI Base de Cálculo Imposto", ""},
        {u"Comestível", "X"}, {u"Carne", ""}, {u"Sebo", "X"}, {u"Farinha", ""}};
    for (const auto& [rotulo, esperado] : marcas)
        EXPECT_EQ(marcado(rotulo), QString::fromLatin1(esperado)) << QString::fromUtf16(rotulo).toStdString();
    const qsizetype alteracoesTitulo = t.indexOf(u"ALTERAÇÕES");
    ASSERT_GE(alteracoesTitulo, 0);
    // Four on from the title skips the title and the three texts between it and the first row. Day
    // 45366 prints as 15/03/2024.
    EXPECT_EQ(t.mid(alteracoesTitulo + 4, 3), QStringList({"NCM ALTERADO", "DEMO", "15/03/2024"}));
    EXPECT_FALSE(t.contains(u"GRUPO ALTERADO"));
    EXPECT_FALSE(t.contains(u"SEM SITUACAO"));
}

// Every text of both layouts follows the interface language.
TEST_F(RFichaTecnicaTest, SpanishAndEnglishRunsPrintTheirTexts) {
    ui::LangDispatcher* idioma = U_DataModule_Library::DespachanteIdioma();
    // ausente is a Portuguese text that has to be gone in that language, and legenda the caption
    // expected on the commercial report. Whole texts are compared, so Código Producto: and Código
    // Produto: count as different.
    const struct {
        int lingua;
        QStringList comercial, fiscal;
        QString ausente, legenda;
    } casos[] = {
        {ui::LangDispatcher::Spanish,
         {"FECHA DE EMISIÓN", "Código Producto:", "CARACTERÍSTICAS DE CALIDAD", "EMBALAJE SECUNDARIO", "Aprobado por:",
          "Usuario: DEMO"},
         {"Productos - Fiscal", "Producto:", "Clasificación Fiscal:", "Sebo", "CAMBIOS", "Usuario: DEMO"},
         "DATA DE EMISSÃO", "Ficha Técnica"},
        {ui::LangDispatcher::English,
         {"ISSUE DATE", "Product Code:", "QUALITY CHARACTERISTICS", "SECONDARY PACKAGING", "Approved by:", "User: DEMO",
          "NUTRITION FACTS - SERVING OF 100G (1/2 DEEP PLATE)"},
         {"Products - Tax", "Product:", "Tax Classification:", "Tallow", "CHANGES", "User: DEMO"},
         "Código Produto:", "Technical Sheet"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lingua);
        // The language changes while the form is alive, with no new one created, so the next
        // gerarPDF has to bring the texts along.
        ASSERT_TRUE(idioma->SetActiveLanguage(c.lingua));
        tela->gerarPDF(184, TLayoutType::ltComercial);
        const QStringList comercial = Textos(tela->ppRelatorio);
        for (const QString& texto : c.comercial) EXPECT_TRUE(comercial.contains(texto)) << texto.toStdString();
        EXPECT_FALSE(comercial.contains(c.ausente));
        EXPECT_EQ(tela->ppRelatorio.Caption(), c.legenda);
        tela->gerarPDF(184, TLayoutType::ltFiscal);
        const QStringList fiscal = Textos(tela->ppReportFiscal);
        for (const QString& texto : c.fiscal) EXPECT_TRUE(fiscal.contains(texto)) << texto.toStdString();
    }
    // Going back shows that the translated texts are replaced again, and it leaves the dispatcher
    // in Portuguese for what runs afterwards.
    idioma->SetActiveLanguage(ui::LangDispatcher::Portuguese);
    tela->gerarPDF(184, TLayoutType::ltComercial);
    EXPECT_TRUE(Textos(tela->ppRelatorio).contains(u"DATA DE EMISSÃO"));
}

}  // namespace

namespace {

// The demo database as the host creates it.
class RFichaTecnicaDemo : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        QDir demo(QStringLiteral(TARVO_SOURCE_DIR "/schema/demo"));
        // The scripts run sorted by name, so a later one can rely on what an earlier one created.
        for (const QString& arquivo : demo.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile f(demo.filePath(arquivo));
            // A fatal failure in SetUp makes GoogleTest skip the test body, so a script that can't
            // be opened doesn't lead to checks on a half-filled database.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
            fx.Exec(QString::fromUtf8(f.readAll()));
        }
        SetCompany(27);
    }
};

// The demo product's commercial and fiscal sheets go to its PDF in the form's
// working folder, their pages holding its description, classification and signatures.
TEST_F(RFichaTecnicaDemo, DemoProductsCommercialAndFiscalSheetsGoToItsPdf) {
    auto* tela = new TF_RFichaTecnica();
    // relatorio refers to a report inside the form, so the form has to live until the loop is
    // over.
    const struct {
        TLayoutType layout;
        report::Report& relatorio;
        QStringList textos;
    } casos[] = {
        {TLayoutType::ltComercial, tela->ppRelatorio,
         {"PICANHA BOVINA RESFRIADA", "CARNE BOVINA RESFRIADA - PICANHA", "7890000084015", "Peca inteira", "Capa de gordura",
          "Caixa fechada", "COMPRADOR DEMO", "LUCIA FERNANDES"}},
        {TLayoutType::ltFiscal, tela->ppReportFiscal,
         {"8401 - PICANHA BOVINA RESFRIADA", "0101 - CARNES DE BOVINO DESOSSADAS, FRESCAS OU REFRIGERADAS",
          "1701 - CARNES IN NATURA", "04 - PRODUTO ACABADO", "Credito presumido de 0,00 para 1.250,50"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.layout));
        // Both layouts give the same file name, built from the key, so the second pass writes to
        // the name of the first. f is closed at the end of each pass, before that happens.
        const QString pdf = tela->gerarPDF(8401, c.layout);
        EXPECT_EQ(QFileInfo(pdf).fileName(), u"Produto8401.pdf");
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5).startsWith("%PDF"));
        const QStringList t = Textos(c.relatorio);
        for (const QString& texto : c.textos) EXPECT_TRUE(t.contains(texto)) << texto.toStdString();
    }
    tela->Free();
}

// The demo product's commercial sheet: the body follows the header on the first
// page, its blocks in their order down the pages, no text printed over another
// and none under the page footer. The first page is kept as a picture.
TEST_F(RFichaTecnicaDemo, CommercialBodyStartsOnTheFirstPageBlockBelowBlock) {
    auto* tela = new TF_RFichaTecnica();
    tela->gerarPDF(8401, TLayoutType::ltComercial);
    const report::Document d = tela->ppRelatorio.Prepare();
    ASSERT_GE(d.PageCount(), 1);
    // Gives the page and the top of the first text that matches, or page -1 when there is none.
    auto lugar = [&d](const QString& texto) -> std::pair<int, double> {
        for (int pagina = 0; pagina < d.PageCount(); ++pagina)
            for (const report::Item& i : d.Pages(pagina).items)
                if (i.kind == report::Item::Kind::Text && i.lines.join(QString()) == texto) return {pagina, i.rect.top()};
        return {-1, 0};
    };
    std::pair<int, double> anterior{0, 0};
    for (const char* bloco : {"DATA DE EMISSÃO", "Código Produto:", "CARACTERÍSTICAS DA QUALIDADE",
                              "INFORMAÇÃO NUTRICIONAL - PORÇÃO DE 100G (1/2 PRATO FUNDO)", "CARACTERÍSTICAS PRODUTO",
                              "EMBALAGEM PRIMÁRIA", "EMBALAGEM SECUNDÁRIA", "Elaboração:"}) {
        const auto onde = lugar(QString::fromUtf8(bloco));
        ASSERT_NE(onde.first, -1) << bloco;
        // Pairs compare by page first and then by top, so a block at the head of the second page
        // counts as below one at the foot of the first: {1, 20} is greater than {0, 250}.
        EXPECT_GT(onde, anterior) << bloco;
        anterior = onde;
    }
    EXPECT_EQ(lugar(QStringLiteral("Código Produto:")).first, 0) << "the body starts under the header";
    EXPECT_EQ(lugar(QStringLiteral("CARACTERÍSTICAS DA QUALIDADE")).first, 0);

    // 297 is the height of A4 in millimetres; taking off 6.35 and 6 puts the upper edge of the
    // footer at 284.65.
    const double rodape = 297 - 6.35 - 6;
    for (int pagina = 0; pagina < d.PageCount(); ++pagina) {
        SCOPED_TRACE(pagina + 1);
        // Collected anew for each page, as texts on different pages can't collide.
        std::vector<const report::Item*> textos;
        for (const report::Item& i : d.Pages(pagina).items) {
            // Blank texts print nothing visible, so they may lie over others.
            if (i.kind != report::Item::Kind::Text || i.lines.join(QString()).trimmed().isEmpty()) continue;
            // A text that starts at or below the line counts as the footer's own; one that starts
            // above it has to end there at the latest.
            if (i.rect.top() < rodape - 1e-6) {
                EXPECT_LE(i.rect.bottom(), rodape + 1e-6) << i.lines.join(u' ').toStdString();
            }
            // Comparing with the texts gathered so far takes each pair once. Two that merely share
            // an edge have an intersection without width or height, and up to 0.01 is allowed for
            // rounding.
            for (const report::Item* outro : textos) {
                const QRectF comum = outro->rect.intersected(i.rect);
                EXPECT_FALSE(comum.width() > 0.01 && comum.height() > 0.01)
                    << i.lines.join(u' ').toStdString() << " over " << outro->lines.join(u' ').toStdString();
            }
            textos.push_back(&i);
        }
    }
    // Saving an image doesn't create folders, so the path is made first.
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-snapshots"));
    EXPECT_TRUE(report::SheetPainter::Render(d, 0, 96).save(QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/RFichaTecnica_comercial_8401_p1.png")));
    tela->Free();
}

}  // namespace
