#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/tycoonBrain/BrainData.h"
#include "puzzleAdventure/minigames/tycoonBrain/BrainVariants.h"
#include "puzzleAdventure/minigames/tycoonBrain/Image.h"
#include "puzzleAdventure/minigames/tycoonBrain/TycoonBrainMG.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace brain = puzzleAdventure::minigames::tycoonBrain;
using brain::Image;
using brain::TycoonBrainMG;
using platform::Value;

namespace {

// Ten strips side by side, their first copies at these y, the second copies anywhere (the
// strips place them). The scene stands at the stage's origin, so stage and room agree.
constexpr std::array<int, 10> kArtY = {300, 160, 40, 520, -120, 160, 160, 430, -260, 230};

std::string brainPackage(const std::string& name) {
    std::string strips;
    for (int n = 1; n <= 10; ++n)
        for (int copy = 1; copy <= 2; ++copy)
            strips += "<child symbol=\"Strip\" name=\"img" + std::to_string(n) + "_" + std::to_string(copy) +
                      "\" x=\"" + std::to_string(80 * n) + "\" y=\"" + std::to_string(kArtY[n - 1]) + "\"/>";
    return "<package name=\"" + name +
           "\" root=\"Scene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Band\"><rect x=\"0\" y=\"0\" width=\"70\" height=\"485\" fill=\"#00ff00\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Strip\" frames=\"1\"><child symbol=\"Band\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"6\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"6\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Strips\" frames=\"1\">" +
           strips +
           "</clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Strips\" name=\"strips\"/>"
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Anim\" name=\"finalAnim\"/></clip>\n"
           "<clip class=\"Scene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kBrainRoom = R"(<items><map>false</map>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="finalAnim" class="puzzleAdventure.items.StatedItemWithMessagesAndSound" showHint="false">
        <state label="initial" nextStateActivator="unknown"/>
        <state label="act_1" executeAutomatical="true"/><state label="final"/></item>
    </items>
    <items/>
  </items>)";

Value positions(const std::vector<double>& ys) {
    Value list = Value::newList();
    for (double y : ys) list.list()->push(Value(y));
    Value position = Value::newRecord();
    position.set("savePosition", list);
    return position;
}

class TycoonBrainTest : public ::testing::Test, public test::RoomsGame {
protected:
    TycoonBrainTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgBrain/package.xml", brainPackage("mgBrain"));
        put("hall", "<items/>");
        put("mgTycoonBrain", kBrainRoom);
        put("mgActressBrain", kBrainRoom);
        put("mgBoyBrain", kBrainRoom);
        put("inventory", R"(<inventory><i/></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgTycoonBrain" swfPath="mgBrain" class="puzzleAdventure.minigames.tycoonBrain.TycoonBrainMG"/>
            <minigame id="mgActressBrain" swfPath="mgBrain" class="puzzleAdventure.minigames.actressBrain.ActressBrainMG"/>
            <minigame id="mgBoyBrain" swfPath="mgBrain" class="puzzleAdventure.minigames.boyBrain.BoyBrainMG"/>
          </rooms>)");
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen("show_hint", owner_, [this](platform::Event& e) {
            auto* t = e.as<sdk::events::EventTrans>();
            auto request = t ? puzzleAdventure::data::HintData::from(t->data()) : nullptr;
            if (request && !request->item.empty()) remarks.push_back(request->item + "/" + request->msgID);
        });
        withPanel();
        start();
    }

    std::shared_ptr<TycoonBrainMG> mg(const std::string& id = "mgTycoonBrain") const {
        return std::dynamic_pointer_cast<TycoonBrainMG>(room(id));
    }
    brain::BrainStripsData& data(const std::string& id = "mgTycoonBrain") const {
        return dynamic_cast<brain::BrainStripsData&>(*mg(id)->getSaveData());
    }
    std::shared_ptr<TycoonBrainMG> openBrain(const std::string& id = "mgTycoonBrain") {
        wins_ = mg(id)->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                               [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
        return mg(id);
    }
    static std::vector<double> firsts(const TycoonBrainMG& game) {
        std::vector<double> out;
        for (const auto& strip : game.getImages()) out.push_back(strip->mc1->y());
        return out;
    }
    static void pause(bool on) {
        sdk::events::EventTrans e("game_pause", Value(on));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    }
    /// A drag of strip i by `dy` px through the stage's pointer, as a player does.
    void drag(const TycoonBrainMG& game, size_t i, double dy) {
        auto& strip = *game.getImages().at(i);
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        strip.mc1->dispatchEvent(down);
        auto move = [this](double y) {
            platform::MouseEvent e(platform::MouseEvent::MOUSE_MOVE);
            e.stageX = 100, e.stageY = y;
            fw.stage->dispatchEvent(e);
        };
        move(300);
        move(300 + dy);
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        fw.stage->dispatchEvent(up);
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::vector<std::string> remarks;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle hints_, wins_;
};

// Every copy sits at 160 or one strip height from it, but strip 1 stands at `first`.
std::vector<double> lined(double others, double first = 160) {
    std::vector<double> ys(10, others);
    ys[0] = first;
    ys[1] = ys[6] = 160;  // the tycoon's fixed strips stand at 160 whatever is stored
    return ys;
}

}  // namespace

// The band rule on a draggable strip: the second copy one strip height beside the first, on the
// side the value points to; a copy that leaves -325..645 jumps to the far side of its twin.
TEST_F(TycoonBrainTest, theCopiesStayStackedAndWrapAtTheBand) {
    auto game = openBrain();
    ASSERT_EQ(game->getImages().size(), 10u);
    auto& strip = *game->getImages()[0];
    struct Case {
        double init, move, first, second;
    } cases[] = {
        {160, 0, 160, 645},     // at home: second copy below
        {161, 0, 161, -324},    // one lower: second copy above
        {160, 10, 170, -315},   // moved down 10: the second jumps above
        {645, 0, 645, 160},     // the band's bottom edge is inside
        {-325, 0, -325, 160},   // and its top edge
        {640, 10, -330, 155},   // the first leaves the band: the pair does not advance
        {-320, -10, 650, 165},  // the same upwards
        {300.7, 0, 300, -185},  // whole pixels
    };
    for (const Case& c : cases) {
        strip.init(strip.mc1->x(), c.init);
        if (c.move != 0) {
            strip.placeFirst(strip.mc1->y() + c.move);
            strip.placeSecond(strip.mc2->y() + c.move);
        }
        EXPECT_EQ(strip.mc1->y(), c.first) << c.init << " + " << c.move;
        EXPECT_EQ(strip.mc2->y(), c.second) << c.init << " + " << c.move;
    }
}

// The drag moves by whole pixels of the pointer: 100.3 to 100.9 moves nothing, 100.9 to 101.1
// one; the first move only takes the pointer's place, and each drag sends one stop.
TEST_F(TycoonBrainTest, aDragMovesByWholePixelsAndStopsOnce) {
    auto game = openBrain();
    auto& strip = *game->getImages()[0];
    int stops = 0;
    auto stop = strip.listen(Image::IMAGE_STOP_MOVE, owner_, [&](platform::Event&) { ++stops; });
    strip.press();
    strip.pointerMove(100.3);
    EXPECT_EQ(strip.mc1->y(), 300) << "the first move takes the place only";
    strip.pointerMove(100.9);
    EXPECT_EQ(strip.mc1->y(), 300);
    strip.pointerMove(101.1);
    EXPECT_EQ(strip.mc1->y(), 301);
    strip.pointerMove(91.1);
    EXPECT_EQ(strip.mc1->y(), 292) << "-9.9 drops its fraction towards zero";
    EXPECT_EQ(strip.mc2->y(), 292 - 485);
    strip.release();
    strip.pointerMove(300);
    EXPECT_EQ(strip.mc1->y(), 292) << "moves after the release go nowhere";
    strip.release();
    EXPECT_EQ(stops, 1);
    // Through the stage: a release anywhere ends the drag.
    drag(*game, 3, -40);
    EXPECT_EQ(strip.mc1->y(), 292);
    EXPECT_EQ(game->getImages()[3]->mc1->y(), 480);
    EXPECT_FALSE(game->getImages()[3]->dragging());
}

// A fixed strip stands at 160 set out, restored and replayed; a press asks for "fixed/m1" and
// moves nothing. The tycoon fixes strips 2 and 7, the actress strip 6.
TEST_F(TycoonBrainTest, aFixedStripNeverMovesAndAnswersFixed) {
    data().setPosition(positions(std::vector<double>(10, 400)));
    auto game = openBrain();
    EXPECT_EQ(game->getFixedImg(), (std::vector<std::string>{"img2", "img7"}));
    EXPECT_EQ(firsts(*game), (std::vector<double>{400, 160, 400, 400, 400, 400, 160, 400, 400, 400}));
    auto& fixed = *game->getImages()[1];
    fixed.press();
    fixed.pointerMove(100);
    fixed.pointerMove(200);
    fixed.release();
    EXPECT_EQ(fixed.mc1->y(), 160);
    EXPECT_EQ(remarks, (std::vector<std::string>{"fixed/m1"}));
    game->replay();
    EXPECT_EQ(firsts(*game), (std::vector<double>{300, 160, 40, 520, -120, 160, 160, 430, -260, 230}))
        << "the replay sets out the art's start, also after a restore";
    EXPECT_EQ(mg("mgActressBrain")->getFixedImg(), (std::vector<std::string>{"img6"}));
}

// The win test, on the boy's strips (none fixed): a copy within 20 px of either copy of strip 1
// lines up, 21 px does not, by any pairing of the copies.
TEST_F(TycoonBrainTest, aStripTwentyPixelsOffLinesUpAndTwentyOneDoesNot) {
    struct Case {
        double first, stripFive;
        bool wins;
    } cases[] = {
        {160, 180, true},   {160, 140, true}, {160, 181, false},
        {160, 139, false},  {200, 180, true},  // strip 1 at 200 and -285
        {-300, 165, true},                     // strip 1 at -300 and 185; strip 5 at 165 and -320
        {-300, 164, false},                    // 21 from 185, its other copy 21 from -300
        {645, 625, true},                      // the band's edge: strip 1's other copy at 160
    };
    for (const Case& c : cases) {
        std::vector<double> ys(10, c.first);
        ys[4] = c.stripFive;
        data("mgBoyBrain").setPosition(positions(ys));
        auto game = openBrain("mgBoyBrain");
        EXPECT_EQ(game->chekWin(), c.wins) << c.first << " / " << c.stripFive;
        EXPECT_EQ(game->isWon(), c.wins);
        game->closeView();
        fw.run(1500);
    }
}

// Lined up by play, the finale glides every strip home, the last one starting 2250 ms after the
// first and none taking over 0.75 s; "finalAnim" plays and the win closes it, solved, once.
TEST_F(TycoonBrainTest, theFinaleGlidesTheStripsHomeAndWins) {
    std::vector<double> ys(10, 402);  // strips 242 px below home
    ys[9] = 387;
    data("mgBoyBrain").setPosition(positions(ys));
    auto game = openBrain("mgBoyBrain");
    drag(*game, 9, 15);  // strip 10 to 402 with the rest: lined up
    ASSERT_TRUE(game->isWon());
    auto& last = *game->getImages()[9];
    fw.run(2240);
    EXPECT_EQ(last.mc1->y(), 402) << "strip 10 has not started at 2240 ms";
    fw.run(30);
    EXPECT_LT(last.mc1->y(), 402) << "strip 10 starts at 2250 ms";
    EXPECT_EQ(game->getImages()[0]->mc1->y(), 160) << "strip 1, 242 px away, is home within 0.75 s";
    fw.run(760);
    EXPECT_EQ(last.mc1->y(), 160);
    EXPECT_EQ(last.mc2->y(), -325) << "the other copy went up with it";
    EXPECT_EQ(game->getAnimCount(), 10);
    fw.run(2000);
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(data("mgBoyBrain").isSolved());
    EXPECT_EQ(wins, 1);
    const Value stored = data("mgBoyBrain").getPosition().get("savePosition");
    ASSERT_EQ(stored.list()->size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(stored.list()->at(i).asNumber(), 160) << i;
}

// A pause during the finale holds the win back; resumed, the minigame closes at once as won.
TEST_F(TycoonBrainTest, pausedDuringTheFinaleAndResumedItClosesAsWon) {
    data().setPosition(positions(lined(160)));
    auto game = openBrain();
    drag(*game, 3, 0);
    ASSERT_TRUE(game->isWon());
    pause(true);
    fw.run(5000);
    EXPECT_TRUE(game->isOpen()) << "the win waits for the game to resume";
    EXPECT_FALSE(data().isSolved());
    pause(false);
    fw.run(100);
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(wins, 1);
}

// Skip with the strips far apart: each still glides home, none over 0.75 s, and the finale's
// strips no longer take the pointer.
TEST_F(TycoonBrainTest, skipGlidesEveryStripHomeFromWhereItStands) {
    data().setPosition(positions({-300, 160, 640, 0, 400, 161, 160, -100, 300, 559}));
    auto game = openBrain();
    game->skipGame();
    ASSERT_TRUE(game->isWon());
    auto& third = *game->getImages()[2];
    third.press();
    third.pointerMove(0);
    third.pointerMove(50);
    EXPECT_FALSE(third.dragging()) << "strips are locked in the finale";
    fw.run(2250 + 760);
    for (const auto& strip : game->getImages()) EXPECT_TRUE(strip->mc1->y() == 160 || strip->mc2->y() == 160);
    EXPECT_EQ(game->getAnimCount(), 10);
    fw.run(2000);
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(data().isSolved());
}

// The record: ten first-copy y under the minigame's own key, restored at the next opening; the
// actress's record is not the tycoon's. A damaged one gives the start layout and one log line.
TEST_F(TycoonBrainTest, theRecordKeepsThePositionsUnderItsOwnKey) {
    auto game = openBrain();
    drag(*game, 0, 25);
    game->closeView();
    fw.run(1500);
    EXPECT_EQ(data().key(), std::string("tycoonBrainDt"));
    EXPECT_EQ(data("mgActressBrain").key(), std::string("actressBrainDt"));
    EXPECT_TRUE(data("mgActressBrain").getPosition().isNone());
    game = openBrain();
    EXPECT_EQ(firsts(*game), (std::vector<double>{325, 160, 40, 520, -120, 160, 160, 430, -260, 230}));
    game->closeView();
    fw.run(1500);

    Value fewer = positions({1, 2, 3});
    Value outside = positions({160, 160, 160, 160, 160, 900, 160, 160, 160, 160});
    Value words = Value::newRecord();
    words.set("savePosition", Value("160"));
    for (const Value& bad : {fewer, outside, words}) {
        data().setPosition(bad);
        test::RecordedLog log;
        game = openBrain();
        EXPECT_EQ(firsts(*game), (std::vector<double>{300, 160, 40, 520, -120, 160, 160, 430, -260, 230}));
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored strips") != std::string::npos; }),
                  1);
        game->closeView();
        fw.run(1500);
    }
}

// Closed in the middle of the finale (the game leaves for the menu): the glides and the timer
// stop with it, the strips are stored where they stood, and nothing fires afterwards.
TEST_F(TycoonBrainTest, closingDuringTheFinaleStopsItsGlidesAndTimer) {
    data("mgBoyBrain").setPosition(positions(std::vector<double>(10, 402)));
    auto game = openBrain("mgBoyBrain");
    drag(*game, 4, 0);
    ASSERT_TRUE(game->isWon());
    fw.run(400);
    game->closeView();
    const Value stored = data("mgBoyBrain").getPosition().get("savePosition");
    ASSERT_EQ(stored.list()->size(), 10u);
    EXPECT_LT(stored.list()->at(0).asNumber(), 402) << "strip 1 had started";
    EXPECT_EQ(stored.list()->at(9).asNumber(), 402) << "strip 10 had not";
    fw.run(5000);
    EXPECT_EQ(game->getAnimCount(), 0) << "no glide ended after the closing";
    EXPECT_TRUE(data("mgBoyBrain").isSolved()) << "the closing recorded the win";
}
