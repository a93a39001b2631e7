#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/map/Flag.h"
#include "Brimwald/script/minigames/map/MapData.h"
#include "Brimwald/script/minigames/map/MapMG.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

namespace mapmg = Brimwald::script::minigames::map;
using mapmg::Flag;
using mapmg::MapMG;
using platform::Value;

namespace {

double holeX(int n) { return 60.0 * n; }
constexpr double kHoleY = 200, kFlagY = 500;

// Fifteen holes in a row at y 200 (a 20 px "hit" around each), fifteen flags below them at
// y 500, each with a 40 px "hit", a 10 px "hitFlags" at its foot and a "light".
std::string mapPackage() {
    std::string flags, holes;
    for (int n = 1; n <= 15; ++n) {
        flags += "<child symbol=\"Flag\" name=\"flag_" + std::to_string(n) + "\" x=\"" + std::to_string(holeX(n)) +
                 "\" y=\"" + std::to_string(kFlagY) + "\"/>";
        holes += "<child symbol=\"Hole\" name=\"hole_" + std::to_string(n) + "\" x=\"" + std::to_string(holeX(n)) +
                 "\" y=\"" + std::to_string(kHoleY) + "\"/>";
    }
    return "<package name=\"mgMap\" root=\"mgMapScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Grab\"><rect x=\"-20\" y=\"-40\" width=\"40\" height=\"40\" fill=\"#00ff00\"/></shape>\n"
           "<shape class=\"Foot\"><rect x=\"-5\" y=\"-5\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></shape>\n"
           "<shape class=\"Spot\"><rect x=\"-10\" y=\"-10\" width=\"20\" height=\"20\" fill=\"#333333\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Flag\" frames=\"1\"><child symbol=\"Grab\" name=\"hit\"/><child symbol=\"Foot\" "
           "name=\"hitFlags\"/><child symbol=\"Foot\" name=\"light\"/></clip>\n"
           "<clip class=\"Hole\" frames=\"1\"><child symbol=\"Spot\" name=\"hit\"/></clip>\n"
           "<clip class=\"Flags\" frames=\"1\">" +
           flags +
           "</clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           holes +
           "<child symbol=\"Flags\" name=\"flagsContainer\"/><child symbol=\"Thing\" name=\"back\"/>"
           "<child symbol=\"Thing\" name=\"mapContainer\"/><child symbol=\"Anim\" name=\"startAnimation1\"/>"
           "<child symbol=\"Anim\" name=\"startAnimation2\"/><child symbol=\"Anim\" name=\"finalAnim\"/></clip>\n"
           "<clip class=\"mgMapScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

std::string anim(const std::string& name) {
    return "<item name=\"" + name +
           "\" class=\"puzzleAdventure.items.StatedItem\" showHint=\"false\"><state label=\"initial\" "
           "nextStateActivator=\"unknown\"/><state label=\"act_1\" executeAutomatical=\"true\"/>"
           "<state label=\"final\"/></item>";
}

std::string mapRoom() {
    return "<items><buttons><item name=\"back\" class=\"puzzleAdventure.items.CloseLocationButton\"/></buttons>"
           "<containers><item name=\"mapContainer\" class=\"puzzleAdventure.items.ActivatedItem\">"
           "<activator>flags1</activator><activator>flags2</activator><state label=\"initial\" activators=\"\"/>"
           "<state label=\"used\" activators=\"flags1,flags2\"/></item></containers><items>" +
           anim("startAnimation1") + anim("startAnimation2") + anim("finalAnim") + "</items><items/></items>";
}

class MapMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    MapMGTest() {
        puzzleAdventure::minigames::registerMinigameClasses();
        sdk::core::ClassRegistry::instance().add(MapMG::CLASS_NAME, [] { return std::make_shared<MapMG>(); });
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgMap/package.xml", mapPackage());
        put("hall", "<items/>");
        put("mgMap", mapRoom());
        put("inventory", R"(<inventory><i><item name="flags1"/><item name="flags2"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgMap" swfPath="mgMap" class="Brimwald.script.minigames.map.MapMG"/>
          </rooms>)");
        withPanel();
        start();
    }
    std::shared_ptr<MapMG> theMap() const { return std::dynamic_pointer_cast<MapMG>(room("mgMap")); }
    mapmg::MapData& data() const { return dynamic_cast<mapmg::MapData&>(*theMap()->getSaveData()); }
    std::shared_ptr<MapMG> openMap(bool filled = true) {
        if (filled) data().setContainersFilled(true);
        auto mg = open<MapMG>("mgMap");
        wins_ = mg->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                           [this](platform::Event&) { ++wins; });
        return mg;
    }
    static Flag& flag(const MapMG& mg, int n) { return *mg.getFlags().at(n - 1); }
    platform::Point stagePoint(const MapMG& mg, double x, double y) const {
        return mg.getView()->getLocationMov()->localToGlobal({x, y});
    }
    void send(const MapMG& mg, platform::EventDispatcher& target, const char* type, double x, double y) {
        platform::MouseEvent e(type, true);
        const auto at = stagePoint(mg, x, y);
        e.stageX = at.x, e.stageY = at.y;
        target.dispatchEvent(e);
    }
    /// A press on flag n where it stands.
    void take(const MapMG& mg, int n) {
        Flag& f = flag(mg, n);
        send(mg, *f.getHit(), platform::MouseEvent::MOUSE_DOWN, f.mc->x(), f.mc->y() - 20);
    }
    void moveTo(const MapMG& mg, double x, double y) {
        send(mg, *mg.getView()->getLocationMov(), platform::MouseEvent::MOUSE_MOVE, x, y);
    }
    void releaseAt(const MapMG& mg, double x, double y) {
        moveTo(mg, x, y);
        send(mg, *mg.getView()->getLocationMov(), platform::MouseEvent::MOUSE_UP, x, y);
    }
    /// Flag n carried into hole h (0: onto no hole).
    void carry(const MapMG& mg, int n, int h) {
        take(mg, n);
        releaseAt(mg, h ? holeX(h) : 40, h ? kHoleY : 380);
    }
    static int holeOf(const MapMG& mg, int n) {
        const auto* hole = flag(mg, n).hole;
        return hole ? hole->id : 0;
    }
    static bool lit(const MapMG& mg, int n) {
        auto light = flag(mg, n).mc->getChildByName("light");
        return light && light->visible();
    }
    std::vector<int> stored() const {
        std::vector<int> out;
        const Value list = data().getPosition().get("savePosition");
        for (int i = 0; i < 15; ++i) out.push_back(list.list() ? list.list()->at(i).asInt(-9) : -9);
        return out;
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
    int wins = 0;
};

}  // namespace

