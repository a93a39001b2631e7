/*
 * Runs the cuts as a small state machine driven by the places' own labels. initGraphics hooks
 * seven places, and each activation comes to onActivatedContainer with the place's number: ACT_1
 * starts the cut's side effects, INITIAL means it has closed again, and ACT_2 on one of the last
 * two places is the right cut. That cut sets rightCutMade_, which closeView leaves set, so a later
 * opening of the same object hooks no places. The glue is a separate path, and its win is judged
 * in closeView.
 */
#include "puzzleAdventure/puzzleframes/unique/TableSidePF.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/ItemFromInventory.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using locations::GameFlowMgr;
using tools::Constants;

namespace {
// The place's highlight: frame 1 off, frame 2 on.
std::shared_ptr<platform::MovieClip> highlightOf(const std::shared_ptr<StatedItem>& place) {
    auto picture = place ? place->content() : nullptr;
    return picture ? std::dynamic_pointer_cast<platform::MovieClip>(picture->getChildByName("ins")) : nullptr;
}

void light(const std::shared_ptr<StatedItem>& place, int frame) {
    if (auto ins = highlightOf(place)) ins->gotoAndStop(frame);
}
}  // namespace

void TableSidePF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    if (auto glue = std::dynamic_pointer_cast<items::FindableItem>(getItem("glue")))
        glueFound_ = glue->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this,
                                  [this](platform::Event&) { glueTaken(*this); });
    // The glue's listener is hooked above this line, so it works after the right cut too; the
    // places and the knife watch are no longer needed then.
    if (rightCutMade_) return;
    if (auto bkg = stated(*this, "bkg")) bkg->activateNextState(0);
    places_.clear();
    for (int k = 1; k <= PLACES; ++k) {
        auto place = stated(*this, "tableSideContainer" + std::to_string(k));
        // A missing place is stored as null as well, so that place k stays at index k - 1.
        places_.push_back(place);
        if (!place) continue;
        if (auto ins = highlightOf(place)) {
            ins->gotoAndStop(1);
            ins->setMouseEnabled(false);
        }
        placeListeners_.push_back(place->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                                [this, k](platform::Event&) { onActivatedContainer(k); }));
        auto picture = place->content();
        if (!picture) continue;
        // Weak, so that the rollover listeners on the picture don't keep the item alive.
        std::weak_ptr<StatedItem> weak = place;
        placeListeners_.push_back(
            picture->listen(platform::MouseEvent::CLICK, *this, [this](platform::Event&) { onClickItem(); }));
        placeListeners_.push_back(picture->listen(platform::MouseEvent::ROLL_OVER, *this,
                                                  [weak](platform::Event&) { light(weak.lock(), 2); }));
        placeListeners_.push_back(picture->listen(platform::MouseEvent::ROLL_OUT, *this,
                                                  [weak](platform::Event&) { light(weak.lock(), 1); }));
    }
    watchKnife();
}

void TableSidePF::watchKnife() {
    auto room = roomClip();
    if (!room) return;
    // Checked every frame, since the player may pick up or put down the knife at any moment while
    // the view is open.
    knifeCheck_ = room->listen(platform::Event::ENTER_FRAME, *this, [](platform::Event&) {
        auto* carried = dynamic_cast<gamePanel::ItemFromInventory*>(items::ItemDrag::getInstance().getMouseItem());
        if (carried && carried->getName() == KNIFE) carried->changeContent();
    });
}

void TableSidePF::onActivatedContainer(int place) {
    // Places count from 1: place 3 is places_[2], and 0 or 8 is turned away.
    if (place < 1 || place > static_cast<int>(places_.size())) return;
    const Stated item = places_[place - 1];
    // Set for every activation and taken back just when the place is on INITIAL again; until then
    // onClickItem makes no remark.
    cutRunning_ = true;
    const std::string label = labelOf(item);
    if (label == Constants::ACT_1) {
        // "incision" gets the place's own number, but "bkg" counts the right places alone: 7 - 2 =
        // 5, so place 6 gives it 1, place 7 gives it 2, and places 1 to 5 leave it alone.
        if (auto incision = stated(*this, "incision")) incision->activateNextState(place);
        if (place > PLACES - RIGHT_PLACES)
            if (auto bkg = stated(*this, "bkg")) bkg->activateNextState(place - (PLACES - RIGHT_PLACES));
    } else if (label == Constants::INITIAL) {
        cutRunning_ = false;
        showHint("wrong");
    }
    // Place 5 on ACT_2 stops here, since 5 <= 5; places 6 and 7 go on.
    if (label != Constants::ACT_2 || place <= PLACES - RIGHT_PLACES) return;
    // The right cut: everything settles and the knife is spent.
    stopPlaces();
    // The places' listeners are gone by now, so the activations below don't come back into this
    // method. The loop runs over a copy because closeView empties places_.
    const std::vector<Stated> all = places_;
    for (const Stated& other : all)
        if (other) other->activateNextState(3);
    if (auto* profile = profileRecord())
        if (auto* inventory = profile->getInventoryData()) inventory->removeItem(KNIFE);
    rightCutMade_ = true;
    if (auto number = statedIn(*this, MIND, "namber")) {
        // The same count as for "bkg": 1 for place 6, 2 for place 7. The mind is another room, so
        // its change is queued for saving here.
        number->activateNextState(place - (PLACES - RIGHT_PLACES));
        if (auto mind = roomOf(*this, MIND)) saveLater(*this, mind);
    }
}

void TableSidePF::onClickItem() {
    if (!cutRunning_) showHint("click");
}

void TableSidePF::showHint(const std::string& item) { remarkNoItemUsed(*this, item, "m1", true); }

// Static and given the asking room, so it needs no open table. The story state is raised even when
// the ward or its way in can't be found.
void TableSidePF::glueTaken(const locations::LocationBase& asker) {
    raiseStoryState(asker, GLUE_STORY_STATE);
    if (auto ward = roomOf(asker, "agentsWard"))
        if (auto way = ward->getItem("toAgentsWardHO")) {
            way->setEnabled(true);
            saveLater(asker, ward);
        }
}

void TableSidePF::stopPlaces() { placeListeners_.clear(); }

void TableSidePF::closeView() {
    stopPlaces();
    knifeCheck_.reset();
    // Judged before the base closes and the items are let go. getItem("glue") keeps a file without
    // that item out of this win.
    auto formula = stated(*this, "formula_anim");
    // The base's closing tells "mgWin" for this win.
    if (formula && labelOf(formula) != Constants::INITIAL && getItem("glue") && isItemFound("glue") && !isSolved())
        winGame();
    glueFound_.reset();
    places_.clear();
    PuzzleFrameBase::closeView();
    // The segments stop with the view; what they would have done happens now.
    settleAutomaticStates(*this);
}

}  // namespace puzzleAdventure::puzzleframes::unique
