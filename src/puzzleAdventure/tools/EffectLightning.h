#pragma once
// A lightning bolt drawn as a random walk from the top of the screen, then a grey
// flash with the bolt in black, every `whenShow` frames on average (each interval
// drawn around the one before). One lightning at a time, for the whole program; it
// counts frames on the dispatcher the location registers and does not follow the
// game's pause. A `whenShow` of 0 or less is no lightning, and an interval never
// drifts below `MIN_INTERVAL` frames, so strikes never strobe.
//
//   auto& lightning = EffectLightning::getInstance();
//   lightning.registerEvents(*view->content());
//   lightning.startAnimation({roomClip->getChildByName("sky"), 50});
//   lightning.unregisterEvents(*view->content());

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/tools/EffectRain.h"

namespace platform {
class Shape;
}

namespace puzzleAdventure::tools {

class EffectLightning : public sdk::core::BaseObject {
public:
    static constexpr double FIELD_WIDTH = 1024, FIELD_HEIGHT = 768;
    static constexpr int STRIKE_FRAMES = 24;
    static constexpr int MAX_BOLT_STEPS = 1000;
    static constexpr int MIN_INTERVAL = 25;

    static EffectLightning& getInstance();
    /// Throws std::logic_error when an instance exists already.
    EffectLightning();
    ~EffectLightning() override;

    void registerEvents(platform::EventDispatcher& dispatcher);
    /// Stops counting and stops the lightning.
    void unregisterEvents(platform::EventDispatcher& dispatcher);
    void startAnimation(const GroupEffectParams& params);
    /// Removes the flash and the bolt, ends any strike and forgets the parameters.
    void stopAnimation();

    bool striking() const { return striking_; }
    int strikeFrame() const { return strikeFrame_; }
    double interval() const { return whenShow_; }
    long frameCount() const { return frames_; }
    const std::shared_ptr<platform::Shape>& bolt() const { return bolt_; }
    const std::shared_ptr<platform::Shape>& flash() const { return flash_; }
    /// The random source in [0, 1); tests give their own.
    void setRandom(std::function<double()> random) { random_ = std::move(random); }

    /// A whole number from 0 to n - 1, the ends half as likely.
    int random(int n);
    /// The next interval around `w`: w / 2 to 3w / 2, never below MIN_INTERVAL.
    double nextInterval(double w);

private:
    void onFrame();
    void strikeStep();
    void drawBolt();
    void removeFromContainer(std::shared_ptr<platform::Shape>& shape);

    std::weak_ptr<platform::DisplayObjectContainer> container_;
    double whenShow_ = 0;
    long frames_ = 0;
    bool active_ = false;
    bool striking_ = false;
    int strikeFrame_ = 0;
    std::shared_ptr<platform::Shape> flash_;
    std::shared_ptr<platform::Shape> bolt_;
    int runCounter_ = 0, runLength_ = 0, turnSize_ = 0, turnSign_ = 0;
    platform::EventDispatcher* source_ = nullptr;
    platform::ListenerHandle frame_;
    std::function<double()> random_;
};

}  // namespace puzzleAdventure::tools