// A flag dropped on an occupied hole takes it; the displaced flag follows the pointer at once and
// the same release does not drop it; the next one does.
TEST_F(MapMGTest, aDropOnAnOccupiedHoleCarriesTheDisplacedFlag) {
    auto mg = openMap();
    ASSERT_TRUE(mg && mg->isOpen());
    carry(*mg, 1, 2);
    EXPECT_EQ(holeOf(*mg, 1), 2);
    EXPECT_FALSE(lit(*mg, 1));
    EXPECT_EQ(mg->movedFlag(), nullptr);
    carry(*mg, 2, 2);
    EXPECT_EQ(holeOf(*mg, 2), 2);
    EXPECT_TRUE(lit(*mg, 2));
    EXPECT_EQ(mg->movedFlag(), &flag(*mg, 1));
    EXPECT_EQ(holeOf(*mg, 1), 0);
    moveTo(*mg, 300, 400);
    EXPECT_DOUBLE_EQ(flag(*mg, 1).mc->x(), 300);
    EXPECT_DOUBLE_EQ(flag(*mg, 1).mc->y(), 400);
    releaseAt(*mg, holeX(1), kHoleY);
    EXPECT_EQ(mg->movedFlag(), nullptr);
    EXPECT_EQ(holeOf(*mg, 1), 1);
    EXPECT_TRUE(lit(*mg, 1));
}

// Taken out of its hole and dropped where no hole is, a flag goes back to its start, and the hole
// stays empty; dropped back on the same spot, it goes into that hole again.
TEST_F(MapMGTest, aDropOutsideSendsTheFlagHome) {
    auto mg = openMap();
    carry(*mg, 3, 3);
    ASSERT_EQ(holeOf(*mg, 3), 3);
    carry(*mg, 3, 0);
    EXPECT_EQ(holeOf(*mg, 3), 0);
    EXPECT_EQ(mg->getHoles()[2]->flag(), nullptr);
    EXPECT_DOUBLE_EQ(flag(*mg, 3).mc->x(), holeX(3));
    EXPECT_DOUBLE_EQ(flag(*mg, 3).mc->y(), kFlagY);
    carry(*mg, 3, 3);
    take(*mg, 3);
    releaseAt(*mg, holeX(3), kHoleY);
    EXPECT_EQ(holeOf(*mg, 3), 3);
}

