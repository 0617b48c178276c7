// Pictures of the shared dialogs as they open over the demo table, written to the
// build folder for a person to look at; the test only checks they were written.
#include "DemoPesquisa.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Login_Confirmacao.h"

namespace {

class Imagens : public DemoPesquisa {};

TEST_F(Imagens, TheDialogsAsTheyOpen) {
    auto grava = [](ui::Form& f, const char* nome) {
        f.resize(f.size());
        EXPECT_TRUE(ui::SaveFormPng(f, QStringLiteral(TARVO_BINARY_DIR "/%1.png").arg(QString::fromLatin1(nome))));
    };
    C_PesquisaGlobal5::TF_PesquisaGlobal5 pesquisa;
    dialogs.ExpectModal("F_PesquisaGlobal5", [&](ui::Form& f) {
        grava(f, "dialogo-pesquisa5");
        ui::FormDriver(f).Click("B_Cancela");
    });
    pesquisa.Open(SelectDemo(), 1, 2, 3, C_PesquisaGlobal5::pgWordSearch, "NOME");

    C_PesquisaGlobal5Report::TF_PesquisaGlobal5Report multipla;
    multipla.parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, CIDADE, ATIVO FROM TARVO.DEMO_PESQUISA";
    multipla.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialogs.ExpectModal("F_PesquisaGlobal5Report", [&](ui::Form& f) {
        ui::FormDriver(f).Get<ui::CheckBox>("chkInativos").SetChecked(true);
        grava(f, "dialogo-pesquisa5report");
        ui::FormDriver(f).Click("B_Cancela");
    });
    multipla.Open();

    db::Query lista(dataModule->Database1);
    lista.SQL().SetText(SelectDemo());
    lista.Open();
    C_FiltroGlobal::TF_FiltroGlobal filtro;
    filtro.SQL_MAINTABLE = SelectDemo();
    filtro.MemoWhere->SetText(R"("NOME" like :FILTRO_1 AND VALOR > 10)");
    dialogs.ExpectModal("F_FiltroGlobal", [&](ui::Form& f) {
        grava(f, "dialogo-filtro");
        ui::FormDriver(f).Click("B_Cancela");
    });
    filtro.Filtro(lista, false);

    U_Login_Confirmacao::TF_Login_Confirmacao login;
    dialogs.ExpectModal("F_Login_Confirmacao", [&](ui::Form& f) {
        ui::FormDriver(f).Type("Senha", "abc");
        grava(f, "dialogo-login");
        ui::FormDriver(f).Press(Qt::Key_Escape);
    });
    login.ShowModal();
}

}  // namespace
