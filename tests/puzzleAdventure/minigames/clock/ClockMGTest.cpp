#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/RecordList.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/clock/ClockData.h"
#include "puzzleAdventure/minigames/clock/ClockLayout.h"
#include "puzzleAdventure/minigames/clock/ClockMG.h"
#include "puzzleAdventure/minigames/clock/Part.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/puzzleframes/unique/Table.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/support/Packages.h"

namespace clockmg = puzzleAdventure::minigames::clock;
using clockmg::ClockMG;
using clockmg::Part;
using platform::Value;
using puzzleAdventure::locations::LocationBase;

namespace {

// The game's own services, but the sounds are recorded.
class ClockServices : public puzzleAdventure::minigames::MinigameServices {
public:
    explicit ClockServices(const LocationBase& owner) : real_(owner) {}
    std::shared_ptr<LocationBase> room(const std::string& id) const override { return real_.room(id); }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return real_.panel(); }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return real_.profile(); }
    void addAchievement(int id) override { real_.addAchievement(id); }
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param) override {
        real_.reportGameEvent(eventId, param);
    }
    bool gameRunning() const override { return real_.gameRunning(); }
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        real_.callLater(delayMs, std::move(fn), guard);
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override { return real_.tweens(); }

    std::vector<std::string> sounds;

private:
    puzzleAdventure::minigames::GameMinigameServices real_;
};

// The clock's scene: the clock at its centre with its five rings, each a grip "hit" and a
// two-frame picture "bkgPart", and the bolt; the two containers and their animations.
std::string clockPackage() {
    std::string rings;
    for (int n = 0; n < clockmg::PARTS_VALUE; ++n)
        rings += "<child symbol=\"Ring\" name=\"part" + std::to_string(n) + "\"/>";
    return "<package name=\"mgClock\" root=\"mgClockScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Tab\"><rect x=\"-10\" y=\"-190\" width=\"20\" height=\"20\" fill=\"#00ff00\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Grip\" frames=\"1\"><child symbol=\"Tab\"/></clip>\n"
           "<clip class=\"Picture\" frames=\"2\"><child symbol=\"Tab\"/></clip>\n"
           "<clip class=\"Ring\" frames=\"1\"><child symbol=\"Picture\" name=\"bkgPart\"/>"
           "<child symbol=\"Grip\" name=\"hit\"/></clip>\n"
           "<clip class=\"Clock\" frames=\"1\">" +
           rings +
           "<child symbol=\"Thing\" name=\"bolt\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Clock\" name=\"clock\" x=\"616\" y=\"395\"/>"
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Thing\" name=\"clockContainer1\"/>"
           "<child symbol=\"Thing\" name=\"clockContainer2\"/>"
           "<child symbol=\"Anim\" name=\"clockAnim1\"/><child symbol=\"Anim\" name=\"clockAnim2\"/></clip>\n"
           "<clip class=\"mgClockScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

constexpr const char* kClockRoom = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <containers>
      <item name="clockContainer1" class="puzzleAdventure.items.ActivatedItem"><activator>screwdriver</activator>
        <state label="initial" activators=""/><state label="used" activators="screwdriver"/>
        <onFound><action type="enable" target="clockContainer2"/></onFound></item>
      <item name="clockContainer2" class="puzzleAdventure.items.ActivatedItem"><activator>clockParts</activator>
        <state label="initial" activators=""/><state label="used" activators="clockParts"/>
        <onFound><action type="activateItem" target="clockAnim2" state="act_1"/></onFound></item>
    </containers>
    <items>
      <item name="clockAnim1" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/><state label="act_1" executeAutomatical="true"/>
        <state label="final"/></item>
      <item name="clockAnim2" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/><state label="act_1" executeAutomatical="true"/>
        <state label="final"/></item>
    </items>
  </items>)";

// The ward's table: only the letter and the counter of its three tasks matter here.
constexpr const char* kTableRoom = R"(<items>
    <buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton"/></buttons>
    <items>
      <item name="letter1" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item>
      <item name="cache2" class="puzzleAdventure.items.StatedItem" showHint="false">
        <state label="initial" nextStateActivator="unknown"/><state label="act_1" nextStateActivator="unknown"/>
        <state label="act_2" nextStateActivator="unknown"/><state label="final"/></item>
    </items>
  </items>)";

Value list(const std::vector<Value>& values) {
    Value out = Value::newList();
    for (const Value& v : values) out.list()->push(v);
    return out;
}

