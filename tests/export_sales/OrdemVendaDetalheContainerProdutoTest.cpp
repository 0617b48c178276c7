// The container item form opened from the container record form, and the item's
// shipping criteria: the order item's values taken at the product's exit, the
// company's shipment sequence on a new item, what the container's state locks,
// the unit-value check, the criteria's quantity check and the copies of a
// criterion to the container's other products.
#include "OrdemVendaDetalheContainerFixture.h"
#include "export_sales/U_OrdemVendaExportacaoCriterioExpedicaoContainer.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainerProduto.h"

namespace {

using ItemForm = U_OrdemVendaExportacaoDetalheContainerProduto::TF_OrdemVendaExportacaoDetalheContainerProduto;
using Criterios = U_OrdemVendaExportacaoCriterioExpedicaoContainer::TF_OrdemVendaExportacaoCriterioExpedicaoContainer;

class ItemContainer : public DetalheContainer {
protected:
    void SetUp() override {
        DetalheContainer::SetUp();
        Run("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 100 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_CRITERIO_EXP_CONTAINER'");
    }
    // Opens the item form from the container form with `botao` (b_altera on the
    // current item, b_adiciona for a new one); left unsaved when still open.
    void NoItem(Container& c, const char* botao, const std::function<void(ItemForm&)>& script) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainerProduto"), [&](ui::Form& f) {
            auto& item = static_cast<ItemForm&>(f);
            script(item);
            if (f.isVisible()) {
                db::Query& q = *c.Q_ContainerProduto;
                if (q.State() != db::DataSetState::Browse) q.Cancel();
                f.SetModalResult(ui::mrCancel);
            }
        });
        ui::FormDriver(c).Click(QString::fromLatin1(botao));
    }
    // The criteria dialog of the item open in the item form.
    void NosCriterios(ItemForm& item, const std::function<void(Criterios&)>& script) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoCriterioExpedicaoContainer"),
                            [&](ui::Form& f) { script(static_cast<Criterios&>(f)); });
        item.B_Criterios->Click();
    }
    void Criterio(int id, int itemId, int produto, db::Value inicio, db::Value fim, double quantidade) {
        fx.Insert("TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER",
                  {{"ID_CRITERIO_EXP_CONTAINER", id}, {"ID_CONTAINER_PRODUTO", itemId}, {"ID_CONTAINER", 1},
                   {"CODIGO_EMPRESA", 27}, {"SEQUENCIAL_PRODUTO", produto}, {"DATA_INICIAL", inicio},
                   {"DATA_FINAL", fim}, {"QUANTIDADE", quantidade}});
    }
    int Contagem(const char* where) {
        return fx.Scalar(QStringLiteral(R"(SELECT COUNT(*) FROM "TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER" WHERE %1)")
                             .arg(QString::fromLatin1(where)))
            .AsInteger();
    }
};

