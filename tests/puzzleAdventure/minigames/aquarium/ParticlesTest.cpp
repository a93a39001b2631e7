#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "platform/display/Shape.h"
#include "puzzleAdventure/minigames/aquarium/particles/BubblesParticleEffect.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticle.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"
#include "puzzleAdventure/minigames/aquarium/support/FakeAquariumServices.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

namespace particles = puzzleAdventure::minigames::aquarium::particles;
using particles::GeyzerParticle;
using particles::GeyzerParticleEffect;

namespace {

std::unique_ptr<particles::BaseParticle> jetBubble() {
    return std::make_unique<GeyzerParticle>(std::make_shared<platform::Sprite>());
}

class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() { fw.stage->addChild(container); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) fw.stage->tickFrame();
    }
    std::set<const void*> pictures() const {
        std::set<const void*> out;
        for (int i = 0; i < container->numChildren(); ++i) out.insert(container->getChildAt(i).get());
        return out;
    }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    test::FakeAquariumServices services;
};

}  // namespace

// A jet bubble fades 0.02 a frame and dies after exactly 50 updates, in either direction.
TEST_F(ParticlesTest, aJetBubbleDiesAfterExactlyFiftyUpdates) {
    for (int direction : {GeyzerParticle::LEFT_DIRECT, GeyzerParticle::RIGHT_DIRECT}) {
        GeyzerParticle p(std::make_shared<platform::Sprite>());
        p.direct = direction;
        p.initParticle(100, 200);
        for (int i = 1; i < 50; ++i) {
            p.updateParticle();
            ASSERT_FALSE(p.isDead()) << "update " << i << " direction " << direction;
        }
        p.updateParticle();
        EXPECT_TRUE(p.isDead()) << direction;
        EXPECT_EQ(p.alpha(), 0);
        EXPECT_EQ(p.content()->alpha(), 0) << "the picture shows the opacity";
    }
}

// A bubble starts near the nozzle within its ranges, shoots along the jet, slows until it
// stops (one frame past zero at most, then 0) and rises at one speed throughout.
TEST_F(ParticlesTest, aJetBubbleSlowsToAStopAndRises) {
    for (int direction : {GeyzerParticle::LEFT_DIRECT, GeyzerParticle::RIGHT_DIRECT}) {
        for (int draw = 0; draw < 100; ++draw) {
            GeyzerParticle p(std::make_shared<platform::Sprite>());
            p.direct = direction;
            p.initParticle(100, 200);
            const double dx = std::fabs(p.x() - 100), dy = std::fabs(p.y() - 200);
            ASSERT_TRUE(dx >= 1 && dx <= 5 && dx == std::round(dx)) << dx;
            ASSERT_TRUE(dy >= 4 && dy <= 9 && dy == std::round(dy)) << dy;
            ASSERT_TRUE(p.scale() >= 0.45 && p.scale() <= 0.55) << p.scale();
            ASSERT_EQ(p.vX * direction <= -15 && p.vX * direction >= -20, true) << p.vX;
            ASSERT_TRUE(p.vY <= -1 && p.vY >= -3 && p.vY == std::round(p.vY)) << p.vY;
            const double vY = p.vY;
            for (int i = 0; i < 49; ++i) {
                const double before = p.vX;
                p.updateParticle();
                ASSERT_EQ(p.vY, vY);
                if (before * direction < 0) {
                    ASSERT_NEAR(p.vX - before, p.acc(), 1e-9) << "slowing by its deceleration along the jet";
                } else {
                    ASSERT_EQ(p.vX, 0) << "at rest once it no longer runs along the jet";
                }
            }
        }
        // Near the end of its run: one step may carry it past zero, the next stops it.
        GeyzerParticle p(std::make_shared<platform::Sprite>());
        p.direct = direction;
        p.initParticle(0, 0);
        p.vX = -direction * 0.1;
        p.updateParticle();
        EXPECT_GT(p.vX * direction, 0) << "just past zero";
        p.updateParticle();
        EXPECT_EQ(p.vX, 0);
        p.updateParticle();
        EXPECT_EQ(p.vX, 0);
    }
}

