/*
 * Ties a dialog to a shared loader: progress events move the bar, and completion logs the failed
 * entries and removes the window. Closing is reached directly from the completion event, or
 * through a delayed call when there is no loader to wait for or it has already completed. Destroy
 * unhooks the loader and gives up this screen's share of it without stopping it.
 */
#include "preloader/ui/PreloadingScreen.h"

#include "platform/time/TimeSource.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/managers/data/RequestData.h"
#include "sdk/utils/CommonUtils.h"

namespace preloader::ui {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::events::ResourceLoaderEvent;
using sdk::ui::controls::ProgressBarSequenced;
using sdk::utils::loaders::ResourceLoader;

PreloadingScreen::PreloadingScreen(Content content, Value params)
    : Dialog(std::move(content), params),
      loader_(sdk::utils::CommonUtils::getFieldSafe(params, "loader").objectAs<ResourceLoader>()) {}

void PreloadingScreen::onConstructed() {
    Dialog::onConstructed();
    if (!loader_) {
        LogError("The field \"loader\" of the \"additionalParams\" object is undefined.");
        closeLater();
    } else {
        AddWindowEventListener(*loader_, ResourceLoaderEvent::PROGRESS,
                               Handler::of(this, &PreloadingScreen::onLoaderProgress));
        // Not held back by the screen's state: a loader that ends before the screen's first
        // frame, or while another dialog is on top, must still close it.
        AddWindowEventListener(*loader_, ResourceLoaderEvent::COMPLETE,
                               Handler::of(this, &PreloadingScreen::onLoaderComplete), false);
        // A loader that is already done may have sent COMPLETE before the listener was added, so
        // its state is checked as well.
        if (loader_->completed()) closeLater();
    }

    auto bar = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(content()->getChildByName(PROGRESS_NAME));
    if (!bar) {
        LogError("Child \"" + std::string(PROGRESS_NAME) + "\" was not found.");
        return;
    }
    progressBar_ = CreateChildWindow<ProgressBarSequenced>(Value(bar));
    // Starts the bar at the loader's present progress instead of waiting for the next event;
    // without a loader it starts at 0.
    progressBar_->setValue(loader_ ? loader_->getProgress() : 0);
}

void PreloadingScreen::onLoaderProgress(Event& event) {
    auto* progress = dynamic_cast<sdk::events::EventTrans*>(&event);
    if (progressBar_ && progress) progressBar_->setValue(progress->data().asNumber());
}

void PreloadingScreen::onLoaderComplete(Event&) { close(); }

void PreloadingScreen::closeLater() {
    // The creator attaches its "window_removing" listener after the creation returns.
    platform::callLater(
        1, [this] { close(); }, lifetime());
}

void PreloadingScreen::close() {
    // The delayed call and the completion event can both lead here, and a destroyed screen must
    // not be removed again.
    if (destroyed()) return;
    if (loader_ && !loader_->failedEntries().empty()) {
        std::string list;
        // A failed document texts and a failed package shop give "texts (document), shop
        // (package)"; the separator is left out while the list is empty.
        for (const auto& f : loader_->failedEntries())
            list += (list.empty() ? "" : ", ") + f.name + " (" +
                    (f.dataType == sdk::managers::data::RequestData::TEXT ? "document" : "package") + ")";
        LogError("Loading ended without " + list + "; going on with what loaded.");
    }
    RemoveWindow();
}

void PreloadingScreen::Destroy() {
    if (destroyed()) return;
    if (loader_) {
        RemoveWindowEventListener(*loader_, ResourceLoaderEvent::PROGRESS,
                                  Handler::of(this, &PreloadingScreen::onLoaderProgress));
        // The trailing false repeats the one given when this listener was added.
        RemoveWindowEventListener(*loader_, ResourceLoaderEvent::COMPLETE,
                                  Handler::of(this, &PreloadingScreen::onLoaderComplete), false);
        loader_.reset();
    }
    if (progressBar_) {
        progressBar_->Destroy();
        progressBar_.reset();
    }
    Dialog::Destroy();
}

}  // namespace preloader::ui
