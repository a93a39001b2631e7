/*
 * Ties a set of listeners to the items and rooms around this scene when its graphics are built,
 * and drops them all again on closing. The glue's pickup is handed straight to TableSidePF, the
 * cache reaching its last state starts the arms, and a win in either table close-up may move the
 * player on. The items and rooms found here are held from initGraphics to closeView, so a new
 * opening looks them up afresh.
 */
#include "puzzleAdventure/locations/unique/TycoonsMind2.h"

#include <tuple>
#include <utility>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/IDynamicItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/puzzleframes/unique/TableSidePF.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

void TycoonsMind2::initGraphics() {
    LocationBase::initGraphics();
    glue = getItem("glue");
    if (glue)
        glueFound_ = glue->listen(items::FindableItem::ITEM_FOUND_ANIM_START, *this,
                                  [this](platform::Event&) { puzzleframes::unique::TableSidePF::glueTaken(*this); });
    cache = steps_.stated("cache");
    // A cache already past its first state gets no listener, so a later visit does not start the
    // arms again.
    if (StorySteps::isIn(cache, Constants::INITIAL))
        cacheChanged_ = cache->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) {
            // A label short of FINAL leaves the listener waiting for the next change. At FINAL it
            // is dropped before the arms start.
            if (!StorySteps::isIn(cache, Constants::FINAL) || arms_.running()) return;
            cacheChanged_.reset();
            arms_.start([this] { onArmsDone(); });
        });
    auto porch = steps_.room("porch");
    auto* porchRecord = porch ? porch->getSaveData() : nullptr;
    // onArmsDone marks the porch visited, and the next opening reads that mark here. A shelf
    // beyond INITIAL keeps its own progress.
    if (porchRecord && porchRecord->isVisited()) {
        auto shelf = steps_.statedIn("pfShelf", "shelfContainer");
        if (StorySteps::isIn(shelf, Constants::INITIAL)) StorySteps::putInto(shelf, Constants::ACT_1);
    }
    auto listenWin = [this](const char* id) {
        auto closeUp = steps_.room(id);
        platform::ListenerHandle handle;
        if (closeUp)
            handle = closeUp->listen(minigames::MinigameBase::MINIGAME_WIN, *this,
                                     [this](platform::Event&) { onCloseUpWon(); });
        return std::make_pair(closeUp, std::move(handle));
    };
    std::tie(tableSide, tableSideWon_) = listenWin("pfTableSide");
    std::tie(tableTop, tableTopWon_) = listenWin("pfTableTop");
}

void TycoonsMind2::onCloseUpWon() {
    // Both close-ups report here, so the ward's cache2 tells whether a task is still open; short
    // of FINAL the player stays.
    if (!StorySteps::isIn(steps_.statedIn(WARD, "cache2"), Constants::FINAL)) return;
    if (auto* flow = registry()) flow->takeWay(*this, WARD);
    closeView();
}

void TycoonsMind2::onArmsDone() {
    auto porch = steps_.room("porch");
    if (!porch) return;
    if (auto* record = porch->getSaveData()) record->setVisited(true);
    porch->repairBeforeHint();
}

void TycoonsMind2::closeView() {
    glueFound_.reset();
    glue.reset();
    tableSideWon_.reset();
    tableTopWon_.reset();
    tableSide.reset();
    tableTop.reset();
    arms_.stop();
    cacheChanged_.reset();
    cache.reset();
    // Input is given back without asking whether the arms were still running, so leaving in the
    // middle of them keeps the panel usable.
    panel_.setInput(true);
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
