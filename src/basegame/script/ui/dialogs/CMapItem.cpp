/*
 * Works out how one map mark should look from the items of the location it is named after, and
 * passes the mark's pointer events on. The constructor finds the location by the clip's name,
 * statusOf turns its condition into a frame label and setStatus shows that frame. Completion works
 * by veto: the first unfinished item makes checkLocationComplete return false, so a location
 * without items is complete. Buttons to close-ups and hidden object scenes are judged by the
 * helpers above the class methods, partly from the state of other rooms in the registry.
 * popupQuarter and popupPosition keep no state; the quarter from the first is the input of the
 * second.
 */
#include "basegame/script/ui/dialogs/CMapItem.h"

#include <algorithm>
#include <cctype>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic2.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/ShapesHiddenObject.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace basegame::script::ui::dialogs {

using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can give for bytes above 127.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool itemFound(const LocationBase& location, const std::string& name) { return location.isItemFound(name); }

// A missing item, or one without states, gives false. The tests written as !stateIs(...,
// "initial") therefore pass when the item is absent.
bool stateIs(const LocationBase& location, const std::string& name, const std::string& label) {
    auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(location.getItem(name));
    return item && item->getLabelName(0) == label;
}

// The close-ups that count as done before their own record says so: what the player takes out
// of them is what the scene below waits for.
bool closeUpDone(const std::string& id, const GameFlowMgr* registry) {
    if (!registry) return false;
    auto room = [&](const char* roomId) { return registry->getRoom(roomId); };
    auto pf = registry->getRoom(id);
    // This close-up is judged by an item of the room "hoPorch", before pf is tested, so the answer
    // does not depend on the close-up being in the registry.
    if (id == "pfCableCarDoor") {
        auto porch = room("hoPorch");
        return porch && itemFound(*porch, "ITEM=FINAL_ITEM_0");
    }
    if (!pf) return false;
    const LocationBase& l = *pf;
    if (id == "pfTableOffice") return !stateIs(l, "tableOfficeContainer", "initial");
    if (id == "pfTelescope") return !stateIs(l, "lens", "initial");
    if (id == "pfOldChest") return itemFound(l, "nexusForm");
    if (id == "pfTrench") return itemFound(l, "bullets") && itemFound(l, "tweezers");
    if (id == "pfSafe") return itemFound(l, "map0") && itemFound(l, "heartKey");
    if (id == "pfGems") return itemFound(l, "crownPart") && !stateIs(l, "stringContainer", "initial");
    if (id == "pfStash") return itemFound(l, "cards3") && !stateIs(l, "folder", "initial");
    // The container must have reached "final" here; for the close-ups above that test a state,
    // having left "initial" is enough.
    if (id == "pfTree")
        return itemFound(l, "glasscutter") && itemFound(l, "niCoin") && itemFound(l, "octopusPart1") &&
               stateIs(l, "treeContainer", "final");
    return false;
}

// Either the location's own flag or its hidden object record is enough. With no save data, or data
// of another type, the cast gives null and the answer is false.
bool recordSolved(const LocationBase& location) {
    if (location.recordSolved()) return true;
    auto* record = dynamic_cast<puzzleAdventure::data::HiddenObjLocationData*>(location.getSaveData());
    return record && record->isSolved();
}

// Each kind of scene keeps its count in its own way. A scene of another kind gives 0, which
// sceneEmptied reads as nothing left.
int objectsLeft(const LocationBase& scene) {
    using namespace puzzleAdventure::locations;
    if (auto* list = dynamic_cast<const HiddenObjLocationLogic*>(&scene)) return list->getItemsLeft();
    if (auto* reverse = dynamic_cast<const HiddenObjLocationLogic2*>(&scene)) return reverse->itemsLeft;
    if (auto* shapes = dynamic_cast<const ShapesHiddenObject*>(&scene)) return shapes->_itemsLeft();
    return 0;
}

