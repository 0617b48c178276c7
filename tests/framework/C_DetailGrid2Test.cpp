// Where the older record base differs from the newer one: the fixed questions,
// the virtual Novo and Grava its handlers call, the save running the pending exit
// step itself, and the commands all enabled after a consultation.
#include "FormsFixture.h"
#include "framework/C_DetailGrid2.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FormDriver.h"

namespace {

struct TF_Produto2 : C_DetailGrid2::TF_DetailGrid2 {
    ui::DBEdit* E_Nome;
    ui::Edit* E_Livre;
    int gravacoes = 0;
    int exitsNome = 0;

    explicit TF_Produto2(db::DataSource& fonte) : TF_DetailGrid2(nullptr, "TF_Produto2") {
        setObjectName(QStringLiteral("F_Produto2"));
        E_Nome = new ui::DBEdit(this, QStringLiteral("E_Nome"));
        E_Nome->SetDataSource(&fonte);
        E_Nome->SetDataField(QStringLiteral("NOME"));
        E_Nome->SetBounds(8, 60, 200, 24);
        E_Nome->OnExit = [this](QObject*) { ++exitsNome; };
        E_Livre = new ui::Edit(this, QStringLiteral("E_Livre"));
        E_Livre->SetBounds(8, 90, 200, 24);
        Created();
    }
    // A subclass's save replaces the base's in every command that saves.
    void Grava() override {
        ++gravacoes;
        TF_DetailGrid2::Grava();
    }
};

class TF_DetailGrid2Test : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        form = new TF_Produto2(fonte);
    }
    void TearDown() override {
        form->Free();
        FormsFixture::TearDown();
    }
    TF_Produto2* form = nullptr;
};

TEST_F(TF_DetailGrid2Test, SaveAndCloseQuestionGoThroughTheSubclassGrava) {
    lista->Locate("ID", 1);
    dialogs.ExpectModal("F_Produto2", [&](ui::Form& f) {
        ui::FormDriver d(f);
        EXPECT_EQ(d.FocusedName(), "E_Nome") << "no FirstTabField: the form's own first control";
        form->E_Nome->selectAll();
        d.TypeText("Alcatra Completa");
        form->exitsNome = 0;
        d.Click("B_Grava");
    });
    form->AlteraRegistro(*lista);
    EXPECT_EQ(form->gravacoes, 1);
    EXPECT_EQ(form->exitsNome, 1) << "the save runs the edit's pending exit step once";
    EXPECT_EQ(NomeNoBanco(1), "Alcatra Completa");

    lista->Locate("ID", 2);
    dialogs.ExpectModal("F_Produto2", [&](ui::Form& f) {
        ui::FormDriver d(f);
        d.Focus("E_Livre");
        Substitui(d, "E_Nome", "Picanha Maturada");
        d.Focus("E_Livre");  // this base asks before running the pending exit step
        d.Click("B_Sair");
    });
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrYes);
    form->AlteraRegistro(*lista);
    EXPECT_EQ(form->gravacoes, 2);
    EXPECT_EQ(NomeNoBanco(2), "Picanha Maturada");
}

TEST_F(TF_DetailGrid2Test, ExecutaOnExitActsOnlyForADataAwareEdit) {
    lista->Locate("ID", 1);
    dialogs.ExpectModal("F_Produto2", [&](ui::Form& f) {
        ui::FormDriver d(f);
        d.Focus("E_Livre");
        form->exitsNome = 0;
        form->ExecutaOnExit();
        EXPECT_EQ(d.FocusedName(), "E_Livre") << "a plain edit keeps the focus";
        d.Focus("E_Nome");
        form->ExecutaOnExit();
        EXPECT_EQ(form->exitsNome, 1);
        EXPECT_EQ(d.FocusedName(), "E_Nome") << "the focus comes back to the edit";
        d.Click("B_Sair");
    });
    form->AlteraRegistro(*lista);
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
}

TEST_F(TF_DetailGrid2Test, DeleteAlwaysAsksAndConsultationEnablesTheCommandsAfterwards) {
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrNo);
    form->ExcluiRegistro(*lista);
    EXPECT_EQ(Linhas(), 3);
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
    form->ExcluiRegistro(*lista);
    EXPECT_EQ(Linhas(), 2);
    EXPECT_FALSE(lista->UpdatesPending());

    form->Novo1->SetEnabled(false);
    dialogs.ExpectModal("F_Produto2", [&](ui::Form& f) {
        EXPECT_FALSE(form->B_Grava->Enabled());
        ui::FormDriver(f).Click("B_Sair");
    });
    form->ConsultaRegistro(*lista);
    EXPECT_TRUE(form->Novo1->Enabled());
    EXPECT_TRUE(form->B_Grava->Enabled());
}

}  // namespace
