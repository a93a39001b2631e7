/*
 * Ties a hot spot to a target room: the target's name is looked up in the room registry at each
 * query, and the answer decides whether the clip shows, whether it glows, which cursor appears and
 * where a tap leads. Binding a clip through setContent subscribes to the target's availability
 * event, finds the glow clip and then runs updateAvailability, which later events from the target
 * and from this item reach as well. That method settles the enabled state first and the glow last.
 * Closing the location drops both the subscription and the glow clip.
 */
#include "puzzleAdventure/items/LocationButton.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/GameProbe.h"

namespace puzzleAdventure::items {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using tools::GameModeMgr;

namespace {
// The tests run left to right, so availability is asked only for a non-empty name that the
// registry resolves to a room.
bool targetAvailable(const ItemWorld* flow, const std::string& target) {
    // Quietly unavailable without a registry (a location on its own).
    return !target.empty() && flow && flow->room(target) && flow->isRoomAvailable(target);
}
}  // namespace

// --- reading and queries ---

void LocationButton::parseParams(pugi::xml_node xml) {
    InteractiveItem::parseParams(xml);
    targetName = xml.child("target").text().as_string();
    coords = xml.child("coords").text().as_string();
    const std::string always = xml.child("isShouldOpenAlways").text().as_string();
    // A missing or empty element gives false, and so does the exact text "false"; anything else
    // counts as true, even "0" or "False".
    shouldOpenAlways = !always.empty() && always != "false";
    cursorForDisabledLoc = xml.child("customCursorTypeDisabled").text().as_string();
    // Without an explicit disabled cursor the name is derived: a custom cursor type "left" gives
    // "left_unavailable". The cursor's location is used the same way, but only when the type is
    // empty.
    if (cursorForDisabledLoc.empty()) {
        if (customCursor && !customCursor->getCustomCursorType().empty())
            cursorForDisabledLoc = customCursor->getCustomCursorType() + UNAVAILABLE_SUFFIX;
        else if (customCursor && !customCursor->getCustomCursorLocation().empty())
            cursorForDisabledLoc = customCursor->getCustomCursorLocation() + UNAVAILABLE_SUFFIX;
        else cursorForDisabledLoc = tools::CursorType::FOUND_GAME;
    }
}

void LocationButton::load(ItemHost& owner) {
    InteractiveItem::load(owner);
    // Hidden either way; without a registry (a location on its own) nothing is known to be wrong.
    auto* flow = world();
    if (!flow || (!targetName.empty() && flow->room(targetName))) return;
    LogError("Room file of \"" + owner.getId() + "\": the hot spot \"" + name + "\" " +
             (targetName.empty() ? std::string("names no target")
                                 : "leads to \"" + targetName + "\", which the room list does not name") +
             "; it stays hidden.");
}

// Resolves the name at each call instead of keeping the room, so a subclass may change targetName
// and the queries built on this follow at once. Null stands for no name, no registry or an unknown
// room, and callers have to test for it.
std::shared_ptr<ItemHost> LocationButton::getTargetLocation() const {
    auto* flow = world();
    if (targetName.empty() || !flow) return nullptr;
    return flow->room(targetName);
}

bool LocationButton::offersWork(WorkStep step, const data::InventoryData*) const {
    if (step != WorkStep::hiddenObjectScene) return false;
    auto target = getTargetLocation();
    return target && target->isHiddenObjectScene() && target->isGlowingNeeded();
}

bool LocationButton::isTargetHiddenObject() const {
    auto target = getTargetLocation();
    return target && target->isHiddenObjectScene();
}

// The type of the record picks the solved flag that counts: dynamic_cast gives null for another
// type or for no record, so a room with neither kind reads as unsolved. An empty or unknown id
// also gives false.
bool LocationButton::isRoomSolved(const std::string& id) const {
    auto* flow = world();
    auto room = id.empty() || !flow ? nullptr : flow->room(id);
    if (!room) return false;
    auto* minigame = dynamic_cast<data::MinigameData*>(room->getSaveData());
    auto* scene = dynamic_cast<data::HiddenObjLocationData*>(room->getSaveData());
    return (minigame && minigame->isSolved()) || (scene && scene->isSolved());
}

bool LocationButton::isThereIsMinigame() const {
    auto target = getTargetLocation();
    return target && target->isMinigame() && !isTargetSolved();
}

// --- availability ---

void LocationButton::setEnabled(bool flag, bool updateLabel) {
    // A request to enable can be turned down here; the base and the clip both get the reduced
    // flag, which keeps them in step.
    const bool allowed = flag && targetAvailable(world(), targetName);
    InteractiveItem::setEnabled(allowed, updateLabel);
    if (content_) content_->setVisible(allowed);
}

void LocationButton::updateAvailability() {
    // Only an item that is still enabled goes through onTargetGone. For one already disabled,
    // further events leave the on-found actions alone and just refresh the glow.
    if (!targetAvailable(world(), targetName)) {
        if (enabled) onTargetGone();
    } else {
        setEnabled(true);
    }
    // Needed after both branches, because the glow rule looks at the target and the game mode, not
    // at the enabled flag.
    applyGlowRule();
}

void LocationButton::onTargetGone() {
    setEnabled(false);
    if (!actionsOnFound.empty()) onFinish();
}

// Dropping the old handle first means that a changed or unresolvable target leaves no subscription
// to the former room. Call this again whenever targetName changes while a clip is bound.
void LocationButton::listenToTarget() {
    targetAvailability_.reset();
    if (auto target = getTargetLocation())
        targetAvailability_ = target->hostEvents().listen(ItemHost::AVAILABILITY_CHANGED, *this,
                                                          [this](platform::Event&) { updateAvailability(); });
}

void LocationButton::onStateChanged(platform::Event& event) {
    InteractiveItem::onStateChanged(event);
    // Before a clip is bound there is nothing to show or hide, and setContent runs the update
    // itself.
    if (content_) updateAvailability();
}

// --- binding and the glow ---

void LocationButton::setContent(std::shared_ptr<DisplayObjectContainer> clip) {
    InteractiveItem::setContent(std::move(clip));
    // Tests the member because the argument has been moved from.
    if (!content_) return;
    listenToTarget();
    // Has to come before updateAvailability, which ends by setting the visibility of the glow clip
    // found here.
    reassignAndDisableGlowEffect();
    updateAvailability();
}

// Looks in two places: a child of the item's clip named by getEffectName(), else a sibling named
// after the item, so "toStudy" looks for "toStudy_effect". If neither exists, glowEffect stays
// null and the glow rule does nothing. A glow that is found stops taking the mouse, so it cannot
// catch taps meant for what lies under it.
void LocationButton::reassignAndDisableGlowEffect() {
    glowEffect.reset();
    if (!content_) return;
    if (auto own = content_->getChildByName(getEffectName())) {
        // Out of the item's clip into the scene, just above it, at the same place on screen.
        auto scene = location ? location->roomClip() : nullptr;
        DisplayObjectContainer* parent = content_->parent();
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(own)) clip->gotoAndStop(1);
        if (scene && parent) {
            // Worked out before addChildAt changes the parent, since x and y count from the item's
            // clip. With unscaled clips, an item at (100, 50) in the scene and a glow at (10, 5)
            // inside it give (110, 55).
            const platform::Point at = scene->globalToLocal(content_->localToGlobal({own->x(), own->y()}));
            // An item lying directly in the scene at index 3 puts the glow at 4. An item nested
            // deeper has no index in the scene's own list, so its glow goes on top.
            const int index = parent == scene.get() ? parent->getChildIndex(content_.get()) + 1 : scene->numChildren();
            scene->addChildAt(own, std::min(index, scene->numChildren()));
            own->setPosition(at.x, at.y);
        }
        glowEffect = own;
    } else if (auto* parent = content_->parent()) {
        glowEffect = parent->getChildByName(name + EFFECT_SUFFIX);
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(glowEffect)) clip->stop();
    }
    if (glowEffect && glowEffect->isInteractive())
        static_cast<platform::InteractiveObject*>(glowEffect.get())->setMouseEnabled(false);
    if (glowEffect && glowEffect->isContainer())
        static_cast<DisplayObjectContainer*>(glowEffect.get())->setMouseChildren(false);
}