Value rotations(const std::vector<double>& angles) {
    std::vector<Value> values;
    for (double a : angles) values.emplace_back(a);
    Value position = Value::newRecord();
    position.set("rotations", list(values));
    return position;
}

class ClockMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    ClockMGTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgClock/package.xml", clockPackage());
        put("hall", "<items/>");
        put("mgClock", kClockRoom);
        put("pfTable", kTableRoom);
        put("inventory", R"(<inventory><i><item name="screwdriver"/><item name="clockParts"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgClock" swfPath="mgClock" class="puzzleAdventure.minigames.clock.ClockMG"/>
            <minigame id="pfTable" swfPath="hall" class="puzzleAdventure.puzzleframes.unique.Table"/>
          </rooms>)");
        withPanel();
        start();
    }

    void freshGame() {
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
    }
    std::shared_ptr<ClockMG> theClock() const { return std::dynamic_pointer_cast<ClockMG>(room("mgClock")); }
    clockmg::ClockData& data() const { return dynamic_cast<clockmg::ClockData&>(*theClock()->getSaveData()); }

    /// Hands the clock the test's services and opens it, repaired unless told not.
    std::shared_ptr<ClockMG> openClock(bool filled = true) {
        auto mg = theClock();
        services = std::make_shared<ClockServices>(*mg);
        mg->setServices(services);
        if (filled) data().setContainersFilled(true);
        wins_ = mg->listen(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN, owner_,
                           [this](platform::Event&) { ++wins; });
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgClock");
        fw.run(1000);
        return mg;
    }

    /// The stage point at an angle (degrees, clockwise from the x axis) about the clock's centre.
    static platform::Point at(const Part& part, double degrees, double radius = 150) {
        const double r = degrees * std::numbers::pi / 180;
        return part.getContent()->localToGlobal({radius * std::cos(r), radius * std::sin(r)});
    }
    /// A turn of ring n by `by` degrees in `frames` even frames from where its grip stands, and
    /// the release; the pointer starts on the grip (the grip's angle 0 points up).
    static void turn(ClockMG& mg, int n, double by, int frames) {
        Part& part = *mg.getParts().at(n);
        const double from = part.gripAngle() - 90;
        part.press(at(part, from));
        for (int f = 1; f <= frames; ++f) {
            part.pointerAt(at(part, from + by * f / frames));
            part.followFrame();
        }
        part.release();
    }
    static std::vector<double> angles(const ClockMG& mg) {
        std::vector<double> out;
        for (const auto& part : mg.getParts()) out.push_back(part->angle());
        return out;
    }
    std::vector<double> stored() {
        auto numbers = puzzleAdventure::data::RecordList::numbers(data().getPosition().get("rotations"), 5);
        return numbers ? *numbers : std::vector<double>{};
    }
    std::shared_ptr<puzzleAdventure::items::StatedItem> tableItem(const std::string& name) const {
        return std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(room("pfTable")->getItem(name));
    }
    static int frame(const Part& part) {
        auto picture = std::dynamic_pointer_cast<platform::MovieClip>(part.getContent()->getChildByName("bkgPart"));
        return picture ? picture->currentFrame() : 0;
    }

    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    std::shared_ptr<ClockServices> services;
    int wins = 0;
    platform::EventDispatcher owner_;
    platform::ListenerHandle wins_;
};

}  // namespace

// The settling rule: the nearest multiple of 30 by size, the smaller on a tie, with the sign.
TEST(ClockPart, settlesOnTheNearestThirtyDegreesTiesToTheSmaller) {
    struct Case {
        double angle, target;
    } cases[] = {{0, 0},      {14.9, 0},  {15, 0},    {-15, 0},     {16, 30},   {45, 30},     {46, 60},
                 {-100, -90}, {165, 150}, {166, 180}, {-170, -180}, {180, 180}, {-180, -180}, {190, -180}};
    for (const Case& c : cases) EXPECT_EQ(Part::snapTarget(c.angle), c.target) << c.angle;
    EXPECT_EQ(Part::normalize(190), -170);
    EXPECT_EQ(Part::normalize(-190), 170);
    EXPECT_EQ(Part::normalize(-180), -180);
}

