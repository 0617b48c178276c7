// The entity record form's save: the field checks in their order, the copy of
// the entity's data into its role rows, the document duplicate check, and the
// one transaction committed only when the form closes or the next entity starts.
#include <QPointer>

#include "EntidadeVerificacoesFixture.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/Buttons.h"

namespace {

using namespace verificacoestest;

// Adds to the fixture a row that passes the save checks, the save itself reduced to a yes or no,
// and a way to read what reached the table. The tests below start from the complete row and spoil
// one thing at a time, so that a refusal can be traced to that change.
class Gravacao : public Verificacoes {
protected:
    // An existing legal entity whose address passes every check.
    void EntidadeCompleta(int id, testsupport::ColumnValues extra = {}) {
        // Values in extra win over these defaults, which is how a test obtains a row with a null
        // postal code. The registration date is exactly the start date used by the billing e-mail
        // test.
        Entidade(id, testsupport::WithValues({{"CPF_CNPJ", u"11222333000181"},
                                              {"CEP", u"78005-000"},
                                              {"ENDERECO", u"RUA CONCEIÇÃO"},
                                              {"NUMERO", u"10"},
                                              {"BAIRRO", u"CENTRO"},
                                              {"CIDADE", u"CUIABA"},
                                              {"UF", u"MT"},
                                              {"RG_INSCRICAO", u"ISENTO"},
                                              {"DATA_CADASTRO", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}},
                                             extra));
    }
    // True means only that the handler did not abort, not that anything was written: with the
    // postal-code service an unknown code also returns true. Other exceptions pass through to the
    // test.
    bool Grava() {
        try {
            form->B_GravaClick(form->B_Grava);
            return true;
        } catch (const Abort&) {
            return false;
        }
    }
    // Reads through the fixture's connection and so sees the form's uncommitted writes as well. A
    // value found here is no proof of a commit; tests that need one look at the transaction too.
    // The column name goes into the statement as text.
    QString Gravado(const char* coluna, int id) {
        return fx.Scalar(QStringLiteral("SELECT %1 FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = %2")
                             .arg(QString::fromLatin1(coluna))
                             .arg(id))
            .AsString();
    }
};

// Cases with two bad fields prove the order: the address is reported before the number, the
// district before the city, the postal code before the number. The address ". . ." is five
// characters long but has none left once dots and spaces are set aside. The rows are posted
// directly, without the button, so the checks belong to the post itself.
TEST_F(Gravacao, TheFieldChecksStopAtTheFirstFailureInTheirOrder) {
    // Changes to a valid row -> the message of the first check that fails.
    const struct {
        // N is the state B_NovoClick leaves and A the one of an existing row. The null postal code
        // needs N, because under A it passes, as a later test shows.
        const char* situacao;
        std::vector<std::pair<const char*, db::Value>> campos;
        const char* mensagem;
    } casos[] = {
        {"A", {{"ENDERECO", u". . ."}, {"NUMERO", db::Value()}},
         "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "},
        {"A", {{"NUMERO", u""}}, "O Campo Número não pode ser nulo! "},
        {"A", {{"BAIRRO", db::Value()}, {"CIDADE", db::Value()}}, "O Campo Bairro não pode ser nulo! "},
        {"A", {{"CIDADE", u""}}, "O Campo Cidade não pode ser nulo! "},
        {"N", {{"CEP", db::Value()}, {"NUMERO", db::Value()}}, "O Campo CEP não pode ser nulo! "},
        {"A", {{"E_MAIL", u"sem-arroba"}}, "Atenção! Este email é inválido! Por favor verifique!"},
    };
    EntidadeCompleta(10);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Altera(10);
        form->situacao = QString::fromLatin1(c.situacao);
        for (const auto& [campo, valor] : c.campos) Campo(campo).SetValue(valor);
        dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
        EXPECT_THROW(form->qryEntidade->Post(), Abort);
        EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit) << "the row stays in edit";
        // The refused row is still in edit, so its changes are dropped before the next case opens
        // the row again.
        form->qryEntidade->Cancel();
    }
    EXPECT_EQ(Gravado("NUMERO", 10), "10") << "nothing was written";
}

