#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "puzzleAdventure/minigames/Geyzer.h"
#include "puzzleAdventure/minigames/aquarium/GeyzerController.h"
#include "puzzleAdventure/minigames/aquarium/particles/GeyzerParticleEffect.h"
#include "puzzleAdventure/minigames/aquarium/support/FakeAquariumServices.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::minigames::Geyzer;
using puzzleAdventure::minigames::PushedBody;
using puzzleAdventure::minigames::aquarium::GeyzerController;

namespace {

struct Push {
    std::string body;
    double time, fx, fy;
};

// A body that stands where the test puts it (metres) and notes every push with its time.
class FakeBody : public PushedBody {
public:
    FakeBody(std::string name, std::vector<Push>& log, const test::Framework& fw)
        : name_(std::move(name)), log_(log), fw_(fw) {}
    platform::Point position() const override { return at; }
    void applyForce(double fx, double fy) override { log_.push_back({name_, fw_.time.now(), fx, fy}); }
    platform::Point at{-50, -50};

private:
    std::string name_;
    std::vector<Push>& log_;
    const test::Framework& fw_;
};

// Geyser k stands at (300 k, 300) px, its push area 60 x 60 px from there (so from (10 k, 10)
// to (10 k + 2, 12) metres); its nozzle "left" (or "right", or both) at (10, 5) inside it.
std::shared_ptr<platform::Sprite> geyser(int k, bool left, bool right) {
    auto g = std::make_shared<platform::Sprite>();
    g->setName("geyzer" + std::to_string(k));
    g->setPosition(300 * k, 300);
    auto rect = std::make_shared<platform::Sprite>();
    rect->setName("rect");
    rect->graphics().beginFill(0xffffff);
    rect->graphics().drawRect(0, 0, 60, 60);
    g->addChild(rect);
    for (auto [on, name] : {std::pair{left, "left"}, std::pair{right, "right"}}) {
        if (!on) continue;
        auto point = std::make_shared<platform::Sprite>();
        point->setName(name);
        point->setPosition(10, 5);
        g->addChild(point);
    }
    return g;
}

class GeyzerTest : public ::testing::Test {
protected:
    GeyzerTest() {
        fw.stage->addChild(room);
        auto assets = std::make_shared<platform::Sprite>();
        assets->setName("assetsCont");
        room->addChild(assets);
    }
    void build(int count = 11, bool left = true, bool right = false) {
        for (int k = 1; k <= count; ++k) room->addChild(geyser(k, left, right));
        controller = std::make_unique<GeyzerController>(count);
        controller->init(room, &coin, &magnet, &services);
    }
    /// Puts a body on geyser k's area, `dx`, `dy` metres from its top left corner.
    static platform::Point on(int k, double dx = 1, double dy = 1) { return {10.0 * k + dx, 10 + dy}; }
    std::vector<Push> pushesOf(const std::string& body) const {
        std::vector<Push> out;
        for (const Push& p : pushes)
            if (p.body == body) out.push_back(p);
        return out;
    }
    static void pause(bool on) {
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(sdk::events::EventTrans("game_pause", on));
    }

    test::Framework fw;
    std::shared_ptr<platform::Sprite> room = std::make_shared<platform::Sprite>();
    test::FakeAquariumServices services;
    std::vector<Push> pushes;
    FakeBody coin{"coin", pushes, fw}, magnet{"magnet", pushes, fw};
    std::unique_ptr<GeyzerController> controller;
};

}  // namespace

// Geyser k starts 300 (k - 1) ms after the opening: geyser 1 at once, geyser 11 at 3 s; its
// first push comes with the first burst tick, 100 ms after it erupted.
TEST_F(GeyzerTest, theGeysersStartThreeHundredMillisecondsApart) {
    for (int k : {1, 2, 11}) {
        pushes.clear();
        controller.reset();
        while (room->numChildren() > 1) room->removeChildAt(1);
        coin.at = on(k);
        const double opened = fw.time.now();
        build();
        fw.run(5000);
        ASSERT_FALSE(pushes.empty()) << k;
        EXPECT_NEAR(pushes.front().time - opened, 300.0 * (k - 1) + 100, 10) << "geyser " << k;
    }
}

