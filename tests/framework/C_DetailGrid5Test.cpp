// The record protocol of the newer base over a cached query: new, change,
// consult and delete, the save and delete transactions on the shared connection,
// the read-only lock of a user without update rights, the close question and the
// keyboard.
#include "FormsFixture.h"
#include "framework/C_DetailGrid5.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/db/DatabaseError.h"

namespace {

// A product record form: code, name, a memo and a grid over the list's row.
struct TF_Produto : C_DetailGrid5::TF_DetailGrid5 {
    ui::DBEdit* E_Id;
    ui::DBEdit* E_Nome;
    ui::DBMemo* M_Obs;
    ui::DBGrid* G_Precos;
    int exitsNome = 0;
    int shows = 0;
    QStringList nomeNaSaida;

    explicit TF_Produto(db::DataSource& fonte, bool criado = true) : TF_DetailGrid5(nullptr, "TF_Produto") {
        setObjectName(QStringLiteral("F_Produto"));
        E_Id = Campo(fonte, "E_Id", "ID", 60);
        E_Nome = Campo(fonte, "E_Nome", "NOME", 90);
        M_Obs = new ui::DBMemo(this, QStringLiteral("M_Obs"));
        M_Obs->SetDataSource(&fonte);
        M_Obs->SetDataField(QStringLiteral("OBS"));
        M_Obs->SetBounds(8, 120, 300, 60);
        G_Precos = new ui::DBGrid(this, QStringLiteral("G_Precos"));
        G_Precos->SetDataSource(&fonte);
        G_Precos->AddColumn(QStringLiteral("ID"));
        G_Precos->AddColumn(QStringLiteral("NOME"));
        G_Precos->AddColumn(QStringLiteral("PRECO"));
        G_Precos->SetBounds(8, 190, 400, 150);
        E_Nome->OnExit = [this](QObject*) {
            ++exitsNome;
            nomeNaSaida << MainTable->FieldByName(QStringLiteral("NOME")).AsString();
        };
        SetActiveControl(E_Nome);
        if (criado) Created();
    }
    ui::DBEdit* Campo(db::DataSource& fonte, const char* nome, const char* campo, int topo) {
        auto* e = new ui::DBEdit(this, QString::fromUtf8(nome));
        e->SetDataSource(&fonte);
        e->SetDataField(QString::fromUtf8(campo));
        e->SetBounds(8, topo, 200, 24);
        return e;
    }
    void FormShow(QObject* sender) override {
        ++shows;
        TF_DetailGrid5::FormShow(sender);
    }
};

class TF_DetailGrid5Test : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        form = new TF_Produto(fonte);
    }
    void TearDown() override {
        form->Free();
        FormsFixture::TearDown();
    }
    // The record form's script while it is shown modally.
    void Tela(std::function<void(ui::FormDriver&)> script) {
        dialogs.ExpectModal(QStringLiteral("F_Produto"), [script](ui::Form& f) {
            ui::FormDriver d(f);
            script(d);
        });
    }
    TF_Produto* form = nullptr;
};

TEST_F(TF_DetailGrid5Test, NovoRegistroSavesTheNewRowInItsOwnTransactionAndClearsTheCache) {
    Tela([&](ui::FormDriver& d) {
        EXPECT_EQ(d.FocusedName(), "E_Nome") << "FirstTabField is the designed active control";
        EXPECT_EQ(lista->State(), db::DataSetState::Insert);
        Substitui(d, "E_Id", "7");
        Substitui(d, "E_Nome", "Fraldinha");
        form->exitsNome = 0;
        form->nomeNaSaida.clear();
        d.Click("B_Grava");
    });
    form->NovoRegistro(*lista);
    EXPECT_EQ(NomeNoBanco(7), "Fraldinha");
    EXPECT_FALSE(EmTransacao());
    EXPECT_FALSE(lista->UpdatesPending());
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
    EXPECT_EQ(form->exitsNome, 1) << "the pending exit step runs once, with the typed text in the field";
    EXPECT_EQ(form->nomeNaSaida, QStringList{"Fraldinha"});
}

