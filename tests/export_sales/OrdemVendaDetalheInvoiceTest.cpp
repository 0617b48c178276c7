// The export invoice form opened from the invoices grid of an order: the captions
// of the transport mode, the ports a proforma fixed, the default agent, the
// commission kind, the totals at the order's percentage, the expense summary in
// red, the view-only history and forecast under the integration, the generated
// orders read once per showing, and the sub-lists written at their own post.
#include <QColor>

#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoiceHistorico.h"
#include "platform/db/Field.h"
#include "tests/support/RespostaPesquisa.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
using Invoice = U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice;
using Historico = U_OrdemVendaExportacaoDetalheInvoiceHistorico::TF_OrdemVendaExportacaoDetalheInvoiceHistorico;
using Previsao = U_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao::TF_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao;

const QString kForm = QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice");
const QString kPergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");

class InvoiceForm : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1, PERCENTUAL_COMISSAO = 10");
        Run("UPDATE TARVO_FIN.REPRESENTANTE SET RAZAO_SOCIAL = 'AGENTE ' || CODIGO_REPRESENTANTE");
        fx.Insert("TARVO_VEN.SITUACAO_INVOICE", {{"ID_SITUACAO_INVOICE", 1}, {"DESCRICAO", u"EMBARCADA"}});
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 500}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"INV-1"},
                                        {"MODO_TRANSPORTE", u"M"}, {"CODIGO_AGENTE", 1}, {"PERCENTUAL_COMISSAO", 50},
                                        {"TIPO_COMISSAO", u"G"}, {"DADOS_BANCO_COMISSAO", u"CONTA 9"}});
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        OrdemVendaFixture::TearDown();
    }
    // Opens invoice 500 from the order's invoices grid ("Altera Item") and runs
    // the script in the invoice form; `vezes` showings one after the other.
    // `antes`: what the showing says before the script runs.
    void NaInvoice(const std::function<void(Invoice&)>& script, int vezes = 1,
                   const std::function<void()>& antes = nullptr) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                d.PageControl1->SetActivePage(d.TabInvoices);
                for (int i = 0; i < vezes; ++i) {
                    ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 500));
                    dialogs.ExpectModal(kForm, [&](ui::Form& inv) {
                        script(static_cast<Invoice&>(inv));
                        if (inv.isVisible()) {
                            d.Q_Invoice->Cancel();
                            inv.SetModalResult(ui::mrCancel);
                        }
                    });
                    if (antes) antes();
                    d.b_modifica->Click();
                }
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
        });
    }
    db::Value Escalar(const QString& sql) { return fx.Scalar(sql, {}); }
    static void Ativa(Invoice& f, ui::TabSheet* aba) { f.PageControl1->SetActivePage(aba); }

    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
};

