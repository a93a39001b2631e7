#pragma once
// The screen over the game phase: it shows the loader's progress while the phase's files
// load, then queues the building of the game model on the per-frame work queue and
// closes itself after all of it (and all the work it spawns) has run. The stage runs at
// 200 frames per second meanwhile, so the queue's one request a frame goes quickly.
//
// A screen without a loader, or whose loader failed files, logs them and closes at once
// with the result "failed", so the game window can go back to the menu.

#include <memory>

#include "platform/core/Value.h"
#include "sdk/ui/Dialog.h"

namespace platform {
class MovieClip;
}
namespace sdk::utils::loaders {
class ResourceLoader;
}

namespace basegame::script {
class GameWindow;
}

namespace basegame::script::ui::dialogs {

class LoadingScreen : public sdk::ui::Dialog {
public:
    static constexpr unsigned FRAME_CALLS_EXPECTED = 210;
    static constexpr double PERCENTS_PER_XML = 0.2;
    static constexpr double SHOW_TIME = 800;
    static constexpr const char* SYMBOL = "mcLoadingScreen";
    static constexpr const char* CONTENT_NAME = "LoadingScreen";
    static constexpr const char* PROGRESS_NAME = "progressLoading";
    static constexpr const char* RESULT_FAILED = "failed";

    /// params: those of Dialog and `loader` (a ResourceLoader that has begun loading).
    LoadingScreen(Content content, platform::Value params, GameWindow& window);

    /// The fraction shown: 0.2 of it for the files, the rest for the queued building.
    double progress() const { return value_; }
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

protected:
    void onConstructed() override;

private:
    void onLoaderProgress(platform::Event&);
    void onLoadingComplete(platform::Event&);
    void onElementProcessed(platform::Event&);
    void setValue(double value);
    void fail(const std::string& why);

    GameWindow& window_;
    std::shared_ptr<sdk::utils::loaders::ResourceLoader> loader_;
    std::shared_ptr<platform::MovieClip> indicator_;
    double value_ = 0;
    unsigned processed_ = 0;
    bool building_ = false;
    bool closing_ = false;
};

}  // namespace basegame::script::ui::dialogs
