#pragma once
// Shared pieces of the form-layer tests: scripted dialogs that fail the test on an
// unexpected dialog, and an application whose exception handler records.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/ui/Application.h"
#include "platform/ui/ScriptedDialogs.h"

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

}  // namespace uitest

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }
