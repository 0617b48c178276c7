// The products tab of the export order form, its item form and the copy of items
// from another order: pricing, the checks before an item is stored, the product's
// export template, the label picture kept in the item and the copy through the
// session's key list.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoCopia.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheProduto.h"
#include "export_sales/U_OrdemVendaExportacaoProdutos.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"
#include "tests/support/DesktopOpener.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using FormProduto = U_OrdemVendaExportacaoDetalheProduto::TF_OrdemVendaExportacaoDetalheProduto;
using Copia = U_OrdemVendaExportacaoCopia::TF_OrdemVendaExportacaoCopia;

// Sets up two products that differ in one point: 501 has an export template with sheet, layout,
// image and label picture, 502 has none. The tests open order 100 on its products tab and work on
// the tab's query Q_Produto, then read the stored row through DoItem to see what the post has
// really written.
class OrdemVendaProdutos : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        // Product 501 has a template with a label picture; 502 has none.
        for (int p : {501, 502})
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p}, {"CODIGO_PRODUTO", p},
                                            {"DESCRICAO", QStringLiteral("PRODUTO %1").arg(p)}});
        // Sheet 7 of type P is the one an item may use; sheet 8 of type M exists only to be
        // refused. The images below are paired in the same way, 3 of type PR being accepted and 4
        // of type CX refused.
        fx.Insert("TARVO_PCP.FICHA_TECNICA", {{"ID_FICHA_TECNICA", 7}, {"CODIGO_FICHA_TECNICA", u"FT-7"},
                                              {"DESCRICAO", u"FICHA 7"}, {"TIPO", u"P"}});
        fx.Insert("TARVO_PCP.FICHA_TECNICA", {{"ID_FICHA_TECNICA", 8}, {"CODIGO_FICHA_TECNICA", u"FT-8"},
                                              {"DESCRICAO", u"FICHA 8"}, {"TIPO", u"M"}});
        fx.Insert("TARVO_VEN.IMAGEM_ETIQUETA", {{"ID_IMAGEM_ETIQUETA", 3}, {"DESCRICAO", u"LOGO"}, {"TIPO", u"PR"}});
        fx.Insert("TARVO_VEN.IMAGEM_ETIQUETA", {{"ID_IMAGEM_ETIQUETA", 4}, {"DESCRICAO", u"CAIXA"}, {"TIPO", u"CX"}});
        fx.Insert("TARVO_VEN.LAYOUT_EXP", {{"ID_LAYOUT_EXP", 5}, {"DESCRICAO", u"LAYOUT 5"}});
        // LAYOUT_INTERNA is 0 on purpose, next to a LAYOUT_TESTEIRA that points to a real layout:
        // the template test expects the 0 to arrive in the item as null and the 5 with its
        // description.
        fx.Insert("TARVO_VEN.PRODUTO_TEMPLATE_EXPORTACAO",
                  {{"ID_PRODUTO_TEMPLATE_EXPORTACAO", 1}, {"SEQUENCIAL_PRODUTO", 501}, {"DESCRICAO_PRODUTO", u"MODELO 501"},
                   {"TARA", 0.85}, {"ID_FICHA_TECNICA", 7}, {"LAYOUT_TESTEIRA", 5}, {"LAYOUT_INTERNA", 0},
                   {"ID_IMAGEM_ETIQUETA", 3}, {"NOME_ARQUIVO_ETIQUETA", u"rotulo.jpg"},
                   {"ARQUIVO_ETIQUETA", db::Value::Blob(kRotulo)}});
    }

    // The length is given because the data contains a zero byte. Built from the literal alone, the
    // array would end there, and a picture cut short on its way into the item would go unnoticed.
    static inline const QByteArray kRotulo = QByteArray("\xFF\xD8\xFF\xE0 rotulo \x00\x01\x02", 14);

    // The item always goes to order 100 with a unit value of 2, so a total can be worked out from
    // the quantity alone: 10.005 gives 20.01.
    void Item(int id, int produto, const char* tipo, double quantidade) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", id}, {"ID_ORDEM_VENDA", 100},
                                                 {"SEQUENCIAL_PRODUTO", produto}, {"TIPO_UNIDADE", QString::fromLatin1(tipo)},
                                                 {"QUANTIDADE", quantidade}, {"VALOR_UNITARIO", 2}});
    }
    // The column name is put into the text of the statement because a bound parameter can stand
    // for a value but not for a column. The callers pass fixed names.
    db::Value DoItem(int id, const char* coluna) {
        db::Params p;
        p.Add(QStringLiteral("ID"), id);
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.ORDEM_VENDA_ITEM" WHERE ID_ORDEM_VENDA_ITEM = :ID)")
                             .arg(QString::fromLatin1(coluna)),
                         p);
    }
    // Opens the order's record form on its products tab and runs the script.
    void NaAba(const std::function<void(Detalhe&, db::Query&)>& script, bool alterada = true) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                // Choosing the page comes before the script because showing the tab also acts on
                // the order itself, and the item query is handed over only after that.
                d.PageControl1->SetActivePage(d.TabProdutos);
                script(d, *d.Q_Produto);
                // Showing the tab posted the order and put it back in edit.
                if (alterada)
                    Desiste(f);
                else
                    f.SetModalResult(ui::mrCancel);
            });
        });
    }
    // The item form belongs to the record form and can be used without being shown, so the
    // template tests call its methods directly.
    static FormProduto& Produto(Detalhe& d) { return static_cast<FormProduto&>(*d.F_OrdemVendaExportacaoDetalheProduto); }
};

