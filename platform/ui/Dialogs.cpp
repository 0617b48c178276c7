#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogs.h"
#include "platform/ui/Translation.h"

namespace ui {

namespace {
Dialogs* installed = nullptr;

struct ButtonInfo {
    MsgDlgBtn button;
    int result;
    const char* key;
};
constexpr ButtonInfo buttonTable[] = {
    {mbYes, mrYes, "Yes"},         {mbNo, mrNo, "No"},           {mbOK, mrOk, "OK"},
    {mbCancel, mrCancel, "Cancel"}, {mbAbort, mrAbort, "Abort"},   {mbRetry, mrRetry, "Retry"},
    {mbIgnore, mrIgnore, "Ignore"}, {mbAll, mrAll, "All"},         {mbNoToAll, mrNoToAll, "NoToAll"},
    {mbYesToAll, mrYesToAll, "YesToAll"}, {mbClose, mrClose, "Close"},
};

// The toolkit's own texts: message-box titles and button names, under the keys
// Dialogs.<name>, in the language the libraries last chose.
struct ToolkitText {
    const char* key;
    const char* pt;
    const char* es;
    const char* en;
};
constexpr ToolkitText toolkitTexts[] = {
    {"Yes", "Sim", "Sí", "Yes"},
    {"No", "Não", "No", "No"},
    {"OK", "OK", "Aceptar", "OK"},
    {"Cancel", "Cancelar", "Cancelar", "Cancel"},
    {"Abort", "Abortar", "Anular", "Abort"},
    {"Retry", "Repetir", "Reintentar", "Retry"},
    {"Ignore", "Ignorar", "Ignorar", "Ignore"},
    {"All", "Todos", "Todos", "All"},
    {"NoToAll", "Não para todos", "No a todos", "No to All"},
    {"YesToAll", "Sim para todos", "Sí a todos", "Yes to All"},
    {"Close", "Fechar", "Cerrar", "Close"},
    {"Warning", "Aviso", "Advertencia", "Warning"},
    {"Error", "Erro", "Error", "Error"},
    {"Information", "Informação", "Información", "Information"},
    {"Confirmation", "Confirmação", "Confirmación", "Confirm"},
    {"DeleteRecord", "Excluir o registro?", "¿Borrar el registro?", "Delete record?"},
    {"ResetColumns", "Restaurar colunas padrão", "Restaurar columnas predeterminadas", "Restore default columns"},
    {"FilterColumn", "Filtrar", "Filtrar", "Filter"},
    {"ClearFilter", "Limpar filtro", "Limpiar filtro", "Clear filter"},
};

}  // namespace

QString DialogText(const char* key) {
    static Translation* texts = [] {
        auto* t = new Translation(nullptr, QStringLiteral("siLang_Dialogs"), nullptr);
        for (const ToolkitText& x : toolkitTexts)
            t->SetText(QStringLiteral("Dialogs.") + QLatin1String(x.key),
                       {QString::fromUtf8(x.pt), QString::fromUtf8(x.es), QString::fromUtf8(x.en)});
        return t;
    }();
    return texts->GetText(QStringLiteral("Dialogs.") + QLatin1String(key), LangDispatcher::ToolkitLanguage());
}

namespace {

const ButtonInfo& InfoOf(MsgDlgBtn b) {
    for (const auto& i : buttonTable)
        if (i.button == b) return i;
    return buttonTable[2];
}
}  // namespace

int ResultOfButton(MsgDlgBtn button) { return InfoOf(button).result; }

QString ButtonName(MsgDlgBtn button) { return DialogText(InfoOf(button).key); }

QList<MsgDlgBtn> ButtonsOf(MsgDlgButtons buttons) {
    QList<MsgDlgBtn> list;
    for (const auto& i : buttonTable)
        if (buttons & i.button) list.append(i.button);
    return list;
}

QString TypeName(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning: return DialogText("Warning");
        case MsgDlgType::Error: return DialogText("Error");
        case MsgDlgType::Information: return DialogText("Information");
        case MsgDlgType::Confirmation: return DialogText("Confirmation");
        case MsgDlgType::Custom: break;
    }
    return {};
}

