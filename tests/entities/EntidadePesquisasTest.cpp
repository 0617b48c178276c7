// The entity record form's searches: the existing document (its column titled
// with the nomenclature abroad), the postal code from the local tables, the
// country, their F3 keys, and the postal-code register.
#include "EntidadeVerificacoesFixture.h"

#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"

namespace {

using namespace verificacoestest;

// Runs the form's searches with the dialogs answered by scripts. Escolhe queues a script, and the
// click or F3 handler that follows opens the search dialog modally, so the script picks the row
// and closes the dialog before that call returns. The test then reads the choice from the form's
// row. The postal-code register is handled likewise, but is cancelled and watched for its release.
class Pesquisas : public Verificacoes {
protected:
    // Answers the search dialog with the row whose column holds the value; the
    // script sees the dialog's query first.
    void Escolhe(const char* coluna, const db::Value& valor,
                 std::function<void(C_PesquisaGlobal2::TF_PesquisaGlobal2&)> confere = {}) {
        // Copies its arguments, because the script runs after Escolhe has returned.
        dialogs.ExpectModal("F_PesquisaGlobal2", [=](ui::Form& f) {
            auto& dialogo = dynamic_cast<C_PesquisaGlobal2::TF_PesquisaGlobal2&>(f);
            if (confere) confere(dialogo);
            ASSERT_TRUE(dialogo.Query.Locate(QString::fromUtf8(coluna), valor));
            ui::FormDriver d(f);
            d.Focus("DBGrid1");
            d.Press(Qt::Key_Return);
        });
    }
};

TEST_F(Pesquisas, TheDocumentSearchAbroadTitlesTheColumnWithTheNomenclature) {
    Abroad();
    // The value stored is R"UC, with a double quote inside, and the column must come out titled
    // RUC.
    Configura("NOMENCLATURA_REGISTRO_EXTERIOR = 'R\"UC'");
    Entidade(80, {{"CPF_CNPJ", u"80000001-5"}, {"NOME", u"ESTANCIA"}});
    Novo("J");
    QStringList campos;
    Escolhe("Código", 80, [&](C_PesquisaGlobal2::TF_PesquisaGlobal2& d) {
        for (int i = 0; i < d.Query.FieldCount(); ++i) campos << d.Query.Fields(i).FieldName();
    });
    form->sbPesquisaCPF_CNPJClick(form->sbPesquisaCPF_CNPJ);
    EXPECT_EQ(campos, QStringList({QStringLiteral("Razão Social"), "RUC", QStringLiteral("Código")}))
        << "the setting's quote cannot end the title";
    EXPECT_EQ(Campo("CPF_CNPJ").AsString(), "80000001-5");
}

TEST_F(Pesquisas, ThePostalCodeAndCountrySearchesWriteTheirChoiceAndRunTheExit) {
    Entidade(81, {{"TIPO_ENTIDADE", u"E"}});
    form->PreparaDetalhe(81, false);
    form->FormShow(form);
    Escolhe("Código", 595);
    form->b_pais->Click();
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit) << "the choice puts the row into edit";
    EXPECT_EQ(Campo("CODIGO_PAIS").AsInteger(), 595);
    EXPECT_EQ(Campo("DESCRICAO_PAIS").AsString(), "PARAGUAI");
    // Drops the pending edit before the same form is prepared for a new row.
    form->qryEntidade->Cancel();

    Novo("J");
    Escolhe("CEP", QStringLiteral("78005-000"));
    int f3 = Qt::Key_F3;
    form->dbeCEP->OnKeyDown(form->dbeCEP, f3, Qt::NoModifier);
    EXPECT_EQ(Campo("CEP").AsString(), "78005-000");
    EXPECT_EQ(Campo("CIDADE").AsString(), "CUIABA");
    // Must hold before the F3 below: no dialog is scripted for it.
    ASSERT_FALSE(form->b_pais->Enabled());
    form->DBEPais->OnKeyDown(form->DBEPais, f3, Qt::NoModifier);  // disabled: no dialog
}

TEST_F(Pesquisas, ThePostalCodeRegisterOpensModallyAndIsReleased) {
    // A QPointer becomes null when its form is destroyed, so the last check needs no access to the
    // released form.
    QPointer<ui::Form> registro;
    dialogs.ExpectModal("F_CepCadastro", [&](ui::Form& f) {
        registro = &f;
        f.SetModalResult(ui::mrCancel);
    });
    form->sbCadastroCep->Click();
    // Gives a deferred deletion the chance to run before the check.
    ui::FormDriver::ProcessEvents();
    EXPECT_TRUE(registro.isNull());
}

}  // namespace
