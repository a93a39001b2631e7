#include "puzzleAdventure/puzzleframes/unique/OpenedWindow.h"

#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;

void OpenedWindow::onOpened() {
    // The record is marked visited only once the view has shown, so this is still the first opening.
    auto* record = getSaveData();
    if (record && !record->isVisited()) stepOn(stated(*this, "movie"));
}

}  // namespace puzzleAdventure::puzzleframes::unique
