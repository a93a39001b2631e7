#pragma once
// A splash logotype: the root clip of a logotype package, shown once at start-up.
// It fills the 1024 × 768 layout space with its 1280 × 800 drawing, may be skipped
// through its "btnSkipLogo" child, may show an external picture fitted to the
// screen's proportions, pauses while the application is in the background, and
// announces "logotype_complete" whichever way it ends.
//
// A package holds a logotype when its root class is a clip whose class name ends in
// "Logotype". Its timeline calls "finalize" on its last frame; its skip button, if
// any, is a clip child named "btnSkipLogo" present from frame 1.
//
//   auto logo = LogotypeBase::fromLibrary("logoStudio");
//   root->addChild(logo);
//   logo->addEventListener(LogotypeEvent::COMPLETE, ...);
//   logo->init(record({{"skippable", true}, {"hideCursor", true}}));
//   ... on "logotype_complete": logo->stopLogo(), then take it off and unload its package.

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "sdk/core/ClipEx.h"
#include "sdk/utils/loaders/PictureLoader.h"

namespace sdk::managers {
class MgrContainer;
}

namespace preloader::ui::logotype {

class LogotypeBase : public sdk::core::ClipEx {
public:
    static constexpr const char* SKIP_BUTTON_NAME = "btnSkipLogo";
    static constexpr const char* EXTERNAL_RESOURCE_CONTAINER_NAME = "externalResourceContainer";
    static constexpr const char* ROOT_CLASS_SUFFIX = "Logotype";
    static constexpr double LAYOUT_WIDTH = 1024, LAYOUT_HEIGHT = 768;
    static constexpr double ART_WIDTH = 1280, ART_HEIGHT = 800;

    LogotypeBase();
    explicit LogotypeBase(std::shared_ptr<const platform::TimelineData> timeline);
    ~LogotypeBase() override;
    std::string className() const override { return "LogotypeBase"; }

    /// The logotype of the package loaded under `libraryName`, named like it and stopped with
    /// the package when it unloads; none when the package is not loaded or holds no logotype.
    static std::shared_ptr<LogotypeBase> fromLibrary(const std::string& libraryName);

    /// Starts the behaviour; options `skippable` (default true), `hideCursor` (default false),
    /// `externalResourcePath` (a picture file; default none).
    void init(const platform::Value& options);
    /// After "logotype_complete", before the logotype is taken off: the finishing steps once
    /// more (harmless) and no more stage resizes.
    void stopLogo();
    /// The finishing steps: the picture and its loader go, the listeners go, the pointer
    /// shows, "logotype_complete". Called by the clip's own timeline.
    void finalize();

    bool isSkippable() const { return isSkippable_; }
    sdk::managers::MgrContainer* mgrContainer() const { return mgrContainer_; }
    const std::shared_ptr<sdk::utils::loaders::PictureLoader>& externalResourceLoader() const {
        return externalResourceLoader_;
    }

private:
    void onAddedToStage(platform::Event& event);
    void onFocusChange(platform::Event& event);
    void onSkipPressed(platform::Event& event);
    void onPictureLoaded(platform::Event& event);
    void onPictureFailed(platform::Event& event);
    void onStageResize(platform::Event& event);
    /// Cancels the two stretches (layout space to stage, drawing to layout space) on the picture.
    void fitPicture();
    void destroyPictureLoader();
    void stopListeningToResizes();

    sdk::managers::MgrContainer* mgrContainer_;
    bool isSkippable_ = false;
    std::shared_ptr<sdk::utils::loaders::PictureLoader> externalResourceLoader_;
    std::weak_ptr<platform::DisplayObject> skipButton_;
    std::weak_ptr<platform::DisplayObjectContainer> pictureContainer_;
    std::weak_ptr<platform::Bitmap> picture_;
    std::weak_ptr<platform::DisplayObject> resizeSource_;
};

}  // namespace preloader::ui::logotype
