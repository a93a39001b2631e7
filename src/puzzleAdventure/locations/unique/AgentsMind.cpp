/*
 * Runs the agent's dream room and the end of the story. Listeners on `simbol` and `hose` move the
 * hint items, and `water` in FINAL presses the way to the ward. The room closes along two paths
 * that share `releaseItems`: `closeView` shows the panel again, while `playVideoOnFinalGamePassed`
 * goes straight to the base class once the outro starts, so that the panel stays hidden.
 */
#include "puzzleAdventure/locations/unique/AgentsMind.h"

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using items::StatedItem;
using tools::Constants;

namespace {
// A missing picture or a name it does not hold is passed over.
void removeClip(const std::shared_ptr<platform::MovieClip>& picture, const char* name) {
    if (!picture) return;
    if (auto clip = picture->getChildByName(name)) picture->removeChild(clip.get());
}
}  // namespace

void AgentsMind::initGraphics() {
    LocationBase::initGraphics();
    water = steps_.stated("water");
    if (water)
        waterActivated_ = water->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
            if (!StorySteps::isIn(water, Constants::FINAL)) return;
            // Works once: the handle is dropped before the press. Slot 0 may still hold the
            // delayed press set at the opening, which would otherwise press the same way a second
            // time.
            waterActivated_.reset();
            steps_.cancel(0);
            steps_.press(TO_AGENTS_WARD);
        });
    hose = steps_.stated("hose");
    if (hose)
        hoseActivated_ = hose->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
            // With the hint in FINAL, `onSimbolChanged` no longer touches it.
            if (StorySteps::isIn(hose, Constants::ACT_2))
                StorySteps::ensure(steps_.stated("hoseHint"), Constants::FINAL);
        });
    simbol = steps_.stated("simbol");
    if (simbol) {
        simbolChanged_ =
            simbol->listen(StatedItem::LABEL_CHANGED_EVENT, *this, [this](platform::Event&) { onSimbolChanged(); });
        simbolActivated_ = simbol->listen(StatedItem::LABEL_ACTIVATED_EVENT, *this, [this](platform::Event&) {
            // Activation in another state is ignored; both hints are finished together at ACT_2.
            if (!StorySteps::isIn(simbol, Constants::ACT_2)) return;
            StorySteps::putInto(steps_.stated("fireHint"), Constants::FINAL);
            StorySteps::putInto(steps_.stated("symbolHint"), Constants::FINAL);
        });
    }
    // The symbol's automatic first state passed before the script listened.
    if (!steps_.visited()) onSimbolChanged();
    // The dream is solved but the ward is not: back to the ward.
    if (StorySteps::isIn(hose, Constants::FINAL) &&
        !StorySteps::isIn(steps_.statedIn("agentsWard", "brainAnim"), Constants::FINAL))
        steps_.later(0, TIMING, [this] { steps_.press(TO_AGENTS_WARD); });
    // Stays null without a view, and `removeClip` accepts that.
    auto picture = view ? view->getLocationMov() : nullptr;
    // The two branches take away opposite clips: `papers_D` goes once the laboratory's film has
    // been shown, `papers1_D` before that.
    if (steps_.videoShown(LABORATORY_VIDEO)) {
        enableAllItems(true);
        StorySteps::putInto(steps_.stated("rene"), Constants::ACT_1);
        steps_.remark("finishVideo");
        steps_.award(StorySteps::FEARLESS);
        removeClip(picture, "papers_D");
    } else {
        removeClip(picture, "papers1_D");
    }
}

// Does not look at the symbol's own label: whatever the change, the hose hint goes to ACT_1 unless
// it is already in FINAL. This is why the first opening can call it directly.
void AgentsMind::onSimbolChanged() {
    auto hint = steps_.stated("hoseHint");
    if (hint && !StorySteps::isIn(hint, Constants::FINAL)) StorySteps::putInto(hint, Constants::ACT_1);
}

// Leaves `outroStarted_` out, since both callers drop that handle themselves. Cancelling slot 0
// keeps a delayed press from firing after the room has closed.
void AgentsMind::releaseItems() {
    hoseActivated_.reset();
    hose.reset();
    simbolChanged_.reset();
    simbolActivated_.reset();
    simbol.reset();
    waterActivated_.reset();
    water.reset();
    steps_.cancel(0);
}

void AgentsMind::closeView() {
    // Undoes the hiding done for the finale, in case the room closes before the outro has started.
    if (auto* panel = runningPanel()) panel->setVisible(true);
    releaseItems();
    outroStarted_.reset();
    LocationBase::closeView();
}

void AgentsMind::playVideoOnFinalGamePassed() {
    // Panel and picture are hidden first, while the room itself stays open until playback begins.
    if (auto* panel = gamePanel()) panel->setVisible(false);
    if (view)
        if (auto picture = view->getLocationMov()) picture->setVisible(false);
    auto* flow = registry();
    auto* videos = flow ? flow->videoPlayer() : nullptr;
    // The listener has to be in place before `endStory` below, or the start of the outro could be
    // missed.
    if (videos)
        outroStarted_ =
            videos->playbackEvents().listen(VideoPlaybackEvent::PLAYBACK_STARTED, *this, [this](platform::Event&) {
                outroStarted_.reset();
                // The panel stays hidden: the mind's own closing is skipped.
                releaseItems();
                LocationBase::closeView();
            });
    // The outro over the game window, and in the base game the quiz question after it.
    if (flow) flow->endStory();
}

}  // namespace puzzleAdventure::locations::unique
