// The entity list: which entities the role boxes and the state choose, the search
// and the sort on the statement's markers, and the commands through the record
// form.
#include "entities/U_Entidade2.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "entities/U_Pesquisa_Entidade2.h"
#include "platform/db/ClientDataSet.h"
#include "tests/support/PreviewGravado.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_Entidade2::TF_Entidade2;

// Each test works on a list opened over the same six entities, which cover the combinations of
// state and role. Clicks go through Marca or the controls themselves, and Ids reads back which
// entities the list then holds. The fixture owns `lista`; a test that frees it has to put a new
// form in its place, because TearDown frees it again.
class Entidade2 : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // 1 client, 2 supplier, 3 client and carrier, 4 no role, 5 inactive client,
        // 6 inactive without role.
        Entidade(1, "ATACADO PANTANAL LTDA", 1);
        Entidade(2, "EMBALAGENS D'OESTE", 1);
        Entidade(3, "TRANSPORTES CUIABA", 1);
        Entidade(4, "SEM PAPEL", 1);
        Entidade(5, "ANTIGO ATACADO", 0);
        Entidade(6, "ANTIGO SEM PAPEL", 0);
        Relacao(1, 1);
        Relacao(2, 3);
        Relacao(3, 1);
        Relacao(3, 4);
        Relacao(5, 1);
        // Opened after the inserts, so the list's first query already finds the six entities.
        lista = new TF_Entidade2;
        ui::FormDriver(*lista).Show();
    }
    void TearDown() override {
        // The form goes first, while its connection is still there to be used; the rollback then
        // drops what the test left open before the base is torn down.
        lista->Free();
        fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    // Id and code get the same number, so a message that shows a code, such as "(código 4)", can
    // be matched to the entity by its id.
    void Entidade(int id, const char* nome, int ativa) {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id},
                                         {"NOME", QString::fromUtf8(nome)}, {"ATIVA", ativa}});
    }
    void Relacao(int entidade, int tipo) {
        // The key counts up by itself: SetUp uses 1 to 5 and a test's own relationship gets 6. A
        // new fixture object per test starts it at 0 again.
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", ++chave}, {"ID_ENTIDADE", entidade}, {"ID_TIPO_ENTIDADE", tipo}});
    }
    // Sorted, so that a comparison doesn't depend on the list's order. The walk leaves the cursor
    // at the end, so a test that needs a current row must use Locate after calling this.
    QList<int> Ids() {
        QList<int> t;
        db::Query& q = *lista->qryEntidades;
        for (q.First(); !q.Eof(); q.Next()) t << q.FieldByName("ID_ENTIDADE").AsInteger();
        std::sort(t.begin(), t.end());
        return t;
    }
    void Marca(const char* caixa) { ui::FormDriver(*lista).Click(QString::fromLatin1(caixa)); }
    TF_Entidade2* lista = nullptr;
    int chave = 0;
};

// Entity 4 has no role and is active, 6 has no role and is inactive; these two stay in the list
// whichever role is chosen, and just the state separates them.
TEST_F(Entidade2, TheRoleBoxesAndTheStateChooseTheEntities) {
    EXPECT_TRUE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3, 4}));

    Marca("CheckBox3");  // supplier, while "Todas" is on
    EXPECT_FALSE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({2, 4})) << "the role's entities and those without a role";

    Marca("CheckBox7");  // and carrier
    EXPECT_EQ(Ids(), QList<int>({2, 3, 4}));

    // Setting the index is followed by an explicit refresh here. Of the inactive ones, 5 is a
    // client and drops out while supplier and carrier are ticked; 6 has no role and stays.
    lista->cxRGAtivas->SetItemIndex(1);
    lista->Atualiza_Grid();
    EXPECT_EQ(Ids(), QList<int>({6})) << "inactive, still by role";

    Marca("CheckBox3");
    Marca("CheckBox7");  // no box left: "Todas" comes back with every role
    EXPECT_TRUE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({5, 6}));

    // No refresh of its own is needed, since the box clicks below bring the list up to date with
    // the new state.
    lista->cxRGAtivas->SetItemIndex(0);
    Marca("CheckBox2");
    Marca("ckTodas");  // checking "Todas" clears the boxes
    // The array counts from 0 and the box names from 1, so CheckBox2 is element 1.
    EXPECT_FALSE(lista->CaixasPapel[1]->Checked());
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3, 4}));
}