// In casual mode any target that asks to glow does so, in advanced mode only a hidden-object
// scene, and in other modes none.
bool LocationButton::shouldShowGlowEffect() const {
    auto target = getTargetLocation();
    if (!target) return false;
    switch (GameModeMgr::instance().mode()) {
        case GameModeMgr::GAME_MODE_CASUAL: return target->isGlowingNeeded();
        case GameModeMgr::GAME_MODE_ADVANCED: return target->isGlowingNeeded() && isTargetHiddenObject();
        default: return false;
    }
}

void LocationButton::applyGlowRule() {
    if (glowEffect) glowEffect->setVisible(shouldShowGlowEffect());
}

void LocationButton::showItemEffects(bool show) {
    // Asked first, so a request to show cannot light a glow that the mode or the target rules out.
    if (!shouldShowGlowEffect()) return;
    if (glowEffect) glowEffect->setVisible(show);
    showParticleEffect(show);
}

void LocationButton::checkItemEffects() {
    if (isTargetHiddenObject()) return;
    InteractiveItem::checkItemEffects();
}

void LocationButton::setItemEffectsPaused(bool paused) {
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(glowEffect)) {
        if (paused) clip->stop();
        else clip->play();
    }
    setParticleEffectPaused(paused);
}

void LocationButton::onLocationWasClosed() {
    // A glow outside the item's clip would stay behind in the scene, so it is removed by itself;
    // one still inside is left to the clip.
    if (glowEffect && glowEffect->parent() && glowEffect->parent() != content_.get())
        glowEffect->parent()->removeChild(glowEffect.get());
    glowEffect.reset();
    targetAvailability_.reset();
    InteractiveItem::onLocationWasClosed();
}

