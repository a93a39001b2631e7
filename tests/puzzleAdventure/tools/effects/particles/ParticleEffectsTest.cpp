/*
 * Checks how four particle effects move their particles: sparks on given points, rising stars,
 * falling leaves and snow in the wind. The tests build effects on a shared parent clip, lift the
 * pause that init leaves on, run the clock and read positions, steps and alpha. Much of this comes
 * from random draws, so many checks use ranges, and the fixture seeds the generator to repeat the
 * same draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/time/Random.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/support/EffectsArt.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/effects/particles/Leafs.h"
#include "puzzleAdventure/tools/effects/particles/Snowfall.h"
#include "puzzleAdventure/tools/effects/particles/Sparks.h"
#include "puzzleAdventure/tools/effects/particles/Stars.h"

using puzzleAdventure::tools::effects::particles::Leaf;
using puzzleAdventure::tools::effects::particles::Leafs;
using puzzleAdventure::tools::effects::particles::ParticleEffectBase;
using puzzleAdventure::tools::effects::particles::Snowfall;
using puzzleAdventure::tools::effects::particles::Snowflake;
using puzzleAdventure::tools::effects::particles::Sparks;
using puzzleAdventure::tools::effects::particles::Star;
using puzzleAdventure::tools::effects::particles::Stars;

namespace {

class ParticleEffectsTest : public ::testing::Test {
protected:
    ParticleEffectsTest() {
        // Seeded before an effect draws its first values; the leaf test counts how many leaves
        // move and needs the same draw each time.
        platform::Random::seed(36);
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        test::loadEffectsArt(dir, fw);
        fw.stage->addChild(parent);
    }
    std::shared_ptr<Sparks> sparks(const std::string& coords, const std::string& symbol = "") {
        auto effect = std::make_shared<Sparks>();
        effect->setParticleName(symbol);
        effect->getPositionsFromString(coords);
        // The 99 is there to be ignored: sparks take their number from the positions, which have
        // to be set before init.
        effect->init(parent, 99, 1, std::nullopt, nullptr, std::nullopt, ParticleEffectBase::UPDATE_ON_TIMER, 20);
        return effect;
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
};

}  // namespace

// Content gives odd, empty and trailing-";" texts: every point is kept, a missing y is 0.
TEST_F(ParticleEffectsTest, sparkPositionsComeInPairsAndAMissingValueReadsZero) {
    struct Case {
        const char* coords;
        std::vector<platform::Point> points;
    };
    const std::vector<Case> cases = {
        {"63;28;58;75", {{63, 28}, {58, 75}}},
        {"77;-35;140;10;50;45", {{77, -35}, {140, 10}, {50, 45}}},
        {"77;-35;140", {{77, -35}, {140, 0}}},
        {"22;94;68;230;", {{22, 94}, {68, 230}, {0, 0}}},
        {"", {{0, 0}}},
    };
    for (const Case& c : cases) {
        auto effect = sparks(c.coords);
        ASSERT_EQ(effect->positions().size(), c.points.size()) << c.coords;
        ASSERT_EQ(effect->particlesNumber(), c.points.size()) << c.coords << ": one spark a point, whatever the count";
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(effect->particles()[i]->x(), c.points[i].x) << c.coords << " #" << i;
            EXPECT_EQ(effect->particles()[i]->y(), c.points[i].y) << c.coords << " #" << i;
        }
        effect->setPause(ParticleEffectBase::NO_PAUSE);
        fw.run(100);
        effect->destroy();
    }
    Sparks unset;
    EXPECT_THROW(unset.init(parent, 3), std::logic_error);
}

TEST_F(ParticleEffectsTest, sparksNeverAllStayDarkAndTurnBackPastTheirLimits) {
    auto effect = sparks("0;0;10;10;20;20");
    EXPECT_DOUBLE_EQ(effect->updateDelay(), 20);
    // When all sparks are dark, the update relights one. The lowest, -1.9, is put to 0 and takes
    // its step in the same update, so it ends at exactly its alphaStep; -1.5 and -0.5 take an
    // ordinary step and stay dark.
    std::vector<double> darkness = {-1.5, -1.9, -0.5};
    for (std::size_t i = 0; i < 3; ++i) effect->particles()[i]->setAlpha(darkness[i]);
    effect->setPause(ParticleEffectBase::NO_PAUSE);
    fw.run(20);
    auto& darkest = static_cast<Star&>(*effect->particles()[1]);
    EXPECT_GT(darkest.alpha(), 0) << "the darkest is relit";
    EXPECT_DOUBLE_EQ(darkest.alpha(), darkest.alphaStep);
    EXPECT_LE(effect->particles()[0]->alpha(), 0);
    EXPECT_LE(effect->particles()[2]->alpha(), 0);
    // A spark's own alpha goes below 0 for its dark time, down to about -2, while the clip gets it
    // cut to the range 0 to 1.
    EXPECT_EQ(effect->particles()[1]->content()->alpha(), darkest.alpha()) << "the clip shows it clamped";
    double lowest = 0, highest = 0;
    // A spark that moves 0.034 a step crosses the 3 from 1 to -2 in about 89 steps, so 600 steps
    // take it past both ends more than once.
    for (int step = 0; step < 600; ++step) {
        fw.run(20);
        for (const auto& p : effect->particles()) {
            lowest = std::min(lowest, p->alpha());
            highest = std::max(highest, p->alpha());
            EXPECT_GE(p->content()->alpha(), 0);
            EXPECT_LE(p->content()->alpha(), 1);
        }
    }
    EXPECT_GE(lowest, -2 - 0.034) << "at most one step past -2";
    EXPECT_LE(highest, 1 + 0.034) << "at most one step past 1";
}

TEST_F(ParticleEffectsTest, starsStayInTheirAreaRiseAndCountTheTimeSinceARestart) {
    auto line = std::make_shared<Stars>();
    line->init(parent, 8, 1, platform::Rectangle{10, 50, 100, 0});
    for (const auto& p : line->particles()) {
        EXPECT_EQ(p->y(), 50) << "an area of height 0 puts every star on one line";
        EXPECT_GE(p->x(), 10);
        EXPECT_LT(p->x(), 110);
    }
    line->setPause(ParticleEffectBase::NO_PAUSE);
    fw.run(100);
    for (const auto& p : line->particles()) {
        EXPECT_LT(p->y(), 50) << "they rise from it";
        EXPECT_EQ(p->content()->y(), std::round(p->y())) << "the clip on a whole pixel, the star exact";
    }

    line->setPause(ParticleEffectBase::LOCAL_PAUSE_TYPE);
    fw.run(1000);
    const double y = line->particles()[0]->y();
    const double rise = line->particles()[0]->vY;
    line->setPause(ParticleEffectBase::NO_PAUSE);
    fw.run(10);
    // vY is in pixels per millisecond. Had the 1000 ms of the pause counted, the star would have
    // moved by rise * 1010; the 1e-9 allows for the rounding of doubles.
    EXPECT_NEAR(line->particles()[0]->y() - y, rise * 10, 1e-9) << "the first step counts from the restart";

    auto none = std::make_shared<Stars>();
    none->init(parent, 0);
    EXPECT_EQ(none->container()->numChildren(), 0);
}

// A particle clip of one frame (or of several) never asks for a frame it lacks.
TEST_F(ParticleEffectsTest, aRandomFrameStaysInsideTheClip) {
    using puzzleAdventure::tools::effects::particles::randomFrameOf;
    // Frames count from 1: the frame is 1 + the whole part of r * frames, so 3 frames with
    // 0.999999 give 1 + 2 = 3, and 4 with 0.5 give 1 + 2 = 3. A clip that reports 0 frames still
    // answers 1.
    struct Case {
        int frames;
        double r;
        int frame;
    };
    for (const Case& c : std::vector<Case>{{1, 0.99, 1}, {0, 0.5, 1}, {3, 0, 1}, {3, 0.999999, 3}, {4, 0.5, 3}})
        EXPECT_EQ(randomFrameOf(c.frames, c.r), c.frame) << c.frames << " frames, r " << c.r;
    auto single = sparks("5;5;6;6", "star_one");
    for (const auto& p : single->particles())
        EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(p->content())->currentFrame(), 1);
}

TEST_F(ParticleEffectsTest, leavesFallAndDriftAndWaitOutsideBeforeComingBack) {
    Leafs leafs;
    leafs.init(parent, 40, 1, platform::Rectangle{0, 0, 1024, 768});
    leafs.setPause(ParticleEffectBase::NO_PAUSE);
    std::vector<platform::Point> before;
    std::vector<bool> waiting;
    for (const auto& p : leafs.particles()) {
        before.push_back({p->x(), p->y()});
        // A leaf with a hideDelay above 0 stands outside and does not fall, so it is noted before
        // the step and left out of the speed check below.
        waiting.push_back(static_cast<const Leaf&>(*p).hideDelay > 0);
    }
    fw.run(10);
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto& leaf = static_cast<const Leaf&>(*leafs.particles()[i]);
        const double dy = leaf.y() - before[i].y, dx = leaf.x() - before[i].x;
        // Waiting outside, or just gone out and placed to come back.
        if (waiting[i] || leaf.hideDelay > 0) continue;
        ++moved;
        // One update moves a falling leaf 8.5 to 10 down and 5 to 10 to either side, hence the
        // absolute value for dx.
        EXPECT_GE(dy, 8.5);
        EXPECT_LE(dy, 10);
        EXPECT_GE(std::abs(dx), 5);
        EXPECT_LE(std::abs(dx), 10);
    }
    EXPECT_GT(moved, 5);
    EXPECT_LT(moved, 40);
    fw.run(3000);
    for (const auto& p : leafs.particles()) {
        const auto& leaf = static_cast<const Leaf&>(*p);
        EXPECT_LE(leaf.hideDelay, 40);
        EXPECT_LT(leaf.y(), 768 + 40) << "a leaf below the area waits above it again";
    }
}

TEST_F(ParticleEffectsTest, snowWrapsAroundAndALaterSnowfallFollowsTheWindByItsDirection) {
    auto first = std::make_shared<Snowfall>();
    first->init(parent, 30, 0.5, platform::Rectangle{0, 0, 300, 200});
    EXPECT_TRUE(first->ownsWind());
    EXPECT_EQ(first->wind, 0) << "calm at first";
    // Made while the first one lives, so it follows that wind and does not make its own. With
    // "right", a gust of -0.3 reaches it as 0.3.
    auto right = std::make_shared<Snowfall>("right");
    right->init(parent, 10, 0.5, platform::Rectangle{0, 0, 300, 200});
    EXPECT_FALSE(right->ownsWind());
    first->setPause(ParticleEffectBase::NO_PAUSE);
    right->setPause(ParticleEffectBase::NO_PAUSE);
    double strongest = 0;
    bool gustSeen = false;
    // 400 rounds of 100 ms: the 40 s cover more than two spans of the 15 s within which a gust is
    // due.
    for (int t = 0; t < 40000; t += 100) {
        fw.run(100);
        if (first->wind != 0) {
            gustSeen = true;
            EXPECT_DOUBLE_EQ(right->wind, std::abs(first->wind)) << "\"right\" takes only the strength";
            EXPECT_LE(std::abs(first->wind), 0.5);
        }
        for (const auto& p : first->particles()) {
            const auto& flake = static_cast<const Snowflake&>(*p);
            // Flakes have limits of their own, so the step is measured as a share of maxXSpeed; 1
            // means the limit.
            strongest = std::max(strongest, std::abs(flake.xStep) / flake.maxXSpeed);
            // The allowed band is wider than the area by the flake's own size and a margin, since
            // a flake goes out of sight before it comes back on the other side.
            EXPECT_GE(flake.x(), 0 - flake.width() - 15);
            EXPECT_LT(flake.x(), 300 + 15);
            EXPECT_GE(flake.y(), 0 - flake.height() - 2);
            EXPECT_LT(flake.y(), 200);
        }
    }
    EXPECT_TRUE(gustSeen) << "a gust within 15 s";
    EXPECT_LE(strongest, 1) << "a gust never pushes a flake past its limit";
    first->destroy();
    // The last wind is kept, gust or calm; 20 s is longer than the 15 s within which the owner
    // would have brought a new gust.
    const double kept = right->wind;
    fw.run(20000);
    EXPECT_DOUBLE_EQ(right->wind, kept) << "the follower keeps the wind it had last";
    right->destroy();
}
