// Inactivating and reactivating an entity: the user who re-enters a name and
// password must hold the right, the change is recorded under the connected user
// in the form's open transaction (committed at closing even after "No" to the
// save question), and an inactive entity shows read-only behind its banner with
// only leaving, the history and the reactivation at hand.
#include "EntidadeVerificacoesFixture.h"
#include "entities/U_Entidade2_Detalhe_Contatos.h"
#include "framework/U_Login_Confirmacao.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace verificacoestest;
using U_Login_Confirmacao::TF_Login_Confirmacao;

// Entity 10 is active and has its address and documents filled in. SUPERVISOR holds both rights,
// while SEMDIREITO has an employee row in which both are null. The handlers are called directly,
// so an Abort reaches the test and can be expected there.
class Ativacao : public Verificacoes {
protected:
    void SetUp() override {
        Verificacoes::SetUp();
        Entidade(10, {{"CPF_CNPJ", u"11222333000181"}, {"CEP", u"78005-000"}, {"ENDERECO", u"RUA CONCEIÇÃO"},
                      {"NUMERO", u"10"}, {"BAIRRO", u"CENTRO"}, {"CIDADE", u"CUIABA"}, {"UF", u"MT"},
                      {"RG_INSCRICAO", u"ISENTO"}});
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 1}, {"USERNAME", u"SUPERVISOR"},
                                           {"PERMITE_BLOQUEAR_ENTIDADE", 1}, {"PERMITE_DESBLOQUEAR_ENTIDADE", 1}});
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 2}, {"USERNAME", u"SEMDIREITO"}});
        Abre();
    }
    // Follows the order of a real opening: load the entity, mark it as a change with "A", then run
    // the show handler, which settles what is locked. Used again after NovoFormulario to see what
    // a fresh form makes of the stored state.
    void Abre() {
        form->PreparaDetalhe(10, false);
        form->situacao = "A";
        form->FormShow(form);
    }
    // The re-login dialog confirms `usuario` (its own proof of the password is
    // tested with the dialog); an empty name cancels it.
    void Confirma(const QString& usuario) {
        dialogs.ExpectModal("F_Login_Confirmacao", [usuario](ui::Form& f) {
            auto& login = static_cast<TF_Login_Confirmacao&>(f);
            // The password box starts empty, so the user really has to type it again.
            EXPECT_TRUE(login.Senha->Text().isEmpty());
            if (!usuario.isEmpty()) {
                login.Usuario->SetText(usuario);
                login.conectou = true;
            }
            f.Close();
        });
    }
    // Reads through the fixture's own connection, which also sees an update that isn't committed
    // yet. A value found here is no proof of a commit.
    db::Value Gravado(const char* coluna) {
        return fx.Scalar(QStringLiteral("SELECT %1 FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 10").arg(QString::fromLatin1(coluna)));
    }
    // The tool-bar buttons that can be pressed.
    QStringList Utilizaveis() const {
        QStringList t;
        for (ui::SpeedButton* b : {form->B_Novo, form->B_Grava, form->B_Sair, form->B_Historico, form->B_Bloquear})
            if (b->isEnabled()) t << b->objectName();
        return t;
    }
};

TEST_F(Ativacao, WithoutTheRightACancelledDialogOrAWrongPasswordNothingChanges) {
    // A user without an employee row, one with a null right, a cancelled dialog.
    const struct {
        const char* usuario;
        const char* mensagem;
    } casos[] = {
        {"NINGUEM", "Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "},
        {"SEMDIREITO", "Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "},
        {"", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        Confirma(QString::fromLatin1(c.usuario));
        // A refused right shows its message and then throws Abort, while a cancelled dialog ends
        // the handler quietly.
        if (c.mensagem) {
            dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(form->B_BloquearClick(form->B_Bloquear), Abort);
        } else {
            form->B_BloquearClick(form->B_Bloquear);
        }
        EXPECT_EQ(Gravado("ATIVA").AsInteger(), 1);
        EXPECT_TRUE(Gravado("DATA_BLOQUEIO_DESBLOQUEIO").IsNull());
        // Browse means the row was never left in edit, so closing the form would have nothing to
        // save.
        EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Browse);
        EXPECT_EQ(form->B_Bloquear->Caption(), "&Inativar");
    }
    // A wrong password: the dialog's own refusal, then the clerk gives up.
    dialogs.ExpectModal("F_Login_Confirmacao", [this](ui::Form& f) {
        ui::FormDriver d(f);
        d.Type("Senha", "errada");
        // Queued from inside the dialog's script, since it is the Return key on the next line that
        // brings the message up. Escape then closes the dialog, and the handler treats that as a
        // cancellation: no Abort and no change.
        dialogs.ExpectMessage("Senha e usuário não combinam !");
        d.Press(Qt::Key_Return);
        d.Press(Qt::Key_Escape);
    });
    form->B_BloquearClick(form->B_Bloquear);
    EXPECT_EQ(Gravado("ATIVA").AsInteger(), 1);
}

