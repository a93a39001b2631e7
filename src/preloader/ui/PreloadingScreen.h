#pragma once
// The progress dialog over the container phase's loading: a frame-sequence bar
// ("progressLoading") driven by the phase's resource-set loader. It closes itself
// (RemoveWindow, no data) when the loader completes, writing the files that failed
// to the log; the game window goes on from its "window_removing".
//
//   screen_ = DialogMgr::GetInstance().CreateDialogWindow<PreloadingScreen>(
//       "mcPreloadingScreen", record({{"loader", loader}}), {}, record({{"name", "PreloadingScreen"}}));
//   AddWindowEventListener(*screen_, WindowEvent::REMOVE, Handler::of(this, &GameContainer::onLoaded));
//
// It never stays open for want of its loader: without one, or with one that has
// completed already, it closes a millisecond after its creation.

#include <memory>

#include "platform/core/Value.h"
#include "sdk/ui/Dialog.h"
#include "sdk/ui/controls/ProgressBarSequenced.h"
#include "sdk/utils/loaders/ResourceLoader.h"

namespace preloader::ui {

class PreloadingScreen : public sdk::ui::Dialog {
public:
    static constexpr const char* PROGRESS_NAME = "progressLoading";

    /// params: those of Dialog and `loader` (a ResourceLoader).
    PreloadingScreen(Content content, platform::Value params = {});

    /// Stops hearing the loader, forgets it and destroys the bar, then the dialog teardown.
    void Destroy() override;
    using WindowBase::Destroy;

    const std::shared_ptr<sdk::utils::loaders::ResourceLoader>& loader() const { return loader_; }
    const std::shared_ptr<sdk::ui::controls::ProgressBarSequenced>& progressBar() const { return progressBar_; }

protected:
    /// On the stack and aligned first, then the loader and the bar.
    void onConstructed() override;

private:
    void onLoaderProgress(platform::Event& event);
    void onLoaderComplete(platform::Event& event);
    void closeLater();
    void close();

    std::shared_ptr<sdk::utils::loaders::ResourceLoader> loader_;
    std::shared_ptr<sdk::ui::controls::ProgressBarSequenced> progressBar_;
};

}  // namespace preloader::ui