// The Part's solution: ring 4 by -120 settles it at 30 and ring 3 at 60; ring 3 by -60 in a
// smooth turn takes ring 4 along by about half, and both settle at 0. The win comes 800 ms after
// the release, not at the release.
TEST_F(ClockMGTest, thePartsSolutionWinsEightHundredMillisecondsAfterTheRelease) {
    auto mg = openClock();
    ASSERT_EQ(mg->getParts().size(), 5u);
    EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, -60, 150}));
    turn(*mg, 4, -120, 24);
    fw.run(900);
    EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, 60, 30}));
    EXPECT_EQ(stored(), (std::vector<double>{0, 0, 0, 60, 30})) << "a settle that does not win saves";
    EXPECT_TRUE(mg->isOpen());
    turn(*mg, 3, -60, 30);
    EXPECT_EQ(angles(*mg)[3], 0);
    EXPECT_EQ(angles(*mg)[4], 0);
    fw.run(700);
    EXPECT_TRUE(mg->isOpen()) << "the rings stand at 0, but the settle delay has not run out";
    EXPECT_FALSE(data().isSolved());
    fw.run(200);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(stored(), (std::vector<double>{0, 0, 0, 60, 30})) << "the win saves nothing";
    EXPECT_EQ(std::count(services->sounds.begin(), services->sounds.end(), Part::SOUND_GRAB), 2);
}

// Turning ring 3 one degree a frame moves ring 4 on the third, fifth, seventh ... frames only;
// turning ring 4 moves ring 3 the other way on every frame.
TEST_F(ClockMGTest, theGearingFollowsTheFrameCount) {
    struct Case {
        int ring, frames;
        double other;  // the other ring's displacement before the release
    } cases[] = {{3, 1, 0}, {3, 2, 0}, {3, 3, -1}, {3, 4, -1}, {3, 5, -2}, {3, 7, -3}, {4, 1, 1}, {4, 4, 4}};
    for (const Case& c : cases) {
        freshGame();
        auto mg = openClock();
        const int other = c.ring == 3 ? 4 : 3;
        const double start = mg->getParts()[other]->angle();
        Part& part = *mg->getParts()[c.ring];
        const double from = part.gripAngle() - 90;
        part.press(at(part, from));
        for (int f = 1; f <= c.frames; ++f) {
            part.pointerAt(at(part, from - f));
            part.followFrame();
        }
        EXPECT_NEAR(mg->getParts()[other]->angle() - start, c.other, 1e-9) << c.ring << " " << c.frames;
        EXPECT_NEAR(part.angle() - part.startAngle(), -c.frames, 1e-9);
        part.release();
        EXPECT_EQ(mg->getRotate(), 0);
        fw.run(900);
        mg->closeView();
        fw.run(1500);
    }
}

// A full circle of the pointer turns the ring a full circle, whichever way it passes the left.
TEST_F(ClockMGTest, aFullCircleOfThePointerTurnsTheRingAFullCircle) {
    for (double way : {1.0, -1.0}) {
        freshGame();
        auto mg = openClock();
        Part& part = *mg->getParts()[4];
        const double from = part.gripAngle() - 90;
        part.press(at(part, from));
        double turned = 0, last = part.angle();
        for (int f = 1; f <= 36; ++f) {
            part.pointerAt(at(part, from + way * 10 * f));
            part.followFrame();
            double d = part.angle() - last;
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            turned += d;
            last = part.angle();
        }
        EXPECT_NEAR(turned, way * 360, 1e-6);
        EXPECT_NEAR(part.angle(), 150, 1e-6);
        part.release();
        mg->closeView();
        fw.run(1500);
    }
}

// The in-place frame shows strictly inside -15..15; the grip keeps its angle while the picture
// turns and takes the target at the settle.
TEST_F(ClockMGTest, theInPlaceFrameAndTheGrip) {
    auto mg = openClock();
    Part& ring3 = *mg->getParts()[3];
    struct Case {
        int load;
        double by;
        int lit;
    } cases[] = {{0, 14.9, 2}, {0, -14.9, 2}, {15, 0, 1}, {-15, 0, 1}, {0, 0, 2}, {-60, 0, 1}};
    for (const Case& c : cases) {
        ring3.load(c.load);
        ring3.displacement(c.by);
        ring3.placeTrue();
        EXPECT_EQ(frame(ring3), c.lit) << ring3.angle();
    }
    ring3.load(-60);
    ring3.displacement(20);
    EXPECT_EQ(ring3.gripAngle(), -60) << "a displacement leaves the grip";
    EXPECT_EQ(frame(*mg->getParts()[0]), 2);
    turn(*mg, 4, -110, 20);
    EXPECT_EQ(mg->getParts()[4]->gripAngle(), 30) << "the grip jumps to the target at once";
}

