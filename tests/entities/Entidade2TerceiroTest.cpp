// The other-party role reached as the clerk reaches it: the entity's record form,
// "&Detalhe" on the other-party role, the other-party form, and the commit of
// each post of its personnel row. Also the drawing of the numeric reference.
#include "PapelFixture.h"
#include "entities/U_Entidade2_Pessoal.h"
#include "entities/U_Entidade2_Terceiro.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace {

using U_Entidade2_Terceiro::TF_Entidade2_Terceiro;

// Each list is walked from one upwards and the first place that doesn't hold its own number gives
// the answer. {1, 2, 3, 5} breaks at the fourth place and gives 4, {2, 3} breaks at once and gives
// 1, and in {1, 1, 2} the repeated 1 breaks the second place and gives 2. An unbroken {1, 2, 3}
// gives 4, an empty list 1.
TEST(ReferenciaNumerica, TheFirstBreakOfTheRunFromOneOrOneMoreThanTheLast) {
    const struct {
        std::vector<int> valores;
        int proxima;
    } casos[] = {{{1, 2, 3, 5}, 4}, {{2, 3}, 1}, {{1, 2, 3}, 4}, {{}, 1}, {{1, 1, 2}, 2}};
    for (const auto& c : casos) EXPECT_EQ(U_Entidade2_Pessoal::ProximaReferencia(c.valores), c.proxima);
}

// Every test starts with companies 77 and 78, known sequence positions and a global search form,
// and then shows the role form through Detalhe. What the form committed is read back with
// Comprometido after the showing, so the assertions inside the lambda are about the form and those
// after it about the database.
class Terceiro : public papeltest::PapelFixture {
protected:
    void SetUp() override {
        PapelFixture::SetUp();
        PreparaPapel(10);
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 77}, {"RAZAO_SOCIAL", u"FRIGORIFICO SETE"}});
        fx.Insert("TARVO_FIS.EMPRESA", {{"CODIGO_EMPRESA", 78}, {"RAZAO_SOCIAL", u"FRIGORIFICO OITO"}});
        // The next number drawn is one above LAST_NUMBER: 501 for an employee code and 901 for a
        // registration number, the values the tests below expect.
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 500 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_ENTIDADE'");
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 900 WHERE SEQUENCE_NAME = 'TARVO_RH.SQ_CODIGO_RE'");
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // object goes away, or it would dangle into the next test.
        C_PesquisaGlobal2::F_PesquisaGlobal2 = &pesquisa;
        U_Entidade2_Terceiro::RegistraFormulario();
    }
    void TearDown() override {
        C_PesquisaGlobal2::F_PesquisaGlobal2 = nullptr;
        PapelFixture::TearDown();
    }
    // Written straight to the table, past all the form's checks, so a test can build rows the form
    // would refuse. The numeric reference and the dismissal date aren't set here; tests that need
    // them add an UPDATE.
    void Pessoal(int codigo, int entidade, const char* tipo, int empresa, const char* situacao, int re = 1) {
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", codigo}, {"ID_ENTIDADE", entidade},
                                           {"TIPO", QString::fromLatin1(tipo)}, {"CODIGO_EMPRESA", empresa},
                                           {"SITUACAO", QString::fromLatin1(situacao)}, {"CODIGO_RE", re},
                                           {"NOME", u"PESSOA"}});
    }
    // Hides the base's Detalhe: it fixes the role button and the form's name and hands the script
    // the form already typed. The global form pointer must be null again once the showing is over.
    void Detalhe(int id, const std::function<void(TF_Entidade2_Terceiro&, ui::FormDriver&)>& roteiro) {
        PapelFixture::Detalhe(id, &U_Entidade2_Detalhe::TF_Entidade2_Detalhe::rbTerceiro, "F_Entidade2_Terceiro",
                              roteiro);
        EXPECT_EQ(U_Entidade2_Terceiro::F_Entidade2_Terceiro, nullptr) << "released after its showing";
    }
    QString Comprometido(const QString& sql) {
        // The rollback throws away whatever the form left uncommitted, so a value that the query
        // still finds must have been committed.
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
        return fx.Scalar(sql).AsString();
    }
    static db::Field& Campo(TF_Entidade2_Terceiro& f, const char* nome) {
        return f.qryFuncionario.FieldByName(QString::fromLatin1(nome));
    }
    // A new row in company `empresa`, posted by B_Grava.
    static void NovaLinha(TF_Entidade2_Terceiro& f, ui::FormDriver& d, const char* empresa) {
        EXPECT_TRUE(f.dbeEmpresa->isEnabled()) << "a new row takes its company";
        f.qryFuncionario.Insert();
        d.Type("dbeEmpresa", empresa);
        // Moving the focus away makes the company box lose it, which lets the typed code reach the
        // row; callers read the company's name and the drawn codes right after this returns.
        d.Focus("dbeNomeMae");
    }
    C_PesquisaGlobal2::TF_PesquisaGlobal2 pesquisa;
};

TEST_F(Terceiro, AFirstPersonnelRowTakesTheEntitysIdItsDefaultsAndIsCommittedWithOneRelationship) {
    EntidadeValida(10);
    Detalhe(10, [&](TF_Entidade2_Terceiro& f, ui::FormDriver& d) {
        NovaLinha(f, d, "77");
        EXPECT_EQ(Campo(f, "RAZAO_SOCIAL_EMPRESA").AsString(), "FRIGORIFICO SETE");
        EXPECT_EQ(Campo(f, "CODIGO_FUNCIONARIO").AsInteger(), 10);
        EXPECT_EQ(Campo(f, "CODIGO_RE").AsInteger(), 901) << "no setting: the registration sequence";
        d.Click("B_Grava");
    });
    // The script typed nothing but company 77, and 901 came from the sequence; the other values
    // are what the form itself filled in.
    EXPECT_EQ(Comprometido("SELECT TIPO || '|' || SITUACAO || '|' || SEXO || '|' || TIPO_CONTA || '|' || CODIGO_EMPRESA"
                           " || '|' || CODIGO_RE || '|' || MODO_ALTERACAO_COMISSAO || '|' || LIBERACAO_MODO || '|' ||"
                           " PERMITE_REABRIR_REQ_PRODUTO || '|' || PESO_MANUAL || '|' || ALTERAR_FINANCEIRO_MATRICULA"
                           " FROM \"TARVO_RH.FUNCIONARIO\" WHERE CODIGO_FUNCIONARIO = 10"),
              "TR|A|F|S|77|901|2|N|1|0|0");
    // Counted after the rollback in Comprometido, so the relationship was committed as well, and a
    // single time.
    EXPECT_EQ(Linhas("TARVO_VEN.RELACIONAMENTO_ENTIDADE", 10), 1);
}

// The entity is dismissed at company 77 and active at 78. A third row for 78 collides with the
// active employee 11 even though the types differ (PR against TR); moved to 77 it meets just the
// dismissed row and passes.
TEST_F(Terceiro, AnotherPersonnelRowOfTheEntityDrawsItsCodeAndAnActiveEmployeeOfTheCompanyIsRefused) {
    EntidadeValida(10);
    Pessoal(10, 10, "PR", 77, "D");
    Pessoal(11, 10, "PR", 78, "A");
    Detalhe(10, [&](TF_Entidade2_Terceiro& f, ui::FormDriver& d) {
        NovaLinha(f, d, "78");
        EXPECT_EQ(Campo(f, "CODIGO_FUNCIONARIO").AsInteger(), 501) << "the entity has a personnel row";
        dialogs.ExpectMessage(QStringLiteral("O Funcionário: 501 - ENTIDADE já cadastrado para empresa 78 - FRIGORIFICO OITO!"));
        {
            ui::EventLoopScope usuario;  // the click comes from the event loop, as the user's
            d.Click("B_Grava");
        }
        EXPECT_EQ(f.qryFuncionario.State(), db::DataSetState::Insert) << "refused, kept for the clerk";
        // The refused row is corrected in place and posted again, without a second Insert.
        Campo(f, "CODIGO_EMPRESA").SetAsInteger(77);
        d.Click("B_Grava");
    });
    EXPECT_EQ(Comprometido("SELECT COUNT(*) FROM \"TARVO_RH.FUNCIONARIO\" WHERE TIPO = 'TR' AND CODIGO_EMPRESA = 77"), "1")
        << "a dismissed employee's company is accepted";
}