// Leaving the product field takes the order item's unit type, values, freight and
// the customer's description in the order's language, even for the same product;
// a product that does not exist is refused; an item with criteria keeps its product.
TEST_F(ItemContainer, ProductExitTakesTheOrderItem) {
    fx.Insert("TARVO_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 1}, {"ID_IDIOMA", 5}, {"DESCRICAO", u"CHUCK ROLL"}});
    fx.Insert("TARVO_VEN.PRODUTO_PCP", {{"SEQUENCIAL_PRODUTO", 1}, {"ID_IDIOMA", 6}, {"DESCRICAO", u"OTHER LANGUAGE"}});
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_IDIOMA = 5");
    const db::Value nulo;
    const struct {
        const char* caso;
        bool comCriterio;
        int codigo;
        QString mensagem;  // "" : taken
        double valor, fob;
        db::Value cliente;
    } casos[] = {
        {"same product, typed values replaced", false, 11, "", 5.3, 5.15, QStringLiteral("CHUCK ROLL")},
        {"another product of the order", false, 12, "", 4.95, 4.8, nulo},
        {"unknown product", false, 99, QStringLiteral("Produto não localizado."), 0, 0, nulo},
        {"another product of an item with criteria", true, 12,
         QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios para poder alterar o "
                        "produto ou a empresa."),
         0, 0, nulo},
        {"same product of an item with criteria", true, 11, "", 5.3, 5.15, QStringLiteral("CHUCK ROLL")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Run("DELETE FROM TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER");
        if (c.comCriterio) Criterio(1, 1, 1, Dia(2024, 3, 1), Dia(2024, 3, 31), 4);
        NoContainer(1, [&](Container& f, Detalhe&) {
            NoItem(f, "b_altera", [&](ItemForm& item) {
                db::Query& q = *f.Q_ContainerProduto;
                ASSERT_EQ(q.State(), db::DataSetState::Edit);
                Campo(q, "VALOR").SetValue(9.99);
                Campo(q, "VALOR_FRETE").SetValue(1);
                Campo(q, "DESCRICAO_CLIENTE").SetValue(u"TYPED");
                Campo(q, "CODIGO_PRODUTO").SetValue(c.codigo);
                if (!c.mensagem.isEmpty()) {
                    dialogs.ExpectMessage(c.mensagem);
                    EXPECT_THROW(item.dbeProdutoExit(item.dbeProduto), Abort);
                    EXPECT_DOUBLE_EQ(Campo(q, "VALOR").AsFloat(), 9.99);
                    return;
                }
                item.dbeProdutoExit(item.dbeProduto);
                EXPECT_DOUBLE_EQ(Campo(q, "VALOR").AsFloat(), c.valor);
                EXPECT_DOUBLE_EQ(Campo(q, "VALOR_UNITARIO_FOB").AsFloat(), c.fob);
                EXPECT_DOUBLE_EQ(Campo(q, "VALOR_FRETE").AsFloat(), 0.15);
                EXPECT_EQ(Campo(q, "DESCRICAO_TIPO_UNIDADE").AsString(), u"Unidade");
                EXPECT_EQ(Campo(q, "DESCRICAO_CLIENTE").Value(), c.cliente);
                EXPECT_EQ(Campo(q, "SEQUENCIAL_PRODUTO").AsInteger(), c.codigo - 10);
            });
        });
    }
}

// "Inclui Item" opens the item form on a new item of the invoice's billing company;
// leaving the company sets the sequence that company has in the container, or the
// next free one, and clearing it clears the sequence. Saved, the item is written
// with the order item's values.
TEST_F(ItemContainer, NewItemTakesItsCompanysSequenceAndIsSaved) {
    Item(2, 1, 2, 28, 3);
    NoContainer(1, [&](Container& f, Detalhe&) {
        NoItem(f, "b_adiciona", [&](ItemForm& item) {
            db::Query& q = *f.Q_ContainerProduto;
            ASSERT_EQ(q.State(), db::DataSetState::Insert);
            EXPECT_EQ(Campo(q, "SEQUENCIA_EMBARQUE").AsInteger(), 1);
            const db::Value nulo;
            const std::pair<db::Value, db::Value> casos[] = {{28, 3}, {20, 4}, {nulo, nulo}, {27, 1}};
            for (const auto& [empresa, sequencia] : casos) {
                SCOPED_TRACE(empresa.AsString().toStdString());
                Campo(q, "CODIGO_EMPRESA").SetValue(empresa);
                item.dbeEmpresaExit(item.dbeEmpresa);
                EXPECT_EQ(Campo(q, "SEQUENCIA_EMBARQUE").AsString(), sequencia.AsString());
            }
            EXPECT_EQ(Campo(q, "RAZAO_SOCIAL_EMPRESA").AsString(), u"Ventana 27");
            Campo(q, "CODIGO_PRODUTO").SetValue(12);
            item.dbeProdutoExit(item.dbeProduto);
            Campo(q, "QUANTIDADE").SetValue(4);
            ui::FormDriver(item).Click(QStringLiteral("B_Grava"));
            EXPECT_FALSE(item.isVisible());
        });
    });
    EXPECT_DOUBLE_EQ(fx.Scalar(R"(SELECT VALOR FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = 1 AND SEQUENCIAL_PRODUTO = 2 AND CODIGO_EMPRESA = 27)")
                         .AsFloat(),
                     4.95);
}

// What the item form lets the clerk type by the container's state and the
// parameters: stuffed amounts only for warehouse stuffing before any invoice; the
// unit values only where the parameters allow and the container is not released;
// the criteria of an invoiced container only with the integration switched on.
TEST_F(ItemContainer, FieldsFollowTheContainerAndTheParameters) {
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_EMPRESA", 27}, {"SITUACAO", u"A"}});
    fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 60}, {"NOTA_SAIDA", 6001}, {"CODIGO_CLIENTE", 1}});
    const struct {
        const char* caso;
        const char* container;
        int permiteAlterar, osgt;
        bool estufado, valor, empresa, criterios, descricao;
    } casos[] = {
        {"local, open", "TIPO_ESTUFAGEM = 'L'", 0, 0, false, false, true, true, true},
        {"warehouse, open, values allowed", "TIPO_ESTUFAGEM = 'T'", 1, 0, true, true, true, true, true},
        {"warehouse, remittance invoice", "TIPO_ESTUFAGEM = 'T', SEQUENCIAL_NOTA_REMESSA = 60", 1, 0, false, true, false,
         false, true},
        {"invoiced, integration on", "TIPO_ESTUFAGEM = 'T', SEQUENCIAL_NOTA_REMESSA = 60", 0, 1, false, false, false, true,
         true},
        {"released", "TIPO_ESTUFAGEM = 'T', SEQUENCIAL_PEDIDO = 50", 1, 0, false, false, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Run("UPDATE TARVO_VEN.CONTAINER SET SEQUENCIAL_NOTA_REMESSA = NULL, SEQUENCIAL_PEDIDO = NULL WHERE ID_CONTAINER = 1");
        Run(QStringLiteral("UPDATE TARVO_VEN.CONTAINER SET %1 WHERE ID_CONTAINER = 1").arg(QString::fromLatin1(c.container)));
        Parametro("PERMITE_ALTERAR_VLR_CONTAINER", c.permiteAlterar);
        Parametro("UTILIZA_INTEGRACAO_OSGT", c.osgt);
        Parametro("OSGT_PERMITE_EDITAR_CONTAINER", 1);
        NoContainer(1, [&](Container& f, Detalhe&) {
            NoItem(f, "b_altera", [&](ItemForm& item) {
                EXPECT_EQ(item.dbeQuantidadeExpedido->Enabled(), c.estufado);
                EXPECT_EQ(item.dbePesoExpedido->Enabled(), c.estufado);
                EXPECT_EQ(item.dbeValor->Enabled(), c.valor);
                EXPECT_EQ(item.dbeValorUnitarioFob->Enabled(), c.valor);
                EXPECT_EQ(item.dbeEmpresa->Enabled(), c.empresa);
                EXPECT_EQ(item.dbeProduto->Enabled(), c.empresa);
                EXPECT_EQ(item.B_Novo->Enabled(), c.empresa);
                EXPECT_EQ(item.B_Criterios->Enabled(), c.criterios);
                EXPECT_EQ(item.dbeDescricaoCliente->Enabled(), c.descricao);
                EXPECT_FALSE(item.rgTipoUnidade->Enabled());
            });
        });
    }
}

