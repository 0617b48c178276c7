// The invoices of an export order: the automatic number drawn from the head
// company's counter (also by two workstations at once), the defaults a new invoice
// takes, the refusals before one is added, the commission question of a changed
// invoice, the transport captions and the totals of an invoice.
#include <QTemporaryDir>
#include <set>
#include <thread>

#include "OrdemVendaFixture.h"
#include "export_sales/U_InvoiceOrdem.h"
#include "export_sales/U_InvoiceOrdemBanco.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheInvoice.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/db/Connection.h"
#include "platform/db/NativeStatement.h"
#include "platform/db/Field.h"
#include "platform/ui/ComCtrls.h"

namespace {

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
namespace Banco = U_InvoiceOrdemBanco;
using FormInvoice = U_OrdemVendaExportacaoDetalheInvoice::TF_OrdemVendaExportacaoDetalheInvoice;

class InvoiceOrdem : public OrdemVendaFixture {
protected:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1, NUMERO_REFERENCIA_FRIGORIFICO = 'REF-100'");
        fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 27}, {"CODIGO_EMPRESA_FILIAL", 27}});
        fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 27}, {"CODIGO_EMPRESA_FILIAL", 28}});
    }
    // Opens the record form on the order, shows the invoices and runs the script.
    void NasInvoices(int id, const std::function<void(Detalhe&)>& script, int empresa = 27) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            if (empresa != 27) {
                lista.SelecionaEmpresa(empresa);
                lista.B_Localiza->Click();
            }
            Altera(lista, id, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                d.PageControl1->SetActivePage(d.TabInvoices);
                script(d);
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
        });
    }
    db::Value DaInvoice(int id, const char* coluna) {
        db::Params p;
        p.Add(QStringLiteral("ID"), id);
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.INVOICE" WHERE ID_INVOICE = :ID)").arg(coluna), p);
    }
    db::Value Contador(int empresa) {
        db::Params p;
        p.Add(QStringLiteral("E"), empresa);
        return fx.Scalar(R"(SELECT ULTIMO_NUMERO_INVOICE FROM "TARVO_VEN.PARAMETRO_EXPORTACAO" WHERE CODIGO_EMPRESA = :E)", p);
    }
    // "Inclui Item" on the invoice level: the invoice form opens on the new
    // invoice, which is saved as its defaults make it.
    void Inclui(Detalhe& d) {
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheInvoice"),
                            [](ui::Form& f) { ui::FormDriver(f).Click(QStringLiteral("B_Grava")); });
        d.b_adiciona->Click();
    }
    static void Porto(testsupport::DbFixture& fx, int id, const char* nome) {
        fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", id}, {"DESCRICAO", QString::fromLatin1(nome)}});
    }
};

// The counter goes up before it is read; a number an invoice already carries is
// skipped; the suffix follows a slash; no parameter row of the head gives no number.
TEST_F(InvoiceOrdem, AutomaticNumberSkipsNumbersInUseAndCarriesTheSuffix) {
    const struct {
        db::Value contador;
        const char* sufixo;
        std::vector<const char*> usados;
        const char* numero;
        int contadorDepois;
    } casos[] = {
        {41, "VT", {"42/VT"}, "43/VT", 43},
        {41, "", {"42", "43"}, "44", 44},
        {db::Value(), "", {}, "1", 1},
        {41, "VT", {"42"}, "42/VT", 42},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        Run("DELETE FROM TARVO_VEN.INVOICE");
        Parametro("ULTIMO_NUMERO_INVOICE", c.contador);
        Parametro("SUFIXO_NUMERACAO_INVOICE", QString::fromLatin1(c.sufixo));
        int id = 1;
        for (const char* usado : c.usados)
            fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", id++}, {"NUMERO_INVOICE", QString::fromLatin1(usado)}});
        EXPECT_EQ(Banco::ProximoNumeroInvoice(27), c.numero);
        EXPECT_EQ(Contador(27).AsInteger(), c.contadorDepois);
    }
    EXPECT_EQ(Banco::ProximoNumeroInvoice(99), "");
}

