#pragma once
// Stand-in: the sample minigame of the older rooms' room list. It is a
// two-stage minigame on the minigame base, so its room file decides everything: goal items
// (`itemToFind`), containers to fill first, rewards, the story state, the final animation.
// Its panel names it; the panel's win button ("btnWin", not an item) stands for the puzzle's
// own logic and wins it; the replay button puts its stated items back to their first state.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/ActivatingMinigame.h"

namespace puzzleAdventure::standIns {

class SampleMinigame : public minigames::ActivatingMinigame {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.standIns.SampleMinigame";
    static constexpr const char* WIN_BUTTON = "btnWin";
    static constexpr const char* TITLE = "txtTitle";

    // A close-up (until its own base is built) answers as one: the inventory stays, no skip,
    // no replay, its items decide whether it is worth a hint.
    bool needHideInventory() const override { return !isPuzzleFrame() && ActivatingMinigame::needHideInventory(); }
    bool canShowSkipBtn() const override { return !isPuzzleFrame() && ActivatingMinigame::canShowSkipBtn(); }
    bool isBtnReplay() const override { return !isPuzzleFrame(); }
    bool needCheckItems() const override { return isPuzzleFrame(); }
    void showQuestionMark() override {
        if (isPuzzleFrame()) MinigameBase::showQuestionMark();
        else ActivatingMinigame::showQuestionMark();
    }
    void onEnabledHintClick() override {
        if (isPuzzleFrame()) MinigameBase::onEnabledHintClick();
        else ActivatingMinigame::onEnabledHintClick();
    }
    /// A close-up opens with its entrance sound.
    void playOpeningSound() override {
        if (isPuzzleFrame()) playEntranceSound();
    }
    void initGraphics() override;
    void closeView() override;
    /// What the win button does: the win, then the final animation (or the closing without one).
    void win();
    /// Every unfound stated item of the puzzle but the final animation back to its first state.
    void replay() override;
    /// Goals reached before the final animation played: it plays first (its item may carry the
    /// reward, which then flies to the bar), and its end closes the minigame.
    void onFinalAnimEnd() override;
    /// A skip reaches no goal: the goals taken into the inventory are given as taken.
    void setFinalStates() override;

private:
    platform::ListenerHandle winClick_;
};

}  // namespace puzzleAdventure::standIns
