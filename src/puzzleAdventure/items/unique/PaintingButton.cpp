#include "puzzleAdventure/items/unique/PaintingButton.h"

#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::items::unique {

void PaintingButton::onMouseAction() {
    ItemBase* carried = getMouseItem();
    if (!carried || carried->getName() != KEY_NAME) {
        MinigameButton::onMouseAction();
        return;
    }
    auto active = tools::GameFlowMgr::exists() ? tools::GameFlowMgr::getInstance().getActiveRoom() : nullptr;
    platform::Value request = platform::Value::newRecord();
    request.set("type", ON_NO_ITEM_USED);
    request.set("item", std::string(REMARK_ITEM));
    request.set("location", active ? active->getId() : std::string());
    request.set("msgID", std::string(REMARK_ID));
    request.set("skipCurrent", false);
    sdk::events::EventTrans hint(SHOW_HINT, request);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(hint);
}

}  // namespace puzzleAdventure::items::unique
