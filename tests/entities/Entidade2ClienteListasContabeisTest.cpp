// The client's accounts per company and per outgoing category: the per-company
// list takes rows only from "Adiciona" (and never beside the client's own
// account), refuses a synthetic, inactive, foreign or unlisted account with its
// own message, drops a row without company or account silently and writes each
// row at once; the per-category row runs its checks in order (a row without
// company is the current company's, a head company's account serves its branch)
// and a repeated category keeps the form in edit; the form's searches offer
// the permitted companies and tell when a company has no client account.
#include <QApplication>
#include <QKeyEvent>

#include "ClienteFixture.h"
#include "entities/U_Entidade2ClienteContaCategoria.h"
#include "entities/U_Entidade2_Cliente_ListasContabeis.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace clientetest;
using namespace U_Entidade2_Cliente_ListasContabeis;
using U_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria;

// Fixture for the tests below: SetUp seeds companies whose accounts each fail or pass one
// particular rule, AbreCliente opens the client form over client 50, and the helpers reach the
// form's two lists. A dialog answer or an expected message is queued before the action that raises
// it, so the order of those calls matters.
class Entidade2ClienteListasContabeis : public ClienteFixture {
protected:
    void SetUp() override {
        ClienteFixture::SetUp();
        // 1 (current): 100 synthetic > 101 listed, 102 listed inactive, 103 not listed;
        // 2: 201 listed; 3: no chart; 4 (lists 2 as its branch): 401 listed;
        // 5 (not the user's): 501 listed.
        for (int e : {2, 3, 4, 5})
            fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", e}, {"RAZAO_SOCIAL", QStringLiteral("EMPRESA %1").arg(e)}});
        // The loop above starts at 2 because company 1 is only renamed here, which gives it the
        // same "EMPRESA n" pattern as the rest.
        fx.Exec("UPDATE \"TARVO_FIS.EMPRESA\" SET RAZAO_SOCIAL = 'EMPRESA 1' WHERE CODIGO_EMPRESA = 1");
        // Company 5 is left out on purpose: it owns a valid account, so whatever refuses or hides
        // it can only be the user's missing permission.
        for (int e : {1, 2, 3, 4}) fx.Insert("TARVO.USUARIO_EMPRESA", {{"USERNAME", u"DEMO"}, {"CODIGO_EMPRESA", e}});
        // Company 4 is the head and 2 its branch, so account 401 may also be used on a row of
        // company 2.
        fx.Insert("TARVO_FIS.FILIAL", {{"CODIGO_EMPRESA", 4}, {"CODIGO_EMPRESA_FILIAL", 2}});
        // The parent goes in first, since 101, 102 and 103 name it as CODIGO_CONTA_PAI; having
        // children is what makes 100 synthetic.
        Conta(100, 1, {}, 1, true);
        Conta(101, 1, 100, 1, true);
        Conta(102, 1, 100, 0, true);
        Conta(103, 1, 100, 1, false);
        Conta(201, 2, {}, 1, true);
        Conta(401, 4, {}, 1, true);
        Conta(501, 5, {}, 1, true);
        fx.Insert("TARVO_VEN.CATEGORIA_PEDIDO", {{"SEQUENCIAL_CATEGORIA_PEDIDO", 3}, {"DESCRICAO", u"VENDA"}, {"ATIVA", 1}});
        fx.Insert("TARVO_FIS.HISTORICO", {{"ID_HISTORICO", 7}, {"CODIGO_HISTORICO", 70}, {"DESCRICAO", u"VENDA A PRAZO"}});
        Entidade(50);
        Cliente(50);
        // The global and the member point to the same object: the global is set for the code under
        // test, the member keeps it for TearDown to free.
        C_PesquisaGlobal5::F_PesquisaGlobal5 = pesquisa5 = new C_PesquisaGlobal5::TF_PesquisaGlobal5;
    }
    void TearDown() override {
        // The form goes before the search dialog, and both pointers are cleared so that nothing
        // run later in the teardown can reach a freed object.
        if (form) form->Free();
        form = nullptr;
        C_PesquisaGlobal5::F_PesquisaGlobal5 = nullptr;
        pesquisa5->Free();
        ClienteFixture::TearDown();
    }
    // Account `codigo` of company `empresa`, numbered as its key.
    void Conta(int codigo, int empresa, const db::Value& pai, int ativa, bool deCliente) {
        // CODIGO_CONTA_CONTABIL and CONTA get the same number, so a test can type 101 as the
        // account number and then expect 101 as the stored key.
        fx.Insert("TARVO_FIS.CONTA_CONTABIL",
                  {{"CODIGO_CONTA_CONTABIL", codigo}, {"CONTA", codigo}, {"DESCRICAO", QStringLiteral("CONTA %1").arg(codigo)},
                   {"CLASSIFICACAO", QString::number(codigo)}, {"ATIVA", ativa}, {"CODIGO_EMPRESA", empresa},
                   {"CODIGO_CONTA_PAI", pai}});
        // Being listed for clients is a separate row, not a column of the account; 103 differs
        // from 101 only by lacking it.
        if (deCliente) fx.Insert("TARVO_FIS.CONTA_CONTABIL_CLIENTE", {{"CODIGO_CONTA_CONTABIL", codigo}});
    }
    // The client form of client 50, which has no account of its own.
    void AbreCliente() {
        // Posts the client and flushes its pending updates, so a test begins with the client saved
        // and not in edit; a test that needs the edit state calls Edit itself.
        Abre(50);
        Posta();
        form->qryCliente->ApplyUpdates();
        form->qryCliente->CommitUpdates();
    }
    // Both lists are read through the open form, so these accessors are valid only after
    // AbreCliente.
    db::Query& PorEmpresa() const { return *form->Q_ParametroConta; }
    db::Query& PorCategoria() const { return *form->Q_CategoriaSaida; }
    // Looks the field up in the current row, so the result follows the dataset's cursor and state.
    db::Field& Linha(const char* nome) const { return PorEmpresa().FieldByName(QString::fromLatin1(nome)); }
    db::Field& Categoria(const char* nome) const { return PorCategoria().FieldByName(QString::fromLatin1(nome)); }
    void Clica(const char* botao) { ui::FormDriver(*form).Click(QString::fromLatin1(botao)); }
    // A new per-company row through "Adiciona".
    void NovaLinha() {
        Clica("B_AdicionaContaEmpresa");
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_EQ(PorEmpresa().State(), db::DataSetState::Insert);
    }
    int Gravadas(const char* tabela) {
        // Counts in the database rather than in the dataset, which is what proves a row was
        // written and not merely posted. The table name is spliced into the SQL, so pass literals
        // only.
        return Valor(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE CODIGO_CLIENTE = 50").arg(QString::fromLatin1(tabela)))
            .AsInteger();
    }
    // The search dialog's rows, and the row whose first column is `escolha`
    // chosen (Null: cancelled).
    void Pesquisa(int* linhas, const db::Value& escolha) {
        // The lambda runs later, when the dialog opens: it holds its own copy of the choice, but
        // writes the row count through the caller's pointer, which must still be alive by then.
        dialogs.ExpectModal("F_PesquisaGlobal5", [linhas, escolha](ui::Form& f) {
            auto& p = static_cast<C_PesquisaGlobal5::TF_PesquisaGlobal5&>(f);
            if (linhas) *linhas = p.Query.RecordCount();
            // A choice that is not among the rows cancels too, so a wrong search result shows up
            // in the caller's checks on the filled fields.
            if (escolha.IsNull() || !p.Query.Locate(p.Query.Fields(0).FieldName(), escolha)) {
                f.SetModalResult(ui::mrCancel);
                return;
            }
            f.SetModalResult(ui::mrOk);
        });
    }
    // The category dialog is reachable from the open client form without being shown, which lets a
    // test call its handlers directly.
    TF_Entidade2ClienteContaCategoria& Dialogo() { return *De(*form).ContaCategoria; }

    C_PesquisaGlobal5::TF_PesquisaGlobal5* pesquisa5 = nullptr;
};

TEST_F(Entidade2ClienteListasContabeis, AClientWithItsOwnAccountAddsNoAccountPerCompany) {
    AbreCliente();
    form->qryCliente->Edit();
    // The account is set but not posted: the refusal must already see the value being edited.
    Campo("CONTA").SetAsInteger(101);
    dialogs.ExpectMessage("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação.");
    Clica("B_AdicionaContaEmpresa");
    EXPECT_TRUE(PorEmpresa().IsEmpty());
    EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Browse);
}

