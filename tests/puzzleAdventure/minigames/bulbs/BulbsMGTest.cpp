#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/minigames/bulbs/Bulb.h"
#include "puzzleAdventure/minigames/bulbs/BulbsData.h"
#include "puzzleAdventure/minigames/bulbs/BulbsLayout.h"
#include "puzzleAdventure/minigames/bulbs/BulbsMG.h"
#include "sdk/managers/SaveMgr.h"

namespace bu = puzzleAdventure::minigames::bulbs;
using bu::BulbsMG;
using platform::Value;

namespace {

std::string sourceFile(const std::string& path) {
    std::ifstream in(std::string(HOPA_TEST_DATA) + "/../../" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<bool> kStart(bu::START_BULBS_STATE.begin(), bu::START_BULBS_STATE.end());
const std::vector<bool> kAllLit(12, true);

// The pharmacist's mind around the real bulbs: their room file and their art are the sample's,
// unless a test hands other art.
class BulbsMGTest : public ::testing::Test, public test::StoryGame {
protected:
    explicit BulbsMGTest(const std::string& art =
                             sourceFile("content/sample/packages/basegame/res/rooms/minigames/mgBulbs/package.xml")) {
        withPanel();
        put("inventory", R"(<inventory><i><item name="chKing"/><item name="chQueen"/><item name="chPawn"/>
            <item name="chBishop"/></i></inventory>)");
        addRoom(
            "pharmacistsMind", "puzzleAdventure.locations.LocationBase",
            R"(<item name="toChessMG" class="puzzleAdventure.items.MinigameButton"><target>mgBulbs</target></item>)",
            {}, {"toChessMG"});
        addRoom("mgBulbs", BulbsMG::CLASS_NAME, "", {});
        dir.write("mgBulbs/package.xml", art);
        put("mgBulbs", sourceFile("content/sample/basegame/xml/rooms/minigames/mgBulbs.xml"));
        begin("pharmacistsMind");
        fw.run(200);
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        again();
    }
    void again() {
        restart();
        GameFlowParts();
        fw.run(200);
    }
    std::shared_ptr<BulbsMG> mg() const { return std::dynamic_pointer_cast<BulbsMG>(room("mgBulbs")); }
    bu::BulbsData& data() const { return dynamic_cast<bu::BulbsData&>(*mg()->getSaveData()); }

    /// The pieces in and the path lit, as a player left it.
    void filled() {
        data().setContainersFilled(true);
        for (int i = 1; i <= 4; ++i) putInto("mgBulbs", "cache" + std::to_string(i), "final");
        putInto("mgBulbs", "cacheStart", "final");
        putInto("mgBulbs", "pathSparks", "final");
    }
    std::shared_ptr<BulbsMG> openIt() {
        auto bulbs = mg();
        wins_ = bulbs->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                              [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBulbs");
        fw.run(1000);
        return bulbs;
    }
    static void tap(const BulbsMG& m, int n) {
        auto hit = m.bulbs().at(static_cast<size_t>(n))->content()->getChildByName(bu::Bulb::NAME_HIT);
        ASSERT_TRUE(hit);
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        hit->dispatchEvent(click);
    }
    void move(const BulbsMG& m, int n) {
        tap(m, n);
        fw.run(800);
    }
    std::vector<bool> stored() {
        std::vector<bool> out;
        const Value lamps = data().getPosition();
        for (int n = 0; n < 12; ++n)
            out.push_back(lamps.get("b" + std::to_string(n)).isBool() && lamps.get("b" + std::to_string(n)).asBool());
        return out;
    }
    static Value lampsValue(const std::vector<bool>& lamps) {
        Value v = Value::newRecord();
        for (size_t n = 0; n < lamps.size(); ++n) v.set("b" + std::to_string(n), Value(static_cast<bool>(lamps[n])));
        return v;
    }

    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
};

// The art with bulb 10's switching-on three times as long as the others'.
std::string slowBulbTen() {
    std::string art = sourceFile("content/sample/packages/basegame/res/rooms/minigames/mgBulbs/package.xml");
    const std::string open = "<clip class=\"BuBulb10\"";
    const size_t at = art.find(open);
    const size_t end = art.find("</clip>", at);
    std::string clip = art.substr(at, end - at);
    clip = std::regex_replace(clip, std::regex("<label name=\"endOn\" frame=\"\\d+\"/>"),
                              "<label name=\"endOn\" frame=\"12\"/>");
    clip = std::regex_replace(clip, std::regex("<label name=\"startOff\" frame=\"\\d+\"/>"),
                              "<label name=\"startOff\" frame=\"12\"/>");
    return art.substr(0, at) + clip + art.substr(end);
}

class SlowBulbsMGTest : public BulbsMGTest {
protected:
    SlowBulbsMGTest() : BulbsMGTest(slowBulbTen()) {}
};

}  // namespace

// The four sets that solve the start lamps win in any order; near misses do not.
TEST_F(BulbsMGTest, theFourSolutionSetsWinInAnyOrder) {
    struct Case {
        std::vector<int> taps;
        bool wins;
    } cases[] = {{{2, 3, 4, 9}, true},
                 {{9, 4, 3, 2}, true},
                 {{10, 2, 4, 3}, true},
                 {{0, 2, 3, 4, 5, 8, 9, 11}, true},
                 {{11, 10, 8, 5, 4, 3, 2, 0}, true},
                 {{2, 3, 4}, false},
                 {{2, 3, 4, 7}, false}};
    for (const Case& c : cases) {
        filled();
        auto m = openIt();
        for (int n : c.taps) move(*m, n);
        EXPECT_EQ(m->isWon(), c.wins) << c.taps.size() << " taps from " << c.taps[0];
        EXPECT_EQ(data().isSolved(), c.wins);
        if (c.wins) {
            fw.run(1500);
            EXPECT_FALSE(m->isOpen());
        } else {
            close("mgBulbs");
        }
        freshGame();
    }
}

// A tap switches the bulb and its row of the neighbour table, no other; twice restores all.
TEST_F(BulbsMGTest, aTapSwitchesItsRowOfTheTable) {
    filled();
    auto m = openIt();
    for (int n : {1, 0, 7, 11}) {
        const std::vector<bool> before = m->lamps();
        move(*m, n);
        std::vector<int> changed;
        for (int k = 0; k < 12; ++k)
            if (m->lamps()[k] != before[k]) changed.push_back(k);
        std::vector<int> want = bu::NEIGHBOR_ARRAY[n];
        want.push_back(n);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(changed, want) << "tap on " << n;
        move(*m, n);
        EXPECT_EQ(m->lamps(), before) << "two taps on " << n;
    }
}

// While a move runs every bulb is dead: a second tap changes nothing; after it all take taps.
TEST_F(BulbsMGTest, tapsDuringAMoveAreIgnored) {
    filled();
    auto m = openIt();
    tap(*m, 1);
    fw.run(40);
    ASSERT_TRUE(m->moving());
    tap(*m, 5);
    tap(*m, 1);
    fw.run(800);
    EXPECT_FALSE(m->moving());
    std::vector<bool> want = kStart;
    want[1] = want[2] = true;
    EXPECT_EQ(m->lamps(), want);
    for (const auto& bulb : m->bulbs()) EXPECT_TRUE(bulb->enabled());
}

// The win is judged when every switch of the move has ended, even one longer than the tapped
// bulb's own: bulb 10 lights last here.
TEST_F(SlowBulbsMGTest, aNeighbourStillSwitchingCountsOnceItHasEnded) {
    filled();
    auto m = openIt();
    for (int n : {2, 3, 4}) move(*m, n);
    tap(*m, 9);
    fw.run(300);
    EXPECT_TRUE(m->bulbs()[10]->animating()) << "the slow bulb still lights";
    EXPECT_FALSE(m->isWon());
    fw.run(800);
    EXPECT_TRUE(m->isWon());
    EXPECT_TRUE(data().isSolved());
}

// The lamps are kept after a move and come back after a restart; a replay stores the start.
TEST_F(BulbsMGTest, theLampsAreKeptAndAReplayStoresTheStart) {
    filled();
    auto m = openIt();
    move(*m, 1);
    std::vector<bool> played = m->lamps();
    EXPECT_EQ(stored(), played);
    const Value lamps = data().getPosition();
    for (int n = 0; n < 12; ++n) EXPECT_TRUE(lamps.get("b" + std::to_string(n)).isBool()) << n;
    EXPECT_TRUE(lamps.get("b12").isNone());
    close("mgBulbs");
    again();
    m = openIt();
    EXPECT_EQ(m->lamps(), played);
    m->replay();
    EXPECT_EQ(m->lamps(), kStart);
    EXPECT_EQ(stored(), kStart);
}

// A damaged or foreign record gives the start lamps: a missing field, a value that is no flag,
// a layout the taps cannot solve. Flags read back as text count.
TEST_F(BulbsMGTest, aDamagedRecordGivesTheStartLamps) {
    std::vector<bool> one = kStart;
    one[1] = one[2] = true;  // a tap on bulb 1 away
    Value missing = lampsValue(one);
    missing = Value::newRecord();
    for (int n = 0; n < 11; ++n) missing.set("b" + std::to_string(n), Value(static_cast<bool>(one[n])));
    Value text = Value::newRecord();
    for (int n = 0; n < 12; ++n) text.set("b" + std::to_string(n), Value(std::string(one[n] ? "true" : "false")));
    Value number = lampsValue(one);
    number.set("b3", Value(1));
    std::vector<bool> unsolvable = kStart;
    unsolvable[9] = true;  // bulb 10 alone: no set of taps switches just that one
    struct Case {
        const char* what;
        Value stored;
        std::vector<bool> want;
    } cases[] = {{"valid", lampsValue(one), one},
                 {"as text", text, one},
                 {"a missing field", missing, kStart},
                 {"a number", number, kStart},
                 {"unsolvable", lampsValue(unsolvable), kStart},
                 {"no record", Value(3), kStart}};
    EXPECT_FALSE(BulbsMG::reachable(unsolvable));
    EXPECT_TRUE(BulbsMG::reachable(kAllLit));
    for (Case& c : cases) {
        filled();
        data().setPosition(c.stored);
        auto m = openIt();
        EXPECT_EQ(m->lamps(), c.want) << c.what;
        close("mgBulbs");
        freshGame();
    }
}

// Before the path is lit the bulbs take no tap; a skip lights them all and wins at once.
TEST_F(BulbsMGTest, theBulbsWaitForThePathAndASkipWins) {
    auto m = openIt();
    EXPECT_FALSE(m->areContainersFilled());
    EXPECT_EQ(m->getContainersLeft(), 4);
    tap(*m, 1);
    fw.run(800);
    EXPECT_EQ(m->lamps(), kStart);
    EXPECT_EQ(m->bulbs()[8]->content()->alpha(), 0) << "hidden until the king comes";
    close("mgBulbs");
    filled();
    m = openIt();
    m->skipGame();
    EXPECT_EQ(stored(), kAllLit) << "lit, and kept at the closing";
    EXPECT_TRUE(data().isSolved());
    fw.run(1500);
    EXPECT_FALSE(m->isOpen());
    EXPECT_EQ(wins, 1);
}

// From the extras the win closes and stores nothing of the profile's game.
TEST_F(BulbsMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    again();
    auto m = openIt();
    ASSERT_TRUE(m->isOpen());
    for (int n : {2, 3, 4, 9}) move(*m, n);
    fw.run(1500);
    EXPECT_FALSE(m->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(data().getPosition().isRecord()) << "no lamps stored";
    EXPECT_TRUE(probe.achievements.empty());
}

// A replay in the middle of a move ends it: the start lamps at once, the switches dropped
// without their end, the bulbs live again and the start stored; a closing mid-move drops it too.
TEST_F(BulbsMGTest, aReplayOrAClosingEndsAMove) {
    filled();
    auto m = openIt();
    tap(*m, 0);
    fw.run(80);
    ASSERT_TRUE(m->moving());
    m->replay();
    EXPECT_FALSE(m->moving());
    fw.run(800);
    EXPECT_EQ(m->lamps(), kStart);
    EXPECT_EQ(stored(), kStart);
    for (const auto& bulb : m->bulbs()) EXPECT_TRUE(bulb->enabled());
    move(*m, 1);
    tap(*m, 0);
    fw.run(80);
    close("mgBulbs");
    std::vector<bool> afterOne = kStart;
    afterOne[1] = afterOne[2] = true;
    EXPECT_EQ(stored(), afterOne) << "the move left unfinished is not kept";
    again();
    m = openIt();
    EXPECT_EQ(m->lamps(), afterOne);
    EXPECT_FALSE(m->moving());
}
