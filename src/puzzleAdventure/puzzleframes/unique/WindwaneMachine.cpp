/*
 * Three items drive this view through their label events: the sun part, the face and the cache.
 * Opening attaches the listeners and then catches up on a sun part that has already arrived. While
 * the view is open, changes of the sun part and the face push each other on, and a per-frame check
 * blocks the face during the sun part's animation. Closing finishes a link left halfway, then lets
 * go of listeners and items before the base class closes.
 */
#include "puzzleAdventure/puzzleframes/unique/WindwaneMachine.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using locations::GameFlowMgr;
using tools::Constants;

namespace {
bool isOneOf(const std::string& label, std::initializer_list<const char*> labels) {
    for (const char* one : labels)
        if (label == one) return true;
    return false;
}
}  // namespace

void WindwaneMachine::initGraphics() {
    PuzzleFrameBase::initGraphics();
    sunPart_ = stated(*this, "containerSunPart");
    face_ = stated(*this, "containerFace");
    cache_ = stated(*this, "cache");
    if (sunPart_)
        sunChanged_ =
            sunPart_->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onChangedPartSun(); });
    if (face_) {
        faceChanged_ =
            face_->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onChangedPartFace(); });
        faceActivated_ = face_->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                       [this](platform::Event&) { onActivatedPartFace(); });
    }
    // A cache already finished gets no listener, so in closeView a connected handle tells that it
    // was unfinished at opening.
    if (cache_ && labelOf(cache_) != Constants::FINAL)
        cacheActivated_ =
            cache_->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) { onLabelActivated(); });
    faceEnabled_ = true;
    if (auto room = roomClip())
        frame_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onFrame(); });
    // Left while the sun part arrived: its arrival is not heard again, so the link runs now.
    if (labelOf(sunPart_) == Constants::ACT_2) linkParts();
}

void WindwaneMachine::onFrame() {
    auto room = roomClip();
    auto picture =
        room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("containerSunPart")) : nullptr;
    if (!picture || !face_ || face_->isFound()) return;
    // The face takes nothing while the sun part moves.
    const bool enable = !sdk::managers::AnimationMgr::IsAnimation(*picture);
    // The last value is remembered so that setEnabled runs on a change, not on every frame.
    if (enable == faceEnabled_) return;
    faceEnabled_ = enable;
    face_->setEnabled(enable);
}

void WindwaneMachine::onChangedPartSun() {
    if (labelOf(sunPart_) == Constants::ACT_2) linkParts();
}

// The face's label picks the step. From INITIAL the face goes to FINAL, and onChangedPartFace,
// hearing that, takes the sun part to FINAL too. From ACT_1 it goes to ACT_2 and waits there.
void WindwaneMachine::linkParts() {
    keepLoftSunInStep();
    const std::string face = labelOf(face_);
    if (face == Constants::INITIAL) {
        moveTo(face_, Constants::FINAL);
    } else if (face == Constants::FINAL) {
        // The face was finished before the sun part's arrival was heard.
        moveTo(sunPart_, Constants::FINAL);
    } else if (face == Constants::ACT_1) {
        moveTo(face_, Constants::ACT_2);
        // The activation handler acts on ACT_1 alone, which the face has now left.
        faceActivated_.reset();
    }
}

void WindwaneMachine::keepLoftSunInStep() {
    moveIn(*this, LOFT, "cacheSun", Constants::ACT_1);
    moveIn(*this, LOFT, "sunState", Constants::ACT_2);
}

void WindwaneMachine::onChangedPartFace() {
    if (labelOf(face_) == Constants::FINAL) moveTo(sunPart_, Constants::FINAL);
}

void WindwaneMachine::onActivatedPartFace() {
    if (labelOf(face_) != Constants::ACT_1) return;
    if (auto* profile = profileRecord())
        if (auto* inventory = profile->getInventoryData()) inventory->removeItem(CIRCLE);
    // Dropped after the circle is taken, so that a repeated activation can't remove another one.
    faceActivated_.reset();
}

void WindwaneMachine::hideHotSpot() {
    auto loft = roomOf(*this, LOFT);
    auto spot = loft ? loft->getItem(HOT_SPOT) : nullptr;
    if (!spot) return;
    spot->setEnabled(false, false);
    saveLater(*this, loft);
}

void WindwaneMachine::onLabelActivated() {
    if (labelOf(cache_) != Constants::FINAL) return;
    hideHotSpot();
    closeView();
}

void WindwaneMachine::closeView() {
    // Stopped first, so that no frame check switches the face while the closing moves run.
    frame_.reset();
    const std::string sun = labelOf(sunPart_);
    if (sun == Constants::ACT_2) keepLoftSunInStep();
    // Both parts must be under way: a sun part at ACT_2 with the face at ACT_1 sends both to
    // FINAL, while a face still at INITIAL leaves both where they are.
    if (isOneOf(labelOf(face_), {Constants::ACT_1, Constants::ACT_2}) &&
        isOneOf(sun, {Constants::ACT_2, Constants::ACT_3})) {
        moveTo(sunPart_, Constants::FINAL);
        moveTo(face_, Constants::FINAL);
    }
    sunChanged_.reset();
    faceChanged_.reset();
    faceActivated_.reset();
    // This has to be read before the handle is reset below. It covers leaving with spring and gear
    // both moved on but the cache not yet FINAL; when onLabelActivated closes the view, the cache
    // is FINAL and the spot is already hidden.
    if (cacheActivated_.connected() && labelOf(cache_) != Constants::FINAL &&
        labelOf(stated(*this, "containerSpring")) != Constants::INITIAL &&
        labelOf(stated(*this, "containerGear")) != Constants::INITIAL)
        hideHotSpot();
    cacheActivated_.reset();
    // Leaving in mid-animation would otherwise keep the face disabled.
    if (face_ && !faceEnabled_ && !face_->isFound()) face_->setEnabled(true);
    sunPart_.reset();
    face_.reset();
    cache_.reset();
    PuzzleFrameBase::closeView();
    // The segments stop with the view; what they would have done happens now.
    settleAutomaticStates(*this);
}

}  // namespace puzzleAdventure::puzzleframes::unique