// The pool of 30: 35 asked for start 30; more start only once bubbles have died; the same 30
// pictures come back each time, so nothing is made after the pool was filled.
TEST_F(ParticlesTest, thePoolOfThirtyIsReusedAndNeverGrows) {
    GeyzerParticleEffect effect(container, &services, jetBubble);
    effect.addEffect(10, 10, 35, 1);
    EXPECT_EQ(effect.particles().size(), 30u);
    EXPECT_EQ(effect.cache()->idle(), 0u);
    const auto first = pictures();
    ASSERT_EQ(first.size(), 30u);
    effect.addEffect(10, 10, 1, -1);
    EXPECT_EQ(effect.particles().size(), 30u) << "a full pool adds nothing";
    frames(50);
    EXPECT_EQ(effect.particles().size(), 30u) << "dead after 50 updates, gone on the next frame";
    frames(1);
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_FALSE(effect.updating()) << "the frame update stops with the last bubble";
    EXPECT_EQ(effect.cache()->idle(), 30u);
    effect.addEffect(10, 10, 30, 1);
    EXPECT_EQ(pictures(), first);
    EXPECT_EQ(effect.cache()->size(), 30u);
    EXPECT_FALSE(services.sounds.empty());
    EXPECT_EQ(services.sounds.front(), "SND576");
}

// A jet needs a whole, non-zero direction; the abstract particle has no behaviour of its own.
TEST_F(ParticlesTest, aJetWithoutADirectionIsRefused) {
    GeyzerParticleEffect effect(container, &services, jetBubble);
    for (double direction : {0.0, 0.5, static_cast<double>(NAN)}) {
        try {
            effect.addEffect(0, 0, 1, direction);
            ADD_FAILURE() << direction;
        } catch (const sdk::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Has not direct param!");
        }
    }
    particles::BaseParticleEffect& base = effect;
    EXPECT_THROW(base.addEffect(0, 0, 1), sdk::core::ArgumentError);
    EXPECT_TRUE(effect.particles().empty());
    particles::BaseParticle plain;
    EXPECT_THROW(plain.initParticle(0, 0), std::logic_error);
    EXPECT_THROW(plain.updateParticle(), std::logic_error);
    EXPECT_THROW((void)plain.isDead(), std::logic_error);
}

// An emitter starts one bubble every 100 ms, 20 times, then leaves the list; a game pause holds
// it; clearing the effect stops it and puts every bubble back.
TEST_F(ParticlesTest, anEmitterSendsTwentyBubblesInTwoSeconds) {
    GeyzerParticleEffect effect(container, &services, jetBubble);
    // Particles live 50 frames: stepping frames every 100 ms keeps them all alive for 20 ticks.
    effect.addEmitter(5, 6, 1, 100, 20);
    EXPECT_EQ(effect.emitters(), 1u);
    fw.run(1000, 100);
    EXPECT_EQ(effect.particles().size(), 10u);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", true));
    fw.run(3000, 1000);
    EXPECT_EQ(effect.particles().size(), 10u) << "held by the pause";
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", false));
    fw.run(1000, 100);
    EXPECT_EQ(effect.particles().size(), 20u);
    EXPECT_EQ(effect.emitters(), 0u);
    fw.run(1000, 1000);
    EXPECT_EQ(effect.particles().size(), 20u) << "no tick after the twentieth";

    effect.addEmitter(5, 6, 1, 100, 20);
    fw.run(300, 100);
    effect.removeAllEffects();
    EXPECT_EQ(effect.emitters(), 0u);
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_EQ(container->numChildren(), 0);
    fw.run(1000, 100);
    EXPECT_TRUE(effect.particles().empty());
}

// The impact bubbles: a pool of 100, silent; one rises and fades after 500 frames.
TEST_F(ParticlesTest, impactBubblesRiseSilently) {
    particles::BubblesParticleEffect effect(
        container, [] { return std::make_unique<particles::BubbleParticle>(std::make_shared<platform::Sprite>()); });
    EXPECT_EQ(effect.cache()->size(), 100u);
    effect.addEffect(300, 400, 1);
    ASSERT_EQ(effect.particles().size(), 1u);
    const double y = effect.particles()[0]->y();
    frames(10);
    EXPECT_LT(effect.particles()[0]->y(), y);
    frames(600);
    EXPECT_TRUE(effect.particles().empty());
    EXPECT_TRUE(services.sounds.empty());
}
