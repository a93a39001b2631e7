#pragma once
// The call-by-name interface to a native library that runs beside the program:
// every request is a synchronous call with arguments and one answer; the
// library answers some requests later with status events (a code and a level).
//
// Implemented: [x] calls by name, [x] status events on a later tick of the main loop,
//              [x] one process-wide installed extension.
// Missing:     [ ] several extensions side by side (the program uses one).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace platform {

class NativeExtension {
public:
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

    NativeExtension() = default;
    NativeExtension(const NativeExtension&) = delete;
    NativeExtension& operator=(const NativeExtension&) = delete;
    virtual ~NativeExtension() = default;

    /// Answers at once; an unknown name answers undefined.
    virtual Value call(const std::string& name, const std::vector<Value>& args) = 0;

    /// Receives the status events; none drops them.
    void setStatusHandler(StatusHandler handler) { statusHandler_ = std::move(handler); }

    /// The extension the platform offers; none when it has no such extension.
    static void install(std::shared_ptr<NativeExtension> extension);
    static std::shared_ptr<NativeExtension> installed();

protected:
    /// Delivered on a later tick of the main loop, never inside the current call,
    /// to the handler set at delivery time.
    void sendStatus(const std::string& code, const std::string& level);

private:
    StatusHandler statusHandler_;
    Lifetime lifetime_;
};

}  // namespace platform