// A press on a ring that is not active does nothing; the fixed rings never answer; during the
// 800 ms after a release no ring can be grabbed.
TEST_F(ClockMGTest, pressesOnInactiveOrFixedRingsDoNothing) {
    auto mg = openClock();
    EXPECT_FALSE(mg->getParts()[0]->turnable());
    EXPECT_FALSE(mg->getParts()[2]->turnable());
    EXPECT_TRUE(mg->getParts()[3]->turnable());
    int downs = 0;
    auto heard = mg->getParts()[3]->listen(Part::DOWN_CONTENT, owner_, [&downs](platform::Event&) { ++downs; });
    turn(*mg, 4, -120, 10);
    services->sounds.clear();
    fw.run(300);
    turn(*mg, 3, -60, 10);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(services->sounds.empty());
    EXPECT_EQ(angles(*mg)[3], 60) << "unmoved during the settle";
    fw.run(600);
    turn(*mg, 3, -60, 10);
    EXPECT_EQ(downs, 1);
}

// Replay within the settle delay changes no angle and saves; once all rings are active it puts
// them back to the start and saves that.
TEST_F(ClockMGTest, replayReturnsOnlyActiveRingsAndAlwaysSaves) {
    auto mg = openClock();
    turn(*mg, 4, -120, 10);
    mg->replay();
    EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, 60, 30}));
    EXPECT_EQ(stored(), (std::vector<double>{0, 0, 0, 60, 30}));
    fw.run(900);
    mg->replay();
    EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, -60, 150}));
    EXPECT_EQ(stored(), (std::vector<double>{0, 0, 0, -60, 150}));
    EXPECT_EQ(mg->getParts()[4]->gripAngle(), 150);
}

// The record's shape, and a reopening after a restart: the stored angles, read back from the
// store's text form, fractions cut toward zero.
TEST_F(ClockMGTest, theSettledPositionComesBackAfterARestart) {
    auto mg = openClock();
    turn(*mg, 4, -120, 10);
    fw.run(900);
    const Value position = data().getPosition();
    ASSERT_TRUE(position.isRecord());
    ASSERT_TRUE(position.get("rotations").list());
    EXPECT_EQ(position.get("rotations").list()->items().size(), 5u);
    mg->closeView();
    fw.run(1500);
    restart();
    mg = openClock();
    EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, 60, 30}));
    EXPECT_EQ(mg->getParts()[3]->gripAngle(), 60);
    mg->closeView();
    fw.run(1500);

    freshGame();
    Value stored = Value::newRecord();
    Value keyed = Value::newRecord();
    const char* texts[] = {"0", "0", "0", "-89.7", "120.9"};
    for (int i = 0; i < 5; ++i) keyed.set(std::to_string(i), Value(std::string(texts[i])));
    stored.set("rotations", keyed);
    data().setPosition(stored);
    mg = openClock();
    EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, -89, 120}));
}

