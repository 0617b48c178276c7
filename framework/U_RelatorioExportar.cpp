#include "framework/U_RelatorioExportar.h"

#include <stdexcept>

#include "framework/C_Print_Form5.h"
#include "framework/U_DataModule_Library.h"
#include "platform/ui/FormBuilder.h"

namespace U_RelatorioExportar {

namespace {

using ui::Kind;

enum Texto { SemCaminho };
const QStringList kTextos = {
    QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
};

constexpr int kExcel = 0;
constexpr int kPdf = 1;

const ui::FormTable kTela = {
    {.name = "pnArquivo", .kind = Kind::Panel, .arrange = ui::Arrange::Row},
    {.name = "caminho", .kind = Kind::Edit, .parent = "pnArquivo", .caption = "Arquivo", .width = 50},
    {.name = "b_arquivo", .kind = Kind::Button, .parent = "pnArquivo", .caption = "..."},
    {.name = "cxComboFormaExportar", .kind = Kind::ComboBox, .caption = "Formato", .width = 10,
     .items = {{"Excel"}, {"PDF"}}},
};

}  // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QObject* owner)
    : TF_Consult_Form5(owner, "TF_RelatorioExportar"),
      SaveDialog1(new ui::SaveDialog(this)),
      siLang_F_RelatorioExportar(new ui::Translation(this, QStringLiteral("siLang_F_RelatorioExportar"),
                                                     U_DataModule_Library::DespachanteIdioma())),
      F_Print_Form5(new C_Print_Form5::TF_Print_Form5(this)) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    SetCaption(QStringLiteral("Exportar"));
    SaveDialog1->SetName(QStringLiteral("SaveDialog1"));
    SaveDialog1->DefaultExt = QStringLiteral("xlsx");
    B_Localiza->SetCaption(QStringLiteral("&Salvar"));
    B_Detalhe->SetVisible(false);
    B_Imprime->SetVisible(false);

    ui::FormBuilder tela(*this, siLang_F_RelatorioExportar);
    tela.Strings(kTextos).Build(kTela);
    caminho = tela.Get<ui::Edit>(QStringLiteral("caminho"));
    b_arquivo = tela.Get<ui::Button>(QStringLiteral("b_arquivo"));
    cxComboFormaExportar = tela.Get<ui::ComboBox>(QStringLiteral("cxComboFormaExportar"));
    tela.On(QStringLiteral("b_arquivo"), [this](QObject* s) { b_arquivoClick(s); });
    Created();
}

void TF_RelatorioExportar::FormShow(QObject* sender) {
    TF_Consult_Form5::FormShow(sender);
    cxComboFormaExportar->SetItemIndex(kExcel);
}

void TF_RelatorioExportar::b_arquivoClick(QObject*) {
    if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName);
}

// Without a path nothing is written: the export would otherwise go to a file
// named by its extension alone in whatever folder is current.
void TF_RelatorioExportar::B_LocalizaClick(QObject* sender) {
    TF_Consult_Form5::B_LocalizaClick(sender);
    if (caminho->Text().isEmpty()) {
        ui::MessageDlg(siLang_F_RelatorioExportar->Strings(SemCaminho), ui::MsgDlgType::Information, ui::mbOK);
        caminho->SetFocus();
        return;
    }
    const int forma = cxComboFormaExportar->ItemIndex();
    if (forma == kPdf) {
        if (!ppRelatorio) throw std::logic_error("TF_RelatorioExportar: no report to export");
        F_Print_Form5->exportar_pdf(*ppRelatorio, caminho->Text() + QStringLiteral(".pdf"));
    } else if (forma == kExcel) {
        if (!Q_Registro) throw std::logic_error("TF_RelatorioExportar: no dataset to export");
        F_Print_Form5->exportar_excel2(*Q_Registro, caminho->Text());
    }
}

}  // namespace U_RelatorioExportar
