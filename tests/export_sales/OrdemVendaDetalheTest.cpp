// The export order record form: which tabs and controls an order gets from its
// category, type and company parameters, the lists read once per tab and order
// shown, the currency and commission locks, and the save that posts pending list
// rows before it writes the order.
#include <QFile>
#include <QFileInfo>

#include "OrdemVendaFixture.h"
#include "framework/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBGrids.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class OrdemVendaDetalhe : public OrdemVendaFixture {
protected:
    // An invoice of the order with one container, released for shipping and billed
    // when `faturado`.
    void Container(int idOrdem, bool faturado) {
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", idOrdem * 10}, {"ID_ORDEM_VENDA", idOrdem}});
        fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", idOrdem * 100}, {"ID_INVOICE", idOrdem * 10},
                                          {"DATA_LIBERACAO_EXPEDICAO", faturado ? Dia(2024, 3, 10) : db::Value()},
                                          {"SITUACAO", faturado ? u"F" : u"A"}});
    }
    // Opens the record form on the order and runs the script on it.
    void NoRegistro(TF_OrdemVendaExportacao& lista, int id, const std::function<void(Detalhe&)>& script) {
        Altera(lista, id, [&](ui::Form& f) {
            script(static_cast<Detalhe&>(f));
            if (f.isVisible()) f.SetModalResult(ui::mrCancel);
        });
    }
    static void Mostra(Detalhe& d, ui::TabSheet* aba) { d.PageControl1->SetActivePage(aba); }
};

// Counts the openings of a dataset.
struct Aberturas {
    explicit Aberturas(db::DataSet& d) {
        d.AfterOpen = [this](db::DataSet&) { ++vezes; };
    }
    int vezes = 0;
};

// The five contract tabs and the type panel follow the category.
TEST_F(OrdemVendaDetalhe, CategoryShowsTheContractTabsAndClearsTheProformaOfAnOrderWithoutContract) {
    Parametro("UTILIZA_PROFORMA", 1);
    Parametro("ATIVA_CONTROLE_FINANCEIRO_OP", 1);
    fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", 9}, {"CODIGO_EMPRESA", 27}, {"NUMERO_PROFORMA", u"PF-9"}});
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = 9");
    Ordem(101, {{"CATEGORIA", u"S"}, {"ID_PROFORMA", 9}});
    for (const auto& [id, contrato] : {std::pair{100, true}, {101, false}}) {
        SCOPED_TRACE(id);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            (contrato ? lista.rbComContrato : lista.rbSemContrato)->SetChecked(true);
            lista.B_Localiza->Click();
            NoRegistro(lista, id, [&](Detalhe& d) {
                for (ui::TabSheet* aba :
                     {d.TabInvoices, d.TabFinanceiro, d.TabDocumentos, d.TabDocsAnexos, d.TabOrdensPagamento})
                    EXPECT_EQ(aba->TabVisible(), contrato) << aba->objectName().toStdString();
                EXPECT_EQ(d.pnlTipo->Visible(), contrato);
                EXPECT_EQ(d.pnlTipo->Enabled(), contrato);
                EXPECT_EQ(d.dbeNumeroProforma->ReadOnly(), !contrato);
                EXPECT_EQ(d.btnProforma->Enabled(), contrato);
                EXPECT_EQ(d.obrigaInformarProforma, contrato);
                EXPECT_EQ(lista.MainTable->FieldByName("NUMERO_PROFORMA").IsNull(), !contrato);
                if (!contrato) Desiste(d);
            });
        });
    }
}

// Without the financial control of payment orders (null or 0) the financial tab,
// the payment-order summary and the account column are hidden, even under contract.
TEST_F(OrdemVendaDetalhe, FinancialControlOfPaymentOrdersShowsTheFinanceTabTheSummaryAndTheAccount) {
    for (const auto& [valor, mostra] : {std::pair{db::Value(), false}, {db::Value(0), false}, {db::Value(1), true}}) {
        SCOPED_TRACE(valor.AsString().toStdString());
        Parametro("ATIVA_CONTROLE_FINANCEIRO_OP", valor);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            NoRegistro(lista, 100, [&](Detalhe& d) {
                EXPECT_EQ(d.TabFinanceiro->TabVisible(), mostra);
                EXPECT_EQ(d.pnlResumoOP->Visible(), mostra);
                EXPECT_EQ(d.grdOrdensPagamento->ColumnByField("NUMERO_CONTA")->Visible(), mostra);
                EXPECT_TRUE(d.TabInvoices->TabVisible());
            });
        });
    }
}

