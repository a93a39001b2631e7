#include "puzzleAdventure/locations/LocationViewBase.h"

#include "platform/display/MovieClip.h"

namespace puzzleAdventure::locations {

LocationViewBase::LocationViewBase(Content sceneClip, const platform::Value& params) : WindowBase(sceneClip, params) {}

LocationViewBase::~LocationViewBase() = default;

void LocationViewBase::show(bool) { stateType = STATE_NORMAL; }

void LocationViewBase::close() { onCloseAnimFinished(); }

void LocationViewBase::onCloseAnimFinished() {
    if (stateType == STATE_CLOSED) return;
    stateType = STATE_CLOSED;
    RemoveWindow();
}

void LocationViewBase::setEnabled(bool value) { WindowBase::setEnabled(value); }

std::shared_ptr<platform::MovieClip> LocationViewBase::getLocationMov() const {
    return content() ? std::dynamic_pointer_cast<platform::MovieClip>(content()->getChildByName("room")) : nullptr;
}

void LocationViewBase::pauseDecorations(bool) {}
void LocationViewBase::checkPerformance(bool) {}
void LocationViewBase::addBlurEffect() {}
void LocationViewBase::removeBlurEffect() {}

}  // namespace puzzleAdventure::locations
