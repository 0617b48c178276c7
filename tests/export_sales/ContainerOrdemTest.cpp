// The containers of an export order's invoices and their products: the checks
// before a container is posted, its defaults, what a post triggers (the write, the
// sea freight, the remittance products, the reload), the cells the stuffing type
// and the invoiced sales order open and lock, a product value typed in the grid
// written and read back, and the move and copy dialogs.
#include "OrdemVendaFixture.h"
#include "export_sales/U_ContainerOrdem.h"
#include "export_sales/U_ContainerOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheCopiarContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheMoverContainer.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Menus.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
namespace Banco = U_ContainerOrdemBanco;

// Order 100 owns invoices 1 and 2, with a warehouse container that has products and a local one
// that has none. NasInvoices opens the order's form on the invoice grid, where level 1 holds the
// containers and level 2 their products, and runs a test's script while the form is up. Scripts
// work on the form's datasets and handlers; DoContainer, DoProduto and Produtos read the tables,
// so a test can tell what is shown from what is stored. Expected dialogs and messages are queued
// before the action that raises them.
class ContainerOrdem : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1");
        Ordem(200, {});
        // Invoices 3 and 4 share the number INV-3 in another order, so a move by number can show
        // that it crosses orders and takes the first match.
        for (auto [id, ordem, numero] : {std::tuple{1, 100, "INV-1"}, {2, 100, "INV-2"}, {3, 200, "INV-3"}, {4, 200, "INV-3"}})
            fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", id}, {"ID_ORDEM_VENDA", ordem}, {"NUMERO_INVOICE", QString::fromLatin1(numero)},
                                            {"MODO_TRANSPORTE", u"M"}, {"CODIGO_EMPRESA_FATURAMENTO", 27}});
        // Product codes are 11, 12 and 13, apart from the keys 1, 2 and 3, so a mix-up of code and
        // key shows. Product 3 gets no item in the order, which the lookup and search tests rely
        // on.
        for (int p : {1, 2, 3})
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p}, {"CODIGO_PRODUTO", 10 + p}, {"DESCRICAO", QStringLiteral("CORTE %1").arg(p)}});
        // The order has products 1 and 2, product 1 in two items (the first counts).
        for (auto [id, produto, valor] : {std::tuple{1, 1, 5.3}, {2, 2, 4.95}, {3, 1, 9.9}})
            fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", id}, {"ID_ORDEM_VENDA", 100}, {"SEQUENCIAL_PRODUTO", produto},
                                                     {"TIPO_UNIDADE", u"U"}, {"QUANTIDADE", 100}, {"VALOR_UNITARIO", valor},
                                                     {"VALOR_UNITARIO_FOB", valor - 0.15}, {"VALOR_FRETE", 0.15}});
        // The warehouse's company is 28 while the invoices bill from 27, so the origin of a
        // product row can be told by its company.
        fx.Insert("TARVO_VEN.ARMAZEM_EXPORTACAO", {{"ID_ARMAZEM_EXPORTACAO", 7}, {"NOME", u"ARMAZEM SANTOS"}, {"CODIGO_EMPRESA_ARMAZENAGEM", 28}});
        // Carrier 1 belongs to entity 1 and carrier 2 to entity 2; the tests count on carrier 2
        // being the inactive one.
        for (int t : {1, 2})
            fx.Insert("TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", t}, {"ID_ENTIDADE", t}, {"RAZAO_SOCIAL", QStringLiteral("TRANSP %1").arg(t)}});
        // Container 1 (warehouse, two products) in invoice 1; container 2 (local) in invoice 2.
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 1}, {"ID_INVOICE", 1}, {"NUMERO_CONTAINER", u"MSCU1"}, {"TIPO_ESTUFAGEM", u"T"},
                                          {"ID_ARMAZEM_EXPORTACAO", 7}, {"SEQUENCIAL_TRANSPORTADORA", 1}, {"PLACA_VEICULO", u"ABC1234"},
                                          {"LACRE", u"L-1"}, {"CAMBIO", u"M"}, {"FRETE_COMPANHIA", 100}, {"SITUACAO", u"A"}});
        // A local container is stored without warehouse, carrier, plate or seal, the four fields a
        // warehouse container must have.
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 2}, {"ID_INVOICE", 2}, {"NUMERO_CONTAINER", u"MSCU2"}, {"TIPO_ESTUFAGEM", u"L"},
                                          {"CAMBIO", u"M"}, {"FRETE_COMPANHIA", 0}});
        // The shipped weights are 3 to 1 while the quantities are equal, so a share by weight
        // cannot be mistaken for one by quantity. The gross weight is 5 above the net in both
        // rows.
        for (auto [id, produto, peso] : {std::tuple{1, 1, 300.0}, {2, 2, 100.0}})
            fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", id}, {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 27},
                                                      {"SEQUENCIA_EMBARQUE", 1}, {"SEQUENCIAL_PRODUTO", produto}, {"TIPO_UNIDADE", u"P"},
                                                      {"QUANTIDADE", 10}, {"VALOR", 2}, {"PESO_EXPEDIDO", peso}, {"PESO_BRUTO_EXPEDIDO", peso + 5}});
        // The next keys become 101 onwards, clear of the fixed keys above; the tests look up new
        // rows by 101 and 102.
        Run("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 100 WHERE SEQUENCE_NAME IN ('TARVO_VEN.SQ_CONTAINER', 'TARVO_VEN.SQ_CONTAINER_PRODUTO')");
        // The search window is reached through a global pointer, so it is set here and also kept
        // in the fixture for TearDown.
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        // The global is cleared before the form is freed, so that it does not point to a destroyed
        // window while the rest is torn down.
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        OrdemVendaFixture::TearDown();
    }
    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
    // Opens order `id` on the invoices, every level open, the container in focus.
    void NasInvoices(const std::function<void(Detalhe&)>& script, int container = 0, int id = 100) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, id, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                d.PageControl1->SetActivePage(d.TabInvoices);
                d.grdInvoice->FullExpand();
                // `container` is a position in the grid's level 1, counted from 0, not a key. An
                // order without containers is opened all the same, with nothing focused, which the
                // first-container test needs.
                if (d.Q_Container->RecordCount() > container) {
                    EXPECT_TRUE(d.grdInvoice->FocusRecord(1, container));
                }
                script(d);
                // Closes the form unless the script already did. If the order has unsaved changes,
                // the question about saving them comes up here, so a script that leaves some must
                // queue its answer last.
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
        });
    }
    db::Value DoContainer(int id, const char* coluna) {
        db::Params p;
        p.Add("ID", id);
        // The column name is put into the SQL text, because a bound parameter cannot name a
        // column; the key is bound. A container that is gone reads as null, which the delete test
        // uses.
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = :ID)").arg(coluna), p);
    }
    db::Value DoProduto(int id, const char* coluna) {
        db::Params p;
        p.Add("ID", id);
        // This is the stored value, which can differ from the grid's: with a transfer, the grid
        // shows a shipped weight of 250 where the table keeps 300.
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER_PRODUTO = :ID)").arg(coluna), p);
    }
    int Produtos(int container) {
        db::Params p;
        p.Add("ID", container);
        return fx.Scalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = :ID)", p).AsInteger();
    }
    // The next search picks the row whose `campo` is `valor` and tells how many it listed.
    void Escolhe(const char* campo, const db::Value& valor, int* listadas = nullptr) {
        // The script runs later, when a search opens, so `listadas` must still exist then. Callers
        // start it at -1, which tells a search that never opened from one that listed nothing.
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [=](ui::Form& f) {
            auto& p = static_cast<C_PesquisaGlobal5::TF_PesquisaGlobal5&>(f);
            if (listadas) *listadas = p.Query.RecordCount();
            // When the row is not listed the window is cancelled instead of left open, and the
            // caller's own expectations then fail.
            if (p.Query.Locate(QString::fromUtf8(campo), valor))
                ui::FormDriver(f).Click("B_OK");
            else
                f.SetModalResult(ui::mrCancel);
        });
    }
    // `campo` has to be a column of level `nivel`, because the pointer is dereferenced at once.
    static ui::LevelColumn& Celula(Detalhe& d, int nivel, const char* campo) { return *d.grdInvoice->ColumnByField(nivel, campo); }
};

