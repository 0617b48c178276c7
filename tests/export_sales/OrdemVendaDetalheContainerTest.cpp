// The container record form opened from the containers level of an export
// order's invoices: the shipment sequence per company, the checks of an item post,
// the totals without the FOB base, items with criteria kept, the repair of items
// stored without an id, the indirect export's entry invoices and the ways out.
#include "OrdemVendaDetalheContainerFixture.h"

namespace {

// A company keeps its sequence in the container; another takes the container's
// highest + 1; the first item of an empty container takes 1. A new item takes the
// invoice's billing company and its sequence.
TEST_F(DetalheContainer, ShipmentSequencePerCompany) {
    Item(2, 1, 2, 28, 3);
    const struct {
        int container, empresa, esperada;
    } casos[] = {{1, 27, 1}, {1, 28, 3}, {1, 20, 4}, {2, 27, 1}, {2, 28, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "container " << c.container << " company " << c.empresa);
        NoContainer(c.container, [&](Container& f, Detalhe&) {
            EXPECT_EQ(f.SugereSequenciaEmpresa(c.container, c.empresa), c.esperada);
            if (c.empresa != 27) return;
            f.Q_ContainerProduto->Append();
            EXPECT_EQ(Campo(*f.Q_ContainerProduto, "CODIGO_EMPRESA").AsInteger(), 27);
            EXPECT_EQ(Campo(*f.Q_ContainerProduto, "SEQUENCIA_EMBARQUE").AsInteger(), c.esperada);
            EXPECT_EQ(Campo(*f.Q_ContainerProduto, "LOCAL_EXPEDICAO").AsString(), u"L");
            f.Q_ContainerProduto->Cancel();
        });
    }
}

// The checks of an item post in their order; a refusal keeps the row in insert and
// writes nothing; an accepted item is written with its own id.
TEST_F(DetalheContainer, ChecksBeforeAnItemPost) {
    Item(2, 1, 2, 28, 2);
    const db::Value nulo;
    const struct {
        const char* caso;
        std::vector<std::pair<const char*, db::Value>> valores;
        int permiteAlterar;
        QString mensagem;  // "" : posted
    } casos[] = {
        {"unknown company", {{"CODIGO_EMPRESA", 99}}, 1, QStringLiteral("Informe uma empresa válida !")},
        {"no sequence", {{"SEQUENCIA_EMBARQUE", nulo}}, 1, QStringLiteral("Informe uma sequência de produção válida !")},
        {"product not in the order", {{"CODIGO_PRODUTO", 13}}, 1, QStringLiteral("Produto inexistente nesta ordem de venda !")},
        {"sale value not the order's", {{"VALOR", 5.31}}, 0,
         QStringLiteral("Valor Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.")},
        {"FOB value not the order's", {{"VALOR_UNITARIO_FOB", 5.0}}, 0,
         QStringLiteral("Valor FOB Unitário de Venda digitado não pertence ao produto desta Ordem de Venda.")},
        {"any values when changing them is permitted", {{"VALOR", 5.31}, {"VALOR_UNITARIO_FOB", 5.0}}, 1, ""},
        {"the order's values", {}, 0, ""},
        {"sequence of the other company", {{"SEQUENCIA_EMBARQUE", 2}}, 1,
         QStringLiteral("A sequência 2 já foi informada para a empresa 28 - Ventana 28\rInforme uma seqência posterior ainda "
                        "não usada!")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Parametro("PERMITE_ALTERAR_VLR_CONTAINER", c.permiteAlterar);
        NoContainer(1, [&](Container& f, Detalhe&) {
            db::Query& q = *f.Q_ContainerProduto;
            q.Append();
            Campo(q, "CODIGO_PRODUTO").SetValue(11);
            Campo(q, "DESCRICAO_TIPO_UNIDADE").SetValue(u"Unidade");
            Campo(q, "QUANTIDADE").SetValue(4);
            Campo(q, "VALOR").SetValue(5.3);
            Campo(q, "VALOR_UNITARIO_FOB").SetValue(5.3 - 0.15);
            for (const auto& [campo, valor] : c.valores) Campo(q, campo).SetValue(valor);
            const db::Value id = Campo(q, "ID_CONTAINER_PRODUTO").Value();
            if (!c.mensagem.isEmpty()) {
                dialogs.ExpectMessage(c.mensagem);
                EXPECT_THROW(q.Post(), Abort);
                EXPECT_EQ(q.State(), db::DataSetState::Insert);
                q.Cancel();
                EXPECT_EQ(Escalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = :ID)", 1).AsInteger(), 2);
            } else {
                q.Post();
                EXPECT_EQ(Escalar(R"(SELECT QUANTIDADE FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER_PRODUTO = :ID)",
                                  id.AsInteger())
                              .AsFloat(),
                          4);
                EXPECT_EQ(Escalar(R"(SELECT TIPO_UNIDADE FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER_PRODUTO = :ID)",
                                  id.AsInteger())
                              .AsString(),
                          u"U");
                Run(QStringLiteral("DELETE FROM TARVO_VEN.CONTAINER_PRODUTO WHERE ID_CONTAINER_PRODUTO = %1").arg(id.AsInteger()));
            }
        });
    }
}

// Without the FOB base the two FOB totals become 0 whenever the totals are
// recomputed; with it they follow the stuffed amount (the quantity before any).
TEST_F(DetalheContainer, ItemTotalsWithAndWithoutTheFobBase) {
    const db::Value nulo;
    const struct {
        int fob;
        db::Value expedido;
        double total, totalFob, totalTransferencia, totalFobTransferencia;
    } casos[] = {{0, nulo, 53, 0, 52, 0}, {1, nulo, 53, 51.5, 52, 50.5}, {1, 2, 10.6, 10.3, 10.4, 10.1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "fob " << c.fob << " stuffed " << c.expedido.AsString().toStdString());
        Parametro("UTILIZA_VALOR_BASE_FOB", c.fob);
        NoContainer(1, [&](Container& f, Detalhe&) {
            db::Query& q = *f.Q_ContainerProduto;
            q.Edit();
            Campo(q, "VALOR_DESCONTO_TRANSFERENCIA").SetValue(0.1);
            Campo(q, "QUANTIDADE_EXPEDIDO").SetValue(c.expedido);
            Campo(q, "VALOR_TOTAL_FOB").SetValue(99);
            f.CalculaTotalProduto();
            EXPECT_NEAR(Campo(q, "VALOR_TOTAL").AsFloat(), c.total, 1e-9);
            EXPECT_NEAR(Campo(q, "VALOR_TOTAL_FOB").AsFloat(), c.totalFob, 1e-9);
            EXPECT_NEAR(Campo(q, "VALOR_TOTAL_TRANSFERENCIA").AsFloat(), c.totalTransferencia, 1e-9);
            EXPECT_NEAR(Campo(q, "VALOR_TOTAL_FOB_TRANSFERENCIA").AsFloat(), c.totalFobTransferencia, 1e-9);
            q.Cancel();
        });
    }
}

// An item with shipping criteria is kept with the warning; one without is deleted
// after the question.
TEST_F(DetalheContainer, AnItemWithCriteriaIsNotDeleted) {
    Item(2, 1, 2, 27, 1);
    fx.Insert("TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER", {{"ID_CRITERIO_EXP_CONTAINER", 1}, {"ID_CONTAINER_PRODUTO", 1},
                                                         {"ID_CONTAINER", 1}, {"CODIGO_EMPRESA", 27}, {"SEQUENCIAL_PRODUTO", 1}});
    NoContainer(1, [&](Container& f, Detalhe&) {
        db::Query& q = *f.Q_ContainerProduto;
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 1));
        EXPECT_EQ(Campo(q, "CRITERIOS").AsString(), u"Sim");
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        dialogs.ExpectMessage(QStringLiteral("Existe \"critério de expedição\" lançado para esse Item!\rRemova os critérios "
                                             "para poder excluir o Item."));
        EXPECT_THROW(f.b_exclui->Click(), Abort);
        ASSERT_TRUE(q.Locate(QStringLiteral("ID_CONTAINER_PRODUTO"), 2));
        EXPECT_EQ(Campo(q, "CRITERIOS").AsString(), u"Não");
        dialogs.ExpectMessage(QStringLiteral("Deseja excluir registro?")).Answer(ui::mrYes);
        f.b_exclui->Click();
    });
    EXPECT_EQ(Escalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = :ID)", 1).AsInteger(), 1);
}

