#pragma once
// The splash logotypes of the preload phase, one after another, and the two
// announcements that end start-up: "preload_complete" when the preload loader has
// completed, and "logotypes_display_end" once, when the phase has completed and no
// logotype is on screen any more (whichever comes last).
//
// The application root owns one and feeds it from its preload loader:
//
//   logotypes_ = std::make_unique<LogotypeSequence>(self, preload.child("libraries"));
//   ResourceLoader::Options options;
//   options.libraryCallbacks = logotypes_->libraryCallbacks();   // each package as it completes
//   preloader_ = std::make_shared<ResourceLoader>(preload.child("libraries"), documents, options);
//   preloader_->addEventListener(ResourceLoaderEvent::COMPLETE, ...
//       preloader_.reset(); logotypes_->onPreloadComplete(); ...);
//
// Both announcements are ContainerEvents sent on the holder (the root), where the game
// window listens. Packages are shown in the order they completed; a package whose root
// is no logotype is passed over, and "loading" is never looked at. A shown logotype is
// taken off and its package unloaded when it completes.

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "preloader/ui/logotype/LogotypeBase.h"
#include "sdk/core/BaseObject.h"
#include "sdk/managers/data/RequestData.h"

namespace preloader {

class LogotypeSequence : public sdk::core::BaseObject {
public:
    /// Data-store key of the preloaded package names not yet examined for a logotype.
    static constexpr const char* PRELOADED_LIBRARIES_STORAGE_NAME = "preloadedLibraries";
    static constexpr const char* LOADING_LIBRARY_NAME = "loading";

    /// `holder`: where logotypes show on top and the announcements are sent; kept weakly.
    /// `libraries`: the preload phase's `libraries` element; the attributes of the entry of a
    /// package's name are its logotype's options.
    LogotypeSequence(const std::shared_ptr<platform::DisplayObjectContainer>& holder, platform::Value libraries);
    ~LogotypeSequence() override;

    /// Handlers for the preload loader's package request: "complete" runs onLibraryLoaded.
    sdk::managers::data::RequestData::Handlers libraryCallbacks();
    /// A preloaded package has completed under `name`.
    void onLibraryLoaded(const std::string& name);
    /// The preload loader has completed.
    void onPreloadComplete();

    bool isLogotypeDisplaying() const { return logotype_ != nullptr; }
    const std::shared_ptr<ui::logotype::LogotypeBase>& currentLogotype() const { return logotype_; }
    /// "logotypes_display_end" has been sent.
    bool displayEnded() const { return displayEnded_; }

private:
    void showNextLogotype();
    void onLogotypeComplete(platform::Event& event);
    platform::Value optionsOf(const std::string& name) const;
    void announceDisplayEnd();

    std::weak_ptr<platform::DisplayObjectContainer> holder_;
    platform::Value libraries_;
    std::shared_ptr<ui::logotype::LogotypeBase> logotype_;
    bool preloadCompleted_ = false;
    bool displayEnded_ = false;
};

}  // namespace preloader