Dialogs::~Dialogs() = default;

Dialogs& Dialogs::Current() {
    static QtDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

Dialogs* Dialogs::Install(Dialogs* d) {
    Dialogs* previous = installed;
    installed = d;
    return previous;
}

int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons, int) {
    return MessageDlgCaption({}, text, type, buttons);
}

int MessageDlgCaption(const QString& caption, const QString& text, MsgDlgType type, MsgDlgButtons buttons) {
    return MessageDlgButtons(text, type, buttons, {}, caption);
}

int MessageDlgButtons(const QString& text, MsgDlgType type, MsgDlgButtons buttons, const QStringList& captions,
                      const QString& caption) {
    DialogRequest r;
    r.text = text;
    r.caption = caption;
    r.type = type;
    r.buttons = buttons;
    r.buttonCaptions = captions;
    return Dialogs::Current().Message(r);
}

void ShowMessage(const QString& text) {
    DialogRequest r;
    r.text = text;
    r.type = MsgDlgType::Custom;
    Dialogs::Current().Message(r);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    DialogRequest r;
    r.kind = DialogKind::Input;
    r.caption = caption;
    r.text = prompt;
    r.buttons = mbOKCancel;
    return Dialogs::Current().Input(r, value);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& value) {
    QString v = value;
    return InputQuery(caption, prompt, v) ? v : value;
}

namespace {
MsgDlgButtons ButtonsOfFlags(unsigned flags) {
    switch (flags & 0xF) {
        case MB_OKCANCEL: return mbOKCancel;
        case MB_ABORTRETRYIGNORE: return mbAbortRetryIgnore;
        case MB_YESNOCANCEL: return mbYesNoCancel;
        case MB_YESNO: return mbYesNo;
        case MB_RETRYCANCEL: return mbRetry | mbCancel;
        default: return mbOK;
    }
}

MsgDlgType TypeOfFlags(unsigned flags) {
    switch (flags & 0xF0) {
        case MB_ICONERROR: return MsgDlgType::Error;
        case MB_ICONQUESTION: return MsgDlgType::Confirmation;
        case MB_ICONWARNING: return MsgDlgType::Warning;
        case MB_ICONINFORMATION: return MsgDlgType::Information;
        default: return MsgDlgType::Custom;
    }
}
}  // namespace

int MessageBoxFlags(const QString& text, const QString& caption, unsigned flags) {
    DialogRequest r;
    r.text = text;
    r.caption = caption;
    r.type = TypeOfFlags(flags);
    r.buttons = ButtonsOfFlags(flags);
    const auto list = ButtonsOf(r.buttons);
    const int def = (flags & MB_DEFBUTTON3) ? 2 : (flags & MB_DEFBUTTON2) ? 1 : 0;
    if (def < list.size()) r.defaultResult = ResultOfButton(list[def]);
    return Dialogs::Current().Message(r);
}

FileDialog::FileDialog(QObject* owner, const char* className, DialogKind kind)
    : QObject(owner), Component(this, className), kind_(kind) {}

bool FileDialog::Execute() {
    DialogRequest r;
    r.kind = kind_;
    r.caption = Title;
    r.filter = Filter;
    r.defaultExt = DefaultExt;
    r.initialDir = InitialDir;
    QString path = FileName;
    if (!Dialogs::Current().File(r, path)) return false;
    FileName = path;
    return true;
}

OpenDialog::OpenDialog(QObject* owner) : FileDialog(owner, "TOpenDialog", DialogKind::OpenFile) {}

SaveDialog::SaveDialog(QObject* owner) : FileDialog(owner, "TSaveDialog", DialogKind::SaveFile) {}

}  // namespace ui