// On the FOB base the sale unit value is the FOB value plus the freight; without it
// the typed sale value stays. The total is never rounded.
TEST_F(OrdemVendaProdutos, PricingFollowsTheFobBase) {
    // With the parameter on, the expected value is 10 + 0.5 = 10.5 and the typed 7.25 is
    // overwritten; with it off, the 7.25 stays and the FOB value and the freight have no effect on
    // it.
    for (const auto& [fob, venda] : {std::pair{1, 10.5}, {0, 7.25}}) {
        SCOPED_TRACE(fob);
        Parametro("UTILIZA_VALOR_BASE_FOB", fob);
        NaAba([&](Detalhe& d, db::Query& itens) {
            itens.Append();
            itens.FieldByName("CODIGO_PRODUTO").SetAsInteger(501);
            itens.FieldByName("QUANTIDADE").SetAsFloat(3.333);
            itens.FieldByName("VALOR_UNITARIO_FOB").SetAsFloat(10);
            itens.FieldByName("VALOR_FRETE").SetAsFloat(0.5);
            itens.FieldByName("VALOR_UNITARIO").SetAsFloat(7.25);
            // The calculation is called by hand because the fields are set in code here. All the
            // amounts it reads have to be in the row before this call.
            d.CalculaTotalProdutoOrdem();
            EXPECT_DOUBLE_EQ(itens.FieldByName("VALOR_UNITARIO").AsFloat(), venda);
            // An exact product is expected: 3.333 * 10.5 = 34.9965 and 3.333 * 7.25 = 24.16425. A
            // total rounded to cents would fail here.
            EXPECT_DOUBLE_EQ(itens.FieldByName("VALOR_TOTAL").AsFloat(), 3.333 * venda);
            itens.Post();
            const int id = itens.FieldByName("ID_ORDEM_VENDA_ITEM").AsInteger();
            EXPECT_DOUBLE_EQ(DoItem(id, "VALOR_UNITARIO").AsFloat(), venda);
            EXPECT_EQ(DoItem(id, "SEQUENCIAL_PRODUTO").AsInteger(), 501);
            // The test does not set the unit type, so "P" is the default that a new item receives.
            EXPECT_EQ(DoItem(id, "TIPO_UNIDADE").AsString(), "P");
        });
        Run("DELETE FROM TARVO_VEN.ORDEM_VENDA_ITEM");
    }
}

// What a post refuses keeps the row in edit; an unknown product code is stored
// with an empty product key.
TEST_F(OrdemVendaProdutos, ChecksBeforePostRefuseImagesAndSheetsOfAnotherKind) {
    struct Caso {
        const char* nome;
        db::Value produto, imagem, ficha;
        const char* mensagem;  // nullptr: stored
    };
    // An image of the wrong type and one that does not exist share a message, while the sheet has
    // a text for each of the two. The sheet cases use the valid image 3, so that the image check
    // cannot be the one that stops them. The last case leaves both empty and is stored, which
    // shows that neither is required.
    const Caso casos[] = {
        {"image of boxes", 501, 4, db::Value(), "Imagem não cadastrada ou não é do tipo produtos!"},
        {"image not registered", 501, 9, db::Value(), "Imagem não cadastrada ou não é do tipo produtos!"},
        {"sheet not registered", 501, 3, db::Value(QStringLiteral("FT-9")), "Ficha técnica inexistente !"},
        {"sheet of a material", 501, 3, db::Value(QStringLiteral("FT-8")), "A ficha técnica deve ser do tipo 'Produto Acabado' !"},
        {"finished product", 501, 3, db::Value(QStringLiteral("FT-7")), nullptr},
        {"unknown product", 999, db::Value(), db::Value(), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NaAba([&](Detalhe&, db::Query& itens) {
            itens.Append();
            itens.FieldByName("CODIGO_PRODUTO").SetValue(c.produto);
            itens.FieldByName("ID_IMAGEM_ETIQUETA").SetValue(c.imagem);
            itens.FieldByName("CODIGO_FICHA_TECNICA").SetValue(c.ficha);
            // The key is already there after Append, before anything is stored, so the row can be
            // looked up by it after the post.
            const int id = itens.FieldByName("ID_ORDEM_VENDA_ITEM").AsInteger();
            if (c.mensagem) {
                dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                EXPECT_THROW(itens.Post(), Abort);
                // The refusal leaves the new row in insert with its values; Cancel then removes
                // it, and the table must still be empty.
                EXPECT_EQ(itens.State(), db::DataSetState::Insert);
                itens.Cancel();
                EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_ITEM"), 0);
            } else {
                itens.Post();
                // Product 999 does not exist, so its code is accepted but the product key stays
                // null. With product 501 the key has to be filled.
                EXPECT_EQ(DoItem(id, "SEQUENCIAL_PRODUTO").IsNull(), c.produto.AsInteger() == 999);
                EXPECT_EQ(DoItem(id, "ID_FICHA_TECNICA").IsNull(), c.ficha.IsNull());
            }
        });
        Run("DELETE FROM TARVO_VEN.ORDEM_VENDA_ITEM");
    }
}

// Twelve boxes of 10 kg produced for the order: a unit item may not drop below 12,
// a weight item below 120; a price change of a fully produced item passes.
TEST_F(OrdemVendaProdutos, QuantityCannotDropBelowWhatProductionHolds) {
    fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 1}, {"ID_TABELA_PCP", 1}, {"ID_ORDEM_VENDA", 100},
                                            {"SEQUENCIAL_PRODUTO", 501}});
    // Twelve boxes at 10 kg give the two limits: 12 for an item sold by unit, 120 for one sold by
    // weight.
    for (int i = 1; i <= 12; ++i)
        fx.Insert("TARVO_PCP.LOTE_ENTRADA", {{"ID_LOTE_ENTRADA", i}, {"ID_TABELA_PCP", 1}, {"SEQUENCIAL_PRODUTO", 501},
                                             {"ID_ORDEM_VENDA", 100}, {"PESO", 10}});
    struct Caso {
        const char* tipo;
        double antes, depois;
        const char* produzido;  // nullptr: accepted
    };
    // Exactly the produced amount is accepted, one below is refused. The item with 5 units starts
    // below the 12 produced and may still be raised to 13, since the new quantity is what counts.
    // The last case keeps 12 and changes only the price.
    const Caso casos[] = {{"U", 20, 11, "12"}, {"U", 20, 12, nullptr},  {"U", 5, 13, nullptr},
                          {"P", 200, 119, "120"}, {"P", 200, 120, nullptr}, {"U", 12, 12, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(c.tipo)).arg(c.depois).toStdString());
        Item(1, 501, c.tipo, c.antes);
        NaAba([&](Detalhe&, db::Query& itens) {
            itens.Edit();
            itens.FieldByName("QUANTIDADE").SetAsFloat(c.depois);
            itens.FieldByName("VALOR_UNITARIO").SetAsFloat(3);
            if (c.produzido) {
                dialogs.ExpectMessage(QStringLiteral("Operação não Permitida! A Quantidade da Ordem de Venda não pode "
                                                     "ser menor que a produzida(%1)")
                                          .arg(QString::fromLatin1(c.produzido)));
                EXPECT_THROW(itens.Post(), Abort);
                // Unlike the refusals on a new item, this one also drops the edit: the row is back
                // in browse with its old quantity, so the changed price is lost as well and no
                // Cancel is needed.
                EXPECT_EQ(itens.State(), db::DataSetState::Browse);
                EXPECT_DOUBLE_EQ(itens.FieldByName("QUANTIDADE").AsFloat(), c.antes);
            } else {
                itens.Post();
            }
            EXPECT_DOUBLE_EQ(DoItem(1, "QUANTIDADE").AsFloat(), c.produzido ? c.antes : c.depois);
        });
        Run("DELETE FROM TARVO_VEN.ORDEM_VENDA_ITEM");
    }
}

