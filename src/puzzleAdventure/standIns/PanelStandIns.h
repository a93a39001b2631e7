#pragma once
// Stand-in for what the game panel holds before its own part exists: the goals banner
// (it logs what it is asked to show).

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/IGamePanelLogic.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::standIns {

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
