// What is left to do in a location, and the way to the nearest room where there is something.
// All of it works on closed locations too: every item exists from game start, and the answers
// come from the items' records and the profile's inventory.

#include <algorithm>
#include <deque>
#include <map>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/CloseLocationButton.h"
#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"

namespace puzzleAdventure::locations {

using tools::GameFlowMgr;

namespace {

data::InventoryData* inventory() {
    if (!GameFlowMgr::exists() || !GameFlowMgr::getInstance().profileRecord()) return nullptr;
    return GameFlowMgr::getInstance().profileRecord()->getInventoryData();
}

bool anyHeld(const std::string& names) {
    data::InventoryData* held = inventory();
    return held && held->isItemInInventory(names);
}

// A room the route may pass through: not a minigame or close-up, nor a hidden-object scene.
bool passable(const LocationBase& room) { return !room.isMinigame() && !room.isHiddenObjectScene(); }

}  // namespace

bool LocationBase::canDoAnything() const {
    std::vector<items::IDynamicItem*> open;
    for (const auto& item : getItemsArrInstant()) {
        auto* base = dynamic_cast<items::ItemBase*>(item.get());
        if (!base || base->isFound() || !base->getEnabled() || !base->isHintAvailable() ||
            base->willBeDisabledOnEnter())
            continue;
        open.push_back(item.get());
    }
    // Something to take.
    for (auto* item : open)
        if (dynamic_cast<items::MovedToInventoryItem*>(item)) return true;
    // A state the inventory can move on. Activated and composite items join here as they are built.
    for (auto* item : open)
        if (auto* stated = dynamic_cast<items::StatedItem*>(item)) {
            const std::string activator = stated->getCurrentActivator();
            if (activator == "unknown") continue;
            if (activator.empty() || anyHeld(activator)) return true;
        }
    for (auto* item : open)
        if (auto* minigame = dynamic_cast<items::MinigameButton*>(item)) {
            auto target = minigame->getTargetLocation();
            if (target && !minigame->isTargetMinigameComplete() && target->canDoAnything()) return true;
        }
    // A hidden-object scene with something left in it.
    for (auto* item : open)
        if (auto* button = dynamic_cast<items::LocationButton*>(item)) {
            auto target = button->getTargetLocation();
            if (target && target->isHiddenObjectScene() && target->isGlowingNeeded()) return true;
        }
    return false;
}

std::vector<std::shared_ptr<LocationBase>> LocationBase::getNeighbours(
    bool skipLocked, const std::vector<const LocationBase*>& exclude) const {
    std::vector<std::shared_ptr<LocationBase>> rooms;
    if (!GameFlowMgr::exists()) return rooms;
    const auto& flow = GameFlowMgr::getInstance();
    const double state = flow.profileRecord() ? flow.profileRecord()->getState() : 0;
    for (const auto& item : getItemsArrInstant()) {
        auto* button = dynamic_cast<items::LocationButton*>(item.get());
        if (!button) continue;
        auto target = button->getTargetLocation();
        if (!target || std::find(exclude.begin(), exclude.end(), target.get()) != exclude.end()) continue;
        if (skipLocked && !isOpen() && button->willBeDisabledOnEnter()) continue;
        if (!button->getEnabled() || !target->isAvailable(state) || !passable(*target)) continue;
        rooms.push_back(target);
    }
    return rooms;
}

LocationBase::Item LocationBase::getWayToNextLocation() const {
    // A minigame leads back out.
    if (isMinigame() && !needBlurParentLocation()) return getItem("back");
    if (!GameFlowMgr::exists()) return nullptr;
    const std::vector<std::string> ids = GameFlowMgr::getInstance().getAllRoomsIDs();
    std::map<std::string, int> number;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) number[ids[i]] = i;
    auto numberOf = [&](const LocationBase& room) {
        auto it = number.find(room.getId());
        return it == number.end() ? -1 : it->second;
    };
    const int start = numberOf(*this);

    std::deque<std::shared_ptr<LocationBase>> queue;
    for (auto& room : getNeighbours(true)) queue.push_back(room);
    if (queue.empty()) {
        for (const auto& item : getItemsArrInstant())
            if (dynamic_cast<items::CloseLocationButton*>(item.get()) && item->getEnabled()) return item;
        return nullptr;
    }
    // reached[from][to]: room `to` was reached from room `from`.
    const std::size_t n = ids.size();
    std::vector<std::vector<char>> reached(n, std::vector<char>(n, 0));
    std::deque<int> predecessor(queue.size(), start);
    std::vector<const LocationBase*> processed{this};
    // Rooms can be queued again; the walk is bounded so that no room graph runs away.
    const std::size_t limit = n * n + queue.size() + 16;
    for (std::size_t steps = 0; !queue.empty() && steps < limit; ++steps) {
        auto room = queue.front();
        queue.pop_front();
        const int from = predecessor.front();
        predecessor.pop_front();
        int current = numberOf(*room);
        if (current < 0) continue;
        if (from >= 0) reached[from][current] = 1;
        processed.push_back(room.get());
        if (!room->canDoAnything()) {
            // The tutorial's "cart" event joins here with the tutorial.
            for (auto& next : room->getNeighbours(true, processed)) {
                const int k = numberOf(*next);
                if (k < 0) continue;
                reached[current][k] = 1;
                queue.push_back(next);
                predecessor.push_back(current);
            }
            continue;
        }
        // The way back to the first step, through the first-numbered room where several led.
        std::string firstStep = ids[current];
        for (std::size_t guard = 0; current != start && guard < n; ++guard) {
            firstStep = ids[current];
            int back = -1;
            for (int j = 0; j < static_cast<int>(n); ++j)
                if (reached[j][current]) {
                    back = j;
                    break;
                }
            if (back < 0) break;
            current = back;
        }
        for (const auto& item : getItemsArrInstant())
            if (auto* button = dynamic_cast<items::LocationButton*>(item.get()))
                if (button->getTargetName() == firstStep) return item;
        return nullptr;
    }
    return nullptr;
}

}  // namespace puzzleAdventure::locations