// A damaged or foreign record gives the start position and one log line, and the game plays on.
TEST_F(ClockMGTest, aDamagedRecordGivesTheStartPosition) {
    struct Case {
        const char* what;
        Value position;
    } cases[] = {
        {"no rotations", Value::newRecord()},
        {"four angles", rotations({0, 0, 0, 30})},
        {"six angles", rotations({0, 0, 0, 30, 30, 0})},
        {"out of range", rotations({0, 0, 0, 30, 400})},
        {"not a number",
         [] {
             Value p = rotations({0, 0, 0, 30, 30});
             p.get("rotations").list()->items()[2] = Value(std::string("twelve"));
             return p;
         }()},
        {"a fixed ring turned", rotations({0, 30, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        freshGame();
        data().setPosition(c.position);
        test::RecordedLog log;
        auto mg = openClock();
        EXPECT_EQ(angles(*mg), (std::vector<double>{0, 0, 0, -60, 150})) << c.what;
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored position") != std::string::npos; }),
                  1)
            << c.what;
        turn(*mg, 4, -120, 10);
        fw.run(900);
        EXPECT_EQ(angles(*mg)[4], 30) << "plays on: " << c.what;
        mg->closeView();
        fw.run(1500);
    }
}

// Before the repair the bolt and rings 3 and 4 are hidden and nothing turns; the clock parts'
// animation reaching its end shows them, and the filled containers make every ring active.
TEST_F(ClockMGTest, theRepairShowsTheGearedRings) {
    auto mg = openClock(false);
    ASSERT_EQ(mg->getParts().size(), 5u);
    EXPECT_FALSE(mg->getParts()[3]->getContent()->visible());
    EXPECT_FALSE(mg->getParts()[4]->getContent()->visible());
    EXPECT_TRUE(mg->getParts()[2]->getContent()->visible());
    for (const auto& part : mg->getParts()) EXPECT_FALSE(part->activated);
    auto anim2 = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(mg->getItem("clockAnim2"));
    ASSERT_TRUE(anim2);
    anim2->activateNextState();
    fw.run(1500);
    EXPECT_EQ(anim2->getCurrentLabelName(), "final");
    EXPECT_TRUE(mg->getParts()[3]->getContent()->visible());
    EXPECT_TRUE(mg->getParts()[4]->getContent()->visible());
    mg->onAllContainersFilled();
    for (const auto& part : mg->getParts()) EXPECT_TRUE(part->activated);
}

// The win always takes the hint off the table's letter; it records the table won only when its
// counter stands at act_2 (the jug and the towel taken).
TEST_F(ClockMGTest, theWinFinishesTheTableOnlyAtActTwo) {
    for (const char* counter : {"initial", "act_1", "act_2"}) {
        freshGame();
        auto cache2 = tableItem("cache2");
        ASSERT_TRUE(cache2);
        cache2->activateNextState(cache2->getStateNumByName(counter));
        fw.run(100);
        ASSERT_EQ(cache2->getCurrentLabelName(), counter);
        auto mg = openClock();
        mg->skipGame();
        fw.run(100);
        EXPECT_FALSE(mg->isOpen()) << counter;
        EXPECT_TRUE(data().isSolved()) << counter;
        EXPECT_FALSE(tableItem("letter1")->isHintAvailable()) << counter;
        EXPECT_EQ(room("pfTable")->recordSolved(), std::string(counter) == "act_2") << counter;
        EXPECT_EQ(angles(*mg).size(), 0u) << "the rings are let go at the closing";
    }
}

// Closing during the settle delay drops its event: nothing wins or saves after the closing.
TEST_F(ClockMGTest, closingDuringTheSettleCancelsItsEvent) {
    auto mg = openClock();
    turn(*mg, 4, -120, 10);
    turn(*mg, 3, -60, 10);  // refused: both rings settle
    mg->closeView();
    fw.run(1500);
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(data().getPosition().isRecord()) << "no save after the closing";
    EXPECT_EQ(wins, 0);
}

// Opened outside a game (free mode) the win closes it and changes nothing of the profile.
TEST_F(ClockMGTest, aWinInFreeModeChangesNothingOfTheProfile) {
    probe.free = true;
    probe.running = false;
    restart();
    auto mg = openClock(false);
    ASSERT_TRUE(mg->isOpen());
    ASSERT_EQ(mg->getParts().size(), 5u);
    for (const auto& part : mg->getParts()) EXPECT_TRUE(part->activated);
    EXPECT_FALSE(mg->getItem("clockAnim1")->content()->visible()) << "the repaired clock shows no cover";
    turn(*mg, 4, -120, 24);
    fw.run(900);
    turn(*mg, 3, -60, 30);
    fw.run(2000);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_FALSE(data().isSolved());
    EXPECT_FALSE(data().getPosition().isRecord());
    EXPECT_TRUE(tableItem("letter1")->isHintAvailable());
    EXPECT_FALSE(room("pfTable")->recordSolved());
    EXPECT_TRUE(probe.achievements.empty());
}

// A pointer that leaves the window lets go of the ring: it settles as at a release.
TEST_F(ClockMGTest, thePointerLeavingTheWindowReleasesTheRing) {
    auto mg = openClock();
    Part& ring4 = *mg->getParts()[4];
    const double from = ring4.gripAngle() - 90;
    ring4.press(at(ring4, from));
    ASSERT_TRUE(ring4.isDragging());
    ring4.pointerAt(at(ring4, from - 100));
    ring4.followFrame();
    platform::MouseEvent leave(platform::MouseEvent::MOUSE_LEAVE);
    fw.stage->dispatchEvent(leave);
    EXPECT_FALSE(ring4.isDragging());
    EXPECT_EQ(ring4.angle(), 60);
    EXPECT_EQ(mg->getParts()[3]->angle(), 30);
    fw.run(900);
    EXPECT_TRUE(ring4.activated);
}
