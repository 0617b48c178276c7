// The livestock-adviser role reached as the clerk reaches it: the entity's record
// form, "&Detalhe" on the adviser role, the adviser form, and the master's commit
// after it. The form opens in edit or insert state, writes its row and one
// relationship row into the master's transaction, locks itself for an inactive
// entity, and asks before its changes are lost.
#include "PapelFixture.h"
#include "entities/U_Entidade2_AssessorPecuario.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/sys/Abort.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace {

using U_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario;

// The livestock-adviser form is driven through the entity's record form, and the tests check what
// it leaves in the database. The fixture seeds two commission types, one closing type and two
// sequences, then points the global search form at its own instance. Detalhe opens the role form
// and hands it to a script that types, clicks and answers questions queued beforehand. Afterwards
// Relacoes counts the entity's relationship rows, and Comprometido rolls back any open transaction
// so that it reads just what was committed. Checks on uncommitted state therefore have to come
// before Comprometido.
class AssessorPecuario : public papeltest::PapelFixture {
protected:
    void SetUp() override {
        PapelFixture::SetUp();
        // The same 6 comes back as ID_TIPO_ENTIDADE in the relationship rows the tests check and
        // insert.
        PreparaPapel(6);
        fx.Insert("TARVO_PEC.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 1}, {"DESCRICAO", u"PERCENTUAL"}});
        fx.Insert("TARVO_PEC.TIPO_COMISSAO", {{"ID_TIPO_COMISSAO", 2}, {"DESCRICAO", u"POR CABEÇA"}});
        fx.Insert("TARVO_FIN.TIPO_FECHAMENTO_COMISSAO", {{"ID_TIPO_FECHAMENTO_COMISSAO", 3}, {"DESCRICAO", u"MENSAL"}});
        // The sequence row holds the last number already given out, so the first adviser saved
        // gets 41 and, from the next statement, the first relationship gets 71.
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 40 WHERE SEQUENCE_NAME = 'TARVO_PEC.SQ_ASSESSOR_PECUARIO'");
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 70 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_RELACIONAMENTO_ENTIDADE'");
        // The form under test reaches the search through this global pointer, so it is aimed at
        // the member below, which each test builds anew.
        C_PesquisaGlobal2::F_PesquisaGlobal2 = &pesquisa;
        U_Entidade2_AssessorPecuario::RegistraFormulario();
    }
    void TearDown() override {
        // Cleared first, because the member it points to dies with the fixture and the next test
        // has another one.
        C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
        PapelFixture::TearDown();
    }
    // Without the third argument the commission type is an empty value, and the closing type is
    // not set at all.
    void Assessor(int id, int entidade, db::Value comissao = {}) {
        fx.Insert("TARVO_PEC.ASSESSOR_PECUARIO",
                  {{"ID_ASSESSOR_PECUARIO", id}, {"ID_ENTIDADE", entidade}, {"ID_TIPO_COMISSAO", comissao}});
    }
    // "&Detalhe" on the adviser role of entity `id`; `roteiro` drives the shown form.
    void Detalhe(int id, const std::function<void(TF_Entidade2_AssessorPecuario&, ui::FormDriver&)>& roteiro) {
        PapelFixture::Detalhe(id, &U_Entidade2_Detalhe::TF_Entidade2_Detalhe::rbAssessorPecuario, "F_Entidade2_AssessorPecuario", roteiro);
        EXPECT_EQ(U_Entidade2_AssessorPecuario::F_Entidade2_AssessorPecuario, nullptr) << "released after its showing";
    }
    // What the database holds once the open transaction is gone.
    QString Comprometido(const QString& sql) {
        // Rolling back first makes uncommitted writes disappear, so a row that is still found was
        // committed. It also throws away pending work, so a test calls this once it is done with
        // the open transaction.
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        return fx.Scalar(sql).AsString();
    }
    // No entity type is passed, so a relationship of another role would be counted too.
    int Relacoes(int entidade) { return Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", entidade); }
    static db::Field& Campo(TF_Entidade2_AssessorPecuario& f, const char* nome) {
        return f.Q_AssessorPecuario.FieldByName(QString::fromLatin1(nome));
    }
    // The search answers with the row whose code is `codigo`, or cancels (0).
    void Escolhe(int codigo) {
        // Queued before the click that opens the search. The script runs later, when Escolhe has
        // already returned, hence the capture of codigo by value.
        dialogs.ExpectModal("F_PesquisaGlobal2", [this, codigo](ui::Form& p) {
            if (codigo == 0) return ui::FormDriver(p).Click("B_Cancela");
            // ASSERT leaves the script at once when the code is not among the rows, so B_OK is
            // never clicked on a wrong row.
            ASSERT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), codigo));
            ui::FormDriver(p).Click("B_OK");
        });
    }
    C_PesquisaGlobal2::TF_PesquisaGlobal2 pesquisa;
};

