/*
 * Writes one text into two pictures of the letter when the close-up opens, and puts one early "no"
 * in front of the base's answer about what is left to do.
 */
#include "puzzleAdventure/puzzleframes/unique/TableOffice.h"

#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpParts.h"
#include "puzzleAdventure/tools/Auxx.h"

namespace puzzleAdventure::puzzleframes::unique {

namespace {
// The field sits two levels down, "textField" and then "txt"; if a link of that chain is missing,
// nothing is written.
void writeInto(const TableOffice::Item& item, const std::string& text) {
    auto picture = item ? item->content() : nullptr;
    auto holder =
        picture ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName("textField"))
                : nullptr;
    auto field = holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("txt")) : nullptr;
    if (field) tools::Auxx::setText(*field, text);
}
}  // namespace

void TableOffice::initGraphics() {
    PuzzleFrameBase::initGraphics();
    letter = getItem("letter2");
    letterAnim = getItem("letter");
    auto* panel = gamePanel();
    if (!letter || isItemFound("letter2") || !panel) return;
    const std::string text = panel->getString(LETTER_SECTION, LETTER_KEY);
    writeInto(letter, text);
    writeInto(letterAnim, text);
}

bool TableOffice::canDoAnything() const {
    // Both halves are needed: with the container on "final" but the letter not yet taken, the base
    // still decides.
    if (labelOf(statedItem(*this, "tableOfficeContainer")) == "final" && isItemFound("letter2")) return false;
    return PuzzleFrameBase::canDoAnything();
}

}  // namespace puzzleAdventure::puzzleframes::unique
