#pragma once
// The export parameters on a test database: companies 27 and 28 with valid
// references for every setting the save checks look up, company 27's stored row,
// the list shown as the opener shows it, and a change saved through the record
// form. The shared search dialog exists as the library's start-up creates it.
#include <QDir>
#include <functional>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_TARVO.h"
#include "platform/sys/Abort.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/FormDriver.h"
#include "purchasing/U_ParametroExportacao.h"
#include "tests/framework/LibraryFixture.h"

namespace parametro_exportacao_teste {

using U_ParametroExportacao::TF_ParametroExportacao;
using Linha = std::function<void(db::DataSet&)>;

inline double Campo(db::DataSet& d, const char* campo) { return d.FieldByName(QString::fromLatin1(campo)).AsFloat(); }

inline void Poe(db::DataSet& d, const char* campo, const db::Value& valor) {
    d.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

// Company 27 with valid references for every setting the checks look up:
// category 1 active, 2 (the stored one) and 3 deactivated; settlement types 1 (receiving, kind B),
// 2 (paying) and 3 (receiving, kind X); histories 10 (credit) and 11 (debit);
// commitments 500 (active, the company's, cost object 7) and 501 (inactive);
// cost objects 7, 8 and 10 active, 9 inactive; accounts numbered 500 (cost
// objects 7 and 8), 600 (cost object 7) and 700 (with a sub-account);
// collection instructions 1 (due date), 2 (original due date), 3 (rebate).
class ParametroExportacao : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        for (int empresa : {27, 28}) {
            fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", empresa}, {"RAZAO_SOCIAL", QStringLiteral("Ventana %1").arg(empresa)}});
            fx.Insert("TARVO.USUARIO_EMPRESA", {{"USERNAME", u"DEMO"}, {"CODIGO_EMPRESA", empresa}});
        }
        fx.Insert("TARVO.CONFIG_TARVO", {{"PLANO_CONTAS_UNIFICADO", 0}});
        fx.Insert("TARVO_FIN.ESPECIE_TITULO", {{"SEQUENCIAL_ESPECIE_TITULO", 1}, {"CODIGO_ESPECIE", u"ADT"}, {"DESCRICAO", u"ADIANTAMENTO"}});
        fx.Insert("TARVO_VEN.EQUIPE_VENDA", {{"ID_EQUIPE_VENDA", 4}, {"CODIGO_EQUIPE_VENDA", u"EXP"}, {"DESCRICAO", u"EXPORTACAO"}});
        fx.Insert("TARVO_VEN.EQUIPE_VENDA", {{"ID_EQUIPE_VENDA", 5}, {"CODIGO_EQUIPE_VENDA", u"INT"}, {"DESCRICAO", u"INTERNO"}});
        fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"ATIVA", 1}});
        fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2}, {"ATIVA", 0}});
        fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 3}, {"ATIVA", 0}});
        fx.Insert("TARVO_FIN.TIPO_BAIXA", {{"CODIGO_TIPO_BAIXA", 1}, {"RECEBER", 1}, {"PAGAR", 0}, {"TIPO", u"B"}});
        fx.Insert("TARVO_FIN.TIPO_BAIXA", {{"CODIGO_TIPO_BAIXA", 2}, {"RECEBER", 0}, {"PAGAR", 1}, {"TIPO", u"B"}});
        fx.Insert("TARVO_FIN.TIPO_BAIXA", {{"CODIGO_TIPO_BAIXA", 3}, {"RECEBER", 1}, {"PAGAR", 0}, {"TIPO", u"X"}});
        fx.Insert("TARVO_FIN.ESPECIE_MOVIMENTO", {{"CODIGO_ESPECIE_MOVIMENTO", u"CR"}, {"TIPO", u"C"}});
        fx.Insert("TARVO_FIN.ESPECIE_MOVIMENTO", {{"CODIGO_ESPECIE_MOVIMENTO", u"DB"}, {"TIPO", u"D"}});
        fx.Insert("TARVO_FIN.HISTORICO_BANCARIO", {{"CODIGO_HISTORICO_BANCARIO", 10}, {"DESCRICAO", u"CREDITO"}, {"CODIGO_ESPECIE_MOVIMENTO", u"CR"}});
        fx.Insert("TARVO_FIN.HISTORICO_BANCARIO", {{"CODIGO_HISTORICO_BANCARIO", 11}, {"DESCRICAO", u"DEBITO"}, {"CODIGO_ESPECIE_MOVIMENTO", u"DB"}});
        fx.Insert("TARVO_GER.GRUPO_EMPENHO", {{"CODIGO_GRUPO_EMPENHO", 1}, {"TIPO", u"D"}});
        for (int empenho : {500, 600, 700})
            fx.Insert("TARVO_GER.EMPENHO", {{"CODIGO_EMPENHO", empenho}, {"CODIGO_GRUPO_EMPENHO", 1}, {"ATIVO", 1}, {"TIPO_EMPENHO_FINANCEIRO", 1}});
        fx.Insert("TARVO_GER.EMPENHO", {{"CODIGO_EMPENHO", 501}, {"CODIGO_GRUPO_EMPENHO", 1}, {"ATIVO", 0}, {"TIPO_EMPENHO_FINANCEIRO", 1}});
        fx.Insert("TARVO_GER.EMPENHO_CONTA", {{"CODIGO_EMPRESA", 27}, {"CODIGO_EMPENHO", 500}, {"CODIGO_OBJETO_CUSTO", 7}});
        for (int objeto : {7, 8, 9, 10})
            fx.Insert("TARVO_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", objeto}, {"DESCRICAO", QStringLiteral("OBJETO %1").arg(objeto)}, {"ATIVO", objeto == 9 ? 0 : 1}});
        Conta(100, 500, 1);
        Conta(101, 600, 1);
        Conta(102, 700, 1);
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 103}, {"CONTA", 701}, {"CODIGO_EMPRESA", 27}, {"CODIGO_CONTA_PAI", 102}});
        for (auto [conta, objeto] : {std::pair{100, 7}, {100, 8}, {101, 7}})
            fx.Insert("TARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO", {{"CODIGO_CONTA_CONTABIL", conta}, {"CODIGO_OBJETO_CUSTO", objeto}});
        const struct {
            int codigo;
            const char *complemento, *campo, *operacao;
        } instrucoes[] = {{1, "D", "D", "U"}, {2, "D", "O", "U"}, {3, "N", "A", "A"}};
        for (const auto& i : instrucoes)
            fx.Insert("TARVO_FIN.INSTRUCAO_COBRANCA", {{"CODIGO_INSTRUCAO_COBRANCA", i.codigo}, {"TIPO_COMPLEMENTO", QString::fromLatin1(i.complemento)},
                                                        {"CAMPO_MODIFICACAO", QString::fromLatin1(i.campo)}, {"TIPO_MODIFICACAO", QString::fromLatin1(i.operacao)}});
        LinhaBase();
        SetCompany(27);
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa->Free();
        LibraryFixture::TearDown();
    }
    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa = nullptr;

    // Company 27's stored row: a valid kind, the deactivated category, team 4.
    void LinhaBase() {
        Run(QStringLiteral("DELETE FROM TARVO_VEN.PARAMETRO_EXPORTACAO WHERE CODIGO_EMPRESA = 27"));
        fx.Insert("TARVO_VEN.PARAMETRO_EXPORTACAO", {{"CODIGO_EMPRESA", 27}, {"SEQUENCIAL_ESPECIE_TITULO", 1}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 2},
                                                     {"ID_EQUIPE_VENDA", 4}, {"UTILIZA_INTEGRACAO_OSGT", 0}});
    }

    void Conta(int codigo, int numero, int centroCusto) {
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", codigo}, {"CONTA", numero}, {"CODIGO_EMPRESA", 27},
                                               {"POSSUI_CENTRO_CUSTO", centroCusto}});
    }
    void Unificado() { Run(QStringLiteral("UPDATE TARVO.CONFIG_TARVO SET PLANO_CONTAS_UNIFICADO = 1")); }
    db::Value Gravado(const char* coluna, int empresa = 27) {
        db::Params p;
        p.Add(QStringLiteral("E"), empresa);
        return fx.Scalar(QStringLiteral(R"(SELECT %1 FROM "TARVO_VEN.PARAMETRO_EXPORTACAO" WHERE CODIGO_EMPRESA = :E)")
                             .arg(QString::fromLatin1(coluna)),
                         p);
    }

    // Shows the list as the opener does (not modally), runs `corpo`, frees it.
    void ComLista(const std::function<void(TF_ParametroExportacao&)>& corpo) {
        auto* lista = new TF_ParametroExportacao;
        ui::FormDriver(*lista).Show();
        corpo(*lista);
        lista->Free();
    }
    // Opens company 27 through "Altera", changes the row and saves it with "Grava";
    // `depois` runs in the record form after the save (refused or not).
    // `antes`: a control focused first, so that its tab is in front and a step's
    // focus can land there.
    // `recusa`: the message the save is expected to be refused with.
    void AlteraEGrava(const Linha& muda, const std::function<void(ui::Form&, db::DataSet&)>& depois = {},
                      const char* antes = nullptr, const QString& recusa = {}) {
        ComLista([&](TF_ParametroExportacao& lista) {
            ASSERT_TRUE(lista.MainTable->Locate(QStringLiteral("CODIGO_EMPRESA"), 27));
            dialogs.ExpectModal(QStringLiteral("F_ParametroExportacaoDetalhe"), [&](ui::Form& f) {
                if (antes) U_TARVO::FocaCampo(qobject_cast<QWidget*>(f.FindComponent(QString::fromLatin1(antes))->Object()));
                muda(*lista.MainTable);
                // The switches the change turned on unlock their settings, as the user's tick does.
                auto& detalhe = static_cast<U_ParametroExportacaoDetalhe::TF_ParametroExportacaoDetalhe&>(f);
                detalhe.HabilitaControleOrdemPagamento(Campo(*lista.MainTable, "ATIVA_CONTROLE_FINANCEIRO_OP") == 1);
                detalhe.gbThomson->SetEnabled(Campo(*lista.MainTable, "UTILIZA_INTEGRACAO_OSGT") == 1);
                if (!recusa.isEmpty()) dialogs.ExpectMessage(recusa);
                try {
                    ui::FormDriver(f).Click(QStringLiteral("B_Grava"));
                } catch (const Abort&) {
                }
                if (depois) depois(f, *lista.MainTable);
                if (f.isVisible()) {
                    dialogs.ExpectMessage(QStringLiteral("Dados alterados. Deseja gravar o registro?")).Answer(ui::mrNo);
                    ui::FormDriver(f).Click(QStringLiteral("B_Sair"));
                }
            });
            lista.B_Altera->Click();
        });
    }
};

}  // namespace parametro_exportacao_teste