TEST_F(Entidade2ClienteListasContabeis, OnlyAddMakesARowTheDownKeyOnTheLastRowMakesNone) {
    AbreCliente();
    NovaLinha();
    Linha("CODIGO_EMPRESA").SetAsInteger(1);
    Linha("CONTA").SetAsInteger(101);
    ASSERT_TRUE(Passa([this] { PorEmpresa().Post(); }));
    EXPECT_EQ(Gravadas("TARVO_FIS.PARAMETRO_CLIENTE"), 1) << "written at once";
    // Only the account number was typed; the key was filled in on the way to the post.
    EXPECT_EQ(Linha("CODIGO_CONTA_CONTABIL").AsInteger(), 101);

    ui::DBGrid& grade = ui::FormDriver(*form).Get<ui::DBGrid>("grdParametroConta");
    // Row 0 is the only row and so the last one, where a Down key could otherwise start a new row.
    grade.setCurrentIndex(grade.model()->index(0, 0));
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grade, &baixo);
    // Tries the dataset directly, bypassing the grid: the insert is refused there as well, so
    // blocking the key alone would not pass.
    EXPECT_FALSE(Passa([this] { PorEmpresa().Append(); })) << "no insert without the permit";
    EXPECT_EQ(PorEmpresa().RecordCount(), 1);
    EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Browse);
}

