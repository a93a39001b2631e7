#include "Brimwald/script/puzzleframes/StashPF.h"

#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::puzzleframes {

using namespace puzzleAdventure::puzzleframes::unique::closeUpItems;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::Constants;

void StashPF::initGraphics() {
    PuzzleFrameBase::initGraphics();
    folder = stated(*this, "folder");
    folder2 = stated(*this, "folder2");
    stashAnim = stated(*this, "stashAnim");
    fillFolder(folder);
    fillFolder(folder2);
    if (stashAnim)
        stashChanged_ =
            stashAnim->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onStashChanged(); });
}

void StashPF::fillFolder(const Stated& item) {
    auto* bar = gamePanel();
    if (!item || !bar) return;
    fillText(item, "PhotoTxt", bar->getString("Professor", "professorSignature"));
    fillText(item, "fieldTxt", bar->getString("BWletter", "textLetter"));
}

void StashPF::onStashChanged() {
    if (folder && labelOf(stashAnim) != Constants::INITIAL) folder->setHint(true);
}

bool StashPF::canDoAnything() const {
    // The folder lies inside the shut stash: the hint must not point at it.
    if (labelOf(stated(*this, "stashAnim")) == Constants::INITIAL)
        if (auto inside = stated(*this, "folder")) inside->setHint(false);
    return PuzzleFrameBase::canDoAnything();
}

void StashPF::closeView() {
    stashChanged_.reset();
    // Opened once: it opens the rest of the way, which moves the second folder on. The view
    // closes before that segment could play, so it is not waited for.
    if (labelOf(folder) == Constants::ACT_1) {
        stepOn(folder);
        moveTo(folder, Constants::FINAL);
    }
    const std::string second = labelOf(folder2);
    if (second == Constants::ACT_2 || second == Constants::ACT_3) moveTo(folder2, Constants::ACT_1);
    if (folder && stashAnim && labelOf(stashAnim) != Constants::INITIAL) folder->setHint(true);
    folder.reset();
    folder2.reset();
    stashAnim.reset();
    PuzzleFrameBase::closeView();
}

}  // namespace Brimwald::script::puzzleframes