// The advance total: empty without a payment form or its percentage, 0 at 0%.
TEST_F(OrdemVendaProdutos, AdvanceTotalIsThePercentageOfAllItems) {
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 1}, {"PERCENTUAL_ADIANTAMENTO", 0}});
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 2}, {"PERCENTUAL_ADIANTAMENTO", 30}});
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 3}});
    // Together the items are worth 10.005 * 2 + 1 * 2 = 22.01. At 30% that is 6.603, and the
    // expected 6.6 shows that the advance is rounded to cents.
    Item(1, 501, "P", 10.005);
    Item(2, 502, "U", 1);
    for (const auto& [forma, total] : {std::pair{db::Value(), db::Value()}, {db::Value(3), db::Value()},
                                       {db::Value(1), db::Value(0)}, {db::Value(2), db::Value(6.6)}}) {
        SCOPED_TRACE(forma.AsString().toStdString());
        db::Params p;
        p.Add(QStringLiteral("F"), forma);
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_FORMA_PAGAMENTO_EXPORTACAO = :F"), p);
        NaAba([&](Detalhe&, db::Query& itens) {
            // The total belongs to the whole order, so each item row has to carry the same value
            // and not a share of its own.
            for (itens.First(); !itens.Eof(); itens.Next()) {
                const db::Value v = itens.FieldByName("TOTAL_ADIANTAMENTO").Value();
                // Null and 0 are told apart here, because AsFloat alone might not separate a
                // missing percentage from a percentage of 0.
                EXPECT_EQ(v.IsNull(), total.IsNull());
                EXPECT_DOUBLE_EQ(v.AsFloat(), total.AsFloat());
            }
        });
    }
}

// An order tied to a proforma takes its items from it: the product search does
// nothing, while a typed code is still taken with its description.
TEST_F(OrdemVendaProdutos, ProductSearchDoesNothingOnAProformaOrderButATypedCodeIsTaken) {
    fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", 9}, {"CODIGO_EMPRESA", 27}, {"NUMERO_PROFORMA", u"PF-9"}});
    Parametro("UTILIZA_PROFORMA", 1);
    // Without a WHERE clause the proforma is set on all orders, which is enough because the test
    // looks at order 100.
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = 9");
    Item(1, 501, "P", 10);
    NaAba([&](Detalhe& d, db::Query& itens) {
        EXPECT_TRUE(d.DTVProduto->ReadOnly());
        d.Produtos->DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
        // No dialog was announced and the query is still in browse, so the button neither opened
        // the search nor started an edit.
        EXPECT_EQ(itens.State(), db::DataSetState::Browse);
        itens.Edit();
        // The value is passed as a variable because the validation takes it by reference. The
        // description appears in the row at once, while the product key is checked after the post.
        QVariant codigo(502);
        d.Produtos->DTVProdutoValidate(*d.DTVProduto->ColumnByField(0, "CODIGO_PRODUTO"), codigo);
        EXPECT_EQ(itens.FieldByName("DESC_PRODUTO").AsString(), "PRODUTO 502");
        itens.Post();
        EXPECT_EQ(DoItem(1, "SEQUENCIAL_PRODUTO").AsInteger(), 502);
    });
}