// Items stored without an id get one as the form shows, and the criteria of their
// product and company follow it; an item with an id keeps it.
TEST_F(DetalheContainer, ItemsWithoutIdAreRepairedAndTheirCriteriaFollow) {
    Item(db::Value(), 1, 2, 27, 1);
    Item(db::Value(), 1, 1, 28, 2);
    Item(db::Value(), 1, 3, 28, 2);
    fx.Insert("TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER", {{"ID_CRITERIO_EXP_CONTAINER", 1}, {"ID_CONTAINER", 1},
                                                         {"CODIGO_EMPRESA", 27}, {"SEQUENCIAL_PRODUTO", 2}});
    NoContainer(1, [&](Container& f, Detalhe&) {
        EXPECT_EQ(f.Q_ContainerProduto->RecordCount(), 4);
        EXPECT_EQ(Campo(*f.Q_ContainerProduto, "TOTAL_SEM_ID").AsInteger(), 0);
    });
    EXPECT_EQ(Escalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = :ID AND ID_CONTAINER_PRODUTO IS NULL)", 1)
                  .AsInteger(),
              0);
    EXPECT_EQ(Escalar(R"(SELECT COUNT(DISTINCT ID_CONTAINER_PRODUTO) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER = :ID)", 1)
                  .AsInteger(),
              4);
    const db::Value produto2 =
        Escalar(R"(SELECT MIN(ID_CONTAINER_PRODUTO) FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE SEQUENCIAL_PRODUTO = 2 AND ID_CONTAINER = :ID)", 1);
    EXPECT_GT(produto2.AsInteger(), 100);
    EXPECT_EQ(Escalar(R"(SELECT ID_CONTAINER_PRODUTO FROM "TARVO_VEN.CRITERIO_EXPEDICAO_CONTAINER" WHERE ID_CRITERIO_EXP_CONTAINER = :ID)", 1)
                  .AsInteger(),
              produto2.AsInteger());
    EXPECT_EQ(Escalar(R"(SELECT SEQUENCIAL_PRODUTO FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER_PRODUTO = :ID)", 1).AsInteger(), 1);
}

