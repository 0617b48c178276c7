#pragma once
// Every message box, input box, file dialog and modal form of the system goes through
// one replaceable Dialogs object: the host installs real Qt dialogs (QtDialogs), tests
// install a ScriptedDialogs that records each request and answers as the test says.
// The Delphi-style entry points below (MessageDlg, ShowMessage, InputBox, ...) are
// what screens call.
#include <QString>
#include <QStringList>

#include "platform/sys/Abort.h"

namespace ui {

class Form;

// Modal results; message-box answers use the same numbers (IDOK = mrOk = 1, ...).
enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11
};

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

// Button sets are or-ed flags; their order on screen is the order of the flags.
enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9, mbClose = 1u << 10
};
using MsgDlgButtons = unsigned;
constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Windows MessageBox flags (Application.MessageBox) and their results.
enum MessageBoxFlag : unsigned {
    MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4, MB_RETRYCANCEL = 0x5, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200
};
enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The result a button gives, and its name ("Yes", "OK", ...).
TARVO_PLATFORM_API int ResultOfButton(MsgDlgBtn button);
TARVO_PLATFORM_API QString ButtonName(MsgDlgBtn button);
// The buttons of a set, in screen order.
TARVO_PLATFORM_API QList<MsgDlgBtn> ButtonsOf(MsgDlgButtons buttons);
TARVO_PLATFORM_API QString TypeName(MsgDlgType type);
// A text of the toolkit's own (Dialogs.<key>: the button names, the titles,
// "DeleteRecord", the navigator's question, and "ResetColumns", the grid header's
// way back to the designed columns) in the language the libraries chose.
TARVO_PLATFORM_API QString DialogText(const char* key);

enum class DialogKind { Message, Input, OpenFile, SaveFile, Modal };

// One request to the user, as a Dialogs implementation receives it.
struct TARVO_PLATFORM_API DialogRequest {
    DialogKind kind = DialogKind::Message;
    QString text;      // message text, input prompt, or the modal form's name
    QString caption;   // window caption; empty = the default for the type
    MsgDlgType type = MsgDlgType::Information;
    MsgDlgButtons buttons = mbOK;
    QStringList buttonCaptions;  // custom captions, in button order; empty = standard
    int defaultResult = mrNone;  // answer of the default button; mrNone = the first
    QString filter;              // file dialogs: "Text (*.txt)|*.txt|All|*.*"
    QString defaultExt;
    QString initialDir;
};

class TARVO_PLATFORM_API Dialogs {
public:
    virtual ~Dialogs();
    // A message box; returns the modal result of the button chosen (mrCancel when
    // closed without a button).
    virtual int Message(const DialogRequest& request) = 0;
    // An input box: value in and out; false when cancelled.
    virtual bool Input(const DialogRequest& request, QString& value) = 0;
    // A file dialog: path in (initial) and out (chosen); false when cancelled.
    virtual bool File(const DialogRequest& request, QString& path) = 0;
    // The modal loop of a form: runs until the form's modal result is set and its
    // close steps let it close; returns the modal result.
    virtual int RunModal(Form& form) = 0;

    // The installed implementation (real Qt dialogs unless replaced).
    static Dialogs& Current();
    // Installs d (not owned) and returns the previous one; nullptr restores Qt's.
    static Dialogs* Install(Dialogs* d);
};

// Delphi-style entry points.
TARVO_PLATFORM_API int MessageDlg(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                                  int helpContext = 0);
TARVO_PLATFORM_API int MessageDlgCaption(const QString& caption, const QString& text, MsgDlgType type,
                                         MsgDlgButtons buttons);
// A message box whose buttons carry the given captions (in button order).
TARVO_PLATFORM_API int MessageDlgButtons(const QString& text, MsgDlgType type, MsgDlgButtons buttons,
                                         const QStringList& captions, const QString& caption = {});
TARVO_PLATFORM_API void ShowMessage(const QString& text);
TARVO_PLATFORM_API QString InputBox(const QString& caption, const QString& prompt, const QString& value);
TARVO_PLATFORM_API bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// Application.MessageBox semantics (MB_* flags in, ID* result out).
TARVO_PLATFORM_API int MessageBoxFlags(const QString& text, const QString& caption, unsigned flags);

}  // namespace ui

#include <QObject>
#include "platform/ui/Component.h"

namespace ui {

// TOpenDialog / TSaveDialog: Filter in Delphi form ("Description|*.ext|..."),
// FileName in and out, Execute true when the user chose a file.
class TARVO_PLATFORM_API FileDialog : public QObject, public Component {
public:
    QString Filter, FileName, DefaultExt, InitialDir, Title;
    int FilterIndex = 1;
    bool Execute();

protected:
    FileDialog(QObject* owner, const char* className, DialogKind kind);

private:
    DialogKind kind_;
};

class TARVO_PLATFORM_API OpenDialog : public FileDialog {
public:
    explicit OpenDialog(QObject* owner = nullptr);
};

class TARVO_PLATFORM_API SaveDialog : public FileDialog {
public:
    explicit SaveDialog(QObject* owner = nullptr);
};

}  // namespace ui
