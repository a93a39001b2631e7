#include "app/MinigameScenarioCommands.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "GameContainer.h"
#include "app/GameScenarioCommands.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/core/LogSink.h"
#include "platform/core/Value.h"
#include "platform/scenario/ScenarioRunner.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"

namespace app {

using basegame::script::managers::GameUsersMgr;
using platform::ScenarioAction;
using platform::ScenarioLine;
using platform::ScenarioRunner;
using puzzleAdventure::data::FullSave;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

constexpr const char* ROOM_LIST = "basegame/xml/gameConfig.xml";
// A game's start loads every room's items: generous, yet a hang still fails the script.
constexpr int START_WAIT_MS = 60000;
constexpr int STEP_MS = 10;

/// Whether the base game's room list names `id` as a minigame: story rooms are listed as
/// minigame entries too, so the id's "mg" decides, as it does for the locations themselves. The
/// file is read from the data folder, since the game loads it only once a game starts.
bool roomListNamesMinigame(const std::string& dataDir, const std::string& id) {
    if (id.rfind("mg", 0) != 0) return false;
    const std::string path = (std::filesystem::path(dataDir) / ROOM_LIST).string();
    pugi::xml_document list;
    if (!list.load_file(path.c_str()))
        throw std::runtime_error("open-minigame: the room list " + path + " can't be read");
    for (pugi::xml_node entry : list.document_element().children())
        if (id == entry.attribute("id").value()) return true;
    return false;
}

/// A profile named after the minigame, empty, past its first start (no difficulty dialog), whose
/// stored place is the minigame: the game resumes in the room whose way leads to it.
void makeFreshProfile(const std::string& id, unsigned mode) {
    auto& users = GameUsersMgr::GetInstance();
    if (users.IsUserExist(id)) users.RemoveUser(id);
    if (!users.AddUser(id, mode))
        throw std::runtime_error("open-minigame: profile '" + id + "' not added: no free save slot");
    users.setCurrent(users.GetUserId(id));
    FullSave save(FullSave::MODE_FULL, FullSave::CURRENT_SLOT, false);
    save.load();
    save.setFirstTimePlayed(false);
    save.setGameMode(mode);
    save.setChainedLocation(id);
    save.save();
    sdk::managers::PlayerInteractionMgr::GetInstance().finishSaves();
}

/// Waits until the game runs with a room shown.
void waitForRoom(ScenarioRunner& runner) {
    for (int waited = 0; waited < START_WAIT_MS; waited += STEP_MS) {
        if (GameFlowMgr* rooms = runningRooms()) {
            auto top = rooms->getActiveRoom();
            if (top && top->getView()) return;
        }
        runner.wait(STEP_MS);
    }
    throw std::runtime_error("open-minigame: no room of the game showed within " + std::to_string(START_WAIT_MS) +
                             " ms");
}

/// Puts into the inventory what the minigame's containers still take, as the developer picker does.
void fillBarForContainers(GameFlowMgr& rooms, const std::string& id) {
    auto minigame = rooms.getRoom(id);
    if (!minigame) throw std::runtime_error("open-minigame: the running game has no location '" + id + "'");
    auto* inventory = rooms.profileRecord() ? rooms.profileRecord()->getInventoryData() : nullptr;
    if (!inventory) throw std::runtime_error("open-minigame: the running game has no inventory");
    const auto& groups = minigame->getHItemByGroups();
    auto group = groups.find(puzzleAdventure::minigames::ActivatingMinigame::NODE_CONTAINERS);
    if (group == groups.end()) return;
    for (const auto& container : group->second) {
        if (!container || container->isFound()) continue;
        for (const std::string& name : container->activatorsToPick(true)) {
            if (name.empty() || name == "unknown" || inventory->isItemInInventory(name)) continue;
            inventory->addItem(name, false);
            platform::LogSink::write("Scenario > open-minigame: \"" + name + "\" put in the bar for \"" +
                                     container->getName() + "\"");
        }
    }
}

}  // namespace

void addMinigameScenarioCommands(ScenarioRunner& runner, const std::string& dataDir) {
    runner.addCommand("open-minigame", [dataDir](const ScenarioLine& l) -> ScenarioAction {
        if (l.args.empty() || l.args.size() > 2) throw std::invalid_argument("usage: open-minigame ID [MODE]");
        std::string id = l.args[0];
        unsigned mode = puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL;
        if (l.args.size() == 2) {
            double n = platform::Value(l.args[1]).asNumber();
            if (!(n >= 0) || !puzzleAdventure::tools::GameModeMgr::isValidMode(static_cast<unsigned>(n)))
                throw std::invalid_argument("open-minigame: no difficulty '" + l.args[1] + "'");
            mode = static_cast<unsigned>(n);
        }
        return [dataDir, id, mode](ScenarioRunner& r) {
            if (!GameContainer::GetInstance())
                throw std::runtime_error("open-minigame: the game window is not open yet");
            if (runningRooms()) throw std::runtime_error("open-minigame: a game runs already");
            if (!roomListNamesMinigame(dataDir, id))
                throw std::runtime_error("open-minigame: the room list names no minigame '" + id + "'");
            makeFreshProfile(id, mode);
            basegame::script::events::GameContainerEvent start(
                basegame::script::events::GameContainerEvent::GAME_START);
            sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(start);
            waitForRoom(r);
            GameFlowMgr* rooms = runningRooms();
            if (!rooms) throw std::runtime_error("open-minigame: the game did not start");
            fillBarForContainers(*rooms, id);
            std::string room = rooms->getActiveRoom()->getId();
            if (!rooms->setActiveRoom(id)) throw std::runtime_error("open-minigame: '" + id + "' did not open");
            platform::LogSink::write("Scenario > open-minigame: \"" + id + "\" opens over \"" + room + "\"");
        };
    });
}

}  // namespace app