// The indirect export: an invoice needs the supplier; one chosen is written at
// once; unticking saves the container and deletes them all; closing with the box
// ticked and no invoice keeps the form open.
TEST_F(DetalheContainer, IndirectExportInvoices) {
    Run("UPDATE TARVO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'FORNECEDOR ' || CODIGO_FORNECEDOR");
    fx.Insert("TARVO_FIS.MODELO_DOCUMENTO_EFD", {{"ID_MODELO_DOCUMENTO_EFD", 1}, {"CODIGO", u"55"}});
    for (auto [seq, fornecedor, modelo] : {std::tuple{50, 1, 1}, {51, 1, 2}, {52, 2, 1}})
        fx.Insert("TARVO_MAT.NOTA_ENTRADA", {{"SEQUENCIAL_NOTA_ENTRADA", seq}, {"NOTA_ENTRADA", 900 + seq}, {"CODIGO_EMPRESA", 27},
                                             {"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_CLIENTE", 1}, {"SITUACAO", u"F"}, {"ESPECIE", u"NFE"},
                                             {"ID_MODELO_DOCUMENTO_EFD", modelo}, {"DATA_ENTRADA", Dia(2024, 3, 1)}});
    Run("UPDATE TARVO_VEN.CONTAINER SET EXPORTACAO_INDIRETA = 1 WHERE ID_CONTAINER = 1");
    const QString semNota = QStringLiteral(
        "Este Container está marcado como Exportação Indireta e não foi informado nenhuma Nota de Entrada! Por favor, verifique!");
    auto notas = [&] {
        return Escalar(R"(SELECT COUNT(*) FROM "TARVO_VEN.CONTAINER_EXPORT_INDIRETA" WHERE ID_CONTAINER = :ID)", 1).AsInteger();
    };
    NoContainer(1, [&](Container& f, Detalhe& d) {
        EXPECT_TRUE(f.B_IncluiNota->Enabled());
        // The container is saved first, and its own check wants the supplier.
        dialogs.ExpectMessage(QStringLiteral(
            "Este Container está marcado como Exportação Indireta e não foi informado o Fornecedor! Por favor, verifique! "));
        EXPECT_THROW(f.B_IncluiNota->Click(), Abort);
        EXPECT_TRUE(f.Q_ExportIndireta->IsEmpty());
        // Closing now keeps the form open.
        dialogs.ExpectMessage(semNota);
        ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
        EXPECT_TRUE(f.isVisible());
        d.Q_Container->Edit();
        Campo(*d.Q_Container, "CODIGO_FORNECEDOR_IND").SetValue(1);
        int listadas = 0;
        dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [&](ui::Form& p) {
            auto& pg = static_cast<C_PesquisaGlobal5::TF_PesquisaGlobal5&>(p);
            listadas = pg.Query.RecordCount();
            ui::FormDriver(p).Click("B_OK");
        });
        f.B_IncluiNota->Click();
        EXPECT_EQ(listadas, 1);  // the supplier's electronic invoice only
        EXPECT_EQ(notas(), 1);
        EXPECT_EQ(Campo(*f.Q_ExportIndireta, "NOTA_ENTRADA").AsInteger(), 950);
        // A supplier without CGC: the invoice's client is shown.
        EXPECT_EQ(Campo(*f.Q_ExportIndireta, "NOME_CLIENTE_FORNECEDOR").AsString(), u"CLIENTE 1");
        f.chkExportacaoIndireta->Click();
        EXPECT_EQ(notas(), 0);
        EXPECT_TRUE(f.Q_ExportIndireta->IsEmpty());
        EXPECT_FALSE(f.B_IncluiNota->Enabled());
    });
    EXPECT_EQ(Escalar(R"(SELECT EXPORTACAO_INDIRETA FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = :ID)", 1).AsInteger(), 0);
    EXPECT_TRUE(Escalar(R"(SELECT CODIGO_FORNECEDOR_IND FROM "TARVO_VEN.CONTAINER" WHERE ID_CONTAINER = :ID)", 1).IsNull());
}

