// Pictures of a record form and of a list form over the product table, written
// under the build folder for a person to look at; the test checks that they were
// written and have the forms' size.
#include <QDir>
#include <QImage>

#include "FormsFixture.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormDriver.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Creates the folder on demand, so no setup step has to run first. The same name gives the same
// path, which lets the test save a picture and load it back.
QString Arquivo(const char* nome) {
    QDir().mkpath(QStringLiteral(TARVO_BINARY_DIR "/form-snapshots"));
    return QStringLiteral(TARVO_BINARY_DIR "/form-snapshots/") + QString::fromUtf8(nome);
}

// Lays out its controls by hand. Rows are 32 apart starting at 64, so the three edits stand at 64,
// 96 and 128 and the memo at 160, ending at 240 inside the 300 high form.
struct TF_Produto : C_DetailGrid5::TF_DetailGrid5 {
    explicit TF_Produto(db::DataSource& fonte) : TF_DetailGrid5(nullptr, "TF_Produto") {
        setObjectName(QStringLiteral("F_Produto"));
        SetCaption(QStringLiteral("Cadastro de Produto"));
        int topo = 64;
        for (const auto& [rotulo, campo, largura] : {std::tuple{"Código", "ID", 80}, std::tuple{"Nome", "NOME", 300},
                                                      std::tuple{"Preço", "PRECO", 100}}) {
            // The field name also forms the control names, so NOME gives L_NOME and E_NOME.
            auto* l = new ui::Label(this, QStringLiteral("L_%1").arg(campo), QString::fromUtf8(rotulo));
            l->SetBounds(16, topo + 4, 70, 20);
            auto* e = new ui::DBEdit(this, QStringLiteral("E_%1").arg(campo));
            e->SetDataSource(&fonte);
            e->SetDataField(QString::fromUtf8(campo));
            e->SetBounds(96, topo, largura, 24);
            topo += 32;
        }
        auto* l = new ui::Label(this, QStringLiteral("L_OBS"), QStringLiteral("Observação"));
        l->SetBounds(16, topo + 4, 78, 20);
        auto* m = new ui::DBMemo(this, QStringLiteral("M_OBS"));
        m->SetDataSource(&fonte);
        m->SetDataField(QStringLiteral("OBS"));
        m->SetBounds(96, topo, 420, 80);
        resize(560, 300);
        // Called last, when the controls and their bindings are in place.
        Created();
    }
};

struct TF_ListaProdutos : C_EntryGrid5::TF_EntryGrid5 {
    TF_ListaProdutos() : TF_EntryGrid5(nullptr, "TF_ListaProdutos") {
        setObjectName(QStringLiteral("F_ListaProdutos"));
        SetCaption(QStringLiteral("Produtos"));
        // The statement goes in as four separate lines. To SQL the two marker lines are plain
        // comments, so as it stands the query returns the whole table in ID order.
        MainTable->SQL().Assign({QStringLiteral("SELECT ID, NOME, PRECO FROM TARVO.DEMO_PRODUTO"),
                                 QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                 QStringLiteral("ORDER BY ID")});
        auto* g = new ui::DBGrid(this, QStringLiteral("G_Lista"));
        g->SetDataSource(DS_MainTable.get());
        g->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 70);
        g->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 320);
        g->AddColumn(QStringLiteral("PRECO"), QStringLiteral("Preço"), 100);
        g->SetAlign(ui::Align::Client);
        Grid = g;
        Created();
    }
};

class FormImages : public FormsFixture {};

TEST_F(FormImages, RecordFormAndListFormOverTheProductTable) {
    // The fixture inserts its rows without OBS, so a text is written here to give the memo
    // something to show.
    lista->Locate("ID", 2);
    lista->Edit();
    lista->FieldByName("OBS").SetAsString("Peça inteira, resfriada.");
    lista->Post();
    auto* registro = new TF_Produto(fonte);
    QImage imagemRegistro;
    // Scripted before AlteraRegistro, which opens the form; the lambda runs while the form is up.
    // A failed ASSERT leaves the lambda alone, not the test.
    dialogs.ExpectModal("F_Produto", [&](ui::Form& f) {
        ASSERT_TRUE(ui::SaveFormPng(f, Arquivo("record_form.png")));
        imagemRegistro.load(Arquivo("record_form.png"));
        ui::FormDriver(f).Click("B_Sair");
    });
    dialogs.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(ui::mrNo);
    registro->AlteraRegistro(*lista);
    registro->Free();
    // The size comes from the file read back. Had the lambda not loaded it, the image would be
    // null with size 0 x 0 and this would fail.
    EXPECT_EQ(imagemRegistro.size(), QSize(560, 300));

    auto* listaForm = new TF_ListaProdutos;
    ui::FormDriver(*listaForm).Show();
    ASSERT_TRUE(ui::SaveFormPng(*listaForm, Arquivo("list_form.png")));
    // This form sets no size of its own, so the picture is compared with whatever size the form
    // has.
    EXPECT_EQ(QImage(Arquivo("list_form.png")).size(), listaForm->size());
    listaForm->Free();
}

}  // namespace
