// The counter-marks of the export order form: the list of each counter-mark's
// items with their volume and weight, and the items going with their counter-mark;
// the counter-mark form with the order's items, the checks of a save (ordered
// quantity, planned production, the destination market's limits) and the refusal
// of every action once something of the order was produced.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContraMarca.h"
#include "framework/C_ProtocoloRegistro.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class OrdemVendaContraMarcas : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 501}, {"CODIGO_PRODUTO", 501}, {"DESCRICAO", u"PRODUTO 501"},
                                        {"PESO_LIQUIDO", 10}});
        // Item 1 by weight (20,000 kg), item 2 by units (50 boxes of 10 kg).
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 1}, {"ID_ORDEM_VENDA", 100},
                                                 {"SEQUENCIAL_PRODUTO", 501}, {"TIPO_UNIDADE", u"P"}, {"QUANTIDADE", 20000}});
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 2}, {"ID_ORDEM_VENDA", 100},
                                                 {"SEQUENCIAL_PRODUTO", 501}, {"TIPO_UNIDADE", u"U"}, {"QUANTIDADE", 50}});
        for (int cm : {1, 2})
            fx.Insert("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA", {{"ID_ORDEM_VENDA_CONTRA_MARCA", cm}, {"ID_ORDEM_VENDA", 100},
                                                             {"CONTRA_MARCA", QStringLiteral("CM %1").arg(cm)}});
        fx.Insert("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", {{"ID_OV_CONTRA_MARCA_ITEM", 11},
                                                              {"ID_ORDEM_VENDA_CONTRA_MARCA", 1},
                                                              {"ID_ORDEM_VENDA_ITEM", 1}, {"QUANTIDADE", 5000}});
        fx.Insert("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", {{"ID_OV_CONTRA_MARCA_ITEM", 12},
                                                              {"ID_ORDEM_VENDA_CONTRA_MARCA", 1},
                                                              {"ID_ORDEM_VENDA_ITEM", 2}, {"QUANTIDADE", 40}});
    }
};

// A weight item's volume is its weight over the net weight; a unit item's weight is
// its boxes times the net weight; a counter-mark without items shows one empty row.
TEST_F(OrdemVendaContraMarcas, ListShowsEachItemsVolumeAndWeight) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Altera(lista, 100, [&](ui::Form& f) {
            db::Query& marcas = *static_cast<Detalhe&>(f).Q_ContraMarca;
            ASSERT_TRUE(marcas.Active());
            struct Linha {
                const char* marca;
                db::Value item, tipo, volume, peso;
            };
            const Linha esperadas[] = {{"1 - CM 1", 11, QStringLiteral("Peso"), 500, 5000},
                                       {"1 - CM 1", 12, QStringLiteral("Unidade"), 40, 400},
                                       {"2 - CM 2", db::Value(), QStringLiteral("Unidade"), db::Value(), db::Value()}};
            ASSERT_EQ(marcas.RecordCount(), 3);
            for (const Linha& e : esperadas) {
                SCOPED_TRACE(e.item.AsInteger());
                const bool achou = e.item.IsNull()
                                       ? marcas.Locate(QStringLiteral("ID_ORDEM_VENDA_CONTRA_MARCA"), 2)
                                       : marcas.Locate(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), e.item);
                ASSERT_TRUE(achou);
                EXPECT_EQ(marcas.FieldByName("DESC_CONTRA_MARCA").AsString(), QString::fromLatin1(e.marca));
                EXPECT_EQ(marcas.FieldByName("DESC_TIPO_UNIDADE").AsString(), e.tipo.AsString());
                EXPECT_EQ(marcas.FieldByName("VOLUME").IsNull(), e.volume.IsNull());
                EXPECT_DOUBLE_EQ(marcas.FieldByName("VOLUME").AsFloat(), e.volume.AsFloat());
                EXPECT_DOUBLE_EQ(marcas.FieldByName("PESO").AsFloat(), e.peso.AsFloat());
            }
            f.SetModalResult(ui::mrCancel);
        });
    });
}

// No item outlives its counter-mark.
TEST_F(OrdemVendaContraMarcas, ItemsGoWithTheirCounterMark) {
    Run("DELETE FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA WHERE ID_ORDEM_VENDA_CONTRA_MARCA = 1");
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM"), 0);
}


