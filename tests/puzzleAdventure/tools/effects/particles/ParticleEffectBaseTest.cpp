/*
 * Follows particle effects from init through pause and fade to disposal. Two things drive an
 * effect: its own update, by stage frames or by a timer, moves the particles and stands still
 * under a pause type, while PropertyChanger, which the fixture hooks to the stage, runs the fade
 * of destroy. A game_pause event can change the pause type of a live effect, and both drivers have
 * to give up once the parent clip is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/support/EffectsArt.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/effects/particles/Sparks.h"
#include "puzzleAdventure/tools/effects/particles/Stars.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

using puzzleAdventure::tools::PropertyChanger;
using puzzleAdventure::tools::effects::particles::ParticleEffectBase;
using puzzleAdventure::tools::effects::particles::Sparks;
using puzzleAdventure::tools::effects::particles::Stars;

namespace {

class ParticleEffectBaseTest : public ::testing::Test {
protected:
    ParticleEffectBaseTest() {
        // The changer is a singleton and gets its frames from this test's stage; without this a
        // fade would not advance.
        PropertyChanger::getInstance().registerEvents(*fw.stage);
        test::loadEffectsArt(dir, fw);
        fw.stage->addChild(parent);
    }
    static void gamePause(bool paused) {
        sdk::events::EventTrans e("game_pause", platform::Value(paused));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    }
    std::shared_ptr<Stars> stars(unsigned count = 5) {
        auto effect = std::make_shared<Stars>();
        effect->init(parent, count, 1, platform::Rectangle{0, 0, 100, 100});
        return effect;
    }
    std::vector<double> heights(const ParticleEffectBase& effect) {
        std::vector<double> out;
        for (const auto& p : effect.particles()) out.push_back(p->y());
        return out;
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
};

}  // namespace

TEST_F(ParticleEffectBaseTest, aNewEffectIsFrozenInItsContainerUntilItsOwnerLetsItRun) {
    auto effect = stars();
    EXPECT_EQ(effect->pauseType(), ParticleEffectBase::LOCAL_PAUSE_TYPE);
    ASSERT_EQ(effect->particlesNumber(), 5u);
    EXPECT_EQ(effect->container()->parent(), parent.get());
    EXPECT_FALSE(effect->container()->mouseEnabled());
    const auto before = heights(*effect);
    fw.run(500);
    EXPECT_EQ(heights(*effect), before) << "frozen";
    effect->setPause(ParticleEffectBase::NO_PAUSE);
    fw.run(500);
    EXPECT_NE(heights(*effect), before) << "running";

    auto fallback = std::make_shared<Stars>();
    fallback->init(parent, 0);
    EXPECT_EQ(fallback->area().width, 1280);
    EXPECT_EQ(fallback->area().height, 800);
    EXPECT_EQ(fallback->container()->numChildren(), 0);
    fallback->setPause(ParticleEffectBase::NO_PAUSE);
    fw.run(100);  // an empty list updates without harm
}

TEST_F(ParticleEffectBaseTest, theGamePauseStopsOnlyARunningEffectAndResumesOnlyWhatItStopped) {
    struct Case {
        unsigned before, duringPause, afterResume;
    };
    // A resume lifts a GLOBAL type even when it was set by hand before the pause, while LOCAL and
    // ON_CREATION outlast both events. An effect frozen by its owner is therefore not set running
    // by the game's resume.
    const std::vector<Case> cases = {
        {ParticleEffectBase::NO_PAUSE, ParticleEffectBase::GLOBAL_PAUSE_TYPE, ParticleEffectBase::NO_PAUSE},
        {ParticleEffectBase::GLOBAL_PAUSE_TYPE, ParticleEffectBase::GLOBAL_PAUSE_TYPE, ParticleEffectBase::NO_PAUSE},
        {ParticleEffectBase::LOCAL_PAUSE_TYPE, ParticleEffectBase::LOCAL_PAUSE_TYPE,
         ParticleEffectBase::LOCAL_PAUSE_TYPE},
        {ParticleEffectBase::ON_CREATION_PAUSE_TYPE, ParticleEffectBase::ON_CREATION_PAUSE_TYPE,
         ParticleEffectBase::ON_CREATION_PAUSE_TYPE},
    };
    for (const Case& c : cases) {
        auto effect = stars();
        effect->setPause(c.before);
        gamePause(true);
        EXPECT_EQ(effect->pauseType(), c.duringPause) << "from " << c.before;
        const auto held = heights(*effect);
        fw.run(200);
        EXPECT_EQ(heights(*effect), held) << "from " << c.before << ": nothing moves in the pause";
        gamePause(false);
        EXPECT_EQ(effect->pauseType(), c.afterResume) << "from " << c.before;
        effect->destroy();
    }
}

TEST_F(ParticleEffectBaseTest, aFadingDestroyRunsOnceAndAnImmediateOneCancelsIt) {
    std::vector<std::string> calls;
    auto first = stars();
    first->destroy(300, [&] { calls.push_back("A"); });
    // The first fade is under way, so this call is dropped together with its callback B.
    first->destroy(300, [&] { calls.push_back("B"); });
    fw.run(150);
    EXPECT_LT(first->container()->alpha(), 1);
    EXPECT_TRUE(calls.empty());
    // 150 + 200 ms take the 300 ms fade past its end. The effect is still frozen the whole time,
    // which shows that the fade does not hang on the pause type.
    fw.run(200);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_TRUE(first->disposed());
    EXPECT_EQ(parent->numChildren(), 0);

    calls.clear();
    auto second = stars();
    second->destroy(300, [&] { calls.push_back("A"); });
    // A time of 0 disposes at once and drops the running fade with callback A; B runs inside this
    // call, before another frame.
    second->destroy(0, [&] { calls.push_back("B"); });
    EXPECT_EQ(calls, std::vector<std::string>{"B"});
    EXPECT_EQ(PropertyChanger::getInstance().count(), 0u) << "the fade went with the dispose";
    fw.run(500);
    EXPECT_EQ(calls, std::vector<std::string>{"B"});

    // A fade that begins in a game pause waits, hidden, and completes after the resume.
    calls.clear();
    auto third = stars();
    // Stops the changer's in-game work directly; no game_pause event is sent here. The 600 ms that
    // follow are twice the fade, and the 400 ms after the resume cover it in full even if none of
    // it ran before.
    PropertyChanger::getInstance().setFlag(PropertyChanger::FLAG_IN_GAME, false);
    third->destroy(300, [&] { calls.push_back("A"); });
    fw.run(600);
    EXPECT_TRUE(calls.empty());
    PropertyChanger::getInstance().setFlag(PropertyChanger::FLAG_IN_GAME, true);
    fw.run(400);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}

// The room's clip goes while the effect runs or fades: nothing of the effect may run on it.
TEST_F(ParticleEffectBaseTest, anEffectWhoseParentGoesCancelsItsTimerAndItsFade) {
    auto room = std::make_shared<platform::Sprite>();
    auto sparks = std::make_shared<Sparks>();
    // Positions must be there before init. The text gives two points, (1, 2) and (3, 4), and they
    // set the number of sparks, not the 0 passed as count.
    sparks->getPositionsFromString("1;2;3;4");
    sparks->init(room, 0, 1, std::nullopt, nullptr, std::nullopt, ParticleEffectBase::UPDATE_ON_TIMER, 20);
    sparks->setPause(ParticleEffectBase::NO_PAUSE);
    auto running = std::make_shared<Stars>();
    running->init(room, 3);
    running->setPause(ParticleEffectBase::NO_PAUSE);
    bool called = false;
    auto fading = std::make_shared<Stars>();
    fading->init(room, 3);
    fading->destroy(300, [&] { called = true; });
    fw.run(50);
    // The room was never put on the stage, so this handle is its owner in the test, and an effect
    // that kept the parent alive would show up below as not disposed.
    room.reset();  // the room closed without destroying its effects
    fw.run(500);
    EXPECT_TRUE(sparks->disposed()) << "its timer's next event found the clip gone";
    EXPECT_TRUE(running->disposed()) << "its next frame found the clip gone";
    EXPECT_TRUE(fading->disposed());
    EXPECT_FALSE(called) << "a fade's callback never runs for a clip that is gone";
    EXPECT_EQ(PropertyChanger::getInstance().count(), 0u);
    EXPECT_EQ(sparks->container(), nullptr);
}

TEST_F(ParticleEffectBaseTest, aMissingPictureOrSymbolIsAnErrorAtInit) {
    // Two kinds of failure: a base object with no picture of its own is a logic_error, a symbol
    // name the loaded art lacks is a runtime_error.
    ParticleEffectBase bare;
    EXPECT_THROW(bare.init(parent, 1), std::logic_error);
    Stars missing;
    missing.setParticleName("no_such_star");
    EXPECT_THROW(missing.init(parent, 1), std::runtime_error);
}