// A new item opens with what its own container allows, whatever container was
// changed before in the same order.
TEST_F(ItemContainer, NewItemIsNotLockedByTheReleasedContainerChangedBefore) {
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_EMPRESA", 27}, {"SITUACAO", u"A"}});
    Run("UPDATE TARVO_VEN.CONTAINER SET SEQUENCIAL_PEDIDO = 50 WHERE ID_CONTAINER = 1");
    Run("UPDATE TARVO_VEN.CONTAINER_PRODUTO SET SEQUENCIAL_ITEM_PEDIDO = 7 WHERE ID_CONTAINER = 1");
    fx.Insert("TARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 7}, {"SEQUENCIAL_PEDIDO", 50}});
    Run("UPDATE TARVO_VEN.CONTAINER SET USUARIO_LIBERACAO_EXPEDICAO = 'DEMO' WHERE ID_CONTAINER = 1");
    NaOrdem([&](Detalhe& d) {
        AbreContainer(d, 1, [&](Container& f, Detalhe&) {
            NoItem(f, "b_altera", [&](ItemForm& item) { EXPECT_FALSE(item.dbeEmpresa->Enabled()); });
        });
        AbreContainer(d, 2, [&](Container& f, Detalhe&) {
            NoItem(f, "b_adiciona", [&](ItemForm& item) {
                EXPECT_TRUE(item.dbeEmpresa->Enabled());
                EXPECT_TRUE(item.dbeProduto->Enabled());
                EXPECT_TRUE(item.B_Novo->Enabled());
            });
        });
    });
}

// The unit values are compared in the two columns of the order item only, the
// value bound; any other column name is refused.
TEST_F(ItemContainer, OrderItemValueCheckTakesOnlyTheTwoUnitValues) {
    const struct {
        const char* campo;
        double valor;
        int esperado;  // -1: refused
    } casos[] = {{"valor_unitario", 5.3, 1},   {"valor_unitario", 5.31, 0},  {"VALOR_UNITARIO_FOB", 5.3 - 0.15, 1},
                 {"valor_unitario_fob", 5.3, 0}, {"valor_frete", 0.15, -1}, {"valor_unitario = valor_unitario or 1", 0, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        if (c.esperado < 0)
            EXPECT_THROW(ItemForm::verificaValorCampoOVItem(100, QStringLiteral("11"), QString::fromLatin1(c.campo), c.valor),
                         std::invalid_argument);
        else
            EXPECT_EQ(ItemForm::verificaValorCampoOVItem(100, QStringLiteral("11"), QString::fromLatin1(c.campo), c.valor),
                      c.esperado == 1);
    }
}

// The criteria of an item (quantity 10, one criterion of 4 stored) may add up to
// its quantity and no more; the period needs both dates, in order (equal passes).
TEST_F(ItemContainer, CriteriaUpToTheItemsQuantity) {
    Criterio(1, 1, 1, Dia(2024, 3, 1), Dia(2024, 3, 31), 4);
    const db::Value nulo;
    const QString incompleto = QStringLiteral("Informe todos os dados para poder gravar o registro !");
    const struct {
        const char* caso;
        db::Value inicio, fim;
        double quantidade;
        QString mensagem;  // "" : written
    } casos[] = {
        {"exactly the item's quantity", Dia(2024, 4, 1), Dia(2024, 4, 30), 6, ""},
        {"one unit more", Dia(2024, 4, 1), Dia(2024, 4, 30), 7,
         QStringLiteral("A Soma das Quantidades informada nos critérios(11) ultrapassou a quantidade do item do "
                        "container(10)!")},
        {"equal dates", Dia(2024, 5, 2), Dia(2024, 5, 2), 1, ""},
        {"final date before the initial", Dia(2024, 5, 3), Dia(2024, 5, 2), 1,
         QStringLiteral("A Data Final deverá ser maior que a Data Inicial! ")},
        {"no initial date", nulo, Dia(2024, 5, 2), 1, incompleto},
        {"no quantity", Dia(2024, 5, 2), Dia(2024, 5, 2), 0, incompleto},
    };
    NoContainer(1, [&](Container& f, Detalhe&) {
        NoItem(f, "b_altera", [&](ItemForm& item) {
            NosCriterios(item, [&](Criterios& d) {
                db::Query& q = *d.Q_CriterioExpedicao;
                ASSERT_EQ(q.RecordCount(), 1);
                for (const auto& c : casos) {
                    SCOPED_TRACE(c.caso);
                    d.b_adiciona->Click();
                    ASSERT_EQ(q.State(), db::DataSetState::Insert);
                    EXPECT_EQ(Campo(q, "ID_CONTAINER_PRODUTO").AsInteger(), 1);
                    EXPECT_EQ(Campo(q, "USUARIO_CRIACAO").AsString(), u"DEMO");
                    Campo(q, "DATA_INICIAL").SetValue(c.inicio);
                    Campo(q, "DATA_FINAL").SetValue(c.fim);
                    Campo(q, "QUANTIDADE").SetValue(c.quantidade);
                    if (!c.mensagem.isEmpty()) {
                        dialogs.ExpectMessage(c.mensagem);
                        EXPECT_THROW(q.Post(), Abort);
                        q.Cancel();
                        EXPECT_EQ(Contagem("ID_CONTAINER_PRODUTO = 1"), 1);
                        continue;
                    }
                    q.Post();
                    EXPECT_EQ(Contagem("ID_CONTAINER_PRODUTO = 1"), 2);
                    dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
                    d.b_exclui->Click();
                    EXPECT_EQ(Contagem("ID_CONTAINER_PRODUTO = 1"), 1);
                }
                ui::FormDriver(d).Click(QStringLiteral("B_Sair"));
            });
            EXPECT_EQ(Campo(*f.Q_ContainerProduto, "CRITERIOS").AsString(), u"Sim");
            EXPECT_EQ(f.Q_ContainerProduto->State(), db::DataSetState::Edit);
        });
    });
}

// A criterion ticked for another product of the container is copied to that
// product's own item; unticked, only that copy goes, other criteria's copies stay.
// The item's own row cannot be ticked. A copy is listed with the item it went to
// and counts against that item's quantity, not against the source item's.
TEST_F(ItemContainer, CriterionCopiedToOtherProductsBelongsToTheirItem) {
    Parametro("PERMITE_ALTERAR_VLR_CONTAINER", 1);
    Item(2, 1, 2, 27, 1);
    Criterio(1, 1, 1, Dia(2024, 3, 1), Dia(2024, 3, 31), 4);
    Criterio(2, 1, 1, Dia(2024, 4, 1), Dia(2024, 4, 30), 3);
    Criterio(3, 2, 2, Dia(2024, 4, 1), Dia(2024, 4, 30), 3);  // criterion 2 copied to product 2
    const char* copia1 = "SEQUENCIAL_PRODUTO = 2 AND QUANTIDADE = 4 AND ID_CONTAINER_PRODUTO = 2";
    NoContainer(1, [&](Container& f, Detalhe&) {
        ASSERT_TRUE(f.Q_ContainerProduto->Locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
        NoItem(f, "b_altera", [&](ItemForm& item) {
            NosCriterios(item, [&](Criterios& d) {
                ASSERT_TRUE(d.Q_CriterioExpedicao->Locate(QStringLiteral("ID_CRITERIO_EXP_CONTAINER"), 1));
                db::Query& p = *d.Q_Produtos;
                ASSERT_EQ(p.RecordCount(), 2);
                ui::LevelColumn* alterar = d.grdProdutos->ColumnByField(0, QStringLiteral("ALTERAR"));
                ASSERT_TRUE(p.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 1));
                EXPECT_EQ(Campo(p, "ALTERAR").AsInteger(), 1);
                EXPECT_TRUE(alterar->readOnly);
                ASSERT_TRUE(p.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
                EXPECT_EQ(Campo(p, "ALTERAR").AsInteger(), 0);
                EXPECT_FALSE(alterar->readOnly);
                for (int marca : {1, 0, 1}) {
                    ASSERT_TRUE(p.Locate(QStringLiteral("SEQUENCIAL_PRODUTO"), 2));
                    p.Edit();
                    Campo(p, "ALTERAR").SetValue(marca);
                    p.Post();
                    EXPECT_EQ(Contagem(copia1), marca);
                    EXPECT_EQ(Contagem("ID_CRITERIO_EXP_CONTAINER = 3"), 1);
                }
                EXPECT_EQ(Contagem("ID_CONTAINER_PRODUTO = 1"), 2) << "the source item keeps only its own";
                // 4 + 3 + 3 is the item's 10: its copies elsewhere do not count.
                d.b_adiciona->Click();
                db::Query& q = *d.Q_CriterioExpedicao;
                Campo(q, "DATA_INICIAL").SetValue(Dia(2024, 5, 1));
                Campo(q, "DATA_FINAL").SetValue(Dia(2024, 5, 31));
                Campo(q, "QUANTIDADE").SetValue(3);
                q.Post();
                EXPECT_EQ(Contagem("ID_CONTAINER_PRODUTO = 1"), 3);
                ui::FormDriver(d).Click(QStringLiteral("B_Sair"));
            });
        });
        ASSERT_TRUE(f.Q_ContainerProduto->Locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
        NoItem(f, "b_altera", [&](ItemForm& item) {
            NosCriterios(item, [&](Criterios& d) {
                EXPECT_EQ(d.Q_CriterioExpedicao->RecordCount(), 2) << "its earlier copy and the new one";
                ui::FormDriver(d).Click(QStringLiteral("B_Sair"));
            });
            EXPECT_EQ(Campo(*f.Q_ContainerProduto, "CRITERIOS").AsString(), u"Sim");
        });
    });
}

// An item without criteria lists no products and closes with "Não".
TEST_F(ItemContainer, AnItemWithoutCriteriaListsNoProducts) {
    Parametro("PERMITE_ALTERAR_VLR_CONTAINER", 1);
    Item(2, 1, 2, 27, 1);
    NoContainer(1, [&](Container& f, Detalhe&) {
        ASSERT_TRUE(f.Q_ContainerProduto->Locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
        NoItem(f, "b_altera", [&](ItemForm& item) {
            NosCriterios(item, [&](Criterios& d) {
                EXPECT_TRUE(d.Q_CriterioExpedicao->IsEmpty());
                EXPECT_FALSE(d.Q_Produtos->Active());
                ui::FormDriver(d).Click(QStringLiteral("B_Sair"));
            });
            EXPECT_EQ(Campo(*f.Q_ContainerProduto, "CRITERIOS").AsString(), u"Não");
        });
    });
}

}  // namespace
