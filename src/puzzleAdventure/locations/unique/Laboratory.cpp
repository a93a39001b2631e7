#include "puzzleAdventure/locations/unique/Laboratory.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/MinigameButton.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

namespace {
constexpr const char* MAIN_TABLE_PF = "pfMainTable";
}

void Laboratory::initGraphics() {
    LocationBase::initGraphics();
    containerDeviceCable = steps_.stated("containerDeviceCable");
    if (containerDeviceCable) {
        cableChanged_ = containerDeviceCable->listen(StatedItem::LABEL_CHANGED_EVENT, *this,
                                                     [this](platform::Event&) { onCableChanged(); });
        cableActivated_ =
            containerDeviceCable->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
                if (StorySteps::isIn(containerDeviceCable, "act_3"))
                    StorySteps::advance(steps_.statedIn(MAIN_TABLE_PF, "finalAnim"));
            });
    }
    pfMainTableBtn = getItem(NAME_MAIN_TABLE_BTN);
    if (pfMainTableBtn)
        tableComplete_ = pfMainTableBtn->listen(items::MinigameButton::TARGET_MINIGAME_COMPLETE, *this,
                                                [this](platform::Event&) { onMainTableComplete(); });
    auto tube = steps_.stated("tube");
    if (!StorySteps::isIn(steps_.statedIn("cave", "frozenPipe"), Constants::INITIAL) &&
        StorySteps::isIn(tube, Constants::INITIAL))
        StorySteps::advance(tube);
    // The table was solved but the film never ended (the game was quit while it played).
    if (steps_.isSolved(MAIN_TABLE_PF) && !steps_.videoShown(VIDEO_ID_1)) {
        enableAllItems(false);
        onMainTableComplete();
    }
    if (!steps_.visited()) steps_.award(StorySteps::LAB_RAT, false);
}

void Laboratory::onMainTableComplete() {
    StorySteps::putInto(containerDeviceCable, "act_4");
    enableBtnBack(false);
    enableAllItems(false);
    if (auto* panel = gamePanel()) panel->setMapButtonEnabled(false);
}

void Laboratory::onCableChanged() {
    // The cable's last animation has played; it runs on into its final state by itself.
    if (StorySteps::isIn(containerDeviceCable, "act_4")) playVideo(VIDEO_ID_1);
}

void Laboratory::playVideo(const std::string& videoId) {
    auto* flow = registry();
    auto* save = steps_.profile();
    // Every save from now on resumes the profile in the agent's mind.
    if (save && flow) save->setChainedLocation(flow->getLocationId(ROOM_ID_AGENTS_MIND));
    steps_.playVideoThenGo(videoId, TIMING, ROOM_ID_AGENTS_MIND, [this] {
        if (auto* profileNow = steps_.profile()) profileNow->setChainedLocation(std::nullopt);
    });
    enableAllItems(true);
    // The way out stays locked until the move, also when an entry's disable-all held it.
    enableBtnBack(false);
}

void Laboratory::closeView() {
    cableChanged_.reset();
    cableActivated_.reset();
    containerDeviceCable.reset();
    tableComplete_.reset();
    pfMainTableBtn.reset();
    steps_.stopVideoListening();
    steps_.cancel(0);
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
