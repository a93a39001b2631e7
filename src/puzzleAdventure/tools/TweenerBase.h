#pragma once
// What the two property tweeners share: the word of situation flags that gates
// every tween, the frame-tick subscription with its elapsed time, start delays,
// the hiding of held display targets, stopping one target's tween and the
// cancellation of all tweens.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/events/EventDispatcher.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::tools {

class TweenerBase : public sdk::core::BaseObject {
public:
    /// Situation flags: a tween advances while at least one bit of its mask is set in the word.
    static constexpr unsigned FLAG_IN_GAME = 1;   // the running game is not paused
    static constexpr unsigned FLAG_PAUSE = 2;     // the running game is paused
    static constexpr unsigned FLAG_BOOK = 4;      // the journal is open
    static constexpr unsigned FLAG_UNPAUSED = 8;  // always

    /// Any object: display objects by their transform names, other objects by
    /// their declared or free numeric properties.
    using Target = std::shared_ptr<platform::Object>;
    using Callback = std::function<void()>;

    ~TweenerBase() override;

    void setFlag(unsigned bits, bool on);
    /// True when at least one bit of the mask is set.
    bool isFlagSet(unsigned mask) const { return (flags_ & mask) != 0; }
    unsigned flags() const { return flags_; }

    /// Advances on the frame tick of `source` and resets the word to FLAG_IN_GAME | FLAG_UNPAUSED.
    void registerEvents(platform::EventDispatcher& source);
    /// Ends the subscription, then cancels every tween, calling each callback; no end values are written.
    /// Tweens that those callbacks start stay in the list.
    void unregisterEvents(platform::EventDispatcher& source);

    /// Removes the first started tween of the target without its callback.
    void stopAnimation(const platform::Object* target);
    void stopAnimation(const Target& target) { stopAnimation(target.get()); }
    /// Tweens still in the list.
    std::size_t count() const;

    /// Advances every tween by the time since the previous advance.
    void advance();

    /// Numeric property access used by both tweeners; unknown names read 0.
    static double readProperty(platform::Object& target, const std::string& name);
    static void writeProperty(platform::Object& target, const std::string& name, double value);

protected:
    struct Tween {
        Target object;
        std::vector<std::string> names;
        Callback callback;
        unsigned mask = FLAG_IN_GAME;
        double delay = 0;
        bool begun = false;
        bool gone = false;
        virtual ~Tween() = default;
    };

    void add(std::shared_ptr<Tween> tween);
    /// Called once when the tween's delay has run out (or at once without a delay).
    virtual void begin(Tween& tween) = 0;
    /// Moves a begun tween by `stepMs`; true when it has finished.
    virtual bool move(Tween& tween, double stepMs) = 0;
    /// The frame rate of the subscribed source's stage; 25 when there is none.
    double frameRate() const;

private:
    void onEnterFrame(platform::Event& event);
    void finish(Tween& tween);
    void compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<platform::EventDispatcher*> sources_;
    unsigned flags_ = FLAG_IN_GAME | FLAG_UNPAUSED;
    double lastUpdateTime_ = 0;
    int passDepth_ = 0;
};

}  // namespace puzzleAdventure::tools
