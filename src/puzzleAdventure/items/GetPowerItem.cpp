/*
 * Flies the tapped clip into the game panel and turns its arrival into powers instead of an
 * inventory item. A tap selects the toolbar animation, whose flight is supplied by
 * setObjectToInventoryMove() and ends through finishAnimation() in onItemFind(). The name in
 * itemToAddName serves as the first power and must be emptied before the base bookkeeping runs, or
 * that would give it as an inventory item.
 */
#include "puzzleAdventure/items/GetPowerItem.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemTutorial.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/tools/MathEx.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "puzzleAdventure/tools/SoundConstants.h"

namespace puzzleAdventure::items {

void GetPowerItem::parseParams(pugi::xml_node xml) {
    FindableItem::parseParams(xml);
    if (itemToAddName.empty()) itemToAddName = name;
}

void GetPowerItem::onMouseAction() {
    setAnimProps(nullptr, ANIM_TO_TOOLBAR);
    removeAnimated();
    playGameSound(tools::SoundConstants::SND23);
}

void GetPowerItem::setObjectToInventoryMove(const std::shared_ptr<platform::DisplayObjectContainer>& clip) {
    setEnabled(true);
    // With nothing to move, the find completes at once, so the powers are still given.
    if (!clip) {
        finishAnimation();
        return;
    }
    // A clip without the label stays on its current frame.
    if (auto movie = std::dynamic_pointer_cast<platform::MovieClip>(clip);
        movie && movie->timeline().frameOfLabel(GO_TO_NEXUS) > 0)
        movie->gotoAndStop(GO_TO_NEXUS);
    tools::MathEx::ParabolaParams bend;
    bend.dx3 = 0;
    bend.dy3 = -10;
    const auto points = tools::MathEx::getTrajectory({clip->x(), clip->y()}, {NEXUS_X, NEXUS_Y}, NEXUS_STEPS,
                                                     tools::MathEx::TRAJECTORY_TYPE_PARABOLYC, bend);
    std::vector<double> xs, ys;
    for (const auto& p : points) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    // One scale belongs to each path step, growing from 1 to 1.8. Raising NEXUS_STEPS without
    // adding scales would fill the array's tail with zeros, and the clip would vanish at the end
    // of its flight.
    const std::vector<double> scales(NEXUS_SCALES.begin(), NEXUS_SCALES.end());
    std::weak_ptr<const void> alive = lifetime().watch();
    tools::PropertyChangerByArray::getInstance().startAnimation(clip, {"x", "y", "scaleX", "scaleY"},
                                                                {xs, ys, scales, scales}, 0, 0, [this, alive] {
                                                                    if (!alive.expired()) finishAnimation();
                                                                });
    // This runs as soon as the flight has been started, without waiting for the landing.
    if (auto* bar = panel()) bar->showOnItemFound();
}

void GetPowerItem::onItemFind() {
    if (auto* guide = tutorial(); guide && guide->tutorialEnabled())
        guide->showMessage(ItemTutorial::EVENT_MANUAL_EVENT, SHOW_MAP_EVENT);
    if (auto* flow = world())
        if (auto room = flow->activeRoom()) room->enableAllItems(true);
    // The name is copied because itemToAddName is cleared below; the item's own name stands in if
    // it is already empty.
    const std::string first = itemToAddName.empty() ? name : itemToAddName;
    auto* panel = this->panel();
    auto* power = panel && panel->hasPowerButton() ? panel : nullptr;
    if (power) power->addPower(first);
    // The map button needs only a panel, whereas the powers also need the panel to have a power
    // button.
    if (panel) panel->setMapButtonVisible(true);
    itemToAddName.clear();
    if (power) power->addAllPowers();
    auto message = std::make_shared<data::HintData>();
    message->type = data::HintData::SIMPLE_MESSAGE;
    message->msgID = name;
    message->param = platform::Value(0);
    message->loc = MESSAGES_SECTION;
    message->skipCurrent = true;
    data::HintData::send(message);
    FindableItem::onItemFind();
}

}  // namespace puzzleAdventure::items