// The type rule under contract: production for direct exports, purchase orders for
// indirect purchases or when the company asks for them on every order.
TEST_F(OrdemVendaDetalhe, TypeShowsProductionAndPurchaseOrders) {
    const struct {
        const char* tipo;
        int informaCompra;
        bool producao, compra;
    } casos[] = {{"ED", 0, true, false}, {"IC", 0, false, true}, {"IE", 0, false, false}, {"IE", 1, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.informaCompra));
        Parametro("INFORMAR_ORDEM_COMPRA", c.informaCompra);
        Run(QStringLiteral("UPDATE TARVO_VEN.ORDEM_VENDA SET TIPO = '%1' WHERE ID_ORDEM_VENDA = 100").arg(c.tipo));
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            NoRegistro(lista, 100, [&](Detalhe& d) {
                EXPECT_EQ(d.TabProducao->TabVisible(), c.producao);
                EXPECT_EQ(d.TabOrdemCompra->TabVisible(), c.compra);
            });
        });
    }
}

// A new order may still choose its category and type; once saved it keeps them.
TEST_F(OrdemVendaDetalhe, CategoryAndTypeAreChosenOnlyWhileTheOrderIsNew) {
    Run("UPDATE TARVO_FIS.EMPRESA SET NOME_FANTASIA = 'VENTANA' WHERE CODIGO_EMPRESA = 27");
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            EXPECT_TRUE(d.rgCategoria->Enabled());
            EXPECT_TRUE(d.rdgTipo->Enabled());
            EXPECT_EQ(lista.MainTable->FieldByName("MARCA").AsString(), "VENTANA");
            db::DataSet& o = *lista.MainTable;
            o.FieldByName("DESCRICAO").SetAsString("NOVA");
            o.FieldByName("CODIGO_PAIS").SetAsInteger(1600);
            d.rdgTipo->SetItemIndex(1);
            d.rdgTipo->Click();
            EXPECT_FALSE(d.TabProducao->TabVisible());
            Grava(f);
        });
        lista.B_Novo->Click();
        const db::Value nova = fx.Scalar(R"(SELECT ID_ORDEM_VENDA FROM "TARVO_VEN.ORDEM_VENDA" WHERE DESCRICAO = 'NOVA')");
        ASSERT_FALSE(nova.IsNull());
        // Put inside the period the list shows.
        db::Params p;
        p.Add("D", Dia(2024, 3, 1));
        p.Add("ID", nova);
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET DATA_CRIACAO = :D WHERE ID_ORDEM_VENDA = :ID", p);
        lista.B_Localiza->Click();
        NoRegistro(lista, nova.AsInteger(), [&](Detalhe& d) {
            EXPECT_FALSE(d.rgCategoria->Enabled());
            EXPECT_FALSE(d.rdgTipo->Enabled());
        });
    });
}

