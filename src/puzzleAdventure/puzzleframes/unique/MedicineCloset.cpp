#include "puzzleAdventure/puzzleframes/unique/MedicineCloset.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void MedicineCloset::initGraphics() {
    PuzzleFrameBase::initGraphics();
    medicineClosetContainer = stated(*this, "medicineClosetContainer");
    if (medicineClosetContainer)
        changed_ = medicineClosetContainer->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                                   [this](platform::Event&) { onContainerChanged(); });
}

void MedicineCloset::onContainerChanged() {
    if (labelOf(medicineClosetContainer) == Constants::FINAL) raiseStoryState(*this, STORY_STATE);
}

void MedicineCloset::closeView() {
    // Past its first state the cutter was used: the rest plays on by itself.
    if (medicineClosetContainer && labelOf(medicineClosetContainer) != Constants::INITIAL)
        raiseStoryState(*this, STORY_STATE);
    changed_.reset();
    medicineClosetContainer.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