// The checks before a container is posted, in their order; a refusal keeps the row
// in edit with what was typed and writes nothing.
TEST_F(ContainerOrdem, ChecksBeforeAContainerPost) {
    // A default-constructed value is the null that empties a field.
    const db::Value nulo;
    const QString obrigatorios = QStringLiteral(
        "Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão preenchidos! ");
    const QString cambio = QStringLiteral(
        "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, verifique!");
    // `valores` are set on container 1 in the order given and `tipo` is the stuffing type the
    // table must hold afterwards. A plate of one blank counts as missing, and type 'A' asks for
    // none of the four warehouse fields.
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, db::Value>> valores;
        QString mensagem;  // "" : posted
        const char* tipo;
    } casos[] = {
        {"warehouse without seal", {{"LACRE", nulo}}, obrigatorios, "T"},
        {"warehouse without plate", {{"PLACA_VEICULO", u" "}}, obrigatorios, "T"},
        {"both needs nothing", {{"DESC_TIPO_ESTUFAGEM", u"Terceirizado"}, {"LACRE", nulo}, {"ID_ARMAZEM_EXPORTACAO", nulo}, {"SEQUENCIAL_TRANSPORTADORA", nulo}}, "", "A"},
        {"indirect export without supplier", {{"EXPORTACAO_INDIRETA", 1}},
         QStringLiteral("Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! "), "T"},
        {"inactive carrier", {{"SEQUENCIAL_TRANSPORTADORA", 2}},
         QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "), "T"},
        {"carrier 0 is not checked", {{"DESC_TIPO_ESTUFAGEM", u"Ambos"}, {"SEQUENCIAL_TRANSPORTADORA", 0}}, "", "A"},
        {"inactive supplier", {{"EXPORTACAO_INDIRETA", 1}, {"CODIGO_FORNECEDOR_IND", 2}},
         QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), "T"},
        {"supplier 0 is not checked", {{"CODIGO_FORNECEDOR_IND", 0}}, "", "T"},
        {"negotiated rate 0 with its date", {{"CAMBIO", u"N"}, {"DATA_TAXA_CAMBIO", Dia(2024, 3, 1)}, {"VALOR_TAXA_CAMBIO", 0}}, cambio, "T"},
        {"negotiated rate without date", {{"CAMBIO", u"N"}, {"VALOR_TAXA_CAMBIO", 5.4}}, cambio, "T"},
        {"negotiated rate with date and rate", {{"CAMBIO", u"N"}, {"DATA_TAXA_CAMBIO", Dia(2024, 3, 1)}, {"VALOR_TAXA_CAMBIO", 5.4}}, "", "T"},
        {"index rate needs none", {{"CAMBIO", u"M"}, {"VALOR_TAXA_CAMBIO", 0}}, "", "T"},
        {"local clears the warehouse fields", {{"DESC_TIPO_ESTUFAGEM", u"Local"}}, "", "L"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        NasInvoices([&](Detalhe& d) {
            db::Query& q = *d.Q_Container;
            q.Edit();
            // The stuffing type is set through its description: "Local" ends up stored as 'L', and
            // both "Ambos" and "Terceirizado" as 'A'.
            for (const auto& [campo, valor] : c.valores) q.FieldByName(campo).SetValue(valor);
            if (!c.mensagem.isEmpty()) {
                dialogs.ExpectMessage(c.mensagem);
                // The refusal shows its message and then throws Abort out of Post. The row is
                // still in edit, so it is cancelled before the form is closed.
                EXPECT_THROW(q.Post(), Abort);
                EXPECT_EQ(q.State(), db::DataSetState::Edit);
                q.Cancel();
            } else {
                q.Post();
            }
        });
        EXPECT_EQ(DoContainer(1, "TIPO_ESTUFAGEM").AsString(), c.mensagem.isEmpty() ? c.tipo : "T");
        // Turning a container local empties the warehouse, remittance, carrier and plate but
        // leaves the seal, although the seal is one of the fields a warehouse container needs.
        if (QString::fromLatin1(c.tipo) == u"L") {
            for (const char* campo : {"ID_ARMAZEM_EXPORTACAO", "SEQUENCIAL_NOTA_REMESSA", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO"})
                EXPECT_TRUE(DoContainer(1, campo).IsNull()) << campo;
            EXPECT_EQ(DoContainer(1, "LACRE").AsString(), "L-1");
        }
        // The cases share one database, so container 1 is put back after each. The rate and its
        // date are not reset: the case without a date has to come before the one that stores a
        // date, or it would find that date and be posted.
        Run("UPDATE TARVO_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'T', ID_ARMAZEM_EXPORTACAO = 7, SEQUENCIAL_TRANSPORTADORA = 1,"
            " PLACA_VEICULO = 'ABC1234', LACRE = 'L-1', CAMBIO = 'M', EXPORTACAO_INDIRETA = NULL, CODIGO_FORNECEDOR_IND = NULL"
            " WHERE ID_CONTAINER = 1");
    }
}

// "Terceirizado" stores 'A', read back as "Ambos"; a new container takes its
// defaults, is written at once and goes on delete.
TEST_F(ContainerOrdem, NewContainerDefaultsAndBothReadBackAsAmbos) {
    NasInvoices([&](Detalhe& d) {
        // A new container takes the invoice that is current, so the invoice is chosen before
        // Append.
        ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 2));
        db::Query& q = *d.Q_Container;
        q.Append();
        // The key is drawn from the sequence at Append, so it is known before the row is written.
        EXPECT_EQ(q.FieldByName("ID_CONTAINER").AsInteger(), 101);
        EXPECT_EQ(q.FieldByName("ID_INVOICE").AsInteger(), 2);
        EXPECT_EQ(q.FieldByName("TIPO_ESTUFAGEM").AsString(), "L");
        EXPECT_EQ(q.FieldByName("DESC_TIPO_ESTUFAGEM").AsString(), "Local");
        EXPECT_EQ(q.FieldByName("CAMBIO").AsString(), "M");
        for (const char* zero : {"VALOR_TAXA_CAMBIO", "VALOR_FRETE", "EXPORTACAO_INDIRETA", "DESTACA_FRETE_SEGURO_NOTA"})
            EXPECT_EQ(q.FieldByName(zero).AsString(), "0") << zero;
        q.FieldByName("NUMERO_CONTAINER").SetAsString("NOVO1");
        q.FieldByName("DESC_TIPO_ESTUFAGEM").SetAsString("Terceirizado");
        q.Post();
        EXPECT_EQ(DoContainer(101, "TIPO_ESTUFAGEM").AsString(), "A");
        // The post keeps the text as typed. The text is worked out from the stored 'A' when the
        // containers are read again, and then it is "Ambos"; the key passed to the reload brings
        // the cursor back to the new row.
        EXPECT_EQ(q.FieldByName("DESC_TIPO_ESTUFAGEM").AsString(), "Terceirizado");
        d.ReabreContainers(101);
        EXPECT_EQ(q.FieldByName("DESC_TIPO_ESTUFAGEM").AsString(), "Ambos");
        q.Delete();
    });
    EXPECT_TRUE(DoContainer(101, "ID_CONTAINER").IsNull());
}