// A tab's lists are read the first time it shows for the order shown and again
// once the form is shown again; the payment orders at every visit.
TEST_F(OrdemVendaDetalhe, TabsReadTheirListsOncePerShowingAndPaymentOrdersAtEveryVisit) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Detalhe& d = *lista.F_OrdemVendaExportacaoDetalhe;
        d.Q_Container->SQL().Assign({"SELECT C.ID_CONTAINER, C.ID_INVOICE FROM TARVO_VEN.CONTAINER C, TARVO_VEN.INVOICE I",
                                     " WHERE C.ID_INVOICE = I.ID_INVOICE AND I.ID_ORDEM_VENDA = :id_ordem_venda"});
        d.Q_OrdensPagamento->SQL().Assign({"SELECT 'US$' CIFRA, 'C1' CONTA, 1 NUMERO_ORDEM_PAGAMENTO FROM DUAL",
                                           " WHERE :id_ordem_venda IS NOT NULL"});
        Aberturas containers(*d.Q_Container), pagamentos(*d.Q_OrdensPagamento);
        NoRegistro(lista, 100, [&](Detalhe& d) {
            for (ui::TabSheet* aba : {d.TabInvoices, d.TabDados, d.TabInvoices, d.TabOrdensPagamento, d.TabDados,
                                      d.TabOrdensPagamento})
                Mostra(d, aba);
            EXPECT_TRUE(d.abriuInvoice);
            EXPECT_EQ(d.lbSaldo->Caption(), "Saldo (Balance) (US$)");
        });
        EXPECT_EQ(containers.vezes, 1);
        EXPECT_EQ(pagamentos.vezes, 2);
        NoRegistro(lista, 100, [&](Detalhe& d) {
            EXPECT_FALSE(d.abriuInvoice);
            Mostra(d, d.TabInvoices);
        });
        EXPECT_EQ(containers.vezes, 2);
    });
}

// A list without its statement yet stays closed when it is reopened; the tab's
// own list opens the first time the tab shows.
TEST_F(OrdemVendaDetalhe, ListWithoutStatementStaysClosed) {
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        NoRegistro(lista, 100, [&](Detalhe& d) {
            Mostra(d, d.TabDocumentos);
            EXPECT_TRUE(d.abriuDocumentos);
            EXPECT_TRUE(d.Q_OrdemVendaDocumento->Active());
            db::Query semComando(U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"));
            U_OrdemVendaExportacaoDetalhe::Reabre(semComando, {{"ID_ORDEM_VENDA", 100}});
            EXPECT_FALSE(semComando.Active());
        });
    });
}

// A container released for shipping and billed locks the currency; with the release
// undone the next check frees it. An order with invoices keeps its commission.
TEST_F(OrdemVendaDetalhe, ReleasedBilledContainerLocksTheCurrencyAndInvoicesTheCommission) {
    Container(100, true);
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        NoRegistro(lista, 100, [&](Detalhe& d) {
            EXPECT_FALSE(d.dbeCodigoMoeda->Enabled());
            EXPECT_FALSE(d.b_moeda->Enabled());
            Run("UPDATE TARVO_VEN.CONTAINER SET DATA_LIBERACAO_EXPEDICAO = NULL WHERE ID_CONTAINER = 10000");
            d.HabilitaMoeda(100);
            EXPECT_TRUE(d.dbeCodigoMoeda->Enabled());
            EXPECT_TRUE(d.b_moeda->Enabled());

            EXPECT_FALSE(d.dbcTipoComissao->Enabled());
            EXPECT_FALSE(d.b_agente->Enabled());
            for (ui::DBEdit* e : {d.dbeCodigoAgente, d.dbePercentualComissao, d.dbeDadosBanco}) EXPECT_TRUE(e->ReadOnly());
            dialogs.ExpectMessage("Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\r"
                                  "Altere a comissão dentro do detalhe invoice!");
            d.dbeCodigoAgente->SetFocus();
            d.dbeDescricao->SetFocus();
        });
    });
}

// Without invoices the commission is open; a container not yet billed leaves the
// currency free.
TEST_F(OrdemVendaDetalhe, UnbilledContainerLeavesTheCurrencyFree) {
    Container(100, false);
    Run("DELETE FROM TARVO_VEN.INVOICE");
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        NoRegistro(lista, 100, [&](Detalhe& d) {
            EXPECT_TRUE(d.dbeCodigoMoeda->Enabled());
            EXPECT_TRUE(d.dbcTipoComissao->Enabled());
            EXPECT_FALSE(d.dbeCodigoAgente->ReadOnly());
        });
    });
}

