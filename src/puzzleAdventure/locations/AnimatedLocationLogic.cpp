/*
 * Plays the scenes that run between rooms and leaves each one when its playback ends. The talking
 * cutscene is a chain: each ended segment is looked up in the caption list, which decides the next
 * request or the close. The action cutscene runs one clip and applies its two lists through
 * runAction, with a flag for each list shared between the normal end and closeView. The transit
 * plays one clip and then presses its own way out. In all three, closeView also has to cope with a
 * scene left midway, so it releases playback and listeners itself.
 */
#include "puzzleAdventure/locations/AnimatedLocationLogic.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"
#include "puzzleAdventure/tools/FLVPlaybackController.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace puzzleAdventure::locations {

using sound::PlayersMgr;
using tools::AnimationLabel;
using tools::LabeledMovieLogic;

// --- the talking cutscene ---

AnimatedLocationLogic::AnimatedLocationLogic() = default;
AnimatedLocationLogic::~AnimatedLocationLogic() = default;

void AnimatedLocationLogic::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    LocationBase::initializeItems(roomFile, readRecord);
    prevLocation_ = roomFile ? roomFile->node().attribute("prevLocation").value() : "";
    readCaptions();
    bUpdatePanelContentClass = false;
}

void AnimatedLocationLogic::attachView(const std::shared_ptr<LocationViewBase>& newView) {
    LocationBase::attachView(newView);
    setMusic(MUSIC_DEC_PERCENT_1);
}

std::string AnimatedLocationLogic::voiceName(std::size_t position) const {
    // Whole-number division gives two neighbouring positions one voice number: after "porch",
    // positions 0 and 1 both give "porch_anim1", and position 2 gives "porch_anim2".
    return prevLocation_ + "_anim" + std::to_string(position / 2 + 1);
}

void AnimatedLocationLogic::request(const std::string& label, double fps) {
    if (segments_) segments_->activateLabel(label, AnimationLabel::LABEL_START, fps);
}

void AnimatedLocationLogic::initGraphics() {
    LocationBase::initGraphics();
    auto room = roomClip();
    if (!room) return;
    segments_ = std::make_shared<LabeledMovieLogic>();
    segments_->setContent(room);
    // The listener is in place before the first segment is requested, since the whole scene
    // advances from these end events.
    segmentEnded_ =
        segments_->listen(LabeledMovieLogic::LABEL_CHANGED, *this, [this](platform::Event&) { onSegmentEnded(); });
    if (!segments_->activateLabel(START_ANIM_LABEL, AnimationLabel::LABEL_START, TEXT_FPS_RATE))
        LogError("Location \"" + id + "\": its clip has no segment \"startAnim\"; nothing plays.");
    if (auto video = std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName("video")))
        video->setFrameSoundType(std::to_string(PlayersMgr::GAME_SOUND_TYPE));
    btnContinue_ = wireButton(
        "btnClickToContinue", [this] { onContinuePressed(); }, continuePress_);
    if (btnContinue_)
        continueTick_ =
            room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onContinueCheck(); });
    btnSkip_ = wireButton(
        "btnSkip", [this] { skipCutscene(); }, skipPress_);
}

// Each pass either requests a further segment and returns, or falls out of the loop and closes the
// view. A segment whose label is not in the caption list therefore ends the scene too.
void AnimatedLocationLogic::onSegmentEnded() {
    auto active = segments_ ? segments_->getActiveLabel() : nullptr;
    if (!active) return;
    const std::string ended = active->name;
    if (ended == START_ANIM_LABEL) setPanelVisible(false);
    const std::size_t n = captions_.size();
    auto room = roomClip();
    for (std::size_t p = 0; p < n; ++p) {
        if (captions_[p].label != ended) continue;
        // The controls follow the position in the list. With 6 entries, the buttons appear when
        // entry 1 ends and go when entry 3 ends, and the panel returns when entry 4 ends.
        if (p == 1) setButtonsVisible({btnContinue_, btnSkip_}, true);
        else if (n >= 3 && p == n - 3) setButtonsVisible({btnContinue_, btnSkip_}, false);
        else if (n >= 2 && p == n - 2) setPanelVisible(true);
        // Without a place to show captions there is nothing to carry the scene on, so it closes
        // after this segment.
        if (!hasCaptionHolder()) break;
        // A caption is shown when its own entry's segment ends; the next entry's segment then
        // plays beneath it together with the voice.
        if (!captions_[p].text.empty()) {
            if (p == 0) setMusic(MUSIC_DEC_PERCENT_2);
            showCaption(captions_[p].text, MESSAGE_FIELD_HEIGHT);
            if (p + 1 < n) request(captions_[p + 1].label, TEXT_FPS_RATE);
            // The voice of the caption before may still be speaking, so it is stopped before its
            // record is overwritten.
            if (voice_) sdk::managers::SoundMgr::GetInstance().StopSound(voice_);
            voice_ = PlayersMgr::instance().playSound(voiceName(p));
            return;
        }
        if (p + 1 < n && captions_[p + 1].label == ended) break;
        // An entry without text that is followed by its own skip segment runs on into that
        // segment, with no caption or voice change.
        if (p + 1 < n && captions_[p + 1].label == ended + ANIM_LABEL_SKIP_SUFFIX) {
            request(captions_[p + 1].label, FPS_FOR_SKIP_ANIM);
            return;
        }
        // The last entry's own segment, ended early, would be asked for again and start
        // nothing: the scene is over then.
        if (room && room->currentFrame() < room->totalFrames() && captions_.back().label != ended) {
            // Frames are left in the clip, so the last entry's segment plays as the ending, with
            // the caption cleared and the music back at its first level.
            setMusic(MUSIC_DEC_PERCENT_1);
            showCaption("", MESSAGE_FIELD_HEIGHT);
            request(captions_.back().label, TEXT_FPS_RATE);
            return;
        }
    }
    if (isOpen()) closeView();
}