// The first container of an order being changed saves the order first; a second
// one does not.
TEST_F(ContainerOrdem, FirstContainerSavesTheOrderFirst) {
    // The order must have no container at all, otherwise the append below would not be the first.
    Run("DELETE FROM TARVO_VEN.CONTAINER");
    NasInvoices([&](Detalhe& d) {
        d.MainTable->FieldByName("DESCRICAO").SetAsString("ANTES DO PRIMEIRO");
        d.Q_Container->Append();
        // The order is already in the table at Append, before the container itself is posted, and
        // it stays in edit so that the user can go on changing it.
        EXPECT_EQ(Coluna(100, "DESCRICAO").AsString(), "ANTES DO PRIMEIRO");
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
        d.Q_Container->Post();
        // With one container there, the next append leaves the order alone: the table still has
        // the earlier text after it.
        d.MainTable->FieldByName("DESCRICAO").SetAsString("NAO GRAVADA");
        d.Q_Container->Append();
        d.Q_Container->Cancel();
        EXPECT_EQ(Coluna(100, "DESCRICAO").AsString(), "ANTES DO PRIMEIRO");
        // The second text is still unsaved, so closing the form after this script asks about it;
        // answering no discards it.
        dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    });
}

// The sea freight is spread over the products only with both switches on.
TEST_F(ContainerOrdem, SeaFreightIsSpreadOnlyWithBothSwitchesOn) {
    // All four combinations are run, so that neither switch alone can start the spreading.
    const struct {
        int maritimo, fob;
        bool rateia;
    } casos[] = {{1, 1, true}, {1, 0, false}, {0, 1, false}, {0, 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.maritimo << c.fob);
        // Empties the shares a previous case wrote, since a null share is the sign that nothing
        // was spread.
        Run("UPDATE TARVO_VEN.CONTAINER_PRODUTO SET VALOR_FRETE_MARITIMO = NULL");
        Parametro("ATIVA_CALCULO_FRETE_MARITIMO", c.maritimo);
        Parametro("UTILIZA_VALOR_BASE_FOB", c.fob);
        NasInvoices([&](Detalhe& d) {
            d.Q_Container->Edit();
            // A field that has no part in the freight is changed, to give the post something to
            // write; the post itself starts the spreading.
            d.Q_Container->FieldByName("LACRE_SIF").SetAsString("SIF-1");
            d.Q_Container->Post();
        });
        EXPECT_EQ(DoContainer(1, "LACRE_SIF").AsString(), "SIF-1");
        EXPECT_EQ(DoProduto(1, "VALOR_FRETE_MARITIMO").IsNull(), !c.rateia);
        if (c.rateia) {
            // The container's freight of 100 is shared by net shipped weight: 100 * 300 / 400 = 75
            // and 100 * 100 / 400 = 25. By gross weight the first share would be about 74.39.
            EXPECT_DOUBLE_EQ(DoProduto(1, "VALOR_FRETE_MARITIMO").AsFloat(), 75);
            EXPECT_DOUBLE_EQ(DoProduto(2, "VALOR_FRETE_MARITIMO").AsFloat(), 25);
        }
    }
}