// The second rule counts how often the first character occurs anywhere, not in a run: 6566656666
// holds eight sixes and is refused, 6561626365 holds five and passes. 3322110 fails on length,
// with seven characters.
TEST_F(Gravacao, TelephoneNumbersNeedEightCharactersAndNoEightRepeatsOfTheFirst) {
    // Origin, number, field -> the message (none: accepted).
    const struct {
        int origem;
        const char* numero;
        const char* campo;
        const char* mensagem;
    } casos[] = {
        {0, "33221100", "T", nullptr},
        {0, "3322110", "T", "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "3322110", "C", "Campo Celular, obrigatório ter no mínimo 8 dígitos!"},
        {1, "3322110", "F", "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
        {0, "11111111", "F", "Número de FAX Inválido!"},
        {0, "6566656666", "T", "Número de Telefone Inválido!"},
        {0, "6561626365", "T", nullptr},
        {1, "6566656666", "T", nullptr},  // the grid checks repeats only with telemarketing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        if (c.mensagem) {
            dialogs.ExpectMessage(QString::fromUtf8(c.mensagem));
            EXPECT_THROW(form->ValidaTelefone(c.origem, c.numero, c.campo), Abort);
        } else {
            EXPECT_NO_THROW(form->ValidaTelefone(c.origem, c.numero, c.campo));
        }
    }
    // The save checks the three fields of the data page.
    EntidadeCompleta(10);
    Altera(10);
    // Ten characters satisfy the length rule, so the refusal comes from the ten repeats.
    Campo("CELULAR").SetAsString("9999999999");
    dialogs.ExpectMessage("Número de Celular Inválido!");
    EXPECT_FALSE(Grava());
}

// The handler returns normally and shows nothing, so the signs that nothing was saved are the
// missing modal result, the row still in edit and the old name in the table.
TEST_F(Gravacao, WithThePostalCodeServiceAnUnknownCodeSavesNothingAndSaysNothing) {
    EntidadeCompleta(10);
    Configura("UTILIZA_WEBSERVICE_CEP = 1");
    Altera(10);
    Campo("NOME").SetAsString("NAO GRAVADO");
    Campo("CEP").SetAsString("7800");  // no postal code the service can look up
    EXPECT_TRUE(Grava());
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(form->ModalResult(), ui::mrNone) << "the form stays open";
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit);
    EXPECT_EQ(Gravado("NOME", 10), "ENTIDADE");
}

// The registration date equals the configured start, 2020-01-01 00:00, so the limit itself is
// included. An address of type CO does not satisfy the rule; one of type FA does.
TEST_F(Gravacao, AClientRegisteredFromTheConfiguredDateNeedsABillingEmailToLeave) {
    Configura("ENTIDADE_INICIO_VALIDA_EMAIL = '2020-01-01 00:00:00'");
    EntidadeCompleta(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    form->PreparaDetalhe(10, false);
    form->situacao = "A";
    fx.Insert("TARVO_VEN.ENTIDADE_EMAIL",
              {{"ID_ENTIDADE_EMAIL", 1}, {"ID_ENTIDADE", 10}, {"EMAIL", u"a@b.com.br"}, {"TIPO_MAIL", u"CO"}});
    dialogs.ExpectMessage("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!");
    EXPECT_THROW(form->B_SairClick(form->B_Sair), Abort);
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
    // Inserted while the form is open: the next attempt to leave must find it, so the check cannot
    // rely on e-mail rows read when the form was prepared.
    fx.Insert("TARVO_VEN.ENTIDADE_EMAIL",
              {{"ID_ENTIDADE_EMAIL", 2}, {"ID_ENTIDADE", 10}, {"EMAIL", u"f@b.com.br"}, {"TIPO_MAIL", u"FA"}});
    form->B_SairClick(form->B_Sair);
    EXPECT_EQ(form->ModalResult(), ui::mrCancel);
}

// The deferred reference makes the failure happen at the commit and at no earlier statement. The
// order matters: the save comes first and leaves the transaction open, the orphan row joins it,
// and closing the form then tries to commit both.
TEST_F(Gravacao, AFailedCommitIsRolledBackWithItsMessageAndTheFormStaysOpen) {
    // A row the commit refuses: its parent is checked only then.
    fx.Exec("CREATE TABLE T_FILHA (ID_ENTIDADE INTEGER REFERENCES \"TARVO_VEN.ENTIDADE\"(ID_ENTIDADE) "
            "DEFERRABLE INITIALLY DEFERRED)");
    EntidadeCompleta(10);
    Altera(10);
    Campo("NOME").SetAsString("DESCARTADO");
    ASSERT_TRUE(Grava());
    // No entity 999 exists; the insert is accepted now and refused at the commit.
    fx.Exec("INSERT INTO T_FILHA VALUES (999)");
    dialogs.ExpectMessage("Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas.")
        .Caption(".:: Advertência ::.");
    ui::CloseAction acao = ui::CloseAction::Hide;
    EXPECT_THROW(form->FormClose(form, acao), Abort);
    // The failed close must also end the transaction, otherwise the discarded name would still be
    // readable on this connection.
    EXPECT_FALSE(fx.Connection().InTransaction());
    EXPECT_EQ(Gravado("NOME", 10), "ENTIDADE") << "rolled back";
}

// Posts once with the null postal code, which this state lets through, then fills it and saves by
// the button. The new name can be read while the transaction is still open, so the save writes but
// leaves the commit to a later step.
TEST_F(Gravacao, InModeANullPostalCodePassesAndTheRowIsWrittenOnlyIntoTheOpenTransaction) {
    EntidadeCompleta(10, {{"CEP", db::Value()}});
    Altera(10);
    Campo("NOME").SetAsString("NOVO NOME");
    form->qryEntidade->Post();
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Browse) << "the postal-code step lets it pass";
    form->qryEntidade->Edit();
    Campo("CEP").SetAsString("78005-000");
    EXPECT_TRUE(Grava());
    EXPECT_EQ(form->ModalResult(), ui::mrOk);
    EXPECT_EQ(Gravado("NOME", 10), "NOVO NOME");
    EXPECT_TRUE(fx.Connection().InTransaction()) << "the save commits nothing itself";
    // Once saved, the legal form is locked; starting the next entity unlocks it again.
    EXPECT_FALSE(form->dbrgFormaJuridica->Enabled());
}

