#pragma once
// Order 100 with one invoice (billing company 27), products 1 to 3 (codes 11 to
// 13) of which the order sells 1 and 2, and two local containers: 1 holds product
// 1 of company 27 in sequence 1, 2 is empty. NoContainer opens the container
// record form on one of them as "Altera Item" of the invoices does.
#include <functional>

#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaExportacaoDetalhe.h"
#include "export_sales/U_OrdemVendaExportacaoDetalheContainer.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"

class DetalheContainer : public OrdemVendaFixture {
protected:
    using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;
    using Container = U_OrdemVendaExportacaoDetalheContainer::TF_OrdemVendaExportacaoDetalheContainer;

    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_VEN.ORDEM_VENDA SET CODIGO_AGENTE = 1");
        fx.Insert("TARVO_VEN.INVOICE", {{"ID_INVOICE", 1}, {"ID_ORDEM_VENDA", 100}, {"NUMERO_INVOICE", u"INV-1"},
                                        {"MODO_TRANSPORTE", u"M"}, {"CODIGO_EMPRESA_FATURAMENTO", 27}});
        for (int p : {1, 2, 3})
            fx.Insert("TARVO_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p}, {"CODIGO_PRODUTO", 10 + p}, {"DESCRICAO", QStringLiteral("CORTE %1").arg(p)}});
        for (auto [id, produto, valor] : {std::tuple{1, 1, 5.3}, {2, 2, 4.95}})
            fx.Insert("TARVO_VEN.ORDEM_VENDA_ITEM", {{"ID_ORDEM_VENDA_ITEM", id}, {"ID_ORDEM_VENDA", 100}, {"SEQUENCIAL_PRODUTO", produto},
                                                     {"TIPO_UNIDADE", u"U"}, {"QUANTIDADE", 100}, {"VALOR_UNITARIO", valor},
                                                     {"VALOR_UNITARIO_FOB", valor - 0.15}, {"VALOR_FRETE", 0.15}});
        // Container 1 (local) holds product 1 of company 27 in sequence 1; container 2 is empty.
        for (auto [id, numero] : {std::pair{1, "MSCU1"}, {2, "MSCU2"}})
            fx.Insert("TARVO_VEN.CONTAINER", {{"ID_CONTAINER", id}, {"ID_INVOICE", 1}, {"NUMERO_CONTAINER", QString::fromLatin1(numero)},
                                              {"TIPO_ESTUFAGEM", u"L"}, {"CAMBIO", u"M"}, {"FRETE_COMPANHIA", 0},
                                              {"EXPORTACAO_INDIRETA", 0}});
        Item(1, 1, 1, 27, 1);
        Run("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 100 WHERE SEQUENCE_NAME LIKE 'TARVO_VEN.SQ_CONTAINER%'");
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        OrdemVendaFixture::TearDown();
    }
    void Item(const db::Value& id, int container, int produto, int empresa, int sequencia) {
        fx.Insert("TARVO_VEN.CONTAINER_PRODUTO", {{"ID_CONTAINER_PRODUTO", id}, {"ID_CONTAINER", container}, {"CODIGO_EMPRESA", empresa},
                                                  {"SEQUENCIA_EMBARQUE", sequencia}, {"SEQUENCIAL_PRODUTO", produto},
                                                  {"TIPO_UNIDADE", u"U"}, {"QUANTIDADE", 10}, {"VALOR", 5.3},
                                                  {"VALOR_UNITARIO_FOB", 5.3 - 0.15}, {"LOCAL_EXPEDICAO", u"L"}});
    }
    // Opens order 100 on its invoices and the container record form on container
    // `id` through "Altera Item"; the script runs in the container form, which is
    // left without saving when still open.
    void NoContainer(int id, const std::function<void(Container&, Detalhe&)>& script) {
        NaOrdem([&](Detalhe& d) { AbreContainer(d, id, script); });
    }
    // Order 100 open on its invoices, every level expanded; left unsaved.
    void NaOrdem(const std::function<void(Detalhe&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, 100, [&](ui::Form& f) {
                auto& d = static_cast<Detalhe&>(f);
                d.PageControl1->SetActivePage(d.TabInvoices);
                d.grdInvoice->FullExpand();
                script(d);
                if (f.isVisible()) f.SetModalResult(ui::mrCancel);
            });
        });
    }
    void AbreContainer(Detalhe& d, int id, const std::function<void(Container&, Detalhe&)>& script) {
        ASSERT_TRUE(d.Q_Container->Locate(QStringLiteral("ID_CONTAINER"), id));
        ASSERT_TRUE(d.grdInvoice->FocusRecord(1, d.Q_Container->RecNo() - 1));
        dialogs.ExpectModal(QStringLiteral("F_OrdemVendaExportacaoDetalheContainer"), [&](ui::Form& c) {
            script(static_cast<Container&>(c), d);
            if (c.isVisible()) {
                static_cast<Container&>(c).Cancela();
                c.SetModalResult(ui::mrCancel);
            }
        });
        ui::FormDriver(d).Click(QStringLiteral("b_modifica"));
    }
    db::Value Escalar(const QString& sql, int id) {
        db::Params p;
        p.Add("ID", id);
        return fx.Scalar(sql, p);
    }
    static db::Field& Campo(db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }
    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
};

