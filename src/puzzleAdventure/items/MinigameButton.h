#pragma once
// The hot spot that opens a minigame or a close-up over its room, which stays open
// beneath. It takes every tap, whatever the cursor carries; once the target is won
// (no longer available) it hides, runs its on-found actions and says so.

#include "puzzleAdventure/items/LocationButton.h"

namespace puzzleAdventure::items {

class MinigameButton : public LocationButton {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.MinigameButton";
    static constexpr const char* TARGET_MINIGAME_COMPLETE = "target_minigame_complete";

    bool isCorrectMouseItem(bool click = false) override;
    void onMouseAction() override;
    /// The target minigame's record says solved; true for a target that is no minigame.
    bool isTargetMinigameComplete() const;
    /// Work at the minigame step: the target minigame is unsolved and has work itself.
    bool offersWork(WorkStep step, const data::InventoryData* held) const override;

protected:
    bool enablesTargets() const override { return isTargetMinigameComplete(); }
    void onTargetGone() override;
    void showMinigameAfterComplete() override;
    /// Opens the target over this room unless it is open already.
    void openTarget();
};

}  // namespace puzzleAdventure::items