// A burst: 20 pushes of 100 N every 100 ms and a closing 100; the next burst, 10 s after the
// eruption began, pushes with 80 and closes with 100. A left jet pushes towards smaller x.
TEST_F(GeyzerTest, laterBurstsPushWithEighty) {
    coin.at = on(1);
    build(1);
    fw.run(12500);
    auto got = pushesOf("coin");
    ASSERT_EQ(got.size(), 42u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(got[i].fx, -100) << i;
    EXPECT_EQ(got[20].fx, -100) << "closing push";
    EXPECT_NEAR(got[20].time, got[19].time, 1) << "the closing push comes with the last tick";
    for (size_t i = 21; i < 41; ++i) EXPECT_EQ(got[i].fx, -80) << i;
    EXPECT_EQ(got[41].fx, -100);
    EXPECT_NEAR(got[21].time - got[0].time, 10000, 10);
    for (const Push& p : got) EXPECT_EQ(p.fy, 0);
}

// The push area holds its left and top edges, not its right and bottom ones.
TEST_F(GeyzerTest, theAreaHoldsItsLeftAndTopEdges) {
    build(1);
    const Geyzer& g = *controller->geysers().at(0);
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {300, 330, true},  {330, 300, true},    {359.999, 359.999, true}, {360, 330, false},
        {330, 360, false}, {299.9, 330, false}, {330, 299.9, false},
    };
    for (const Case& c : cases) EXPECT_EQ(g.inside({c.x, c.y}), c.inside) << c.x << ", " << c.y;
    // The same through the bodies, in metres: on the left edge pushed, on the right edge not.
    coin.at = on(1, 0, 0);
    magnet.at = on(1, 2, 1);
    fw.run(150);
    EXPECT_EQ(pushesOf("coin").size(), 1u);
    EXPECT_TRUE(pushesOf("magnet").empty());
}

// With both inside, the coin is pushed first, then the magnet, with the same force.
TEST_F(GeyzerTest, theCoinIsPushedBeforeTheMagnet) {
    coin.at = on(1);
    magnet.at = on(1, 1.5, 1.5);
    build(1);
    fw.run(450);
    ASSERT_EQ(pushes.size(), 8u);
    for (size_t i = 0; i < pushes.size(); i += 2) {
        EXPECT_EQ(pushes[i].body, "coin");
        EXPECT_EQ(pushes[i + 1].body, "magnet");
        EXPECT_EQ(pushes[i].fx, pushes[i + 1].fx);
    }
}

// The nozzle: "left" blows towards smaller x, "right" towards larger, both: "left" wins.
TEST_F(GeyzerTest, theNozzleDecidesTheDirection) {
    struct Case {
        bool left, right;
        int direct;
        double fx;
    } cases[] = {{true, false, 1, -100}, {false, true, -1, 100}, {true, true, 1, -100}};
    for (const Case& c : cases) {
        pushes.clear();
        controller.reset();
        while (room->numChildren() > 1) room->removeChildAt(1);
        coin.at = on(1);
        build(1, c.left, c.right);
        const Geyzer& g = *controller->geysers().at(0);
        EXPECT_EQ(g.direct(), c.direct);
        EXPECT_EQ(g.nozzle().x, 310);
        EXPECT_EQ(g.nozzle().y, 305);
        fw.run(150);
        ASSERT_FALSE(pushes.empty());
        EXPECT_EQ(pushes.front().fx, c.fx);
        // The jet's bubbles fly the way it blows.
        const auto& bubbles = controller->geyzerEmitter()->particles();
        ASSERT_FALSE(bubbles.empty());
        EXPECT_LE(bubbles.back()->vX * c.direct, 0);
    }
}

// A pause holds every timer: geyser 11's start and each later eruption come that much later.
TEST_F(GeyzerTest, aPauseDelaysTheEruptions) {
    coin.at = on(11);
    magnet.at = on(1);
    build();
    fw.run(500);
    pause(true);
    fw.run(1000);
    pause(false);
    fw.run(4000);
    auto eleven = pushesOf("coin");
    ASSERT_FALSE(eleven.empty());
    EXPECT_NEAR(eleven.front().time, 3000 + 100 + 1000, 20);
    fw.run(8000);
    auto one = pushesOf("magnet");
    ASSERT_EQ(one.size(), 42u);
    EXPECT_NEAR(one[21].time, 10000 + 100 + 1000, 20) << "geyser 1's second burst";
}

// A geyser destroyed before its start delay ran out never erupts; destroying the controller
// stops the running ones.
TEST_F(GeyzerTest, aDestroyedGeyserStaysStill) {
    coin.at = on(11);
    magnet.at = on(1);
    build();
    fw.run(1000);
    controller->destroy();
    const size_t before = pushes.size();
    fw.run(15000);
    EXPECT_EQ(pushes.size(), before);
    EXPECT_TRUE(pushesOf("coin").empty());
}