// Saving posts the row being edited in each list first, in the list's own cache;
// a refused order check then leaves the order in edit and writes nothing of it.
TEST_F(OrdemVendaDetalhe, SavePostsThePendingListRowFirst) {
    Container(100, false);
    using Lista = std::unique_ptr<db::Query> Detalhe::*;
    // (The discount list has a statement and checks of its own: its tests stand apart.)
    for (Lista lista : {&Detalhe::Q_Invoice, &Detalhe::Q_Container, &Detalhe::Q_ContainerProduto,
                        &Detalhe::Q_OrdemLinhaOP}) {
        for (bool valida : {true, false}) {
            ComLista([&](TF_OrdemVendaExportacao& l) {
                db::Query& q = *(l.F_OrdemVendaExportacaoDetalhe->*lista);
                SCOPED_TRACE(q.Name().toStdString() + (valida ? " valid" : " refused"));
                // The grid ties each level to the one above by its key columns.
                q.SQL().Assign({"SELECT ID_INVOICE, ID_INVOICE ID_CONTAINER, NUMERO_CONTRATO FROM TARVO_VEN.INVOICE",
                                " WHERE ID_ORDEM_VENDA = :id_ordem_venda"});
                q.SetCachedUpdates(true);
                // The plants' own steps (no new row; release rows written before the
                // post, from columns the stand-in lacks) do not fit the stand-in.
                if (lista == &Detalhe::Q_OrdemLinhaOP) q.BeforeInsert = q.BeforePost = nullptr;
                int postagens = 0;
                db::DataSetState ordemAoPostar = db::DataSetState::Inactive;
                q.AfterPost = [&](db::DataSet&) {
                    ++postagens;
                    ordemAoPostar = l.MainTable->State();
                };
                NoRegistro(l, 100, [&](Detalhe& d) {
                    Mostra(d, d.TabInvoices);
                    if (!q.Active()) q.Open();
                    q.Edit();
                    q.FieldByName("NUMERO_CONTRATO").SetAsString("C-1");
                    l.MainTable->FieldByName("DESCRICAO").SetAsString(valida ? "GRAVADA" : "");
                    if (!valida) dialogs.ExpectMessage("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.");
                    Grava(d);
                    EXPECT_EQ(postagens, 1);
                    EXPECT_EQ(ordemAoPostar, db::DataSetState::Edit);
                    EXPECT_EQ(d.isVisible(), !valida);
                    if (!valida) {
                        EXPECT_EQ(l.MainTable->State(), db::DataSetState::Edit);
                        Desiste(d);
                    }
                });
            });
            // The refused save would have written an empty description.
            EXPECT_EQ(Coluna(100, "DESCRICAO").AsString(), "GRAVADA");
        }
    }
}

// The interim save writes a new order before its first list row and leaves it in
// edit; refused by a check, it writes nothing and ends the step that asked for it.
TEST_F(OrdemVendaDetalhe, InterimSaveStoresTheNewOrderAndKeepsItInEdit) {
    for (bool valida : {true, false}) {
        SCOPED_TRACE(valida);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                db::DataSet& o = *lista.MainTable;
                o.FieldByName("DESCRICAO").SetAsString(valida ? "NOVA" : "");
                o.FieldByName("CODIGO_PAIS").SetAsInteger(1600);
                d.rdgTipo->SetItemIndex(1);
                d.rdgTipo->Click();
                if (valida) {
                    d.GravaOrdemEmEdicao();
                    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA"), 2);
                    EXPECT_EQ(o.State(), db::DataSetState::Edit);
                } else {
                    dialogs.ExpectMessage("ATENÇÃO: É necessário informar o Descrição da Ordem de Venda.");
                    EXPECT_THROW(d.GravaOrdemEmEdicao(), Abort);
                    EXPECT_EQ(fx.Count("TARVO_VEN.ORDEM_VENDA"), 1);
                    EXPECT_EQ(o.State(), db::DataSetState::Insert);
                }
                if (valida)
                    f.SetModalResult(ui::mrCancel);
                else
                    Desiste(f);
            });
            lista.B_Novo->Click();
        });
        Run("DELETE FROM TARVO_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA <> 100");
    }
}