// Each mode names the carrier, places and transport document its own way; road
// transport has no cargo dead line. Choosing sea transport writes the mode and its
// text and shows the dead line again.
TEST_F(InvoiceForm, TransportModeGivesItsCaptionsAndTheCargoDeadLine) {
    const struct {
        const char* modo;
        std::vector<const char*> legendas;  // carrier, origin, destination, vessel, number, date
        bool deadLine;
    } casos[] = {
        {"M", {"Companhia Marítima", "Porto Origem", "Porto Destino", "Navio", "Número BL", "Data BL"}, true},
        {"A", {"Companhia Aérea", "Aeroporto Origem", "Aeroporto Destino", "No. Vôo", "Número AWB", "Data AWB"}, true},
        {"R",
         {"Transportadora", "Local Embarque", "Local Desembarque", "No. Veículo", "Número Doc. Transporte",
          "Data Doc. Transporte"},
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        Run(QStringLiteral("UPDATE TARVO_VEN.INVOICE SET MODO_TRANSPORTE = '%1'").arg(QString::fromLatin1(c.modo)));
        NaInvoice([&](Invoice& f) {
            const ui::Label* rotulos[] = {f.lbCompanhiaTransporte, f.lbPortoOrigem, f.lbPortoDestino,
                                          f.lbNomeNavio, f.lbNumeroBL, f.lbDataBL};
            for (std::size_t i = 0; i < c.legendas.size(); ++i)
                EXPECT_EQ(rotulos[i]->Caption(), QString::fromUtf8(c.legendas[i]));
            EXPECT_EQ(f.dbdDeadLineCarga->isVisibleTo(&f), c.deadLine);
            EXPECT_EQ(f.lbDeadLineCarga->isVisibleTo(&f), c.deadLine);
            f.cxDBRadioGroup1->SetItemIndex(0);
            EXPECT_EQ(f.Invoice().FieldByName("MODO_TRANSPORTE").AsString(), "M");
            EXPECT_EQ(f.Invoice().FieldByName("DESC_MODO_TRANSPORTE").AsString(), "Marítimo");
            EXPECT_EQ(f.lbNumeroBL->Caption(), "Número BL");
            EXPECT_TRUE(f.dbdDeadLineCarga->isVisibleTo(&f));
        });
    }
}

// Under proforma use a port the proforma filled is fixed: F3 there does nothing,
// while F3 on the empty one searches the ports of the invoice's mode.
TEST_F(InvoiceForm, FilledPortUnderProformaUseTakesNoSearch) {
    Parametro("UTILIZA_PROFORMA", 1);
    fx.Insert("TARVO_VEN.PROFORMA", {{"ID_PROFORMA", 1}, {"CODIGO_EMPRESA", 27}, {"NUMERO_PROFORMA", u"P-1"}});
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET ID_PROFORMA = 1");
    fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", 11}, {"DESCRICAO", u"SANTOS"}, {"MODO_TRANSPORTE", u"M"}});
    fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", 12}, {"DESCRICAO", u"QINGDAO"}, {"MODO_TRANSPORTE", u"M"}});
    fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", 13}, {"DESCRICAO", u"GUARULHOS"}, {"MODO_TRANSPORTE", u"A"}});
    Run("UPDATE TARVO_VEN.INVOICE SET PORTO_ORIGEM = 11");
    NaInvoice([&](Invoice& f) {
        EXPECT_FALSE(f.b_PortoOrigem->Enabled());
        EXPECT_TRUE(f.b_PortoDestino->Enabled());
        int f3 = Qt::Key_F3;
        // No search dialog is expected: one would fail the test.
        f.dbePortoOrigem->OnKeyDown(f.dbePortoOrigem, f3, {});
        const QStringList listados = testsupport::RespondePesquisa(
            dialogs, *pesquisa, [&] { f.dbePortoDestino->OnKeyDown(f.dbePortoDestino, f3, {}); }, "Código", db::Value(12));
        EXPECT_EQ(listados, (QStringList{"11", "12"}));
        EXPECT_EQ(f.Invoice().FieldByName("PORTO_DESTINO").AsInteger(), 12);
        EXPECT_EQ(f.Invoice().FieldByName("DESC_PORTO_DESTINO").AsString(), "QINGDAO");
    });
}

// An invoice without agent takes the order's, else the company's default agent;
// with neither the edit stays empty and the message comes once per showing.
TEST_F(InvoiceForm, InvoiceWithoutAgentTakesTheOrdersOrTheDefaultOne) {
    const struct {
        db::Value agenteOrdem, agentePadrao;
        const char* agente;
        const char* nome;
    } casos[] = {
        {1, db::Value(), "1", "AGENTE 1"},
        {db::Value(), 3, "3", "AGENTE 3"},
        {db::Value(), db::Value(), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.agente);
        db::Params p;
        p.Add("A", c.agenteOrdem);
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = :A", p);
        Run("UPDATE TARVO_VEN.INVOICE SET CODIGO_AGENTE = NULL");
        Parametro("CODIGO_AGENTE_PADRAO", c.agentePadrao);
        const bool mensagem = QByteArray(c.agente).isEmpty();
        NaInvoice(
            [&](Invoice& f) {
                EXPECT_EQ(f.dbeCodigoAgente->Text(), c.agente);
                EXPECT_EQ(f.Invoice().FieldByName("RAZAO_SOCIAL").AsString(), c.nome);
            },
            mensagem ? 2 : 1,
            [&] {
                if (mensagem) dialogs.ExpectMessage("Agente Padrão não parametrizado no Parametros de Exportação!");
            });
    }
}

// Leaving the forwarder or the agent with the code of an inactive entity names the
// role and keeps the user there; an active one only gets its name.
TEST_F(InvoiceForm, InactiveForwarderOrAgentIsRefusedOnLeaving) {
    Run("UPDATE TARVO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'DESPACHANTE ' || CODIGO_FORNECEDOR");
    const struct {
        const char* edit;
        const char* nome;
        const char* mensagem;
    } casos[] = {
        {"dbeCodigoDespachante", "RAZAO_SOCIAL_DESPACHANTE",
         "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"dbeCodigoAgente", "RAZAO_SOCIAL",
         "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    NaInvoice([&](Invoice& f) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.edit);
            auto& edit = ui::FormDriver(f).Get<ui::DBEdit>(QString::fromLatin1(c.edit));
            edit.Field()->SetValue(1);
            edit.OnExit(&edit);
            EXPECT_TRUE(f.Invoice().FieldByName(c.nome).AsString().endsWith(u" 1"));
            edit.Field()->SetValue(2);
            dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(edit.OnExit(&edit), Abort);
            EXPECT_EQ(edit.Field()->AsInteger(), 2);
        }
    });
}

