// The find-list scene's zoom, pan and miss penalty: the shared controls of the hidden-object
// scenes with the find-list scene's options (the penalty spares phones, drops a carried item,
// and a found complex item starts the count anew).

#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"

namespace puzzleAdventure::locations {

HiddenObjSceneControls& HiddenObjLocationLogic::sceneControls() {
    if (!sceneControls_)
        sceneControls_ = std::make_shared<HiddenObjSceneControls>(*this, HiddenObjSceneControls::findListOptions());
    return *sceneControls_;
}

void HiddenObjLocationLogic::startSceneControls() {
    // A scene with nothing left answers taps on nothing with its remark, not as misses.
    sceneControls().open(isSomethingToDo());
}

void HiddenObjLocationLogic::stopSceneControls() {
    if (sceneControls_) sceneControls_->close();
}

void HiddenObjLocationLogic::onHOMouseWheelEvent(const platform::MouseEvent& event) {
    sceneControls().onHOMouseWheelEvent(event);
}
void HiddenObjLocationLogic::onHOMouseDownEvent(const platform::MouseEvent& event) {
    sceneControls().onHOMouseDownEvent(event);
}
void HiddenObjLocationLogic::onHOMouseUpEvent(const platform::MouseEvent& event) {
    sceneControls().onHOMouseUpEvent(event);
}
void HiddenObjLocationLogic::onHOMouseMoveEvent(const platform::MouseEvent& event) {
    sceneControls().onHOMouseMoveEvent(event);
}
void HiddenObjLocationLogic::onHOSceneZoomEvent(const platform::GestureEvent& event) {
    sceneControls().onHOSceneZoomEvent(event);
}
void HiddenObjLocationLogic::onHOSceneResetZoomEvent() { sceneControls().onHOSceneResetZoomEvent(); }
void HiddenObjLocationLogic::doHOSceneZoom(double x, double y, double factor) {
    sceneControls().doHOSceneZoom(x, y, factor);
}
void HiddenObjLocationLogic::updateHOSceneZoomedContent() { sceneControls().updateHOSceneZoomedContent(); }

void HiddenObjLocationLogic::onItemClicked(const Item& item) { sceneControls().onItemClicked(item); }
bool HiddenObjLocationLogic::isPenaltyShown() const { return sceneControls_ && sceneControls_->isPenaltyShown(); }
void HiddenObjLocationLogic::onNullClicksTimer() { sceneControls().onNullClicksTimer(); }
void HiddenObjLocationLogic::unblockAndShowMouse() { sceneControls().unblockAndShowMouse(); }
void HiddenObjLocationLogic::flushNullClicksTimer() { sceneControls().flushNullClicksTimer(); }

}  // namespace puzzleAdventure::locations
