#pragma once
// Stand-ins for the parts of the running game that are not built yet, all in one
// place: the game panel (it shows the play time the game clock hands it) and the
// game flow's first location (it shows the id of the room it stands for).

#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace puzzleAdventure::standIns {

class GamePanelStandIn {
public:
    /// Adds the panel's read-out to `layer`.
    explicit GamePanelStandIn(const std::shared_ptr<platform::DisplayObjectContainer>& layer);
    ~GamePanelStandIn();
    /// The clock's tick: the play time in seconds and the time the hints ran out.
    void onTimeChanged(double gameTime, double zeroHintTime);
    double shownTime() const { return gameTime_; }

private:
    std::shared_ptr<platform::TextField> readout_;
    double gameTime_ = 0;
};

/// Opens the profile's last location (or the room list's default room) as a named panel
/// on the location layer; answers the id shown.
std::string startFlowStandIn(const std::shared_ptr<platform::DisplayObjectContainer>& locationLayer,
                             const std::string& lastLocation);

}  // namespace puzzleAdventure::standIns
