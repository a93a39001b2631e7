#pragma once
// Stand-ins for what the game panel holds before its own parts exist: the inventory bar
// (the content of every ordinary scene: it only plays the shared clip's "show" segment)
// and the goals banner (it logs what it is asked to show).

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::standIns {

class InventoryStandIn : public gamePanel::IGamePanelLogic {
public:
    static constexpr const char* SHOW_LABEL = "show";

    InventoryStandIn(Content content, const platform::Value& params = {});
    /// Ignores the label and shows its own segment.
    void activate(const std::string& label) override;
    std::string deactivate() override;
    bool needHide() const override { return true; }
};

class GoalsBannerStandIn : public sdk::core::BaseObject {
public:
    explicit GoalsBannerStandIn(std::shared_ptr<platform::DisplayObjectContainer> clip);
    /// An "add_book_goal" text: added ids, "|", completed ids.
    void onGoalsUpdated(const std::string& goals);
    void restarShowtGoal();
    void clean();
    const std::shared_ptr<platform::DisplayObjectContainer>& clip() const { return clip_; }
    int replays() const { return replays_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> clip_;
    int replays_ = 0;
};

}  // namespace puzzleAdventure::standIns
