// The pending client pre-registrations: who sees which, the search on one grid
// column (the agent's through the expression it is built from), the conversion
// through the host's package into an entity opened in the record form, and the
// cancellation with its reason.
#include "entities/U_ConsultaPreCadastroEntidade.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_PreCadastroEntidadeMotivoCancelamento.h"
#include "platform/db/NativeStatement.h"
#include "platform/sys/Abort.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade;

class ConsultaPreCadastro : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // The representative behind row 1, the one row that refers to an agent.
        fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 50}, {"NOME_FANTASIA", u"JC REPRESENTACOES"}});
        // Rows 1 and 2 are pending and belong to DEMO, row 3 is pending but another user's, and
        // row 4 is cancelled, so no search may list it.
        PreCadastro(1, "AGRO BOI LTDA", "J", "12345678000195", "DEMO", "P", 50);
        PreCadastro(2, "JOAO DA SILVA", "F", "12345678909", "DEMO", "P");
        PreCadastro(3, "FAZENDA D'AGUA LTDA", "J", "98765432000110", "VENDEDOR2", "P");
        PreCadastro(4, "JA CANCELADO", "F", "11122233344", "DEMO", "C");
        consulta = new TF_ConsultaPreCadastroEntidade;
        ui::FormDriver(*consulta).Show();
    }
    void TearDown() override {
        consulta->Free();
        LibraryFixture::TearDown();
    }
    // Documents are given as bare digits, as the table stores them. A representante of 0 is stored
    // as NULL.
    void PreCadastro(int id, const char* nome, const char* tipo, const char* documento, const char* usuario,
                     const char* situacao, int representante = 0) {
        fx.Insert("TARVO_VEN.ENTIDADE_PRE_CADASTRO",
                  {{"ID_ENTIDADE_PRE_CADASTRO", id}, {"RAZAO_SOCIAL", QString::fromUtf8(nome)},
                   {"TIPO_PESSOA", QString::fromLatin1(tipo)}, {"CPF_CNPJ", QString::fromLatin1(documento)},
                   {"USUARIO_CRIACAO", QString::fromLatin1(usuario)}, {"SITUACAO", QString::fromLatin1(situacao)},
                   {"CODIGO_REPRESENTANTE", representante ? db::Value(representante) : db::Value()}});
    }
    // Gives DEMO the right to convert, which also opens other users' rows. Tests call it with the
    // form already open, and the next search takes it into account.
    void PodeEfetivar() {
        fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 1}, {"USERNAME", u"DEMO"},
                                           {"PERMITE_EFETIVAR_PRE_CAD_ENTID", 1}});
    }
    // Returns the ids in the order listed, so comparisons check the order too. The walk leaves the
    // cursor past the last row; reposition it before reading fields.
    QList<int> Ids() {
        QList<int> t;
        db::Query& q = consulta->MainTable;
        for (q.First(); !q.Eof(); q.Next()) t << q.FieldByName("ID_ENTIDADE_PRE_CADASTRO").AsInteger();
        return t;
    }
    // Column and operator are picked by their captions, as a user would. A caption that does not
    // exist gives index -1, so a renamed one has to be changed here too.
    void Pesquisa(const char* coluna, const char* operador, const QString& conteudo) {
        consulta->cmbCampo->SetItemIndex(consulta->cmbCampo->findText(QString::fromUtf8(coluna)));
        consulta->cmbOperador->SetItemIndex(consulta->cmbOperador->findText(QString::fromLatin1(operador)));
        consulta->edtConteudo->SetText(conteudo);
        consulta->B_Localiza->Click();
    }
    QString Coluna(int id, const char* coluna) {
        db::NativeStatement st(fx.Connection(), QStringLiteral("SELECT %1 FROM \"TARVO_VEN.ENTIDADE_PRE_CADASTRO\" "
                                                               "WHERE ID_ENTIDADE_PRE_CADASTRO = %2")
                                                    .arg(QString::fromLatin1(coluna))
                                                    .arg(id));
        return st.Step() ? st.ColumnValue(0).AsString() : QStringLiteral("<none>");
    }
    TF_ConsultaPreCadastroEntidade* consulta = nullptr;
};

