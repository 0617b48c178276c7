// The client's ledger account: only an active analytic account listed for
// clients is taken, the permission warning before the search, the synthetic
// account of the automatic analytic account with its classification, the panel
// by the accounting parameters and the client's own account, and the creation.
#include "ClienteFixture.h"
#include "entities/U_Entidade2_Cliente_Contabil.h"
#include "framework/C_PesquisaBase.h"

namespace {

using namespace clientetest;

// The client's ledger account is tested on a small chart of nine accounts, where each refused
// account breaks a rule of its own. The tests call the form's exit, click and show handlers
// directly and compare fields, captions and messages with what is expected. They follow an account
// from the typed number or the search into the client's row, then the synthetic account from its
// check to the creation of a new analytic account beneath it. Messages are queued before the
// handler that raises them. SaiSintetica and MostraContabilidade wrap the steps that a handler
// needs beforehand.
class Entidade2ClienteContabil : public ClienteFixture {
protected:
    void SetUp() override {
        ClienteFixture::SetUp();
        // 1 ATIVO > 11 CLIENTES > 111 (listed), 112 (listed, inactive), 113 (not listed);
        // 2 RECEITAS > 21; 3 inactive > 31.
        Conta(100, 1, "ATIVO", "1", "A", 1, {});
        Conta(110, 11, "CLIENTES", "1.1", "A", 1, 100);
        Conta(111, 111, "CLIENTE ANTIGO", "1.1.0001", "A", 1, 110);
        Conta(112, 112, "CLIENTE INATIVO", "1.1.0002", "A", 0, 110);
        Conta(113, 113, "NAO LISTADA", "1.1.0003", "A", 1, 110);
        Conta(200, 2, "RECEITAS", "2", "R", 1, {});
        Conta(210, 21, "VENDAS", "2.1", "R", 1, 200);
        // Inactive but with a child, so account 3 is refused for being inactive and not for being
        // a last-level account.
        Conta(300, 3, "ENCERRADA", "3", "A", 0, {});
        Conta(310, 31, "ENCERRADA FILHA", "3.1", "A", 1, 300);
        // 112 is listed although inactive, and 113 is active but not listed, so each of them fails
        // on one condition alone.
        for (int c : {111, 112}) fx.Insert("TARVO_FIS.CONTA_CONTABIL_CLIENTE", {{"CODIGO_CONTA_CONTABIL", c}});
        // Company 2 is a branch of company 1 and gets no PARAMETROS row here, so its parameters
        // have to come from the head company.
        fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_FILIAL", 2}});
        fx.Insert("TARVO_FIS.PARAMETROS", {{"CODIGO_EMPRESA", 1}, {"CRIAR_CONTA_ANALIT_CLIENTE", 1},
                                           {"UTILIZA_CONTAS_ANALITICAS", 1}, {"TIPO_CLASSIFICACAO_CLIENTE", u"A"}});
        Entidade(50);
        Cliente(50);
    }
    // codigo is the key that rows refer to, and pai is the parent's key; conta is the number a
    // user types. For CLIENTES they differ: key 110, number 11. The leaves under it have the same
    // value for both.
    void Conta(int codigo, int conta, const char* descricao, const char* classificacao, const char* tipo, int ativa,
               const db::Value& pai) {
        fx.Insert("TARVO_FIS.CONTA_CONTABIL",
                  {{"CODIGO_CONTA_CONTABIL", codigo}, {"CONTA", conta}, {"DESCRICAO", QString::fromLatin1(descricao)},
                   {"CLASSIFICACAO", QString::fromLatin1(classificacao)}, {"TIPO_CLASSIFICACAO", QString::fromLatin1(tipo)},
                   {"ATIVA", ativa}, {"CODIGO_EMPRESA", 1}, {"CODIGO_CONTA_PAI", pai}});
    }
    // The text is set first because the exit handler reads it. The result is true when the handler
    // accepted the account and false when it stopped.
    bool SaiSintetica(const QString& texto) {
        form->Edt_ContaSintetica->SetText(texto);
        return Passa([this] { form->Edt_ContaSinteticaExit(); });
    }
    // The show handler works out the panel's state, so a test calls this again after changing the
    // company or the parameters.
    void MostraContabilidade() {
        form->PageControl1->SetActivePage(form->TbsContabilidade);
        form->TbsContabilidadeShow();
    }
    // True only when all three controls are enabled. False says no more than that one of them is
    // off, which is why the panel test checks them one by one where it matters.
    bool PainelLivre() const {
        return form->Edt_ContaSintetica->Enabled() && form->SpB_ContaSintetica->Enabled() &&
               form->SpB_ConfirmaContaAnalitica->Enabled();
    }
};

TEST_F(Entidade2ClienteContabil, OnlyAnActiveAnalyticAccountListedForClientsIsTaken) {
    Abre(50);
    const struct {
        // 111 passes; 11 is synthetic, 112 inactive, 113 not listed and 999 unknown. An empty
        // account is accepted and empties the description, which is why refusal is marked by
        // nullptr and not by an empty text.
        db::Value conta;
        const char* descricao;  // nullptr: refused
    } casos[] = {{111, "CLIENTE ANTIGO"}, {11, nullptr}, {112, nullptr}, {113, nullptr}, {999, nullptr}, {{}, ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta.AsString().toStdString());
        // A marker: a refused account must leave it in place, and an accepted one must overwrite
        // it.
        Campo("DESCRICAO_CONTA").SetAsString("ANTERIOR");
        Campo("CONTA").SetValue(c.conta);
        if (!c.descricao) dialogs.ExpectMessage("Conta não parametrizada, ou não existe no Orvalis");
        EXPECT_EQ(Passa([this] { form->dbeContaContabilExit(); }), c.descricao != nullptr);
        EXPECT_EQ(Campo("DESCRICAO_CONTA").AsString(), c.descricao ? QString::fromLatin1(c.descricao) : "ANTERIOR");
    }
    // Set without running the exit handler, so the refusal comes from the save's own check, with
    // its own message.
    Campo("CONTA").SetAsInteger(11);
    dialogs.ExpectMessage("A conta contábil não é do último nível !");
    EXPECT_FALSE(Posta()) << "the save refuses a synthetic account too";
    Campo("CONTA").SetAsInteger(111);
    EXPECT_TRUE(Posta());
    EXPECT_EQ(Campo("CODIGO_CONTA_CONTABIL").AsInteger(), 111);
}

TEST_F(Entidade2ClienteContabil, TheSearchOpensAfterThePermissionWarningAndWritesTheChosenAccount) {
    Abre(50);
    // With no account listed for clients, the warning comes first and the search opens all the
    // same; cancelling it leaves the account null.
    fx.Exec("DELETE FROM \"TARVO_FIS.CONTA_CONTABIL_CLIENTE\"");
    dialogs.ExpectMessage(
        "Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de Entidades\".");
    dialogs.ExpectModal("F_PesquisaGlobal", [](ui::Form& f) { f.SetModalResult(ui::mrCancel); });
    form->b_conta_contabilClick();
    EXPECT_TRUE(Campo("CONTA").IsNull());

    fx.Insert("TARVO_FIS.CONTA_CONTABIL_CLIENTE", {{"CODIGO_CONTA_CONTABIL", 111}});
    // Starts at -1 so that a search that never opened cannot pass for one with no rows.
    int linhas = -1;
    dialogs.ExpectModal("F_PesquisaGlobal", [&linhas](ui::Form& f) {
        linhas = static_cast<C_PesquisaBase::TF_PesquisaBase&>(f).Query.RecordCount();
        // Accepted without moving, so the current row is taken, and account 111 is the only one
        // there.
        f.SetModalResult(ui::mrOk);
    });
    form->b_conta_contabilClick();
    EXPECT_EQ(linhas, 1) << "only the listed, active, analytic account";
    EXPECT_EQ(Campo("CONTA").AsInteger(), 111);
    EXPECT_EQ(Campo("DESCRICAO_CONTA").AsString(), "CLIENTE ANTIGO");
}

// The cases follow the checks one at a time: unknown, inactive, analytic, wrong classification.
// Account 2 is active and has a child but is of type R, while the parameters ask for A. Both an
// empty text and 11 are accepted.
TEST_F(Entidade2ClienteContabil, TheSyntheticAccountMustBeActiveSyntheticAndOfTheParameterisedClassification) {
    Abre(50);
    const struct {
        const char* conta;
        const char* mensagem;  // nullptr: taken
    } casos[] = {
        {"", nullptr},
        {"999", "Atenção! Conta não cadastrada."},
        {"3", "Atenção! Conta cadastrada e não ativa."},
        {"111", "Atenção! A conta não é Sintética."},
        {"2", "Atenção! O Tipo da Conta Sintética Informada \"Receitas\" não é o mesmo tipo de conta parametrizado em "
              "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Cliente \"Ativo\"."},
        {"11", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta);
        form->Lbl_ContaAnalitica->SetCaption("ANTERIOR");
        if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(SaiSintetica(QString::fromLatin1(c.conta)), c.mensagem == nullptr);
        // Only 11 shows a name, CLIENTES. A refusal clears the caption, as an empty account does,
        // so the marker never survives.
        EXPECT_EQ(form->Lbl_ContaAnalitica->Caption(), QString::fromLatin1(*c.conta ? (c.mensagem ? "" : "CLIENTES") : ""));
    }
    // SetUp here gives company 7 neither branch nor parameters, so type R passes, though company 1
    // refuses it.
    EXPECT_TRUE(U_Entidade2_Cliente_Contabil::ValidaTipoClassificacao("R", 7)) << "a company without group: any type";
}

TEST_F(Entidade2ClienteContabil, ThePanelFollowsTheGroupsParametersAndTheClientsOwnAccount) {
    Abre(50);
    MostraContabilidade();
    EXPECT_TRUE(form->Pnl_ContaAnaliticaAutomatica->isVisibleTo(form));
    EXPECT_TRUE(PainelLivre());

    SetCompany(2);  // a branch: its head company's parameters count
    fx.Insert("TARVO_FIS.PARAMETRO_CLIENTE",
              {{"ID_PARAMETRO_CLIENTE", 1}, {"CODIGO_CLIENTE", 50}, {"CODIGO_EMPRESA", 2}, {"CODIGO_CONTA_CONTABIL", 111}});
    // Filled in so that the check below can show that the panel empties it when it locks.
    form->Edt_ContaSintetica->SetText("11");
    MostraContabilidade();
    EXPECT_TRUE(form->Pnl_ContaAnaliticaAutomatica->isVisibleTo(form));
    EXPECT_FALSE(form->Edt_ContaSintetica->Enabled()) << "the client has its analytic account for the company";
    EXPECT_FALSE(form->SpB_ContaSintetica->Enabled());
    EXPECT_FALSE(form->SpB_ConfirmaContaAnalitica->Enabled());
    EXPECT_TRUE(form->Edt_ContaSintetica->Text().isEmpty());

    // Only this parameter is switched off; CRIAR_CONTA_ANALIT_CLIENTE stays 1, and the panel must
    // hide all the same.
    fx.Exec("UPDATE \"TARVO_FIS.PARAMETROS\" SET UTILIZA_CONTAS_ANALITICAS = 0");
    MostraContabilidade();
    EXPECT_FALSE(form->Pnl_ContaAnaliticaAutomatica->isVisibleTo(form));
}

TEST_F(Entidade2ClienteContabil, ConfirmingWritesTheClientFirstAsksBeforeReplacingAndShowsTheNewAccount) {
    // Done before the form opens, so that it loads a client that already has an account and has to
    // ask about replacing it.
    fx.Exec("UPDATE \"TARVO_FIN.CLIENTE\" SET CODIGO_CONTA_CONTABIL = 111");
    Abre(50);
    MostraContabilidade();
    Campo("OBSERVACAO").SetAsString("ANTES DA CONTA");
    form->Edt_ContaSintetica->SetText("11");
    dialogs.ExpectMessage("Deseja incluir Conta Contábil Automaticamente?").Answer(ui::mrYes);
    dialogs.ExpectMessage("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?").Answer(ui::mrNo);
    // The second answer stops the creation, but the client's row was posted before that question,
    // so the remark is already in the table.
    EXPECT_FALSE(Passa([this] { form->SpB_ConfirmaContaAnaliticaClick(); }));
    EXPECT_EQ(Valor("SELECT OBSERVACAO FROM \"TARVO_FIN.CLIENTE\"").AsString(), "ANTES DA CONTA") << "written first";
    // The nine are the accounts inserted by SetUp.
    EXPECT_EQ(fx.Count("TARVO_FIS.CONTA_CONTABIL"), 9) << "no account created";
    EXPECT_EQ(form->qryCliente->State(), db::DataSetState::Edit);

    // An empty synthetic account is refused before the first question, so no answer is queued.
    form->Edt_ContaSintetica->SetText(QString());
    dialogs.ExpectMessage("Conta Sintética não foi informada. Por Favor Verifique.");
    EXPECT_FALSE(Passa([this] { form->SpB_ConfirmaContaAnaliticaClick(); }));

    form->Edt_ContaSintetica->SetText("11");
    dialogs.ExpectMessage("Deseja incluir Conta Contábil Automaticamente?").Answer(ui::mrYes);
    dialogs.ExpectMessage("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?").Answer(ui::mrYes);
    dialogs.ExpectMessage("Processo realizado com sucesso.");
    form->SpB_ConfirmaContaAnaliticaClick();
    // The highest number in the chart is 113, so the new account gets 114, although its parent is
    // number 11.
    EXPECT_EQ(Campo("CONTA").AsInteger(), 114) << "the account the creation made (after the highest number)";
    EXPECT_EQ(Campo("DESCRICAO_CONTA").AsString(), "MERCADO") << "named after the client";
    // The stored key has to match the one on screen, which shows that the link was written to the
    // table and not just to the form.
    EXPECT_EQ(Valor("SELECT CODIGO_CONTA_CONTABIL FROM \"TARVO_FIN.CLIENTE\"").AsString(), Campo("CODIGO_CONTA_CONTABIL").AsString());
    EXPECT_FALSE(PainelLivre());
    EXPECT_EQ(form->qryCliente->State(), db::DataSetState::Edit);
    EXPECT_FALSE(fx.Connection().InTransaction()) << "the creation commits the master record's transaction";
}

}  // namespace
