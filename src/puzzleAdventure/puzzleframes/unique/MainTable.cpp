/*
 * Listens to one item while the close-up is open and, when a particular label of it is activated,
 * locks the map on the game panel. The listener handle is the only state held here; the item
 * itself is looked up again at each event.
 */
#include "puzzleAdventure/puzzleframes/unique/MainTable.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpParts.h"

namespace puzzleAdventure::puzzleframes::unique {

void MainTable::initGraphics() {
    PuzzleFrameBase::initGraphics();
    auto item = statedItem(*this, FINAL_ANIM);
    if (!item) {
        LogError("Close-up \"" + id + "\": its file has no stated item \"finalAnim\".");
        return;
    }
    finalAnimStarted_ = item->listen(items::StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                     [this](platform::Event&) { onFinalAnimActivated(); });
}

void MainTable::onFinalAnimActivated() {
    // Activations of other labels arrive here too and change nothing.
    if (labelOf(statedItem(*this, FINAL_ANIM)) != "act_3") return;
    auto* panel = gamePanel();
    if (!panel) return;
    panel->setMapButtonEnabled(false);
    // Held until the next location's opening clears it, whatever items ask meanwhile.
    panel->disableMap = true;
}

void MainTable::closeView() {
    finalAnimStarted_.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
