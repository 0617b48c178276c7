#pragma once
// The order fixture with what the header's look-ups and the proforma read: the
// parties named (entity 1 active, 2 inactive), currencies 1 (R$) and 2 (US$),
// payment forms ADV (30% advance, every company) and EXC (no advance, company 28
// only), ports 10 (of China, 1600) and 20 (of country 2, 2000), language 5, the
// shared search dialog, and a record form opened on an order with a script.
#include "OrdemVendaFixture.h"
#include "export_sales/U_OrdemVendaConsultas.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Field.h"
#include "tests/support/RespostaPesquisa.h"

using Detalhe = U_OrdemVendaExportacaoDetalhe::TF_OrdemVendaExportacaoDetalhe;

class OrdemVendaCabecalhoFixture : public OrdemVendaFixture {
public:
    void SetUp() override {
        OrdemVendaFixture::SetUp();
        Run("UPDATE TARVO_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'DESPACHANTE ' || CODIGO_FORNECEDOR");
        Run("UPDATE TARVO_FIN.REPRESENTANTE SET RAZAO_SOCIAL = 'AGENTE ' || CODIGO_REPRESENTANTE");
        fx.Insert("TARVO_FIS.PAIS", {{"ID_PAIS", 2}, {"CODIGO_PAIS", 2000}, {"DESCRICAO", u"OUTRO"}});
        fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 1}, {"DESCRICAO", u"REAL"}, {"CIFRA", u"R$"}});
        fx.Insert("TARVO_FIN.INDICE", {{"CODIGO_INDICE", 2}, {"DESCRICAO", u"DOLAR"}, {"CIFRA", u"US$"}});
        fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 1}, {"CODIGO_FORMA_PAGAMENTO", u"ADV"},
                                                          {"DESCRICAO", u"ANTECIPADO"}, {"PERCENTUAL_ADIANTAMENTO", 30}});
        fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 2}, {"CODIGO_FORMA_PAGAMENTO", u"EXC"},
                                                          {"DESCRICAO", u"EXCLUSIVA"}, {"PERCENTUAL_ADIANTAMENTO", 0},
                                                          {"TODAS_EMPRESAS", 0}});
        fx.Insert("TARVO_VEN.FORMA_PAGAMENTO_EXPORTACAO_EMP", {{"ID_FORMA_PAGAMENTO_EXPORTACAO", 2}, {"CODIGO_EMPRESA", 28}});
        fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", 10}, {"DESCRICAO", u"XANGAI"}, {"ID_PAIS", 1}});
        fx.Insert("TARVO_VEN.PORTO", {{"SEQUENCIAL_PORTO", 20}, {"DESCRICAO", u"LONGE"}, {"ID_PAIS", 2}});
        fx.Insert("TARVO_PCP.IDIOMA", {{"ID_IDIOMA", 5}, {"DESCRICAO", u"INGLES"}});
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        OrdemVendaFixture::TearDown();
    }

    // Opens the record form on the order and runs the script; what it changed is
    // dropped.
    void NoRegistro(int id, const std::function<void(Detalhe&, db::DataSet&)>& script) {
        ComLista([&](TF_OrdemVendaExportacao& lista) {
            Altera(lista, id, [&](ui::Form& f) {
                script(static_cast<Detalhe&>(f), *lista.MainTable);
                lista.MainTable->Cancel();
                f.SetModalResult(ui::mrCancel);
            });
        });
    }

    // Runs `abre` with the search answered: `escolha` chosen in column `coluna`
    // (Null: cancelled); gives the values that column listed.
    QStringList Pesquisa(const std::function<void()>& abre, const char* coluna, const db::Value& escolha = {}) {
        return testsupport::RespondePesquisa(dialogs, *pesquisa, abre, coluna, escolha);
    }

    // Leaves the edit of the order's column as the user does.
    static void Sai(Detalhe& d, const char* campo) { U_OrdemVendaConsultas::SaidaDaColuna(d, campo); }
    static const U_OrdemVendaConsultas::TCampoCabecalho& Linha(const char* campo) {
        return *U_OrdemVendaConsultas::CampoDaColuna(campo);
    }

    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;
};
