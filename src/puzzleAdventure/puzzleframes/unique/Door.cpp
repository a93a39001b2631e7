/*
 * Keeps the hook, the plate and the hallway's "lock4" in step. The start of a plate state can move
 * the hook, the end of the plate's last state releases it, and the hook's own act_2 is passed on
 * to the hallway. `settle` brings the same items to their end when the close-up is left halfway.
 */
#include "puzzleAdventure/puzzleframes/unique/Door.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/items/unique/DoorHook.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Door::linkItems() {
    // An item of another type becomes null in the cast and is logged just like a missing one.
    doorHookContainer = std::dynamic_pointer_cast<items::unique::DoorHook>(link("doorHookContainer"));
    if (!doorHookContainer) LogError("Close-up \"" + id + "\": its file has no hook \"doorHookContainer\".");
    doorContainer1 = link("doorContainer1");
    hear(doorHookContainer, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onHookActivated(); });
    hear(doorContainer1, StatedItem::LABEL_CHANGED_EVENT, [this] { onPlateChanged(); });
    hear(doorContainer1, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onPlateActivated(); });
}

void Door::onHookActivated() {
    if (labelOf(doorHookContainer) == Constants::ACT_2) moveIn(*this, HALLWAY, "lock4", Constants::ACT_1);
}

// Only a hook still in its first state follows the plate, so one already lifted is not pulled back
// to act_1.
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

void Door::settle() {
    if (doorHookContainer && labelOf(doorContainer1) == Constants::ACT_1 && !doorHookContainer->isFound()) {
        // The take flag is set before the move, so it is already in force when the hook enters
        // final.
        doorHookContainer->setIsTakeItem(true);
        moveIn(*this, HALLWAY, "lock4", Constants::FINAL);
        moveTo(doorHookContainer, Constants::FINAL);
    }
}

}  // namespace puzzleAdventure::puzzleframes::unique