// The value columns follow the company's pricing, and stay as they were for a
// company without parameters; the invoice values carry their currency symbols.
TEST_F(OrdemVendaDetalhe, PricingColumnsFollowTheFobBaseAndInvoiceValuesTheirCurrencies) {
    fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 1}, {"CIFRA", u"R$"}});
    fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 2}, {"CIFRA", u"US$"}});
    fx.Insert("TARVO.CONFIG_TARVO", {{"MOEDA_NACIONAL", 1}});
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_MOEDA = 2");
    const struct {
        db::Value fob;
        bool semParametros, comFob;
    } casos[] = {{db::Value(0), false, false}, {db::Value(), false, false}, {db::Value(1), false, true},
                 // The layout the last order left.
                 {db::Value(0), true, true}};
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.fob.AsString().toStdString() + (c.semParametros ? " without parameters" : ""));
            Parametro("UTILIZA_VALOR_BASE_FOB", c.fob);
            if (c.semParametros) Run("DELETE FROM TARVO_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 27");
            NoRegistro(lista, 100, [&](Detalhe& d) {
                auto col = [](ui::LevelGrid* g, int nivel, const char* campo) { return *g->ColumnByField(nivel, campo); };
                EXPECT_EQ(col(d.DTVProduto, 0, "VALOR_UNITARIO_FOB").visible, c.comFob);
                EXPECT_EQ(col(d.DTVProduto, 0, "VALOR_FRETE").visible, c.comFob);
                EXPECT_EQ(col(d.DTVProduto, 0, "VALOR_UNITARIO").readOnly, c.comFob);
                EXPECT_EQ(col(d.DTVProduto, 0, "VALOR_UNITARIO").style,
                          c.comFob ? ui::ColumnStyle::ReadOnly : ui::ColumnStyle::Editable);
                EXPECT_EQ(col(d.grdInvoice, 1, "VALOR_FRETE").visible, !c.comFob);
                for (const char* campo : {"VALOR_UNITARIO_FOB", "VALOR_TOTAL_FOB", "VALOR_FRETE"})
                    EXPECT_EQ(col(d.grdInvoice, 2, campo).visible, c.comFob) << campo;
                EXPECT_TRUE(col(d.grdInvoice, 2, "VALOR").visible);
                EXPECT_EQ(col(d.grdInvoice, 0, "VALOR_MOEDA_VENDA").title, "Valor US$");
                EXPECT_EQ(col(d.grdInvoice, 0, "VALOR_MOEDA_NACIONAL").title, "Valor R$");
            });
        }
    });
}

// A linked proforma fixes the terms it brought and the items; the pre-payment is a
// choice only for a payment form with an advance and no proforma.
TEST_F(OrdemVendaDetalhe, ProformaLocksItsTermsAndPrePaymentNeedsAnAdvance) {
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO",
              {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 1}, {"CODIGO_FORMA_PAGAMENTO", u"ADV"}, {"PERCENTUAL_ADIANTAMENTO", 30}});
    fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO",
              {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 2}, {"CODIGO_FORMA_PAGAMENTO", u"CAD"}, {"PERCENTUAL_ADIANTAMENTO", 0}});
    fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", 9}, {"CODIGO_EMPRESA", 27}, {"NUMERO_PROFORMA", u"PF-9"}});
    Parametro("UTILIZA_PROFORMA", 1);
    const struct {
        db::Value forma, proforma;
        bool prePagamento;
    } casos[] = {{db::Value(1), db::Value(), true},
                 {db::Value(2), db::Value(), false},
                 {db::Value(), db::Value(), false},
                 {db::Value(1), db::Value(9), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.forma.AsString().toStdString() + " " + c.proforma.AsString().toStdString());
        db::Params p;
        p.Add("F", c.forma);
        p.Add("P", c.proforma);
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_FORMA_PAGAMENTO_EXPORTACAO = :F, ID_PROFORMA = :P", p);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            lista.F_OrdemVendaExportacaoDetalhe->b_AdicionaProduto->OnClick = [](QObject*) {};
            NoRegistro(lista, 100, [&](Detalhe& d) {
                EXPECT_EQ(d.rgPrePagamento->Enabled(), c.prePagamento);
                const bool fixa = !c.proforma.IsNull();
                for (ui::DBEdit* e : {d.dbeCodigoMoeda, d.dbeCodigoPais, d.dbePortoDestino, d.dbeCodigoFormaPagamento,
                                      d.dbeCodigoIncoterms, d.dbeCodigoCliente})
                    EXPECT_EQ(e->ReadOnly(), fixa) << e->objectName().toStdString();
                for (ui::SpeedButton* b :
                     {d.b_moeda, d.b_pais, d.btnPortoDestino, d.b_FormaPagamento, d.b_incoterms, d.b_cliente})
                    EXPECT_EQ(b->Enabled(), !fixa) << b->objectName().toStdString();
                EXPECT_EQ(d.DTVProduto->ReadOnly(), fixa);
                EXPECT_EQ(d.DTVProduto->NewRowCaption().isEmpty(), fixa);
                EXPECT_EQ(d.b_AdicionaProduto->Enabled(), !fixa);
            });
        });
    }
}

