/*
 * Helpers that read and move stated items, in the asking location or in another one reached
 * through the asker's registry. The lookups return null when something is missing and the movers
 * accept null, so calls can be chained without checks between them. A move in another room goes
 * through saveLater, which queues that room for saving. The story and video helpers read the
 * profile through the same registry.
 */
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace puzzleAdventure::puzzleframes::unique::closeUpItems {

using locations::GameFlowMgr;

std::shared_ptr<locations::LocationBase> roomOf(const locations::LocationBase& asker, const std::string& id) {
    auto* registry = asker.registry();
    return registry ? registry->getRoom(id) : nullptr;
}

std::shared_ptr<items::StatedItem> stated(const locations::LocationBase& location, const std::string& name) {
    auto item = std::dynamic_pointer_cast<items::StatedItem>(location.getItem(name));
    if (!item) location.LogError("Location \"" + location.getId() + "\" has no stated item \"" + name + "\".");
    return item;
}

// A missing room gives null silently, while a room without the item is logged by stated.
std::shared_ptr<items::StatedItem> statedIn(const locations::LocationBase& asker, const std::string& roomId,
                                            const std::string& name) {
    auto room = roomOf(asker, roomId);
    return room ? stated(*room, name) : nullptr;
}

std::string labelOf(const std::shared_ptr<items::StatedItem>& item) { return item ? item->getCurrentLabelName() : ""; }

bool moveTo(const std::shared_ptr<items::StatedItem>& item, const std::string& label) {
    if (!item) return false;
    const int index = item->getStateNumByName(label);
    // A negative index means that the item has no state with this label; it is logged, and false
    // tells moveIn not to queue the room.
    if (index < 0) {
        item->LogError("Item \"" + item->getName() + "\" has no state \"" + label + "\".");
        return false;
    }
    // The state is not activated again when the item is already in it, yet the result is still
    // true, so moveIn queues the room in that case too.
    if (item->getStateIndex() != index) item->activateNextState(index);
    return true;
}

void stepOn(const std::shared_ptr<items::StatedItem>& item) {
    if (!item || item->getTotalStatesNumber() == 0) return;
    // States count from 0: with 4 of them the last is 3, so an item in 2 moves to 3 and an item in
    // 3 stays.
    const int last = static_cast<int>(item->getTotalStatesNumber()) - 1;
    if (item->getStateIndex() < last) item->activateNextState(item->getStateIndex() + 1);
}

void saveLater(const locations::LocationBase& asker, const std::shared_ptr<locations::LocationBase>& room) {
    if (auto* registry = asker.registry(); registry && room) registry->addRoomToSave(room);
}

void moveIn(const locations::LocationBase& asker, const std::string& roomId, const std::string& name,
            const std::string& label) {
    if (moveTo(statedIn(asker, roomId, name), label)) saveLater(asker, roomOf(asker, roomId));
}

void stepOnIn(const locations::LocationBase& asker, const std::string& roomId, const std::string& name) {
    auto item = statedIn(asker, roomId, name);
    if (!item) return;
    stepOn(item);
    // The room is queued whenever the item exists, even if it was in its last state and did not
    // move.
    saveLater(asker, roomOf(asker, roomId));
}

void settleAutomaticStates(const locations::LocationBase& location) {
    for (const auto& entry : location.getItemsArrInstant()) {
        auto item = std::dynamic_pointer_cast<items::StatedItem>(entry);
        if (!item) continue;
        // Bounded: states that lead back to each other stop after one round.
        for (std::size_t step = 0; step < item->getTotalStatesNumber(); ++step) {
            if (item->getCurrentState().attr("executeAutomatical") != "true") break;
            const int before = item->getStateIndex();
            item->activateNextState();
            // An activation that leaves the index unchanged would only repeat itself, so the item
            // is left there.
            if (item->getStateIndex() == before) break;
        }
    }
}

namespace {
// Null without a registry or without a profile in it; each caller then falls back to false, 0 or
// doing nothing.
data::FullSave* profile(const locations::LocationBase& asker) {
    auto* registry = asker.registry();
    return registry ? registry->profile() : nullptr;
}
}  // namespace

bool videoShown(const locations::LocationBase& asker, const std::string& videoId) {
    auto* save = profile(asker);
    return save && save->hasShownVideo(videoId);
}

double storyState(const locations::LocationBase& asker) {
    auto* save = profile(asker);
    return save ? save->getState() : 0;
}

void raiseStoryState(const locations::LocationBase& asker, double state) {
    // The story state only grows: with 5 stored, raising to 3 changes nothing, while with 2 stored
    // it becomes 3. An equal value is not written again.
    if (auto* save = profile(asker); save && save->getState() < state) save->setState(state);
}

void remarkNoItemUsed(locations::LocationBase& asker, const std::string& item, const std::string& msgID,
                      bool skipCurrent) {
    auto hint = std::make_shared<data::HintData>();
    hint->type = data::HintData::ON_NO_ITEM_USED;
    hint->item = item;
    hint->msgID = msgID;
    hint->skipCurrent = skipCurrent;
    hint->setLocation(&asker);
    data::HintData::send(hint);
}

void fillText(const std::shared_ptr<items::IDynamicItem>& item, const std::string& clip, const std::string& text) {
    // Each step down, from picture to child to field, yields null if the one before failed or has
    // another type, so the single check on the field covers them all. A null item is passed over
    // without a log entry.
    auto picture = item ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(item->content()) : nullptr;
    auto holder =
        picture ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName(clip)) : nullptr;
    auto field = holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("txt")) : nullptr;
    if (!field) {
        if (item)
            item->LogError("Item \"" + item->getName() + "\": its picture has no text field \"" + clip + ".txt\".");
        return;
    }
    tools::Auxx::setText(*field, text);
}

}  // namespace puzzleAdventure::puzzleframes::unique::closeUpItems
