/*
 * Takes one hot spot through two targets by rewriting targetName: the minigame while its record is
 * unsolved, the room behind it afterwards. The base classes read only that name, so it is
 * refreshed before they bind a clip or judge availability. Taps and carried items then follow
 * minigame or room behaviour according to the kind of target. A win changes the label and plays
 * the sound, and a label change binds the glow again.
 */
#include "puzzleAdventure/items/LocationButtonWithPuzzle.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"

namespace puzzleAdventure::items {

void LocationButtonWithPuzzle::parseParams(pugi::xml_node xml) {
    MinigameButton::parseParams(xml);
    targetMinigame = xml.child("targetMinigame").text().as_string();
    targetLocation = xml.child("targetLocation").text().as_string();
    // One cursor for both when the item names its own.
    const std::string own = customCursor ? customCursor->getCustomCursorType() : std::string();
    cursorMinigame = own.empty() ? xml.child("cursorMinigame").text().as_string() : own;
    cursorLocation = own.empty() ? xml.child("cursorLocation").text().as_string() : own;
    // Replaces the name that the base parse took from the "target" element.
    updateTargetName();
}

void LocationButtonWithPuzzle::updateTargetName() { targetName = solved() ? targetLocation : targetMinigame; }

bool LocationButtonWithPuzzle::minigameTarget() const {
    auto target = getTargetLocation();
    return target && target->isMinigame();
}

void LocationButtonWithPuzzle::setCursorType(const std::string& type) {
    if (customCursor) customCursor->setCustomCursorType(type);
}

std::string LocationButtonWithPuzzle::getCurrentLabelName() const { return solved() ? LABEL_LOCATION : LABEL_PUZZLE; }

void LocationButtonWithPuzzle::setEnabled(bool flag, bool updateLabel) {
    // Must precede the base call, whose availability test reads targetName.
    updateTargetName();
    MinigameButton::setEnabled(flag, updateLabel);
}

void LocationButtonWithPuzzle::updateAvailability() {
    // Kept so that a switch can be noticed: when the name goes from "mgGate" to "garden", the
    // subscription moves to the garden before the base judges availability.
    const std::string before = targetName;
    updateTargetName();
    if (solved()) setCursorType(cursorLocation);
    if (targetName != before && content_) listenToTarget();
    MinigameButton::updateAvailability();
}

void LocationButtonWithPuzzle::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    updateTargetName();
    minigameWin_.reset();
    if (solved()) {
        setCursorType(cursorLocation);
    } else {
        setCursorType(cursorMinigame);
        if (auto* flow = world())
            if (auto minigame = flow->room(targetMinigame))
                minigameWin_ =
                    minigame->hostEvents().listen(MINIGAME_WIN, *this, [this](platform::Event&) { onMinigameWin(); });
    }
    // Name and cursor are settled by now, as the base binding subscribes to whatever targetName
    // resolves to.
    MinigameButton::setContent(std::move(clip));
    auto movie = std::dynamic_pointer_cast<platform::MovieClip>(content_);
    // A clip with a single frame has no second state to show, so labels are left alone.
    if (movie && movie->totalFrames() >= 2 && labelesLogic)
        labelesLogic->activateLabel(getCurrentLabelName(), tools::AnimationLabel::LABEL_END);
}

void LocationButtonWithPuzzle::onMinigameWin() {
    minigameWin_.reset();
    auto movie = std::dynamic_pointer_cast<platform::MovieClip>(content_);
    if (movie && movie->totalFrames() >= 2 && labelesLogic) labelesLogic->activateLabel(LABEL_LOCATION);
    playSound(SOLVED_SOUND);
}

void LocationButtonWithPuzzle::onLabelChanged(platform::Event& event) {
    MinigameButton::onLabelChanged(event);
    // The cached movie belongs to the former label; it is dropped and fetched again before the
    // glow is looked up.
    activeMovie.reset();
    getActiveMovie();
    reassignAndDisableGlowEffect();
    applyGlowRule();
}

void LocationButtonWithPuzzle::onLocationWasClosed() {
    minigameWin_.reset();
    MinigameButton::onLocationWasClosed();
}

bool LocationButtonWithPuzzle::isCorrectMouseItem(bool click) {
    // For a room the call goes past MinigameButton to LocationButton, which refuses a tap with a
    // carried item; for a minigame the tap is accepted.
    return minigameTarget() ? MinigameButton::isCorrectMouseItem(click) : LocationButton::isCorrectMouseItem(click);
}

void LocationButtonWithPuzzle::onMouseAction() {
    if (minigameTarget()) MinigameButton::onMouseAction();
    else LocationButton::onMouseAction();
}

}  // namespace puzzleAdventure::items
