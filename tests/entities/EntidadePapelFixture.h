#pragma once
// A role form reached as the clerk reaches it: the entity's record form, the
// role chosen, "&Detalhe", the role form shown modally and driven by a script,
// and the master's commit after it. The role types hold full permission for the
// demo user; the searches are the shared dialogs, answered by the script.
#include "PapelFixture.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormDriver.h"

namespace papeltest {

using namespace verificacoestest;

class Papel : public PapelFixture {
protected:
    void SetUp() override {
        PapelFixture::SetUp();
        Configura("VALIDAR_CNPJ_CPF = 0");
        fx.Insert("TARVO_VEN.SETUP_ENTIDADE", {{"ID_SETUP_ENTIDADE", 1}, {"USERNAME", u"demo"}});
        for (int tipo : {5, 9})
            fx.Insert("TARVO_VEN.ITEM_SETUP_ENTIDADE", {{"ID_ITEM_SETUP_ENTIDADE", tipo},
                                                        {"ID_SETUP_ENTIDADE", 1},
                                                        {"ID_TIPO_ENTIDADE", tipo},
                                                        {"PERMISSAO_FULL", 1}});
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 70 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_RELACIONAMENTO_ENTIDADE'");
        C_PesquisaGlobal2::F_PesquisaGlobal2 = &pesquisa;
        C_PesquisaGlobal5::F_PesquisaGlobal5 = &pesquisa5;
    }
    void TearDown() override {
        C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        PapelFixture::TearDown();
    }
    // An entity whose record passes the master's checks; `tipo` its legal form.
    void EntidadeValida(int id, const char* tipo = "J", int ativa = 1) {
        Entidade(id, {{"TIPO_ENTIDADE", QString::fromLatin1(tipo)}, {"ATIVA", ativa},
                      {"CPF_CNPJ", QStringLiteral("1122233300%1").arg(id)}, {"CEP", u"78005-000"},
                      {"ENDERECO", u"RUA CONCEIÇÃO"}, {"NUMERO", u"10"}, {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"},
                      {"UF", u"MT"}, {"RG_INSCRICAO", u"ISENTO"}, {"NUMERO_RG", u"123"}});
    }
    // What the database holds once the open transaction is gone.
    QString Comprometido(const QString& sql) {
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        return fx.Scalar(sql).AsString();
    }
    int Relacoes(int entidade, int tipo) {
        return fx.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\" "
                                        "WHERE ID_ENTIDADE = %1 AND ID_TIPO_ENTIDADE = %2")
                             .arg(entidade)
                             .arg(tipo))
            .AsInteger();
    }
    // Saves with "&Grava" as the user's click does (a refusal keeps the form open).
    static void Grava(ui::FormDriver& d) {
        ui::EventLoopScope usuario;
        d.Click("B_Grava");
    }
    // Leaves the form without saving.
    void Abandona(ui::FormDriver& d) {
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
        d.Click("B_Sair");
    }
    C_PesquisaGlobal2::TF_PesquisaGlobal2 pesquisa;
    C_PesquisaGlobal5::TF_PesquisaGlobal5 pesquisa5;
};

}  // namespace papeltest
