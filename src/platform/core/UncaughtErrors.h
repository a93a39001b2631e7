#pragma once
// Errors thrown by an event handler, a timer or a frame script end at the dispatch that ran
// them: they are handed to one handler, and the loop and the remaining listeners go on.
// [X] std::exception and anything else thrown
// [ ] stack traces: C++ exceptions carry none

#include <exception>
#include <functional>
#include <string>

namespace platform {

class UncaughtErrors {
public:
    /// `text` is the error's message; `isError` false for a thrown value that is no std::exception.
    using Handler = std::function<void(const std::string& text, bool isError)>;

    /// Replaces the handler; none writes the error to standard error.
    static void setHandler(Handler handler);
    /// Hands the exception being handled now (call inside a catch block) to the handler.
    static void reportCurrent();

    /// Runs `fn`, reporting what it throws.
    template <typename Fn>
    static void guard(Fn&& fn) {
        try {
            fn();
        } catch (...) {
            reportCurrent();
        }
    }
};

}  // namespace platform
