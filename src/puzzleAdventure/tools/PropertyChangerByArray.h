#pragma once
// The array tweener: assigns precomputed values to named properties, one value
// of each list per step, 1 to 4 steps per frame tick by the elapsed time, so a
// slow tick catches up and no value is skipped. Flight paths play this way.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzleAdventure/tools/TweenerBase.h"

namespace puzzleAdventure::tools {

class PropertyChangerByArray : public TweenerBase {
public:
    using Interim = std::function<void()>;

    /// The single instance; a second construction throws std::logic_error.
    static PropertyChangerByArray& getInstance();
    PropertyChangerByArray();
    ~PropertyChangerByArray() override;

    /// One value list per name; the tween ends when the shortest list runs out.
    /// `time` has no effect. Interim pair i (step number, function) is taken for
    /// name i only; missing entries give pairs that never fire.
    void startAnimation(Target target, std::vector<std::string> names, std::vector<std::vector<double>> values,
                        double time = 0, double delay = 0, Callback callback = nullptr,
                        std::vector<int> interimSteps = {}, std::vector<Interim> interimFunctions = {},
                        unsigned mask = FLAG_IN_GAME);

protected:
    void begin(Tween&) override {}
    bool move(Tween& tween, double stepMs) override;

private:
    struct ArrayTween : Tween {
        std::vector<std::deque<double>> values;
        std::deque<std::pair<int, Interim>> interim;
        int frameCounter = 0;
    };
};

}  // namespace puzzleAdventure::tools