// A command follows the rules of the order (here the OSGT integration's invoice
// editing) once its handler is bound.
TEST_F(OrdemVendaDetalhe, CommandsFollowTheOsgtIntegrationsInvoiceEditing) {
    const struct {
        int integra, editaInvoice;
        bool ligados;
    } casos[] = {{0, 0, true}, {1, 0, false}, {1, 1, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.integra) + " " + std::to_string(c.editaInvoice));
        Parametro("UTILIZA_INTEGRACAO_OSGT", c.integra);
        Parametro("OSGT_PERMITE_EDITAR_INVOICE", c.editaInvoice);
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Detalhe& f = *lista.F_OrdemVendaExportacaoDetalhe;
            EXPECT_TRUE(f.b_modifica->Enabled());
            f.b_adiciona->OnClick = f.b_exclui->OnClick = f.B_Integrar_OSGT->OnClick = [](QObject*) {};
            NoRegistro(lista, 100, [&](Detalhe& d) {
                EXPECT_EQ(d.b_adiciona->Enabled(), c.ligados);
                EXPECT_EQ(d.b_exclui->Enabled(), c.ligados);
                Mostra(d, d.TabInvoices);
                // Without invoice editing only existing invoices may be opened; the order has none.
                EXPECT_EQ(d.b_modifica->Enabled(), c.ligados);
                EXPECT_EQ(d.B_Integrar_OSGT->Visible(), c.integra == 1);
                EXPECT_EQ(d.pnlOSGT->Visible(), c.integra == 1);
                // Not yet queued: it may be.
                if (c.integra) {
                    EXPECT_TRUE(d.B_Integrar_OSGT->Enabled());
                }
            });
        });
    }
}

// The condition texts offer the company's default and the 30 texts its orders used
// last; a new order starts with the first. Without parameters only used texts.
TEST_F(OrdemVendaDetalhe, ConditionTextsSuggestTheDefaultAndTheLatestTexts) {
    Run("UPDATE TARVO_VEN.PARAMETRO_EXPORTACAO SET PACKING = 'PADRAO'");
    for (int i = 1; i <= 40; ++i) {
        fx.Insert("TARVO_VEN.ORDEM_VENDA", {{"ID_ORDEM_VENDA", 1000 + i}, {"CODIGO_EMPRESA", 27},
                                            {"PACKING", QStringLiteral(" CAIXA %1 ").arg(i)},
                                            {"DATA_CRIACAO", Dia(2023, 1, 1).AsDateTime().addDays(i)}});
    }
    Ordem(1100, {{"PACKING", u"PADRAO"}, {"DATA_CRIACAO", Dia(2024, 3, 2)}});
    for (bool parametros : {true, false}) {
        SCOPED_TRACE(parametros);
        if (!parametros) Run("DELETE FROM TARVO_VEN.PARAMETRO_EXPORTACAO");
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            dialogs.ExpectModal("F_OrdemVendaExportacaoDetalhe", [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                const QStringList itens = d.cmbPacking->Items();
                // The default, or else the text of order 1100, the newest.
                QStringList esperados = {"PADRAO"};
                for (int i = 40; esperados.size() < (parametros ? 31 : 30); --i) esperados << QStringLiteral("CAIXA %1").arg(i);
                EXPECT_EQ(itens, esperados);
                EXPECT_EQ(lista.MainTable->FieldByName("PACKING").AsString(), esperados.front());
                Desiste(f);
            });
            lista.B_Novo->Click();
        });
    }
}

// The country settles the slaughter destination: its only active one is set and
// locked (with the counter-mark control it demands), the first of several is
// proposed, an unknown country is refused and cleared.
TEST_F(OrdemVendaDetalhe, CountrySettlesTheSlaughterDestination) {
    auto destino = [&](int id, int exige) {
        fx.Insert("TARVO_PEC.DESTINO_ABATE",
                  {{"ID_DESTINO_ABATE", id}, {"DESCRICAO", QStringLiteral("DESTINO %1").arg(id)}, {"TIPO_DESTINO", u"D"},
                   {"ATIVO", 1}, {"EXIGE_CONTROLE_CONTRA_MARCA", exige}, {"VOLUME_MAXIMO_CONTRA_MARCA", 10},
                   {"PESO_MAXIMO_CONTRA_MARCA", 20}});
        fx.Insert("TARVO_PEC.DESTINO_ABATE_PAIS", {{"ID_DESTINO_ABATE", id}, {"ID_PAIS", 1}});
    };
    destino(5, 1);
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        db::DataSet& o = *lista.MainTable;
        NoRegistro(lista, 100, [&](Detalhe& d) {
            EXPECT_EQ(o.FieldByName("ID_DESTINO_ABATE").AsInteger(), 5);
            EXPECT_EQ(o.FieldByName("DESCRICAO_DESTINO_ABATE").AsString(), "DESTINO 5");
            EXPECT_EQ(o.FieldByName("QUANTIDADE_MAXIMA_PESO").AsInteger(), 20);
            EXPECT_TRUE(d.dbeDestinoAbate->ReadOnly());
            EXPECT_FALSE(d.btnDestinoAbate->Enabled());
            EXPECT_TRUE(d.TabContraMarca->TabVisible());
            Desiste(d);
        });
        destino(6, 0);
        NoRegistro(lista, 100, [&](Detalhe& d) {
            EXPECT_FALSE(o.FieldByName("ID_DESTINO_ABATE").IsNull());
            EXPECT_FALSE(d.dbeDestinoAbate->ReadOnly());
            EXPECT_TRUE(d.btnDestinoAbate->Enabled());

            o.FieldByName("CODIGO_PAIS").SetAsInteger(9999);
            dialogs.ExpectMessage("País não cadastrado no Sistema");
            d.dbeCodigoPaisExit(d.dbeCodigoPais);
            for (const char* campo : {"CODIGO_PAIS", "DESCRICAO_PAIS", "ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"})
                EXPECT_TRUE(o.FieldByName(campo).IsNull()) << campo;
            Desiste(d);
        });
    });
}

// The finance tab's balance: the invoices' sale total less what the exchange
// contracts cover.
TEST_F(OrdemVendaDetalhe, FinanceBalanceIsTheSaleTotalLessTheContracts) {
    Parametro("ATIVA_CONTROLE_FINANCEIRO_OP", 1);
    for (int i : {1, 2}) fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", i}, {"ID_ORDEM_VENDA", 100}});
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        Detalhe& f = *lista.F_OrdemVendaExportacaoDetalhe;
        f.Q_Invoice->SQL().Assign({"SELECT ID_INVOICE, 1500.5 VALOR_MOEDA_VENDA FROM TARVO_VEN.INVOICE",
                                   " WHERE ID_ORDEM_VENDA = :id_ordem_venda"});
        f.Q_ContratoCambio->SQL().Assign(
            {"SELECT 1000 VALOR_TOTAL_APLICADO FROM DUAL WHERE :id_ordem_venda IS NOT NULL"});
        NoRegistro(lista, 100, [&](Detalhe& d) {
            Mostra(d, d.TabFinanceiro);
            EXPECT_EQ(d.edSaldo->Text(), text::FormatFloat(",0.00", 2001));
        });
    });
}

}  // namespace