// The condition takes effect with B_Pesquisa and stays until the next press; a box click in
// between runs the list again with the old one. Each step below changes one thing and follows its
// effect on the ids.
TEST_F(Entidade2, TheSearchBindsItsValueAndAnEmptyOneResetsTheStatement) {
    ui::FormDriver d(*lista);
    Marca("CheckBox2");  // clients
    d.Type("Word_Search", "atacado");  // upper-cased by "&Maiúsculas", column "nome", "Contendo"
    d.Click("B_Pesquisa");
    // ATACADO is in the names of 1 and 5, but 5 is inactive, which leaves 1.
    EXPECT_EQ(Ids(), QList<int>({1})) << "the box still applies";

    // The new text is already in the box when the role box is clicked. That click takes the client
    // role off, yet the result is still 1, so the text wasn't read.
    lista->Word_Search->SetText("D'OESTE");
    Marca("CheckBox2");
    EXPECT_EQ(Ids(), QList<int>({1})) << "a box click keeps the old condition";
    lista->B_Pesquisa->Click();
    EXPECT_EQ(Ids(), QList<int>({2})) << "a quote is searched literally";
    // The value travels as a parameter and not in the statement's text, which is why the
    // apostrophe in D'OESTE can't end a literal.
    EXPECT_FALSE(lista->qryEntidades->SQL().Text().contains("OESTE"));

    lista->ComboBox2->SetItemIndex(lista->ComboBox2->findText("="));
    lista->Word_Search->SetText("sem papel");
    lista->RadioIdentico->SetChecked(true);
    lista->B_Pesquisa->Click();
    EXPECT_TRUE(Ids().isEmpty()) << "identical case finds no upper-case name";

    ui::GridColumn* coluna = lista->ListaEntidades->ColumnByField("NOME");
    ASSERT_NE(coluna, nullptr);
    // An empty search removes the condition, so the sort below has all four active entities to
    // work on.
    lista->Word_Search->SetText("");
    lista->B_Pesquisa->Click();
    lista->ListaEntidadesTitleClick(*coluna);
    QStringList nomes;
    // Read in cursor order and not through Ids, which would sort the result itself and hide a
    // wrong order.
    for (lista->qryEntidades->First(); !lista->qryEntidades->Eof(); lista->qryEntidades->Next())
        nomes << lista->qryEntidades->FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, QStringList({"ATACADO PANTANAL LTDA", "EMBALAGENS D'OESTE", "SEM PAPEL", "TRANSPORTES CUIABA"}));
    lista->B_Pesquisa->Click();
    // The quote after ORDER BY limits the check to an ordering by a quoted column name, as a click
    // on a title adds it.
    EXPECT_FALSE(lista->qryEntidades->SQL().Text().contains("ORDER BY \"")) << "the search drops the sort";
}

// A second form is opened because `lista` was already shown before the type was switched off. Type
// 9 belongs to element 7, whose box is gone while its neighbour stays. No employee row is added
// here, so the user has no right to the pre-registrations.
TEST_F(Entidade2, ARoleTypeSwitchedOffHasNoBoxAndAUserWithoutTheRightNoPreRegistrationButton) {
    fx.Exec("UPDATE \"TARVO_VEN.TIPO_ENTIDADE\" SET ATIVADO = 0 WHERE CODIGO_TIPO_ENTIDADE = 9");
    auto* outra = new TF_Entidade2;
    ui::FormDriver(*outra).Show();
    EXPECT_FALSE(outra->CaixasPapel[7]->isVisibleTo(outra));
    EXPECT_TRUE(outra->CaixasPapel[8]->isVisibleTo(outra));
    EXPECT_FALSE(outra->B_PreCadastro->isVisibleTo(outra));
    outra->Free();
}

TEST_F(Entidade2, NewAndChangeGoThroughTheRecordFormWithoutRefreshingTheList) {
    // What the dialogs should do is queued before the click, because the click doesn't return
    // until the record form has closed. Inside the script the global pointer must be the form
    // being shown; at the end of the test it must be null again.
    dialogs.ExpectModal("F_Entidade2_Detalhe", [](ui::Form& f) {
        auto& e = static_cast<U_Entidade2_Detalhe::TF_Entidade2_Detalhe&>(f);
        EXPECT_EQ(e.situacao, "N");
        EXPECT_EQ(e.qryEntidade->State(), db::DataSetState::Insert);
        EXPECT_EQ(U_Entidade2_Detalhe::F_Entidade2_Detalhe, &e);
        f.SetModalResult(ui::mrCancel);
    });
    // The new row was never saved: closing asks, and No drops it.
    dialogs.ExpectMessage("Deseja gravar os dados?").Answer(ui::IDNO);
    lista->B_Novo->Click();
    fx.Connection().Rollback();
    // The change command works on the list's current row, so the cursor is put on entity 3 first.
    // Nothing is edited in the form, so this time no save question is queued.
    ASSERT_TRUE(lista->qryEntidades->Locate("ID_ENTIDADE", 3));
    dialogs.ExpectModal("F_Entidade2_Detalhe", [](ui::Form& f) {
        auto& e = static_cast<U_Entidade2_Detalhe::TF_Entidade2_Detalhe&>(f);
        EXPECT_EQ(e.situacao, "A");
        EXPECT_EQ(e.qryEntidade->FieldByName("ID_ENTIDADE").AsInteger(), 3);
        f.SetModalResult(ui::mrCancel);
    });
    lista->B_Altera->Click();
    fx.Connection().Rollback();
    EXPECT_EQ(lista->qryEntidades->FieldByName("ID_ENTIDADE").AsInteger(), 3) << "back on its row";
    EXPECT_EQ(U_Entidade2_Detalhe::F_Entidade2_Detalhe, nullptr);
}

