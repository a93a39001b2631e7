#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/windvane/Connections.h"
#include "puzzleAdventure/minigames/windvane/WindvaneData.h"
#include "puzzleAdventure/minigames/windvane/WindvaneLayout.h"
#include "puzzleAdventure/minigames/windvane/WindvaneMG.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace wv = puzzleAdventure::minigames::windvane;
using platform::Point;
using platform::Value;
using wv::Connections;
using wv::WindvaneMG;

namespace {

// A layout that lights all fifteen vanes; the walk plays it too.
constexpr std::array<std::array<double, 2>, 15> kSolved = {{{682, 210},
                                                            {401, 260},
                                                            {313, 584},
                                                            {924, 292},
                                                            {830, 384},
                                                            {441, 90},
                                                            {500, 353},
                                                            {185, 227},
                                                            {510, 196},
                                                            {770, 503},
                                                            {209, 401},
                                                            {160, 510},
                                                            {930, 590},
                                                            {826, 203},
                                                            {608, 374}}};

std::string windvanePackage() {
    std::string vanes;
    for (int i = 0; i < 15; ++i)
        vanes += "<child symbol=\"Vane\" name=\"dynamicItem" + std::to_string(i) + "\" x=\"" +
                 std::to_string(wv::LAYOUT[i][0]) + "\" y=\"" + std::to_string(wv::LAYOUT[i][1]) + "\"/>";
    return "<package name=\"mgWindvane\" root=\"Scene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Disc\"><circle x=\"0\" y=\"0\" r=\"30\" fill=\"#00ff00\"/></shape>\n"
           "<shape class=\"milkyWay\"><rect x=\"0\" y=\"-2\" width=\"100\" height=\"4\" fill=\"#ffffff\"/></shape>\n"
           "<shape class=\"rod\"><rect x=\"0\" y=\"-2\" width=\"100\" height=\"4\" fill=\"#884400\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Hit\" frames=\"2\"><label name=\"initial\" frame=\"1\"/><label name=\"final\" frame=\"2\"/>"
           "<child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Blade\" frames=\"4\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Vane\" frames=\"2\"><child symbol=\"Disc\"/><child symbol=\"Blade\" name=\"flugel_D\"/>"
           "<action frame=\"1\" do=\"stop\"/><action frame=\"2\" do=\"stop\"/></clip>\n"
           "<clip class=\"Lines\" frames=\"1\"/>\n"
           "<clip class=\"Field\" frames=\"1\">" +
           vanes +
           "</clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Hit\" name=\"brokenHit\"/>"
           "<child symbol=\"Lines\" name=\"linesContent\"/><child symbol=\"Field\" name=\"gameField0\"/>"
           "<child symbol=\"Thing\" name=\"back\"/></clip>\n"
           "<clip class=\"Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kWindvaneRoom = R"(<items><map>false</map>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="brokenHit" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/><state label="final"/></item>
    </items>
    <items/>
  </items>)";

constexpr const char* kLoft = R"(<items>
    <buttons><item name="toWindvaneMG" class="puzzleAdventure.items.MinigameButton"><target>mgWindvane</target>
      <onFound><action type="activateItem" target="machine" state="final"/></onFound></item></buttons>
    <items>
      <item name="cacheWindwaneMG" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/><state label="final"/></item>
      <item name="machine" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial"/><state label="final"/></item>
    </items>
  </items>)";

Value places(const std::array<std::array<double, 2>, 15>& at) {
    Value position = Value::newRecord();
    for (size_t i = 0; i < at.size(); ++i) {
        Value place = Value::newRecord();
        place.set("x", Value(at[i][0]));
        place.set("y", Value(at[i][1]));
        position.set(std::to_string(i), place);
    }
    return position;
}

class WindvaneTest : public ::testing::Test, public test::RoomsGame {
protected:
    WindvaneTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("loft/package.xml", test::scenePackage("loft", {"toWindvaneMG", "cacheWindwaneMG", "machine"}));
        dir.write("mgWindvane/package.xml", windvanePackage());
        put("loft", kLoft);
        put("mgWindvane", kWindvaneRoom);
        put("inventory", R"(<inventory><i/></inventory>)");
        put("gameConfig", R"(<rooms default="loft">
            <room id="loft" swfPath="loft" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgWindvane" swfPath="mgWindvane" class="puzzleAdventure.minigames.windvane.WindvaneMG"/>
          </rooms>)");
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen("show_hint", owner_, [this](platform::Event& e) {
            auto* t = e.as<sdk::events::EventTrans>();
            auto request = t ? puzzleAdventure::data::HintData::from(t->data()) : nullptr;
            if (request && !request->item.empty()) remarks.push_back(request->item + "/" + request->msgID);
        });
        withPanel();
        start();
    }

