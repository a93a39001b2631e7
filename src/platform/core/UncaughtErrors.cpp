/*
 * Rethrows the exception in flight to learn its type, turns it into text and passes that to the
 * one shared handler, or to standard error when none is set or the handler itself throws.
 */
#include "platform/core/UncaughtErrors.h"

#include <cstdio>

namespace platform {

namespace {
UncaughtErrors::Handler& handler() {
    static UncaughtErrors::Handler h;
    return h;
}
}  // namespace

void UncaughtErrors::setHandler(Handler h) { handler() = std::move(h); }

void UncaughtErrors::reportCurrent() {
    std::string text;
    bool isError = true;
    try {
        // With no exception in flight this ends the program.
        throw;
    } catch (const std::exception& e) {
        text = e.what();
    } catch (const std::string& s) {
        text = s, isError = false;
    } catch (const char* s) {
        text = s ? s : "", isError = false;
    } catch (...) {
        text = "a value of unknown type", isError = false;
    }
    // A handler that throws in turn must not end the loop either.
    try {
        if (handler()) {
            handler()(text, isError);
            return;
        }
    } catch (...) {}
    std::fprintf(stderr, "uncaught error: %s\n", text.c_str());
}

}  // namespace platform