using FormContraMarca = U_OrdemVendaExportacaoDetalheContraMarca::TF_OrdemVendaExportacaoDetalheContraMarca;

// Order 100 goes to market 5, which limits a counter-mark to 40 boxes and
// 20,000 kg. Item 1: product 501 by weight, 20,000 kg; item 2: product 502 by
// units, 50 boxes. Counter-mark 1 ("CM 1") holds 15,000 kg of item 1 (row 11).
class ContraMarcaForm : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        fx.Insert("TARVO_PEC.DESTINO_ABATE",
                  {{"ID_DESTINO_ABATE", 5}, {"DESCRICAO", u"DESTINO 5"}, {"TIPO_DESTINO", u"D"}, {"ATIVO", 1},
                   {"EXIGE_CONTROLE_CONTRA_MARCA", 1}, {"VOLUME_MAXIMO_CONTRA_MARCA", 40},
                   {"PESO_MAXIMO_CONTRA_MARCA", 20000}});
        fx.Insert("TARVO_PEC.DESTINO_ABATE_PAIS", {{"ID_DESTINO_ABATE", 5}, {"ID_PAIS", 1}});
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_DESTINO_ABATE = 5 WHERE ID_ORDEM_VENDA = 100"));
        for (int p : {501, 502})
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p}, {"CODIGO_PRODUTO", p},
                                            {"DESCRICAO", p == 501 ? u"PICANHA" : u"COSTELA"}, {"PESO_LIQUIDO", 10}});
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 1}, {"ID_ORDEM_VENDA", 100},
                                                 {"SEQUENCIAL_PRODUTO", 501}, {"TIPO_UNIDADE", u"P"}, {"QUANTIDADE", 20000}});
        fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", 2}, {"ID_ORDEM_VENDA", 100},
                                                 {"SEQUENCIAL_PRODUTO", 502}, {"TIPO_UNIDADE", u"U"}, {"QUANTIDADE", 50}});
        Marca(1, "CM 1");
        MarcaItem(11, 1, 1, 15000);
        // New counter-marks and items take keys from 900 on.
        Run(QStringLiteral("UPDATE SYS.ORA_SEQUENCES SET LAST_NUMBER = 900 WHERE SEQUENCE_NAME IN "
                           "('TARVO_VEN.SQ_ORDEM_VENDA_CONTRA_MARCA', 'TARVO_VEN.SQ_OV_CONTRA_MARCA_ITEM')"));
    }

    void Marca(int id, const char* texto) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA",
                  {{"ID_ORDEM_VENDA_CONTRA_MARCA", id}, {"ID_ORDEM_VENDA", 100}, {"CONTRA_MARCA", QString::fromLatin1(texto)},
                   {"QUANTIDADE_MAXIMA_VOLUME", 40}, {"QUANTIDADE_MAXIMA_PESO", 20000}});
    }
    void MarcaItem(int id, int marca, int item, double quantidade) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM", {{"ID_OV_CONTRA_MARCA_ITEM", id},
                                                              {"ID_ORDEM_VENDA_CONTRA_MARCA", marca},
                                                              {"ID_ORDEM_VENDA_ITEM", item}, {"QUANTIDADE", quantidade}});
    }
    // A batch produced for product 502, which no counter-mark holds, under a
    // production order of order 100.
    void Produzido() {
        fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 70}, {"ID_TABELA_PCP", 7},
                                                {"ID_ORDEM_VENDA", 100}, {"SEQUENCIAL_PRODUTO", 502}});
        fx.Insert("TARVO_PCP.LOTE_ENTRADA", {{"ID_LOTE_ENTRADA", 1}, {"ID_TABELA_PCP", 7}, {"SEQUENCIAL_PRODUTO", 502},
                                             {"PESO", 27}});
    }

    // Opens the order's record form, runs the script there and leaves without
    // saving the order.
    void NaOrdem(const std::function<void(Detalhe&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                script(static_cast<Detalhe&>(f));
                Sai(f, lista.MainTable.get());
            });
        });
    }
    // Clicks a command of the tab with the counter-mark form's script ready.
    void ComFormulario(Detalhe& d, const char* comando, const std::function<void(FormContraMarca&)>& script) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContraMarca"),
                            [&](ui::Form& f) { script(static_cast<FormContraMarca&>(f)); });
        Clica(d, comando);
    }
    // The item rows as "product ticked quantity volume", in the list's order.
    static QStringList Itens(FormContraMarca& f) {
        QStringList linhas;
        db::Query& q = *f.Q_ContraMarcaItem;
        for (q.First(); !q.Eof(); q.Next())
            linhas << QStringLiteral("%1 %2 %3 %4")
                          .arg(q.FieldByName("CODIGO_PRODUTO").AsString(), q.FieldByName("SELECIONADO").AsString(),
                               q.FieldByName("QUANTIDADE").AsString(), q.FieldByName("VOLUME").AsString());
        return linhas;
    }
    // Ticks or clears a product and gives its quantity, as the grid posts it.
    static void Item(FormContraMarca& f, int produto, bool marcado, double quantidade = 0) {
        db::Query& q = *f.Q_ContraMarcaItem;
        ASSERT_TRUE(q.Locate(QStringLiteral("CODIGO_PRODUTO"), produto));
        q.Edit();
        q.FieldByName("SELECIONADO").SetAsString(marcado ? QStringLiteral("1") : QStringLiteral("0"));
        if (marcado) q.FieldByName("QUANTIDADE").SetAsFloat(quantidade);
        q.Post();
    }
    // Leaves a record form without saving, answering its question when it asks.
    void Sai(ui::Form& f, db::Query* tabela) {
        if (C_ProtocoloRegistro::DadosAlterados(tabela, false))
            dialogs.ExpectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?")).Answer(ui::mrNo);
        f.SetModalResult(ui::mrCancel);
    }
    // Saves the form; a refusal leaves it open, and it is then given up.
    void GravaOuDesiste(FormContraMarca& f) {
        Grava(f);
        if (f.isVisible()) Sai(f, f.MainTable);
    }
    // Clicks a command; a refusal ends the click with the silent abort.
    static void Clica(ui::Form& f, const char* nome) {
        try {
            ui::FormDriver(f).Click(QString::fromLatin1(nome));
        } catch (const Abort&) {
        }
    }
    QStringList Gravados() {
        QStringList linhas;
        db::Query q(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
        q.SQL().SetText(QStringLiteral(
            "SELECT CM.CONTRA_MARCA, CM.QUANTIDADE_MAXIMA_VOLUME, CM.QUANTIDADE_MAXIMA_PESO, CMI.ID_ORDEM_VENDA_ITEM,\n"
            "       CMI.QUANTIDADE\n"
            "  FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA CM, TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI\n"
            " WHERE CMI.ID_ORDEM_VENDA_CONTRA_MARCA(+) = CM.ID_ORDEM_VENDA_CONTRA_MARCA\n"
            " ORDER BY CM.ID_ORDEM_VENDA_CONTRA_MARCA, CMI.ID_ORDEM_VENDA_ITEM"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QStringList v;
            for (int i = 0; i < q.FieldCount(); ++i) v << q.Fields(i).AsString();
            linhas << v.join(u' ');
        }
        return linhas;
    }
};

// A new counter-mark lists every item with what the other counter-marks left of
// it, ticked, the quantity headed by the last item's unit; its text is editable.
// Saved with one item, it is written with the market's limits and that item.
TEST_F(ContraMarcaForm, NewCounterMarkTakesWhatIsLeftAndIsWrittenWithItsItems) {
    NaOrdem([&](Detalhe& d) {
        ComFormulario(d, "AddContraMarca", [&](FormContraMarca& f) {
            EXPECT_EQ(Itens(f), (QStringList{"501 1 5000 5000", "502 1 50 50"}));
            EXPECT_EQ(f.grdContraMarca->ColumnByField(0, QStringLiteral("QUANTIDADE"))->title, "Unidade");
            EXPECT_FALSE(f.DBEdit1->ReadOnly());
            d.Q_ContraMarca->FieldByName("CONTRA_MARCA").SetAsString(QStringLiteral("CM 2"));
            Item(f, 502, false);
            Item(f, 501, true, 4000);
            ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        });
        EXPECT_EQ(Gravados(), (QStringList{"CM 1 40 20000 1 15000", "CM 2 40 20000 1 4000"}));
        // The list is read again: one row per item of each counter-mark.
        EXPECT_EQ(d.Q_ContraMarca->RecordCount(), 2);
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// What a new counter-mark starts with: nothing of an item fully assigned, and an
// over-assigned item ticked with its negative remainder, which the save refuses.
TEST_F(ContraMarcaForm, NewCounterMarkStartsWithTheRemainders) {
    struct Caso {
        const char* nome;
        double mais501, mais502;  // further quantities held by counter-mark 2
        QStringList itens;
    };
    const Caso casos[] = {
        {"fully assigned", 5000, 50, {}},
        {"over-assigned", 6000, 0, {"501 1 -1000 -1000", "502 1 50 50"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Run(QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA WHERE ID_ORDEM_VENDA_CONTRA_MARCA = 2"));
        Marca(2, "CM 2");
        if (c.mais501) MarcaItem(21, 2, 1, c.mais501);
        if (c.mais502) MarcaItem(22, 2, 2, c.mais502);
        NaOrdem([&](Detalhe& d) {
            ComFormulario(d, "AddContraMarca", [&](FormContraMarca& f) {
                EXPECT_EQ(Itens(f), c.itens);
                if (c.itens.isEmpty()) return Sai(f, f.MainTable);
                dialogs.ExpectMessage(QStringLiteral("Atenção! É Necessário informar a quantidade!"));
                GravaOuDesiste(f);
            });
        });
    }
    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA"), 2);
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// The checks of a save, on a new counter-mark "CM 2": the item against its ordered
// quantity (15,000 kg of 20,000 are in CM 1), the one total of the ticked items
// against the market's weight or volume as the last item looked at is (product 502
// counts boxes), an empty maximum weight as 0.
TEST_F(ContraMarcaForm, SaveChecksTheOrderedQuantityAndTheMarketsLimit) {
    struct Caso {
        const char* nome;
        double q501, q502;  // 0: not ticked
        db::Value pesoMaximo;
        const char* mensagem;  // nullptr: written
    };
    const Caso casos[] = {
        {"the rest of the item", 5000, 0, 20000, nullptr},
        {"one kilo over the item", 5001, 0, 20000,
         "Atenção! Peso programado nas contra marcas (CM 2), é maior que o informado para o item da O.V, produto "
         "(501 - PICANHA)! "},
        {"boxes over the volume", 0, 41, 20000,
         "Atenção! A soma do valume dos Itens da Contra Marca é maior que o máximo permitido no mercado de destino "
         "5 - DESTINO 5, 40 Caixas! "},
        {"kilos and boxes in one total", 100, 30, 20000,
         "Atenção! A soma do valume dos Itens da Contra Marca é maior que o máximo permitido no mercado de destino "
         "5 - DESTINO 5, 40 Caixas! "},
        {"no maximum weight", 100, 0, db::Value(),
         "Atenção! A soma do Peso dos Itens da Contra Marca é maior que o máximo permitido no mercado de destino "
         "5 - DESTINO 5, 0 Kg! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::Params p;
        p.Add(QStringLiteral("P"), c.pesoMaximo);
        Run(QStringLiteral("UPDATE TARVO_PEC.DESTINO_ABATE SET PESO_MAXIMO_CONTRA_MARCA = :P"), p);
        NaOrdem([&](Detalhe& d) {
            ComFormulario(d, "AddContraMarca", [&](FormContraMarca& f) {
                d.Q_ContraMarca->FieldByName("CONTRA_MARCA").SetAsString(QStringLiteral("CM 2"));
                Item(f, 501, c.q501 != 0, c.q501);
                Item(f, 502, c.q502 != 0, c.q502);
                if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
                GravaOuDesiste(f);
            });
        });
        EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA"), c.mensagem ? 1 : 2);
        Run(QStringLiteral("DELETE FROM TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA WHERE ID_ORDEM_VENDA_CONTRA_MARCA <> 1"));
    }
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// A stored counter-mark shows its own items ticked with their quantities and the
// others unticked with what is left; its text is locked while an item is ticked.
// An item below what production plans for it is refused; untick it and tick
// another, and the save moves the counter-mark to that one.
TEST_F(ContraMarcaForm, ChangedCounterMarkKeepsPlannedProductionAndDropsUntickedItems) {
    fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 71}, {"ID_TABELA_PCP", 7}, {"ID_ORDEM_VENDA", 100},
                                            {"SEQUENCIAL_PRODUTO", 501}, {"QUANTIDADE_PRODUZIR", 12000},
                                            {"ID_OV_CONTRA_MARCA_ITEM", 11}});
    NaOrdem([&](Detalhe& d) {
        ASSERT_TRUE(d.Q_ContraMarca->Locate(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), 11));
        ComFormulario(d, "AltContraMarca", [&](FormContraMarca& f) {
            EXPECT_EQ(Itens(f), (QStringList{"501 1 15000 20000", "502 0 50 50"}));
            EXPECT_TRUE(f.DBEdit1->ReadOnly());
            Item(f, 501, true, 11999);
            dialogs.ExpectMessage(QStringLiteral("Atenção! A Quantidade da Contra Marca não pode ser menor que a "
                                                 "programada na Ordem de Produção (OP 7) ! "));
            GravaOuDesiste(f);
            EXPECT_EQ(Gravados(), QStringList{"CM 1 40 20000 1 15000"});
        });
        ComFormulario(d, "AltContraMarca", [&](FormContraMarca& f) {
            Item(f, 501, false);
            EXPECT_FALSE(f.DBEdit1->ReadOnly());
            d.Q_ContraMarca->FieldByName("CONTRA_MARCA").SetAsString(QStringLiteral("CM 1A"));
            Item(f, 502, true, 20);
            EXPECT_TRUE(f.DBEdit1->ReadOnly());
            ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        });
        EXPECT_EQ(Gravados(), QStringList{"CM 1A 40 20000 2 20"});
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// Deleting asks first and takes the counter-mark's items with it.
TEST_F(ContraMarcaForm, DeleteAsksAndTakesTheItems) {
    NaOrdem([&](Detalhe& d) {
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        ui::FormDriver(d).Click(QStringLiteral("ExclContraMarca"));
        EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA"), 0);
        EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM"), 0);
        EXPECT_TRUE(d.Q_ContraMarca->IsEmpty());
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// A counter-mark whose items a production order plans for is not deleted, before
// the question: its items would go with it and leave the order's items pointing
// at nothing. Without the plan it goes.
TEST_F(ContraMarcaForm, DeleteIsRefusedWhileAProductionOrderPlansForItsItems) {
    fx.Insert("TARVO_PCP.ITEM_TABELA_PCP", {{"ID_ITEM_TABELA_PCP", 71}, {"ID_TABELA_PCP", 7}, {"ID_ORDEM_VENDA", 100},
                                            {"SEQUENCIAL_PRODUTO", 501}, {"QUANTIDADE_PRODUZIR", 12000},
                                            {"ID_OV_CONTRA_MARCA_ITEM", 11}});
    NaOrdem([&](Detalhe& d) {
        dialogs.ExpectMessage(QStringLiteral("Atenção! A Contra Marca possui itens programados na Ordem de Produção "
                                             "(OP 7) e não pode ser excluída! "));
        Clica(d, "ExclContraMarca");
        EXPECT_EQ(Gravados(), QStringList{"CM 1 40 20000 1 15000"});
        EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Error);

        Run(QStringLiteral("UPDATE TARVO_PCP.ITEM_TABELA_PCP SET ID_OV_CONTRA_MARCA_ITEM = NULL"));
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        Clica(d, "ExclContraMarca");
        EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA_CONTRA_MARCA"), 0);
    });
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

// Once a batch was produced for any product of the order, no counter-mark is
// added, changed or deleted, even one that does not hold that product.
TEST_F(ContraMarcaForm, ProducedBatchRefusesEveryAction) {
    Produzido();
    const struct {
        const char* comando;
        const char* mensagem;
    } casos[] = {{"AddContraMarca", "Atenção! Ordem de Venda possui itens produzidos! "},
                 {"AltContraMarca", "Atenção! Ordem de Venda possui itens produzidos! "},
                 {"ExclContraMarca", "Atenção! Ordem de Venda, possui itens produzidos! "}};
    NaOrdem([&](Detalhe& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.comando);
            dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            Clica(d, c.comando);
        }
    });
    EXPECT_EQ(Gravados(), QStringList{"CM 1 40 20000 1 15000"});
    EXPECT_EQ(dialogs.PendingSteps(), 0u);
}

}  // namespace