// "Sem Comissão" clears the percentage and bank data and locks them; another kind
// unlocks them without bringing the values back.
TEST_F(InvoiceForm, WithoutCommissionClearsAndLocksRemitUnlocksOnly) {
    NaInvoice([&](Invoice& f) {
        f.RadioGroupTipoComissao->SetItemIndex(2);
        db::Query& inv = f.Invoice();
        EXPECT_EQ(inv.FieldByName("TIPO_COMISSAO").AsString(), "S");
        EXPECT_EQ(inv.FieldByName("PERCENTUAL_COMISSAO").AsFloat(), 0);
        EXPECT_TRUE(inv.FieldByName("DADOS_BANCO_COMISSAO").IsNull());
        EXPECT_TRUE(f.dbePercentualComissao->ReadOnly());
        EXPECT_TRUE(f.dbmDadosBancoComissao->ReadOnly());
        f.RadioGroupTipoComissao->SetItemIndex(1);
        EXPECT_EQ(inv.FieldByName("TIPO_COMISSAO").AsString(), "R");
        EXPECT_FALSE(f.dbePercentualComissao->ReadOnly());
        EXPECT_FALSE(f.dbmDadosBancoComissao->ReadOnly());
        EXPECT_EQ(inv.FieldByName("PERCENTUAL_COMISSAO").AsFloat(), 0);
        EXPECT_TRUE(inv.FieldByName("DADOS_BANCO_COMISSAO").IsNull());
    });
}

// Advances come off the invoice value; the commission is the order's percentage
// (10) of what is left, never the invoice's own (50); applications come off the
// balance.
TEST_F(InvoiceForm, TotalsTakeAdvancesApplicationsAndTheOrdersCommission) {
    fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 500}, {"ID_INVOICE", 500}});
    fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", 500}, {"ID_CONTAINER", 500}, {"TIPO_UNIDADE", u"U"},
                                              {"QUANTIDADE", 10}, {"QUANTIDADE_EXPEDIDO", 10}, {"VALOR", 100}});
    fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 1}, {"NOME", u"BANCO"}});
    fx.Insert("TARVO_FIN.CONTRATO_CAMBIO", {{"ID_CONTRATO_CAMBIO", 1}, {"CODIGO_BANCO", 1}, {"NUMERO_CONTRATO", u"C1"},
                                            {"VALOR_CAMBIO", 5}});
    const struct {
        std::vector<std::pair<double, int>> movimentos;  // value, advance
        const char *adiantamento, *liquido, *comissao, *total, *saldo;
    } casos[] = {
        {{}, "0,00", "1.000,00", "100,00", "900,00", "900,00"},
        {{{200, 1}, {50, 0}, {30, 0}}, "200,00", "800,00", "80,00", "720,00", "640,00"},
    };
    int id = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.saldo);
        for (const auto& [valor, adiantamento] : c.movimentos)
            fx.Insert("TARVO_FIN.MOVIMENTO_CONTRATO_CAMBIO", {{"ID_MOVIMENTO_CONTRATO_CAMBIO", id++}, {"ID_CONTRATO_CAMBIO", 1},
                                                              {"ID_INVOICE", 500}, {"VALOR", valor}, {"ADIANTAMENTO", adiantamento},
                                                              {"DATA_MOVIMENTO", Dia(2024, 3, 1)}});
        NaInvoice([&](Invoice& f) {
            auto texto = [&](const char* campo) { return f.Q_Total->FieldByName(campo).DisplayText(); };
            EXPECT_EQ(f.Invoice().FieldByName("VALOR_MOEDA_VENDA").AsFloat(), 1000);
            EXPECT_EQ(texto("VALOR_ADIANTAMENTO"), c.adiantamento);
            EXPECT_EQ(texto("VALOR_LIQUIDO"), c.liquido);
            EXPECT_EQ(texto("VALOR_COMISSAO"), c.comissao);
            EXPECT_EQ(texto("VALOR_TOTAL"), c.total);
            EXPECT_EQ(texto("VALOR_SALDO"), c.saldo);
        });
    }
}

