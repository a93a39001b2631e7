/*
 * Opens the agent's ward around its intro film. Until that film counts as shown, each opening
 * plays it and its callback sets the items, gives the remark, reports to the tutorial and grants
 * the award. Later openings only bring the items to the state the film leaves. The texts of a
 * letter not yet found are filled in from the panel's strings.
 */
#include "puzzleAdventure/locations/unique/AgentsWard.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/ItemPanel.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/Constants.h"

namespace puzzleAdventure::locations::unique {

using tools::Constants;

namespace {
// Does nothing when the holder is null, has no child of that name, or the child is not a text
// field.
void writeText(const std::shared_ptr<platform::DisplayObjectContainer>& holder, const char* field,
               const std::string& text) {
    if (auto target = holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName(field)) : nullptr)
        tools::Auxx::setText(*target, text);
}
}  // namespace

void AgentsWard::initGraphics() {
    LocationBase::initGraphics();
    wildGrass = steps_.stated("wildGrass");
    brainAnim = steps_.stated("brainAnim");
    // Tested before the film branch, so the label is the one the room was opened with.
    if (!StorySteps::isIn(brainAnim, Constants::FINAL))
        if (auto* panel = gamePanel()) panel->setMapButtonVisible(false);
    // The film counts as shown only once it has played to its end: a game quit while it plays
    // sees it again, with what follows it.
    if (!steps_.videoShown(VIDEO_ID)) {
        playVideo();
    } else {
        // Catches up when the film was shown but the items did not follow. The brain animation is
        // moved only from INITIAL, so a later state is not set back to ACT_1.
        StorySteps::ensure(wildGrass, Constants::FINAL);
        if (StorySteps::isIn(brainAnim, Constants::INITIAL)) StorySteps::putInto(brainAnim, Constants::ACT_1);
    }
    letter = steps_.stated("letter4");
    if (letter && !letter->isFound()) {
        auto picture = letter->getContent();
        auto holder =
            picture ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(picture->getChildByName("fieldTxt"))
                    : nullptr;
        // Without a world or a panel there are no strings to read, and the fields keep the text
        // they have.
        if (auto* panel = world() ? world()->panel() : nullptr) {
            writeText(holder, "txt", panel->getString("Letters", "letter4"));
            writeText(holder, "txt1", panel->getString("Letters", "letter4_0"));
        }
    }
}

void AgentsWard::playVideo() {
    // The item states are set first, so the remark, the tutorial and the award find the room as
    // the film leaves it.
    steps_.playVideo(VIDEO_ID, [this] {
        afterIntro();
        showHint();
        steps_.tutorialEvent(id);
        steps_.award(StorySteps::CLEAR_MIND, false);
    });
}

void AgentsWard::afterIntro() {
    StorySteps::putInto(wildGrass, Constants::FINAL);
    StorySteps::putInto(brainAnim, Constants::ACT_1);
}

void AgentsWard::showHint() { steps_.remark("finishScene"); }

void AgentsWard::closeView() {
    // The film's callback works on this room, so listening ends before the base class closes it.
    steps_.stopVideoListening();
    LocationBase::closeView();
}

}  // namespace puzzleAdventure::locations::unique
