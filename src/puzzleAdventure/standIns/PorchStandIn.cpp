/*
 * Tries to finish the door close-up whenever the porch's view has shown or an open porch is
 * enabled. Both hooks let the base class act first and then share one check, which can run
 * repeatedly because a solved door is passed over.
 */
#include "puzzleAdventure/standIns/PorchStandIn.h"

#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/HintRuleCloseUps.h"

namespace puzzleAdventure::standIns {

using locations::GameFlowMgr;

void PorchStandIn::setEnabled(bool flag) {
    LocationBase::setEnabled(flag);
    if (flag && isOpen()) finishCableCarDoor();
}

void PorchStandIn::onViewShowed() {
    LocationBase::onViewShowed();
    finishCableCarDoor();
}

void PorchStandIn::finishCableCarDoor() {
    if (!GameFlowMgr::exists()) return;
    auto& flow = GameFlowMgr::getInstance();
    auto button = getItem(DOOR_BUTTON);
    auto scene = flow.getRoom(SCENE);
    auto door = std::dynamic_pointer_cast<puzzleframes::unique::CableCarDoorPF>(flow.getRoom(DOOR_CLOSE_UP));
    // A close-up that is open right now is left alone; the next showing or enabling of the porch
    // checks it again.
    if (!button || !button->getEnabled() || !scene || !scene->isItemFound(SCENE_FINAL_ITEM) || !door ||
        door->isSolved() || door->isOpen())
        return;
    door->closePF();
}

}  // namespace puzzleAdventure::standIns