// Two workstations drawing numbers of one head company at the same time: each
// number is drawn once, and the counter ends at the count of numbers drawn.
TEST(InvoiceNumeroConcorrente, TwoConnectionsNeverDrawOneNumber) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("tarvo.db"));
    db::Connection a, b;
    a.Open(arquivo);
    a.ExecuteScript(QStringLiteral(R"(CREATE TABLE "TARVO_VEN.PARAMETRO_EXPORTACAO" (CODIGO_EMPRESA NUMBER PRIMARY KEY,)"
                                   R"( ULTIMO_NUMERO_INVOICE NUMBER, SUFIXO_NUMERACAO_INVOICE VARCHAR2(10));)"
                                   R"(CREATE TABLE "TARVO_VEN.INVOICE" (ID_INVOICE NUMBER, NUMERO_INVOICE VARCHAR2(30));)"
                                   R"(INSERT INTO "TARVO_VEN.PARAMETRO_EXPORTACAO" VALUES (27, 0, 'VT'))"));
    b.Open(arquivo);
    for (db::Connection* c : {&a, &b}) {
        c->SetDialect(std::make_shared<oracle::OracleDialect>());
        c->SetBusyTimeout(30000);
    }
    constexpr int kPorEstacao = 40;
    std::vector<QString> numerosA, numerosB;
    auto estacao = [](db::Connection& c, std::vector<QString>& numeros) {
        for (int i = 0; i < kPorEstacao; ++i) numeros.push_back(Banco::ProximoNumeroInvoice(c, 27));
    };
    std::thread ta(estacao, std::ref(a), std::ref(numerosA));
    std::thread tb(estacao, std::ref(b), std::ref(numerosB));
    ta.join();
    tb.join();
    std::set<QString> todos(numerosA.begin(), numerosA.end());
    todos.insert(numerosB.begin(), numerosB.end());
    EXPECT_EQ(todos.size(), std::size_t(2 * kPorEstacao));
    EXPECT_TRUE(todos.count(QStringLiteral("1/VT")) && todos.count(QStringLiteral("80/VT")));
    db::NativeStatement contador = a.Prepare(QStringLiteral("SELECT ULTIMO_NUMERO_INVOICE FROM TARVO_VEN.PARAMETRO_EXPORTACAO"));
    ASSERT_TRUE(contador.Step());
    EXPECT_EQ(contador.ColumnValue(0).AsInteger(), 2 * kPorEstacao);
}

// An invoice added to a branch's order takes its number from the head company's
// counter and suffix and is written at once; a second invoice copies the transport
// of the last one, which names its company and both ports.
TEST_F(InvoiceOrdem, NewInvoicesTakeTheHeadCompanysNumberAndTheLastInvoicesTransport) {
    Ordem(101, {{"CODIGO_EMPRESA", 28}, {"CODIGO_AGENTE", 1}, {"CODIGO_DESPACHANTE", 1}, {"PERCENTUAL_COMISSAO", 2.5},
                {"DADOS_BANCO", u"BANCO X"}});
    Parametro("NUMERACAO_AUTOMATICA_INVOICE", 1, 28);
    Parametro("ULTIMO_NUMERO_INVOICE", 41, 27);
    Parametro("SUFIXO_NUMERACAO_INVOICE", u"VT", 27);
    Parametro("ULTIMO_NUMERO_INVOICE", 7, 28);
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 900}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"42/VT"}});
    fx.Insert("TARVO_VEN.COMPANHIA_TRANSPORTE", {{"ID_COMPANHIA_TRANSPORTE", 5}, {"DESCRICAO", u"NAVEGADORA"}});
    Porto(fx, 11, "SANTOS");
    Porto(fx, 12, "QINGDAO");
    NasInvoices(101, [&](Detalhe& d) {
        Inclui(d);
        ASSERT_EQ(d.Q_Invoice->RecordCount(), 1);
        const int primeira = d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger();
        EXPECT_EQ(DaInvoice(primeira, "NUMERO_INVOICE").AsString(), "43/VT");
        EXPECT_EQ(DaInvoice(primeira, "MODO_TRANSPORTE").AsString(), "M");
        EXPECT_EQ(DaInvoice(primeira, "CODIGO_EMPRESA_FATURAMENTO").AsInteger(), 28);
        EXPECT_EQ(DaInvoice(primeira, "PERCENTUAL_COMISSAO").AsFloat(), 2.5);
        EXPECT_EQ(DaInvoice(primeira, "DADOS_BANCO_COMISSAO").AsString(), "BANCO X");
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_EMPRESA_FATURAMENTO").AsString(), "Ventana 28");
        EXPECT_EQ(d.Q_Invoice->FieldByName("CODIGO_DESPACHANTE").AsInteger(), 1);
        EXPECT_EQ(Contador(27).AsInteger(), 43);
        EXPECT_EQ(Contador(28).AsInteger(), 7);

        Run(QStringLiteral("UPDATE TARVO_VEN.INVOICE SET ID_COMPANHIA_TRANSPORTE = 5, PORTO_ORIGEM = 11, PORTO_DESTINO = 12,"
                           " MODO_TRANSPORTE = 'A', DADOS_BANCO = 'CONTA 1' WHERE ID_INVOICE = %1")
                .arg(primeira));
        Inclui(d);
        ASSERT_EQ(d.Q_Invoice->RecordCount(), 2);
        const int segunda = d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger();
        EXPECT_EQ(DaInvoice(segunda, "NUMERO_INVOICE").AsString(), "44/VT");
        for (const char* c : {"ID_COMPANHIA_TRANSPORTE", "PORTO_ORIGEM", "PORTO_DESTINO", "MODO_TRANSPORTE", "DADOS_BANCO"})
            EXPECT_EQ(DaInvoice(segunda, c).AsString(), DaInvoice(primeira, c).AsString()) << c;
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_PORTO_DESTINO").AsString(), "QINGDAO");
        EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_MODO_TRANSPORTE").AsString(), "Aéreo");

        // Deleted, it is gone from the database at once.
        dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
        d.b_exclui->Click();
        EXPECT_TRUE(DaInvoice(segunda, "ID_INVOICE").IsNull());
    }, 28);
}