// A warehouse container posted with a remittance invoice and no products takes
// one product per item of that invoice; posted again it only reloads them.
TEST_F(ContainerOrdem, RemittanceInvoiceGivesTheProductsOnce) {
    // The products are taken from the remittance only while the container has none, so the two
    // stored ones must go.
    Run("DELETE FROM TARVO_VEN.CONTAINER_PRODUTO");
    // One item per product, so that the remittance gives one row per invoice item.
    Run("DELETE FROM TARVO_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA_ITEM = 3");
    // The remittance ties order 100 and warehouse 7 to sales order 50, and outgoing invoice 60
    // belongs to that sales order. 60 is the invoice's key and 6001 the number the user sees.
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_EMPRESA", 28}});
    fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 60}, {"NOTA_SAIDA", 6001}, {"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_CLIENTE", 1}});
    fx.Insert("TARVO_VEN.REMESSA_ARMAZENAGEM", {{"ID_REMESSA_ARMAZENAGEM", 1}, {"ID_ORDEM_VENDA", 100}, {"ID_ARMAZEM_EXPORTACAO", 7},
                                                {"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_EMPRESA_ARMAZENAGEM", 28}});
    // The remittance items carry 5 more than the invoice items, 45 against 40 and 25 against 20,
    // so the loop at the end can tell where each of the two quantities came from.
    for (auto [id, produto, quantidade, peso] : {std::tuple{1, 1, 40, 1000.5}, {2, 2, 20, 480.25}}) {
        fx.Insert("TARVO_VEN.ITEM_SAIDA_PRODUTO", {{"ID_ITEM_SAIDA_PRODUTO", id}, {"SEQUENCIAL_NOTA_SAIDA", 60}, {"SEQUENCIAL_PRODUTO", produto},
                                                   {"QUANTIDADE", quantidade}, {"PESO", peso}, {"TIPO_UNIDADE_MEDIDA", u"P"}});
        fx.Insert("TARVO_VEN.REMESSA_ARMAZENAGEM_ITEM", {{"ID_REMESSA_ARMAZENAGEM_ITEM", id}, {"ID_REMESSA_ARMAZENAGEM", 1},
                                                         {"SEQUENCIAL_PRODUTO", produto}, {"QUANTIDADE", quantidade + 5}});
    }
    NasInvoices([&](Detalhe& d) {
        // The search lists the remittance invoices of the order for the warehouse.
        int listadas = -1;
        Escolhe("Código", 60, &listadas);
        // The column's button is pressed by calling the grid's handler with the container level.
        // The search picks by the key 60, and the cell then shows the number 6001.
        d.grdInvoice->OnButtonClick(d.grdInvoice, Celula(d, 1, "NOTA_SAIDA"), 1);
        EXPECT_EQ(listadas, 1);
        EXPECT_EQ(d.Q_Container->FieldByName("NOTA_SAIDA").AsInteger(), 6001);
        d.Q_Container->Post();
        // The rows are in the table but not yet in the form's dataset, so the two are checked
        // apart. The second post finds products already there, adds none and reads them in.
        EXPECT_EQ(Produtos(1), 2);
        db::Query& p = *d.Q_ContainerProduto;
        EXPECT_EQ(p.RecordCount(), 0) << "the products are read at the next reload";
        d.Q_Container->Edit();
        d.Q_Container->Post();
        EXPECT_EQ(Produtos(1), 2);
        EXPECT_EQ(p.RecordCount(), 2);
    });
    // Keys 101 and 102 come from the sequence. Quantity is the remittance's, shipped quantity and
    // weight are the outgoing invoice's, and the value is the order item's, 5.3 and 4.95.
    for (auto [id, empresa, quantidade, expedido, peso, valor] :
         {std::tuple{101, 28, 45, 40, 1000.5, 5.3}, {102, 28, 25, 20, 480.25, 4.95}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(DoProduto(id, "CODIGO_EMPRESA").AsInteger(), empresa);
        EXPECT_EQ(DoProduto(id, "SEQUENCIA_EMBARQUE").AsInteger(), 1);
        EXPECT_EQ(DoProduto(id, "QUANTIDADE").AsInteger(), quantidade);
        EXPECT_EQ(DoProduto(id, "QUANTIDADE_EXPEDIDO").AsInteger(), expedido);
        EXPECT_DOUBLE_EQ(DoProduto(id, "PESO_EXPEDIDO").AsFloat(), peso);
        EXPECT_DOUBLE_EQ(DoProduto(id, "VALOR").AsFloat(), valor);
    }
}

