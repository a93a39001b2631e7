/*
 * Fetches the inventory rules from the data store and hands their XML node to `UniqueIDGenerator`,
 * which registers the item names.
 */
#include "puzzleAdventure/standIns/GameDocumentsStandIn.h"

#include <memory>
#include <string>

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
    // Missing rules are not fatal: the error is logged, no names are registered, and the caller
    // gets no sign of it because nothing is returned.
    if (!inventory) {
        logError("No inventory rules (\"inventory\") are loaded; the inventory stays empty.");
        return;
    }
    UniqueIDGenerator::registerInventoryNames(inventory->node());
}

}  // namespace puzzleAdventure::standIns