// Follows one inactivation from the dialog to the next opening. The update is already in the table
// when the button's handler returns; what is still open is the transaction around it.
TEST_F(Ativacao, InactivatingLocksTheFormAndStillCommitsAfterNoToTheSaveQuestion) {
    Confirma("SUPERVISOR");
    dialogs.ExpectMessage("Entidade Inativada com Sucesso!");
    form->B_BloquearClick(form->B_Bloquear);
    EXPECT_EQ(Gravado("ATIVA").AsInteger(), 0);
    EXPECT_EQ(Gravado("USUARIO_BLOQUEIO_DESBLOQUEIO").AsString(), "DEMO") << "the connected user, not the one typed";
    // The stored date counts days from 30 December 1899, with the time as a fraction of a day. 15
    // March 2024 is day 45366 and 10:30 is 10.5 / 24 = 0.4375, so 45366.4375 is expected, to
    // within about a tenth of a second.
    EXPECT_NEAR(Gravado("DATA_BLOQUEIO_DESBLOQUEIO").AsFloat(), QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15)) + 10.5 / 24,
                1e-6)
        << "the server's clock";
    EXPECT_EQ(form->B_Bloquear->Caption(), "&Ativar");
    EXPECT_FALSE(form->pnlInativada->isHidden());
    EXPECT_EQ(Utilizaveis(), QStringList({"B_Sair", "B_Historico", "B_Bloquear"}));
    EXPECT_TRUE(form->dbeNome->ReadOnly());
    EXPECT_FALSE(form->bbDelTipoEntidade->isEnabled());
    EXPECT_FALSE(form->Contatos->ccDBTableView1->isEnabled()) << "the telephones";
    EXPECT_FALSE(form->Contatos->grdEmail->isEnabled()) << "the e-mails";

    bool podeFechar = true;
    // The row is still in edit after the inactivation, so the question comes up. No drops what is
    // pending in the form but doesn't undo the update, which the close handler then commits.
    dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
    form->FormCloseQuery(form, podeFechar);
    ASSERT_TRUE(podeFechar);
    ui::CloseAction acao = ui::CloseAction::Hide;
    form->FormClose(form, acao);
    EXPECT_FALSE(fx.Connection().InTransaction()) << "the update ran in the form's transaction, committed at closing";

    // Opened again: read-only behind the banner.
    NovoFormulario();
    Abre();
    EXPECT_FALSE(form->pnlInativada->isHidden());
    EXPECT_EQ(Utilizaveis(), QStringList({"B_Sair", "B_Historico", "B_Bloquear"}));
}

// The entity is made inactive directly in the table, so the form opens locked. The missing right
// is refused with the wording for activation, and the same button then succeeds for SUPERVISOR.
TEST_F(Ativacao, ReactivatingGivesTheFormBackAsItsLayoutHadIt) {
    fx.Exec("UPDATE \"TARVO_VEN.ENTIDADE\" SET ATIVA = 0 WHERE ID_ENTIDADE = 10");
    NovoFormulario();
    Abre();
    ASSERT_EQ(form->B_Bloquear->Caption(), "&Ativar");
    Confirma("SEMDIREITO");
    dialogs.ExpectMessage("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! ");
    EXPECT_THROW(form->B_BloquearClick(form->B_Bloquear), Abort);
    Confirma("SUPERVISOR");
    dialogs.ExpectMessage("Entidade Ativada com Sucesso!");
    form->B_BloquearClick(form->B_Bloquear);
    EXPECT_EQ(Gravado("ATIVA").AsInteger(), 1);
    EXPECT_EQ(form->B_Bloquear->Caption(), "&Inativar");
    EXPECT_TRUE(form->pnlInativada->isHidden());
    EXPECT_FALSE(form->dbeNome->ReadOnly());
    EXPECT_TRUE(form->Contatos->grdEmail->isEnabled());
    EXPECT_TRUE(form->B_Grava->isEnabled()) << "the row stays in edit with its new state";
    EXPECT_FALSE(form->dbrgFormaJuridica->Enabled()) << "an existing entity keeps its legal form";
    EXPECT_FALSE(form->sbPesquisaCPF_CNPJ->Enabled()) << "the legal form's layout comes back";
    // Unlocking brings back the state each control had before and doesn't simply enable
    // everything: the role boxes stay disabled, like the legal form and the search button above.
    for (ui::CheckBox* c : form->CaixasPapel) EXPECT_FALSE(c->isEnabled());
}

}  // namespace
