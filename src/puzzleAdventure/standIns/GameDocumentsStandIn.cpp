#include "puzzleAdventure/standIns/GameDocumentsStandIn.h"

#include <memory>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/GameStandIns.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::standIns {

using tools::UniqueIDGenerator;

namespace {
constexpr const char* kTag = "puzzleAdventure.standIns::GameDocumentsStandIn";

void logError(const std::string& message) { sdk::managers::LogMgr::GetInstance().LogError(message, kTag); }

std::shared_ptr<sdk::data::Xml> document(const std::string& name) {
    return sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(name));
}
}  // namespace

void GameDocumentsStandIn::buildInventory() {
    auto inventory = document("inventory");
    if (!inventory) {
        logError("No inventory rules (\"inventory\") are loaded; the inventory stays empty.");
        return;
    }
    UniqueIDGenerator::registerInventoryNames(inventory->node());
}

void GameDocumentsStandIn::buildRoomRegistry(data::FullSave* record, tools::OnFrameFuncCaller& queue) {
    auto rooms = document("gameConfig");
    if (!rooms) {
        logError("No room list (\"gameConfig\") is loaded; the game has no locations.");
        return;
    }
    for (const auto& location : UniqueIDGenerator::registerRoomList(rooms->node())) {
        data::LocationData* save = nullptr;
        if (record)
            save = record->getLocationData(location.id, [minigame = location.minigame] {
                return minigame ? std::make_unique<data::MinigameData>() : std::make_unique<data::LocationData>();
            });
        // The record is held by the profile's record for the whole game.
        queue.addRequest([id = location.id, save] {
            if (auto roomFile = document(id)) UniqueIDGenerator::registerRoomFileNames(roomFile->node());
            if (save) save->load();
        });
    }
}

void GameDocumentsStandIn::enterLocation(data::FullSave* record, const std::string& id) {
    data::RoomRegistryStandIn::OpenLocation open;
    open.id = id;
    open.name = id;
    data::RoomRegistryStandIn::openLocations = {open};
    if (!record) return;
    if (!UniqueIDGenerator::findObjectId(id, UniqueIDGenerator::ID_LOCATION)) {
        logError("Location \"" + id + "\" is not in the room list; nothing of it is stored.");
        return;
    }
    if (data::LocationData* save = record->getLocationData(id, [] { return std::make_unique<data::LocationData>(); }))
        save->setVisited(true);
    record->saveDataAndOpenDialogs();
}

void GameDocumentsStandIn::closeGameFlow() { data::RoomRegistryStandIn::reset(); }

}  // namespace puzzleAdventure::standIns
