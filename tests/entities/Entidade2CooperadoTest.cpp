// The cooperative-member role reached through the entity's record form: a new
// member's defaults, the payment-form rule over the bank controls, the ledger
// account typed by its number and refused when it has children, and the save
// into the master's transaction that the master commits.
#include "EntidadePapelFixture.h"
#include "entities/U_Entidade2_Cooperado.h"

namespace {

using namespace papeltest;
using U_Entidade2_Cooperado::TF_Entidade2_Cooperado;

// Drives the cooperative-member form through the shared role fixture and checks what reaches the
// member table. Members are either created by typing into an empty form or seeded by Membro and
// then changed. Detalhe opens the form from the master and runs a script on it, and Linha reads
// the stored row back as one text once the form has closed. Account rows must be seeded before a
// member refers to them.
class Cooperado : public Papel {
protected:
    void SetUp() override {
        Papel::SetUp();
        // The next value taken is 31, so the two members saved by the first test get ids 31 and
        // 32.
        fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 30 WHERE SEQUENCE_NAME = 'TARVO_COOP.SQ_COOPERADO'");
        fx.Insert("TARVO_FIN.BANCO", {{"CODIGO_BANCO", 1}, {"NOME", u"BANCO DO BRASIL"}});
        // 100 is a synthetic account with one child, 101.
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 9100}, {"CONTA", 100}, {"DESCRICAO", u"COOPERADOS"}});
        // Key and account number differ, 9101 against 101, so storing the typed number in place of
        // the key would show in Linha. CODIGO_CONTA_PAI is what turns account 100 into a parent.
        fx.Insert("TARVO_FIS.CONTA_CONTABIL", {{"CODIGO_CONTA_CONTABIL", 9101},
                                               {"CONTA", 101},
                                               {"DESCRICAO", u"COOPERADOS PF"},
                                               {"CODIGO_CONTA_PAI", 9100}});
        U_Entidade2_Cooperado::RegistraFormulario();
    }
    // A member paid by bank deposit, with its bank data and account 101.
    void Membro(int id, int entidade) {
        fx.Insert("TARVO_COOP.COOPERADO", {{"ID_COOPERADO", id},
                                           {"ID_ENTIDADE", entidade},
                                           {"FORMA_PAGAMENTO", u"B"},
                                           {"CODIGO_BANCO", 1},
                                           {"AGENCIA", u"1234"},
                                           {"CODIGO_AGENCIA", u"5"},
                                           {"CONTA_CORRENTE", u"9876-5"},
                                           {"CODIGO_CONTA_CONTABIL", 9101}});
        // Type 9 is the member relationship, the same type the first test counts after a save.
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", id}, {"ID_ENTIDADE", entidade}, {"ID_TIPO_ENTIDADE", 9}});
    }
    // This name hides the base template, hence the qualified call. The script runs while the form
    // is shown, with a driver for typing and clicking.
    void Detalhe(int id, const std::function<void(TF_Entidade2_Cooperado&, ui::FormDriver&)>& roteiro) {
        Papel::Detalhe<TF_Entidade2_Cooperado>(id, &TF_Entidade2_Detalhe::rbCooperado, "F_Entidade2_Cooperado", roteiro);
        EXPECT_EQ(U_Entidade2_Cooperado::F_Entidade2_Cooperado, nullptr) << "released after its showing";
    }
    static db::Field& Campo(TF_Entidade2_Cooperado& f, const char* nome) {
        return f.QryCooperado.FieldByName(QString::fromLatin1(nome));
    }
    QString Linha(int entidade) {
        // Joining a null with || gives null for the whole text, so each column is replaced by '-'
        // first. A member without an account reads B|1|1234|5|9876-5|-.
        return Comprometido(QStringLiteral("SELECT COALESCE(FORMA_PAGAMENTO, '-') || '|' || COALESCE(CODIGO_BANCO, '-') "
                                           "|| '|' || COALESCE(AGENCIA, '-') || '|' || COALESCE(CODIGO_AGENCIA, '-') "
                                           "|| '|' || COALESCE(CONTA_CORRENTE, '-') || '|' || "
                                           "COALESCE(CODIGO_CONTA_CONTABIL, '-') FROM \"TARVO_COOP.COOPERADO\" "
                                           "WHERE ID_ENTIDADE = %1")
                                .arg(entidade));
    }
};