// A new item takes the product's template once per code; another code takes its
// own, a code without template clears the packing data; ids 0 clear their parts.
TEST_F(OrdemVendaProdutos, TemplateFillsTheSpecificationOfANewItem) {
    NaAba([&](Detalhe& d, db::Query& itens) {
        FormProduto& f = Produto(d);
        itens.Append();
        // The code is handed over as an argument and CODIGO_PRODUTO is not set, so what follows
        // shows the effect of the template and not that of typing a product.
        f.CarregaTemplateProduto(501);
        EXPECT_EQ(itens.FieldByName("DESCRICAO_PRODUTO").AsString(), "MODELO 501");
        EXPECT_EQ(itens.FieldByName("CODIGO_FICHA_TECNICA").AsString(), "FT-7");
        EXPECT_EQ(itens.FieldByName("DESCRICAO_LAYOUT_TESTEIRA").AsString(), "LAYOUT 5");
        EXPECT_TRUE(itens.FieldByName("LAYOUT_INTERNA").IsNull());
        EXPECT_EQ(itens.FieldByName("DESC_IMAGEM_ETIQUETA").AsString(), "LOGO");
        EXPECT_EQ(itens.FieldByName("ARQUIVO").AsString(), "rotulo.jpg");
        // The flag marks that the template's picture still has to be copied when the item is
        // posted. The row itself holds only the file name at this point.
        EXPECT_TRUE(f.gravaArquivoEtiqueta);
        // The same code again leaves what the user changed.
        itens.FieldByName("DESCRICAO_PRODUTO").SetAsString("MUDADA");
        f.CarregaTemplateProduto(501);
        EXPECT_EQ(itens.FieldByName("DESCRICAO_PRODUTO").AsString(), "MUDADA");
        f.CarregaTemplateProduto(502);
        // An old specification must not remain under a new product, so the fields filled from 501
        // become null. The flag is cleared along with them, or the picture of 501 would be copied
        // into an item of 502.
        for (const char* campo : {"DESCRICAO_PRODUTO", "TARA", "ID_FICHA_TECNICA", "LAYOUT_TESTEIRA",
                                  "ID_IMAGEM_ETIQUETA", "NOME_ARQUIVO_ETIQUETA"})
            EXPECT_TRUE(itens.FieldByName(campo).IsNull()) << campo;
        EXPECT_FALSE(f.gravaArquivoEtiqueta);
        itens.Cancel();
    });
}

// The template's picture goes into the item whose template was applied and into no
// item posted after it.
TEST_F(OrdemVendaProdutos, TemplatePictureIsCopiedOnlyIntoItsOwnItem) {
    NaAba([&](Detalhe& d, db::Query& itens) {
        FormProduto& f = Produto(d);
        itens.Append();
        // The code is set as well as the template being loaded, because here the item is stored
        // and needs its product.
        itens.FieldByName("CODIGO_PRODUTO").SetAsInteger(501);
        f.CarregaTemplateProduto(501);
        const int primeiro = itens.FieldByName("ID_ORDEM_VENDA_ITEM").AsInteger();
        itens.Post();
        // The picture's bytes reach the item with the post, not when the template is loaded, and
        // the post then clears the flag.
        EXPECT_EQ(DoItem(primeiro, "ARQUIVO_ETIQUETA").AsBytes(), kRotulo);
        EXPECT_FALSE(f.gravaArquivoEtiqueta);
        // The second item uses a product without a template and does not load one. If the flag or
        // the picture had outlived the first post, the bytes would turn up here.
        itens.Append();
        itens.FieldByName("CODIGO_PRODUTO").SetAsInteger(502);
        const int segundo = itens.FieldByName("ID_ORDEM_VENDA_ITEM").AsInteger();
        itens.Post();
        EXPECT_TRUE(DoItem(segundo, "ARQUIVO_ETIQUETA").IsNull());
    });
}

// Lower case and upper case are accepted as two separate spellings of jpg and bmp; a mixed
// spelling such as "a.Jpg" is refused, and so is the bare name "jpg", which has no dot and
// therefore no extension.
TEST_F(OrdemVendaProdutos, LabelPictureExtensionIsMatchedExactly) {
    for (const auto& [nome, aceita] : {std::pair{"a.jpg", true}, {"a.JPG", true}, {"a.bmp", true}, {"a.BMP", true},
                                       {"a.Jpg", false}, {"a.png", false}, {"jpg", false}})
        EXPECT_EQ(FormProduto::ExtensaoImagemValida(QString::fromLatin1(nome)), aceita) << nome;
}

// Loading a picture on a new item saves the item first; the bytes come back to the
// working folder unchanged, under the stored name's last part only; removing the
// picture clears its name and keeps the bytes.
TEST_F(OrdemVendaProdutos, LabelPictureIsStoredInTheItemAndViewedFromTheWorkingFolder) {
    // The directory and the file in it are deleted when this object goes out of scope, so it has
    // to outlive the form that reads the picture.
    QTemporaryDir origem;
    const QString arquivo = origem.filePath(QStringLiteral("etiqueta.jpg"));
    // As with kRotulo, the length is given so that the zero byte and what follows it belong to the
    // data.
    const QByteArray bytes = QByteArray("\xFF\xD8\xFF\xDB picture\x00\xFF\xD9", 16);
    {
        // The inner block closes the file, so that its content is on disk before the form opens it
        // by name.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Records the addresses that the form hands to the desktop, so the test can see which file
    // would have been opened.
    testsupport::DesktopOpener abridor;
    NaAba([&](Detalhe& d, db::Query& itens) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [&](ui::Form& form) {
            auto& f = static_cast<FormProduto&>(form);
            // Product 502 has no template, so a picture found in the item can only come from the
            // chosen file.
            itens.FieldByName("CODIGO_PRODUTO").SetAsInteger(502);
            const int id = itens.FieldByName("ID_ORDEM_VENDA_ITEM").AsInteger();
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(arquivo);
            f.SpeedButton2->Click();
            // The row can be read from the table although the test has not posted it: the button
            // stored the item before the picture and then put it back in edit, as the state below
            // shows.
            EXPECT_EQ(DoItem(id, "ARQUIVO_ETIQUETA").AsBytes(), bytes);
            EXPECT_EQ(DoItem(id, "NOME_ARQUIVO_ETIQUETA").AsString(), "etiqueta.jpg");
            EXPECT_EQ(itens.State(), db::DataSetState::Edit);
            EXPECT_TRUE(f.SpeedButton3->Enabled());
            db::Params p;
            p.Add(QStringLiteral("ID"), id);
            // The stored name is changed directly in the table to one with folders in it. The
            // viewer must use its last part, x.jpg, and write the file into the working folder
            // whatever path the name carries.
            Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA_ITEM SET NOME_ARQUIVO_ETIQUETA = '../../x.jpg' "
                               "WHERE ID_ORDEM_VENDA_ITEM = :ID"),
                p);
            f.SpeedButton3->Click();
            ASSERT_EQ(abridor.opened.size(), 1);
            const QString aberto = abridor.opened.front().toLocalFile();
            EXPECT_EQ(QFileInfo(aberto).absolutePath(), QFileInfo(d.TempTarvo.Pasta()).absoluteFilePath());
            EXPECT_EQ(QFileInfo(aberto).fileName(), "x.jpg");
            QFile lido(aberto);
            ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
            EXPECT_EQ(lido.readAll(), bytes);
            // The file is written as plain data, without the owner's right to execute it.
            EXPECT_FALSE(QFileInfo(aberto).permissions() & QFileDevice::ExeOwner);
            // This button clears the name in the row and switches viewing off. It takes effect in
            // the table with the post, and the bytes stay because the post does not touch their
            // column.
            f.SpeedButton4->Click();
            EXPECT_TRUE(itens.FieldByName("NOME_ARQUIVO_ETIQUETA").IsNull());
            EXPECT_FALSE(f.SpeedButton3->Enabled());
            itens.Post();
            EXPECT_EQ(DoItem(id, "ARQUIVO_ETIQUETA").AsBytes(), bytes);
            EXPECT_TRUE(DoItem(id, "NOME_ARQUIVO_ETIQUETA").IsNull());
            form.SetModalResult(ui::mrCancel);
        });
        ui::FormDriver(d).Click(QStringLiteral("b_AdicionaProduto"));
    }, false);
}

