#pragma once
// One arrow of the frogs over its clip and its click area (the child "<clip>hit" of
// "arrowsHits", whose own child "hit" takes the clicks). Armed, it lights its area under the
// pointer and tells the minigame of a press; its ten-frame press animation's time tells the end.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::frogs {

class FrogsMG;

class Arrow : public sdk::core::BaseObject {
public:
    static constexpr int TYPE_UP = 0;
    static constexpr int TYPE_RIGHT = 1;
    static constexpr int TYPE_DOWN = 2;
    static constexpr int TYPE_LEFT = 3;
    /// The press animation: frames 1 to 10 at 25 frames a second.
    static constexpr int LAST_FRAME = 10;
    static constexpr double PRESS_TIME = 400;
    static constexpr double HIT_ALPHA_OVER = 0.5;
    static constexpr double HIT_ALPHA_OUT = 0.01;

    Arrow(const std::string& clipName, int type, FrogsMG& game);
    ~Arrow() override;

    void addListeners();
    void removeListeners();
    bool armed() const { return !listeners_.empty(); }
    /// Plays frames 1 to 10 once, then `onEnd`.
    void playPress(std::function<void()> onEnd);
    /// Stops the press animation; its end does not run.
    void clean();
    /// The pointer leaves the click area: default cursor, the areas plain.
    void onOut();

    int type() const { return type_; }
    int stepX() const { return x_; }
    int stepY() const { return y_; }
    const std::shared_ptr<platform::MovieClip>& body() const { return body_; }
    const std::shared_ptr<platform::DisplayObject>& arrowHit() const { return arrowHit_; }
    const std::shared_ptr<platform::DisplayObject>& hit() const { return hit_; }

private:
    void onOver();
    void endPress(unsigned press);

    FrogsMG& game_;
    int type_;
    int x_ = 0, y_ = 0;
    std::shared_ptr<platform::MovieClip> body_;
    std::shared_ptr<platform::DisplayObject> arrowHit_;
    std::shared_ptr<platform::DisplayObject> hit_;
    std::function<void()> pressEnd_;
    /// Counts the presses; an end that finds another count (a clean came between) is dropped.
    unsigned press_ = 0;
    HeldSound soundOver_, soundPress_;
    std::vector<platform::ListenerHandle> listeners_;

    friend class FrogsMG;
};

}  // namespace puzzleAdventure::minigames::frogs