TEST_F(Entidade2ClienteListasContabeis, TheColumnChecksRefuseEachWrongCompanyAndAccountWithItsOwnMessage) {
    AbreCliente();
    NovaLinha();
    // One inserted row serves all the cases. Company 999 does not exist and 3 exists without
    // accounts, yet both give the same message; likewise 201 belongs to company 2 and 103 is
    // merely unlisted, and both count as not registered.
    const struct {
        int empresa;
        int conta;  // 0: only the company column is left
        const char* mensagem;  // nullptr: taken
    } casos[] = {
        {999, 0, "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
        {3, 0, "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
        {1, 100, "A conta não é do último nível !"},
        {1, 102, "Conta Contábil informada está desativada!"},
        {1, 201, "Conta inexistente ou não cadastrada para esta empresa!"},
        {1, 103, "Conta inexistente ou não cadastrada para esta empresa!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta ? c.conta : c.empresa);
        Linha("CODIGO_EMPRESA").SetAsInteger(c.empresa);
        // The account is nulled for the company-only cases, so nothing from an earlier case stays
        // in the row.
        Linha("CONTA").SetValue(c.conta ? db::Value(c.conta) : db::Value());
        dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        // Column 0 holds the company and column 2 the account; leaving a column is what runs its
        // check.
        EXPECT_FALSE(Passa([&] { SaiColunaEmpresa(*form, c.conta ? 2 : 0); }));
        EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Insert) << "kept for correction";
    }
    // The company is still 1 from the last refused case, so correcting the account is enough to
    // make the row valid.
    Linha("CONTA").SetAsInteger(101);
    SaiColunaEmpresa(*form, 0);
    EXPECT_EQ(Linha("RAZAO_SOCIAL_EMPRESA").AsString(), "EMPRESA 1");
    SaiColunaEmpresa(*form, 2);
    EXPECT_EQ(Linha("DESCRICAO_CONTA").AsString(), "CONTA 101");
    EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Browse) << "a valid account posts the row";
    EXPECT_EQ(Valor("SELECT CODIGO_CONTA_CONTABIL FROM \"TARVO_FIS.PARAMETRO_CLIENTE\"").AsInteger(), 101);

    // The post's own check asks only for an analytic, active account of the company.
    NovaLinha();
    Linha("CODIGO_EMPRESA").SetAsInteger(1);
    // Leaving the account column refused 103 as unlisted, but a direct Post takes it. The row also
    // repeats company 1, and the count of 2 shows that this is accepted.
    Linha("CONTA").SetAsInteger(103);
    EXPECT_TRUE(Passa([this] { PorEmpresa().Post(); }));
    EXPECT_EQ(Gravadas("TARVO_FIS.PARAMETRO_CLIENTE"), 2);
}

TEST_F(Entidade2ClienteListasContabeis, AnEmptyCompanyOrAccountDropsTheRowSilently) {
    AbreCliente();
    // The first pass leaves both fields empty, the second fills only the company, so each missing
    // value is tried.
    for (const bool semEmpresa : {true, false}) {
        SCOPED_TRACE(semEmpresa);
        NovaLinha();
        if (!semEmpresa) Linha("CODIGO_EMPRESA").SetAsInteger(1);
        // The post does not go through, and the row is cancelled rather than kept in insert as a
        // wrong account is.
        EXPECT_FALSE(Passa([this] { PorEmpresa().Post(); }));
        EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Browse);
        EXPECT_TRUE(PorEmpresa().IsEmpty());
    }
    NovaLinha();
    SaiColunaEmpresa(*form, 0);
    EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Browse) << "leaving an empty company cancels the row";
    EXPECT_EQ(Gravadas("TARVO_FIS.PARAMETRO_CLIENTE"), 0);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(Entidade2ClienteListasContabeis, F3SearchesTheCompanyAndTheCompanysAccountsWithTheCodeBound) {
    AbreCliente();
    NovaLinha();
    int linhas = -1;
    Pesquisa(&linhas, 2);
    PesquisaColunaEmpresa(*form, 0);
    // Companies 1, 2, 4 and 5; 3 has no accounts. The user's permissions do not narrow this
    // search, unlike the one in the category form.
    EXPECT_EQ(linhas, 4) << "the companies that own accounts";
    EXPECT_EQ(Linha("RAZAO_SOCIAL_EMPRESA").AsString(), "EMPRESA 2");
    // Switching from 2 to 1 shows that the account search is bound to the row's present company.
    Linha("CODIGO_EMPRESA").SetAsInteger(1);
    Pesquisa(&linhas, 101);
    PesquisaColunaEmpresa(*form, 2);
    // These are 101 and 102: the inactive account is still offered, while synthetic 100 and
    // unlisted 103 are not.
    EXPECT_EQ(linhas, 2) << "the company's analytic accounts listed for clients";
    EXPECT_EQ(Linha("DESCRICAO_CONTA").AsString(), "CONTA 101");
    EXPECT_EQ(PorEmpresa().State(), db::DataSetState::Browse) << "the choice posts the row";
    EXPECT_EQ(Gravadas("TARVO_FIS.PARAMETRO_CLIENTE"), 1);

    dialogs.ExpectMessage("Deseja excluir o registro?").Answer(ui::mrYes);
    Clica("B_ExcluiContaEmpresa");
    EXPECT_EQ(Gravadas("TARVO_FIS.PARAMETRO_CLIENTE"), 0) << "deleted at once";
    EXPECT_FALSE(ui::FormDriver(*form).Get<ui::SpeedButton>("B_ExcluiContaEmpresa").Enabled());
}

