// The price-table types: a new type's defaults, the record form's flags saved
// through the list's cached rows, and the grid's texts following a save.
#include <QCheckBox>

#include "entities/U_Tipo_Tabela.h"
#include "platform/ui/FormDriver.h"
#include "tests/framework/LibraryFixture.h"

namespace {

using U_Tipo_Tabela::TF_Tipo_Tabela;

// Every test starts with one stored type, key 50, and the list form already open on it. The tests
// click the list's buttons, script the record form, then compare what the table holds (Stored)
// with what the list's dataset shows (Shown).
class TipoTabela : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        // The row goes in before the list is built, and key 50 keeps clear of the sequence, whose
        // first key is 1. NECESSITA_PERMISSAO is left out, yet Stored(50) expects a 0 for it after
        // a save.
        fx.Insert("TARVO_VEN.TIPO_TABELA", {{"ID_TIPO_TABELA", 50}, {"DESCRICAO", u"VAREJO"}, {"NECESSITA_APROVACAO", 0},
                                            {"PERMITIR_ALTERAR_PRECO", 1}, {"TABELA_CUSTO", 0}, {"TABELA_VENDA", 1},
                                            {"CAMPANHA_VENDA", 0}});
        lista = new TF_Tipo_Tabela;
        ui::FormDriver(*lista).Show();
    }
    void TearDown() override {
        lista->Free();
        LibraryFixture::TearDown();
    }
    // The flags of a stored type, in the table's order, and the grid's texts of the
    // list's current row.
    QString Stored(int id) {
        db::Params p;
        p.Add(QStringLiteral("ID"), id);
        // The six flags are joined so that one comparison covers them: "001010" means the third
        // (price change) and the fifth (sales table) are on.
        return fx.Scalar(QStringLiteral("SELECT NECESSITA_APROVACAO || NECESSITA_PERMISSAO || PERMITIR_ALTERAR_PRECO || "
                                        "TABELA_CUSTO || TABELA_VENDA || CAMPANHA_VENDA FROM \"TARVO_VEN.TIPO_TABELA\" "
                                        "WHERE ID_TIPO_TABELA = :ID"),
                         p)
            .AsString();
    }
    // These texts come from the dataset's current row, not from the table. The campaign flag has
    // no text here, so five values stand for six flags.
    QStringList Shown() {
        QStringList t;
        for (const char* f : {"CONFIRMAR", "PERMISSAO", "ALTERACAO", "CUSTO", "VENDA"})
            t << lista->Q_Tipo_Tabela->FieldByName(QString::fromLatin1(f)).AsString();
        return t;
    }
    // Static, so that dialog scripts that capture nothing can call it.
    static bool Ticked(ui::Form& f, const char* name) {
        return ui::FormDriver(f).Get<QCheckBox>(QString::fromLatin1(name)).isChecked();
    }
    TF_Tipo_Tabela* lista = nullptr;
};

TEST_F(TipoTabela, ANewTypeIsASalesTableWithThePriceFlagAndNothingElse) {
    dialogs.ExpectModal("F_Tipo_Tabela_Detalhe", [](ui::Form& f) {
        ui::FormDriver d(f);
        // The description must have the focus on opening, because TypeText below is sent without
        // first choosing a field.
        EXPECT_EQ(d.FocusedName(), "DBE_Descricao");
        const std::pair<const char*, bool> flags[] = {{"DBC_Aprovacao", false}, {"DBC_AlterarPreco", true},
                                                      {"DBC_Custo", false},     {"DBC_Campanha", false},
                                                      {"DBC_Venda", true}};
        for (const auto& [name, ticked] : flags) EXPECT_EQ(Ticked(f, name), ticked) << name;
        d.TypeText("ATACADO");
        d.Click("B_Grava");
        d.Click("B_Sair");
    });
    lista->B_Novo->Click();
    EXPECT_EQ(Stored(1), "001010") << "the key from the sequence";
    EXPECT_EQ(fx.Scalar("SELECT DESCRICAO FROM \"TARVO_VEN.TIPO_TABELA\" WHERE ID_TIPO_TABELA = 1").AsString(), "ATACADO");
    EXPECT_EQ(Shown(), QStringList({"Não", "Não", "Sim", "Não", "Sim"}));
}

TEST_F(TipoTabela, ChangedFlagsAreSavedAndShownWithoutAReload) {
    int openings = 0;
    // Set after the list was first opened, so the counter sees reopenings alone; 0 at the end
    // means the texts came from the cached row.
    lista->Q_Tipo_Tabela->AfterOpen = [&](db::DataSet&) { ++openings; };
    ASSERT_TRUE(lista->Q_Tipo_Tabela->Locate("ID_TIPO_TABELA", 50));
    dialogs.ExpectModal("F_Tipo_Tabela_Detalhe", [](ui::Form& f) {
        ui::FormDriver d(f);
        // Each click flips one flag: approval 0 to 1, price change 1 to 0, cost 0 to 1, sales 1 to
        // 0. Permission and campaign are not touched, which gives "100100".
        for (const char* flag : {"DBC_Aprovacao", "DBC_AlterarPreco", "DBC_Custo", "DBC_Venda"}) d.Click(flag);
        d.Click("B_Grava");
    });
    lista->B_Altera->Click();
    EXPECT_EQ(Stored(50), "100100");
    EXPECT_EQ(Shown(), QStringList({"Sim", "Não", "Não", "Sim", "Não"}));
    EXPECT_EQ(openings, 0);

    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
    lista->B_Exclui->Click();
    EXPECT_EQ(fx.Count("TARVO_VEN.TIPO_TABELA"), 0);
}

}  // namespace