void AnimatedLocationLogic::onContinueCheck() {
    const auto& game = tools::GameProbe::get();
    auto active = segments_ ? segments_->getActiveLabel() : nullptr;
    auto room = roomClip();
    // While the game is paused the last answer is kept, not worked out again.
    if (!btnContinue_ || !active || !room || game.gamePaused()) return;
    continueAccepted_ = continueAllowed(*room, active->name, DELTA_FRAME_FOR_SKIP);
}

void AnimatedLocationLogic::onContinuePressed() {
    auto active = segments_ ? segments_->getActiveLabel() : nullptr;
    // Relies on the answer of the latest frame check, so a press too close to the segment's end,
    // or before any check, does nothing.
    if (!continueAccepted_ || !active) return;
    if (voice_) {
        PlayersMgr::instance().playSound(tools::SoundConstants::SND16);
        sdk::managers::SoundMgr::GetInstance().StopSound(voice_);
        voice_ = {};
    }
    const std::string segment = active->name;
    segments_->stopAnim(false);
    // The skip segment is requested by name, the running label plus the suffix, and its end comes
    // back through onSegmentEnded like any other.
    request(segment + ANIM_LABEL_SKIP_SUFFIX, FPS_FOR_SKIP_ANIM);
}

void AnimatedLocationLogic::closeView() {
    if (!isOpen()) {
        LocationBase::closeView();
        return;
    }
    if (voice_) sdk::managers::SoundMgr::GetInstance().StopSound(voice_);
    voice_ = {};
    // Dropped before the playback is deleted, so that tearing it down cannot be taken for the end
    // of a segment and request another.
    segmentEnded_.reset();
    if (segments_) segments_->deleteLogic();
    segments_.reset();
    continueTick_.reset();
    continuePress_.reset();
    skipPress_.reset();
    continueAccepted_ = false;
    btnContinue_.reset();
    btnSkip_.reset();
    LocationBase::closeView();
    afterCutscene();
}

// --- the animation cutscene with action lists ---

AnimatedLocationLogic2::AnimatedLocationLogic2() = default;
AnimatedLocationLogic2::~AnimatedLocationLogic2() = default;

namespace {
std::vector<CAction> readActions(pugi::xml_node list, std::size_t bound, const sdk::core::BaseObject& owner,
                                 const std::string& where) {
    std::vector<CAction> out;
    for (pugi::xml_node action : list.children("action")) {
        // Tested before adding, so a list of exactly `bound` actions passes without a message;
        // with a bound of 200, the 201st logs once and ends the reading.
        if (out.size() == bound) {
            owner.LogError(where + ": more than " + std::to_string(bound) + " actions; the rest are left out.");
            break;
        }
        out.push_back(CAction::fromXml(action));
    }
    return out;
}
}  // namespace

void AnimatedLocationLogic2::initializeItems(std::shared_ptr<sdk::data::Xml> roomFile, bool readRecord) {
    LocationBase::initializeItems(roomFile, readRecord);
    prevLocation_ = roomFile ? roomFile->node().attribute("prevLocation").value() : "";
    const pugi::xml_node root = roomFile ? roomFile->node() : pugi::xml_node();
    onEnter_ = readActions(root.child("onEnter"), MAX_ACTIONS, *this, "Location \"" + id + "\" onEnter");
    onFound_ = readActions(root.child("onFound"), MAX_ACTIONS, *this, "Location \"" + id + "\" onFound");
}

