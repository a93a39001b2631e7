#pragma once
// The arms that reach out of a room once its last riddle is done: the item "arms" plays on to
// its end by itself while the room, its way back and the panel's controls are shut (the
// control layer fades out and in again). A room left in the middle gets the panel back at once.

#include <functional>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/unique/PanelControls.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class ArmsInterlude {
public:
    static constexpr double PANEL_ANIM_TIME = 300;
    static constexpr const char* ARMS = "arms";

    ArmsInterlude(LocationBase& location, StorySteps& steps) : location_(location), steps_(steps), panel_(location) {}

    /// Starts the interlude; `done` runs once the arms reach their end and everything is back.
    void start(std::function<void()> done);
    bool running() const { return armsChanged_.connected(); }
    /// The room closes: no more listening, and a panel left shut comes back.
    void stop();

private:
    void finish();
    LocationBase& location_;
    StorySteps& steps_;
    PanelControls panel_;
    StorySteps::Stated arms;
    platform::ListenerHandle armsChanged_;
    std::function<void()> done_;
};

}  // namespace puzzleAdventure::locations::unique
