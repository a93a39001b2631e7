#include "puzzleAdventure/puzzleframes/unique/VinesPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void VinesPF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    vinesContainer = stated(*this, "vinesContainer");
    if (vinesContainer)
        activated_ = vinesContainer->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                            [this](platform::Event&) { onVinesActivated(); });
}

void VinesPF::onVinesActivated() {
    // Heard once, whatever the state entered.
    activated_.reset();
    if (labelOf(vinesContainer) != Constants::ACT_1) return;
    auto cache = statedIn(*this, BACKYARD, "cache1");
    if (cache && cache->getTotalStatesNumber() > CACHE_ACT_1) {
        cache->activateNextState(CACHE_ACT_1);
        saveLater(*this, roomOf(*this, BACKYARD));
    }
    if (isOpen()) closeView();
}

void VinesPF::closeView() {
    activated_.reset();
    vinesContainer.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
