/*
 * Answers a press with a hint request when the cursor carries KEY_NAME, and leaves each other
 * press to MinigameButton.
 */
#include "puzzleAdventure/items/unique/PaintingButton.h"

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/ItemWorld.h"

namespace puzzleAdventure::items::unique {

void PaintingButton::onMouseAction() {
    ItemBase* carried = getMouseItem();
    if (!carried || carried->getName() != KEY_NAME) {
        MinigameButton::onMouseAction();
        return;
    }
    auto* flow = world();
    auto active = flow ? flow->activeRoom() : nullptr;
    auto request = std::make_shared<data::HintData>();
    request->type = ON_NO_ITEM_USED;
    request->item = REMARK_ITEM;
    // With no active room the request still goes out, only without what `askAs` would put in.
    if (active) active->askAs(*request);
    request->msgID = REMARK_ID;
    data::HintData::send(request);
}

}  // namespace puzzleAdventure::items::unique