void AnimatedLocationLogic2::initGraphics() {
    LocationBase::initGraphics();
    // Each opening starts with both lists unapplied; closeView reads these flags to see what is
    // still owed.
    bActionsOnEnterExecuted = bActionsOnFoundExecuted = false;
    auto room = roomClip();
    btnSkip_ = room ? room->getChildByName("btnSkip") : nullptr;
    if (btnSkip_) btnSkip_->setVisible(false);
    setPanelVisible(false);
    locationAnim_ =
        room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(ANIMATION_NAME)) : nullptr;
    if (!locationAnim_) {
        LogError("Location \"" + id + "\": its clip has no animation \"" + ANIMATION_NAME + "\".");
    } else {
        // Frame 1 is never played.
        locationAnim_->gotoAndStop(2);
        playback_ = std::make_shared<tools::FLVPlaybackController>(
            locationAnim_, [this] { onAnimationEnd(); }, PlayersMgr::GAME_SOUND_TYPE);
        labelWatch_ =
            locationAnim_->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { onAnimationTick(); });
        playback_->stopAtFrame(platform::Value(2.0));
        playback_->play();
    }
    setMusic(MUSIC_DEC_PERCENT);
    // Raised before the list runs, so closeView finds the list already dealt with.
    bActionsOnEnterExecuted = true;
    runActions(onEnter_);
    sdk::managers::PlayerInteractionMgr::GetInstance().SetMousePosition(tools::Constants::MOUSE_X,
                                                                        tools::Constants::MOUSE_Y);
}

void AnimatedLocationLogic2::onAnimationTick() {
    if (!locationAnim_) return;
    const std::string label = locationAnim_->currentFrameLabel();
    if (label == ANIM_CONTINUE_LABEL && btnSkip_) {
        btnSkip_->setVisible(true);
        skipPress_ =
            btnSkip_->listen(platform::MouseEvent::MOUSE_DOWN, *this, [this](platform::Event&) { onSkipPressed(); });
    } else if (label == ANIM_FINISH_LABEL && btnSkip_) {
        btnSkip_->setVisible(false);
        skipPress_.reset();
    }
}

// Hiding the button and dropping its listener first makes a skip count once. Playback goes on from
// the finish label instead of closing here, so the scene still ends through onAnimationEnd and
// applies `onFound_` there.
void AnimatedLocationLogic2::onSkipPressed() {
    if (btnSkip_) btnSkip_->setVisible(false);
    skipPress_.reset();
    // An empty label means that the clip has not reached a labelled part yet, and the press then
    // has no effect on playback.
    if (!locationAnim_ || !playback_ || locationAnim_->currentLabel().empty()) return;
    playback_->playFromFrame(platform::Value(ANIM_FINISH_LABEL));
}

void AnimatedLocationLogic2::onAnimationEnd() {
    labelWatch_.reset();
    // The view may already be closed when the end is reported; closeView has then applied the list
    // itself.
    if (!isOpen()) return;
    bActionsOnFoundExecuted = true;
    runActions(onFound_);
    closeView();
}

void AnimatedLocationLogic2::runActions(const std::vector<CAction>& actions) {
    for (const CAction& action : actions) runAction(action);
}

void AnimatedLocationLogic2::runAction(const CAction& action) {
    // "room.item" names an item of another location, "item" one of this.
    LocationBase* owner = this;
    std::string itemName = action.target;
    // Holds the other room while `owner` points at it as a plain pointer.
    std::shared_ptr<LocationBase> other;
    // Split at the first dot: "porch.box" means the item "box" of the room "porch", and
    // "porch.box.lid" the item "box.lid".
    if (auto dot = action.target.find('.'); dot != std::string::npos) {
        other = registry() ? registry()->getRoom(action.target.substr(0, dot)) : nullptr;
        if (!other) {
            LogError("Location \"" + id + "\": no location for the action target \"" + action.target + "\".");
            return;
        }
        owner = other.get();
        itemName = action.target.substr(dot + 1);
    }
    auto item = owner->getItem(itemName);
    if (!item) {
        // Only the two action types handled here report a missing item; others are passed over
        // silently.
        if (action.type == CAction::ACTION_ENABLE || action.type == CAction::ACTION_ACTIVATE_ITEM)
            LogError("Location \"" + id + "\": no item \"" + action.target + "\" for the action \"" + action.type +
                     "\".");
        return;
    }
    if (action.type == CAction::ACTION_ENABLE) {
        item->setEnabled(true);
        return;
    }
    if (action.type != CAction::ACTION_ACTIVATE_ITEM || action.state.empty()) return;
    auto* stated = dynamic_cast<items::StatedItem*>(item.get());
    // An item already found keeps its state, whatever the action asks for.
    if (!stated || stated->isFound()) return;
    // Any whole number is a state index (0 and -1, the next state, included); else a label of the item's.
    int state = 0;
    if (auto number = tools::Auxx::wholeNumber(action.state)) {
        state = *number;
    } else {
        state = stated->getStateNumByName(action.state);
        if (state < 0) {
            LogError("Location \"" + id + "\": \"" + itemName + "\" has no state \"" + action.state +
                     "\"; the action is skipped.");
            return;
        }
    }
    // This room and the one the scene came from get a real state change, with whatever the item
    // does on it. Items elsewhere only have their record changed.
    if (owner == this || owner->getId() == prevLocation_) {
        stated->activateNextState(state);
        return;
    }
    // An item of a location that is not in view: its record alone, shown when it next opens.
    auto* record = dynamic_cast<data::StatedItemData*>(stated->getSaveData());
    if (!record) return;
    // A negative state means the one after the current. With 4 states and the item at index 1,
    // "-1" gives 2, while "9" is clamped to 3. An item with no states gets 0.
    if (state < 0) state = stated->getStateIndex() + 1;
    const int last = static_cast<int>(stated->getTotalStatesNumber()) - 1;
    record->setState(std::clamp(state, 0, std::max(last, 0)));
}

