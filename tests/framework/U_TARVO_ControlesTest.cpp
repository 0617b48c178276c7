// Per-user check-box preferences, enabling a screen's controls, the
// record-modified test and pictures into blob fields.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "LibraryFixture.h"
#include "framework/U_TARVO.h"
#include "platform/db/ClientDataSet.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/CurrEdit.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A group box with a check box of its own, a panel holding two more, and one
// after the panel: the panel's boxes come before the panel's own turn.
struct PreferenceForm : ui::Form {
    // Members are initialised in the order they are declared, so each parent must stand above its
    // children: the group before the panel, and the panel before its two boxes.
    ui::GroupBox* grupo = new ui::GroupBox(this, "GroupBox1");
    ui::CheckBox* primeiro = new ui::CheckBox(grupo, "CB_Primeiro");
    ui::Panel* painel = new ui::Panel(grupo, "Panel1");
    ui::CheckBox* interno1 = new ui::CheckBox(painel, "CB_Interno1");
    ui::CheckBox* interno2 = new ui::CheckBox(painel, "CB_Interno2");
    ui::CheckBox* ultimo = new ui::CheckBox(grupo, "CB_Ultimo");
    // An edit in the same group, which must add no section to the preference text.
    ui::Edit* fora = new ui::Edit(grupo, "Edit1");
    PreferenceForm() { Created(); }
    // The arguments follow the order in which the sections are written, and States() returns the
    // same order, so the lists in the tests can be compared position by position.
    void Set(bool a, bool b, bool c, bool d) {
        primeiro->SetChecked(a);
        interno1->SetChecked(b);
        interno2->SetChecked(c);
        ultimo->SetChecked(d);
    }
    QList<bool> States() const { return {primeiro->Checked(), interno1->Checked(), interno2->Checked(), ultimo->Checked()}; }
};

class U_TARVO_Controles : public LibraryFixture {};

TEST_F(U_TARVO_Controles, PreferenceTextHasOneSectionPerCheckBoxInnerBoxesFirst) {
    PreferenceForm f;
    f.Set(true, false, true, false);
    // Each section ends with an empty line, the last one too. Edit1 and Panel1 leave no trace in
    // the text.
    EXPECT_EQ(U_TARVO::TextoPreferencias(f.grupo),
              "[CB_Primeiro]\r\nChecked=True\r\n\r\n"
              "[CB_Interno1]\r\nChecked=False\r\n\r\n"
              "[CB_Interno2]\r\nChecked=True\r\n\r\n"
              "[CB_Ultimo]\r\nChecked=False\r\n\r\n");
}

TEST_F(U_TARVO_Controles, PreferencesRoundTripPerUserAndFormWithOneRowEach) {
    PreferenceForm f;
    f.Set(true, false, true, false);
    U_TARVO::SalvaPreferencias("F_Teste", f.grupo);
    // Every box is the opposite of the first save, so a load that returned the older state would
    // be wrong in all four positions.
    f.Set(false, true, false, true);
    U_TARVO::SalvaPreferencias("F_Teste", f.grupo);  // updates the row
    EXPECT_EQ(fx.Count("TARVO.PREFERENCIA_USUARIO"), 1);

    // With every box checked before the load, the two that must come back unchecked show that the
    // load sets boxes as well as clearing them from memory of the form.
    f.Set(true, true, true, true);
    U_TARVO::CarregaPreferencias("F_Teste", f.grupo);
    EXPECT_EQ(f.States(), (QList<bool>{false, true, false, true}));

    // Another user has none: every box keeps its state.
    host::dbpackages::Logon::SetSessionUser(fx.Connection(), "OUTRO");
    // This pattern differs from the one stored by the first user, so reading that user's row by
    // mistake would change the boxes.
    f.Set(true, false, false, true);
    U_TARVO::CarregaPreferencias("F_Teste", f.grupo);
    EXPECT_EQ(f.States(), (QList<bool>{true, false, false, true}));
    U_TARVO::SalvaPreferencias("F_Teste", f.grupo);
    // The same form name under a second user gets its own row instead of overwriting the first
    // user's, which makes two.
    EXPECT_EQ(fx.Count("TARVO.PREFERENCIA_USUARIO"), 2);
}