// "Sair" with a negotiated exchange and no rate keeps the form open with the warning.
TEST_F(DetalheContainer, LeavingWithANegotiatedExchangeNeedsTheRate) {
    NoContainer(1, [&](Container& f, Detalhe& d) {
        d.Q_Container->Edit();
        Campo(*d.Q_Container, "CAMBIO").SetValue(u"N");
        dialogs.ExpectMessage(QStringLiteral(
            "Atenção!  Para câmbio negociado é obrigatório informar a data e o valor do câmbio! Por favor, verifique!"));
        EXPECT_THROW(ui::FormDriver(f).Click(QStringLiteral("B_Sair")), Abort);
        EXPECT_TRUE(f.isVisible());
    });
}

// Certificates and shipping marks are written as they are posted, whatever becomes
// of the container; an empty mark is refused.
TEST_F(DetalheContainer, CertificatesAndShippingMarksAreWrittenAtOnce) {
    NoContainer(1, [&](Container& f, Detalhe&) {
        f.btnAddContainerCertificado->Click();
        EXPECT_EQ(Campo(*f.Q_ContainerCertificado, "DESCRICAO_TIPO").AsString(), u"Sanitário");
        Campo(*f.Q_ContainerCertificado, "NUMERO").SetValue(u"SIF-123");
        f.Q_ContainerCertificado->Post();
        f.btnAddShiping->Click();
        dialogs.ExpectMessage(QStringLiteral("Informe o Shiping! "));
        EXPECT_THROW(f.Q_ShipingMarks->Post(), Abort);
        Campo(*f.Q_ShipingMarks, "SHIPING_MARK").SetValue(u"VENTREL / SHANGHAI");
        f.Q_ShipingMarks->Post();
    });
    EXPECT_EQ(Escalar(R"(SELECT NUMERO || TIPO FROM "TARVO_VEN.CONTAINER_CERTIFICADO" WHERE ID_CONTAINER = :ID)", 1).AsString(), u"SIF-123SA");
    EXPECT_EQ(Escalar(R"(SELECT SHIPING_MARK FROM "TARVO_VEN.CONTAINER_SHIPING" WHERE ID_CONTAINER = :ID)", 1).AsString(),
              u"VENTREL / SHANGHAI");
}

