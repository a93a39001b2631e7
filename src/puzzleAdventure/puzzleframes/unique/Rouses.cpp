/*
 * Ties the rose bush to two other places: the telescope close-up, which it wins, and an item of
 * the garden, which it steps on. Opening moves a waiting rose forward, listens to the bush and
 * fills in the letter's text; the bush's activation at ACT_1 does the rest.
 */
#include "puzzleAdventure/puzzleframes/unique/Rouses.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/puzzleframes/unique/Telescope.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::puzzleframes::unique {

using namespace closeUpItems;
using items::StatedItem;
using tools::Constants;

void Rouses::linkItems() {
    auto rose = stated(*this, "rousa");
    if (labelOf(rose) == Constants::ACT_1) moveTo(rose, Constants::ACT_2);
    rousesContainer = link("rousesContainer");
    hear(rousesContainer, StatedItem::LABEL_ACTIVATED_EVENT, [this] { onBushActivated(); });
    auto* bar = gamePanel();
    const std::string text = bar ? bar->getString("Letters", "letter2") : "";
    // The letter shows inside the bush before it is taken.
    if (auto note = getItem("letter1"); note && !note->isFound()) fillText(note, "textField", text);
    if (rousesContainer && !rousesContainer->isFound()) fillText(rousesContainer, "textField", text);
}

void Rouses::onBushActivated() {
    if (labelOf(rousesContainer) != Constants::ACT_1) return;
    // A missing close-up and one of another class are both logged, and the garden's item is still
    // stepped on.
    if (auto telescope = std::dynamic_pointer_cast<Telescope>(roomOf(*this, TELESCOPE))) telescope->winPF();
    else LogError("Close-up \"" + id + "\": no telescope close-up \"" + TELESCOPE + "\" to win.");
    stepOnIn(*this, GARDEN, "cacheRoses");
}

bool Rouses::canDoAnything() const {
    // ACT_1 lasts until the next opening, where linkItems() moves the rose to ACT_2.
    if (labelOf(stated(*this, "rousa")) == Constants::ACT_1) return true;
    return PuzzleFrameBase::canDoAnything();
}

}  // namespace puzzleAdventure::puzzleframes::unique