void AnimatedLocationLogic2::releaseAnimation() {
    // The listeners go first, so no frame tick or press reaches a clip or button that is being let
    // go.
    labelWatch_.reset();
    skipPress_.reset();
    if (btnSkip_) btnSkip_->setVisible(false);
    btnSkip_.reset();
    if (playback_) {
        playback_->stop();
        playback_->Destroy(false);
    }
    playback_.reset();
    locationAnim_.reset();
}

void AnimatedLocationLogic2::closeView() {
    if (!isOpen()) {
        LocationBase::closeView();
        return;
    }
    // Leaving early still applies both lists, once.
    if (!bActionsOnEnterExecuted) {
        bActionsOnEnterExecuted = true;
        runActions(onEnter_);
    }
    if (!bActionsOnFoundExecuted) {
        bActionsOnFoundExecuted = true;
        runActions(onFound_);
    }
    // The lists stay empty from here until initializeItems reads the room file again.
    onEnter_.clear();
    onFound_.clear();
    releaseAnimation();
    // Called before the base class closes the room, whereas the talking cutscene calls it
    // afterwards.
    afterCutscene();
    LocationBase::closeView();
}

// --- the transit ---

void AnimatedCrossingLocationLogic::initGraphics() {
    LocationBase::initGraphics();
    const std::string sound = roomFile_ ? roomFile_->node().child("animationSound").text().get() : "";
    if (!sound.empty()) PlayersMgr::instance().playSound(sound);
    auto room = view ? view->getLocationMov() : nullptr;
    animation_ = room ? std::dynamic_pointer_cast<platform::MovieClip>(room->getChildByName(ANIMATION_NAME)) : nullptr;
    auto back = getItem(tools::Constants::BACK);
    if (!back) LogError("Transit \"" + id + "\" has no item \"back\"; it leads nowhere.");
    // Keeps the player from leaving by hand while the animation runs; onAnimationEnd enables the
    // item again.
    if (back) back->setEnabled(false);
    if (!animation_) {
        LogError("Transit \"" + id + "\": its clip has no animation \"" + ANIMATION_NAME + "\"; it goes on at once.");
        // With no clip to wait for, the exit is pressed at once, so the player is not held in an
        // empty transit.
        onAnimationEnd();
        return;
    }
    // The callback holds a plain `this`, so it first checks this token and does nothing if the
    // location is gone by then.
    std::weak_ptr<const void> alive = lifetime().watch();
    sdk::managers::AnimationMgr::GetInstance().Play(
        animation_, platform::record({{"frames", "1.." + std::to_string(animation_->totalFrames())}}),
        [this, alive](const auto&) {
            if (alive.expired()) return;
            // Cleared before the exit is pressed, because that can lead to closeView, which would
            // otherwise stop an animation that has already finished.
            animation_.reset();
            onAnimationEnd();
        });
}

void AnimatedCrossingLocationLogic::onAnimationEnd() {
    if (!isOpen()) return;
    auto back = std::dynamic_pointer_cast<items::ItemBase>(getItem(tools::Constants::BACK));
    if (!back) return;
    // Enabled before the press, since initGraphics switched the item off.
    back->setEnabled(true);
    back->onMouseAction();
}

void AnimatedCrossingLocationLogic::closeView() {
    // The clip is still set here only when the transit is left before its animation has ended.
    if (animation_) sdk::managers::AnimationMgr::GetInstance().Stop(animation_);
    animation_.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations
