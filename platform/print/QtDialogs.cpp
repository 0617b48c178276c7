#include "platform/print/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/print/PreviewWindow.h"
#include "platform/print/SetupDialog.h"

namespace print {

namespace {

bool CanShowWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

bool QtDialogs::Setup(SetupChoices& choices) {
    if (!CanShowWidgets()) return true;
    SetupDialog dialog(choices);
    if (dialog.exec() != QDialog::Accepted) return false;
    choices = dialog.Choices();
    return true;
}

void QtDialogs::Preview(const PreviewRequest& request) {
    if (!CanShowWidgets()) return;
    PreviewWindow window(request);
    window.exec();
}

void QtDialogs::Error(const QString& text) {
    if (!CanShowWidgets()) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Erro"), text);
}

}  // namespace print
