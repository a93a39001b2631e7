#pragma once
// One place of the memories chain: its fixed coordinates (where ball i was made, for cell i)
// and the ball clip standing in it now, if any. Cell order is chain order.

#include <memory>

namespace platform {
class MovieClip;
}

namespace Brimwald::script::minigames::memories {

struct BallCell {
    double currentBall_X = 0;
    double currentBall_Y = 0;
    std::shared_ptr<platform::MovieClip> currentBall;
};

}  // namespace Brimwald::script::minigames::memories