// The remittance search of a warehouse container without a warehouse lists nothing;
// the product search lists only the order's products.
TEST_F(ContainerOrdem, SearchesBindTheOrderAndTheWarehouse) {
    fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 60}, {"NOTA_SAIDA", 6001}, {"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_CLIENTE", 1}});
    fx.Insert("TARVO_VEN.REMESSA_ARMAZENAGEM", {{"ID_REMESSA_ARMAZENAGEM", 1}, {"ID_ORDEM_VENDA", 100}, {"ID_ARMAZEM_EXPORTACAO", 7},
                                                {"SEQUENCIAL_PEDIDO", 50}});
    // Runs a search's own SQL with its parameters bound by name, as a query without the window,
    // and returns the number of rows.
    auto linhas = [&](const Banco::Pesquisa& p) {
        db::Query q(U_DataModule_Library::Sessao(), "Data_Base");
        q.SQL().SetText(p.sql);
        for (int i = 0; i < p.parametros.Count(); ++i) q.ParamByName(p.parametros[i].Name()).SetValue(p.parametros[i].Value());
        q.Open();
        return q.RecordCount();
    };
    EXPECT_EQ(linhas(Banco::PesquisaNotaRemessa(100, 7)), 1);
    // A null warehouse matches no remittance, so the list is empty rather than showing those of
    // other warehouses.
    EXPECT_EQ(linhas(Banco::PesquisaNotaRemessa(100, db::Value())), 0);
    EXPECT_EQ(linhas(Banco::PesquisaNotaRemessa(200, 7)), 0);
    // The order is bound as a value, so this text is compared as a whole and matches no order.
    EXPECT_EQ(linhas(Banco::PesquisaNotaRemessa(QStringLiteral("100 OR 1=1"), 7)), 0);
    // The order has three items but two products; product 1, which is in two of them, is listed
    // once.
    EXPECT_EQ(linhas(Banco::PesquisaProdutoOrdem(100)), 2);
    EXPECT_EQ(linhas(Banco::PesquisaInvoices(100)), 2);
}

// A product value typed in the grid is written at its post and is there when the
// order is opened again; a product code takes the order item's values, one the
// order lacks leaves them; the shipped weight shown net of a transfer keeps the
// stored one, moved only by the change typed.
TEST_F(ContainerOrdem, ProductValuesTypedInTheGridAreWritten) {
    // Sales order 9 gives the container the company 27. Product row 3 below is of company 28 with
    // quantity 0 and stands for the transfer, whose weights are taken off row 1.
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 9}, {"CODIGO_EMPRESA", 27}});
    Run("UPDATE TARVO_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 9 WHERE ID_CONTAINER = 1");
    fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", 3}, {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 28},
                                              {"SEQUENCIA_EMBARQUE", 2}, {"SEQUENCIAL_PRODUTO", 1}, {"TIPO_UNIDADE", u"P"},
                                              {"QUANTIDADE", 0}, {"VALOR", 2}, {"PESO_EXPEDIDO", 50}, {"PESO_BRUTO_EXPEDIDO", 52}});
    NasInvoices([&](Detalhe& d) {
        db::Query& p = *d.Q_ContainerProduto;
        ASSERT_TRUE(p.Locate("ID_CONTAINER_PRODUTO", 1));
        // 300 stored less 50 transferred gives 250, and the total follows the net weight: 250 * 2
        // = 500.
        EXPECT_DOUBLE_EQ(p.FieldByName("PESO_EXPEDIDO").AsFloat(), 250) << "net of the transfer";
        EXPECT_EQ(p.FieldByName("TIPO_EXPEDICAO").AsString(), "FATURAMENTO");
        EXPECT_DOUBLE_EQ(p.FieldByName("VALOR_TOTAL").AsFloat(), 500);
        p.Edit();
        p.FieldByName("QUANTIDADE").SetAsFloat(12);
        // The gross weight shows as 305 - 52 = 253 and is typed as 254. The post adds the change
        // of 1 to the stored 305, giving 306; writing the typed figure itself would take the
        // transfer off for good.
        p.FieldByName("PESO_BRUTO_EXPEDIDO").SetAsFloat(p.FieldByName("PESO_BRUTO_EXPEDIDO").AsFloat() + 1);
        // Product 3 has no item in the order: its values stay.
        p.FieldByName("CODIGO_PRODUTO").SetAsInteger(13);
        d.Containers->BuscaDadosProduto();
        EXPECT_DOUBLE_EQ(p.FieldByName("VALOR").AsFloat(), 2);
        // Code 11 is product 1, whose two items are priced 5.3 and 9.9. The lookup also replaces
        // the unit: the row was stored with 'P' and now shows the item's 'U' as "Unidade".
        p.FieldByName("CODIGO_PRODUTO").SetAsInteger(11);
        d.Containers->BuscaDadosProduto();
        EXPECT_DOUBLE_EQ(p.FieldByName("VALOR").AsFloat(), 5.3) << "the first item of the product";
        EXPECT_EQ(p.FieldByName("DESCRICAO_TIPO_UNIDADE").AsString(), "Unidade");
        p.Post();
    });
    EXPECT_DOUBLE_EQ(DoProduto(1, "QUANTIDADE").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(DoProduto(1, "VALOR").AsFloat(), 5.3);
    EXPECT_DOUBLE_EQ(DoProduto(1, "PESO_BRUTO_EXPEDIDO").AsFloat(), 306);
    // The net weight was not typed, so the post must leave 300 and not write the 250 on show.
    EXPECT_DOUBLE_EQ(DoProduto(1, "PESO_EXPEDIDO").AsFloat(), 300);
    NasInvoices([&](Detalhe& d) {
        ASSERT_TRUE(d.Q_ContainerProduto->Locate("ID_CONTAINER_PRODUTO", 1));
        EXPECT_DOUBLE_EQ(d.Q_ContainerProduto->FieldByName("QUANTIDADE").AsFloat(), 12);
    });
}

