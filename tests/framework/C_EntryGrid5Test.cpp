// The newer list base: commands that follow the rights and the rows, title and
// header sorting, the remembered filter criteria, the translated listing title and
// the keyboard.
#include "FormsFixture.h"
#include "framework/C_EntryGrid5.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/PreviewGravado.h"

namespace {

struct TF_ListaProdutos : C_EntryGrid5::TF_EntryGrid5 {
    ui::Edit* E_Busca;
    ui::DBGrid* G_Lista;
    ui::GridTableView* V_Lista;
    int saidasBusca = 0;

    TF_ListaProdutos() : TF_EntryGrid5(nullptr, "TF_ListaProdutos") {
        setObjectName(QStringLiteral("F_ListaProdutos"));
        SetCaption(QStringLiteral("Produtos"));
        MainTable->SQL().Assign({QStringLiteral("SELECT ID, NOME, PRECO FROM TARVO.DEMO_PRODUTO"),
                                 QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                 QStringLiteral("ORDER BY ID")});
        UPD_MainTable->InsertSQL().Add(
            QStringLiteral("INSERT INTO TARVO.DEMO_PRODUTO (ID, NOME, PRECO) VALUES (:ID, :NOME, :PRECO)"));
        E_Busca = new ui::Edit(this, QStringLiteral("E_Busca"));
        E_Busca->SetBounds(8, 50, 200, 24);
        E_Busca->OnExit = [this](QObject*) { ++saidasBusca; };
        G_Lista = new ui::DBGrid(this, QStringLiteral("G_Lista"));
        G_Lista->SetDataSource(DS_MainTable.get());
        G_Lista->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        G_Lista->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 200);
        G_Lista->AddColumn(QStringLiteral("PRECO"), QStringLiteral("Preço"), 80);
        G_Lista->SetBounds(8, 80, 600, 300);
        V_Lista = new ui::GridTableView(this, QStringLiteral("V_Lista"));
        V_Lista->SetDataSource(DS_MainTable.get());
        V_Lista->AddColumn(QStringLiteral("NOME"));
        V_Lista->AddColumn(QStringLiteral("PRECO"));
        V_Lista->SetBounds(8, 390, 600, 60);
        Grid = G_Lista;
        cxGridTV = V_Lista;
        Created();
    }
};

class TF_EntryGrid5Test : public FormsFixture {
protected:
    void TearDown() override {
        if (form) form->Free();
        FormsFixture::TearDown();
    }
    TF_ListaProdutos& Mostra() {
        form = new TF_ListaProdutos;
        ui::FormDriver(*form).Show();
        return *form;
    }
    static QStringList Habilitados(TF_ListaProdutos& f) {
        QStringList out;
        for (ui::Component* c : f.Components())
            if (auto* b = dynamic_cast<ui::SpeedButton*>(c); b && b->Enabled() && b->Visible()) out << b->Name();
        for (auto* m : {f.Novo1, f.Altera1, f.Exclui1, f.Imprime1})
            if (m->Enabled()) out << m->Name();
        return out;
    }
    QString Nomes() {
        QStringList n;
        for (form->MainTable->First(); !form->MainTable->Eof(); form->MainTable->Next())
            n << form->MainTable->FieldByName("NOME").AsString();
        return n.join(',');
    }
    TF_ListaProdutos* form = nullptr;
};

TEST_F(TF_EntryGrid5Test, CommandsFollowTheRightsAndTheRows) {
    struct Caso {
        int noInsert, noUpdate, noDelete;
        bool vazia;
        QStringList habilitados;
    };
    const QStringList todos{"B_Novo", "B_Altera", "B_Exclui", "B_Localiza", "B_Filtro", "B_Print", "B_Sair",
                            "Novo1",  "Altera1",  "Exclui1",  "Imprime1"};
    const Caso casos[] = {
        {0, 0, 0, false, todos},
        {1, 1, 1, false, {"B_Altera", "B_Localiza", "B_Filtro", "B_Print", "B_Sair", "Altera1", "Imprime1"}},
        {0, 0, 0, true, {"B_Novo", "B_Localiza", "B_Filtro", "B_Sair", "Novo1"}},
    };
    for (const Caso& c : casos) {
        Restringe(c.noInsert, c.noUpdate, c.noDelete);
        if (c.vazia) Run("DELETE FROM TARVO.DEMO_PRODUTO");
        Mostra();
        EXPECT_EQ(Habilitados(*form), c.habilitados);
        form->Free();
        form = nullptr;
    }
}

TEST_F(TF_EntryGrid5Test, TheFirstPostedRowEnablesTheCommandsOfAnEmptyList) {
    Run("DELETE FROM TARVO.DEMO_PRODUTO");
    Restringe(0, 0, 1);
    TF_ListaProdutos& f = Mostra();
    EXPECT_FALSE(f.B_Altera->Enabled());
    f.MainTable->Append();
    f.MainTable->FieldByName("ID").SetValue(1);
    f.MainTable->FieldByName("NOME").SetAsString("Cupim");
    f.MainTable->Post();
    EXPECT_TRUE(f.B_Altera->Enabled());
    EXPECT_TRUE(f.Imprime1->Enabled());
    EXPECT_FALSE(f.B_Exclui->Enabled()) << "never for a user without the delete right";
}