TEST_F(Entidade2ClienteListasContabeis, TheCategoryRowIsCheckedInOrderAgainstItsCompanyOrTheCurrentOne) {
    AbreCliente();
    // Each refused row breaks one rule and satisfies those tried before it. For example 501 is a
    // listed, active account of company 5, so only the missing permission can refuse it, and 201
    // without a company is looked up in company 1 and not found.
    const struct {
        db::Value categoria, conta, historico, empresa;
        const char* mensagem;  // nullptr: taken
    } casos[] = {
        {{}, 101, {}, {}, "É necessário informar a categoria do pedido!"},
        {99, 101, {}, {}, "Categoria do pedido não cadastrada!"},
        {3, {}, {}, {}, "A conta contábil deve ser informada!"},
        {3, 201, {}, {}, "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {3, 103, {}, 1, "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {3, 102, {}, 1, "Conta Contábil informada está desativada!!"},
        {3, 100, {}, 1, "Conta Contábil informada não é de último nível!!"},
        {3, 101, 99, {}, "Histórico não cadastrado!!"},
        {3, 501, {}, 5, "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão "
                        "para usá-la!!"},
        {3, 401, 70, 2, nullptr},  // a head company's account serves its branch
        {3, 101, {}, {}, nullptr},  // no company: the current one's account
    };
    int gravadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conta.AsString().toStdString() + "/" + c.empresa.AsString().toStdString());
        PorCategoria().Append();
        Categoria("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(c.categoria);
        Categoria("NUMERO_CONTA").SetValue(c.conta);
        Categoria("CODIGO_HISTORICO").SetValue(c.historico);
        Categoria("CODIGO_EMPRESA").SetValue(c.empresa);
        if (c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        // The post must succeed exactly when the case names no message.
        EXPECT_EQ(Passa([this] { PorCategoria().Post(); }), c.mensagem == nullptr);
        if (c.mensagem) {
            // Drops the refused row, so the next Append starts from a clean one.
            PorCategoria().Cancel();
            continue;
        }
        ++gravadas;
        EXPECT_EQ(Categoria("CODIGO_CONTA_CONTABIL").AsInteger(), c.conta.AsInteger());
        // The history is optional: code 70 resolves to a key, and an empty code leaves the key
        // null.
        EXPECT_EQ(Categoria("ID_HISTORICO").IsNull(), c.historico.IsNull());
    }
    // Here the rows are counted after an explicit ApplyUpdates, unlike the per-company list. Two
    // are expected, both of category 3 but for different companies, so they do not count as
    // repeated.
    PorCategoria().ApplyUpdates();
    EXPECT_EQ(Gravadas("TARVO_VEN.CONTA_CATEGORIA"), gravadas);
}

TEST_F(Entidade2ClienteListasContabeis, ARepeatedCategoryIsRefusedAndTheFormStaysInEdit) {
    // Inserted before the form opens, so that the list loads it as an existing row.
    fx.Insert("TARVO_VEN.CONTA_CATEGORIA", {{"SEQUENCIAL_CONTA_CATEGORIA", 900}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 3},
                                            {"CODIGO_CLIENTE", 50}, {"CODIGO_CONTA_CONTABIL", 101}, {"CODIGO_EMPRESA", 1}});
    AbreCliente();
    ASSERT_EQ(PorCategoria().RecordCount(), 1);
    EXPECT_TRUE(ui::FormDriver(*form).Get<ui::SpeedButton>("B_ExcluiCategoriaSaida").Enabled());
    // This body runs while the click on "Adiciona" further down is still waiting for the dialog to
    // close, so both the refusal and the corrected save happen within one showing.
    dialogs.ExpectModal("F_Entidade2ClienteContaCategoria", [this](ui::Form& f) {
        ui::FormDriver d(f);
        for (const auto& [campo, valor] : {std::pair{"CODIGO_EMPRESA", 1}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 3},
                                           {"NUMERO_CONTA", 101}})
            Categoria(campo).SetAsInteger(valor);
        dialogs.ExpectMessage("Esta Categoria de Entrada já está cadastrada.");
        EXPECT_FALSE(Passa([&] { d.Click("B_Grava"); }));
        EXPECT_TRUE(f.isVisible());
        EXPECT_NE(PorCategoria().State(), db::DataSetState::Browse) << "kept for correction";
        // With the company cleared the row no longer repeats the stored one, which names company
        // 1, and account 101 is still valid because an empty company is checked as the current
        // one.
        Categoria("CODIGO_EMPRESA").Clear();
        d.Click("B_Grava");
    });
    Clica("B_AdicionaCategoriaSaida");
    EXPECT_EQ(Gravadas("TARVO_VEN.CONTA_CATEGORIA"), 2) << "the same category for the current company";
}

