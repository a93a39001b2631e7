/*
 * Hides the clips of the gold and silver parts once both labels are FINAL, checking on opening, on
 * each label change and on settling.
 */
#include "Brimwald/script/puzzleframes/WardrobePF.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpItems.h"
#include "puzzleAdventure/tools/Constants.h"

namespace Brimwald::script::puzzleframes {

using namespace puzzleAdventure::puzzleframes::unique::closeUpItems;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::tools::Constants;

void WardrobePF::linkItems() {
    gold_ = link("goldPartCont");
    silver_ = link("silverPartCont");
    hear(gold_, StatedItem::LABEL_CHANGED_EVENT, [this] { hideFittedParts(); });
    hear(silver_, StatedItem::LABEL_CHANGED_EVENT, [this] { hideFittedParts(); });
}

// Parts fitted on an earlier visit may send no new label change, so the check is also made here.
void WardrobePF::onOpened() { hideFittedParts(); }

void WardrobePF::hideFittedParts() {
    if (labelOf(gold_) != Constants::FINAL || labelOf(silver_) != Constants::FINAL) return;
    for (const Stated& part : {gold_, silver_})
        if (part->content()) part->content()->setVisible(false);
}

void WardrobePF::settle() {
    // Needs both items, so it runs before they are let go.
    hideFittedParts();
    gold_.reset();
    silver_.reset();
}

}  // namespace Brimwald::script::puzzleframes
