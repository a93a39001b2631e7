#pragma once
// Stand-in for the running game's pause handler, which is not built yet: on
// "game_pause" with true it sets FLAG_PAUSE and clears FLAG_IN_GAME on both
// tweeners, and does the reverse with false. The journal switch sets FLAG_BOOK
// through `setBook`.

#include "platform/events/Event.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {

class TweenPauseSwitch : public sdk::core::BaseObject {
public:
    /// Starts listening to "game_pause" on the bus.
    TweenPauseSwitch();
    ~TweenPauseSwitch() override;

    static void setPaused(bool paused);
    static void setBook(bool open);

private:
    void onPause(platform::Event& event);
};

}  // namespace puzzleAdventure::tools