TEST_F(Entidade2ClienteListasContabeis, TheFormsSearchesOfferPermittedCompaniesAndTellWhenNoAccountIsSetUp) {
    AbreCliente();
    // The dialog is never shown; its handlers are called directly and need a row in insert to
    // write their choices to.
    PorCategoria().Append();
    TF_Entidade2ClienteContaCategoria& d = Dialogo();
    int linhas = -1;
    Pesquisa(&linhas, 4);
    d.b_pesquisaEmpresaClick();
    // Companies 1, 2 and 4: 3 owns no accounts and 5 is not permitted to the user.
    EXPECT_EQ(linhas, 3) << "the user's companies that own accounts";
    EXPECT_EQ(Categoria("RAZAO_SOCIAL_EMPRESA").AsString(), "EMPRESA 4");

    // 401 is the only account of company 4, so removing its listing leaves that company with none
    // for clients.
    fx.Exec("DELETE FROM \"TARVO_FIS.CONTA_CONTABIL_CLIENTE\" WHERE CODIGO_CONTA_CONTABIL = 401");
    d.DBEdit4->SetText("4");
    dialogs.ExpectMessage("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\"");
    // The null choice cancels the dialog, which is expected to open after the message.
    Pesquisa(&linhas, {});
    d.SpeedButton2Click();
    EXPECT_EQ(linhas, 0) << "the search still opens, empty";

    Categoria("CODIGO_EMPRESA").SetAsInteger(2);
    d.DBEdit4->SetText("2");
    Pesquisa(&linhas, 401);
    // The listing is restored before the click, since the search reads it only when opened;
    // without it only 201 would be found for company 2.
    fx.Insert("TARVO_FIS.CONTA_CONTABIL_CLIENTE", {{"CODIGO_CONTA_CONTABIL", 401}});
    d.SpeedButton2Click();
    EXPECT_EQ(linhas, 2) << "the branch's own account and its head company's";
    EXPECT_EQ(Categoria("DESC_CONTA_CONTABIL").AsString(), "CONTA 401");

    // 501 belongs to company 5, neither the row's company 2 nor its head 4. The failed lookup must
    // also clear the description left by 401, so that no stale name stands beside the wrong
    // number.
    Categoria("NUMERO_CONTA").SetAsInteger(501);
    dialogs.ExpectMessage("Não foi localizado conta contábil para empresa, ou não existe no Orvalis!");
    EXPECT_FALSE(Passa([&] { d.DBEdit2Exit(); }));
    EXPECT_TRUE(Categoria("DESC_CONTA_CONTABIL").IsNull());
    PorCategoria().Cancel();
}

}  // namespace