// --- the pointer and taps ---

void LocationButton::setRollOverCursor() {
    InteractiveItem::setRollOverCursor();
    if (!customCursor || !enabled || isAvailable() || tools::CursorController::isItemCarried()) return;
    data::FullSave* record = profile();
    auto target = getTargetLocation();
    // An ordinary room gets the disabled cursor only when there is a save record and it is not in
    // the tutorial. An always-open hot spot or an unsolved minigame gets it without that
    // condition.
    const bool ordinary = target && !target->isMinigame() && !target->isHiddenObjectScene();
    if (!(shouldOpenAlways || isThereIsMinigame() || (ordinary && record && !record->isTutorial()))) return;
    // Shown once; the holder's own type comes back for the next roll-over.
    const std::string own = customCursor->getCustomCursorType();
    customCursor->setCustomCursorType(cursorForDisabledLoc);
    customCursor->listenerRollOver();
    customCursor->setCustomCursorType(own);
}

void LocationButton::restoreDefaultCursor() {
    if (customCursor) customCursor->setGameDefaultCursor();
}

// With click false this only answers and leaves the carried item on the cursor.
bool LocationButton::isCorrectMouseItem(bool click) {
    ItemBase* carried = getMouseItem();
    if (!carried) return true;
    if (click) {
        ItemDrag::getInstance().stop(std::static_pointer_cast<platform::Object>(shared_from_this()));
        playClickSound();
    }
    return false;
}

void LocationButton::onMouseAction() {
    restoreDefaultCursor();
    auto* flow = world();
    if (!flow || targetName.empty()) return;
    // Back to a location still open beneath: what lies above it closes, and it is not opened twice.
    if (flow->closeAbove(targetName)) return;
    // A script may take this way while a minigame or close-up is still open over the room.
    if (location) flow->takeWay(*location, targetName);
    else if (auto active = flow->activeRoom(); !active || active->getId() != targetName)
        flow->setActiveRoom(targetName);
    // Comes last and tests isOpen again, so a location that the switch has already closed is not
    // closed twice.
    if (location && location->isOpen()) location->closeView();
}

void LocationButton::onClickWhileNotAvailable() {
    // Decided before the carried item is looked at, so an always-open hot spot never reports a
    // wrong item.
    if (shouldOpenAlways) {
        showMinigameAfterComplete();
        return;
    }
    if (getMouseItem()) onWrongItemUsed();
    else onNoItemUsed();
}

// --- the glow variant ---

void LocationButtonForSecondHO::parseParams(pugi::xml_node xml) {
    LocationButton::parseParams(xml);
    controlItemName = xml.child("controlItem").text().as_string();
}

// Unlike the base rule, this one ignores the game mode. The control item must be in the same
// location and already found.
bool LocationButtonForSecondHO::shouldShowGlowEffect() const {
    auto target = getTargetLocation();
    if (!target || !target->isGlowingNeeded() || !location) return false;
    auto control = location->getItem(controlItemName);
    return control && control->isFound();
}

void LocationButtonForSecondHO::onLabelChanged(platform::Event& event) {
    LocationButton::onLabelChanged(event);
    // No event of the control item is listened to here, so the rule is applied again at this
    // item's own label changes.
    applyGlowRule();
}

}  // namespace puzzleAdventure::items