TEST_F(ConsultaPreCadastro, AUserWithoutTheRightSeesHisOwnPendingRowsAndOneWithItEveryones) {
    EXPECT_FALSE(consulta->MainTable.Active()) << "empty until the first search";
    EXPECT_EQ(consulta->cmbCampo->Text(), "Entidade");
    EXPECT_EQ(consulta->cmbCampo->count(), 12);
    EXPECT_EQ(consulta->cmbOperador->Text(), "Contendo");
    // Searched without content, so nothing but the pending state and the user limits the rows.
    consulta->B_Localiza->Click();
    EXPECT_EQ(Ids(), QList<int>({1, 2}));
    PodeEfetivar();
    consulta->B_Localiza->Click();
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3}));
    // Needed because Ids left the cursor at the end.
    consulta->MainTable.First();
    // The format follows the kind of person: 14 digits become a CNPJ here, and the 11 digits of
    // row 2 a CPF below.
    EXPECT_EQ(consulta->MainTable.FieldByName("CPF_CNPJ_FORMATADO").AsString(), "12.345.678/0001-95");
    EXPECT_EQ(consulta->MainTable.FieldByName("DESCRICAO_REPRESENTANTE").AsString(), "50-JC REPRESENTACOES");
    consulta->MainTable.Next();
    EXPECT_EQ(consulta->MainTable.FieldByName("CPF_CNPJ_FORMATADO").AsString(), "123.456.789-09");
    // Without an agent the description is NULL, not a lone hyphen.
    EXPECT_TRUE(consulta->MainTable.FieldByName("DESCRICAO_REPRESENTANTE").IsNull());
}

TEST_F(ConsultaPreCadastro, TheSearchComparesOneColumnUpperCasedWithTheBoundContent) {
    // With the right granted row 3 is visible as well, so the expected ids reflect the comparison
    // and not the user.
    PodeEfetivar();
    const struct {
        const char* coluna;
        const char* operador;
        const char* conteudo;
        QList<int> ids;
    } casos[] = {
        {"Razão Social", "Contendo", "silva", {2}},
        {"Razão Social", "Iniciado", "agro", {1}},
        {"Razão Social", "Finalizado", "ltda", {1, 3}},
        {"Razão Social", "Contendo", "d'agua", {3}},  // a quote is searched literally
        {"Agente", "Contendo", "jc repr", {1}},       // the agent's expression, not its name
        {"CPF/CNPJ", "=", "123.456.789-09", {2}},
        {"Pré Cadastro", ">", "1", {2, 3}},
        {"Usuário Pré Cad.", "<>", "demo", {3}},
    };
    // The contents are typed in lower case and still match stored text such as JOAO DA SILVA. The
    // document is compared in its formatted form, although the table holds 12345678909. Row 4
    // would satisfy "> 1" but stays out as cancelled.
    for (const auto& c : casos) {
        Pesquisa(c.coluna, c.operador, QString::fromUtf8(c.conteudo));
        EXPECT_EQ(Ids(), c.ids) << c.coluna << ' ' << c.operador << ' ' << c.conteudo;
    }
    EXPECT_FALSE(consulta->MainTable.SQL().Text().contains("AGUA")) << "the content is bound";
    // Blanks count as no content, so this search drops the condition instead of looking for two
    // spaces.
    Pesquisa("Razão Social", "Contendo", "  ");
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3})) << "an empty content lists every visible row";
}