// The role rows are inserted with little more than their keys, so the values found afterwards come
// from the copy. The target names differ from table to table: the entity's FONE arrives as FONE in
// one and as TELEFONE in another, and its CPF_CNPJ as CGC or CGC_CPF.
TEST_F(Gravacao, TheEntityDataReachesTheRowsOfItsRoles) {
    EntidadeCompleta(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 10}, {"ID_ENTIDADE", 10}});
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 10}, {"ID_ENTIDADE", 10}, {"TIPO", u"PR"}});
    Altera(10);
    Campo("NOME").SetAsString("NOME COPIADO");
    Campo("FONE").SetAsString("6533221100");
    ASSERT_TRUE(Grava());
    const struct {
        const char* tabela;
        const char* coluna;
        const char* valor;
    } copias[] = {
        {"TARVO_FIN.CLIENTE", "RAZAO_SOCIAL", "NOME COPIADO"},
        {"TARVO_FIN.CLIENTE", "CGC", "11222333000181"},
        {"TARVO_FIN.CLIENTE", "CODIGO_CIDADE", "1"},
        {"TARVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "NOME COPIADO"},
        {"TARVO_MAT.FORNECEDOR", "ENDERECO", "RUA CONCEIÇÃO"},
        {"TARVO_FIN.REPRESENTANTE", "CGC_CPF", "11222333000181"},
        {"TARVO_FIN.REPRESENTANTE", "FONE", "6533221100"},
        {"TARVO_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "NOME COPIADO"},
        {"TARVO_VEN.TRANSPORTADORA", "TELEFONE", "6533221100"},
        {"TARVO_RH.FUNCIONARIO", "NOME", "NOME COPIADO"},
    };
    // Values are read as text, so the numeric city code compares as "1". That code is not typed
    // anywhere here; the save has to find it from the address.
    for (const auto& c : copias)
        EXPECT_EQ(fx.Scalar(QStringLiteral("SELECT %1 FROM \"%2\" WHERE ID_ENTIDADE = 10")
                                .arg(QString::fromLatin1(c.coluna), QString::fromLatin1(c.tabela)))
                      .AsString(),
                  QString::fromUtf8(c.valor))
            << c.tabela << "." << c.coluna;
}

// Only the name of entity 10 is changed, yet the save still compares its document with the other
// rows. The check on leaving the field would not run for an untouched document, so this one has to
// stand by itself.
TEST_F(Gravacao, AnotherEntityWithTheSameDocumentTextStopsTheSave) {
    EntidadeCompleta(10);
    EntidadeCompleta(11, {{"NOME", u"OUTRA"}, {"CPF_CNPJ", u"11222333000181"}});
    Altera(10);
    Campo("NOME").SetAsString("ALTERADO");
    dialogs.ExpectMessage("A entidade \"OUTRA\" (código 11) já possui o CPF/CNPJ \"11222333000181\".")
        .Caption("Mensagem");
    EXPECT_FALSE(Grava());
    EXPECT_EQ(Gravado("NOME", 10), "ENTIDADE");
}

// The rule covers both ways out of a new entity. Cancelling the row does not lift it: FormClose,
// called here without the save question, still refuses and leaves the transaction open.
TEST_F(Gravacao, ANewEntityWithoutARoleCannotStartTheNextOneNorClose) {
    Novo("J");
    dialogs.ExpectMessage("É necessario relacionar o novo registro a um Tipo de Entidade!");
    EXPECT_THROW(form->B_NovoClick(form->B_Novo), Abort);
    form->qryEntidade->Cancel();
    ui::CloseAction acao = ui::CloseAction::Hide;
    dialogs.ExpectMessage("É necessario relacionar o novo registro a um Tipo de Entidade!");
    EXPECT_THROW(form->FormClose(form, acao), Abort);
    EXPECT_TRUE(fx.Connection().InTransaction()) << "nothing was committed";
}

// Answering no is what lifts the role rule. The question runs first and allows the close, and
// FormClose then ends the transaction instead of aborting as in the test above. The table stays
// empty because the new row was never posted.
TEST_F(Gravacao, NoToTheSaveQuestionOnAnUnpostedNewRowClosesWithoutTheRoleCheck) {
    Novo("J");
    bool podeFechar = true;
    dialogs.ExpectMessage("Deseja gravar os dados?").Caption("Mensagem").Answer(ui::mrNo);
    form->FormCloseQuery(form, podeFechar);
    EXPECT_TRUE(podeFechar);
    ui::CloseAction acao = ui::CloseAction::Hide;
    form->FormClose(form, acao);
    EXPECT_FALSE(fx.Connection().InTransaction()) << "closing commits";
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 0);
}

// The cancelled edit leaves a browsed row, so there is nothing to post and the next entity can
// start at once. The commit ends one transaction, and the new row needs another, which is why one
// is open afterwards.
TEST_F(Gravacao, NextEntityFromABrowsedRowCommitsAndPreparesANewRow) {
    EntidadeCompleta(10);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 10}});
    Altera(10);
    form->qryEntidade->Cancel();
    form->B_NovoClick(form->B_Novo);
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Insert);
    EXPECT_EQ(form->situacao, "N");
    EXPECT_TRUE(form->dbrgFormaJuridica->Enabled());
    EXPECT_TRUE(fx.Connection().InTransaction()) << "a new transaction for the next entity";
}