// The first invoice, or one after an invoice lacking its transport company, takes
// the ports of the order's proforma.
TEST_F(InvoiceOrdem, WithoutACompleteLastInvoiceTheProformaGivesThePorts) {
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 900}, {"ID_ORDEM_VENDA", 100}, {"PORTO_ORIGEM", 31}, {"PORTO_DESTINO", 32}});
    ComLista([&](TF_OrdemVendaExportacao& lista) {
        lista.F_OrdemVendaExportacaoDetalhe->Q_Proforma->SQL().Assign(
            {"SELECT 11 PORTO_ORIGEM, 12 PORTO_DESTINO, 'SANTOS' DESCRICAO_PORTO_ORIGEM, 'QINGDAO' DESCRICAO_PORTO_DESTINO",
             "  FROM DUAL WHERE :ID_ORDEM_VENDA = 100 AND :CODIGO_EMPRESA = 27"});
        Altera(lista, 100, [&](ui::Form& f) {
            auto& d = static_cast<Detalhe&>(f);
            d.PageControl1->SetActivePage(d.TabInvoices);
            Inclui(d);
            EXPECT_EQ(d.Q_Invoice->FieldByName("DESC_PORTO_ORIGEM").AsString(), "SANTOS");
            const int id = d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger();
            EXPECT_EQ(DaInvoice(id, "PORTO_ORIGEM").AsInteger(), 11);
            EXPECT_EQ(DaInvoice(id, "PORTO_DESTINO").AsInteger(), 12);
            f.SetModalResult(ui::mrCancel);
        });
    });
}

// Without an agent for a commission, or without an importer, no invoice is added.
TEST_F(InvoiceOrdem, AddIsRefusedWithoutAgentOrImporter) {
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = NULL");
    NasInvoices(100, [&](Detalhe& d) {
        dialogs.ExpectMessage("Para inserir uma Invoice é necessário informar um Agente na Ordem de Venda para calcular comissão.");
        d.b_adiciona->Click();
        EXPECT_EQ(d.Q_Invoice->State(), db::DataSetState::Browse);
    });
    Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1, TIPO_COMISSAO = 'S'");
    NasInvoices(100, [&](Detalhe& d) {
        d.MainTable->FieldByName("CODIGO_CLIENTE").Clear();
        // The order cannot be saved without its importer: the list's check says so first.
        dialogs.ExpectMessage();
        try {
            d.b_adiciona->Click();
        } catch (const Abort&) {
        }
        EXPECT_EQ(d.Q_Invoice->State(), db::DataSetState::Browse);
        // The order keeps its cleared importer unsaved: leaving asks about it.
        dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    });
    EXPECT_EQ(fx.Count("TARVO_VEN.INVOICE"), 0);
}

