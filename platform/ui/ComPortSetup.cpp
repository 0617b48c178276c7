#include "platform/ui/ComPortSetup.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBuilder.h"
#include "platform/ui/FormDescription.h"

namespace ui {

namespace {

std::vector<ItemDescription> Itens(std::initializer_list<const char*> textos) {
    std::vector<ItemDescription> v;
    for (const char* t : textos) v.push_back({QString::fromUtf8(t), QString::fromUtf8(t)});
    return v;
}

std::vector<ItemDescription> Velocidades() {
    std::vector<ItemDescription> v;
    for (int taxa : sys::ComPortBaudRates()) v.push_back({QString::number(taxa), QString::number(taxa)});
    return v;
}

// Items of the parity, stop bits and flow combos, in the order of their enums.
const FormTable& Componentes() {
    static const FormTable t = {
        {.name = "edtPorta", .kind = Kind::Edit, .caption = "Porta", .width = 24},
        {.name = "cbxVelocidade", .kind = Kind::ComboBox, .caption = "Bits por segundo", .items = Velocidades()},
        {.name = "cbxBitsDados", .kind = Kind::ComboBox, .caption = "Bits de dados", .items = Itens({"5", "6", "7", "8"})},
        {.name = "cbxBitsParada", .kind = Kind::ComboBox, .caption = "Bits de parada",
         .items = Itens({"1", "1,5", "2"})},
        {.name = "cbxParidade", .kind = Kind::ComboBox, .caption = "Paridade",
         .items = Itens({"Nenhum", "Par", "Ímpar", "Marca", "Espaço"})},
        {.name = "cbxFluxo", .kind = Kind::ComboBox, .caption = "Controle de fluxo",
         .items = Itens({"Nenhum", "Hardware", "Software"})},
        {.name = "pnlBotoes", .kind = Kind::Panel, .arrange = Arrange::Row},
        {.name = "btnOK", .kind = Kind::Button, .parent = "pnlBotoes", .caption = "&OK"},
        {.name = "btnCancelar", .kind = Kind::Button, .parent = "pnlBotoes", .caption = "&Cancelar"},
    };
    return t;
}

}  // namespace

ComPortSetup::ComPortSetup(const sys::ComPortSettings& s, QObject* owner, LangDispatcher* idioma)
    : Form(owner, "TComPortSetup"),
      siLang_ComPortSetup(new Translation(this, QStringLiteral("siLang_ComPortSetup"), idioma)) {
    setObjectName(QStringLiteral("F_ComPortSetup"));
    SetBorderStyle(BorderStyle::Dialog);
    FormBuilder b(*this, siLang_ComPortSetup);
    b.Build(Componentes());
    siLang_ComPortSetup->SetText(QStringLiteral("Caption"),
                                 {QStringLiteral("Configuração da Porta"), QStringLiteral("Configuración del Puerto"),
                                  QStringLiteral("Port Settings")});
    siLang_ComPortSetup->Apply();
    edtPorta = b.Get<Edit>(QStringLiteral("edtPorta"));
    cbxVelocidade = b.Get<ComboBox>(QStringLiteral("cbxVelocidade"));
    cbxBitsDados = b.Get<ComboBox>(QStringLiteral("cbxBitsDados"));
    cbxBitsParada = b.Get<ComboBox>(QStringLiteral("cbxBitsParada"));
    cbxParidade = b.Get<ComboBox>(QStringLiteral("cbxParidade"));
    cbxFluxo = b.Get<ComboBox>(QStringLiteral("cbxFluxo"));
    btnOK = b.Get<Button>(QStringLiteral("btnOK"));
    btnCancelar = b.Get<Button>(QStringLiteral("btnCancelar"));
    btnOK->SetModalResult(mrOk);
    btnCancelar->SetModalResult(mrCancel);
    edtPorta->SetText(s.port);
    cbxVelocidade->SetItemIndex(int(sys::ComPortBaudRates().indexOf(s.baudRate)));
    cbxBitsDados->SetItemIndex(qBound(5, s.dataBits, 8) - 5);
    cbxBitsParada->SetItemIndex(int(s.stopBits));
    cbxParidade->SetItemIndex(int(s.parity));
    cbxFluxo->SetItemIndex(int(s.flowControl));
    Created();
}

sys::ComPortSettings ComPortSetup::Settings() const {
    sys::ComPortSettings s;
    s.port = edtPorta->text().trimmed();
    const int taxa = cbxVelocidade->ItemIndex();
    if (taxa >= 0) s.baudRate = sys::ComPortBaudRates().at(taxa);
    s.dataBits = 5 + qMax(0, cbxBitsDados->ItemIndex());
    s.stopBits = sys::StopBits(qMax(0, cbxBitsParada->ItemIndex()));
    s.parity = sys::Parity(qMax(0, cbxParidade->ItemIndex()));
    s.flowControl = sys::FlowControl(qMax(0, cbxFluxo->ItemIndex()));
    return s;
}

bool SetupComPort(sys::ComPortSettings& settings, QObject* owner, LangDispatcher* idioma) {
    auto* f = new ComPortSetup(settings, owner, idioma);
    struct Libera {
        Form* f;
        ~Libera() { f->Free(); }
    } libera{f};
    if (f->ShowModal() != mrOk) return false;
    settings = f->Settings();
    return true;
}

}  // namespace ui
