/*
 * Listens to the cable item's label changes from the opening of the room to its closing and, when
 * the label reaches act_3, moves an item of another room, the main table, from act_1 to act_2. The
 * same release is tried at opening for a cable already at or past act_3. The check of the table
 * item's own label makes repeated tries harmless.
 */
#include "puzzleAdventure/standIns/LaboratoryEnding.h"

#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"

namespace puzzleAdventure::standIns {

using items::StatedItem;

namespace {
constexpr const char* CABLE = "containerDeviceCable";

std::shared_ptr<StatedItem> stated(const locations::LocationBase& location, const std::string& name) {
    return std::dynamic_pointer_cast<StatedItem>(location.getItem(name));
}

// A negative start gives false. With act_3 at state 2, for example, states 2 and 3 count as
// started and state 1 does not.
bool pastCableStart(const StatedItem& cable) {
    const int start = cable.getStateNumByName("act_3");
    return start >= 0 && cable.getStateIndex() >= start;
}
}  // namespace

void LaboratoryEnding::initGraphics() {
    LocationBase::initGraphics();
    auto cable = stated(*this, CABLE);
    if (!cable) return;
    cableStarted_ = cable->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
        if (auto item = stated(*this, CABLE); item && item->getCurrentLabelName() == "act_3") releaseFinalAnim();
    });
    if (pastCableStart(*cable)) releaseFinalAnim();
}

void LaboratoryEnding::releaseFinalAnim() {
    auto table =
        locations::GameFlowMgr::exists() ? locations::GameFlowMgr::getInstance().getRoom(MAIN_TABLE_ID) : nullptr;
    auto finalAnim = table ? stated(*table, "finalAnim") : nullptr;
    if (!finalAnim || finalAnim->getCurrentLabelName() != "act_1") return;
    finalAnim->activateNextState(finalAnim->getStateNumByName("act_2"));
    // The changed item belongs to the table and not to this room, so the table is named for the
    // save here.
    if (world()) world()->addRoomToSave(table);
}

void LaboratoryEnding::closeView() {
    cableStarted_.reset();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::standIns