TEST_F(U_TARVO_Controles, PreferenceFileStaysInAPrivateFolderUnderItsBaseName) {
    PreferenceForm f;
    // The form name becomes part of a file name, so folder parts in it must be dropped:
    // "../../x/F_Fuga" has to end up as F_Fuga.
    U_TARVO::SalvaPreferencias("../../x/F_Fuga", f.grupo);
    const QString caminho = U_TARVO::CarregaPreferencias("../../x/F_Fuga", f.grupo);
    const QFileInfo arquivo(caminho);
    EXPECT_EQ(arquivo.fileName(), "F_Fuga.INI");
    EXPECT_TRUE(arquivo.exists());
    EXPECT_NE(arquivo.absolutePath(), QDir(U_TARVO::PastaTemporaria()).absolutePath()) << "not the shared temporary folder";
    // Together with the inequality before it, this places the file in a folder below the temporary
    // one, not in it and not outside it.
    EXPECT_TRUE(arquivo.absolutePath().startsWith(QDir(U_TARVO::PastaTemporaria()).absolutePath()));
    // The mask picks out read and write for others and read for the group. The result is 0 when
    // none of those bits is set on the folder.
    EXPECT_EQ(QFile::permissions(arquivo.absolutePath()) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
    // Off Windows, Qt does not take a backslash as a separator, so the routine itself has to cut
    // the name there.
    EXPECT_EQ(QFileInfo(U_TARVO::CarregaPreferencias("C:\\Temp\\F_Outra", f.grupo)).fileName(), "F_Outra.INI");
    // The name ".." has no usable base name, so it is refused with an exception.
    EXPECT_THROW(U_TARVO::CarregaPreferencias("..", f.grupo), std::invalid_argument);
}

TEST_F(U_TARVO_Controles, UnreadablePreferenceLeavesTheBoxAsItWas) {
    PreferenceForm f;
    db::Params p;
    // The text is stored directly because SalvaPreferencias writes True or False and could not
    // produce "talvez". The boxes of the panel have no section at all, which covers a missing
    // entry as well.
    p.Add("P", db::Value::Blob(QByteArray("[CB_Primeiro]\r\nChecked=talvez\r\n[CB_Ultimo]\r\nChecked=True\r\n")));
    Run("INSERT INTO TARVO.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA) "
        "VALUES (1, USER, 'F_Ruim', :P)", p);
    // CB_Primeiro starts checked so that leaving it alone can be told from reading the bad value
    // as False. CB_Ultimo starts unchecked and must turn, which shows that reading goes on after
    // the bad entry.
    f.Set(true, false, false, false);
    U_TARVO::CarregaPreferencias("F_Ruim", f.grupo);
    EXPECT_EQ(f.States(), (QList<bool>{true, false, false, true}));
}

struct ControlsForm : ui::Form {
    ui::Panel* painel = new ui::Panel(this, "Panel1");
    ui::Edit* edit = new ui::Edit(painel, "Edit1");
    // The same C++ class as Edit1 under another class name. Both must be treated alike.
    ui::Edit* dbEdit = new ui::Edit(painel, "DBEdit1", "TDBEdit");
    // It sits beside the plain edits in the panel but is expected to be disabled, not made
    // read-only.
    ui::CurrencyEdit* valor = new ui::CurrencyEdit(painel, "CurrencyEdit1");
    ui::Memo* memo = new ui::Memo(this, "Memo1");
    ui::Button* botao = new ui::Button(this, "Button1");
    ui::SpeedButton* rapido = new ui::SpeedButton(this, "SpeedButton1");
    ui::CheckBox* caixa = new ui::CheckBox(this, "CheckBox1");
    ui::ComboBox* combo = new ui::ComboBox(this, "ComboBox1");
    ui::Label* rotulo = new ui::Label(this, "Label1");
    ControlsForm() { Created(); }
};

TEST_F(U_TARVO_Controles, DisablingMakesPlainEditsReadOnlyAndDisablesTheOtherControls) {
    ControlsForm f;
    U_TARVO::HabilitaComponentes(&f, false);
    EXPECT_TRUE(f.edit->Enabled());
    EXPECT_TRUE(f.edit->ReadOnly());
    EXPECT_TRUE(f.dbEdit->Enabled());
    EXPECT_TRUE(f.dbEdit->ReadOnly());
    // The list type is spelled out because the pointers are of different classes and a bare braced
    // list could not deduce a common one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{f.valor, f.memo, f.botao, f.rapido, f.caixa})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
    EXPECT_TRUE(f.combo->Enabled()) << "a plain combo keeps its state";
    // In Qt a disabled parent disables its children too, so disabling the panel would also switch
    // off the edits that must stay enabled.
    EXPECT_TRUE(f.painel->Enabled());

    U_TARVO::HabilitaComponentes(&f, true);
    EXPECT_FALSE(f.edit->ReadOnly());
    EXPECT_FALSE(f.dbEdit->ReadOnly());
    for (ui::Control* c : std::initializer_list<ui::Control*>{f.valor, f.memo, f.botao, f.rapido, f.caixa})
        EXPECT_TRUE(c->Enabled()) << c->Name().toStdString();
}

class RegistroAlteradoTest : public LibraryFixture {
protected:
    // The fields are defined before the data set is created. Post leaves it in browse state on one
    // row with "A", 1.5 and a null FOTO, the starting point of both tests.
    void SetUp() override {
        LibraryFixture::SetUp();
        dados.AddField("NOME", db::FieldType::Text);
        dados.AddField("VALOR", db::FieldType::Float);
        dados.AddField("FOTO", db::FieldType::Blob);
        dados.CreateDataSet();
        dados.Append();
        dados.FieldByName("NOME").SetAsString("A");
        dados.FieldByName("VALOR").SetAsFloat(1.5);
        dados.Post();
    }
    db::ClientDataSet dados;
};

TEST_F(RegistroAlteradoTest, ChangesThatCountAndThoseThatDoNot) {
    EXPECT_FALSE(U_TARVO::RegistroAlterado(nullptr));
    EXPECT_FALSE(U_TARVO::RegistroAlterado(&dados)) << "browse state";
    // Entering edit state is not a change in itself; a field has to differ from the stored row.
    dados.Edit();
    EXPECT_FALSE(U_TARVO::RegistroAlterado(&dados));
    // The text uses the decimal comma and converts to the stored 1.5, so the values are compared,
    // not the fact that the field was assigned.
    dados.FieldByName("VALOR").SetAsString("1,5");
    EXPECT_FALSE(U_TARVO::RegistroAlterado(&dados)) << "the same value as text is no change";
    dados.FieldByName("NOME").SetAsString("B");
    EXPECT_TRUE(U_TARVO::RegistroAlterado(&dados));
    // Cancel drops the edit, so each group of checks starts again from the posted row.
    dados.Cancel();

    dados.Edit();
    dados.FieldByName("FOTO").SetAsBytes("jpeg");
    EXPECT_TRUE(U_TARVO::RegistroAlterado(&dados)) << "a blob set in edit state";
    dados.Cancel();

    dados.Append();
    EXPECT_FALSE(U_TARVO::RegistroAlterado(&dados)) << "a new record with nothing in it";
    // Zero counts as a change here because the field of a new record was null before, and null and
    // zero are different.
    dados.FieldByName("VALOR").SetAsFloat(0);
    EXPECT_TRUE(U_TARVO::RegistroAlterado(&dados));
    dados.Cancel();

    // A closed data set is answered with false, like a null pointer, so callers need not test for
    // either first.
    dados.Close();
    EXPECT_FALSE(U_TARVO::RegistroAlterado(&dados));
}

TEST_F(RegistroAlteradoTest, PictureGoesIntoTheBlobAsJpegOnlyWhileEditing) {
    QTemporaryDir pasta;
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    const QString bmp = pasta.filePath("foto.bmp");
    const QString jpg = pasta.filePath("foto.jpg");
    // The images must exist before the rest means anything, so a failed save stops the test here.
    ASSERT_TRUE(imagem.save(bmp, "BMP"));
    ASSERT_TRUE(imagem.save(jpg, "JPG"));

    U_TARVO::CarregaImagem(dados, "FOTO", bmp);
    EXPECT_TRUE(dados.FieldByName("FOTO").IsNull()) << "browse state: nothing happens";
    dados.Edit();
    U_TARVO::CarregaImagem(dados, "FOTO", bmp);
    const QByteArray bytes = dados.FieldByName("FOTO").AsBytes();
    // FF D8 are the first two bytes of a JPEG file, while a BMP file starts with "BM". The picture
    // must therefore have been converted and not copied.
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8")) << "stored as JPEG";
    U_TARVO::CarregaImagem(dados, "FOTO", jpg);
    EXPECT_TRUE(dados.FieldByName("FOTO").AsBytes().startsWith("\xFF\xD8"));
    // The data set is still in edit state here. In browse state the call does nothing, so the
    // missing file might go unnoticed.
    EXPECT_THROW(U_TARVO::CarregaImagem(dados, "FOTO", pasta.filePath("nada.jpg")), std::runtime_error);
}

}  // namespace
