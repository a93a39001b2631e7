/*
 * Answers for several close-ups whether something can be done in them now, by putting a short test
 * before the base rule. Some tests can only force true and others only force false; when a test
 * does not apply, `PuzzleFrameBase::canDoAnything` decides. The helpers turn a missing room or
 * item into false or "", so the rules need no null checks of their own. `closePF` is the one
 * method here that changes state.
 */
#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "sdk/core/ClassRegistry.h"

namespace puzzleAdventure::puzzleframes::unique {

namespace {
// A location without a registry gives null, which callers must test.
std::shared_ptr<locations::LocationBase> roomOf(const locations::LocationBase& asker, const std::string& id) {
    auto* registry = asker.registry();
    return registry ? registry->getRoom(id) : nullptr;
}

bool foundIn(const locations::LocationBase& asker, const std::string& roomId, const std::string& item) {
    auto room = roomOf(asker, roomId);
    return room && room->isItemFound(item);
}

// The current label of a stated item; "" for anything else or none.
std::string labelOf(const locations::LocationBase& location, const std::string& name) {
    auto stated = std::dynamic_pointer_cast<items::StatedItem>(location.getItem(name));
    return stated ? stated->getCurrentLabelName() : "";
}

bool enabled(const locations::LocationBase& location, const std::string& name) {
    auto item = location.getItem(name);
    return item && item->getEnabled();
}
}  // namespace

// A found item that is of use at "up" makes this true even if the base rule would say no; once
// "up" is final the item no longer counts.
bool CarDoor::canDoAnything() const {
    if (labelOf(*this, "up") != "final" && foundIn(*this, "hoCablewayCar", "ITEM=FINAL_ITEM_1")) return true;
    return PuzzleFrameBase::canDoAnything();
}

bool OldChest::canDoAnything() const {
    if (isItemFound("nexusForm")) return false;
    return PuzzleFrameBase::canDoAnything();
}

bool GemsPF::canDoAnything() const {
    // The `getItem` test is needed because `labelOf` gives "" for a missing item, and "" differs
    // from "initial"; without it a missing container would count as one that has moved on.
    if (isItemFound("crownPart") && getItem("stringContainer") && labelOf(*this, "stringContainer") != "initial")
        return false;
    return PuzzleFrameBase::canDoAnything();
}

bool PaintingStuffPF::canDoAnything() const {
    auto shelf = roomOf(*this, "pfShelf");
    if (shelf && shelf->recordSolved()) return true;
    return PuzzleFrameBase::canDoAnything();
}

bool Trench::canDoAnything() const {
    // Both must be found; with just one of them the base rule still answers.
    if (isItemFound("bullets") && isItemFound("tweezers")) return false;
    return PuzzleFrameBase::canDoAnything();
}

bool CableCarDoorPF::canDoAnything() const {
    // All three must hold: the passage is enabled, the door is final and the porch item is not
    // found. An unreachable porch room counts as not found.
    if (enabled(*this, "toPorchHO") && labelOf(*this, "cableCarDoorContainer") == "final" &&
        !foundIn(*this, "hoPorch", "ITEM=FINAL_ITEM_0"))
        return true;
    return PuzzleFrameBase::canDoAnything();
}

void CableCarDoorPF::closePF() {
    if (auto cache = std::dynamic_pointer_cast<items::StatedItem>(getItem("cache"))) {
        const int last = cache->getStateNumByName("final");
        // A negative index means there is no such state, and a cache already at its last state is
        // not activated again.
        if (last >= 0 && cache->getStateIndex() != last) cache->activateNextState(last);
    } else {
        LogError("Close-up \"" + id + "\": its file has no stated item \"cache\"; the win is recorded without it.");
    }
    // A repeated call does not record the win a second time.
    if (!isSolved()) winGame();
}

// Ties each class name to a factory that makes a new object per call.
void registerHintRuleCloseUps() {
    auto& registry = sdk::core::ClassRegistry::instance();
    registry.add(CarDoor::CLASS_NAME, [] { return std::make_shared<CarDoor>(); });
    registry.add(OldChest::CLASS_NAME, [] { return std::make_shared<OldChest>(); });
    registry.add(GemsPF::CLASS_NAME, [] { return std::make_shared<GemsPF>(); });
    registry.add(PaintingStuffPF::CLASS_NAME, [] { return std::make_shared<PaintingStuffPF>(); });
    registry.add(Trench::CLASS_NAME, [] { return std::make_shared<Trench>(); });
    registry.add(CableCarDoorPF::CLASS_NAME, [] { return std::make_shared<CableCarDoorPF>(); });
}

}  // namespace puzzleAdventure::puzzleframes::unique
