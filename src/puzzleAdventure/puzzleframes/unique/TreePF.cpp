/*
 * Opening lifts an unfound note out of the room clip into the container above it, and closing
 * takes it down again. The raised clip is remembered between the two, because it no longer belongs
 * to the room clip's children.
 */
#include "puzzleAdventure/puzzleframes/unique/TreePF.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using tools::Constants;

void TreePF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    note2 = stated(*this, "note2");
    // A missing or found note ends the setup here, so nothing is raised or filled.
    if (!note2 || note2->isFound()) return;
    auto clip = note2->content();
    auto room = roomClip();
    if (clip && room && clip->parent() == room.get() && room->parent()) {
        room->setChildIndex(clip.get(), room->numChildren() - 1);
        // Above the frame and the mask, so that the whole note shows.
        room->parent()->addChild(clip);
        raisedNote_ = clip;
    }
    if (auto* bar = gamePanel()) fillText(note2, "fieldTxt", bar->getString("Notes", "note2"));
}

bool TreePF::canDoAnything() const {
    // With two finds taken and the cache open, the base class still decides.
    const bool allTaken = isItemFound("glasscutter") && isItemFound("niCoin") && isItemFound("octopusPart1");
    // Never solved, as it has no goal: this is what retires it from the hints.
    if (allTaken && labelOf(stated(*this, "treeContainer")) == Constants::FINAL) return false;
    return PuzzleFrameBase::canDoAnything();
}

void TreePF::closeView() {
    // The open note must step on before its pointer is dropped below.
    if (labelOf(note2) == Constants::ACT_1) stepOn(note2);
    if (raisedNote_) {
        // The parent is asked for afresh, as the clip may have left the container meanwhile.
        if (auto* holder = raisedNote_->parent()) holder->removeChild(raisedNote_.get());
        raisedNote_.reset();
    }
    note2.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
