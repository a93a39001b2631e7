/*
 * Plays a package's root timeline as a splash logotype, with an optional skip button and an
 * optional outside picture. fromLibrary builds it, the caller puts it on the stage and calls init,
 * and it then ends by the timeline's "finalize" frame call, a skip or a failed picture. These
 * paths meet in finalize, which releases what init set up and sends COMPLETE. stopLogo runs
 * finalize once more, so its steps have to tolerate being repeated.
 */
#include "preloader/ui/logotype/LogotypeBase.h"

#include "platform/events/InputEvents.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/LogotypeEvent.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/utils/CommonUtils.h"

namespace preloader::ui::logotype {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::events::LoadEvent;
using sdk::events::LogotypeEvent;
using sdk::events::PlayerStateEvent;
using sdk::managers::GlobalEventMgr;
using sdk::utils::CommonUtils;
using sdk::utils::loaders::PictureLoader;

LogotypeBase::LogotypeBase() : LogotypeBase(nullptr) {}

LogotypeBase::LogotypeBase(std::shared_ptr<const platform::TimelineData> timeline)
    : ClipEx(std::move(timeline)), mgrContainer_(&sdk::managers::MgrContainer::GetInstance()) {
    addEventListener(Event::ADDED_TO_STAGE, Handler::of(this, &LogotypeBase::onAddedToStage));
    setFrameCall("finalize", [this] { finalize(); });
}

// Handlers left on the bus or the stage are tracked and go quiet with the logotype.
LogotypeBase::~LogotypeBase() = default;

std::shared_ptr<LogotypeBase> LogotypeBase::fromLibrary(const std::string& libraryName) {
    auto package = sdk::managers::LibraryMgr::GetInstance().GetLibrary(libraryName);
    if (!package) return nullptr;
    const std::string& root = package->manifest().rootClass;
    const std::string suffix = ROOT_CLASS_SUFFIX;
    // The size test comes first because the subtraction is unsigned: a root of 3 characters
    // against a suffix of 8 would wrap to a huge offset, and compare would throw.
    if (root.size() < suffix.size() || root.compare(root.size() - suffix.size(), suffix.size(), suffix) != 0)
        return nullptr;
    auto made = std::dynamic_pointer_cast<platform::MovieClip>(package->instantiate(root));
    if (!made) return nullptr;
    // Only the timeline of the instantiated clip is used; the logotype is a new clip that plays
    // it.
    auto logo = std::make_shared<LogotypeBase>(made->timelinePtr());
    // LogotypeSequence reads this name back to unload the package.
    logo->setName(libraryName);
    package->adoptClip(logo);
    return logo;
}

void LogotypeBase::onAddedToStage(Event&) {
    // Whatever its drawn size, a logotype fills the layout space.
    setWidth(LAYOUT_WIDTH);
    setHeight(LAYOUT_HEIGHT);
}

void LogotypeBase::init(const Value& options) {
    GlobalEventMgr::GetInstance().addEventListener(PlayerStateEvent::FOCUS_CHANGE,
                                                   Handler::of(this, &LogotypeBase::onFocusChange));

    auto button = getChildByName(SKIP_BUTTON_NAME);
    skipButton_ = button;
    // A button can be pressed unless the options say otherwise, in which case it is hidden below.
    // Without a button the logotype cannot be skipped, whatever the options say.
    isSkippable_ = button && CommonUtils::getFieldSafe(options, "skippable", true).truthy();
    if (isSkippable_) {
        button->addEventListener(platform::MouseEvent::MOUSE_DOWN, Handler::of(this, &LogotypeBase::onSkipPressed));
        if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(button)) sprite->setButtonMode(false);
    } else if (button) {
        button->setVisible(false);
    }

    if (CommonUtils::getFieldSafe(options, "hideCursor", false).truthy())
        if (auto* cursors = mgrContainer_->GetCustomCursorMgr()) cursors->HideCursor();

