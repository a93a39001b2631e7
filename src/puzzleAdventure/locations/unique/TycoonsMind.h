#pragma once
// The tycoon's mind. Its first opening plays its film; the typewriter won sends the player back
// to the ward when it was the mind's last task, else the panel comes back and the mind stays.
// A game resumed here with both tasks done leaves for the ward shortly after the opening.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/PanelControls.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class TycoonsMind : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.TycoonsMind";
    static constexpr const char* VIDEO_ID_1 = "vTycoonsMind_01";
    static constexpr const char* TYPEWRITER = "mgTypewriter";
    static constexpr const char* WARD = "tycoonsWard";
    static constexpr double TIMING = 800;

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    /// Whether both of the mind's tasks are done (the ward's cache finished).
    bool tasksDone() const;
    void toWard();
    StorySteps steps_{*this};
    PanelControls panel_{*this};
    std::shared_ptr<LocationBase> typewriter;
    platform::ListenerHandle typewriterWon_;
};

}  // namespace puzzleAdventure::locations::unique
