// The counter-marks of the export order form: the list of each counter-mark's
// items with their volume and weight, and the items going with their counter-mark.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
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

}  // namespace