// Realized above its forecast: the account's difference is negative and drawn in
// red; an account under its forecast keeps the default colour.
TEST_F(InvoiceForm, RealizedAboveForecastShowsTheDifferenceInRed) {
    fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 1}, {"CONTA", 4101}, {"DESCRICAO", u"FRETE"}});
    fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 2}, {"CONTA", 4102}, {"DESCRICAO", u"SEGURO"}});
    for (int conta : {1, 2})
        fx.Insert("TARVO_VEN.INVOICE_DESPESA_PREVISAO", {{"ID_INVOICE_DESPESA_PREVISAO", conta}, {"ID_INVOICE", 500},
                                                         {"CODIGO_EMPRESA", 27}, {"CODIGO_CONTA_CONTABIL", conta}, {"VALOR", 100}});
    fx.Insert("TARVO_MAT.NOTA_ENTRADA", {{"SEQUENCIAL_NOTA_ENTRADA", 1}, {"NOTA_ENTRADA", 77}, {"CODIGO_EMPRESA", 27},
                                         {"CODIGO_FORNECEDOR", 1}});
    fx.Insert("TARVO_MAT.NOTA_ENTRADA_CUSTO", {{"ID_NOTA_ENTRADA_CUSTO", 1}, {"SEQUENCIAL_NOTA_ENTRADA", 1},
                                               {"CODIGO_CONTA_CONTABIL", 1}, {"VALOR", 150}});
    fx.Insert("TARVO_MAT.NOTA_ENTRADA_CUSTO", {{"ID_NOTA_ENTRADA_CUSTO", 2}, {"SEQUENCIAL_NOTA_ENTRADA", 1},
                                               {"CODIGO_CONTA_CONTABIL", 2}, {"VALOR", 60}});
    fx.Insert("TARVO_MAT.NOTA_ENTRADA_INVOICE", {{"SEQUENCIAL_NOTA_ENTRADA", 1}, {"ID_INVOICE", 500}});
    NaInvoice([&](Invoice& f) {
        Ativa(f, f.TabDespesas);
        EXPECT_EQ(f.PageControl2->ActivePage(), f.TabDespesasPrevistas);
        ui::LevelGrid& g = *f.grdDespesas;
        int coluna = -1;
        for (int i = 0; i < g.Model().columnCount(); ++i)
            if (g.ColumnTitle(0, i) == u"Diferença") coluna = i;
        ASSERT_GE(coluna, 0);
        QStringList vermelhas, outras;
        for (int linha = 0; linha < int(g.Rows().size()); ++linha) {
            if (g.Rows()[std::size_t(linha)].kind != ui::LevelRow::Kind::Record) continue;
            const QVariant cor = g.Model().data(g.Model().index(linha, coluna), Qt::ForegroundRole);
            (cor.isValid() && cor.value<QColor>() == QColor(Qt::red) ? vermelhas : outras) << g.CellText(linha, coluna);
        }
        EXPECT_EQ(vermelhas, QStringList{"-50,00"});
        EXPECT_EQ(outras, QStringList{"40,00"});
        EXPECT_EQ(f.Q_NotasDespesa->RecordCount(), 2);
    });
}

