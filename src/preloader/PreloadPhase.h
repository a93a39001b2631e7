#pragma once
// The preload phase of start-up: the documents and asset packages of the
// configuration's `resources/preload` section, with the splash logotypes shown as
// their packages arrive. It ends with "preload_complete" and, once no logotype shows
// any more, "logotypes_display_end", both sent on the root (see LogotypeSequence).
//
//   // once the game window exists and the external documents are merged:
//   preload_ = std::make_unique<PreloadPhase>(self, Value(config->wrap(resources.child("preload"))));
//   preload_->start();
//
// A document found in the resource archive under its url exactly as written is stored
// at once; the others are read from files by that same path (never from a language
// folder). A document or package that fails is logged and skipped; the phase completes.

#include <memory>

#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "preloader/LogotypeSequence.h"
#include "sdk/core/BaseObject.h"
#include "sdk/utils/loaders/ResourceLoader.h"

namespace preloader {

class PreloadPhase : public sdk::core::BaseObject {
public:
    /// `root`: where the logotypes show and the announcements go; `section`: the preload element.
    PreloadPhase(const std::shared_ptr<platform::DisplayObjectContainer>& root, platform::Value section);
    ~PreloadPhase() override;

    /// Stores the archive's documents, then starts loading the rest and the packages.
    void start();
    /// The phase's loader; none before start and again once it has completed.
    const std::shared_ptr<sdk::utils::loaders::ResourceLoader>& preloader() const { return preloader_; }
    LogotypeSequence& logotypes() { return *logotypes_; }

private:
    void onPreloaderComplete(platform::Event& event);

    platform::Value section_;
    std::unique_ptr<LogotypeSequence> logotypes_;
    std::shared_ptr<sdk::utils::loaders::ResourceLoader> preloader_;
};

}  // namespace preloader
