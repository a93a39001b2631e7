/*
 * Keeps the banner's clip until clean and answers goal updates and replay requests with log lines,
 * counting the replays.
 */
#include "puzzleAdventure/standIns/PanelStandIns.h"

namespace puzzleAdventure::standIns {

GoalsBannerStandIn::GoalsBannerStandIn(std::shared_ptr<platform::DisplayObjectContainer> clip)
    : clip_(std::move(clip)) {}

void GoalsBannerStandIn::onGoalsUpdated(const std::string& goals) { Log("Goals banner stand-in: goals " + goals); }

void GoalsBannerStandIn::restarShowtGoal() {
    ++replays_;
    Log("The goal banner is shown again.");
}

// From here on clip() returns null; the replay count stays.
void GoalsBannerStandIn::clean() { clip_.reset(); }

}  // namespace puzzleAdventure::standIns
