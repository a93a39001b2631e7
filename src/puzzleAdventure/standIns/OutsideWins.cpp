/*
 * Applies what winning mgClock does to another room, pfTable: its letter loses the hint, and the
 * table is finished if its cache2 item stands at the right label. Other ids, no registry or no
 * such table change nothing.
 */
#include "puzzleAdventure/standIns/OutsideWins.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/Table.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::standIns {

void winFromOutside(const std::string& minigameId, locations::GameFlowMgr* rooms) {
    if (minigameId != "mgClock" || !rooms) return;
    auto table = std::dynamic_pointer_cast<puzzleframes::unique::Table>(rooms->getRoom("pfTable"));
    if (!table) return;
    if (auto letter = std::dynamic_pointer_cast<items::ItemBase>(table->getItem("letter1"))) letter->setHint(false);
    auto taken = std::dynamic_pointer_cast<items::StatedItem>(table->getItem("cache2"));
    // The letter's hint is already off by now, whatever the label of cache2.
    if (taken && taken->getCurrentLabelName() == tools::Constants::ACT_2) table->closePF();
}

}  // namespace puzzleAdventure::standIns