TEST_F(TF_EntryGrid5Test, GridTitleSortsAscendingAndTableHeaderToggles) {
    TF_ListaProdutos& f = Mostra();
    f.CliqueTitulo(f.G_Lista->Column(1));
    f.CliqueTitulo(f.G_Lista->Column(1));
    EXPECT_EQ(f.MainTable->SQL().ToStringList().mid(1),
              (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"NOME\""}));
    EXPECT_EQ(Nomes(), "Alcatra,Costela,Picanha");
    f.CliqueTituloCxGrid(*f.V_Lista, f.V_Lista->Column(1));
    EXPECT_EQ(f.MainTable->SQL().ToStringList().last(), "ORDER BY \"PRECO\" ASC");
    f.CliqueTituloCxGrid(*f.V_Lista, f.V_Lista->Column(1));
    EXPECT_EQ(f.MainTable->SQL().ToStringList().last(), "ORDER BY \"PRECO\" DESC");
    EXPECT_EQ(f.V_Lista->Column(1).Sort(), ui::SortOrder::Descending);
    EXPECT_EQ(Nomes(), "Picanha,Alcatra,Costela");
    f.CliqueTituloCxGrid(*f.V_Lista, f.V_Lista->Column(1));
    EXPECT_EQ(f.MainTable->SQL().ToStringList().last(), "ORDER BY \"PRECO\" ASC");
}

TEST_F(TF_EntryGrid5Test, FilterDialogStartsFromTheCriteriaLastApplied) {
    struct Passo {
        bool ok;
        const char* conector;
        QString nome;
    };
    const Passo passos[] = {{true, "E", "Picanha"}, {false, "OU", "Costela"}, {true, "OU", "Alcatra"}, {true, "OU", "Costela"}};
    QStringList vistos;
    for (const Passo& p : passos) {
        dialogs.ExpectModal("F_FiltroGlobal2", [&](ui::Form& f) {
            auto& dialogo = dynamic_cast<C_FiltroGlobal2::TF_FiltroGlobal2&>(f);
            EXPECT_EQ(form->F_FiltroGlobal2, &dialogo);
            db::Query& q = dialogo.Q_Criterio;
            QStringList linhas;
            for (q.First(); !q.Eof(); q.Next()) linhas << q.FieldByName("VALOR1").AsString().trimmed();
            vistos << linhas.join('|');
            q.Append();
            q.FieldByName("CONECTOR").SetAsString(p.conector);
            q.FieldByName("CAMPO").SetAsString("NOME");
            q.FieldByName("OPERADOR").SetAsString("IGUAL");
            q.FieldByName("VALOR1").SetAsString(p.nome);
            q.Post();
            ui::FormDriver(f).Click(p.ok ? "B_OK" : "B_Cancela");
        });
    }
    TF_ListaProdutos& f = Mostra();
    for (std::size_t k = 0; k < std::size(passos); ++k) {
        ui::FormDriver(f).Press(Qt::Key_F, Qt::ControlModifier);
        if (k == 0) {
            EXPECT_EQ(Nomes(), "Picanha");
        }
    }
    EXPECT_EQ(vistos, (QStringList{"", "Picanha", "Picanha", "Picanha|Alcatra"}))
        << "a cancelled dialog leaves the criteria applied before";
    EXPECT_EQ(Nomes(), "Alcatra,Picanha,Costela");
    EXPECT_FALSE(f.MainTable->SQL().Text().contains("Picanha")) << "typed values are bound";
    EXPECT_EQ(f.F_FiltroGlobal2, nullptr);
}

TEST_F(TF_EntryGrid5Test, ListingTitleFollowsTheLanguageAndNeedsAGrid) {
    PreviewGravado tela;
    report::ScopedDevices usando(tela);
    TF_ListaProdutos& f = Mostra();
    ui::FormDriver(f).Press(Qt::Key_P, Qt::ControlModifier);
    f.Free();
    dataModule->siLangDispatcher_Main.SetActiveLanguage(2);
    form = nullptr;
    TF_ListaProdutos& es = Mostra();
    EXPECT_EQ(es.B_Novo->Caption(), "&Nuevo");
    EXPECT_EQ(es.Sair1->Caption(), "&Salir");
    es.B_Print->Click();
    es.Grid = nullptr;
    es.cxGridTV = nullptr;
    es.B_Print->Click();
    ASSERT_EQ(tela.textos.size(), 2);
    EXPECT_TRUE(tela.textos[0].contains("Listagem Produtos"));
    EXPECT_TRUE(tela.textos[0].contains("Picanha"));
    EXPECT_TRUE(tela.textos[1].contains("ListadoProdutos"));
}

TEST_F(TF_EntryGrid5Test, EnterStepsTheGridColumnAndLocalizaRunsThePendingExit) {
    TF_ListaProdutos& f = Mostra();
    ui::FormDriver d(f);
    d.Focus("G_Lista");
    f.G_Lista->SetSelectedIndex(2);
    d.Press(Qt::Key_Return);
    EXPECT_EQ(f.G_Lista->SelectedIndex(), 0);
    d.Focus("E_Busca");
    d.Press(Qt::Key_Return);
    EXPECT_EQ(d.FocusedName(), "G_Lista");
    d.Focus("E_Busca");
    f.saidasBusca = 0;
    d.Click("B_Localiza");
    EXPECT_EQ(f.saidasBusca, 1);
    EXPECT_EQ(d.FocusedName(), "");
}

}  // namespace
