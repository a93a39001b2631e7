/*
 * Turns a tap on a state that waits for a power into progress, a minigame visit or a refusal. The
 * inherited tap check calls playLockedSound and onNoItemUsed, and both decide by the current
 * activator and what the panel owns. With a target room, openTarget listens for its closing and
 * advances if it was solved; should this room close first, that listener is dropped and setContent
 * checks again on the next binding. The label handlers share currentActivator, so that the pulse
 * started for one state can be stopped later.
 */
#include "puzzleAdventure/items/UsePowerItem.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::items {

namespace {
std::shared_ptr<ItemHost> roomOf(const ItemWorld* flow, const std::string& id) {
    return id.empty() || !flow ? nullptr : flow->room(id);
}

// Either proof is enough: the saved record or the room's own completion. A missing room counts as
// unsolved.
bool solved(const std::shared_ptr<ItemHost>& room) {
    if (!room) return false;
    if (auto* record = dynamic_cast<data::MinigameData*>(room->getSaveData()); record && record->isSolved())
        return true;
    return room->isGameCompleted();
}
}  // namespace

ItemPanel* UsePowerItem::powerButton() const {
    auto* bar = panel();
    return bar && bar->hasPowerButton() ? bar : nullptr;
}

bool UsePowerItem::ownsPower(const std::string& name) const {
    auto* power = powerButton();
    return power && power->isPower(name);
}

bool UsePowerItem::ownsAnyPower(const std::string& names) const {
    for (const std::string& name : sdk::utils::NameList::split(names))
        if (ownsPower(name)) return true;
    return false;
}

void UsePowerItem::parseParams(pugi::xml_node xml) {
    StatedItemWithMessagesAndSound::parseParams(xml);
    targetName = xml.child("target").text().as_string();
    const std::string at = xml.child("approx").attribute("coords").as_string();
    const auto semicolon = at.find(';');
    if (semicolon != std::string::npos) {
        try {
            // "-666;-836" gives the point (-666, -836). A part that is no number throws before the
            // assignment, so coords keeps its former value; text without a semicolon is passed
            // over silently.
            coords = platform::Point{std::stod(at.substr(0, semicolon)), std::stod(at.substr(semicolon + 1))};
        } catch (const std::exception&) {
            LogError("Item \"" + name + "\": approx coords \"" + at + "\" are no \"x;y\"; no zoom.");
        }
    }
}

void UsePowerItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    StatedItemWithMessagesAndSound::setContent(std::move(clip));
    // A treatment finished while this room was closed moves the patient on once.
    if (!isFound() && isPowerName(getCurrentActivator()) && solved(roomOf(world(), targetName))) activateNextState();
}

bool UsePowerItem::waitsForOwnedPower() const {
    const std::string activator = getCurrentActivator();
    return isPowerName(activator) && ownsPower(activator);
}

// The tap check asks for this sound before onNoItemUsed runs, so an owned power has to silence it
// here or a successful tap would still click.
void UsePowerItem::playLockedSound() {
    if (!ownsPower(getCurrentActivator())) StatedItemWithMessagesAndSound::playLockedSound();
}

void UsePowerItem::onNoItemUsed() {
    const std::string activator = getCurrentActivator();
    if (!isPowerName(activator)) {
        StatedItemWithMessagesAndSound::onNoItemUsed();
        return;
    }
    if (!ownsPower(activator)) {
        if (location) location->showSimpleMessage(NO_POWER, true, MESSAGES_SECTION);
        return;
    }
    if (targetName.empty()) {
        activateNextState();
        return;
    }
    openTarget();
}

void UsePowerItem::openTarget() {
    auto target = roomOf(world(), targetName);
    if (!target) {
        LogError("Item \"" + name + "\": no room \"" + targetName + "\" to treat in.");
        return;
    }
    // Once the target was entered, a further tap is ignored while its closing is still awaited or
    // after it was solved. A target closed unsolved fails both tests and can be opened again.
    if (targetLocation == targetName && (solved(target) || targetClosed_.connected())) return;
    if (!world()->setActiveRoom(targetName)) return;
    targetLocation = targetName;
    targetClosed_ = target->hostEvents().listen(ItemHost::LOCATION_CLOSE, *this, [this](platform::Event&) {
        // The handle goes first, so an unsolved closing leaves no listener to block the next tap.
        targetClosed_.reset();
        if (solved(roomOf(world(), targetLocation))) activateNextState();
    });
}

void UsePowerItem::setRollOverCursor() {
    curCursorType = CURSOR_OVER;
    if (tools::CursorController::isItemCarried() || !enabled || isFound()) return;
    if (isAvailable() && waitsForOwnedPower()) {
        tools::CursorController::setCursorByType(getCurrentActivator());
        return;
    }
    StatedItemWithMessagesAndSound::setRollOverCursor();
}

void UsePowerItem::onLabelActivated(platform::Event& event) {
    StatedItemWithMessagesAndSound::onLabelActivated(event);
    // currentActivator holds the name noted by the last onLabelChanged, which is the one whose
    // pulse may be running.
    if (auto* power = powerButton()) power->stopPowerAnim(currentActivator);
    if (getCurrentLabelName() == "act_1")
        if (auto* bar = panel()) bar->setMapButtonEnabled(false);
}

void UsePowerItem::onLabelChanged(platform::Event& event) {
    StatedItemWithMessagesAndSound::onLabelChanged(event);
    if (!content_) return;
    if (tools::GameModeMgr::instance().mode() == tools::GameModeMgr::GAME_MODE_HARDCORE)
        if (auto effect = content_->getChildByName(POWER_EFFECT)) effect->setVisible(false);
    currentActivator = getCurrentActivator();
    if (getCurrentLabelName() == "act_2") {
        if (auto* holder = content_->parent(); holder && coords) {
            auto shared = std::static_pointer_cast<platform::DisplayObjectContainer>(holder->shared_from_this());
            // The coords are the holder's final position, not the spot zoomed on. With -666;-836
            // at scale 3 and no rotation, the holder's inner point (222, 278.67) ends at its
            // parent's origin, as 3 × 222 - 666 = 0.
            tools::PropertyChanger::getInstance().startAnimation(
                shared, {"scaleX", "scaleY", "x", "y"}, {ZOOM_SCALE, ZOOM_SCALE, coords->x, coords->y}, ZOOM_TIME);
        }
        if (auto* bar = panel()) bar->setMapButtonEnabled(false);
    }
    if (auto* power = powerButton(); power && isPowerName(currentActivator)) power->playPowerAnim(currentActivator);
}

void UsePowerItem::onLocationWasClosed() {
    // Must come before the clearing below, since the pulse is stopped by the stored name.
    if (auto* power = powerButton(); power && isPowerName(currentActivator)) power->stopPowerAnim(currentActivator);
    targetClosed_.reset();
    targetLocation.clear();
    currentActivator.clear();
    StatedItemWithMessagesAndSound::onLocationWasClosed();
}

}  // namespace puzzleAdventure::items