// The cells follow the stuffing type, the products and the invoiced sales order.
TEST_F(ContainerOrdem, CellsFollowStuffingProductsAndInvoicing) {
    // Sales order 9 has outgoing invoice 777, and linking container 2 to it is what makes that
    // container count as invoiced.
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 9}, {"CODIGO_EMPRESA", 27}});
    fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 61}, {"NOTA_SAIDA", 777}, {"SEQUENCIAL_PEDIDO", 9}});
    Run("UPDATE TARVO_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 9 WHERE ID_CONTAINER = 2");
    NasInvoices([&](Detalhe& d) {
        // Read-only is kept on the column, not on each row, and reflects the container in focus,
        // so the answers change when the focus moves.
        auto aberta = [&](int nivel, const char* campo) { return !Celula(d, nivel, campo).readOnly; };
        // Warehouse, products and no remittance: the shipped amounts open, the invoice closes.
        EXPECT_TRUE(aberta(1, "ID_ARMAZEM_EXPORTACAO"));
        EXPECT_FALSE(aberta(1, "NOTA_SAIDA"));
        EXPECT_TRUE(aberta(2, "QUANTIDADE_EXPEDIDO"));
        EXPECT_TRUE(aberta(2, "CODIGO_PRODUTO"));
        EXPECT_TRUE(d.b_exclui->Enabled());
        EXPECT_TRUE(d.Containers->BotoesAtivos().contains("ID_ARMAZEM_EXPORTACAO"));
        // Choosing "Local" locks the warehouse cells at once.
        d.Q_Container->Edit();
        // Both the text and the code are set, then the cell's change handler is called by hand,
        // because no one types in the grid here. The cells must lock before any post.
        d.Q_Container->FieldByName("DESC_TIPO_ESTUFAGEM").SetAsString("Local");
        d.Q_Container->FieldByName("TIPO_ESTUFAGEM").SetAsString("L");
        d.Containers->DTVContainerTIPO_ESTUFAGEMPropertiesChange();
        EXPECT_FALSE(aberta(1, "ID_ARMAZEM_EXPORTACAO"));
        EXPECT_FALSE(d.Containers->BotoesAtivos().contains("SEQUENCIAL_TRANSPORTADORA"));
        d.Q_Container->Cancel();
        // The local container's sales order is invoiced: dates and products frozen, no delete.
        EXPECT_TRUE(d.grdInvoice->FocusRecord(1, 1));
        EXPECT_EQ(d.Q_Container->FieldByName("NUMERO_NOTA").AsString(), "777");
        EXPECT_FALSE(aberta(1, "DATA_CARREGAMENTO"));
        EXPECT_FALSE(aberta(1, "PLACA_VEICULO"));
        EXPECT_FALSE(aberta(2, "CODIGO_PRODUTO"));
        EXPECT_FALSE(aberta(2, "VALOR"));
        EXPECT_FALSE(d.b_exclui->Enabled());
        EXPECT_TRUE(d.b_adiciona->Enabled());
    }, 0);
}

