#include "platform/ui/ScriptedDialogs.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
QString KindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Message: return QStringLiteral("message");
        case DialogKind::Input: return QStringLiteral("input box");
        case DialogKind::OpenFile: return QStringLiteral("open-file dialog");
        case DialogKind::SaveFile: return QStringLiteral("save-file dialog");
        case DialogKind::Modal: return QStringLiteral("modal form");
    }
    return {};
}

QStringList ButtonTexts(const DialogRequest& r) {
    QStringList names;
    const auto buttons = ButtonsOf(r.buttons);
    for (int i = 0; i < buttons.size(); ++i)
        names << (i < r.buttonCaptions.size() ? r.buttonCaptions[i] : ButtonName(buttons[i]));
    return names;
}
}  // namespace

ScriptedDialogs::ScriptedDialogs(FailureReporter onFailure)
    : fail_(std::move(onFailure)), previous_(Dialogs::Install(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    Dialogs::Install(previous_);
    for (const Step& s : steps_)
        fail_(QStringLiteral("expected %1 \"%2\" was never shown").arg(KindName(s.kind_), s.text_));
}

ScriptedDialogs::Step& ScriptedDialogs::Push(DialogKind kind, const QString& text) {
    Step& s = steps_.emplace_back();
    s.kind_ = kind;
    s.text_ = text;
    return s;
}

ScriptedDialogs::Step& ScriptedDialogs::ExpectMessage(const QString& text) { return Push(DialogKind::Message, text); }

ScriptedDialogs::Step& ScriptedDialogs::ExpectInput(const QString& prompt) { return Push(DialogKind::Input, prompt); }

ScriptedDialogs::Step& ScriptedDialogs::ExpectFile(DialogKind kind) { return Push(kind, {}); }

ScriptedDialogs::Step& ScriptedDialogs::ExpectModal(const QString& formName, FormScript script) {
    Step& s = Push(DialogKind::Modal, formName);
    s.script_ = std::move(script);
    return s;
}

QStringList ScriptedDialogs::Messages() const {
    QStringList texts;
    for (const auto& d : shown_)
        if (d.kind == DialogKind::Message) texts << d.text;
    return texts;
}

// The next step when it matches the dialog shown; otherwise the dialog is reported.
ScriptedDialogs::Step* ScriptedDialogs::Next(DialogKind kind, const QString& text, const QString& caption) {
    if (!steps_.empty()) {
        const Step& s = steps_.front();
        const bool matches = s.kind_ == kind && (s.text_.isEmpty() || s.text_ == text) &&
                             (s.caption_.isEmpty() || s.caption_ == caption);
        if (matches) return &steps_.front();
        fail_(QStringLiteral("unexpected %1 \"%2\" (caption \"%3\"); the script expected %4 \"%5\"")
                  .arg(KindName(kind), text, caption, KindName(s.kind_), s.text_));
        return nullptr;
    }
    fail_(QStringLiteral("unexpected %1 \"%2\" (caption \"%3\")").arg(KindName(kind), text, caption));
    return nullptr;
}

int ScriptedDialogs::Message(const DialogRequest& request) {
    ShownDialog d{DialogKind::Message, request.text, request.caption, request.type, ButtonTexts(request), mrCancel, {}};
    if (Step* s = Next(DialogKind::Message, request.text, request.caption)) {
        d.answer = s->answer_;
        steps_.pop_front();
    }
    shown_.push_back(d);
    return d.answer;
}

bool ScriptedDialogs::Input(const DialogRequest& request, QString& value) {
    ShownDialog d{DialogKind::Input, request.text, request.caption, request.type, ButtonTexts(request), mrCancel, value};
    if (Step* s = Next(DialogKind::Input, request.text, request.caption)) {
        d.answer = s->answer_;
        if (d.answer == mrOk) value = d.value = s->value_;
        steps_.pop_front();
    }
    shown_.push_back(d);
    return d.answer == mrOk;
}

bool ScriptedDialogs::File(const DialogRequest& request, QString& path) {
    ShownDialog d{request.kind, request.filter, request.caption, request.type, {}, mrCancel, path};
    if (Step* s = Next(request.kind, {}, request.caption)) {
        d.answer = s->answer_;
        if (d.answer == mrOk) path = d.value = s->value_;
        steps_.pop_front();
    }
    shown_.push_back(d);
    return d.answer == mrOk;
}

int ScriptedDialogs::RunModal(Form& form) {
    EventLoopScope scope;
    ShownDialog d{DialogKind::Modal, form.Name(), form.Caption(), MsgDlgType::Custom, {}, mrCancel, {}};
    Step* s = Next(DialogKind::Modal, form.Name(), form.Caption());
    FormScript script = s ? std::move(s->script_) : FormScript();
    if (s) steps_.pop_front();
    const std::size_t index = shown_.size();
    shown_.push_back(d);
    form.ShowForModal();
    if (script && !form.ModalFinished()) {
        Guard(&form, [&] { script(form); });
        Application::ProcessMessages();
    }
    if (!form.ModalFinished()) {
        if (script) fail_(QStringLiteral("modal form \"%1\" was left open by the script").arg(form.Name()));
        form.EndModalNow(mrCancel);
    }
    shown_[index].answer = form.ModalResult();
    return form.ModalResult();
}

}  // namespace ui
