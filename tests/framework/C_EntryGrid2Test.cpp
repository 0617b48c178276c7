// The older list base: rights read on showing, the remembered filter handed to
// each filter dialog, the toggling title sort, the listing and the row reload.
#include "FormsFixture.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_EntryGrid2.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/PreviewGravado.h"

namespace {

struct TF_Lista2 : C_EntryGrid2::TF_EntryGrid2 {
    ui::Memo* M_Nota;
    ui::DBGrid* G_Lista;
    ui::GridTableView* V_Lista;
    explicit TF_Lista2(db::Query& tabela, db::DataSource& fonte) : TF_EntryGrid2(nullptr, "TF_Lista2") {
        setObjectName(QStringLiteral("F_Lista2"));
        SetCaption(QStringLiteral("Produtos"));
        MainTable = &tabela;
        M_Nota = new ui::Memo(this, QStringLiteral("M_Nota"));
        M_Nota->SetBounds(8, 50, 200, 40);
        G_Lista = new ui::DBGrid(this, QStringLiteral("G_Lista"));
        G_Lista->SetDataSource(&fonte);
        G_Lista->AddColumn(QStringLiteral("ID"));
        G_Lista->AddColumn(QStringLiteral("NOME"));
        G_Lista->SetBounds(8, 100, 400, 200);
        V_Lista = new ui::GridTableView(this, QStringLiteral("V_Lista"));
        V_Lista->SetDataSource(&fonte);
        V_Lista->SetBounds(8, 310, 400, 60);
        Created();
    }
};

class TF_EntryGrid2Test : public FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        lista->Close();
        lista->SQL().Assign({"SELECT ID, NOME, PRECO, OBS FROM TARVO.DEMO_PRODUTO"});
        aberturas = 0;
        lista->AfterOpen = [this](db::DataSet&) { ++aberturas; };
    }
    void TearDown() override {
        if (form) form->Free();
        FormsFixture::TearDown();
    }
    TF_Lista2& Mostra() {
        form = new TF_Lista2(*lista, fonte);
        ui::FormDriver(*form).Show();
        return *form;
    }
    QString Nomes() {
        QStringList n;
        for (lista->First(); !lista->Eof(); lista->Next()) n << lista->FieldByName("NOME").AsString();
        return n.join(',');
    }
    TF_Lista2* form = nullptr;
    int aberturas = 0;
};