// The same question is answered No and then Yes, and just the second answer removes the entity and
// takes it out of the list.
TEST_F(Entidade2, DeleteAsksWithTheNameAndId) {
    ASSERT_TRUE(lista->qryEntidades->Locate("ID_ENTIDADE", 4));
    dialogs.ExpectMessage("Deseja excluir a entidade \"SEM PAPEL\" (código 4)?").Answer(ui::IDNO);
    lista->B_Exclui->Click();
    // Counted in the table and not with Ids, which would move the cursor off entity 4 before the
    // second click.
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 6);
    dialogs.ExpectMessage("Deseja excluir a entidade \"SEM PAPEL\" (código 4)?").Answer(ui::IDYES);
    lista->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 5);
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3}));
}

// Two messages follow one click: the question, answered Yes, and then the refusal. Both the table
// and the list must come out unchanged.
TEST_F(Entidade2, DeletingAnEntityWithRoleRowsIsRefusedWithItsName) {
    fx.Insert("TARVO_FIN.CLIENTE", {{"CODIGO_CLIENTE", 10}, {"ID_ENTIDADE", 1}});
    ASSERT_TRUE(lista->qryEntidades->Locate("ID_ENTIDADE", 1));
    dialogs.ExpectMessage("Deseja excluir a entidade \"ATACADO PANTANAL LTDA\" (código 1)?").Answer(ui::IDYES);
    dialogs.ExpectMessage("A entidade \"ATACADO PANTANAL LTDA\" não pode ser excluída porque está relacionada a "
                          "outras informações no sistema.")
        .Caption("Mensagem");
    lista->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 6);
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3, 4})) << "the list stays as it was";
}

// One waiting pre-registration belongs to DEMO and one to someone else. Without the right the
// button is hidden and disabled, but the menu item still opens the consultation, which then finds
// just the user's own row.
TEST_F(Entidade2, WithoutTheRightThePopUpMenuStillOpensTheUsersOwnPreRegistrations) {
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 1}, {"USERNAME", u"DEMO"},
                                       {"PERMITE_EFETIVAR_PRE_CAD_ENTID", 0}});
    fx.Insert("TARVO_VEN.ENTIDADE_PRE_CADASTRO",
              {{"ID_ENTIDADE_PRE_CADASTRO", 1}, {"RAZAO_SOCIAL", u"DO DEMO"}, {"USUARIO_CRIACAO", u"DEMO"}, {"SITUACAO", u"P"}});
    fx.Insert("TARVO_VEN.ENTIDADE_PRE_CADASTRO",
              {{"ID_ENTIDADE_PRE_CADASTRO", 2}, {"RAZAO_SOCIAL", u"DE OUTRO"}, {"USUARIO_CRIACAO", u"OUTRO"}, {"SITUACAO", u"P"}});
    auto* outra = new TF_Entidade2;
    ui::FormDriver(*outra).Show();
    EXPECT_FALSE(outra->B_PreCadastro->isVisibleTo(outra));
    EXPECT_FALSE(outra->B_PreCadastro->isEnabled());
    QStringList vistos;
    // The rows are collected while the dialog is open and compared after it has closed, when its
    // grid may no longer exist.
    dialogs.ExpectModal("F_ConsultaPreCadastroEntidade", [&](ui::Form& f) {
        ui::FormDriver(f).Click("B_Localiza");
        db::DataSet& q = *ui::FormDriver(f).Get<ui::DBGrid>("cxGrid1").DataSet();
        for (q.First(); !q.Eof(); q.Next()) vistos << q.FieldByName("RAZAO_SOCIAL").AsString();
        ui::FormDriver(f).Click("B_Sair");
    });
    ui::FormDriver(*outra).Click("PrCadastros1");
    EXPECT_EQ(vistos, QStringList({"DO DEMO"}));
    outra->Free();

    // The right is checked on a newly opened form, since `outra` was opened while the user didn't
    // have it.
    fx.Exec("UPDATE \"TARVO_RH.FUNCIONARIO\" SET PERMITE_EFETIVAR_PRE_CAD_ENTID = 1");
    auto* gerente = new TF_Entidade2;
    ui::FormDriver(*gerente).Show();
    EXPECT_TRUE(gerente->B_PreCadastro->isVisibleTo(gerente));
    EXPECT_TRUE(gerente->B_PreCadastro->isEnabled());
    EXPECT_TRUE(gerente->ToolButton7->isVisibleTo(gerente)) << "with its divider";
    gerente->Free();
}