// The exchange-contract lists take rows, edits and commands only where the
// company links contracts to invoices and the invoice may be edited; their own
// read-only columns stay so.
TEST_F(InvoiceForm, ContractListsAreEditableOnlyWhereContractsAreLinked) {
    const struct { int vincula, osgt; bool edita; } casos[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.vincula << "/" << c.osgt);
        Parametro("PERMITE_VINC_CONTRATO_INVOICE", c.vincula);
        Parametro("UTILIZA_INTEGRACAO_OSGT", c.osgt);
        Parametro("OSGT_PERMITE_EDITAR_INVOICE", 0);
        NaInvoice([&](Invoice& f) {
            Ativa(f, f.TabContratoCambio);
            for (ui::LevelGrid* g : {f.grdAdiantamento, f.grdAplicacao}) {
                EXPECT_EQ(g->ReadOnly(), !c.edita) << g->Name().toStdString();
                EXPECT_EQ(g->NewRowCaption().isEmpty(), !c.edita) << g->Name().toStdString();
                EXPECT_EQ(g->ColumnByField(0, "VALOR")->readOnly, !c.edita) << g->Name().toStdString();
                EXPECT_TRUE(g->ColumnByField(0, "NOME_BANCO")->readOnly) << g->Name().toStdString();
            }
            for (ui::Button* b : {f.btnIncluirAdiantamentoContrato, f.btnExcluirAplicacoesContrato})
                EXPECT_EQ(b->isVisibleTo(&f), c.vincula == 1) << b->Name().toStdString();
        });
    }
}

// Under the integration without invoice editing a history entry and the current
// forecast open for viewing only, whatever the button; with no forecast nothing
// opens.
TEST_F(InvoiceForm, UnderTheIntegrationHistoryAndForecastOpenForViewingOnly) {
    Parametro("UTILIZA_INTEGRACAO_OSGT", 1);
    Parametro("OSGT_PERMITE_EDITAR_INVOICE", 0);
    fx.Insert("TARVO_VEN.ORDEM_VENDA_HISTORICO", {{"ID_ORDEM_VENDA_HISTORICO", 1}, {"ID_INVOICE", 500},
                                                  {"ID_SITUACAO_INVOICE", 1}, {"DATA", Dia(2024, 3, 2)}});
    NaInvoice([&](Invoice& f) {
        EXPECT_EQ(f.Parametro_OSGT, 1);
        EXPECT_FALSE(f.B_Grava->Enabled());
        for (ui::LevelGrid* g : {f.grdEnvioBanco, f.grdHistorico, f.grdPedidosGerados}) {
            EXPECT_TRUE(g->ReadOnly()) << g->Name().toStdString();
            EXPECT_TRUE(g->ColumnByField(0, g->Level(0).columns.back().field)->readOnly) << g->Name().toStdString();
        }
        Ativa(f, f.TabHistorico);
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalheInvoiceHistorico", [&](ui::Form& h) {
            auto& hist = static_cast<Historico&>(h);
            for (ui::Control* c : std::initializer_list<ui::Control*>{hist.dbdData, hist.dbeSituacao, hist.b_Situacao,
                                                                      hist.dbmDescricao, hist.B_Grava, hist.B_Novo})
                EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
            // Opening the entry stamped its change; leaving gives it up.
            dialogs.ExpectMessage(kPergunta).Answer(ui::mrNo);
            h.SetModalResult(ui::mrCancel);
        });
        f.b_Add_DocumentoClick(f.b_Alt_Documento);
        // No forecast yet: no button opens anything.
        f.btnInserirDespesasPrevisaoClick(f.btnInserirDespesasPrevisao);
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 1}, {"CONTA", 4101}, {"DESCRICAO", u"FRETE"}});
        fx.Insert("TARVO_VEN.INVOICE_DESPESA_PREVISAO", {{"ID_INVOICE_DESPESA_PREVISAO", 1}, {"ID_INVOICE", 500},
                                                         {"CODIGO_EMPRESA", 27}, {"CODIGO_CONTA_CONTABIL", 1}, {"VALOR", 10}});
        f.Q_DespesasPrevisao->Close();
        for (ui::Button* botao : {f.btnInserirDespesasPrevisao, f.btnExcluirDespesasPrevisao}) {
            dialogs.ExpectModal("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", [&](ui::Form& p) {
                auto& prev = static_cast<Previsao&>(p);
                EXPECT_EQ(prev.MainTable->State(), db::DataSetState::Edit);
                for (ui::Control* c :
                     std::initializer_list<ui::Control*>{prev.dbdDataPrevisao, prev.dbeConta, prev.b_Conta, prev.dbeValor, prev.B_Grava})
                    EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
                p.SetModalResult(ui::mrCancel);
            });
            f.btnInserirDespesasPrevisaoClick(botao);
        }
        EXPECT_EQ(fx.Count("TARVO_VEN.INVOICE_DESPESA_PREVISAO"), 1);
    });
}

