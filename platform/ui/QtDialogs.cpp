/*
 * Answers dialog requests with Qt windows and runs modal forms in a nested event loop. Message,
 * Input and File first ask Headless, which makes them return the cancelling answer at once, and
 * then hold an EventLoopScope while the dialog is open; RunModal takes the scope without the
 * headless test. Input and File write to the caller's variable only after the user accepts, so
 * cancelling leaves it as it was.
 */
#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
QMessageBox::Icon IconOf(MsgDlgType type) {
    switch (type) {
        case MsgDlgType::Warning: return QMessageBox::Warning;
        case MsgDlgType::Error: return QMessageBox::Critical;
        case MsgDlgType::Information: return QMessageBox::Information;
        case MsgDlgType::Confirmation: return QMessageBox::Question;
        case MsgDlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

// The role guides how Qt arranges the buttons for the platform; the answer returned by Message
// does not depend on it.
QMessageBox::ButtonRole RoleOf(int result) {
    switch (result) {
        case mrYes:
        case mrOk:
        case mrYesToAll:
        case mrAll:
        case mrRetry: return QMessageBox::AcceptRole;
        case mrNo:
        case mrNoToAll: return QMessageBox::NoRole;
        case mrCancel:
        case mrAbort:
        case mrClose: return QMessageBox::RejectRole;
        default: return QMessageBox::ActionRole;
    }
}
}  // namespace

namespace {
// Without a screen nobody can answer: a headless run (a test that scripted no
// dialogs) gets Cancel at once instead of waiting forever, and the text is logged.
bool Headless(const DialogRequest& request) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return false;
    qWarning("unanswered dialog in a headless run: %s", qPrintable(request.text));
    return true;
}
}  // namespace

int QtDialogs::Message(const DialogRequest& request) {
    if (Headless(request)) return mrCancel;
    EventLoopScope scope;
    QMessageBox box(IconOf(request.type),
                    request.caption.isEmpty() ? TypeName(request.type) : request.caption, request.text);
    const auto buttons = ButtonsOf(request.buttons);
    // With custom buttons the return value of exec does not identify a result, so each button is
    // remembered with its own and looked up after the box closes.
    QList<QPair<QAbstractButton*, int>> results;
    for (int i = 0; i < buttons.size(); ++i) {
        const int result = ResultOfButton(buttons[i]);
        // Captions replace the standard names by position: three buttons with two captions leave
        // the third with its ButtonName.
        const QString text = i < request.buttonCaptions.size() ? request.buttonCaptions[i] : ButtonName(buttons[i]);
        QPushButton* b = box.addButton(text, RoleOf(result));
        results.append({b, result});
        // When the request names no default result, the first button becomes the default.
        if (result == request.defaultResult || (request.defaultResult == mrNone && i == 0)) box.setDefaultButton(b);
        if (result == mrCancel) box.setEscapeButton(b);
    }
    box.exec();
    for (const auto& r : results)
        if (box.clickedButton() == r.first) return r.second;
    // Reached when no added button was clicked; the caller gets mrCancel even if the box offered
    // no Cancel button, so it must be ready for that value.
    return mrCancel;
}

bool QtDialogs::Input(const DialogRequest& request, QString& value) {
    if (Headless(request)) return false;
    EventLoopScope scope;
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.caption, request.text, QLineEdit::Normal, value, &ok);
    if (ok) value = text;
    return ok;
}

bool QtDialogs::File(const DialogRequest& request, QString& path) {
    if (Headless(request)) return false;
    EventLoopScope scope;
    const QString start = path.isEmpty() ? request.initialDir : path;
    const QString filter = QtFileFilter(request.filter);
    const QString chosen =
        request.kind == DialogKind::SaveFile
            ? QFileDialog::getSaveFileName(QApplication::activeWindow(), request.caption, start, filter)
            : QFileDialog::getOpenFileName(QApplication::activeWindow(), request.caption, start, filter);
    // Qt returns an empty string when the user cancels.
    if (chosen.isEmpty()) return false;
    path = chosen;
    // The extension is added only to a name without one, and the dot is supplied here: "report"
    // with "txt" becomes "report.txt", while "report.csv" stays.
    if (request.kind == DialogKind::SaveFile && !request.defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + request.defaultExt;
    return true;
}

int QtDialogs::RunModal(Form& form) {
    EventLoopScope scope;
    form.ShowForModal();
    // The form may already finish while it is being shown. Its ModalClosed signal would then have
    // passed before the connection below, and the loop would wait for it forever.
    if (!form.ModalFinished()) {
        QEventLoop loop;
        QObject::connect(&form, &Form::ModalClosed, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    return form.ModalResult();
}

QString QtFileFilter(const QString& delphiFilter) {
    const QStringList parts = delphiFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Descriptions and patterns come in pairs; a last description without a pattern is dropped,
    // and an empty filter gives an empty result.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace ui