// Row 20 is dismissed, row 21 current. With the relationship the form edits 21; without it no row
// is edited and the company box is open for a new one; when 21 has no registration number the form
// falls back to the dismissed 20.
TEST_F(Terceiro, TheFormEditsTheUndismissedRowOfTheRelationshipAndNeverARowWithoutRegistrationNumber) {
    const struct {
        bool relacao;
        const char* re;  // CODIGO_RE of the dismissed row and of the current one
        int editada;     // the row edited, 0: none
    } casos[] = {{true, "1", 21}, {false, "1", 0}, {true, "", 20}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.editada);
        // Each case rebuilds the entity from nothing. The rows that refer to it are deleted before
        // the entity itself.
        fx.Exec("DELETE FROM \"TARVO_RH.FUNCIONARIO\"");
        fx.Exec("DELETE FROM \"TARVO_VEN.RELACIONAMENTO_ENTIDADE\"");
        fx.Exec("DELETE FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 10");
        EntidadeValida(10);
        if (c.relacao)
            fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                      {{"ID_RELACIONAMENTO_ENTIDADE", 5}, {"ID_ENTIDADE", 10}, {"ID_TIPO_ENTIDADE", 10}});
        Pessoal(20, 10, "TR", 77, "D", 3);
        fx.Exec("UPDATE \"TARVO_RH.FUNCIONARIO\" SET DATA_DEMISSAO = '2020-01-31' WHERE CODIGO_FUNCIONARIO = 20");
        Pessoal(21, 10, "TR", 78, "A", 4);
        // Just the emptiness of c.re counts: "1" leaves row 21 with the number 4 given above,
        // while "" sets it to null.
        if (!*c.re) fx.Exec("UPDATE \"TARVO_RH.FUNCIONARIO\" SET CODIGO_RE = NULL WHERE CODIGO_FUNCIONARIO = 21");
        Detalhe(10, [&](TF_Entidade2_Terceiro& f, ui::FormDriver&) {
            EXPECT_EQ(f.qryFuncionario.IsEmpty() ? 0 : Campo(f, "CODIGO_FUNCIONARIO").AsInteger(), c.editada);
            EXPECT_EQ(f.dbeEmpresa->isEnabled(), c.editada == 0) << "an existing row keeps its company";
            // A dismissed row, even edited, never asks on closing.
            if (c.editada == 20) f.qryFuncionario.Edit();
            f.SetModalResult(ui::mrCancel);
        });
        // Ends the transaction a showing may have left open, so the next case's deletes don't run
        // inside it.
        if (fx.Connection().InTransaction()) fx.Connection().Rollback();
    }
}

TEST_F(Terceiro, ChecksBeforePostingRefuseWithTheirMessageAndKeepTheRow) {
    fx.Insert("TARVO_FIS.SEGURADORA", {{"ID_SEGURADORA", 3}, {"NOME", u"SEGURA"}});
    // Employee 30 belongs to entity 31, not to the one being edited, so reference 7 has to be
    // unique across entities.
    Pessoal(30, 31, "PR", 77, "A");
    fx.Exec("UPDATE \"TARVO_RH.FUNCIONARIO\" SET REFERENCIA_NUMERICA = '7' WHERE CODIGO_FUNCIONARIO = 30");
    const struct {
        const char* campo;
        db::Value valor;
        const char* mensagem;  // "" : accepted
    } casos[] = {
        {"REFERENCIA_NUMERICA", QStringLiteral("7"),
         "A Referência Numérica 7 ,  já está cadastrada para o funcionário: 30 - PESSOA!"},
        {"ID_SEGURADORA", 99, "ATENÇÃO! Seguradora não localizada. Por favor verifique."},
        {"DEFICIENTE_FISICO", 1, "Informar o Tipo da Deficiência !"},
        {"ID_SEGURADORA", 3, ""},
    };
    EntidadeValida(10);
    Detalhe(10, [&](TF_Entidade2_Terceiro& f, ui::FormDriver& d) {
        NovaLinha(f, d, "77");
        // All cases run on one pending row: a refusal leaves it in edit, the bad value is taken
        // out and the next case follows. The accepted case comes last because it posts the row and
        // ends the loop.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.campo);
            if (!f.EmEdicaoPapel()) f.qryFuncionario.Edit();
            Campo(f, c.campo).SetValue(c.valor);
            if (*c.mensagem) dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            {
                ui::EventLoopScope usuario;
                d.Click("B_Grava");
            }
            if (!*c.mensagem) break;
            EXPECT_TRUE(f.EmEdicaoPapel()) << "refused, kept for the clerk";
            // Without this the same refusal would come up again in the next case. The disability
            // flag returns to 0 rather than to null.
            Campo(f, c.campo).Clear();
            if (QLatin1String(c.campo) == QLatin1String("DEFICIENTE_FISICO")) Campo(f, c.campo).SetAsInteger(0);
        }
    });
    EXPECT_EQ(Comprometido("SELECT ID_SEGURADORA FROM \"TARVO_RH.FUNCIONARIO\" WHERE CODIGO_FUNCIONARIO = 10"), "3");
}

}  // namespace
