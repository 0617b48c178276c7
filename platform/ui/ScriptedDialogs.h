#pragma once
// The dialogs of a test: every message, input, file dialog and modal form is recorded
// (text, caption, type, buttons) and answered from a script of expected steps, in
// order. A dialog the script does not expect next is reported through the failure
// reporter (a test's ADD_FAILURE) and answered Cancel; so is a step left unused when
// the object goes away. Installing it replaces the current Dialogs until destruction.
//
//   ui::ScriptedDialogs dialogs([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
//   dialogs.ExpectMessage("Deseja excluir registro?").Answer(ui::mrYes);
//   dialogs.ExpectModal("F_Filtro", [](ui::Form& f) { ui::FormDriver(f).Click("B_OK"); });
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace ui {

struct TARVO_PLATFORM_API ShownDialog {
    DialogKind kind;
    QString text;
    QString caption;
    MsgDlgType type;
    QStringList buttons;  // names, or the custom captions
    int answer;
    QString value;        // what an input or file dialog returned
};

class TARVO_PLATFORM_API ScriptedDialogs : public Dialogs {
public:
    using FailureReporter = std::function<void(const QString& message)>;
    using FormScript = std::function<void(Form& form)>;

    class TARVO_PLATFORM_API Step {
    public:
        Step& Answer(int result) { answer_ = result; return *this; }
        Step& Value(const QString& value) { value_ = value; return *this; }
        Step& Caption(const QString& caption) { caption_ = caption; return *this; }

    private:
        friend class ScriptedDialogs;
        DialogKind kind_ = DialogKind::Message;
        QString text_;          // empty: any text
        QString caption_;       // empty: any caption
        int answer_ = mrOk;
        QString value_;
        FormScript script_;
    };

    explicit ScriptedDialogs(FailureReporter onFailure);
    ~ScriptedDialogs() override;

    Step& ExpectMessage(const QString& text = {});
    Step& ExpectInput(const QString& prompt = {});
    Step& ExpectFile(DialogKind kind);
    // A modal form by name: the script drives it while it is shown; a form the script
    // leaves open is reported and closed with mrCancel.
    Step& ExpectModal(const QString& formName, FormScript script);

    const std::vector<ShownDialog>& Shown() const { return shown_; }
    // The texts of the messages shown, in order.
    QStringList Messages() const;
    std::size_t PendingSteps() const { return steps_.size(); }

    int Message(const DialogRequest& request) override;
    bool Input(const DialogRequest& request, QString& value) override;
    bool File(const DialogRequest& request, QString& path) override;
    int RunModal(Form& form) override;

private:
    Step* Next(DialogKind kind, const QString& text, const QString& caption);
    Step& Push(DialogKind kind, const QString& text);

    FailureReporter fail_;
    Dialogs* previous_;
    std::deque<Step> steps_;
    std::vector<ShownDialog> shown_;
};

}  // namespace ui
