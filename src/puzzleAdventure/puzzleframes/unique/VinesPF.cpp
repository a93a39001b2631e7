#include "puzzleAdventure/puzzleframes/unique/VinesPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void VinesPF::linkItems() {
    heardOnce_ = false;
    vinesContainer = link("vinesContainer");
    hear(vinesContainer, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onVinesActivated(); });
}

void VinesPF::onVinesActivated() {
    // Heard once, whatever the state entered.
    if (heardOnce_) return;
    heardOnce_ = true;
    if (labelOf(vinesContainer) != Constants::ACT_1) return;
    auto cache = statedIn(*this, BACKYARD, "cache1");
    if (cache && cache->getTotalStatesNumber() > CACHE_ACT_1) {
        cache->activateNextState(CACHE_ACT_1);
        saveLater(*this, roomOf(*this, BACKYARD));
    }
    // Closing from inside the item's own event is safe: its dispatch holds the running listener.
    if (isOpen()) closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