// The right button sends a carried flag home and leaves it drawn in front; with none carried it
// does nothing.
TEST_F(MapMGTest, theRightButtonCancelsTheCarry) {
    auto mg = openMap();
    carry(*mg, 6, 9);
    const auto right = [] {
        sdk::events::RightMouseButtonEvent e(sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN, 0, 0);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(e);
    };
    right();
    EXPECT_EQ(holeOf(*mg, 6), 9);
    take(*mg, 4);
    moveTo(*mg, 500, 300);
    right();
    EXPECT_EQ(mg->movedFlag(), nullptr);
    EXPECT_DOUBLE_EQ(flag(*mg, 4).mc->x(), holeX(4));
    EXPECT_DOUBLE_EQ(flag(*mg, 4).mc->y(), kFlagY);
    EXPECT_EQ(flag(*mg, 4).drawIndex(), 14);
    // A later release over a hole drops nothing.
    releaseAt(*mg, holeX(4), kHoleY);
    EXPECT_EQ(holeOf(*mg, 4), 0);
}

// With both holes of a pair filled, the flag in the second is drawn in front of the first's.
TEST_F(MapMGTest, theDrawingOrderOfHoles12And14) {
    auto mg = openMap();
    carry(*mg, 1, 14);   // drawn at the back
    carry(*mg, 15, 12);  // drawn at the front: the two swap
    EXPECT_GT(flag(*mg, 1).drawIndex(), flag(*mg, 15).drawIndex());
    carry(*mg, 15, 0);
    carry(*mg, 15, 12);
    EXPECT_GT(flag(*mg, 1).drawIndex(), flag(*mg, 15).drawIndex());
    // With hole 2 empty a drop into hole 7 changes no order.
    const int before = flag(*mg, 5).drawIndex();
    carry(*mg, 5, 7);
    EXPECT_EQ(flag(*mg, 5).drawIndex(), before);
}

// Every flag in its own hole wins and closes; the record holds each flag's own hole.
TEST_F(MapMGTest, fifteenFlagsInTheirHolesWin) {
    auto mg = openMap();
    for (int n = 15; n >= 2; --n) carry(*mg, n, n);
    EXPECT_FALSE(data().isSolved());
    carry(*mg, 1, 1);
    EXPECT_TRUE(data().isSolved());
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    std::vector<int> own;
    for (int i = 0; i < 15; ++i) own.push_back(i);
    EXPECT_EQ(stored(), own);
}

// Closed, restarted and reopened: the flags where they were.
TEST_F(MapMGTest, thePlacementSurvivesARestart) {
    auto mg = openMap();
    carry(*mg, 1, 5);
    carry(*mg, 7, 7);
    carry(*mg, 12, 3);
    close("mgMap");
    EXPECT_EQ(stored(), (std::vector<int>{4, -1, -1, -1, -1, -1, 6, -1, -1, -1, -1, 2, -1, -1, -1}));
    restart();
    mg = openMap();
    EXPECT_EQ(holeOf(*mg, 1), 5);
    EXPECT_EQ(holeOf(*mg, 7), 7);
    EXPECT_TRUE(lit(*mg, 7));
    EXPECT_EQ(holeOf(*mg, 12), 3);
    EXPECT_DOUBLE_EQ(flag(*mg, 12).mc->x(), holeX(3));
    EXPECT_EQ(holeOf(*mg, 2), 0);
}

// Not armed: flags 5 to 15 hidden, and none moves.
TEST_F(MapMGTest, beforeBothItemsNoFlagMoves) {
    auto mg = openMap(false);
    EXPECT_EQ(flag(*mg, 4).mc->alpha(), 1);
    EXPECT_EQ(flag(*mg, 5).mc->alpha(), 0);
    EXPECT_EQ(flag(*mg, 15).mc->alpha(), 0);
    carry(*mg, 1, 1);
    EXPECT_EQ(holeOf(*mg, 1), 0);
    EXPECT_EQ(mg->movedFlag(), nullptr);
    mg->onItemUsed("flags1");
    fw.run(500);
    EXPECT_EQ(flag(*mg, 10).mc->alpha(), 1);
    EXPECT_EQ(flag(*mg, 11).mc->alpha(), 0);
}