// Opened cells are grey; the values are grey, and typed freely, unless the company
// lets them be changed, which changes only their colour. Each container's products
// close with their sums.
TEST_F(ContainerOrdem, OpenedCellsAreGreyAndEachContainersProductsCloseWithTheirSums) {
    const QColor cinza(0xCF, 0xCF, 0xCF);
    auto cor = [&](Detalhe& d, int nivel, const char* campo) { return Celula(d, nivel, campo).color; };
    NasInvoices([&](Detalhe& d) {
        EXPECT_EQ(cor(d, 1, "ID_ARMAZEM_EXPORTACAO"), cinza);
        EXPECT_FALSE(cor(d, 1, "NOTA_SAIDA").isValid()) << "locked: the grid's own colour";
        EXPECT_FALSE(cor(d, 1, "DATA_CARREGAMENTO").isValid()) << "not invoiced: editable in the grid's colour";
        EXPECT_EQ(cor(d, 2, "VALOR"), cinza);
        EXPECT_TRUE(Celula(d, 2, "VALOR").editor.freeText);
        ui::LevelGrid& g = *d.grdInvoice;
        // Finds the first footer row of the grid. Without one the result is -1, and the assertion
        // below stops the test before it is used as a row.
        const int sums = [&] {
            for (int r = 0; r < int(g.Rows().size()); ++r)
                if (g.Rows()[std::size_t(r)].kind == ui::LevelRow::Kind::Footer) return r;
            return -1;
        }();
        ASSERT_GE(sums, 0);
        QStringList shown;
        // The sums are looked up by field, because a cell is addressed by its grid column and the
        // footer row has no field access of its own.
        for (const char* campo : {"QUANTIDADE", "PESO_EXPEDIDO", "PESO_BRUTO_EXPEDIDO", "QUANTIDADE_EXPEDIDO"})
            for (int c = 0; c < g.model()->columnCount(); ++c)
                if (const ui::LevelColumn* col = g.ColumnAt(2, c); col && col->field == QLatin1String(campo))
                    shown << g.CellText(sums, c);
        // 10 + 10, 300 + 100 and 305 + 105. No shipped quantity is stored for these products, so
        // its sum is 0.
        EXPECT_EQ(shown, QStringList({"20,000", "400,000", "410,000", "0"}));
    });
    // The switch is set between two openings of the order, so the second form starts with it on.
    Parametro("PERMITE_ALTERAR_VLR_CONTAINER", 1);
    NasInvoices([&](Detalhe& d) { EXPECT_FALSE(cor(d, 2, "VALOR").isValid()); });
}

// What a typed cell settles: the plate in capitals, a remittance number shows the
// linked invoice's (only the search links one), an empty one drops the link, an
// inactive carrier and a company that does not exist are refused.
TEST_F(ContainerOrdem, TypedCellsSettleTheirValues) {
    // Only the link by key is stored on the container; the number 6001 is found through it.
    fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 60}, {"NOTA_SAIDA", 6001}});
    Run("UPDATE TARVO_VEN.CONTAINER SET SEQUENCIAL_NOTA_REMESSA = 60 WHERE ID_CONTAINER = 1");
    NasInvoices([&](Detalhe& d) {
        auto digita = [&](int nivel, const char* campo, const QVariant& texto, QString* erro = nullptr) {
            QVariant valor = texto;
            QString recusa;
            // The handler may replace the value and may fill in a refusal. The helper returns the
            // value as left by the handler, and starts each call with an empty refusal, so an
            // accepted value also clears `erro`.
            d.grdInvoice->OnValidate(d.grdInvoice, Celula(d, nivel, campo), nivel, valor, recusa);
            if (erro) *erro = recusa;
            return valor;
        };
        d.Q_Container->Edit();
        EXPECT_EQ(digita(1, "PLACA_VEICULO", "abc1d23").toString(), "ABC1D23");
        // 999 is not looked up: the cell goes back to 6001, the number of the invoice that is
        // linked.
        EXPECT_EQ(digita(1, "NOTA_SAIDA", "999").toString(), "6001");
        // An emptied cell comes back as no value at all, and the link is removed from the row in
        // edit.
        EXPECT_FALSE(digita(1, "NOTA_SAIDA", "").isValid());
        EXPECT_TRUE(d.Q_Container->FieldByName("SEQUENCIAL_NOTA_REMESSA").IsNull());
        QString erro;
        dialogs.ExpectMessage("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
        digita(1, "SEQUENCIAL_TRANSPORTADORA", 2, &erro);
        // A refusal is told twice, by the message and by the text handed back to the grid, and
        // both are checked.
        EXPECT_FALSE(erro.isEmpty());
        digita(1, "SEQUENCIAL_TRANSPORTADORA", 1, &erro);
        EXPECT_TRUE(erro.isEmpty());
        // Accepting a carrier also fills in its name for display.
        EXPECT_EQ(d.Q_Container->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "TRANSP 1");
        d.Q_Container->Cancel();
        d.Q_ContainerProduto->Edit();
        dialogs.ExpectMessage("Empresa informada não foi localizada!\nInforme uma empresa válida.");
        digita(2, "CODIGO_EMPRESA", 99, &erro);
        EXPECT_FALSE(erro.isEmpty());
        digita(2, "CODIGO_EMPRESA", 28, &erro);
        EXPECT_TRUE(erro.isEmpty());
        // The product search lists the order's products only; a pick takes its item's values.
        int listadas = -1;
        Escolhe("Código", 12, &listadas);
        d.grdInvoice->OnButtonClick(d.grdInvoice, Celula(d, 2, "CODIGO_PRODUTO"), 2);
        // Three products exist and two are listed, since product 3 has no item in the order. The
        // pick is by code 12, and the row gets key 2 and the value of that product's item.
        EXPECT_EQ(listadas, 2);
        EXPECT_EQ(d.Q_ContainerProduto->FieldByName("SEQUENCIAL_PRODUTO").AsInteger(), 2);
        EXPECT_EQ(d.Q_ContainerProduto->FieldByName("DESCRICAO_PRODUTO").AsString(), "CORTE 2");
        EXPECT_DOUBLE_EQ(d.Q_ContainerProduto->FieldByName("VALOR").AsFloat(), 4.95);
        d.Q_ContainerProduto->Cancel();
    });
}