// A picture whose extension is refused stores nothing, not even the item.
TEST_F(OrdemVendaProdutos, LabelPictureOfARefusedExtensionStoresNothing) {
    Item(1, 501, "P", 10);
    NaAba([&](Detalhe& d, db::Query&) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [&](ui::Form& form) {
            // The file does not exist and need not: the mixed spelling of the extension is refused
            // before anything is read.
            dialogs.ExpectFile(ui::DialogKind::OpenFile).Value(QStringLiteral("/tmp/etiqueta.Jpg"));
            dialogs.ExpectMessage(QStringLiteral(" Tipo de Arquivo inválido! "));
            static_cast<FormProduto&>(form).SpeedButton2->Click();
            EXPECT_TRUE(DoItem(1, "NOME_ARQUIVO_ETIQUETA").IsNull());
            EXPECT_TRUE(DoItem(1, "ARQUIVO_ETIQUETA").IsNull());
            form.SetModalResult(ui::mrCancel);
        });
        ui::FormDriver(d).Click(QStringLiteral("SpeedButton8"));
    });
}

// The short form shows only the dates and the sheet's link; the parameter alone
// shows all the packing data.
TEST_F(OrdemVendaProdutos, SpecificationPanelsFollowTheParameterAndTheSupplySetting) {
    fx.Insert("TARVO.CONFIG_TARVO", {{"ATIVA_CAD_PRODUTO_SUPRIMENTO", 1}});
    Item(1, 501, "P", 10);
    // With the parameter on, the supply setting chooses between the short form (1) and the
    // complete one (0). With the parameter off, neither panel shows, even though the setting is 1.
    for (const auto& [config, parametro, curto, completo] :
         {std::tuple{1, 1, true, false}, {0, 1, false, true}, {1, 0, false, false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(config).arg(parametro).toStdString());
        Run(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET ATIVA_CAD_PRODUTO_SUPRIMENTO = %1").arg(config));
        Parametro("UTILIZA_ESPECIFICACAO_PRODUTO", parametro);
        NaAba([&](Detalhe& d, db::Query&) {
            dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheProduto"), [&](ui::Form& form) {
                auto& f = static_cast<FormProduto&>(form);
                EXPECT_EQ(f.pnlDadosAddProduto->Visible(), curto);
                EXPECT_EQ(f.grbDadosProdutos->Visible(), completo);
                // The height is fixed to 300 or 700 together with the panel that is shown; with
                // neither panel the test makes no demand on it.
                if (curto || completo) {
                    EXPECT_EQ(f.height(), curto ? 300 : 700);
                }
                form.SetModalResult(ui::mrCancel);
            });
            ui::FormDriver(d).Click(QStringLiteral("SpeedButton8"));
        });
    }
}

