#pragma once
// A bubble of a geyser's jet: it leaves the nozzle fast along the jet, slows down to a stop,
// rises steadily, grows and fades out after 50 frames. Its picture is the packages' "bubble_mc",
// tinted white.

#include "puzzleAdventure/minigames/aquarium/particles/BaseParticle.h"

namespace puzzleAdventure::minigames::aquarium::particles {

class GeyzerParticle : public BaseParticle {
public:
    static constexpr int LEFT_DIRECT = 1;
    static constexpr int RIGHT_DIRECT = -1;
    static constexpr double X_RANDOM_STEP_MIN = 1, X_RANDOM_STEP_MAX = 5;
    static constexpr double Y_RANDOM_STEP_MIN = 4, Y_RANDOM_STEP_MAX = 9;
    static constexpr double X_RANDOM_SPEED_MIN = 15, X_RANDOM_SPEED_MAX = 20;
    static constexpr double Y_RANDOM_SPEED_MIN = 1, Y_RANDOM_SPEED_MAX = 3;
    static constexpr double ACC_RANDOM_MIN = 0.2, ACC_RANDOM_MAX = 0.4;
    static constexpr double SCALE_RANDOM_SPEED_MIN = 0.45, SCALE_RANDOM_SPEED_MAX = 0.55;
    static constexpr double SCALE_STEP = 0.04;
    static constexpr double ALPHA_STEP = -0.02;
    static constexpr const char* SYMBOL = "bubble_mc";

    /// With the picture of "bubble_mc" from whichever package defines it (none when none does).
    GeyzerParticle();
    /// With the picture given (tests, benchmarks).
    explicit GeyzerParticle(std::shared_ptr<platform::DisplayObject> content);

    int direct = LEFT_DIRECT;
    double alphaStep() const { return alphaStep_; }
    double scaleStep() const { return scaleStep_; }
    double acc() const { return acc_; }

    void initParticle(double x, double y) override;
    void updateParticle() override;
    bool isDead() const override { return alpha() <= 0; }

    /// A fresh "bubble_mc", white, taking no pointer input; none when no package defines it.
    static std::shared_ptr<platform::DisplayObject> makePicture();

private:
    double alphaStep_ = ALPHA_STEP, scaleStep_ = SCALE_STEP, acc_ = 0;
    // Counts the updates: the opacity reaches 0 after exactly 50 of them, whatever the rounding.
    int updates_ = 0;
};

}  // namespace puzzleAdventure::minigames::aquarium::particles
