#include "puzzleAdventure/puzzleframes/unique/Shelves.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Shelves::initGraphics() {
    PuzzleFrameBase::initGraphics();
    paperKeyContainer = stated(*this, "paperKeyContainer");
    if (paperKeyContainer)
        activated_ = paperKeyContainer->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                               [this](platform::Event&) { onKeyActivated(); });
}

void Shelves::onKeyActivated() {
    if (labelOf(paperKeyContainer) == Constants::ACT_1) moveIn(*this, MIND, "openShelf", Constants::ACT_1);
}

void Shelves::closeView() {
    activated_.reset();
    paperKeyContainer.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
