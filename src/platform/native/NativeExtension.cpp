/*
 * Holds the installed extension in a static made on first use, and passes status events to the
 * main loop as delayed calls.
 */
#include "platform/native/NativeExtension.h"

#include "platform/core/LogSink.h"
#include "platform/time/TimeSource.h"

namespace platform {

namespace {
std::shared_ptr<NativeExtension>& slot() {
    static std::shared_ptr<NativeExtension> extension;
    return extension;
}
}  // namespace

void NativeExtension::install(std::shared_ptr<NativeExtension> extension) { slot() = std::move(extension); }

std::shared_ptr<NativeExtension> NativeExtension::installed() { return slot(); }

void NativeExtension::sendStatus(const std::string& code, const std::string& level) {
    if (!TimeSource::installed()) {
        LogSink::write("native extension: status \"" + code + "\" dropped, there is no main loop to deliver it");
        return;
    }
    callLater(
        1,
        [this, code, level] {
            if (statusHandler_) statusHandler_(code, level);
        },
        lifetime_);
}

}  // namespace platform