// What the form opens and locks by the container's state: a remittance invoice or a
// sales order (released) takes the item buttons away; an invoiced sales order locks
// the exchange kind and, after the release, the negotiated rate.
TEST_F(DetalheContainer, ControlsFollowInvoicingAndRelease) {
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 50}, {"CODIGO_EMPRESA", 27}, {"SITUACAO", u"A"}});
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 51}, {"CODIGO_EMPRESA", 27}, {"SITUACAO", u"F"}});
    fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 60}, {"NOTA_SAIDA", 6001}, {"CODIGO_CLIENTE", 1}});
    const struct {
        const char* caso;
        const char* sql;
        bool exclui, cambio, taxa;
    } casos[] = {
        {"open", "CAMBIO = 'N'", true, true, true},
        {"remittance invoice", "SEQUENCIAL_NOTA_REMESSA = 60", false, true, false},
        {"released", "SEQUENCIAL_PEDIDO = 50, DATA_LIBERACAO_EXPEDICAO = SYSDATE, CAMBIO = 'N'", false, true, true},
        {"released, sales order invoiced", "SEQUENCIAL_PEDIDO = 51, DATA_LIBERACAO_EXPEDICAO = SYSDATE, CAMBIO = 'N'", false,
         false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Run("UPDATE TARVO_VEN.CONTAINER SET CAMBIO = 'M', SEQUENCIAL_NOTA_REMESSA = NULL, SEQUENCIAL_PEDIDO = NULL, "
            "DATA_LIBERACAO_EXPEDICAO = NULL WHERE ID_CONTAINER = 1");
        Run(QStringLiteral("UPDATE TARVO_VEN.CONTAINER SET %1 WHERE ID_CONTAINER = 1").arg(QString::fromLatin1(c.sql)));
        NoContainer(1, [&](Container& f, Detalhe&) {
            EXPECT_EQ(f.b_exclui->Enabled(), c.exclui);
            EXPECT_EQ(f.b_adiciona->Enabled(), c.exclui);
            EXPECT_EQ(f.rgCambio->Enabled(), c.cambio);
            EXPECT_EQ(f.dbeValorTaxaCambio->Enabled(), c.taxa);
            EXPECT_TRUE(f.dbdDataCarregamento->Enabled());
        });
    }
}

// The carrier look-up: the chosen carrier's name is shown; an inactive one is
// refused with the message; a code that does not exist leaves the name empty.
TEST_F(DetalheContainer, CarrierLookUp) {
    for (int t : {1, 2})
        fx.Insert("TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", t}, {"ID_ENTIDADE", t}, {"RAZAO_SOCIAL", QStringLiteral("TRANSP %1").arg(t)}});
    Run("UPDATE TARVO_VEN.CONTAINER SET TIPO_ESTUFAGEM = 'A' WHERE ID_CONTAINER = 1");
    NoContainer(1, [&](Container& f, Detalhe& d) {
        db::Query& c = *d.Q_Container;
        auto escolhe = [&](int codigo) {
            dialogs.ExpectModal(QStringLiteral("F_PesquisaGlobal5"), [=](ui::Form& p) {
                ASSERT_TRUE(static_cast<C_PesquisaGlobal5::TF_PesquisaGlobal5&>(p).Query.Locate(QStringLiteral("Transportadora"), codigo));
                ui::FormDriver(p).Click("B_OK");
            });
        };
        EXPECT_TRUE(f.btnTransportadora->Enabled());
        escolhe(1);
        f.btnTransportadora->Click();
        EXPECT_EQ(Campo(c, "RAZAO_SOCIAL_TRANSPORTADORA").AsString(), u"TRANSP 1");
        escolhe(2);
        dialogs.ExpectMessage(QStringLiteral(
            "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(f.btnTransportadora->Click(), Abort);
        Campo(c, "SEQUENCIAL_TRANSPORTADORA").SetValue(9);
        f.dbeTransportadora->OnExit(f.dbeTransportadora);
        EXPECT_TRUE(Campo(c, "RAZAO_SOCIAL_TRANSPORTADORA").IsNull());
    });
}

// A gross weight changed in the item grid and still pending is posted when the
// container is saved, so nothing typed is lost.
TEST_F(DetalheContainer, PendingGrossWeightIsPostedWithTheSave) {
    NoContainer(1, [&](Container& f, Detalhe&) {
        db::Query& q = *f.Q_ContainerProduto;
        q.Edit();
        Campo(q, "PESO_BRUTO_EXPEDIDO").SetValue(12.5);
        ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_DOUBLE_EQ(Escalar(R"(SELECT PESO_BRUTO_EXPEDIDO FROM "TARVO_VEN.CONTAINER_PRODUTO" WHERE ID_CONTAINER_PRODUTO = :ID)", 1)
                         .AsFloat(),
                     12.5);
}

}  // namespace
