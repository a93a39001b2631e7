/*
 * Steps the shared star-trail object and checks when stars enter a container, when they leave it
 * and when the end callback runs. The fixture loads the star art and puts the target sprite on the
 * stage. Three of the tests call update() directly, so they count updates exactly. The one about
 * freezing registers the object with the stage and lets simulated time drive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/support/EffectsArt.h"
#include "puzzleAdventure/tools/HiddenObjectEffect.h"

using puzzleAdventure::tools::HiddenObjectEffect;

namespace {

class HiddenObjectEffectTest : public ::testing::Test {
protected:
    HiddenObjectEffectTest() {
        test::loadEffectsArt(dir, fw);
        fw.stage->addChild(panel);
    }
    // Point i is (10 * i, 5 * i), so a star's x tells which point it stands on: 90 is point 9.
    // Zero points give an empty path.
    static std::vector<platform::Point> path(int points) {
        std::vector<platform::Point> out;
        for (int i = 0; i < points; ++i) out.push_back({10.0 * i, 5.0 * i});
        return out;
    }
    HiddenObjectEffect& trail() { return HiddenObjectEffect::getInstance(); }
    void updates(int n) {
        for (int i = 0; i < n; ++i) trail().update();
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> panel = std::make_shared<platform::Sprite>();
};

}  // namespace

TEST_F(HiddenObjectEffectTest, aTrailLaysTenStarsShowsEachFor18UpdatesAndEndsInUpdate54) {
    trail();
    // The call above has already created the instance, so a direct construction must throw.
    EXPECT_THROW(HiddenObjectEffect(), std::logic_error);
    int ended = 0;
    trail().startAnimation(panel, path(12), [&] { ++ended; });
    EXPECT_EQ(panel->numChildren(), 0) << "nothing before the next update";
    updates(1);
    ASSERT_EQ(panel->numChildren(), 1);
    EXPECT_EQ(panel->getChildAt(0)->x(), 0);
    // Ten updates are now done. The path has 12 points, but points 10 and 11 get no star.
    updates(9);
    EXPECT_EQ(panel->numChildren(), 10) << "one star an update at points 0 to 9";
    EXPECT_EQ(panel->getChildAt(9)->x(), 90);
    updates(8);  // update 18: the first star is still shown
    EXPECT_EQ(panel->numChildren(), 10);
    updates(1);  // update 19: it goes
    EXPECT_EQ(panel->numChildren(), 9);
    updates(9);  // update 28: the last one goes
    EXPECT_EQ(panel->numChildren(), 0);
    // That makes 53 updates. The trail still counts as running although its last star left in
    // update 28.
    updates(25);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(trail().trailCount(), 1u);
    updates(1);
    EXPECT_EQ(ended, 1) << "update 54";
    EXPECT_EQ(trail().trailCount(), 0u);
}

// Callers' paths are shorter when the object lies next to its target: the stars it has, no more.
TEST_F(HiddenObjectEffectTest, aShortPathGivesOneStarAPointAndReadsNothingPastItsEnd) {
    for (int points : {0, 1, 4}) {
        bool ended = false;
        trail().startAnimation(panel, path(points), [&] { ended = true; });
        updates(10);
        EXPECT_EQ(panel->numChildren(), points) << points << " points";
        // 10 + 44 is again 54: the number of points, even zero, does not shorten the time to the
        // callback.
        updates(44);
        EXPECT_TRUE(ended) << points << " points";
        EXPECT_EQ(panel->numChildren(), 0);
    }
}

TEST_F(HiddenObjectEffectTest, theIgnoreFlagFreezesTrailsAndUnregisteringEndsThemInOrder) {
    trail().registerEvents(*fw.stage);
    trail().setIgnoreFlag(true);
    std::vector<std::string> order;
    trail().startAnimation(panel, path(10), [&] { order.push_back("first"); });
    fw.run(400, 40);
    EXPECT_EQ(panel->numChildren(), 0) << "started in a pause: nothing shows";
    trail().setIgnoreFlag(false);
    fw.run(40, 40);
    EXPECT_EQ(panel->numChildren(), 1) << "the resume starts with the first star";
    auto second = std::make_shared<platform::Sprite>();
    trail().startAnimation(second, path(10), [&] { order.push_back("second"); });
    trail().startAnimation(second, path(10), [&] { order.push_back("third"); });
    // Two trails share this container, and the stopped one ends without its callback: "second" is
    // missing from the order below.
    trail().stopAnimation(second.get());
    EXPECT_EQ(trail().trailCount(), 2u) << "only the older trail on that container";
    // Three more frames after the first give four updates, hence the four stars on the panel.
    fw.run(120, 40);
    // Unregistering ends the two remaining trails early and runs their callbacks in the order they
    // were started.
    trail().unregisterEvents(*fw.stage);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(panel->numChildren(), 4) << "shown stars stay in place";
    fw.run(400, 40);
    EXPECT_EQ(panel->numChildren(), 4) << "no more updates";
}

TEST_F(HiddenObjectEffectTest, withoutItsStarArtTheTrailLogsAndStillEnds) {
    // With the package gone no star can be made, yet the callback must still come in update 54, or
    // code waiting for it would hang.
    sdk::managers::LibraryMgr::GetInstance().Unload(platform::Value("game"));
    bool ended = false;
    trail().startAnimation(panel, path(10), [&] { ended = true; });
    updates(54);
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(fw.log.contains("mc_stars_fly_eff_01\" is not in the package \"game\""));
}