// Three chapter locations whose scene replays with the story: solved once is not enough, the
// scene must have nothing left for the current story state.
bool sceneEmptied(const LocationBase& location, const LocationBase& scene) {
    static const std::pair<const char*, const char*> kScenes[] = {
        {"houseCaveBW", "hoHouseCave"}, {"actressBW", "hoActress"}, {"officeBW", "hoOffice"}};
    for (const auto& [room, ho] : kScenes) {
        // Both ids must match one row; for any other pair the loop ends and the answer is true,
        // leaving the decision to the solved record.
        if (location.getId() != room || scene.getId() != ho) continue;
        int left = objectsLeft(scene);
        // Only a zero is counted again: a count above zero already means the scene is unfinished,
        // while a zero may date from an earlier story state.
        if (left == 0) {
            (void)scene.isGlowingNeeded();  // recounts for the current story state
            left = objectsLeft(scene);
        }
        return left == 0;
    }
    return true;
}

}  // namespace

// "Power12" becomes "power12" and is ignored because "12" is all digits. "power" alone fails the
// length test and "powerBox" the digit test, so both still block completion.
bool CMapItem::ignoredActivator(const std::string& name) {
    const std::string low = lower(name);
    if (low.empty() || low == "unknown" || low == "unknow") return true;
    if (low.size() <= 5 || low.compare(0, 5, "power") != 0) return false;
    return std::all_of(low.begin() + 5, low.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The length test keeps size() - 4 from wrapping round, as it is unsigned. For "toCableCarDoorPF",
// 16 characters long, substr(2, 12) leaves "CableCarDoor" before the prefix is added.
std::string CMapItem::closeUpIdOf(const std::string& buttonName) {
    std::string id = buttonName.size() > 4 ? buttonName.substr(2, buttonName.size() - 4) : std::string();
    if (buttonName.find("PF") != std::string::npos) id = "pf" + id;
    if (buttonName.find("MG") != std::string::npos) id = "mg" + id;
    return id;
}

bool CMapItem::checkLocationComplete(const LocationBase& location, const GameFlowMgr* registry) {
    using namespace puzzleAdventure::items;
    for (const auto& item : location.getItemsArrInstant()) {
        if (!item) continue;
        if (auto stated = std::dynamic_pointer_cast<StatedItem>(item)) {
            // The activators of the current state and of every later one.
            for (const std::string& name : stated->getRemainingDependencies(stated->getLabelName(0)))
                if (!ignoredActivator(name)) return false;
            continue;
        }
        // A button whose target is no minigame is not settled here; it goes on to the tests below.
        if (auto button = std::dynamic_pointer_cast<MinigameButton>(item)) {
            auto target = LocationBase::of(button->getTargetMinigame());
            if (dynamic_cast<puzzleAdventure::minigames::MinigameBase*>(target.get())) {
                // A minigame blocks completion only if three things hold together: its record is
                // unsolved, its button is enabled and closeUpDone does not vouch for it. A
                // disabled button therefore never holds the location back.
                if (!recordSolved(*target) && button->getEnabled() &&
                    !closeUpDone(closeUpIdOf(item->getName()), registry))
                    return false;
                continue;
            }
        }
        if (auto button = std::dynamic_pointer_cast<LocationButton>(item)) {
            auto target = LocationBase::of(button->getTargetLocation());
            // Buttons to ordinary rooms never block. A hidden object scene must be solved and, for
            // the three replayed pairs, also empty.
            if (target && target->isHiddenObjectScene() && (!recordSolved(*target) || !sceneEmptied(location, *target)))
                return false;
            continue;
        }
        if (std::dynamic_pointer_cast<MovedToInventoryItem>(item) && !item->isFound()) return false;
    }
    return true;
}

// Completion is tested first, so a finished location is neither repaired nor asked for moves. The
// repair can change the location, hence the non-const reference, and it runs before canDoAnything
// reads the result.
std::string CMapItem::statusOf(LocationBase& location, const GameFlowMgr* registry) {
    if (checkLocationComplete(location, registry)) return LOC_STATUS_COMPLETED;
    location.repairBeforeHint();
    return location.canDoAnything() ? LOC_STATUS_CURRENT : LOC_STATUS_ENABLED;
}

// The comparisons are strict, so a mark exactly on a centre line has no quarter. On a 1024 by 768
// map the centre is (512, 384), and (200, 600) falls in quarter 4.
std::optional<int> CMapItem::popupQuarter(double x, double y, double mapWidth, double mapHeight) {
    const double midX = mapWidth / 2, midY = mapHeight / 2;
    if (x < midX && y < midY) return 1;
    if (x > midX && y < midY) return 2;
    if (x > midX && y > midY) return 3;
    if (x < midX && y > midY) return 4;
    return std::nullopt;
}

// The popup's size is subtracted on the sides where it opens left or up. In quarter 2, a mark at
// (900, 100) with a popup 200 wide gives (670, 130). Any number other than 1 to 3 is placed as
// quarter 4.
platform::Point CMapItem::popupPosition(int quarter, double x, double y, double popupWidth, double popupHeight) {
    switch (quarter) {
        case 1: return {x + POPUP_OFFSET, y + POPUP_OFFSET};
        case 2: return {x - POPUP_OFFSET - popupWidth, y + POPUP_OFFSET};
        case 3: return {x - POPUP_OFFSET - popupWidth, y - POPUP_OFFSET - popupHeight};
        default: return {x + POPUP_OFFSET, y - POPUP_OFFSET - popupHeight};
    }
}

CMapItem::CMapItem(std::shared_ptr<platform::MovieClip> clip, const GameFlowMgr* registry)
    : clip_(std::move(clip)), registry_(registry) {
    // Without a clip the mark stays inert: no id, no listeners, no location and an empty status.
    if (!clip_) return;
    id_ = clip_->name();
    click_ = clip_->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { send(EVENT_CLICK); });
    over_ = clip_->listen(platform::MouseEvent::ROLL_OVER, *this, [this](platform::Event&) { send(EVENT_OVER); });
    out_ = clip_->listen(platform::MouseEvent::ROLL_OUT, *this, [this](platform::Event&) { send(EVENT_OUT); });
    // The marker is hidden before setStatus runs, because setStatus only ever turns it on.
    auto marker = std::dynamic_pointer_cast<platform::MovieClip>(clip_->getChildByName(MARKER_CURRENT_LOCATION));
    if (marker) {
        marker->setVisible(false);
        marker->gotoAndStop(1);
    }
    if (registry_) target_ = registry_->getRoom(id_);
    if (!target_) return;
    setStatus(statusOf(*target_, registry_));
}

// The clip is shared and may outlive the mark, so the listeners that capture this must go first.
CMapItem::~CMapItem() { stopListening(); }

bool CMapItem::checkLocationComplete() const { return target_ && checkLocationComplete(*target_, registry_); }

// The status is stored even without a clip, so getStatus still answers. The highlight needs a
// location that has hint logic.
void CMapItem::setStatus(const std::string& status, bool noHighlight) {
    status_ = status;
    if (!clip_) return;
    clip_->gotoAndStop(status);
    if (auto highlight = clip_->getChildByName("highLight"))
        highlight->setVisible(!noHighlight && target_ && target_->getHintLogic() != nullptr);
    if (!target_ || !registry_) return;
    const auto& open = registry_->getOpenLocations();
    // Only the mark of the first open location shows the marker, on frame 2 when the status is
    // "currentLoc" and on frame 1 otherwise.
    if (open.empty() || open.front() != target_) return;
    if (auto marker = std::dynamic_pointer_cast<platform::MovieClip>(clip_->getChildByName(MARKER_CURRENT_LOCATION))) {
        marker->setVisible(true);
        marker->gotoAndStop(status == LOC_STATUS_CURRENT ? 2 : 1);
    }
}

// The event lives on the stack, so a listener must not keep a reference to it after the dispatch.
void CMapItem::send(const char* type) {
    if (!enabled_) return;
    platform::Event event(type);
    dispatchEvent(event);
}

// Runs from Destroy and again from the destructor, so it has to tolerate handles that are already
// empty.
void CMapItem::stopListening() {
    click_.reset();
    over_.reset();
    out_.reset();
}

void CMapItem::Destroy() {
    stopListening();
    BaseObject::Destroy();
}

}  // namespace basegame::script::ui::dialogs
