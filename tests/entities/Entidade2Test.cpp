// The entity list: which entities the role boxes and the state choose, the search
// and the sort on the statement's markers, and the commands through the record
// form.
#include "entities/U_Entidade2.h"
#include "entities/U_Entidade2_Detalhe.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_Entidade2::TF_Entidade2;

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
        lista = new TF_Entidade2;
        ui::FormDriver(*lista).Show();
    }
    void TearDown() override {
        lista->Free();
        fx.Connection().Rollback();
        LibraryFixture::TearDown();
    }
    void Entidade(int id, const char* nome, int ativa) {
        fx.Insert("TARVO_VEN.ENTIDADE", {{"ID_ENTIDADE", id}, {"CODIGO_ENTIDADE", id},
                                         {"NOME", QString::fromUtf8(nome)}, {"ATIVA", ativa}});
    }
    void Relacao(int entidade, int tipo) {
        fx.Insert("TARVO_VEN.RELACIONAMENTO_ENTIDADE",
                  {{"ID_RELACIONAMENTO_ENTIDADE", ++chave}, {"ID_ENTIDADE", entidade}, {"ID_TIPO_ENTIDADE", tipo}});
    }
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

TEST_F(Entidade2, TheRoleBoxesAndTheStateChooseTheEntities) {
    EXPECT_TRUE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3, 4}));

    Marca("CheckBox3");  // supplier, while "Todas" is on
    EXPECT_FALSE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({2, 4})) << "the role's entities and those without a role";

    Marca("CheckBox7");  // and carrier
    EXPECT_EQ(Ids(), QList<int>({2, 3, 4}));

    lista->cxRGAtivas->SetItemIndex(1);
    lista->Atualiza_Grid();
    EXPECT_EQ(Ids(), QList<int>({6})) << "inactive, still by role";

    Marca("CheckBox3");
    Marca("CheckBox7");  // no box left: "Todas" comes back with every role
    EXPECT_TRUE(lista->ckTodas->Checked());
    EXPECT_EQ(Ids(), QList<int>({5, 6}));

    lista->cxRGAtivas->SetItemIndex(0);
    Marca("CheckBox2");
    Marca("ckTodas");  // checking "Todas" clears the boxes
    EXPECT_FALSE(lista->CaixasPapel[1]->Checked());
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3, 4}));
}

TEST_F(Entidade2, TheSearchBindsItsValueAndAnEmptyOneResetsTheStatement) {
    ui::FormDriver d(*lista);
    Marca("CheckBox2");  // clients
    d.Type("Word_Search", "atacado");  // upper-cased by "&Maiúsculas", column "nome", "Contendo"
    d.Click("B_Pesquisa");
    EXPECT_EQ(Ids(), QList<int>({1})) << "the box still applies";

    lista->Word_Search->SetText("D'OESTE");
    Marca("CheckBox2");
    EXPECT_EQ(Ids(), QList<int>({1})) << "a box click keeps the old condition";
    lista->B_Pesquisa->Click();
    EXPECT_EQ(Ids(), QList<int>({2})) << "a quote is searched literally";
    EXPECT_FALSE(lista->qryEntidades->SQL().Text().contains("OESTE"));

    lista->ComboBox2->SetItemIndex(lista->ComboBox2->findText("="));
    lista->Word_Search->SetText("sem papel");
    lista->RadioIdentico->SetChecked(true);
    lista->B_Pesquisa->Click();
    EXPECT_TRUE(Ids().isEmpty()) << "identical case finds no upper-case name";

    ui::GridColumn* coluna = lista->ListaEntidades->ColumnByField("NOME");
    ASSERT_NE(coluna, nullptr);
    lista->Word_Search->SetText("");
    lista->B_Pesquisa->Click();
    lista->ListaEntidadesTitleClick(*coluna);
    QStringList nomes;
    for (lista->qryEntidades->First(); !lista->qryEntidades->Eof(); lista->qryEntidades->Next())
        nomes << lista->qryEntidades->FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, QStringList({"ATACADO PANTANAL LTDA", "EMBALAGENS D'OESTE", "SEM PAPEL", "TRANSPORTES CUIABA"}));
    lista->B_Pesquisa->Click();
    EXPECT_FALSE(lista->qryEntidades->SQL().Text().contains("ORDER BY \"")) << "the search drops the sort";
}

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
    dialogs.ExpectModal("F_Entidade2_Detalhe", [](ui::Form& f) {
        auto& e = static_cast<U_Entidade2_Detalhe::TF_Entidade2_Detalhe&>(f);
        EXPECT_EQ(e.situacao, "N");
        EXPECT_EQ(e.qryEntidade->State(), db::DataSetState::Insert);
        EXPECT_EQ(U_Entidade2_Detalhe::F_Entidade2_Detalhe, &e);
        f.SetModalResult(ui::mrCancel);
    });
    lista->B_Novo->Click();
    fx.Connection().Rollback();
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

TEST_F(Entidade2, DeleteAsksWithTheNameAndId) {
    ASSERT_TRUE(lista->qryEntidades->Locate("ID_ENTIDADE", 4));
    dialogs.ExpectMessage("Deseja excluir a entidade \"SEM PAPEL\" (código 4)?").Answer(ui::IDNO);
    lista->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 6);
    dialogs.ExpectMessage("Deseja excluir a entidade \"SEM PAPEL\" (código 4)?").Answer(ui::IDYES);
    lista->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_VEN.ENTIDADE"), 5);
    EXPECT_EQ(Ids(), QList<int>({1, 2, 3}));
}

}  // namespace