// Moving and copying: a typed number of any invoice is taken, the first of
// repeated ones; a number no invoice has, or a move into its own invoice, is
// refused with the dialog open; a copy into its own invoice is allowed.
TEST_F(ContainerOrdem, MoveAndCopyTakeTheTypedInvoice) {
    // The cases use container 1 in turn. `invoice` matters to a refused move as well, where it is
    // the invoice the container must still have; for the refused copy it is not looked at.
    const struct {
        const char* caso;
        bool copia;
        const char* numero;
        int quantidade;
        const char* erro;  // nullptr: done
        int invoice;       // where the container (or its copies) end
    } casos[] = {
        {"move to no invoice", false, "NAO EXISTE", 1, "Invoice inválida !", 1},
        {"move to its own invoice", false, "INV-1", 1, "Este container já pertence a esta invoice !", 1},
        {"move to another order's invoice, the first of its number", false, "INV-3", 1, nullptr, 3},
        {"copy to no invoice", true, "", 1, "Invoice inválida !", 0},
        {"copy twice into its own invoice", true, "INV-1", 2, nullptr, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Counted anew for each case, because copies made by a case stay in the table.
        const int antes = fx.Count("TARVO_VEN.CONTAINER");
        NasInvoices([&](Detalhe& d) {
            const QString nome = c.copia ? "F_OrdemVendaExportacaoDetalheCopiarContainer" : "F_OrdemVendaExportacaoDetalheMoverContainer";
            dialogs.ExpectModal(nome, [&](ui::Form& f) {
                // Both dialogs are handled through the type they share for choosing the target
                // invoice; the number of copies exists in the copy dialog alone, hence the second
                // cast.
                auto& dialogo = static_cast<U_ContainerDestino::TF_ContainerDestino&>(f);
                EXPECT_EQ(dialogo.edInvoice->Text(), "");
                dialogo.edInvoice->SetText(QString::fromLatin1(c.numero));
                if (c.copia) {
                    auto& copia = static_cast<U_OrdemVendaExportacaoDetalheCopiarContainer::TF_OrdemVendaExportacaoDetalheCopiarContainer&>(f);
                    EXPECT_EQ(copia.edQuantidade->Value(), 1);
                    copia.edQuantidade->SetValue(c.quantidade);
                }
                dialogs.ExpectMessage(c.erro ? QString::fromUtf8(c.erro)
                                             : c.copia ? QStringLiteral("Cópia efetuada com sucesso !")
                                                       : QStringLiteral("Container movido de invoice com sucesso !"));
                if (c.erro) {
                    // SpeedButton2 carries out the move or copy and SpeedButton1 leaves the
                    // dialog. A refusal aborts the click and the dialog stays up, so it has to be
                    // left explicitly.
                    EXPECT_THROW(ui::FormDriver(f).Click("SpeedButton2"), Abort);
                    EXPECT_TRUE(f.isVisible());
                    ui::FormDriver(f).Click("SpeedButton1");
                } else {
                    ui::FormDriver(f).Click("SpeedButton2");
                }
            });
            (c.copia ? d.Containers->CopiarContainer1 : d.Containers->MoverContainer1)->Click();
        });
        if (!c.copia) {
            EXPECT_EQ(DoContainer(1, "ID_INVOICE").AsInteger(), c.invoice);
        }
        // A move or a refusal leaves the number of containers as it was; a copy adds as many as
        // were asked for.
        EXPECT_EQ(fx.Count("TARVO_VEN.CONTAINER"), antes + (c.copia && !c.erro ? c.quantidade : 0));
        if (c.copia && !c.erro) {
            db::Params p;
            p.Add("I", c.invoice);
            // Invoice 1 then holds the original and two copies with two products each: 3 * 2 = 6.
            EXPECT_EQ(fx.Scalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER IN
                                 (SELECT ID_CONTAINER FROM "TARVO_VEN.CONTAINER" WHERE ID_INVOICE = :I))", p).AsInteger(), 6);
        }
        // Takes the container back from invoice 3 after the successful move, since later cases
        // expect it in invoice 1.
        Run("UPDATE TARVO_VEN.CONTAINER SET ID_INVOICE = 1 WHERE ID_CONTAINER = 1");
    }
}

// A move runs the container's checks: a refused one keeps the row in edit and
// reports no success.
TEST_F(ContainerOrdem, RefusedMoveKeepsTheContainerWhereItWas) {
    // Container 1 is a warehouse container, so without a seal it no longer passes the checks at
    // its next post.
    Run("UPDATE TARVO_VEN.CONTAINER SET LACRE = NULL WHERE ID_CONTAINER = 1");
    NasInvoices([&](Detalhe& d) {
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalheMoverContainer", [&](ui::Form& f) {
            // INV-2 is a valid target, so the refusal can come only from the container's own
            // checks and not from the invoice number.
            static_cast<U_ContainerDestino::TF_ContainerDestino&>(f).edInvoice->SetText("INV-2");
            dialogs.ExpectMessage("Os campos: Armazenagem, Transportadora, Placa do Veículo e Lacre são obrigatórios! Verifique se todos estão preenchidos! ");
            EXPECT_THROW(ui::FormDriver(f).Click("SpeedButton2"), Abort);
            EXPECT_EQ(d.Q_Container->State(), db::DataSetState::Edit);
            // The change of invoice is still pending in the row; it is dropped before the dialog
            // is left, and the table keeps invoice 1.
            d.Q_Container->Cancel();
            ui::FormDriver(f).Click("SpeedButton1");
        });
        d.Containers->b_MoverContainerClick();
    });
    EXPECT_EQ(DoContainer(1, "ID_INVOICE").AsInteger(), 1);
}

}  // namespace
