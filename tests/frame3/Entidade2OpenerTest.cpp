// The entity registry opener ex_entidade2 in-process: the list against the
// server's clock when modal, and left alive when not.
#include <gtest/gtest.h>

#include <QPointer>

#include "entities/U_Entidade2.h"
#include "frame3/Ventrel_3.h"
#include "framework/U_TARVO.h"
#include "host/HostDatabase.h"
#include "host/dbpackages/Logon.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

const QDateTime kLocal(QDate(2024, 3, 15), QTime(10, 30, 0));

class Entidade2Opener : public ::testing::Test {
protected:
    void SetUp() override {
        Ventrel_3::InicializaBiblioteca();
        U_TARVO::DefineRelogioLocal([] { return kLocal; });
    }
    void TearDown() override {
        U_TARVO::DefineRelogioLocal({});
        Ventrel_3::LibExit();
        Ventrel_3::Application().FreeForms();
    }
    void BindWithServerAhead(qint64 segundos) {
        database.Settings().fixedNow = kLocal.addSecs(segundos);
        host::dbpackages::Logon::SetSessionUser(database.Connection(), QStringLiteral("DEMO"));
        Ventrel_3::DBSync(&database.Connection());
    }
    int Listas() {
        int n = 0;
        for (ui::Form* f : Ventrel_3::Application().Forms()) n += dynamic_cast<U_Entidade2::TF_Entidade2*>(f) != nullptr;
        return n;
    }

    host::HostDatabase database{":memory:"};
    ui::ScriptedDialogs dialogs{[](const QString& m) { ADD_FAILURE() << m.toStdString(); }};
};

TEST_F(Entidade2Opener, ModalWithTheServerFourHoursBehindWarnsInsteadOfShowingTheList) {
    BindWithServerAhead(-4 * 3600);
    dialogs.ExpectMessage("Data/hora do servidor é muito diferente do computador local.");
    Ventrel_3::ex_entidade2(true);
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].type, ui::MsgDlgType::Warning);
    EXPECT_EQ(U_Entidade2::F_Entidade2, nullptr);
    EXPECT_EQ(Listas(), 0) << "freed before the call returns";
}

TEST_F(Entidade2Opener, ModalWithTheClocksExactlyThreeHoursApartShowsTheListAndFreesIt) {
    for (const qint64 diferenca : {3 * 3600, -3 * 3600}) {
        BindWithServerAhead(diferenca);
        QString legenda;
        dialogs.ExpectModal("F_Entidade2", [&](ui::Form& f) {
            legenda = f.Caption();
            ui::FormDriver(f).Click("B_Sair");
        });
        Ventrel_3::ex_entidade2(true);
        EXPECT_EQ(legenda, "Entidade") << diferenca;
        EXPECT_EQ(U_Entidade2::F_Entidade2, nullptr);
        EXPECT_EQ(Listas(), 0);
    }
}

TEST_F(Entidade2Opener, TwoNonModalCallsLeaveTwoListsAndTheVariableNamesTheSecond) {
    BindWithServerAhead(-4 * 3600);  // the clock rule is for the modal call only
    Ventrel_3::ex_entidade2(false);
    QPointer<U_Entidade2::TF_Entidade2> primeira = U_Entidade2::F_Entidade2;
    Ventrel_3::ex_entidade2(false);
    ASSERT_FALSE(primeira.isNull());
    EXPECT_NE(U_Entidade2::F_Entidade2, primeira.data());
    EXPECT_TRUE(U_Entidade2::F_Entidade2->isVisible());
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(Listas(), 2);
    EXPECT_EQ(&U_Entidade2::F_Entidade2->GetApplication(), &Ventrel_3::Application());
}

}  // namespace