    std::shared_ptr<WindvaneMG> mg() const { return std::dynamic_pointer_cast<WindvaneMG>(room("mgWindvane")); }
    wv::WindvaneData& data() const { return dynamic_cast<wv::WindvaneData&>(*mg()->getSaveData()); }
    std::shared_ptr<puzzleAdventure::items::StatedItem> loftItem(const std::string& name) const {
        return std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(room("loft")->getItem(name));
    }
    void repair() { loftItem("cacheWindwaneMG")->activateNextState(1); }
    std::shared_ptr<WindvaneMG> openVanes() {
        wins_ = mg()->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                             [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgWindvane");
        fw.run(1000);
        return mg();
    }
    void close(WindvaneMG& game) {
        game.closeView();
        fw.run(1500);
    }
    static Point at(const WindvaneMG& game, size_t i) {
        const auto& vane = game.getVanes().at(i);
        return {vane->x(), vane->y()};
    }
    static int lit(const WindvaneMG& game) {
        return static_cast<int>(std::count_if(game.getVanes().begin(), game.getVanes().end(),
                                              [](const auto& v) { return v->currentFrame() == 2; }));
    }
    /// A drag of vane i to p, as the pointer does it: a press, a move there, a release.
    void drag(WindvaneMG& game, size_t i, Point p) {
        game.pressVane(i);
        game.pointerMove(p);
        game.release();
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::vector<std::string> remarks;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle hints_, wins_;
};

}  // namespace

// The crossing test: touching ends, an end on the other's line and two segments on one line
// count; lines that cross outside both segments do not.
TEST(WindvaneConnections, touchingAndCollinearSegmentsCross) {
    struct Case {
        Point a1, a2, b1, b2;
        bool crosses;
        const char* what;
    } cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, "an X"},
        {{0, 0}, {10, 0}, {10, 0}, {20, 0}, true, "end to end on one line"},
        {{0, 0}, {10, 0}, {50, 0}, {60, 0}, true, "one line, far apart"},
        {{0, 0}, {10, 0}, {5, 0}, {5, 10}, true, "an end on the other segment"},
        {{0, 0}, {10, 0}, {20, -5}, {20, 5}, false, "their lines cross beyond the segment"},
        {{0, 0}, {10, 10}, {0, 1}, {10, 11}, false, "parallel"},
        {{5, 5}, {5, 5}, {0, 0}, {10, 10}, true, "a point on the other's line"},
        {{5, 6}, {5, 6}, {0, 0}, {10, 10}, false, "a point off it"},
    };
    for (const Case& c : cases) EXPECT_EQ(Connections::lineIntersectLine(c.a1, c.a2, c.b1, c.b2), c.crosses) << c.what;
}

// A stretched clip turns towards its far end: down 90, up 270, left between 90 and 270; fractions
// are dropped; two ends on one point keep the previous turn instead of NaN.
TEST(WindvaneConnections, aLineTurnsTowardsItsEndAndNeverToNaN) {
    struct Case {
        Point p, q;
        double previous, rotation;
    } cases[] = {
        {{100, 100}, {100, 200}, 0, 90},
        {{100, 100}, {100, 0}, 0, 270},
        {{100, 100}, {200, 100}, 0, 0},
        {{100, 100}, {0, 100}, 0, 180},
        {{100.2, 100}, {100.9, 300}, 0, 90},
        {{100, 100}, {100, 100}, 37, 37},
        {{100.4, 100.1}, {100.6, 100.9}, -12, -12},
    };
    for (const Case& c : cases) {
        const double r = wv::stretchRotation(c.p, c.q, c.previous);
        EXPECT_FALSE(std::isnan(r));
        EXPECT_NEAR(r, c.rotation, 1e-9) << c.p.x << "," << c.p.y << " to " << c.q.x << "," << c.q.y;
    }
    const double left = wv::stretchRotation({100, 100}, {0, 150}, 0);
    EXPECT_GT(left, 90);
    EXPECT_LT(left, 270);
}

