#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace puzzleAdventure::puzzleframes::unique::closeUpItems {

using locations::GameFlowMgr;

std::shared_ptr<locations::LocationBase> roomOf(const std::string& id) {
    return GameFlowMgr::exists() ? GameFlowMgr::getInstance().getRoom(id) : nullptr;
}

std::shared_ptr<items::StatedItem> stated(const locations::LocationBase& location, const std::string& name) {
    auto item = std::dynamic_pointer_cast<items::StatedItem>(location.getItem(name));
    if (!item) location.LogError("Location \"" + location.getId() + "\" has no stated item \"" + name + "\".");
    return item;
}

std::shared_ptr<items::StatedItem> stated(const std::string& roomId, const std::string& name) {
    auto room = roomOf(roomId);
    return room ? stated(*room, name) : nullptr;
}

std::string labelOf(const std::shared_ptr<items::StatedItem>& item) { return item ? item->getCurrentLabelName() : ""; }

bool moveTo(const std::shared_ptr<items::StatedItem>& item, const std::string& label) {
    if (!item) return false;
    const int index = item->getStateNumByName(label);
    if (index < 0) {
        item->LogError("Item \"" + item->getName() + "\" has no state \"" + label + "\".");
        return false;
    }
    if (item->getStateIndex() != index) item->activateNextState(index);
    return true;
}

void stepOn(const std::shared_ptr<items::StatedItem>& item) {
    if (!item || item->getTotalStatesNumber() == 0) return;
    const int last = static_cast<int>(item->getTotalStatesNumber()) - 1;
    if (item->getStateIndex() < last) item->activateNextState(item->getStateIndex() + 1);
}

namespace {
void saveLater(const std::string& roomId) {
    if (auto room = roomOf(roomId)) GameFlowMgr::getInstance().addRoomToSave(room);
}
}  // namespace

void moveIn(const std::string& roomId, const std::string& name, const std::string& label) {
    if (moveTo(stated(roomId, name), label)) saveLater(roomId);
}

void stepOnIn(const std::string& roomId, const std::string& name) {
    auto item = stated(roomId, name);
    if (!item) return;
    stepOn(item);
    saveLater(roomId);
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
            if (item->getStateIndex() == before) break;
        }
    }
}

namespace {
data::FullSave* profile() { return GameFlowMgr::exists() ? GameFlowMgr::getInstance().profile() : nullptr; }
}  // namespace

bool videoShown(const std::string& videoId) {
    auto* save = profile();
    return save && save->hasShownVideo(videoId);
}

double storyState() {
    auto* save = profile();
    return save ? save->getState() : 0;
}

void raiseStoryState(double state) {
    if (auto* save = profile(); save && save->getState() < state) save->setState(state);
}

void fillText(const std::shared_ptr<items::IDynamicItem>& item, const std::string& clip, const std::string& text) {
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