// The skip puts every flag in its own hole and closes as solved; its last step (the final
// animation) would run on the closed view, so it does nothing there.
TEST_F(MapMGTest, theSkipSolvesAndClosesWithoutAnError) {
    auto mg = openMap();
    carry(*mg, 2, 1);
    test::RecordedLog log;
    mg->skipGame();
    EXPECT_TRUE(data().isSolved());
    EXPECT_FALSE(mg->isFinalAnimPlaying());
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_EQ(wins, 1);
    std::vector<int> own;
    for (int i = 0; i < 15; ++i) own.push_back(i);
    EXPECT_EQ(stored(), own);
    EXPECT_FALSE(log.has("ERROR"));
}

// A damaged or foreign placement gives the start layout and one log line; the game plays on.
TEST_F(MapMGTest, aDamagedPlacementGivesTheStartLayout) {
    const auto list = [](std::vector<Value> values) {
        Value l = Value::newList();
        for (const Value& v : values) l.list()->push(v);
        Value p = Value::newRecord();
        p.set("savePosition", l);
        return p;
    };
    std::vector<Value> good(15, Value(-1));
    good[0] = Value("4");
    {
        const auto read = MapMG::readPlacement(list(good));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ((*read)[0], 4);
    }
    struct Case {
        const char* what;
        Value stored;
    };
    std::vector<Value> shortList(good.begin(), good.begin() + 14);
    std::vector<Value> twice = good;
    twice[3] = Value(4);
    std::vector<Value> far = good;
    far[2] = Value(15);
    std::vector<Value> half = good;
    half[2] = Value(2.5);
    const std::vector<Case> cases = {
        {"a list", Value::newList()},  {"fourteen entries", list(shortList)}, {"two flags in one hole", list(twice)},
        {"a hole past 15", list(far)}, {"half a hole", list(half)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        data().setPosition(c.stored);
        test::RecordedLog log;
        auto mg = openMap();
        for (int n = 1; n <= 15; ++n) EXPECT_EQ(holeOf(*mg, n), 0) << n;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored flags") != std::string::npos; }),
                  1);
        carry(*mg, 1, 1);
        EXPECT_EQ(holeOf(*mg, 1), 1);
        close("mgMap");
    }
}

// Closed while a flag is carried: no flag stays stuck, the carried one counts as in no hole, and
// the next opening shows it at its start.
TEST_F(MapMGTest, closingWhileCarryingDropsTheFlag) {
    auto mg = openMap();
    carry(*mg, 1, 5);
    carry(*mg, 2, 2);
    take(*mg, 1);
    moveTo(*mg, 400, 380);
    ASSERT_EQ(mg->movedFlag(), &flag(*mg, 1));
    close("mgMap");
    EXPECT_EQ(stored(), (std::vector<int>{-1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    mg = openMap();
    EXPECT_EQ(mg->movedFlag(), nullptr);
    EXPECT_EQ(holeOf(*mg, 1), 0);
    EXPECT_DOUBLE_EQ(flag(*mg, 1).mc->x(), holeX(1));
    EXPECT_EQ(holeOf(*mg, 2), 2);
    // While one flag is carried a press on another is ignored.
    take(*mg, 3);
    take(*mg, 4);
    EXPECT_EQ(mg->movedFlag(), &flag(*mg, 3));
    releaseAt(*mg, holeX(3), kHoleY);
    EXPECT_EQ(holeOf(*mg, 3), 3);
    EXPECT_EQ(holeOf(*mg, 4), 0);
}

// Replayed from the extras, the map is armed at once; its win closes it and leaves the profile's
// map record as it was.
TEST_F(MapMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = open<MapMG>("mgMap");
    ASSERT_TRUE(mg && mg->isOpen());
    EXPECT_EQ(flag(*mg, 15).mc->alpha(), 1);
    for (int n = 1; n <= 15; ++n) carry(*mg, n, n);
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    probe.free = false;
    probe.running = true;
    restart();
    EXPECT_FALSE(data().isSolved());
    EXPECT_TRUE(data().getPosition().isNone());
}
