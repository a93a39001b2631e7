/*
 * Keeps three containers, a letter and the ward's scene in step through two kinds of event. A
 * changed label on either of the first two containers goes to onPairing, which readies the other
 * one; an activation of a container goes to keepWardInStep, which moves the ward's items and
 * counts progress in "cache". The letter has a path of its own, with "cache3" remembering that it
 * was read. The listeners live from initGraphics to closeView, while canDoAnything and closePF
 * don't rely on the members those two set and clear.
 */
#include "puzzleAdventure/puzzleframes/unique/Table.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Table::initGraphics() {
    PuzzleFrameBase::initGraphics();
    tableContainer1 = stated(*this, "tableContainer1");
    tableContainer2 = stated(*this, "tableContainer2");
    tableContainer3 = stated(*this, "tableContainer3");
    letter = stated(*this, "letter1");
    if (tableContainer1)
        changed1_ = tableContainer1->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                            [this](platform::Event&) { onPairing(tableContainer1); });
    if (tableContainer2)
        changed2_ = tableContainer2->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                            [this](platform::Event&) { onPairing(tableContainer2); });
    if (letter) {
        // Read at an earlier opening, the letter starts this one without its hint.
        if (labelOf(stated(*this, "cache3")) == Constants::FINAL) letter->setHint(false);
        if (labelOf(letter) != Constants::FINAL)
            letterActivated_ =
                letter->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) { onLetter(); });
        if (!letter->isFound())
            if (auto* bar = gamePanel()) fillText(letter, "fieldTxt", bar->getString("Letters", "letter1"));
    }
    // The listener gets a weak pointer because the container holds the listener; a shared one
    // would let the container keep itself alive until the handle is reset.
    const auto watch = [this](platform::ListenerHandle& handle, const Stated& container) {
        if (!container) return;
        std::weak_ptr<StatedItem> weak = container;
        handle = container->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this, weak](platform::Event&) {
            if (auto item = weak.lock()) keepWardInStep(item);
        });
    };
    watch(activated1_, tableContainer1);
    watch(activated2_, tableContainer2);
    watch(activated3_, tableContainer3);
}

void Table::onPairing(const Stated& ended) {
    // The first part fitted leaves the other container waiting for its own part.
    const Stated& other = ended == tableContainer1 ? tableContainer2 : tableContainer1;
    if (labelOf(ended) == Constants::ACT_2 && labelOf(other) == Constants::INITIAL) moveTo(other, Constants::ACT_1);
}

void Table::keepWardInStep(const Stated& container) {
    if (!isOpen()) return;
    const std::string starting = labelOf(container);
    auto cache = stated(*this, "cache");
    // The third container counts on ACT_1 as well; the other two count in "cache" on ACT_2 alone,
    // further down.
    if (container == tableContainer3 && starting == Constants::ACT_1) stepOn(cache);
    if (labelOf(tableContainer1) != Constants::INITIAL && labelOf(tableContainer2) != Constants::INITIAL)
        moveIn(*this, WARD, "vase", Constants::ACT_3);
    if (labelOf(tableContainer3) == Constants::ACT_1) moveIn(*this, WARD, "glue", Constants::ACT_1);
    else if (labelOf(tableContainer3) == Constants::FINAL) moveIn(*this, WARD, "glue", Constants::FINAL);
    // From here on just ACT_2 matters. An activation that finds tableContainer1 on ACT_1, for
    // example, may have moved the ward above but leaves "cache" as it was.
    if (starting != Constants::ACT_2) return;
    stepOn(cache);
    if (labelOf(cache) != Constants::ACT_1) return;
    // The first of the three steps: the ward's vase shows which part went in first.
    if (container == tableContainer1) moveIn(*this, WARD, "vase", Constants::ACT_1);
    else if (container == tableContainer2) moveIn(*this, WARD, "vase", Constants::ACT_2);
}

void Table::onLetter() {
    if (!letter) return;
    auto read = stated(*this, "cache3");
    if (read && labelOf(read) != Constants::FINAL) stepOn(read);
    const std::string starting = labelOf(letter);
    if (starting == Constants::ACT_2) letter->setHint(false);
    if (starting != Constants::INITIAL) return;
    // Dropped on the first activation from INITIAL, so the lift to the top happens once per
    // opening.
    letterActivated_.reset();
    // Closed again, the letter lies on top of everything else on the table.
    auto picture = letter->content();
    // The last index is the topmost: among six children the picture goes to index 5.
    if (auto* holder = picture ? picture->parent() : nullptr)
        holder->setChildIndex(picture.get(), holder->numChildren() - 1);
}

bool Table::canDoAnything() const {
    if (labelOf(stated(*this, "cache3")) != Constants::FINAL) return true;
    // Looked up afresh because the member `letter` is empty while the close-up is closed. The hint
    // goes off before the base is asked.
    if (auto note = stated(*this, "letter1")) note->setHint(false);
    return PuzzleFrameBase::canDoAnything();
}

void Table::closePF() {
    if (isSolved()) return;
    winGame();
    // Won while closed: no closing of its own saves it.
    if (auto self = roomOf(*this, id)) saveLater(*this, self);
}

void Table::closeView() {
    changed1_.reset();
    changed2_.reset();
    activated1_.reset();
    activated2_.reset();
    activated3_.reset();
    tableContainer1.reset();
    tableContainer2.reset();
    tableContainer3.reset();
    letterActivated_.reset();
    // Its listener is already gone, so folding the letter back to INITIAL doesn't run onLetter
    // again.
    if (letter && labelOf(letter) != Constants::INITIAL) moveTo(letter, Constants::INITIAL);
    letter.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
