#pragma once
// An environment variable set (or cleared) for a scope: the value it had before,
// or its absence, comes back when the scope ends, however the test leaves it (an
// ASSERT that returns, an exception). Tests that set a variable use one per
// variable, never qputenv with a hand-written restore.
#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace testsupport {

class ScopedEnv {
public:
    // Sets `name` to `value`; std::nullopt clears it.
    ScopedEnv(const char* name, const std::optional<QByteArray>& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) before_ = qgetenv(name);
        Set(value);
    }
    ScopedEnv(const char* name, const QByteArray& value) : ScopedEnv(name, std::optional<QByteArray>(value)) {}
    ScopedEnv(const char* name, const char* value) : ScopedEnv(name, QByteArray(value)) {}
    ~ScopedEnv() { Set(before_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Changes the value within the scope; the one from before still comes back.
    void Set(const std::optional<QByteArray>& value) {
        if (value) qputenv(name_, *value);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    std::optional<QByteArray> before_;
};

}  // namespace testsupport