// The generated orders are read the first time their tab shows; leaving and coming
// back keeps them; the next showing of the form reads them again.
TEST_F(InvoiceForm, GeneratedOrdersAreReadOncePerShowing) {
    fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 500}, {"ID_INVOICE", 500}, {"NUMERO_CONTAINER", u"MSCU1"},
                                      {"SEQUENCIAL_PEDIDO", 9}});
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 9}, {"CODIGO_EMPRESA", 27}, {"CODIGO_CLIENTE", 1},
                                   {"CODIGO_REPRESENTANTE", 1}, {"DATA_EMISSAO", Dia(2024, 3, 5)}});
    fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", 1}, {"CODIGO_PRODUTO", 101}, {"DESCRICAO", u"PICANHA"}});
    fx.Insert("TARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 1}, {"SEQUENCIAL_PEDIDO", 9}, {"SEQUENCIAL_PRODUTO", 1},
                                        {"QUANTIDADE", 1200.5}});
    int vez = 0;
    NaInvoice(
        [&](Invoice& f) {
            Ativa(f, f.TabPedidosGerados);
            EXPECT_EQ(f.Q_PedidosGerados->RecordCount(), vez + 1);
            EXPECT_EQ(f.Q_PedidosGerados->FieldByName("QUANTIDADE").DisplayText(), "1.200,500");
            if (vez == 0)
                fx.Insert("TARVO_VEN.ITEM_PEDIDO", {{"SEQUENCIAL_ITEM_PEDIDO", 2}, {"SEQUENCIAL_PEDIDO", 9},
                                                    {"SEQUENCIAL_PRODUTO", 1}, {"QUANTIDADE", 3}});
            Ativa(f, f.TabGeral);
            Ativa(f, f.TabPedidosGerados);
            EXPECT_EQ(f.Q_PedidosGerados->RecordCount(), vez + 1);
            ++vez;
        },
        2);
}

// A dispatch to the bank is written at its post and gone at its delete; a history
// entry needs its situation, and the one given is stored with who made it.
TEST_F(InvoiceForm, DispatchAndHistoryRowsAreWrittenAtOnce) {
    NaInvoice([&](Invoice& f) {
        Ativa(f, f.TabEnvioDocumentos);
        EXPECT_FALSE(f.grdEnvioBanco->ReadOnly());
        EXPECT_FALSE(f.grdEnvioBanco->ColumnByField(0, "NUMERO_COURRIER")->readOnly);
        f.b_adiciona->Click();
        f.Q_InvoiceEnvioBanco->FieldByName("NUMERO_COURRIER").SetValue(u"DHL 123");
        f.Q_InvoiceEnvioBanco->Post();
        EXPECT_EQ(Escalar("SELECT NUMERO_COURRIER FROM \"TARVO_VEN.INVOICE_ENVIO_BANCO\" WHERE ID_INVOICE = 500").AsString(), "DHL 123");
        dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
        f.b_exclui->Click();
        EXPECT_EQ(fx.Count("TARVO_VEN.INVOICE_ENVIO_BANCO"), 0);

        Ativa(f, f.TabHistorico);
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalheInvoiceHistorico", [&](ui::Form& h) {
            auto& hist = static_cast<Historico&>(h);
            hist.MainTable->FieldByName("DESCRICAO").SetValue(u"ENVIADA");
            dialogs.ExpectMessage("É obrigatório informar a situação da Invoice!");
            Grava(h);
            EXPECT_EQ(hist.MainTable->State(), db::DataSetState::Insert);
            hist.MainTable->FieldByName("ID_SITUACAO_INVOICE").SetValue(1);
            hist.dbeSituacaoExit(hist.dbeSituacao);
            EXPECT_EQ(hist.MainTable->FieldByName("DESCRICAO_SITUACAO").AsString(), "EMBARCADA");
            ui::FormDriver(h).Click("B_Grava");
        });
        f.b_Add_Documento->Click();
        EXPECT_EQ(Escalar("SELECT USUARIO_CRIACAO || '/' || ID_SITUACAO_INVOICE || '/' || DESCRICAO"
                          " FROM \"TARVO_VEN.ORDEM_VENDA_HISTORICO\" WHERE ID_INVOICE = 500")
                      .AsString(),
                  "DEMO/1/ENVIADA");
        EXPECT_EQ(f.Q_OrdemVendaHistorico->RecordCount(), 1);
    });
}

// "Sair" outside the integration posts and writes the invoice as it is; once the
// invoices grid opened it under the integration, leaving asks as any record form.
TEST_F(InvoiceForm, LeavingWritesTheInvoiceOnlyOutsideTheIntegration) {
    const struct {
        double osgt;
        const char* navio;
    } casos[] = {{0, "NOVO NAVIO"}, {1, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.osgt);
        Run("UPDATE TARVO_VEN.INVOICE SET NOME_NAVIO = NULL");
        NaInvoice([&](Invoice& f) {
            f.Parametro_OSGT = c.osgt;
            f.Invoice().FieldByName("NOME_NAVIO").SetValue(u"NOVO NAVIO");
            if (c.osgt != 0) dialogs.ExpectMessage(kPergunta).Answer(ui::mrNo);
            ui::FormDriver(f).Click("B_Sair");
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(Escalar("SELECT NOME_NAVIO FROM \"TARVO_VEN.INVOICE\" WHERE ID_INVOICE = 500").AsString(), c.navio);
    }
}

// The account of a forecast is an active leaf account of the row's company or of
// its head company; any other number clears the account.
TEST_F(InvoiceForm, ForecastAccountIsAnActiveLeafOfTheCompanyOrItsHead) {
    fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 27}, {"CODIGO_EMPRESA_FILIAL", 28}});
    const struct {
        int codigo, conta, empresa, ativa;
        db::Value pai;
        bool aceita;
    } contas[] = {
        {10, 4101, 27, 1, db::Value(), true},   // of the head company
        {11, 4102, 28, 1, db::Value(), true},   // of the row's company
        {12, 4103, 28, 1, db::Value(), false},  // has a child account
        {13, 4113, 28, 1, 12, true},
        {14, 4104, 28, 0, db::Value(), false},  // inactive
        {15, 4105, 99, 1, db::Value(), false},  // of another company
    };
    for (const auto& c : contas)
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", c.codigo}, {"CONTA", c.conta},
                                               {"CODIGO_EMPRESA", c.empresa}, {"ATIVA", c.ativa},
                                               {"CODIGO_CONTA_PAI", c.pai}, {"DESCRICAO", QStringLiteral("CONTA %1").arg(c.conta)}});
    NaInvoice([&](Invoice& f) {
        Ativa(f, f.TabDespesas);
        dialogs.ExpectModal("F_OrdemVendaExportacaoDetalheInvoiceDespesasPrevisao", [&](ui::Form& p) {
            auto& prev = static_cast<Previsao&>(p);
            db::DataSet& linha = *prev.MainTable;
            EXPECT_EQ(linha.FieldByName("CODIGO_EMPRESA").AsInteger(), 27);
            EXPECT_EQ(linha.FieldByName("USUARIO_CRIACAO").AsString(), "DEMO");
            linha.FieldByName("CODIGO_EMPRESA").SetValue(28);
            for (const auto& c : contas) {
                SCOPED_TRACE(c.conta);
                linha.FieldByName("CONTA").SetValue(c.conta);
                prev.dbeContaExit(prev.dbeConta);
                EXPECT_EQ(linha.FieldByName("CODIGO_CONTA_CONTABIL").AsInteger(), c.aceita ? c.codigo : 0);
                EXPECT_EQ(linha.FieldByName("DESCRICAO_CONTA_CONTABIL").IsNull(), !c.aceita);
            }
            dialogs.ExpectMessage(kPergunta).Answer(ui::mrNo);
            p.SetModalResult(ui::mrCancel);
        });
        f.btnInserirDespesasPrevisaoClick(f.btnInserirDespesasPrevisao);
        EXPECT_EQ(f.Q_DespesasPrevisao->RecordCount(), 0);
    });
}

}  // namespace
