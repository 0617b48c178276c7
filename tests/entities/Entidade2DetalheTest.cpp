// The entity master record as the role forms see it: a new entity's defaults, the
// roles ticked from their queries, the snapshot record, the one transaction the
// form keeps, the role type ids, and the role forms created and released through
// the registered factories.
#include <QCheckBox>

#include "entities/U_CEP.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Historico_Entidade.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using namespace U_Entidade2_Detalhe;

// Exercises the entity record form without a host, mostly by loading rows with PreparaDetalhe and
// reading the form's dataset, role boxes and snapshot. SetUp builds one form and publishes it in
// the global reference that role forms use. Tests insert entity and role rows, load an id and
// compare what the form derived from them. Loading opens a transaction on the shared connection,
// so several tests check where it starts and what a rollback undoes, and TearDown ends whatever is
// left open.
class Entidade2Detalhe : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        fx.Insert("TARVO.CONFIG_TARVO", {{"UTILIZA_WEBSERVICE_CEP", 0}});
        form = new TF_Entidade2_Detalhe;
        F_Entidade2_Detalhe = form;
    }
    // A test that frees the form itself must set the pointer to null, or it would be freed twice
    // here. CriaConsultaSefaz is reset because a test may install a lambda that refers to its own
    // local variable, which is gone by now.
    void TearDown() override {
        if (form) form->Free();
        EsqueceFormulariosPapel();
        CriaConsultaSefaz = nullptr;
        fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    // Values in extra replace the defaults of the same column, including by null, and add the
    // columns that are not listed.
    void Entidade(int id, testsupport::ColumnValues extra = {}) {
        testsupport::ColumnValues v = {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id}, {"NOME", u"ENTIDADE"},
                                       {"TIPO_ENTIDADE", u"J"}, {"ATIVA", 1}};
        fx.Insert("TARVO_VEN.ENTIDADE", testsupport::WithValues(v, extra));
    }
    void Relacao(int entidade, int tipo) {
        // Static, so keys keep rising from 101 across tests and two calls never share one.
        static int chave = 100;
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", ++chave}, {"ID_ENTIDADE", entidade}, {"ID_TIPO_ENTIDADE", tipo}});
    }
    // The names of the ticked role boxes.
    QStringList Marcados() const {
        QStringList t;
        for (ui::CheckBox* c : form->CaixasPapel)
            if (c->Checked()) t << c->objectName();
        return t;
    }
    db::Field& Campo(const char* nome) const { return form->qryEntidade->FieldByName(QString::fromLatin1(nome)); }
    TF_Entidade2_Detalhe* form = nullptr;
};

TEST_F(Entidade2Detalhe, ANewEntityTakesOneFreshSequenceValueAsIdAndCodeWithTheDefaults) {
    // With the last number at 41 the next value is 42. Id and code must both get it, and the
    // counter must stop there: a second draw for the code would leave 43.
    fx.Exec("UPDATE \"SYS.ORA_SEQUENCES\" SET LAST_NUMBER = 41 WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_ENTIDADE'");
    // Establishes that no transaction is open yet, so the one found at the end can be put down to
    // the load.
    ASSERT_FALSE(fx.Connection().InTransaction());
    // The second argument asks for a new row, and 0 stands in for an id that does not exist yet.
    form->PreparaDetalhe(0, true);

    EXPECT_EQ(form->qryEntidade->State(), db::DataSetState::Insert);
    EXPECT_EQ(Campo("ID_ENTIDADE").AsInteger(), 42);
    EXPECT_EQ(Campo("CODIGO_ENTIDADE").AsInteger(), 42);
    EXPECT_EQ(fx.Scalar("SELECT LAST_NUMBER FROM \"SYS.ORA_SEQUENCES\" WHERE SEQUENCE_NAME = 'TARVO_VEN.SQ_ENTIDADE'")
                  .AsInteger(),
              42)
        << "one value taken for both";
    EXPECT_EQ(Campo("ATIVA").AsInteger(), 1);
    EXPECT_EQ(Campo("TIPO_ENTIDADE").AsString(), "J");
    EXPECT_EQ(Campo("APROVACAO").AsString(), "S");
    for (const char* flag : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS",
                             "PARTE_RELACIONADA", "IGNORAR_CONSULTA_SEFAZ"})
        EXPECT_EQ(Campo(flag).AsString(), "0") << flag;
    // The text stamp joins user and day, while DATA_CADASTRO keeps the same day with the time at
    // zero.
    EXPECT_EQ(Campo("CADASTRO").AsString(), "DEMO - 15/03/2024");
    EXPECT_EQ(Campo("USUARIO").AsString(), "DEMO");
    EXPECT_EQ(Campo("DATA_CADASTRO").AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
    EXPECT_TRUE(Marcados().isEmpty());
    EXPECT_TRUE(form->B_Grava->Enabled()) << "a row being inserted can be saved";
    EXPECT_TRUE(fx.Connection().InTransaction()) << "the form's transaction starts with the load";
}

