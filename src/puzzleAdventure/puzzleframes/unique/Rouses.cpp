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

void Rouses::initGraphics() {
    PuzzleFrameBase::initGraphics();
    auto rose = stated(*this, "rousa");
    if (labelOf(rose) == Constants::ACT_1) moveTo(rose, Constants::ACT_2);
    rousesContainer = stated(*this, "rousesContainer");
    if (rousesContainer)
        bushActivated_ = rousesContainer->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this,
                                                 [this](platform::Event&) { onBushActivated(); });
    auto* bar = gamePanel();
    const std::string text = bar ? bar->getString("Letters", "letter2") : "";
    // The letter shows inside the bush before it is taken.
    if (auto note = getItem("letter1"); note && !note->isFound()) fillText(note, "textField", text);
    if (rousesContainer && !rousesContainer->isFound()) fillText(rousesContainer, "textField", text);
}

void Rouses::onBushActivated() {
    if (labelOf(rousesContainer) != Constants::ACT_1) return;
    if (auto telescope = std::dynamic_pointer_cast<Telescope>(roomOf(*this, TELESCOPE))) telescope->winPF();
    else LogError("Close-up \"" + id + "\": no telescope close-up \"" + TELESCOPE + "\" to win.");
    stepOnIn(*this, GARDEN, "cacheRoses");
}

bool Rouses::canDoAnything() const {
    if (labelOf(stated(*this, "rousa")) == Constants::ACT_1) return true;
    return PuzzleFrameBase::canDoAnything();
}

void Rouses::closeView() {
    bushActivated_.reset();
    rousesContainer.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace puzzleAdventure::puzzleframes::unique