// A refusal needs three things together: the document belongs to a vehicle owner, the other-party
// role is held or its radio button is selected, and the birth date is missing. Entity 10 has the
// role and an owner's document, 11 an owner's document without the role, 12 the role without an
// owner's document, so each condition is seen to matter by itself.
TEST_F(Gravacao, AVehicleOwnerHeldAsAnOtherPartyNeedsABirthDate) {
    // A natural person whose document is a vehicle owner's, with or without the
    // other-party role -> the birth-date refusal or a save.
    Configura("VALIDAR_CNPJ_CPF = 0");
    const struct {
        int entidade;
        const char* tipoPessoal;  // its TARVO_RH.FUNCIONARIO row
        bool proprietario;        // its document in TARVO_FRO.PROPRIETARIO
        bool nascimento;
        bool radioTerceiro;  // the other-party role selected, not held
        bool recusa;
    } casos[] = {
        {10, "TR", true, false, false, true},
        {10, "TR", true, true, false, false},
        {11, "PR", true, false, false, false},
        {12, "TR", false, false, false, false},
        {11, "PR", true, false, true, true},  // last: a selected radio button stays selected
    };
    for (int id : {10, 11, 12}) {
        // Gives 52998224720, 21 and 22: distinct, so that the rows are not duplicates of one
        // another, but with wrong check digits, which is why that check is switched off above.
        const QString cpf = QStringLiteral("5299822472%1").arg(id - 10);
        EntidadeCompleta(id, {{"TIPO_ENTIDADE", u"F"}, {"CPF_CNPJ", cpf}, {"NUMERO_RG", u"123456"}});
        fx.Insert("TARVO_RH.FUNCIONARIO",
                  {{"CODIGO_FUNCIONARIO", id}, {"ID_ENTIDADE", id}, {"TIPO", id == 11 ? u"PR" : u"TR"}});
        if (id != 12) fx.Insert("TARVO_FRO.PROPRIETARIO", {{"ID_PROPRIETARIO", id}, {"CNPJ_CPF", cpf}});
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.entidade << " " << c.tipoPessoal << " nascimento " << c.nascimento
                                        << " radio " << c.radioTerceiro);
        Altera(c.entidade);
        // Ties the table to the data: the TR row must have ticked the role's box, or the case
        // would pass for the wrong reason.
        ASSERT_EQ(form->cbTerceiro->Checked(), QString::fromLatin1(c.tipoPessoal) == u"TR");
        if (c.radioTerceiro) form->rbTerceiro->SetChecked(true);
        // Set in each case, null included, because an accepted case posts its date and a later one
        // may use the same entity.
        Campo("DATA_NASCIMENTO").SetValue(c.nascimento ? db::Value(QDateTime(QDate(1980, 5, 2), QTime(0, 0))) : db::Value());
        if (c.recusa) {
            dialogs.ExpectMessage("É Necessário Informar a Data de Nascimento! ");
            EXPECT_THROW(form->qryEntidade->Post(), Abort);
            EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit);
            form->qryEntidade->Cancel();
        } else {
            EXPECT_NO_THROW(form->qryEntidade->Post());
        }
    }
}