TEST_F(AssessorPecuario, AnEntityWithoutARowGetsOneWithItsDefaultsOneRelationshipAndTheMastersCommit) {
    EntidadeValida(10);
    Detalhe(10, [&](TF_Entidade2_AssessorPecuario& f, ui::FormDriver& d) {
        EXPECT_EQ(f.Caption(), "Entidade Assessor Pecuário");
        EXPECT_EQ(d.Get<ui::DBText>("dbtDescricaoEntidade").Caption(), "10 - ENTIDADE");
        EXPECT_FALSE(f.B_Novo->isVisible()) << "a role form never starts a second row";
        // ASSERT rather than EXPECT: the field checks and the typing below mean nothing if no new
        // row was started.
        ASSERT_EQ(f.Q_AssessorPecuario.State(), db::DataSetState::Insert) << "opened in insert state";
        EXPECT_EQ(Campo(f, "ID_ASSESSOR_PECUARIO").AsInteger(), 41);
        EXPECT_EQ(Campo(f, "ID_ENTIDADE").AsInteger(), 10);
        d.Type("DBEdit1", "2");
        // Moving the focus makes DBEdit1 lose it, which is when the typed code is taken over and
        // its description looked up: 2 gives POR CABEÇA.
        d.Focus("DBEdit2");
        EXPECT_EQ(d.Get<ui::DBText>("dbtDescricaoTipoComissao").Caption(), "POR CABEÇA");
        EXPECT_TRUE(f.B_Grava->isEnabled());
        d.Click("B_Grava");
    });
    // Checked before Comprometido, whose rollback would end an open transaction and hide a missing
    // commit.
    EXPECT_FALSE(fx.Connection().InTransaction()) << "the master committed";
    EXPECT_TRUE(form->cbAssessorPecuario->Checked());
    EXPECT_EQ(Comprometido("SELECT ID_ASSESSOR_PECUARIO || '|' || ID_ENTIDADE || '|' || ID_TIPO_COMISSAO "
                           "FROM \"TARVO_PEC.ASSESSOR_PECUARIO\""),
              "41|10|2");
    EXPECT_EQ(Comprometido("SELECT ID_RELACIONAMENTO_ENTIDADE || '|' || ID_TIPO_ENTIDADE "
                           "FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\" WHERE ID_ENTIDADE = 10"),
              "71|6");
}

// The first pass finds an adviser row but no relationship and has to create one; the second finds
// both. The count must be 1 after each pass, and the adviser table must still hold the single row
// with key 5.
TEST_F(AssessorPecuario, ARowWithoutItsRelationshipGetsOneAndASecondSaveAddsNone) {
    EntidadeValida(11);
    Assessor(5, 11, 1);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        Detalhe(11, [&](TF_Entidade2_AssessorPecuario& f, ui::FormDriver& d) {
            EXPECT_EQ(f.Q_AssessorPecuario.State(), db::DataSetState::Edit);
            EXPECT_EQ(d.Get<ui::DBText>("dbtDescricaoTipoComissao").Caption(), "PERCENTUAL");
            EXPECT_FALSE(f.B_Grava->isEnabled()) << "nothing changed yet";
            d.Type("DBEdit2", "3");
            d.Focus("DBEdit1");
            d.Click("B_Grava");
        });
        EXPECT_EQ(Relacoes(11), 1);
    }
    EXPECT_EQ(Comprometido("SELECT COUNT(*) FROM \"TARVO_PEC.ASSESSOR_PECUARIO\""), "1") << "the row was changed, not added";
}

// An untouched new row still counts as something to save, so each pass meets the question. Yes
// leaves one adviser and one relationship; No and Cancel leave none.
TEST_F(AssessorPecuario, SairAsksEvenUntouchedYesSavesNoDiscardsCancelStays) {
    const struct {
        int entidade;
        int resposta;
        int assessores, relacoes;
    } casos[] = {
        {20, ui::mrYes, 1, 1},
        {21, ui::mrNo, 0, 0},
        {22, ui::mrCancel, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        EntidadeValida(c.entidade);
        Detalhe(c.entidade, [&](TF_Entidade2_AssessorPecuario& f, ui::FormDriver& d) {
            dialogs.ExpectMessage("Deseja gravar os dados?").Caption("Mensagem").Answer(c.resposta);
            d.Click("B_Sair");
            // After Yes or No the form is finished, so only the Cancel case goes on to look at it
            // and leave with No.
            if (c.resposta != ui::mrCancel) return;
            EXPECT_TRUE(f.isVisible()) << "Cancel keeps the form with its changes";
            EXPECT_EQ(f.Q_AssessorPecuario.State(), db::DataSetState::Insert);
            dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
            d.Click("B_Sair");
        });
        EXPECT_EQ(Linhas("TARVO_PEC.ASSESSOR_PECUARIO", c.entidade), c.assessores);
        EXPECT_EQ(Relacoes(c.entidade), c.relacoes);
    }
    // Only entity 20 was saved, so the statement needs no WHERE. COALESCE turns an empty code into
    // a visible word.
    EXPECT_EQ(Comprometido("SELECT COALESCE(ID_TIPO_COMISSAO, 'vazio') || '|' || "
                           "COALESCE(ID_TIPO_FECHAMENTO_COMISSAO, 'vazio') FROM \"TARVO_PEC.ASSESSOR_PECUARIO\""),
              "vazio|vazio")
        << "both codes may stay empty";
}

TEST_F(AssessorPecuario, ARefusedPostShowsItsMessageOnceAndLeavesNoRelationship) {
    EntidadeValida(30);
    Detalhe(30, [&](TF_Entidade2_AssessorPecuario& f, ui::FormDriver& d) {
        // Stands in for a rule that refuses the row: it shows its own message, then aborts without
        // a second one. The save must stop there, before the relationship is written.
        f.Q_AssessorPecuario.BeforePost = [](db::DataSet&) {
            ui::MessageDlg(QStringLiteral("Recusado."), ui::MsgDlgType::Error, ui::mbOK);
            SilentAbort();
        };
        dialogs.ExpectMessage("Recusado.");
        d.Type("DBEdit1", "1");
        d.Focus("DBEdit2");
        {
            // The inner block ends this scope right after the click, so the later Sair runs
            // outside it.
            ui::EventLoopScope usuario;  // the click comes from the event loop, as the user's
            d.Click("B_Grava");
        }
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Q_AssessorPecuario.State(), db::DataSetState::Insert) << "the user's values stay";
        EXPECT_EQ(Campo(f, "ID_TIPO_COMISSAO").AsInteger(), 1);
        EXPECT_EQ(Relacoes(30), 0);
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
        d.Click("B_Sair");
    });
    // One message in all: neither the abort nor the save adds another on the way out.
    EXPECT_EQ(dialogs.Messages().count("Recusado."), 1);
    EXPECT_EQ(Relacoes(30), 0);
}

// Each search is queued just before the click or key that opens it. Button and F3 both fill the
// code and its description, and a cancelled search leaves the 3 chosen earlier.
TEST_F(AssessorPecuario, TheSearchesFillTheCodeAndItsDescriptionAndACancelledOneChangesNothing) {
    EntidadeValida(40);
    Detalhe(40, [&](TF_Entidade2_AssessorPecuario& f, ui::FormDriver& d) {
        Escolhe(1);
        d.Click("sbPesquisaComissao");
        EXPECT_EQ(Campo(f, "ID_TIPO_COMISSAO").AsInteger(), 1);
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_COMISSAO").AsString(), "PERCENTUAL");
        Escolhe(3);
        d.Focus("DBEdit2");
        d.Press(Qt::Key_F3);
        EXPECT_EQ(Campo(f, "ID_TIPO_FECHAMENTO_COMISSAO").AsInteger(), 3);
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_FECHAMENTO").AsString(), "MENSAL");
        Escolhe(0);
        d.Click("SpeedButton1");
        EXPECT_EQ(Campo(f, "ID_TIPO_FECHAMENTO_COMISSAO").AsInteger(), 3);
        // Only types 1 and 2 are seeded, so 9 finds nothing and the earlier PERCENTUAL must give
        // way to an empty description.
        d.Type("DBEdit1", "9");
        d.Focus("DBEdit2");
        EXPECT_EQ(Campo(f, "DESCRICAO_TIPO_COMISSAO").AsString(), "") << "an unknown code has no description";
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
        d.Click("B_Sair");
    });
}

TEST_F(AssessorPecuario, AnInactiveEntityLeavesOnlySairButF3StillSearchesAndClosingAsks) {
    // The 0 makes the entity inactive. Adviser and relationship rows are put in beforehand, so the
    // form opens on existing data.
    EntidadeValida(50, 0);
    Assessor(6, 50);
    fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE", {{"ID_RELACIONAMENTO_ENTIDADE", 1}, {"ID_ENTIDADE", 50}, {"ID_TIPO_ENTIDADE", 6}});
    Detalhe(50, [&](TF_Entidade2_AssessorPecuario& f, ui::FormDriver& d) {
        EXPECT_EQ(f.Q_AssessorPecuario.State(), db::DataSetState::Edit) << "still opened in edit state";
        EXPECT_TRUE(f.DBEdit1->ReadOnly());
        EXPECT_TRUE(f.DBEdit2->ReadOnly());
        for (ui::SpeedButton* b : {f.sbPesquisaComissao, f.SpeedButton1, f.B_Grava}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.B_Sair->isEnabled());
        Escolhe(0);
        d.Focus("DBEdit1");
        d.Press(Qt::Key_F3);
        // The queued search is used up only if it really opened, so zero pending steps proves that
        // F3 worked.
        EXPECT_EQ(dialogs.PendingSteps(), 0u) << "F3 opened the search with its button disabled";
        dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::mrNo);
        d.Click("B_Sair");
    });
}

}  // namespace