// Copying two of three marked items into an order that was never saved writes the
// order first; nothing marked copies nothing and leaves the key list empty.
TEST_F(OrdemVendaProdutos, CopyWritesANewOrderFirstAndCopiesTheMarkedItems) {
    Ordem(200, {});
    for (int i : {1, 2, 3})
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 20 + i}, {"ID_ORDEM_VENDA", 200},
                                                 {"SEQUENCIAL_PRODUTO", i == 2 ? 502 : 501}, {"QUANTIDADE", i}});
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            db::DataSet& o = *lista.MainTable;
            o.FieldByName("DESCRICAO").SetAsString("NOVA");
            o.FieldByName("CODIGO_PAIS").SetAsInteger(1600);
            // Setting the index chooses the order's type, and Click runs the handler that a user's
            // choice would trigger.
            d.rdgTipo->SetItemIndex(1);
            d.rdgTipo->Click();
            d.PageControl1->SetActivePage(d.TabProdutos);
            dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoCopia"), [&](ui::Form& form) {
                auto& c = static_cast<Copia&>(form);
                c.edtOrdemVenda->SetText("200");
                c.edtOrdemVendaExit(c.edtOrdemVenda);
                EXPECT_EQ(c.lblOrdemVenda->Caption(), "ORDEM");
                ASSERT_EQ(c.qryOrdemVendas->RecordCount(), 3);
                dialogs.ExpectMessage(QStringLiteral(
                    "ATENÇÃO: É necessário selecionar ao menos um item para copiar. Por favor verifique."));
                // This first attempt has nothing marked. The empty CLAUSULA_IN shows that no keys
                // were left behind for a later copy to pick up.
                EXPECT_THROW(c.B_NovoClick(c.B_Novo), Abort);
                EXPECT_EQ(fx.Count("TARVO.CLAUSULA_IN"), 0);
                EXPECT_EQ(o.State(), db::DataSetState::Edit);
                // The order can already be read from the table under its new key although the copy
                // was refused, and the query is in edit again. The items need this row, as they
                // are stored with its key.
                const int nova = o.FieldByName("ID_ORDEM_VENDA").AsInteger();
                EXPECT_EQ(Coluna(nova, "DESCRICAO").AsString(), "NOVA");
                c.b_SelecionarTodosEtqOV->Click();
                // All three are marked and then item 22 is released, leaving 21 and 23. Their
                // quantities are 1 and 3, so two rows with a sum of 4 prove that the right ones
                // were copied; with 22 in place of either, the sum would be 3 or 5.
                c.qryOrdemVendas->Locate("ID_ORDEM_VENDA_ITEM", 22);
                c.qryOrdemVendas->Edit();
                c.qryOrdemVendas->FieldByName("SELECIONADO").SetAsString("0");
                c.qryOrdemVendas->Post();
                dialogs.ExpectMessage(QStringLiteral("Produto(s) copiado(s) com sucesso!"));
                c.B_NovoClick(c.B_Novo);
                db::Params p;
                p.Add(QStringLiteral("O"), nova);
                EXPECT_EQ(fx.Scalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.ORDEM_VENDA_ITEM" WHERE ID_ORDEM_VENDA = :O)", p)
                              .AsInteger(),
                          2);
                EXPECT_EQ(fx.Scalar(R"(SELECT SUM(QUANTIDADE) FROM "TARVO_VEN.ORDEM_VENDA_ITEM" WHERE ID_ORDEM_VENDA = :O)", p)
                              .AsInteger(),
                          4);
                // After a copy the dialog goes back to its empty state but stays open, so another
                // source order could be typed.
                EXPECT_EQ(c.edtOrdemVenda->Text(), "0");
                EXPECT_TRUE(c.lblOrdemVenda->Caption().isEmpty());
                EXPECT_TRUE(c.qryOrdemVendas->IsEmpty());
                form.SetModalResult(ui::mrCancel);
            });
            ui::FormDriver(d).Click(QStringLiteral("btnCopiar"));
            // The products tab shows the copied items without being reopened.
            EXPECT_EQ(d.Q_Produto->RecordCount(), 2);
            f.SetModalResult(ui::mrCancel);
        });
        lista.B_Novo->Click();
    });
}

// The dialog takes a typed key as it is, even the destination's own.
TEST_F(OrdemVendaProdutos, CopyAcceptsTheDestinationOrderTypedAsSource) {
    Item(9001, 501, "P", 10);
    NaAba([&](Detalhe& d, db::Query& itens) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoCopia"), [&](ui::Form& form) {
            auto& c = static_cast<Copia&>(form);
            c.edtOrdemVenda->SetText("100");
            c.edtOrdemVendaExit(c.edtOrdemVenda);
            // Nothing is marked when the items are loaded, so inverting the selection marks the
            // single item of the order.
            c.b_InverterSelecaoEtqOV->Click();
            dialogs.ExpectMessage(QStringLiteral("Produto(s) copiado(s) com sucesso!"));
            c.B_NovoClick(c.B_Novo);
            form.SetModalResult(ui::mrCancel);
        });
        ui::FormDriver(d).Click(QStringLiteral("btnCopiar"));
        // The item is copied next to itself, so the order goes from one item to two.
        EXPECT_EQ(itens.RecordCount(), 2);
    });
}

}  // namespace