TEST_F(TF_EntryGrid2Test, RightsShapeTheCommandsWhenShown) {
    struct Caso {
        int noInsert, noUpdate, noDelete;
        bool novo, exclui;
        QString altera;
    };
    const Caso casos[] = {{0, 0, 0, true, true, "&Altera"}, {1, 0, 0, false, true, "&Altera"},
                          {0, 1, 0, true, true, "&Visualiza"}, {0, 0, 1, true, false, "&Altera"}};
    for (const Caso& c : casos) {
        Restringe(c.noInsert, c.noUpdate, c.noDelete);
        TF_Lista2& f = Mostra();
        EXPECT_EQ(f.B_Novo->Enabled(), c.novo);
        EXPECT_EQ(f.Novo1->Enabled(), c.novo);
        EXPECT_EQ(f.B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(f.Exclui1->Enabled(), c.exclui);
        EXPECT_EQ(f.B_Altera->Caption(), c.altera);
        EXPECT_TRUE(f.B_Altera->Enabled());
        EXPECT_FALSE(f.B_Print->Enabled()) << "a subclass enables printing";
        EXPECT_TRUE(lista->Active());
        form->Free();
        form = nullptr;
    }
}

TEST_F(TF_EntryGrid2Test, TitleClickTogglesAndWrapsTheStatementOnce) {
    TF_Lista2& f = Mostra();
    f.OnCliqueTitulo(f.G_Lista->Column(1));
    EXPECT_EQ(lista->SQL().ToStringList(),
              (QStringList{"SELECT * FROM (SELECT ID, NOME, PRECO, OBS FROM TARVO.DEMO_PRODUTO", ") X",
                           "/* Clausula ORDER BY */", "ORDER BY \"NOME\" ASC /* ORDER ASC */"}));
    EXPECT_EQ(Nomes(), "Alcatra,Costela,Picanha");
    f.OnCliqueTitulo(f.G_Lista->Column(1));
    EXPECT_EQ(lista->SQL().ToStringList().last(), "ORDER BY \"NOME\" DESC /* ORDER DESC */");
    EXPECT_EQ(Nomes(), "Picanha,Costela,Alcatra");
    f.OnCliqueTitulo(f.G_Lista->Column(1));
    EXPECT_EQ(lista->SQL().ToStringList().last(), "ORDER BY \"NOME\" ASC /* ORDER ASC */");
    EXPECT_EQ(lista->SQL().Text().count("SELECT * FROM ("), 1);
    EXPECT_EQ(f.ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
}

TEST_F(TF_EntryGrid2Test, FilterKeepsItsStateAndAnUnchangedStatementDoesNotReopen) {
    TF_Lista2& f = Mostra();
    const auto criterio = [&](const QString& texto, const char* botao, QString* visto = nullptr) {
        dialogs.ExpectModal("F_FiltroGlobal", [=](ui::Form& form) {
            auto& d = dynamic_cast<C_FiltroGlobal::TF_FiltroGlobal&>(form);
            if (visto) *visto = d.MemoWhere->Text();
            d.MemoWhere->SetText(texto);
            ui::FormDriver(form).Click(botao);
        });
    };
    int antes = aberturas;
    criterio("NOME = 'Picanha'", "B_Cancela");
    f.B_Filtro->Click();
    EXPECT_EQ(aberturas, antes) << "a cancelled dialog changes nothing";
    EXPECT_EQ(f.GetCriterioFiltro(), "");

    criterio("NOME = 'Picanha'", "B_OK");
    ui::FormDriver(f).Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(aberturas, antes + 1);
    EXPECT_EQ(Nomes(), "Picanha");
    EXPECT_FALSE(lista->SQL().Text().contains("Picanha")) << "the typed value is bound";
    EXPECT_EQ(f.GetCriterioFiltro(), "NOME = 'Picanha'");

    f.AplicaFiltro("PRECO > 50");
    EXPECT_EQ(f.ULTIMA_CONDICAO_EXTRA, "PRECO > 50");
    EXPECT_EQ(Nomes(), "Picanha");
    EXPECT_TRUE(lista->SQL().Text().contains("PRECO > 50"));

    QString visto;
    criterio("NOME IS NOT NULL", "B_OK", &visto);
    f.B_Filtro->Click();
    EXPECT_EQ(visto, "NOME = 'Picanha'") << "the dialog starts from the last criterion";
    EXPECT_EQ(Nomes(), "Picanha") << "the extra condition stays";
    antes = aberturas;
    criterio("NOME IS NOT NULL", "B_OK");
    f.B_Filtro->Click();
    EXPECT_EQ(aberturas, antes) << "the same statement again: no reopen";
}

TEST_F(TF_EntryGrid2Test, PrintListsTheFirstGridSetAndNothingWithoutOne) {
    PreviewGravado tela;
    report::ScopedDevices usando(tela);
    TF_Lista2& f = Mostra();
    f.B_Print->SetEnabled(true);
    f.B_Print->Click();
    EXPECT_TRUE(tela.textos.isEmpty());
    f.Grid = f.G_Lista;
    f.B_Print->Click();
    f.Grid = nullptr;
    f.cxGridTV = f.V_Lista;
    f.B_Print->Click();
    ASSERT_EQ(tela.textos.size(), 2);
    EXPECT_TRUE(tela.textos[0].contains("Listagem Produtos"));
    EXPECT_TRUE(tela.textos[0].contains("Picanha"));
    EXPECT_TRUE(tela.textos[1].contains("Listagem Produtos"));
}

TEST_F(TF_EntryGrid2Test, EnterMovesOnFromAnyControl) {
    TF_Lista2& f = Mostra();
    ui::FormDriver d(f);
    d.Focus("M_Nota");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "G_Lista");
    EXPECT_EQ(f.M_Nota->toPlainText(), "");
}

TEST_F(TF_EntryGrid2Test, AtualizaValueFieldsReloadsTheRowWithoutLeavingAChange) {
    TF_Lista2& f = Mostra();
    lista->Locate("ID", 2);
    Run("UPDATE TARVO.DEMO_PRODUTO SET NOME = 'Picanha Suína', PRECO = 42 WHERE ID = 2");
    f.AtualizaValueFields("ID");
    EXPECT_EQ(lista->FieldByName("NOME").AsString(), "Picanha Suína");
    EXPECT_EQ(lista->FieldByName("PRECO").AsFloat(), 42.0);
    EXPECT_FALSE(lista->UpdatesPending());
    EXPECT_EQ(lista->State(), db::DataSetState::Browse);
    EXPECT_EQ(atualizacao.ModifySQL().Text().trimmed(),
              "UPDATE TARVO.DEMO_PRODUTO SET ID = :ID, NOME = :NOME, PRECO = :PRECO, OBS = :OBS WHERE ID = :OLD_ID");
}

}  // namespace