    std::string picturePath = CommonUtils::getFieldSafe(options, "externalResourcePath").asString();
    if (!picturePath.empty()) {
        externalResourceLoader_ = std::make_shared<PictureLoader>();
        externalResourceLoader_->addEventListener(LoadEvent::COMPLETE,
                                                  Handler::of(this, &LogotypeBase::onPictureLoaded));
        for (const char* kind : {LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
            externalResourceLoader_->addEventListener(kind, Handler::of(this, &LogotypeBase::onPictureFailed));
        // Called last, with the listeners in place, so a result that comes at once is not missed.
        externalResourceLoader_->load(picturePath);
    }
}

void LogotypeBase::onFocusChange(Event& event) {
    auto* change = dynamic_cast<sdk::events::EventTrans*>(&event);
    // An event of another type counts as lost focus and pauses the logotype.
    pause(!(change && change->data().truthy()));
}

void LogotypeBase::onSkipPressed(Event&) {
    LogotypeEvent skipped(LogotypeEvent::SKIP);
    dispatchEvent(skipped);
    finalize();
}

void LogotypeBase::onPictureLoaded(Event&) {
    if (!externalResourceLoader_ || !externalResourceLoader_->content()) return;
    auto container =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChildByName(EXTERNAL_RESOURCE_CONTAINER_NAME));
    if (!container) {
        container = std::make_shared<platform::Sprite>();
        container->setName(EXTERNAL_RESOURCE_CONTAINER_NAME);
        addChild(container);
    }
    auto picture = std::make_shared<platform::Bitmap>(externalResourceLoader_->content(), true);
    container->addChild(picture);
    pictureContainer_ = container;
    picture_ = picture;
    fitPicture();
    if (auto* s = stage()) {
        // Remembered because stage() no longer leads there once the logotype is off the stage,
        // while the listener still has to be removed.
        resizeSource_ = s->self();
        s->addEventListener(Event::RESIZE, Handler::of(this, &LogotypeBase::onStageResize));
    }
    // Focus may have been missing since before init began to listen, so the present state is
    // applied here.
    if (!sdk::managers::PlayerInteractionMgr::GetInstance().focusSet()) pause(true);
}

void LogotypeBase::onPictureFailed(Event&) {
    // A picture that cannot be loaded ends the logotype, so the sequence moves on instead of
    // waiting for it.
    destroyPictureLoader();
    finalize();
}

void LogotypeBase::onStageResize(Event&) {
    // finalize drops the loader but leaves this listener on the stage until stopLogo, hence the
    // test.
    if (externalResourceLoader_) fitPicture();
}

void LogotypeBase::fitPicture() {
    auto container = pictureContainer_.lock();
    auto picture = picture_.lock();
    if (!container || !picture || !picture->bitmapData()) return;
    platform::Point size;
    if (auto* s = stage()) size = {double(s->stageWidth()), double(s->stageHeight())};
    else size = sdk::managers::PlayerInteractionMgr::GetInstance().stageSize();
    // A stage without a size would divide by zero below; the earlier scaling is kept.
    if (size.x <= 0 || size.y <= 0) return;
    const double r = size.x / size.y;
    // Enlarges one axis by the ratio of the two aspect ratios and leaves the other at 1, so
    // neither scale falls below 1. With art at 4:3 and a stage at 16:9, sx starts as 0.75, so sy
    // becomes 1.333 and sx 1; on a square stage sx stays 1.333 and sy 1.
    double sx = (ART_WIDTH / ART_HEIGHT) / r, sy = 1;
    if (sx < 1) {
        if (sx > 0) sy = 1 / sx;
        sx = 1;
    }
    container->setScaleX(sx);
    container->setScaleY(sy);
    container->setPosition((ART_WIDTH / sx - picture->bitmapData()->width()) / 2,
                           (ART_HEIGHT / sy - picture->bitmapData()->height()) / 2);
}

void LogotypeBase::destroyPictureLoader() {
    // Lets finalize call this again after onPictureFailed has already done the work.
    if (!externalResourceLoader_) return;
    if (auto container = pictureContainer_.lock()) {
        if (auto picture = picture_.lock()) container->removeChild(picture.get());
        if (container->parent() == this) removeChild(container.get());
    }
    pictureContainer_.reset();
    picture_.reset();
    externalResourceLoader_->removeEventListener(LoadEvent::COMPLETE,
                                                 Handler::of(this, &LogotypeBase::onPictureLoaded));
    for (const char* kind : {LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
        externalResourceLoader_->removeEventListener(kind, Handler::of(this, &LogotypeBase::onPictureFailed));
    externalResourceLoader_->close();
    externalResourceLoader_.reset();
}

void LogotypeBase::stopListeningToResizes() {
    if (auto source = resizeSource_.lock())
        source->removeEventListener(Event::RESIZE, Handler::of(this, &LogotypeBase::onStageResize));
    resizeSource_.reset();
}

void LogotypeBase::finalize() {
    destroyPictureLoader();
    if (isSkippable_)
        if (auto button = skipButton_.lock())
            button->removeEventListener(platform::MouseEvent::MOUSE_DOWN,
                                        Handler::of(this, &LogotypeBase::onSkipPressed));
    GlobalEventMgr::GetInstance().removeEventListener(PlayerStateEvent::FOCUS_CHANGE,
                                                      Handler::of(this, &LogotypeBase::onFocusChange));
    // Runs even when init left the cursor alone.
    if (auto* cursors = mgrContainer_->GetCustomCursorMgr()) cursors->ShowCursor();
    // Sent last, since a listener may take the logotype down: LogotypeSequence calls stopLogo from
    // its handler, which runs finalize a second time inside this send.
    LogotypeEvent complete(LogotypeEvent::COMPLETE);
    dispatchEvent(complete);
}

void LogotypeBase::stopLogo() {
    stopListeningToResizes();
    finalize();
}

}  // namespace preloader::ui::logotype