// The rancher role form as the record form drives it without showing it: its
// creation opens the rancher row in edit (in insert when there is none); its save
// writes that row into the open transaction, without a commit, and closes with OK.
class TF_PecuaristaDuble : public ui::Form, public IFormularioPecuarista {
public:
    // Needs the global record form to exist and to stand on its entity, since the key of the
    // rancher row is read from there. The query is fully set up, with statement, cached updates
    // and parameter, before it is opened.
    explicit TF_PecuaristaDuble(QObject* owner) : ui::Form(owner, "TF_PecuaristaDuble") {
        setObjectName(QStringLiteral("F_PecuaristaDuble"));
        atualiza.ModifySQL().SetText(
            QStringLiteral("UPDATE TARVO_PEC.PECUARISTA SET CPF_CNPJ = :CPF_CNPJ WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
        Q_Pecuarista.SQL().SetText(
            QStringLiteral("SELECT P.ID_ENTIDADE, P.CPF_CNPJ FROM TARVO_PEC.PECUARISTA P WHERE P.ID_ENTIDADE = :ID_ENTIDADE"));
        // With cached updates, posting keeps the change in memory until ApplyUpdates sends it
        // through the update object's statement.
        Q_Pecuarista.SetCachedUpdates(true);
        Q_Pecuarista.SetUpdateObject(&atualiza);
        Q_Pecuarista.ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetAsFloat(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
        Q_Pecuarista.Open();
        if (Q_Pecuarista.IsEmpty()) Q_Pecuarista.Insert();
        else Q_Pecuarista.Edit();
        auto* grava = new ui::SpeedButton(this, QStringLiteral("B_Grava"), QStringLiteral("&Grava"));
        // Counts the press before a refusal can interrupt it, so refused saves are counted too.
        // Aborting ahead of Post leaves the table and the modal result untouched. CommitUpdates
        // only clears the cached changes; the database transaction stays open.
        grava->OnClick = [this](QObject*) {
            ++gravacoes;
            if (recusa) SilentAbort();
            Q_Pecuarista.Post();
            Q_Pecuarista.ApplyUpdates();
            Q_Pecuarista.CommitUpdates();
            SetModalResult(ui::mrOk);
        };
        Created();
    }
    // The record form's way to the open rancher row. Nothing in this class assigns a new document,
    // so one found in the table after a save was put there through this data set.
    db::DataSet& RegistroPecuarista() override { return Q_Pecuarista; }

    // Static because the record form creates and releases the instance itself: a test sets recusa
    // before one exists and reads gravacoes after it is gone. Being shared, both are reset in
    // SetUp.
    static inline int gravacoes = 0;
    static inline bool recusa = false;

private:
    // Declared before the query, which holds a pointer to it, so that it is destroyed after the
    // query.
    db::UpdateSQL atualiza{QStringLiteral("Upd_Pecuarista")};
    db::Query Q_Pecuarista{U_DataModule_Library::Sessao(), QStringLiteral("Data_Base"), QStringLiteral("Q_Pecuarista")};
};

// Registers the class above as the rancher role form and gives entity 10 that role, so that a save
// of the entity can be followed into the rancher row.
class DocumentoPecuarista : public Gravacao {
protected:
    void SetUp() override {
        Gravacao::SetUp();
        // The document saved below, 44555666000177, has wrong check digits (the first would be 8,
        // not 7), so that check is switched off.
        Configura("VALIDAR_CNPJ_CPF = 0");
        TF_PecuaristaDuble::gravacoes = 0;
        TF_PecuaristaDuble::recusa = false;
        // The factory captures this fixture, so it must not be called once the test has ended.
        RegistraFormularioPapel(TFormularioPapel::Pecuarista, [this](QObject* dono) -> ui::Form* {
            ++criados;
            auto* f = new TF_PecuaristaDuble(dono);
            criado = f;
            return f;
        });
        EntidadeCompleta(10);
        // The relation that makes entity 10 a rancher; GravaDocumento asserts that the box is
        // ticked because of it.
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", 1}, {"ID_ENTIDADE", 10}, {"ID_TIPO_ENTIDADE", 5}});
    }
    // The rancher row's document, and the entity's changed to novo and saved
    // through the button as the clerk saves it.
    QString DoPecuarista() {
        return fx.Scalar("SELECT CPF_CNPJ FROM \"TARVO_PEC.PECUARISTA\" WHERE ID_ENTIDADE = 10").AsString();
    }
    // Clicks the real button instead of calling the handler, and a refused save does not reach the
    // caller as an exception. A failed ASSERT leaves this helper only, not the test that called
    // it.
    void GravaDocumento(const char* novo) {
        Altera(10);
        ASSERT_TRUE(form->cbPecuarista->Checked());
        Campo("CPF_CNPJ").SetAsString(QString::fromLatin1(novo));
        form->B_Grava->Click();
    }
    int criados = 0;
    // QPointer turns null when the form is destroyed, which lets the tests see the release without
    // touching a dead object.
    QPointer<ui::Form> criado;
};

// The rancher row holds the entity's old document, 11222333000181, so it follows the change to
// 44555666000177.
TEST_F(DocumentoPecuarista, TheRancherRowTakesTheNewDocumentThroughTheUnshownRancherForm) {
    fx.Insert("TARVO_PEC.PECUARISTA", {{"ID_ENTIDADE", 10}, {"CPF_CNPJ", u"11222333000181"}});
    GravaDocumento("44555666000177");  // no modal form is expected: the form is never shown
    EXPECT_EQ(form->ModalResult(), ui::mrOk);
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(TF_PecuaristaDuble::gravacoes, 1);
    EXPECT_TRUE(criado.isNull()) << "released after its use";
    EXPECT_EQ(Gravado("CPF_CNPJ", 10), "44555666000177");
    EXPECT_EQ(DoPecuarista(), "44555666000177");
    // Undoes both saves at once. Had the rancher form committed by itself, its row would keep the
    // new document.
    fx.Connection().Rollback();
    EXPECT_EQ(DoPecuarista(), "11222333000181") << "written only into the form's open transaction";
}

// The rancher document 99888777000166 differs from the entity's old one, so it is not a copy to be
// kept in step. The form is created once, to read the row, and released without a save, while the
// entity's own document still changes.
TEST_F(DocumentoPecuarista, ARancherRowWithAnotherDocumentOrAnUnchangedDocumentIsLeftAlone) {
    fx.Insert("TARVO_PEC.PECUARISTA", {{"ID_ENTIDADE", 10}, {"CPF_CNPJ", u"99888777000166"}});
    GravaDocumento("44555666000177");
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(TF_PecuaristaDuble::gravacoes, 0) << "its save is not pressed";
    EXPECT_TRUE(criado.isNull());
    EXPECT_EQ(DoPecuarista(), "99888777000166");
    EXPECT_EQ(Gravado("CPF_CNPJ", 10), "44555666000177");

    // The second half changes only the name; the creation count staying at 1 shows that the
    // document is compared before any rancher form is made.
    Altera(10);
    Campo("NOME").SetAsString("SO O NOME");
    form->B_Grava->Click();
    EXPECT_EQ(criados, 1) << "an unchanged document needs no rancher form";
    EXPECT_EQ(Gravado("NOME", 10), "SO O NOME");
}

// The refusal happens inside the nested save and has to stop the outer one: the entity row stays
// in edit with no modal result, and both tables keep the old document. The release of the rancher
// form must therefore not depend on its save returning normally.
TEST_F(DocumentoPecuarista, ARefusedRancherSaveStopsTheEntitySaveAndTheFormIsStillReleased) {
    fx.Insert("TARVO_PEC.PECUARISTA", {{"ID_ENTIDADE", 10}, {"CPF_CNPJ", u"11222333000181"}});
    TF_PecuaristaDuble::recusa = true;
    GravaDocumento("44555666000177");
    EXPECT_EQ(TF_PecuaristaDuble::gravacoes, 1);
    EXPECT_TRUE(criado.isNull()) << "released also when its save fails";
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Edit);
    EXPECT_EQ(Gravado("CPF_CNPJ", 10), "11222333000181");
    EXPECT_EQ(DoPecuarista(), "11222333000181");
}

}  // namespace
