#include "puzzleAdventure/items/unique/PaintingButton.h"

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"

namespace puzzleAdventure::items::unique {

void PaintingButton::onMouseAction() {
    ItemBase* carried = getMouseItem();
    if (!carried || carried->getName() != KEY_NAME) {
        MinigameButton::onMouseAction();
        return;
    }
    auto active = tools::GameFlowMgr::exists() ? tools::GameFlowMgr::getInstance().getActiveRoom() : nullptr;
    auto request = std::make_shared<data::HintData>();
    request->type = ON_NO_ITEM_USED;
    request->item = REMARK_ITEM;
    request->setLocation(active);
    request->msgID = REMARK_ID;
    data::HintData::send(request);
}

}  // namespace puzzleAdventure::items::unique