TEST_F(TF_DetailGrid5Test, NovoSavesAndStaysOnAFreshRowPreparedAgain) {
    int commits = 0;
    form->OnCommit = [&](int tipo) {
        EXPECT_EQ(tipo, 0);
        EXPECT_TRUE(EmTransacao()) << "the hook runs inside the transaction";
        ++commits;
    };
    Tela([&](ui::FormDriver& d) {
        Substitui(d, "E_Id", "8");
        Substitui(d, "E_Nome", "Maminha");
        d.Press(Qt::Key_Insert);  // Novo1
        EXPECT_EQ(lista->State(), db::DataSetState::Insert);
        EXPECT_TRUE(lista->FieldByName("NOME").IsNull());
        d.Press(Qt::Key_Escape);  // Sair1: nothing typed, nothing asked
    });
    form->NovoRegistro(*lista);
    EXPECT_EQ(NomeNoBanco(8), "Maminha");
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(form->shows, 2) << "the show handler prepares the new row";
    EXPECT_EQ(Linhas(), 4) << "the fresh row left empty was cancelled";
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
}

TEST_F(TF_DetailGrid5Test, AlteraRegistroEditsTheCurrentRow) {
    lista->Locate("ID", 2);
    Tela([&](ui::FormDriver& d) {
        EXPECT_EQ(lista->State(), db::DataSetState::Edit);
        Substitui(d, "E_Nome", "Picanha Nobre");
        d.Press(Qt::Key_S, Qt::ControlModifier);  // Grava1
    });
    form->AlteraRegistro(*lista);
    EXPECT_EQ(NomeNoBanco(2), "Picanha Nobre");
    EXPECT_FALSE(lista->UpdatesPending());
}

TEST_F(TF_DetailGrid5Test, ConsultaRegistroHidesTheSaveCommandsAndGivesTheirStatesBack) {
    form->Novo1->SetEnabled(false);
    lista->Locate("ID", 3);
    Tela([&](ui::FormDriver& d) {
        EXPECT_FALSE(form->B_Grava->Enabled());
        EXPECT_FALSE(form->B_Novo->Enabled());
        EXPECT_FALSE(form->Grava1->Enabled());
        EXPECT_EQ(lista->State(), db::DataSetState::Browse);
        d.Click("B_Sair");
    });
    form->ConsultaRegistro(*lista);
    EXPECT_TRUE(form->B_Grava->Enabled());
    EXPECT_TRUE(form->B_Novo->Enabled());
    EXPECT_TRUE(form->Grava1->Enabled());
    EXPECT_FALSE(form->Novo1->Enabled()) << "each command gets back the state it had";
}

TEST_F(TF_DetailGrid5Test, ConsultaRegistroStillAsksWhenTheUserChangedTheRowAndYesSaves) {
    lista->Locate("ID", 3);
    Tela([&](ui::FormDriver& d) {
        Substitui(d, "E_Nome", "Costela Minga");
        d.Click("B_Sair");
    });
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrYes);
    form->ConsultaRegistro(*lista);
    EXPECT_EQ(NomeNoBanco(3), "Costela Minga");
}

TEST_F(TF_DetailGrid5Test, CloseQuestionYesSavesNoDiscardsCancelStays) {
    struct Caso {
        int resposta;
        QString digitado, nomeFinal;
    };
    for (const Caso& c : {Caso{ui::mrYes, "Alcatra Fina", "Alcatra Fina"}, Caso{ui::mrNo, "Outra", "Alcatra Fina"}}) {
        lista->Locate("ID", 1);
        bool ficou = false;
        Tela([&](ui::FormDriver& d) {
            Substitui(d, "E_Nome", c.digitado);
            d.Click("B_Sair");
            ficou = d.GetForm().isVisible();
            if (ficou) d.Click("B_Sair");
        });
        dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrCancel);
        dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(c.resposta);
        form->AlteraRegistro(*lista);
        EXPECT_TRUE(ficou) << "Cancel keeps the form open";
        EXPECT_EQ(NomeNoBanco(1), c.nomeFinal);
        EXPECT_FALSE(lista->UpdatesPending());
        EXPECT_EQ(lista->FieldByName("NOME").AsString(), c.nomeFinal);
    }
}

TEST_F(TF_DetailGrid5Test, CloseQuestionFollowsTheActiveLanguage) {
    dataModule->siLangDispatcher_Main.SetActiveLanguage(2);
    Tela([&](ui::FormDriver& d) {
        Substitui(d, "E_Id", "9");
        d.Click("B_Sair");
    });
    dialogs.ExpectMessage("Desea gravar el registro?").Answer(ui::mrNo);
    form->NovoRegistro(*lista);
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(lista->RecordCount(), 3);
}