TEST_F(Cooperado, ANewMemberIsPaidByChequeWithoutBankControlsAndTakesTheEntitysCodeAndPersonType) {
    struct Caso {
        int entidade;
        const char* tipo;
        const char* tipoPessoa;
    };
    // One legal and one natural person, so a person type written as a constant would fail one of
    // the passes.
    for (const Caso& c : {Caso{10, "J", "J"}, Caso{11, "F", "F"}}) {
        SCOPED_TRACE(c.tipo);
        EntidadeValida(c.entidade, c.tipo);
        Detalhe(c.entidade, [&](TF_Entidade2_Cooperado& f, ui::FormDriver& d) {
            EXPECT_EQ(f.Caption(), "Detalhes Cooperado");
            EXPECT_FALSE(f.pnlBanco->isVisible()) << "no payment form yet";
            EXPECT_EQ(f.QryCooperado.State(), db::DataSetState::Browse) << "nothing is inserted before the first edit";
            // Typing is what starts the insert, and the defaults checked below are filled at that
            // moment. The text keeps its leading zeros up to the stored NUMERO_MATRICULA.
            d.Type("DBEdit8", "000777");
            ASSERT_EQ(f.QryCooperado.State(), db::DataSetState::Insert);
            EXPECT_EQ(Campo(f, "FORMA_PAGAMENTO").AsString(), "C");
            EXPECT_EQ(Campo(f, "TIPO_PESSOA").AsString(), c.tipoPessoa);
            EXPECT_EQ(Campo(f, "CODIGO_COOPERADO").AsInteger(), c.entidade);
            EXPECT_EQ(Campo(f, "TIPO_CARRETO").AsString(), "C");
            EXPECT_EQ(Campo(f, "FORNECEDOR_NAO_COOPERADO").AsInteger(), 0);
            EXPECT_FALSE(f.pnlBanco->isVisible()) << "cheque";
            Grava(d);
        });
        EXPECT_FALSE(fx.Connection().InTransaction()) << "the master committed";
        EXPECT_EQ(Relacoes(c.entidade, 9), 1);
    }
    // Each part reads id, code, registration: the id comes from the sequence, while the code is
    // the entity's own number, 10 or 11.
    EXPECT_EQ(Comprometido("SELECT GROUP_CONCAT(ID_COOPERADO || ':' || CODIGO_COOPERADO || ':' || NUMERO_MATRICULA, ' ') "
                           "FROM \"TARVO_COOP.COOPERADO\""),
              "31:10:000777 32:11:000777");
}

TEST_F(Cooperado, CashClearsTheBankDataWhileEditingAndNprShowsTheBankControlsAgain) {
    EntidadeValida(20);
    Membro(5, 20);
    Detalhe(20, [&](TF_Entidade2_Cooperado& f, ui::FormDriver& d) {
        EXPECT_TRUE(f.pnlBanco->isVisible()) << "bank deposit";
        EXPECT_EQ(d.Get<ui::DBText>("dbtNomeBanco").Caption(), "BANCO DO BRASIL");
        f.AdrockDBRadioGroup1->SetItemIndex(2);  // cash
        EXPECT_FALSE(f.pnlBanco->isVisible());
        // Hiding the panel is not enough: the fields must already be null in the row, or the old
        // bank data would be saved with a cash member.
        for (const char* campo : {"CODIGO_BANCO", "AGENCIA", "CODIGO_AGENCIA", "CONTA_CORRENTE"})
            EXPECT_TRUE(Campo(f, campo).IsNull()) << campo;
        f.AdrockDBRadioGroup1->SetItemIndex(3);  // NPR
        EXPECT_TRUE(f.pnlBanco->isVisible());
        EXPECT_EQ(d.Get<ui::DBEdit>("DBEdit2").Text(), "") << "the controls come back empty";
        Grava(d);
    });
    // The account survives because it is not bank data. N is the stored form of the radio item
    // with index 3.
    EXPECT_EQ(Linha(20), "N|-|-|-|-|9101");
}

TEST_F(Cooperado, AnAccountWithChildrenIsRefusedAndTheFormStaysOpenAClearedAccountStoresNone) {
    EntidadeValida(30);
    Membro(6, 30);
    Detalhe(30, [&](TF_Entidade2_Cooperado& f, ui::FormDriver& d) {
        // The row holds key 9101, while the form shows the account number found through it.
        EXPECT_EQ(Campo(f, "NUMERO_CONTA").AsInteger(), 101);
        f.QryCooperado.Edit();  // as typing in the account edit does
        Campo(f, "NUMERO_CONTA").SetAsInteger(100);
        // Account 100 has a child, so the save stops with this message. It is scripted first
        // because Grava triggers it.
        dialogs.ExpectMessage("A conta contábil não é do último nível !");
        Grava(d);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.QryCooperado.State(), db::DataSetState::Edit) << "the typed number stays";
        EXPECT_EQ(Campo(f, "NUMERO_CONTA").AsInteger(), 100);

        // The search lists only last-level accounts; F3 opens it.
        dialogs.ExpectModal("F_PesquisaGlobal2", [this](ui::Form& p) {
            EXPECT_FALSE(pesquisa.Query.Locate(QStringLiteral("Código"), 100));
            ASSERT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 101));
            ui::FormDriver(p).Click("B_OK");
        });
        // F3 acts on the focused control, so the account edit needs the focus first.
        d.Focus("DBEdit19");
        d.Press(Qt::Key_F3);
        EXPECT_EQ(Campo(f, "DESCRICAO_CONTA_CONTABIL").AsString(), "COOPERADOS PF");
        Campo(f, "NUMERO_CONTA").Clear();
        // Clearing the field from code fires no exit event, so the handler that refreshes the
        // description is called by hand.
        f.DBEdit19Exit(f.DBEdit19);
        EXPECT_EQ(Campo(f, "DESCRICAO_CONTA_CONTABIL").AsString(), "");
        Grava(d);
        EXPECT_EQ(f.QryCooperado.State(), db::DataSetState::Browse);
    });
    // One refusal in two saves: the second save, with no account, must pass without the message.
    EXPECT_EQ(dialogs.Messages().count("A conta contábil não é do último nível !"), 1);
    EXPECT_EQ(Linha(30), "B|1|1234|5|9876-5|-") << "a cleared account stores none";
}

}  // namespace
