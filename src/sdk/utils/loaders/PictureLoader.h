#pragma once
// One picture file (PNG or JPEG) of the game's own files, read and decoded later,
// from the loop: "complete" with the pixels in content(), or "ioError" or
// "securityError" (LoadEvent, its text says why).
//
//   loader_ = std::make_shared<PictureLoader>();
//   loader_->addEventListener(LoadEvent::COMPLETE, Handler::of(this, &Logo::onPicture));
//   loader_->load("res/Logo1.jpg");

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/time/Scheduler.h"
#include "sdk/core/BaseObject.h"
#include "sdk/managers/data/ContentRequests.h"

namespace sdk::utils::loaders {

class PictureLoader : public core::BaseObject {
public:
    /// Far above any splash picture; a bigger file is refused unread.
    static constexpr std::uint64_t kMaxPictureBytes = 64ull * 1024 * 1024;

    ~PictureLoader() override;

    /// A relative path, read below the package folder (LibraryMgr::packageRoot); an absolute
    /// one, a URL or a path that climbs out is refused with "securityError". Replaces a load
    /// still pending.
    void load(const std::string& path);
    /// Cancels a pending load: nothing is sent after it.
    void close();
    bool pending() const { return callId_ != 0; }
    /// The decoded picture; none before "complete".
    const std::shared_ptr<platform::BitmapData>& content() const { return content_; }

private:
    void finish(const std::string& path);
    void fail(const char* kind, const std::string& why);

    platform::Scheduler::CallId callId_ = 0;
    std::shared_ptr<platform::BitmapData> content_;
    managers::data::ContentRequests paths_{"Picture", [this](const std::string& line) { LogError(line); }};
};

}  // namespace sdk::utils::loaders