TEST_F(TF_DetailGrid5Test, FailedSaveRollsBackTheSharedTransactionAndKeepsTheRowPendingInEdit) {
    // The caller's own work in the shared transaction is rolled back with it.
    fx.Connection().StartTransaction();
    Run("INSERT INTO TARVO.DEMO_PRODUTO (ID, NOME) VALUES (50, 'do chamador')");
    QString erro;
    ui::Application::Default().OnException = [&](const std::exception& e) { erro = QString::fromUtf8(e.what()); };
    Tela([&](ui::FormDriver& d) {
        Substitui(d, "E_Id", "1");  // the key of an existing row
        Substitui(d, "E_Nome", "Duplicada");
        {
            ui::EventLoopScope usuario;  // the click comes from the event loop, as the user's
            d.Click("B_Grava");
        }
        EXPECT_TRUE(d.GetForm().isVisible()) << "the form stays open";
        EXPECT_TRUE(erro.contains("ORA-00001")) << erro.toStdString();
        EXPECT_EQ(lista->State(), db::DataSetState::Edit);
        EXPECT_TRUE(lista->UpdatesPending());
        EXPECT_EQ(lista->FieldByName("NOME").AsString(), "Duplicada");
        EXPECT_FALSE(EmTransacao());
        lista->FieldByName("ID").SetValue(11);
        erro.clear();
        d.Click("B_Grava");
        EXPECT_EQ(erro, "");
    });
    form->NovoRegistro(*lista);
    ui::Application::Default().OnException = nullptr;
    EXPECT_EQ(NomeNoBanco(11), "Duplicada") << "the pending insert is applied by the next save";
    EXPECT_EQ(NomeNoBanco(50), "") << "the caller's row went with the rollback";
    EXPECT_EQ(Linhas(), 4);
}

TEST_F(TF_DetailGrid5Test, SaveCommitsTheTransactionTheCallerStarted) {
    fx.Connection().StartTransaction();
    Run("INSERT INTO TARVO.DEMO_PRODUTO (ID, NOME) VALUES (60, 'do chamador')");
    lista->Locate("ID", 2);
    Tela([&](ui::FormDriver& d) {
        Substitui(d, "E_Nome", "Picanha Argentina");
        d.Click("B_Grava");
    });
    form->AlteraRegistro(*lista);
    EXPECT_FALSE(EmTransacao());
    fx.Connection().Rollback();
    EXPECT_EQ(NomeNoBanco(60), "do chamador");
}

TEST_F(TF_DetailGrid5Test, ExcluiRegistroAsksOrTakesTheGivenAnswer) {
    struct Caso {
        bool pergunta;
        int retorno;
        int resposta;  // answer to the question, when asked
        int linhas;
    };
    const Caso casos[] = {{true, 0, ui::mrNo, 3}, {true, 0, ui::mrYes, 2}, {false, 7, 0, 2}, {false, 6, 0, 1}};
    for (const Caso& c : casos) {
        lista->First();
        if (c.pergunta) dialogs.ExpectMessage("Deseja excluir registro?").Answer(c.resposta);
        form->ExcluiRegistro(*lista, c.pergunta, c.retorno);
        EXPECT_EQ(Linhas(), c.linhas);
        EXPECT_FALSE(lista->UpdatesPending());
        EXPECT_FALSE(EmTransacao()) << "no transaction is left open, nor started for a No";
    }
}

TEST_F(TF_DetailGrid5Test, FailedDeleteRollsBackAndBringsTheRowBack) {
    int ondeFalha = 0;
    form->OnCommit = [&](int tipo) {
        ondeFalha = tipo;
        throw std::runtime_error("recusado");
    };
    lista->Locate("ID", 2);
    EXPECT_THROW(form->ExcluiRegistro(*lista, false, ui::mrYes), std::runtime_error);
    EXPECT_EQ(ondeFalha, 1);
    EXPECT_EQ(Linhas(), 3);
    EXPECT_EQ(lista->RecordCount(), 3);
    EXPECT_FALSE(lista->UpdatesPending());
    EXPECT_FALSE(EmTransacao());
}

