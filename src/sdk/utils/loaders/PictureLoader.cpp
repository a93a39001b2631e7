/*
 * Loads one picture through a single scheduled call, whose id also serves as the pending flag. A
 * path is checked at once, but its outcome is sent from a later call even when it is refused. That
 * call reads and decodes the file, then sends either the picture or an error.
 */
#include "sdk/utils/loaders/PictureLoader.h"

#include <filesystem>

#include "platform/core/FileRead.h"
#include "platform/time/TimeSource.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/LibraryMgr.h"

namespace sdk::utils::loaders {

using events::LoadEvent;

PictureLoader::~PictureLoader() { close(); }

void PictureLoader::load(const std::string& path) {
    close();
    // Dropping the old picture first means content() stays empty while the new load is pending or
    // after it fails.
    content_.reset();
    std::string why;
    if (!paths_.checkedPath(path, why)) {
        callId_ = platform::callLater(
            1, [this, why] { fail(LoadEvent::SECURITY_ERROR, why); }, lifetime());
        return;
    }
    const std::string& root = managers::LibraryMgr::GetInstance().packageRoot();
    // With no package root set, the path is used as given.
    std::string file = root.empty() ? path : (std::filesystem::path(root) / path).string();
    callId_ = platform::callLater(
        1, [this, file] { finish(file); }, lifetime());
}

void PictureLoader::close() {
    if (callId_) platform::cancelCall(callId_);
    callId_ = 0;
}

void PictureLoader::finish(const std::string& file) {
    // Cleared before any event goes out, so a listener can call load() again without its new id
    // being overwritten.
    callId_ = 0;
    std::string why;
    auto bytes = platform::readFileBytes(file, &why, kMaxPictureBytes);
    if (!bytes) {
        fail(LoadEvent::IO_ERROR, why);
        return;
    }
    auto picture = platform::BitmapData::decode(*bytes, file);
    if (!picture) {
        fail(LoadEvent::IO_ERROR, "not a PNG or JPEG picture");
        return;
    }
    content_ = std::move(picture);
    LoadEvent done(LoadEvent::COMPLETE, double(bytes->size()), double(bytes->size()));
    dispatchEvent(done);
}

void PictureLoader::fail(const char* kind, const std::string& why) {
    callId_ = 0;
    LoadEvent failed(kind, 0, 0, why);
    dispatchEvent(failed);
}

}  // namespace sdk::utils::loaders