// The click on SpeedButton1 returns with the dialog still visible, so it isn't modal and the test
// can work on it directly. Every box starts ticked; with just element 6 left the list shows
// carrier 3 and entity 4, which has no role.
TEST_F(Entidade2, TheRoleDialogNarrowsTheListToItsCheckedRolesAndStaysOpen) {
    auto& dialogo = static_cast<U_Pesquisa_Entidade2::TF_Pesquisa_Entidade2&>(*lista->F_Pesquisa_Entidade2);
    ui::FormDriver(*lista).Click("SpeedButton1");
    EXPECT_TRUE(dialogo.isVisible());
    for (ui::CheckBox* c : dialogo.Caixas) EXPECT_TRUE(c->Checked());
    for (ui::CheckBox* c : dialogo.Caixas) c->SetChecked(false);
    dialogo.Caixas[6]->SetChecked(true);  // carriers
    ui::FormDriver(dialogo).Click("B_OK");
    EXPECT_EQ(Ids(), QList<int>({3, 4}));
    EXPECT_TRUE(dialogo.isVisible());
}

// The vehicle screen's driver: found by its employee code, the record form opens
// on the other-party role only and its code goes back into the caller's row.
TEST_F(Entidade2, AVehiclesDriverIsLookedUpByEmployeeCodeAndWrittenBack) {
    fx.Insert("TARVO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", 900}, {"ID_ENTIDADE", 3}, {"TIPO", u"TR"}});
    Relacao(3, 10);
    // An in-memory dataset plays the caller's row. It stays in insert throughout, so the looked-up
    // code can be written into it without a table behind it.
    db::ClientDataSet veiculo("cdsVeiculo");
    veiculo.AddField("CODIGO_FUNCIONARIO", db::FieldType::Float);
    veiculo.CreateDataSet();
    veiculo.Append();
    // No employee has code 901, so a message appears, no record form opens and the caller's value
    // stays as it was.
    veiculo.FieldByName("CODIGO_FUNCIONARIO").SetAsFloat(901);
    dialogs.ExpectMessage("Motorista não Encontrado no Cadastro de Entidades!");
    lista->entidadeTerceiroPeloCadastroVeiculo("UPDATE", veiculo);
    EXPECT_EQ(veiculo.FieldByName("CODIGO_FUNCIONARIO").AsInteger(), 901) << "left untouched";

    veiculo.FieldByName("CODIGO_FUNCIONARIO").SetAsFloat(900);
    dialogs.ExpectModal("F_Entidade2_Detalhe", [](ui::Form& f) {
        auto& e = static_cast<U_Entidade2_Detalhe::TF_Entidade2_Detalhe&>(f);
        EXPECT_EQ(e.situacao, "A");
        EXPECT_EQ(e.qryEntidade->FieldByName("ID_ENTIDADE").AsInteger(), 3);
        EXPECT_TRUE(e.rbTerceiro->Checked());
        // Every role button except the other-party one must be disabled, so the clerk can't leave
        // that role.
        for (ui::RadioButton* r : e.RadiosPapel) EXPECT_EQ(r->isEnabled(), r == e.rbTerceiro);
        EXPECT_FALSE(e.B_Novo->isEnabled());
        f.SetModalResult(ui::mrCancel);
    });
    lista->entidadeTerceiroPeloCadastroVeiculo("UPDATE", veiculo);
    fx.Connection().Rollback();
    EXPECT_EQ(veiculo.FieldByName("CODIGO_FUNCIONARIO").AsInteger(), 900);
}

// Freeing the form is what stores the boxes, so it must happen before the second form is created.
// The new form is put in `lista` for TearDown to free. Supplier alone gives 2, and 4 because it
// has no role.
TEST_F(Entidade2, TheRoleBoxesComeBackForTheSameUserAndTheListFollowsThem) {
    Marca("CheckBox3");  // suppliers
    lista->Free();       // stores the boxes
    lista = new TF_Entidade2;
    ui::FormDriver(*lista).Show();
    EXPECT_TRUE(lista->CaixasPapel[2]->Checked());
    EXPECT_FALSE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({2, 4}));
}

TEST_F(Entidade2, PrintListsTheGridUnderTheFormsCaption) {
    // Declared before the scope that installs it, so the recorder outlives its use as the output
    // device.
    PreviewGravado tela;
    report::ScopedDevices usando(tela);
    lista->B_Print->Click();
    ASSERT_EQ(tela.textos.size(), 1);
    EXPECT_TRUE(tela.textos[0].contains("Listagem Entidade"));
    EXPECT_TRUE(tela.textos[0].contains("TRANSPORTES CUIABA"));
}

}  // namespace
