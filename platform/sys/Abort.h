#pragma once
// The silent abort: ends a run without any message. Whoever catches exceptions at
// a boundary (the host, a form's event handler) drops it without showing anything.
// Every other failure is a std::exception whose what() is a text for the user.
#include <exception>

#define TARVO_PLATFORM_API __attribute__((visibility("default")))

class TARVO_PLATFORM_API Abort : public std::exception {
public:
    Abort() noexcept = default;
    ~Abort() override;
    const char* what() const noexcept override;
};

// Raises the silent abort (the Delphi `Abort` routine).
[[noreturn]] TARVO_PLATFORM_API void SilentAbort();