// The importer check of a new invoice names the importer and goes to its tab.
TEST_F(InvoiceOrdem, NewInvoiceWithoutImporterGoesToTheSaleTab) {
    NasInvoices(100, [&](Detalhe& d) {
        d.Invoices->Q_InvoiceAfterOpen(*d.Q_Invoice);
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = NULL");
        d.MainTable->Edit();
        d.MainTable->FieldByName("CODIGO_CLIENTE").Clear();
        d.MainTable->Post();
        d.MainTable->ApplyUpdates();
        d.MainTable->CommitUpdates();
        dialogs.ExpectMessage("É necessário informar o importador!");
        EXPECT_THROW(d.Q_Invoice->Append(), Abort);
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabDados);
    });
}

// Changing the commission of an invoice whose container was billed asks first; No
// cancels the change. Another change asks nothing.
TEST_F(InvoiceOrdem, CommissionChangeOfABilledInvoiceAsksFirst) {
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"1"},
                                    {"PERCENTUAL_COMISSAO", 1}, {"TIPO_COMISSAO", u"G"}});
    fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 1}, {"ID_INVOICE", 1}, {"SITUACAO", u"F"}});
    NasInvoices(100, [&](Detalhe& d) {
        db::Query& q = *d.Q_Invoice;
        q.Edit();
        q.FieldByName("OBSERVACAO").SetAsString("SO A OBSERVACAO");
        q.Post();
        EXPECT_EQ(DaInvoice(1, "OBSERVACAO").AsString(), "SO A OBSERVACAO");

        for (int resposta : {ui::mrNo, ui::mrYes}) {
            q.Edit();
            q.FieldByName("PERCENTUAL_COMISSAO").SetAsFloat(resposta == ui::mrNo ? 3 : 4);
            dialogs.ExpectMessage("Deseja calcular comissão?").Answer(resposta);
            if (resposta == ui::mrNo) {
                dialogs.ExpectMessage("Operação cancelada pelo Usuário");
                EXPECT_THROW(q.Post(), Abort);
                EXPECT_EQ(q.State(), db::DataSetState::Browse);
            } else {
                q.Post();
            }
        }
        EXPECT_EQ(DaInvoice(1, "PERCENTUAL_COMISSAO").AsFloat(), 4);
    });
}

// An invoice of an inactive agent or forwarder is not posted.
TEST_F(InvoiceOrdem, InactiveAgentOrForwarderStopsThePost) {
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"1"}});
    const std::pair<const char*, const char*> casos[] = {
        {"CODIGO_AGENTE", "Atenção! Esse Comag encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_DESPACHANTE", "Atenção! Esse Despachante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}};
    NasInvoices(100, [&](Detalhe& d) {
        for (const auto& [campo, mensagem] : casos) {
            SCOPED_TRACE(campo);
            d.Q_Invoice->Edit();
            d.Q_Invoice->FieldByName(campo).SetAsInteger(2);
            dialogs.ExpectMessage(QString::fromUtf8(mensagem));
            EXPECT_THROW(d.Q_Invoice->Post(), Abort);
            d.Q_Invoice->Cancel();
        }
    });
    EXPECT_TRUE(DaInvoice(1, "CODIGO_AGENTE").IsNull());
}

// The vessel, document and dead-line columns follow the current invoice's mode.
TEST_F(InvoiceOrdem, TransportCaptionsFollowTheMode) {
    const struct {
        const char* modo;
        const char* navio;
        const char* numero;
        const char* data;
        bool deadLine;
    } casos[] = {{"A", "No. Vôo", "Número AWB", "Data AWB", true},
                 {"R", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
                 {"X", "No. Veículo", "Número Doc. Transporte", "Data Doc. Transporte", false},
                 {"M", "Navio", "Número BL", "Data BL", true}};
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"MODO_TRANSPORTE", u"A"}});
    NasInvoices(100, [&](Detalhe& d) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.modo);
            Run(QStringLiteral("UPDATE TARVO_VEN.INVOICE SET MODO_TRANSPORTE = '%1'").arg(c.modo));
            d.Q_Invoice->Close();
            d.Q_Invoice->Open();
            auto coluna = [&](const char* campo) { return d.grdInvoice->ColumnByField(0, campo); };
            EXPECT_EQ(coluna("NOME_NAVIO")->title, QString::fromUtf8(c.navio));
            EXPECT_EQ(coluna("NUMERO_BL")->title, QString::fromUtf8(c.numero));
            EXPECT_EQ(coluna("DATA_BL")->title, QString::fromUtf8(c.data));
            EXPECT_EQ(coluna("DEAD_LINE_CARGA")->visible, c.deadLine);
        }
    });
}