TEST_F(TF_DetailGrid5Test, UserWithoutUpdateRightGetsALockedFormUntilTheNextNovoRegistro) {
    Restringe(0, 1, 0);
    lista->Locate("ID", 1);
    Tela([&](ui::FormDriver& d) {
        EXPECT_EQ(lista->State(), db::DataSetState::Edit);
        for (auto* b : {form->B_Novo, form->B_Grava}) EXPECT_FALSE(b->Enabled()) << b->Name().toStdString();
        EXPECT_TRUE(form->B_Sair->Enabled());
        for (auto* m : {form->Novo1, form->Grava1, form->Adiciona1, form->Modifica1, form->Exclui1})
            EXPECT_FALSE(m->Enabled()) << m->Name().toStdString();
        EXPECT_TRUE(form->Sair1->Enabled());
        EXPECT_TRUE(form->G_Precos->ReadOnly());
        EXPECT_FALSE(form->OnShow) << "the show handler is parked";
        Substitui(d, "E_Nome", "Trancado");
        d.Press(Qt::Key_Escape);  // nothing is asked for such a user
    });
    form->AlteraRegistro(*lista);
    EXPECT_EQ(lista->State(), db::DataSetState::Browse) << "the edit is cancelled on return";
    EXPECT_EQ(NomeNoBanco(1), "Alcatra");
    EXPECT_GT(form->SavedObjectsCount, 1);

    // A second change while still locked keeps the states parked first.
    Tela([&](ui::FormDriver& d) { d.Click("B_Sair"); });
    form->AlteraRegistro(*lista);

    Restringe(0, 0, 0);
    Tela([&](ui::FormDriver& d) {
        EXPECT_TRUE(form->B_Novo->Enabled());
        EXPECT_TRUE(form->B_Grava->Enabled());
        EXPECT_TRUE(form->Novo1->Enabled());
        EXPECT_TRUE(form->Modifica1->Enabled());
        EXPECT_FALSE(form->G_Precos->ReadOnly());
        d.Click("B_Sair");
    });
    const int showsAntes = form->shows;
    form->NovoRegistro(*lista);
    EXPECT_EQ(form->SavedObjectsCount, 0);
    EXPECT_EQ(form->shows, showsAntes + 1) << "the show handler is attached again";
}

TEST_F(TF_DetailGrid5Test, RightsQueryFailurePropagatesBeforeTheFormShows) {
    fx.Exec(R"(DROP TABLE "TARVO.USUARIO_RESTRICAO")");
    EXPECT_THROW(form->NovoRegistro(*lista), db::DatabaseError);
    EXPECT_EQ(dialogs.Shown().size(), 0u);
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
}

TEST_F(TF_DetailGrid5Test, EnterMovesOnStepsTheGridColumnAndAMemoKeepsIt) {
    Tela([&](ui::FormDriver& d) {
        d.Focus("E_Id");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(d.FocusedName(), "E_Nome");
        d.Focus("M_Obs");
        d.Press(Qt::Key_Return);
        EXPECT_EQ(d.FocusedName(), "M_Obs");
        EXPECT_TRUE(form->M_Obs->toPlainText().contains('\n'));
        d.Focus("G_Precos");
        form->G_Precos->SetSelectedIndex(2);
        d.Press(Qt::Key_Return);
        EXPECT_EQ(form->G_Precos->SelectedIndex(), 0) << "from the last column back to the first";
        d.Press(Qt::Key_Return);
        EXPECT_EQ(form->G_Precos->SelectedIndex(), 1);
        d.Click("B_Sair");
    });
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    form->NovoRegistro(*lista);
}

TEST_F(TF_DetailGrid5Test, TitleClickReplacesTheOrderByLines) {
    form->G_Precos->SetDataSource(&fonte);
    form->CliqueTitulo(form->G_Precos->Column(1));
    EXPECT_EQ(lista->SQL().ToStringList().mid(1),
              (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(lista->FieldByName("NOME").AsString(), "Alcatra");
    lista->Last();
    EXPECT_EQ(lista->FieldByName("NOME").AsString(), "Picanha");
}

}  // namespace

namespace {

// A record form that names its first field itself, in its constructor, while the
// designed active control is another one.
struct TF_ProdutoPrecoPrimeiro : TF_Produto {
    explicit TF_ProdutoPrecoPrimeiro(db::DataSource& fonte) : TF_Produto(fonte, false) {
        FirstTabField = E_Id;
        Created();
    }
};

}  // namespace

TEST_F(TF_DetailGrid5Test, FirstFieldNamedInTheConstructorSurvivesTheCreateStep) {
    auto* proprio = new TF_ProdutoPrecoPrimeiro(fonte);
    dialogs.ExpectModal(QStringLiteral("F_Produto"), [](ui::Form& f) {
        ui::FormDriver d(f);
        EXPECT_EQ(d.FocusedName(), "E_Id");
        d.Click("B_Sair");
    });
    proprio->ConsultaRegistro(*lista);
    proprio->Free();
}
