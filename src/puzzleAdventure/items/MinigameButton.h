#pragma once
// The hot spot that opens a minigame or a close-up over its room, which stays open
// beneath. It takes every tap, whatever the cursor carries; once the target is won
// (no longer available) it hides, runs its on-found actions and says so. It looks again at
// its target when the target says it was won ("availabilityChanged") and when the won game
// ends ("mgWin").

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/LocationButton.h"

namespace puzzleAdventure::items {

class MinigameButton : public LocationButton {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.MinigameButton";
    static constexpr const char* TARGET_MINIGAME_COMPLETE = "target_minigame_complete";
    static constexpr const char* MINIGAME_WIN = "mgWin";

    bool isCorrectMouseItem(bool click = false) override;
    void onMouseAction() override;
    /// The target minigame's record says solved; true for a target that is no minigame.
    bool isTargetMinigameComplete() const;
    /// Work at the minigame step: the target minigame is unsolved and has work itself.
    bool offersWork(WorkStep step, const data::InventoryData* held) const override;
    /// The target when it is a minigame or a close-up; none otherwise.
    std::shared_ptr<ItemHost> getTargetMinigame() const;
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onLocationWasClosed() override;

protected:
    bool enablesTargets() const override { return isTargetMinigameComplete(); }
    void onTargetGone() override;
    void showMinigameAfterComplete() override;
    /// Opens the target over this room unless it is open already.
    void openTarget();

private:
    platform::ListenerHandle targetWin_;
};

}  // namespace puzzleAdventure::items