// The dataset values the shipped quantities; the recomputation the ordered ones,
// with the outgoing invoices' total when there is one; an edit keeps the totals
// and tells whether the billing company is locked.
TEST_F(InvoiceOrdem, TotalsOfTheListAndOfTheRecomputation) {
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"VALOR_TAXA_CAMBIO", 5}});
    fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 1}, {"ID_INVOICE", 1}, {"VALOR_FRETE", 30}, {"SEQUENCIAL_PEDIDO", 9}});
    fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", 1}, {"ID_CONTAINER", 1}, {"TIPO_UNIDADE", u"P"},
                                              {"QUANTIDADE", 100}, {"PESO_EXPEDIDO", 90.129}, {"VALOR", 2}});
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 9}, {"SITUACAO", u"F"}});
    NasInvoices(100, [&](Detalhe& d) {
        db::Query& q = *d.Q_Invoice;
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MOEDA_VENDA").AsFloat(), 180.24);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_FRETE").AsFloat(), 30);
        EXPECT_EQ(q.FieldByName("VALOR_MOEDA_VENDA").DisplayText(), "180,24");
        d.RecalculaTotalInvoice();
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MOEDA_VENDA").AsFloat(), 200);
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MOEDA_NACIONAL").AsFloat(), 1000);
        fx.Insert("TARVO_MAT.NOTA_SAIDA", {{"SEQUENCIAL_NOTA_SAIDA", 1}, {"SEQUENCIAL_PEDIDO", 9}, {"VALOR_TOTAL", 777}});
        d.RecalculaTotalInvoice();
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MOEDA_NACIONAL").AsFloat(), 777);
        EXPECT_EQ(q.GetUpdateStatus(), db::UpdateStatus::Unmodified);

        q.Edit();
        EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_MOEDA_VENDA").AsFloat(), 200);
        EXPECT_TRUE(d.Invoices->empresaFaturamentoTravada);
        q.Cancel();
    });
}

// With the invoice form in the library, a new invoice opens in it with its number
// left to the post; an invoice of a billed sales order keeps its billing company;
// under the integration without invoice editing the form cannot save.
TEST_F(InvoiceOrdem, InvoiceFormOpensForNewAndChangedInvoices) {
    Parametro("NUMERACAO_AUTOMATICA_INVOICE", 1);
    Parametro("ULTIMO_NUMERO_INVOICE", 9);
    fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 900}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"A"}});
    fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", 900}, {"ID_INVOICE", 900}, {"SEQUENCIAL_PEDIDO", 9}});
    fx.Insert("TARVO_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", 9}, {"SITUACAO", u"F"}});
    for (int integra : {0, 1}) {
        SCOPED_TRACE(integra);
        Parametro("UTILIZA_INTEGRACAO_OSGT", integra);
        NasInvoices(100, [&](Detalhe& d) {
            auto* invoice = static_cast<FormInvoice*>(d.F_OrdemVendaExportacaoDetalheInvoice);
            if (!integra) {
                dialogs.ExpectModal(invoice->Name(), [&](ui::Form&) {
                    EXPECT_TRUE((*invoice->dbeNumeroInvoice).ReadOnly());
                    EXPECT_TRUE(d.Q_Invoice->FieldByName("NUMERO_INVOICE").IsNull());
                    ui::FormDriver(*invoice).Click("B_Grava");
                });
                d.b_adiciona->Click();
                EXPECT_EQ(DaInvoice(d.Q_Invoice->FieldByName("ID_INVOICE").AsInteger(), "NUMERO_INVOICE").AsString(), "10");
            }
            ASSERT_TRUE(d.Q_Invoice->Locate("ID_INVOICE", 900));
            dialogs.ExpectModal(invoice->Name(), [&](ui::Form& f) {
                EXPECT_FALSE((*invoice->dbeEmpresaFaturamento).Enabled());
                EXPECT_EQ(invoice->B_Grava->Enabled(), integra == 0);
                // The edit carried the invoice's totals over: leaving gives it up.
                dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
                f.SetModalResult(ui::mrCancel);
            });
            d.b_modifica->Click();
        });
    }
}

}  // namespace
