#pragma once
// One of the twelve bulbs over its clip (labels "startOn".."endOn" and "startOff".."endOff", a
// child "hit" that takes taps) and its spark clip. A tap switches the bulb and its neighbours of
// `NEIGHBOR_ARRAY`, each by its own animation; the tapped bulb tells the minigame "stActvd" at
// the tap and "stChangd" when its own switch has ended.

#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
class DisplayObject;
}  // namespace platform

namespace puzzleAdventure::minigames::bulbs {

class Bulb : public sdk::core::BaseObject {
public:
    static constexpr const char* LABEL_START_ON = "startOn";
    static constexpr const char* LABEL_END_ON = "endOn";
    static constexpr const char* LABEL_START_OFF = "startOff";
    static constexpr const char* LABEL_END_OFF = "endOff";
    static constexpr const char* SPARK_START_LABEL = "start";
    static constexpr const char* SPARK_FINAL_LABEL = "final";
    static constexpr const char* NAME_HIT = "hit";
    static constexpr const char* STATE_ACTIVATED = "stActvd";
    static constexpr const char* STATE_CHANGED = "stChangd";
    /// Any switch of this bulb, tapped or not, has ended (the minigame waits for all of a move's).
    static constexpr const char* SWITCH_ENDED = "swEnded";
    static constexpr const char* CLICK_SOUND = "SND642";

    using Clip = std::shared_ptr<platform::MovieClip>;
    using List = std::vector<std::shared_ptr<Bulb>>;

    explicit Bulb(MinigameServices& services);
    ~Bulb() override;

    void init(int index, Clip content, Clip spark, bool state, std::shared_ptr<const List> bulbs);
    void destroy();

    int index() const { return index_; }
    const Clip& content() const { return content_; }
    bool state() const { return state_; }
    /// Stops a running switch (its switch does not happen) and shows the resting frame.
    void setState(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool animating() const { return animating_; }
    /// Switches over with the animation, without events.
    void changeState();

    /// A tap on "hit", as the clip reports it.
    void onClick();

private:
    void play(bool on, std::function<void()> onEnd);
    void stopAnimation();

    MinigameServices* services_;
    int index_ = 0;
    Clip content_, spark_;
    std::shared_ptr<platform::DisplayObject> hit_;
    bool state_ = false;
    bool enabled_ = false;
    bool animating_ = false;
    unsigned run_ = 0;
    std::shared_ptr<const List> bulbs_;
    HeldSound clickSound_;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::bulbs