// Broken: the vanes stand on their rods and take no press, no remark, no skip, no replay; only
// "brokenHit" holds work to do.
TEST_F(WindvaneTest, brokenOnlyTheMechanismAnswers) {
    auto game = openVanes();
    ASSERT_EQ(game->getVanes().size(), 15u);
    EXPECT_FALSE(game->repaired());
    EXPECT_FALSE(game->canShowSkipBtn());
    EXPECT_FALSE(game->isBtnReplay());
    EXPECT_FALSE(game->needHideInventory());
    EXPECT_FALSE(game->canDoAnything());
    platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
    game->getVanes()[3]->dispatchEvent(down);
    EXPECT_FALSE(game->isDragging());
    EXPECT_TRUE(remarks.empty());
    fw.run(1500);
    for (const auto& rod : game->getRods()->rods()) EXPECT_EQ(rod->symbol()->alpha(), 1);
    EXPECT_EQ(lit(*game), 0);
}

// Repaired: the rods fade out within a second, "wind/m1" shows, the vanes take presses; the
// layout lights none.
TEST_F(WindvaneTest, repairedTheRodsFadeAndTheWindSpeaks) {
    repair();
    auto game = openVanes();
    EXPECT_TRUE(game->repaired());
    EXPECT_EQ(remarks, (std::vector<std::string>{"wind/m1"}));
    EXPECT_EQ(lit(*game), 0);
    fw.run(1100);
    for (const auto& rod : game->getRods()->rods()) EXPECT_EQ(rod->symbol()->alpha(), 0);
    ASSERT_EQ(game->getConnections()->lines().size(), 15u);
    platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
    game->getVanes()[3]->dispatchEvent(down);
    EXPECT_TRUE(game->isDragging());
    game->release();
    EXPECT_FALSE(game->isDragging());
}

// The solved layout lights all fifteen; reached by a drag, its release plays the film, whose end
// marks it solved and lets the loft's hot spot run its actions.
TEST_F(WindvaneTest, theSolvedLayoutLightsAllAndItsReleaseWins) {
    repair();
    auto solved = kSolved;
    solved[0] = {700, 480};  // vane 0 away from its place
    data().setPosition(places(solved));
    auto game = openVanes();
    EXPECT_LT(lit(*game), 15);
    drag(*game, 0, {kSolved[0][0], kSolved[0][1]});
    EXPECT_EQ(lit(*game), 15);
    EXPECT_EQ(game->counts(), std::vector<int>(wv::VALUE.begin(), wv::VALUE.end()));
    EXPECT_TRUE(game->isVideoShown());
    auto& video = testSupport::FakeVideoPlayer::getInstance();
    EXPECT_EQ(video.videoId(), "vWindvane_01");
    EXPECT_FALSE(data().isSolved()) << "the film comes first";
    fw.run(100);
    video.finish();
    fw.run(1500);
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(loftItem("machine")->getCurrentLabelName(), "final");
}

// A release at y 650 or lower returns up to 600, x kept, without a push-out even onto a vane;
// 649 stays where it is let go.
TEST_F(WindvaneTest, aReleaseAtTheDropLimitReturnsToSixHundred) {
    repair();
    auto game = openVanes();
    struct Case {
        Point to, rest;
    } cases[] = {{{300, 650}, {300, 600}}, {{300, 700}, {300, 600}}, {{300, 649}, {300, 649}}};
    for (const Case& c : cases) {
        drag(*game, 7, c.to);
        EXPECT_EQ(game->isDropping(), c.to.y >= 650);
        fw.run(600);
        EXPECT_NEAR(at(*game, 7).x, c.rest.x, 1e-9) << c.to.y;
        EXPECT_NEAR(at(*game, 7).y, c.rest.y, 1e-9) << c.to.y;
        EXPECT_FALSE(game->isDropping());
    }
}

// Two centres 64 px apart overlap: the vane shows half transparent and its release is pushed
// out; one released on another's centre goes up and left to 64 px from it (or one step more).
TEST_F(WindvaneTest, aVaneOnAnotherIsPushedOutUpAndLeft) {
    repair();
    auto game = openVanes();
    const Point other = at(*game, 5);
    game->pressVane(7);
    game->pointerMove({other.x + 64, other.y});
    EXPECT_EQ(game->getVanes()[7]->alpha(), 0.5) << "64 px apart overlap";
    game->pointerMove({other.x + 64.5, other.y});
    EXPECT_EQ(game->getVanes()[7]->alpha(), 1) << "64.5 px apart do not";
    game->pointerMove(other);
    game->release();
    EXPECT_TRUE(game->isDropping());
    fw.run(600);
    const Point rest = at(*game, 7);
    const double d = std::hypot(rest.x - other.x, rest.y - other.y);
    EXPECT_LT(rest.x, other.x);
    EXPECT_LT(rest.y, other.y);
    EXPECT_NEAR(rest.x - other.x, rest.y - other.y, 1e-6) << "on the up-left diagonal";
    EXPECT_GE(d, 64);
    EXPECT_LE(d, 64 + std::sqrt(2.0) + 1e-6);
    EXPECT_EQ(game->getVanes()[7]->alpha(), 1);
}

