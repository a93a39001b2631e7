/*
 * Turns each activation of the crank into one of two results, chosen by the label of "cache":
 * grinding when it is final, otherwise an empty drawer. `linkItems` binds the items at opening,
 * `onCrank` reacts to the turns and `settle` completes a grinding that was cut short. The hint
 * rules look items up by name and also read what other rooms have found.
 */
#include "puzzleAdventure/puzzleframes/unique/DishesPF.h"

#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

namespace {
// A room that cannot be reached counts as not found.
bool foundIn(const locations::LocationBase& asker, const std::string& roomId, const std::string& item) {
    auto room = roomOf(asker, roomId);
    return room && room->isItemFound(item);
}
}  // namespace

void DishesPF::linkItems() {
    shuhlyada = link("shuhlyada_anim");
    cache = link("cache");
    dishesContainer3 = link("dishesContainer3");
    ground_ = false;
    hear(dishesContainer3, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onCrank(); });
}

void DishesPF::onCrank() {
    if (ground_) return;
    if (labelOf(cache) == Constants::FINAL) {
        // Beans in and handle fitted: this turn grinds.
        ground_ = true;
        // `ground_` is set before this call, so an activation raised by the move itself stops at
        // the first test.
        if (dishesContainer3) dishesContainer3->activateNextState(CRANK_ACT_4);
        return;
    }
    if (labelOf(dishesContainer3) == Constants::ACT_3 && shuhlyada) shuhlyada->activateNextState(DRAWER_ACT_1);
}

void DishesPF::onEnabledHintClick() {
    auto crank = stated(*this, "dishesContainer3");
    // The crank has left its first state but the hopper is still in its own, so turning it would
    // not grind.
    const bool waitsForBeans = crank && labelOf(crank) != Constants::INITIAL &&
                               labelOf(stated(*this, "dishesContainer2")) == Constants::INITIAL;
    if (crank) crank->setHint(!waitsForBeans);
    PuzzleFrameBase::onEnabledHintClick();
}

// The order of the tests matters. With the crank at act_1, the hopper at initial and the beans not
// found, the answer is false without asking the base rule, yet dishes that can be washed with a
// found sponge have already answered true.
bool DishesPF::canDoAnything() const {
    const std::string dishes = labelOf(stated(*this, "dishesContainer1"));
    const std::string crank = labelOf(stated(*this, "dishesContainer3"));
    const std::string hopper = labelOf(stated(*this, "dishesContainer2"));
    if (dishes == Constants::INITIAL && foundIn(*this, "tycoonsMind", "sponge")) return true;
    if (crank != Constants::INITIAL && hopper == Constants::INITIAL && !foundIn(*this, "tycoonsWard", "cofeeBeans"))
        return false;
    if (hopper == Constants::ACT_1) return true;
    if (hopper == Constants::FINAL && crank == Constants::ACT_1) return true;
    return PuzzleFrameBase::canDoAnything();
}

// The crank still standing in state 4 means the grinding had begun, so the drawer goes straight to
// final.
void DishesPF::settle() {
    if (dishesContainer3 && dishesContainer3->getStateIndex() == CRANK_ACT_4) moveTo(shuhlyada, Constants::FINAL);
}

}  // namespace puzzleAdventure::puzzleframes::unique
