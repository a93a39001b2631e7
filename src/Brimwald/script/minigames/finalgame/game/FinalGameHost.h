#pragma once
// What a level of the final game asks of the minigame that holds it: the active level number,
// the next level, the hiding and showing of the levels' clip sets, the end, the room clip, the
// level-change animation and what every minigame is handed.

#include <memory>

namespace platform {
class DisplayObjectContainer;
}
namespace puzzleAdventure::minigames {
class MinigameServices;
}

namespace Brimwald::script::minigames::finalgame {

class FinalGameHost {
public:
    virtual ~FinalGameHost() = default;
    virtual void setLevel(int level) = 0;
    virtual int level() const = 0;
    virtual void startSecondLevel() = 0;
    virtual void startThirdLevel() = 0;
    /// Sets every clip of a level's set (1 to 3) visible or invisible.
    virtual void showLevelContent(int level, bool show) = 0;
    virtual void theEnd() = 0;
    virtual std::shared_ptr<platform::DisplayObjectContainer> room() const = 0;
    /// "finalLevelAnim" once from its first to its last frame, back on frame 1.
    virtual void playLevelAnim() = 0;
    virtual puzzleAdventure::minigames::MinigameServices* hostServices() = 0;
};

}  // namespace Brimwald::script::minigames::finalgame