// Mended: the lit states are judged where a pushed-out vane comes to rest. Released where all
// fifteen light but on vane 8's disc, vane 0 is pushed to a place where they do not: no win.
TEST_F(WindvaneTest, thePushedOutVaneIsJudgedWhereItRests) {
    repair();
    data().setPosition(places(kSolved));
    auto game = openVanes();
    game->pressVane(0);
    game->pointerMove({558, 168});
    ASSERT_EQ(lit(*game), 15) << "lit at the release point";
    game->release();
    fw.run(600);
    EXPECT_FALSE(game->isDropping());
    EXPECT_LT(lit(*game), 15);
    EXPECT_FALSE(game->isVideoShown());
}

// Mended: a press while a drop settles is refused; after it the next press drags, and the
// panel is unlocked whenever no drag runs.
TEST_F(WindvaneTest, aPressDuringADropIsRefused) {
    repair();
    auto game = openVanes();
    drag(*game, 7, {at(*game, 5).x, at(*game, 5).y});
    ASSERT_TRUE(game->isDropping());
    game->pressVane(3);
    EXPECT_FALSE(game->isDragging());
    game->pointerMove({100, 100});
    EXPECT_NE(at(*game, 3).x, 100);
    game->replay();
    EXPECT_NE(at(*game, 7).x, wv::LAYOUT[7][0]) << "no reset during the drop";
    fw.run(600);
    EXPECT_FALSE(game->isDropping());
    game->pressVane(3);
    EXPECT_TRUE(game->isDragging());
    game->release();
    game->replay();
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(at(*game, i).x, wv::LAYOUT[i][0]) << i;
}

// Two vanes on one point: the line between them keeps a real rotation.
TEST_F(WindvaneTest, twoVanesOnOnePointKeepTheLineTurned) {
    repair();
    auto game = openVanes();
    game->pressVane(1);
    game->pointerMove(at(*game, 0));
    fw.run(50);
    for (const auto& line : game->getConnections()->lines()) EXPECT_FALSE(std::isnan(line->rotation()));
    game->release();
    fw.run(600);
}

// The record: each vane's x and y under "0".."14", written at closing and at the reset, and
// applied at the next opening; a damaged one gives the layout and one log line.
TEST_F(WindvaneTest, thePlacesSurviveAClosingAndADamagedRecordIsLeftOut) {
    repair();
    auto game = openVanes();
    drag(*game, 4, {700, 420});
    close(*game);
    const Value stored = data().getPosition();
    ASSERT_TRUE(stored.isRecord());
    EXPECT_EQ(stored.get("4").get("x").asNumber(), 700);
    EXPECT_EQ(stored.get("4").get("y").asNumber(), 420);
    EXPECT_EQ(stored.get("0").get("x").asNumber(), wv::LAYOUT[0][0]);
    EXPECT_TRUE(stored.get("15").isNone());
    game = openVanes();
    EXPECT_EQ(at(*game, 4).x, 700);
    EXPECT_EQ(at(*game, 4).y, 420);
    close(*game);

    Value missing = places(kSolved);
    missing.record()->remove("9");
    Value words = places(kSolved);
    words.get("3").set("x", Value("left"));
    Value far = places(kSolved);
    far.get("3").set("y", Value(1e9));
    for (const Value& bad : {missing, words, far, Value("broken")}) {
        data().setPosition(bad);
        test::RecordedLog log;
        game = openVanes();
        for (size_t i = 0; i < 15; ++i) EXPECT_EQ(at(*game, i).x, wv::LAYOUT[i][0]) << i;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored places") != std::string::npos; }),
                  1);
        close(*game);
    }
}

// Closing during a drop stores the vane where it stood at that moment.
TEST_F(WindvaneTest, closingDuringADropStoresTheVaneWhereItStood) {
    repair();
    auto game = openVanes();
    drag(*game, 7, {300, 700});
    fw.run(100);
    const double y = at(*game, 7).y;
    ASSERT_GT(y, 600);
    ASSERT_LT(y, 700);
    close(*game);
    EXPECT_EQ(data().getPosition().get("7").get("y").asNumber(), y);
    game = openVanes();
    EXPECT_EQ(at(*game, 7).y, y);
    EXPECT_FALSE(game->isDropping());
}
