// The scripted dialogs tests rely on, and the Delphi-style entry points that reach them.
#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/Translation.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

TEST(ScriptedDialogs, RecordsTextCaptionTypeAndButtonsAndAnswersInOrder) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
    dialogs.ExpectMessage().Answer(ui::mrCancel);
    dialogs.ExpectMessage("Gravar?").Answer(ui::mrNo);
    EXPECT_EQ(ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::Confirmation, ui::mbYesNo), ui::mrYes);
    EXPECT_EQ(ui::MessageDlgCaption("Mensagem", "qualquer", ui::MsgDlgType::Warning, ui::mbYesNoCancel), ui::mrCancel);
    EXPECT_EQ(ui::MessageDlgButtons("Gravar?", ui::MsgDlgType::Confirmation, ui::mbYesNo, {"Sim", "Não"}), ui::mrNo);
    const auto& shown = dialogs.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].buttons, QStringList({"Sim", "Não"}));
    EXPECT_EQ(shown[0].type, ui::MsgDlgType::Confirmation);
    EXPECT_EQ(shown[1].caption, "Mensagem");
    EXPECT_EQ(shown[1].buttons, QStringList({"Sim", "Não", "Cancelar"}));
    EXPECT_EQ(shown[2].buttons, QStringList({"Sim", "Não"}));
    EXPECT_EQ(dialogs.Messages(), QStringList({"Deseja excluir registro?", "qualquer", "Gravar?"}));
}

TEST(ScriptedDialogs, ButtonNamesAndTitlesFollowTheLanguageTheLibraryChose) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    auto buttons = [&] {
        dialogs.ExpectMessage("?").Answer(ui::mrOk);
        ui::MessageDlg("?", ui::MsgDlgType::Warning, ui::mbOKCancel);
        return dialogs.Shown().back().buttons.join('|') + " " + ui::TypeName(ui::MsgDlgType::Warning);
    };
    EXPECT_EQ(buttons(), "OK|Cancelar Aviso");
    {
        ui::LangDispatcher library;
        library.SetActiveLanguage(ui::LangDispatcher::Spanish);
        EXPECT_EQ(buttons(), "Aceptar|Cancelar Advertencia");
        library.SetActiveLanguage(ui::LangDispatcher::English);
        EXPECT_EQ(buttons(), "OK|Cancel Warning");
    }
    EXPECT_EQ(buttons(), "OK|Cancelar Aviso") << "the library that chose English is gone";
}

TEST(ScriptedDialogs, UnexpectedAndUnusedDialogsAreReported) {
    QStringList failures;
    {
        ui::ScriptedDialogs dialogs([&](const QString& m) { failures << m; });
        dialogs.ExpectMessage("Primeiro").Answer(ui::mrOk);
        EXPECT_EQ(ui::MessageDlg("Outro", ui::MsgDlgType::Error, ui::mbOK), ui::mrCancel);
        dialogs.ExpectInput("Valor");
    }
    ASSERT_EQ(failures.size(), 3);
    EXPECT_TRUE(failures[0].contains("unexpected message \"Outro\"")) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].contains("\"Primeiro\" was never shown"));
    EXPECT_TRUE(failures[2].contains("input box \"Valor\" was never shown"));
}

TEST(ScriptedDialogs, InputBoxesFileDialogsAndMessageBoxFlags) {
    ui::ScriptedDialogs dialogs(uitest::FailTest());
    dialogs.ExpectInput("Valor Inicial").Value("10");
    dialogs.ExpectInput("Valor Final").Answer(ui::mrCancel);
    dialogs.ExpectFile(ui::DialogKind::SaveFile).Value("/tmp/lista.xls");
    dialogs.ExpectMessage("Confirma?").Answer(ui::IDNO);
    EXPECT_EQ(ui::InputBox("Filtro", "Valor Inicial", "0"), "10");
    QString v = "keep";
    EXPECT_FALSE(ui::InputQuery("Filtro", "Valor Final", v));
    EXPECT_EQ(v, "keep");
    ui::SaveDialog save;
    save.Filter = "Planilha|*.xls";
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName, "/tmp/lista.xls");
    ui::Application app("Ventrel");
    EXPECT_EQ(app.MessageBox("Confirma?", "Atenção", ui::MB_YESNO | ui::MB_ICONQUESTION), ui::IDNO);
    EXPECT_EQ(dialogs.Shown().back().buttons, QStringList({"Sim", "Não"}));
    EXPECT_EQ(dialogs.Shown().back().type, ui::MsgDlgType::Confirmation);
    EXPECT_EQ(dialogs.Shown().back().caption, "Atenção");
}

TEST(ScriptedDialogs, UnscriptedModalFormIsReportedAndCancelled) {
    QStringList failures;
    ui::ScriptedDialogs dialogs([&](const QString& m) { failures << m; });
    auto* f = new ui::Form;
    f->setObjectName("F_Surpresa");
    EXPECT_EQ(f->ShowModal(), ui::mrCancel);
    EXPECT_FALSE(f->isVisible());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("F_Surpresa"));
    f->Free();
}

TEST(QtDialogs, DelphiFiltersBecomeQtNameFilters) {
    EXPECT_EQ(ui::QtFileFilter("Texto|*.txt;*.csv|Todos|*.*"), "Texto (*.txt *.csv);;Todos (*.*)");
    EXPECT_EQ(ui::QtFileFilter(""), "");
}

}  // namespace
