// The language of a library and the texts of its forms.
#include <gtest/gtest.h>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Translation.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace {

struct TranslatedForm : ui::Form {
    ui::SpeedButton* novo = new ui::SpeedButton(this, "B_Novo", "&Novo");
    ui::Translation* lang;
    explicit TranslatedForm(ui::LangDispatcher& d) {
        setObjectName("F_Teste");
        lang = new ui::Translation(this, "siLang_F_Teste", &d);
        lang->Load("F_Teste.lng");
    }
};

class Translations : public ::testing::Test {
protected:
    void SetUp() override { dispatcher.SetFolder(TARVO_SOURCE_DIR "/tests/platform/ui/data"); }
    ui::LangDispatcher dispatcher;
};

TEST_F(Translations, FormsFollowTheActiveLanguage) {
    auto* f = new TranslatedForm(dispatcher);
    EXPECT_EQ(f->Caption(), "Entidade");
    EXPECT_EQ(f->lang->Strings(0), "Listagem ") << "a trailing blank is kept";
    ASSERT_TRUE(dispatcher.SetActiveLanguage(ui::LangDispatcher::English));
    EXPECT_EQ(f->Caption(), "Entity");
    EXPECT_EQ(f->novo->Caption(), "&New");
    EXPECT_EQ(f->novo->Hint(), "New record");
    EXPECT_EQ(f->lang->Strings(0), "Report");
    dispatcher.SetActiveLanguage(ui::LangDispatcher::Spanish);
    EXPECT_EQ(f->novo->Caption(), "&Nuevo");
    EXPECT_EQ(f->lang->Strings(1), "\tDesea grabar?");
    EXPECT_EQ(f->lang->GetText("IDS_1", ui::LangDispatcher::Portuguese), "Dados alterados.\nDeseja gravar?");
    EXPECT_EQ(f->lang->Strings(2), "Só português") << "a missing text falls back to Portuguese";
    EXPECT_EQ(f->lang->Strings(9), "");
    f->Free();
    EXPECT_TRUE(dispatcher.SetActiveLanguage(1)) << "a freed form is no longer told";
}

TEST_F(Translations, UnknownLanguageIsRefusedAndMissingFileRaises) {
    EXPECT_FALSE(dispatcher.SetActiveLanguage(4));
    EXPECT_FALSE(dispatcher.SetActiveLanguage(0));
    EXPECT_EQ(dispatcher.ActiveLanguage(), 1);
    auto* f = new ui::Form;
    auto* t = new ui::Translation(f, "siLang", &dispatcher);
    EXPECT_THROW(t->Load("nao_existe.lng"), std::runtime_error);
    f->Free();
}

}  // namespace
