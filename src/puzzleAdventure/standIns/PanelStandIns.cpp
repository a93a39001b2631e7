#include "puzzleAdventure/standIns/PanelStandIns.h"

#include <algorithm>

namespace puzzleAdventure::standIns {

InventoryStandIn::InventoryStandIn(Content content, const platform::Value& params)
    : IGamePanelLogic(std::move(content), params) {}

void InventoryStandIn::activate(const std::string&) {
    auto* clip = dynamic_cast<platform::MovieClip*>(content().get());
    if (!clip) return;
    const auto& labels = clip->currentLabels();
    if (std::any_of(labels.begin(), labels.end(), [](const auto& l) { return l.name == SHOW_LABEL; }))
        clip->gotoAndPlay(SHOW_LABEL);
}

std::string InventoryStandIn::deactivate() {
    if (auto* clip = dynamic_cast<platform::MovieClip*>(content().get())) clip->stop();
    return "";
}

GoalsBannerStandIn::GoalsBannerStandIn(std::shared_ptr<platform::DisplayObjectContainer> clip)
    : clip_(std::move(clip)) {}

void GoalsBannerStandIn::onGoalsUpdated(const std::string& goals) { Log("Goals banner stand-in: goals " + goals); }

void GoalsBannerStandIn::restarShowtGoal() {
    ++replays_;
    Log("The goal banner is shown again.");
}

void GoalsBannerStandIn::clean() { clip_.reset(); }

}  // namespace puzzleAdventure::standIns