TEST_F(Entidade2Detalhe, AnIdWithoutARowOpensNothingAndTicksNoRole) {
    Entidade(7);
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 7}, {"ID_ENTIDADE", 7}});
    // Entity 7 is loaded first so that a box is ticked. Without it the later check could not tell
    // cleared boxes from boxes that were never set.
    form->PreparaDetalhe(7, false);
    ASSERT_EQ(Marcados(), QStringList({"cbCliente"}));
    form->PreparaDetalhe(8, false);
    EXPECT_TRUE(form->qryEntidade->Active());
    EXPECT_TRUE(form->qryEntidade->IsEmpty());
    EXPECT_TRUE(Marcados().isEmpty()) << "the previous entity's roles are gone";
    EXPECT_FALSE(form->B_Grava->Enabled());
}

TEST_F(Entidade2Detalhe, EachHeldRoleTicksItsOwnBox) {
    // Entity -> its role rows; the adviser is held through its commission row or
    // through its relationship row, employee and other party are personnel rows of
    // their own type.
    struct Caso {
        int id;
        std::function<void(int)> papel;
        QStringList marcados;
    };
    const std::vector<Caso> casos = {
        {11, [this](int id) { fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 11}, {"ID_ENTIDADE", id}}); },
         {"cbCliente"}},
        {12,
         [this](int id) {
             fx.Insert("TARVO_FIN.REPRESENTANTE", {{"CODIGO_REPRESENTANTE", 12}, {"ID_ENTIDADE", id}});
         },
         {"cbRepresentante"}},
        {13, [this](int id) { fx.Insert("TARVO_MAT.FORNECEDOR", {{"CODIGO_FORNECEDOR", 13}, {"ID_ENTIDADE", id}}); },
         {"cbFornecedor"}},
        {14,
         [this](int id) {
             fx.Insert("TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 14}, {"ID_ENTIDADE", id}});
         },
         {"cbTransportadora"}},
        {15, [this](int id) { Relacao(id, 5); }, {"cbPecuarista"}},
        {16,
         [this](int id) {
             fx.Insert("TARVO_PEC.ASSESSOR_PECUARIO", {{"ID_ASSESSOR_PECUARIO", 1}, {"ID_ENTIDADE", id}});
         },
         {"cbAssessorPecuario"}},
        {17, [this](int id) { Relacao(id, 6); }, {"cbAssessorPecuario"}},
        {18,
         [this](int id) {
             fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 18}, {"ID_ENTIDADE", id}, {"TIPO", u"PR"}});
         },
         {"cbFuncionario"}},
        {19,
         [this](int id) {
             fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 19}, {"ID_ENTIDADE", id}, {"TIPO", u"TR"}});
         },
         {"cbTerceiro"}},
        {20, [this](int id) { fx.Insert("TARVO_COOP.COOPERADO", {{"ID_COOPERADO", 20}, {"ID_ENTIDADE", id}}); },
         {"cbCooperado"}},
        {21, [this](int id) { Relacao(id, 1); }, {}},  // a relationship row alone is no client
        {22,
         [this](int id) {
             // Three roles at once, two from role tables and one from a relationship row, so
             // finding one must not stop the others from being ticked.
             fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 22}, {"ID_ENTIDADE", id}});
             fx.Insert("TARVO_VEN.TRANSPORTADORA", {{"SEQUENCIAL_TRANSPORTADORA", 22}, {"ID_ENTIDADE", id}});
             Relacao(id, 5);
         },
         {"cbCliente", "cbPecuarista", "cbTransportadora"}},
    };
    // All rows are inserted before the first load, so each role query has to pick its entity out
    // from the others. The same form then loads them in turn, which would expose a tick left over
    // from the previous entity.
    for (const Caso& c : casos) {
        Entidade(c.id);
        c.papel(c.id);
    }
    for (const Caso& c : casos) {
        form->PreparaDetalhe(c.id, false);
        QStringList esperados = c.marcados, marcados = Marcados();
        esperados.sort();
        marcados.sort();
        EXPECT_EQ(marcados, esperados) << "entity " << c.id;
    }
}