TEST_F(ConsultaPreCadastro, ACancellationStoresTheReasonAndTheRowLeavesTheList) {
    consulta->B_Localiza->Click();
    ASSERT_TRUE(consulta->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", 2));
    dialogs.ExpectModal("F_PreCadastroEntidadeMotivoCancelamento", [&](ui::Form& f) {
        ui::FormDriver d(f);
        d.Type("mmMotivoCancelamento", "duplicado");  // 9 characters
        // Queued inside the script because the refusal comes while the reason dialog is still
        // open.
        dialogs.ExpectMessage(
            "ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.");
        // Clicked from inside the consultation's handler, the refusal's silent
        // abort reaches the script instead of the event loop.
        EXPECT_THROW(d.Click("B_Confirmar"), Abort);
        EXPECT_TRUE(f.isVisible()) << "a short reason keeps the dialog open";
        // Typing continues after the text already there, which makes "duplicado no erp", 16
        // characters and past the minimum of 10.
        d.Type("mmMotivoCancelamento", " no erp");
        dialogs.ExpectMessage("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?").Answer(ui::mrOk);
        d.Click("B_Confirmar");
    });
    // The reason dialog, both messages and the new search all happen within this click.
    consulta->B_Cancelar->Click();
    EXPECT_EQ(Coluna(2, "SITUACAO"), "C");
    EXPECT_EQ(Coluna(2, "MOTIVO_CANCELAMENTO"), "DUPLICADO NO ERP") << "typed in upper case";
    EXPECT_EQ(Coluna(2, "DATA_CANCELAMENTO"), "15/03/2024 10:30:00") << "the server's clock";
    EXPECT_EQ(Ids(), QList<int>({1})) << "searched again: only pending rows";
}

TEST_F(ConsultaPreCadastro, ACancellationNotConfirmedLeavesTheRowPending) {
    consulta->B_Localiza->Click();
    ASSERT_TRUE(consulta->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", 1));
    dialogs.ExpectModal("F_PreCadastroEntidadeMotivoCancelamento", [&](ui::Form& f) {
        ui::FormDriver d(f);
        d.Type("mmMotivoCancelamento", "cliente desistiu");
        // Declining the confirmation also closes the reason dialog, so the script needs no further
        // click to leave it.
        dialogs.ExpectMessage("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?").Answer(ui::mrCancel);
        d.Click("B_Confirmar");
    });
    consulta->B_Cancelar->Click();
    EXPECT_EQ(Coluna(1, "SITUACAO"), "P");
    // The list is the same as before the attempt, with row 1 still in it.
    EXPECT_EQ(Ids(), QList<int>({1, 2}));
}

TEST_F(ConsultaPreCadastro, AConversionOpensTheNewEntityInChangeModeAndSearchesAgain) {
    consulta->B_Localiza->Click();
    ASSERT_TRUE(consulta->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", 1));
    int aberta = 0;
    // The record form opens in the middle of the conversion's click, after the entity has been
    // created.
    dialogs.ExpectModal("F_Entidade2_Detalhe", [&](ui::Form& f) {
        auto& e = static_cast<U_Entidade2_Detalhe::TF_Entidade2_Detalhe&>(f);
        // The entity exists already, so the form must open it for change and not as a new record.
        EXPECT_EQ(e.situacao, "A");
        // Kept in a local because the form is gone by the time the table is checked.
        aberta = e.qryEntidade->FieldByName("ID_ENTIDADE").AsInteger();
        EXPECT_EQ(e.qryEntidade->FieldByName("NOME").AsString(), "AGRO BOI LTDA");
        // Closes the record form without saving, since the conversion must not depend on what the
        // user does there.
        f.SetModalResult(ui::mrCancel);
    });
    consulta->B_Efetivar->Click();
    // The checks below still find the converted row after this rollback, so the conversion is not
    // part of the transaction undone here.
    fx.Connection().Rollback();  // the record form's own transaction
    EXPECT_GT(aberta, 0);
    // The pre-registration now points to the very entity that was opened.
    EXPECT_EQ(Coluna(1, "ID_ENTIDADE").toInt(), aberta);
    EXPECT_EQ(Coluna(1, "SITUACAO"), "E");
    EXPECT_EQ(Coluna(1, "USUARIO_CRIACAO_EFETIVA"), "DEMO");
    EXPECT_EQ(Ids(), QList<int>({2}));
}

TEST_F(ConsultaPreCadastro, AFailingConversionIsReportedAndLeavesTheRowPending) {
    // Entity 77 already holds the document of pre-registration 2, which makes the conversion fail
    // as a duplicate.
    fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", 77}, {"CODIGO_ENTIDADE", 77}, {"NOME", u"JOAO"},
                                     {"CPF_CNPJ", u"12345678909"}, {"ATIVA", 1}});
    consulta->B_Localiza->Click();
    ASSERT_TRUE(consulta->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", 2));
    // No text is given because the message also carries the database's own error; its beginning
    // and the relevant part are checked afterwards.
    dialogs.ExpectMessage();
    consulta->B_Efetivar->Click();
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Messages().last().startsWith("Falha ao efetivar Pré Cadastro de Cliente.\r"))
        << dialogs.Messages().last().toStdString();
    EXPECT_TRUE(dialogs.Messages().last().contains("CPF/CNPJ já cadastrado na entidade 77"));
    // Nothing is left half done: the row is still pending, its entity reference is NULL, and 77
    // remains the one entity.
    EXPECT_EQ(Coluna(2, "SITUACAO"), "P");
    EXPECT_EQ(Coluna(2, "ID_ENTIDADE"), "");
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 1);
    EXPECT_EQ(Ids(), QList<int>({1, 2}));
}

TEST(PreCadastroMotivoCancelamento, AnEmptyReasonIsRefusedAndTenCharactersAreEnough) {
    // Without the fixture the test supplies its own dialog script, whose callback turns a reported
    // problem into a test failure.
    ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    auto* motivo = new U_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento;
    ui::FormDriver d(*motivo);
    d.Show();
    // Three blanks count as an empty reason and get the message for a missing one, not the one
    // about its length.
    d.Type("mmMotivoCancelamento", "   ");
    dialogs.ExpectMessage("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.");
    d.Click("B_Confirmar");
    // The refusal leaves the result unset, so the dialog stays open for another try.
    EXPECT_EQ(motivo->ModalResult(), ui::mrNone);
    // Twelve characters with the outer blanks, exactly ten without them: the shortest reason that
    // reaches the confirmation.
    motivo->mmMotivoCancelamento->SetText(QStringLiteral(" 1234567890 "));
    dialogs.ExpectMessage("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?").Answer(ui::mrCancel);
    // Confirmar1 leads to the same checks and the same question as B_Confirmar.
    d.Click("Confirmar1");
    EXPECT_EQ(motivo->ModalResult(), ui::mrCancel);
    EXPECT_TRUE(motivo->mmMotivoCancelamento->Text().isEmpty()) << "a declined confirmation clears the reason";
    // The form was created here with new and shown without a fixture, so the test frees it itself.
    motivo->Free();
}

}  // namespace
