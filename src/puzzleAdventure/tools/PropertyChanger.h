#pragma once
// The linear tweener: moves named numeric properties from the value they have
// when a tween begins to end values over a duration, by elapsed time. A tween
// ends when one property passes its end value or, at the latest, when its own
// elapsed time reaches the duration (at the first advance for a duration of 0),
// so tweens that move nothing still finish and call back. An eased tween follows its curve
// from the start values by its own elapsed time and ends on its duration; either kind writes
// its end values exactly at its end, and `FLAG_UNPAUSED` lets it run through a pause (real
// time). `stopAnimation` drops a tween without its callback.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzleAdventure/tools/Easing.h"
#include "puzzleAdventure/tools/TweenerBase.h"

namespace puzzleAdventure::tools {

class PropertyChanger : public TweenerBase {
public:
    /// The single instance; a second construction throws std::logic_error.
    static PropertyChanger& getInstance();
    PropertyChanger();
    ~PropertyChanger() override;

    /// `names` and `endVals` are parallel; `time` and `delay` in ms. Without a delay
    /// the start values are read now, otherwise when the delay has run out.
    void startAnimation(Target target, std::vector<std::string> names, std::vector<double> endVals, double time,
                        double delay = 0, Callback callback = nullptr, unsigned mask = FLAG_IN_GAME);

    /// The same along a curve; `Ease::Linear` here moves by the share of time, not by speed.
    void startEased(Target target, std::vector<std::string> names, std::vector<double> endVals, double time, Ease ease,
                    double delay = 0, Callback callback = nullptr, unsigned mask = FLAG_IN_GAME);

protected:
    void begin(Tween& tween) override;
    bool move(Tween& tween, double stepMs) override;

private:
    struct LinearTween : Tween {
        std::vector<double> endVals, curVals, speed, startVals;
        std::optional<Ease> ease;
        double time = 0;
        double run = 0;
    };
};

}  // namespace puzzleAdventure::tools