TEST_F(Entidade2Detalhe, TheRoleTypeIdsComeFromTheFirstBranchAndTheVehicleVariantGivesTheOtherParty) {
    // Ids that differ from the codes, so a column read from the wrong join shows.
    fx.Exec("UPDATE \"TARVO_VEN.TIPO_ENTIDADE\" SET ID_TIPO_ENTIDADE = ID_TIPO_ENTIDADE + 100");
    // The form built in SetUp already read the old ids. Closing the query and running FormCreate
    // again makes it read the shifted ones.
    form->Q_Parametro_Setup->Close();
    form->FormCreate(form);
    // Each expected id is the type's code plus 100, so code 9 gives 109. A result of 9 would mean
    // the code was returned in place of the id.
    const std::pair<TPapel, int> ids[] = {{TPapel::Cliente, 101},       {TPapel::Representante, 102},
                                          {TPapel::Fornecedor, 103},    {TPapel::Transportadora, 104},
                                          {TPapel::Pecuarista, 105},    {TPapel::Assessor, 106},
                                          {TPapel::Funcionario, 107},   {TPapel::Cooperado, 109},
                                          {TPapel::Terceiro, 110}};
    for (const auto& [papel, id] : ids) EXPECT_EQ(form->IdTipo(papel), id) << int(papel);

    db::Query& q = *form->Q_Parametro_Setup;
    q.Close();
    // Code 0 matches no type, so these roles must come back as 0 and not keep ids such as 101 from
    // the earlier opening. Only the other party gets a real code.
    for (const char* p : {"CODIGO_TIPO_CLIENTE", "CODIGO_TIPO_REPRESENTANTE", "CODIGO_TIPO_FORNECEDOR",
                          "CODIGO_TIPO_ASSESSOR", "CODIGO_TIPO_TRANSPORTADORA", "CODIGO_TIPO_PECUARISTA",
                          "CODIGO_TIPO_FUNCIONARIO", "CODIGO_TIPO_COOPERADO"})
        q.ParamByName(QString::fromLatin1(p)).SetAsFloat(0);
    q.ParamByName("CODIGO_TIPO_TERCEIRO").SetAsFloat(10);
    q.Open();
    EXPECT_EQ(form->IdTipo(TPapel::Terceiro), 110);
    EXPECT_EQ(form->IdTipo(TPapel::Cliente), 0);
    EXPECT_EQ(form->IdTipo(TPapel::Cooperado), 0);
}

TEST_F(Entidade2Detalhe, TheSnapshotCopiesTheRowAndKeepsWhatItDoesNotFill) {
    // The null type overrides the default J from Entidade and lets the test see how the snapshot
    // treats a null text.
    Entidade(30, {{"TIPO_ENTIDADE", db::Value()}, {"CPF_CNPJ", u"12345678901"}, {"RG_INSCRICAO", u"RG1"},
                  {"NOME", u"FULANO"}, {"CIDADE", u"CUIABÁ"}, {"UF", u"MT"}, {"CELULAR", u"65999"},
                  {"OBSERVACAO", u"OBS"}});
    // Dates are day numbers counted from 30 December 1899, so 36526 is 1 January 2000.
    Entidade(31, {{"TIPO_ENTIDADE", u"F"}, {"DATA_NASCIMENTO", 36526.0}});
    form->PreparaDetalhe(30, false);
    TEntidade e;
    // These values are set beforehand to tell two behaviours apart. TipoPessoa is filled from the
    // row, so its X gives way to an empty text. Aprovacao and DataValidade are not filled by
    // PegaDadosEntidade and must keep what the caller put there.
    e.TipoPessoa = "X";
    e.Aprovacao = "N";
    e.DataValidade = QDateTime(QDate(2025, 1, 31), QTime(0, 0));
    form->PegaDadosEntidade(e);
    EXPECT_EQ(e.ID, 30);
    EXPECT_EQ(e.CodigoEntidade, 30);
    EXPECT_EQ(e.TipoPessoa, "");
    EXPECT_EQ(e.CGC, "12345678901");
    EXPECT_EQ(e.IE, "RG1");
    EXPECT_EQ(e.Nome, "FULANO");
    EXPECT_EQ(e.Cidade, "CUIABÁ");
    EXPECT_EQ(e.UF, "MT");
    EXPECT_EQ(e.Celular, "65999");
    EXPECT_EQ(e.Obs, "OBS");
    EXPECT_EQ(e.DataNascimento, QDateTime(QDate(1899, 12, 30), QTime(0, 0))) << "a null birth date is day 0";
    EXPECT_EQ(e.Aprovacao, "N");
    EXPECT_EQ(e.DataValidade, QDateTime(QDate(2025, 1, 31), QTime(0, 0)));

    form->PreparaDetalhe(31, false);
    // The same record is used again, so the values of entity 31 must replace those left by entity
    // 30.
    form->PegaDadosEntidade(e);
    EXPECT_EQ(e.TipoPessoa, "F");
    EXPECT_EQ(e.DataNascimento.date(), QDate(2000, 1, 1));
}

TEST_F(Entidade2Detalhe, LoadingInsideTheCallersTransactionStartsNoSecondOne) {
    Entidade(40);
    // The entity is inserted before this point, so the later rollback takes back the new name but
    // leaves the row.
    fx.Connection().StartTransaction();
    Run("UPDATE TARVO_VEN.ENTIDADE SET NOME = 'DENTRO' WHERE ID_ENTIDADE = 40");
    // Loaded twice on purpose: neither the first load nor a reload may open a transaction of its
    // own when one is running.
    form->PreparaDetalhe(40, false);
    form->PreparaDetalhe(40, false);
    // The uncommitted name is visible only because the form reads through the caller's connection.
    EXPECT_EQ(Campo("NOME").AsString(), "DENTRO");
    fx.Connection().Rollback();
    EXPECT_FALSE(fx.Connection().InTransaction()) << "one rollback ends it: no transaction was nested";
    EXPECT_EQ(fx.Scalar("SELECT NOME FROM \"TARVO_VEN.ENTIDADE\" WHERE ID_ENTIDADE = 40").AsString(), "ENTIDADE");
}

// A role form as the role forms behave: it reads the entity through the unit
// reference and writes its role row and the missing relationship row into the
// record form's open transaction, committing nothing itself.
struct TF_ClienteDuble : ui::Form {
    // The object name set here is the one the test passes to ExpectModal. It is given before
    // Created runs.
    explicit TF_ClienteDuble(QObject* owner) : ui::Form(owner, "TF_ClienteDuble") {
        setObjectName(QStringLiteral("F_ClienteDuble"));
        Created();
    }
};

