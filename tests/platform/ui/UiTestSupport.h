#pragma once
// Shared pieces of the form-layer tests: scripted dialogs that fail the test on an
// unexpected dialog, and an application whose exception handler records.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/ui/ClippedControls.h"
#include "tests/support/QtPrint.h"

namespace uitest {

inline ui::ScriptedDialogs::FailureReporter FailTest() {
    return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
}

// An application that keeps the texts of the exceptions handed to it.
struct RecordingApplication : ui::Application {
    QStringList errors;
    RecordingApplication() : ui::Application(QStringLiteral("test")) {
        OnException = [this](const std::exception& e) { errors << QString::fromUtf8(e.what()); };
    }
};

// A small red picture as PNG bytes.
inline QByteArray PngBytes() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace uitest

// Readable string lists in test failures (strings: tests/support/QtPrint.h).
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }
