#include "puzzleAdventure/puzzleframes/unique/Door.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/items/unique/DoorHook.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Door::initGraphics() {
    PuzzleFrameBase::initGraphics();
    doorHookContainer = std::dynamic_pointer_cast<items::unique::DoorHook>(getItem("doorHookContainer"));
    if (!doorHookContainer) LogError("Close-up \"" + id + "\": its file has no hook \"doorHookContainer\".");
    doorContainer1 = stated(*this, "doorContainer1");
    if (doorHookContainer)
        hookActivated_ = doorHookContainer->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                                   [this](platform::Event&) { onHookActivated(); });
    if (doorContainer1) {
        plateChanged_ = doorContainer1->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                               [this](platform::Event&) { onPlateChanged(); });
        plateActivated_ = doorContainer1->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                                 [this](platform::Event&) { onPlateActivated(); });
    }
}

void Door::onHookActivated() {
    if (labelOf(doorHookContainer) == Constants::ACT_2) moveIn(*this, HALLWAY, "lock4", Constants::ACT_1);
}

void Door::onPlateActivated() {
    if (labelOf(doorContainer1) == Constants::ACT_1 && labelOf(doorHookContainer) == Constants::INITIAL)
        moveTo(doorHookContainer, Constants::ACT_1);
}

void Door::onPlateChanged() {
    if (labelOf(doorContainer1) != Constants::FINAL) return;
    const std::string hook = labelOf(doorHookContainer);
    // A hook still hanging falls off; a lifted one is simply taken.
    if (hook == Constants::ACT_1) moveTo(doorHookContainer, Constants::ACT_4);
    else if (hook == Constants::ACT_2) moveTo(doorHookContainer, Constants::FINAL);
}

void Door::closeView() {
    if (doorHookContainer && labelOf(doorContainer1) == Constants::ACT_1 && !doorHookContainer->isFound()) {
        doorHookContainer->setIsTakeItem(true);
        moveIn(*this, HALLWAY, "lock4", Constants::FINAL);
        moveTo(doorHookContainer, Constants::FINAL);
    }
    hookActivated_.reset();
    plateActivated_.reset();
    plateChanged_.reset();
    doorHookContainer.reset();
    doorContainer1.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