TEST_F(Entidade2Detalhe, ARoleFormWritesIntoTheOpenTransactionAndIsReleased) {
    Entidade(50);
    // A QPointer turns null when its object is destroyed, which lets the test see the release
    // without touching a dead form.
    QPointer<ui::Form> criado;
    // The registered function receives the owner and returns the new form. AbreFormularioPapel
    // calls it for the matching role.
    RegistraFormularioPapel(TFormularioPapel::Cliente, [&criado](QObject* dono) -> ui::Form* {
        auto* f = new TF_ClienteDuble(dono);
        criado = f;
        return f;
    });
    form->PreparaDetalhe(50, false);
    ASSERT_TRUE(fx.Connection().InTransaction());
    dialogs.ExpectModal("F_ClienteDuble", [this](ui::Form& f) {
        TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
        TEntidade e;
        d.PegaDadosEntidade(e);
        db::Params p;
        p.Add("ID", e.ID);
        p.Add("NOME", e.Nome);
        p.Add("TIPO", d.IdTipo(TPapel::Cliente));
        Run("INSERT INTO TARVO_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (:ID, :ID, :NOME)", p);
        // The NOT EXISTS condition keeps an entity from getting a second relationship row of the
        // same type. Selecting from DUAL yields one row when the relationship is missing and none
        // when it is there.
        Run("INSERT INTO TARVO_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE) "
            "SELECT TARVO_VEN.SQ_RELACIONAMENTO_ENTIDADE.NEXTVAL, :ID, :TIPO FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
            "TARVO_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :ID AND ID_TIPO_ENTIDADE = :TIPO)",
            p);
        f.SetModalResult(ui::mrOk);
    });
    form->AbreFormularioPapel(TFormularioPapel::Cliente);
    EXPECT_TRUE(criado.isNull()) << "released after its showing";
    // The reload reads inside the same transaction, so the box is ticked by a row that has not
    // been committed.
    form->PreparaDetalhe(50, false);
    EXPECT_EQ(Marcados(), QStringList({"cbCliente"}));
    EXPECT_TRUE(fx.Connection().InTransaction());
    fx.Connection().Rollback();
    EXPECT_EQ(fx.Count("TARVO_FIN.CLIENTE"), 0) << "the role row was only in the record form's transaction";
    EXPECT_EQ(fx.Count("TARVO_VEN.RELACIONAMENTO_ENTIDADE"), 0);

    form->AbreFormularioPapel(TFormularioPapel::Fornecedor);  // none registered: nothing happens
}

TEST_F(Entidade2Detalhe, TheUnitReferenceAndTheKeptFormsLiveAsLongAsTheForm) {
    QPointer<ui::Form> sefaz;
    // Set before the second form is built, because that form calls it while being created. The
    // form from SetUp was built without it.
    CriaConsultaSefaz = [&sefaz](QObject* dono) -> ui::Form* {
        sefaz = new ui::Form(dono, "TF_SEFAZ");
        return sefaz;
    };
    auto* outro = new TF_Entidade2_Detalhe;
    // The global now points to the second form while the first is still alive, so freeing the
    // second is what must clear it.
    F_Entidade2_Detalhe = outro;
    ASSERT_FALSE(sefaz.isNull());
    EXPECT_EQ(outro->F_SEFAZ.data(), sefaz.data());
    ASSERT_NE(U_CEP::F_CEP, nullptr);
    QPointer<ui::Form> historico = outro->F_Historico_Entidade;
    ASSERT_FALSE(historico.isNull());
    outro->Free();
    EXPECT_EQ(F_Entidade2_Detalhe, nullptr);
    EXPECT_TRUE(sefaz.isNull());
    EXPECT_TRUE(historico.isNull());
    EXPECT_EQ(U_CEP::F_CEP, nullptr);
    form->Free();
    // Tells TearDown that the form is already gone.
    form = nullptr;
}

TEST_F(Entidade2Detalhe, ShowingAnExistingEntityLocksItsCodeAndLegalForm) {
    Entidade(60, {{"TIPO_ENTIDADE", u"F"}});
    form->PreparaDetalhe(60, false);
    form->situacao = "A";
    // The checks have to run inside the showing, as the locks are looked at on the displayed form.
    // No message is scripted, so leaving an unchanged record must ask nothing.
    dialogs.ExpectModal("F_Entidade2_Detalhe", [](ui::Form& f) {
        ui::FormDriver d(f);
        auto& e = static_cast<TF_Entidade2_Detalhe&>(f);
        EXPECT_FALSE(e.dbeEntidade->Enabled());
        EXPECT_TRUE(e.dbeEntidade->ReadOnly());
        EXPECT_FALSE(e.dbrgFormaJuridica->Enabled());
        // isVisibleTo looks only at hiding within the form, so the result does not depend on
        // whether the window itself is on screen.
        EXPECT_TRUE(e.sbCadastroCep->isVisibleTo(&f));
        EXPECT_FALSE(e.pnlRegimeEspecial->isVisibleTo(&f));
        EXPECT_FALSE(e.CB_DocumentoTemporario->isVisibleTo(&f));
        d.Click("B_Sair");
    });
    form->ShowModal();
}

}  // namespace
