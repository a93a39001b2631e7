/*
 * Plays the plane minigame through a whole small game built from packages and XML, with mouse
 * events dispatched at the slider knobs. A release moves a slider two places toward the knob and
 * its two ring neighbours one place the same way, between 0 and 7; with all eight at 7 a release
 * wins once the plane is armed. Live positions come from the open plane's view, stored ones from
 * its save data, which outlasts closing and restarting. The fixture starts the game first, and a
 * test then opens the plane, drags and closes. The last test only parses the sample room's hint.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/plane/PlaneData.h"
#include "Brimwald/script/minigames/plane/PlaneMG.h"
#include "Brimwald/script/minigames/plane/game/GameLogic.h"
#include "Brimwald/script/minigames/plane/game/model/Models.h"
#include "Brimwald/script/minigames/plane/game/view/Views.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/data/ItemHintData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/support/Packages.h"

namespace plane = Brimwald::script::minigames::plane;
using plane::PlaneMG;
using platform::Value;

namespace {

// Has to equal the width of Track in planePackage. The places 0 to 7 divide it evenly, so place p
// stands at 350 p / 7: place 3 at 150, place 7 at the right end.
constexpr double kTrack = 350;

// Eight sliders "slider0".."slider7", each a 350 px track "limiter" and a knob "gadget".
std::string planePackage() {
    std::string sliders;
    // Tracks are 20 high and 70 apart, so no two overlap: slider 0 lies at y 60, slider 7 at 550.
    for (int k = 0; k < 8; ++k)
        sliders += "<child symbol=\"Slider\" name=\"slider" + std::to_string(k) + "\" x=\"200\" y=\"" +
                   std::to_string(60 + 70 * k) + "\"/>";
    // The knob's face runs from -15 to 15 about its own origin, so a knob's x is the middle of its
    // face and compares directly with a place on the track. The children of Room carry the names
    // that planeRoom gives its items, so a rename has to be made in both.
    return "<package name=\"mgPlane\" root=\"mgPlaneScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<shape class=\"Track\"><rect x=\"0\" y=\"0\" width=\"350\" height=\"20\" fill=\"#444444\"/></shape>\n"
           "<shape class=\"KnobFace\"><rect x=\"-15\" y=\"0\" width=\"30\" height=\"20\" fill=\"#ffffff\"/></shape>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Anim\" frames=\"8\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
           "<label name=\"final\" frame=\"7\"/><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Knob\" frames=\"1\"><child symbol=\"KnobFace\"/></clip>\n"
           "<clip class=\"Slider\" frames=\"1\"><child symbol=\"Track\" name=\"limiter\"/>"
           "<child symbol=\"Knob\" name=\"gadget\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\">" +
           sliders +
           "<child symbol=\"Thing\" name=\"back\"/><child symbol=\"Anim\" name=\"cyl1\"/>"
           "<child symbol=\"Anim\" name=\"cyl2\"/><child symbol=\"Anim\" name=\"cyl3\"/>"
           "<child symbol=\"Anim\" name=\"propeller\"/></clip>\n"
           "<clip class=\"mgPlaneScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

// The labels are those of the Anim clip. A part needs one push out of "initial": "act_1" is marked
// to go on by itself, so a single activateNextState() ends in "final".
std::string part(const std::string& name) {
    return "<item name=\"" + name +
           "\" class=\"puzzleAdventure.items.StatedItem\" showHint=\"false\"><state label=\"initial\" "
           "nextStateActivator=\"unknown\"/><state label=\"act_1\" executeAutomatical=\"true\"/>"
           "<state label=\"final\"/></item>";
}

// Pairs each container with the one part that turns it from "initial" to "used". The part names
// recur in the package's clips and in the inventory, and all three have to agree.
std::string planeRoom() {
    std::string containers;
    for (const auto& [box, what] :
         std::vector<std::pair<std::string, std::string>>{{"propellerContainer1", "propeller"},
                                                          {"CylContainer1", "cyl1"},
                                                          {"CylContainer2", "cyl2"},
                                                          {"CylContainer3", "cyl3"}})
        containers += "<item name=\"" + box + "\" class=\"puzzleAdventure.items.ActivatedItem\"><activator>" + what +
                      "</activator><state label=\"initial\" activators=\"\"/><state label=\"used\" activators=\"" +
                      what + "\"/></item>";
    return "<items><buttons><item name=\"back\" class=\"puzzleAdventure.items.CloseLocationButton\"/></buttons>"
           "<containers>" +
           containers + "</containers><items>" + part("cyl1") + part("cyl2") + part("cyl3") + part("propeller") +
           "</items><items/></items>";
}

class PlaneMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The config refers to the minigame by class name, so its factory is registered first, and the
    // packages and XML are written before start() loads them. The hall is the default room, which
    // leaves the plane closed until a test opens it.
    PlaneMGTest() {
        puzzleAdventure::minigames::registerMinigameClasses();
        sdk::core::ClassRegistry::instance().add(PlaneMG::CLASS_NAME, [] { return std::make_shared<PlaneMG>(); });
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgPlane/package.xml", planePackage());
        put("hall", "<items/>");
        put("mgPlane", planeRoom());
        put("inventory", R"(<inventory><i><item name="cyl1"/><item name="cyl2"/><item name="cyl3"/>
            <item name="propeller"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgPlane" swfPath="mgPlane" class="Brimwald.script.minigames.plane.PlaneMG"/>
          </rooms>)");
        withPanel();
        start();
    }
    std::shared_ptr<PlaneMG> thePlane() const { return std::dynamic_pointer_cast<PlaneMG>(room("mgPlane")); }
    // Works with the plane closed as well as open, which lets a test prepare the record before
    // opening. Casting to a reference throws std::bad_cast if the save data is of another type.
    plane::PlaneData& data() const { return dynamic_cast<plane::PlaneData&>(*thePlane()->getSaveData()); }
    // The flag is written before the room opens, so the plane starts armed. Passing false leaves
    // the flag as it is and does not clear one set earlier.
    std::shared_ptr<PlaneMG> openPlane(bool filled = true) {
        if (filled) data().setContainersFilled(true);
        return open<PlaneMG>("mgPlane");
    }
    // Needs an open plane: closing drops the game logic, and getGameLogic() then gives null. An
    // index outside the list throws from at().
    static plane::SliderUI& slider(const PlaneMG& mg, int k) {
        return *mg.getGameLogic()->getView()->sliderList().at(k);
    }
    static std::vector<int> positions(const PlaneMG& mg) {
        std::vector<int> out;
        for (int k = 0; k < 8; ++k) out.push_back(static_cast<int>(slider(mg, k).position()));
        return out;
    }
    // Reads the record and not the sliders, so it can be used after closing. A place that is
    // missing or not a whole number comes out as -1, which then shows in the failed comparison.
    std::vector<int> storedPositions() const {
        std::vector<int> out;
        const Value table = data().getPosition();
        for (int k = 0; k < 8; ++k)
            out.push_back(static_cast<int>(
                plane::wholePosition(table.get("s" + std::to_string(k)).get("position")).value_or(-1)));
        return out;
    }
    // Dispatches straight to the target without a hit test, so the caller decides who hears the
    // event first; it bubbles up from there.
    void send(platform::EventDispatcher& target, const char* type, platform::Point at) {
        platform::MouseEvent e(type, true);
        e.stageX = at.x, e.stageY = at.y;
        target.dispatchEvent(e);
    }
    // The point (0, 5) lies on the knob's face at its middle, so the grab adds no offset: a later
    // move to x on the track puts the knob at x.
    void press(const PlaneMG& mg, int k) {
        auto& knob = *slider(mg, k).getView()->knob();
        send(knob, platform::MouseEvent::MOUSE_DOWN, knob.localToGlobal({0, 5}));
    }
    /// Slider k's knob pressed, carried to x on its track and let go over the room.
    void drag(const PlaneMG& mg, int k, double x) {
        press(mg, k);
        const auto at = slider(mg, k).getContent()->localToGlobal({x, 5});
        // The move goes to the stage and the release to the room. A release sent to the stage
        // alone would leave the knob held, as replayWhileAKnobIsHeld shows.
        send(*fw.stage, platform::MouseEvent::MOUSE_MOVE, at);
        send(*mg.getView()->getLocationMov(), platform::MouseEvent::MOUSE_UP, at);
    }
    // Plays the first drags of a winning order that fits the start table, so call it on an
    // unplayed plane and with at most 13. From 1 1 1 0 3 1 4 0 the first drag gives 3 2 1 0 3 1 4
    // 1 and the eighth 7 7 7 7 6 1 4 3. Sliders 4 and 6 are not in the order: their neighbours
    // carry them to 7.
    void solve(const PlaneMG& mg, size_t drags = 13) {
        const std::vector<int> order = {0, 0, 0, 1, 2, 3, 3, 3, 5, 5, 5, 7, 7};
        for (size_t i = 0; i < drags; ++i) drag(mg, order[i], kTrack);
    }
    // Looks among the room's direct children, and the named clip has to be there.
    static double alpha(const PlaneMG& mg, const std::string& clip) {
        auto room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(mg.getView()->getLocationMov());
        return room->getChildByName(clip)->alpha();
    }

    test::FakeGameProbe probe;
    // Refers to probe, so it is declared after it: members are built in this order and destroyed
    // in reverse. Both exist before the constructor's body starts the game.
    test::InstalledProbe installed{probe};
};

}  // namespace

// Armed, the thirteenth drag wins and closes at once; the table stored is the solved one.
TEST_F(PlaneMGTest, theThirteenDragsWinOnceArmed) {
    auto mg = openPlane();
    ASSERT_TRUE(mg && mg->isOpen());
    EXPECT_EQ(positions(*mg), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
    for (const char* clip : {"slider0", "slider3", "slider7"}) EXPECT_EQ(alpha(*mg, clip), 1) << clip;
    // After twelve drags slider 7 stands at 5 and the others at 7, so one more step of two
    // completes the row.
    solve(*mg, 12);
    EXPECT_TRUE(mg->isOpen());
    solve(*mg, 0);
    drag(*mg, 7, kTrack);
    EXPECT_TRUE(data().isSolved());
    // The release itself has set the solved flag; the closing is checked once the game has run on.
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
    EXPECT_EQ(storedPositions(), std::vector<int>(8, 7));
}

// Before the arming the sliders play but all 7 does not win; the arming alone does not win
// either; the next release does, even one that moves nothing.
TEST_F(PlaneMGTest, allSevenBeforeTheArmingWinsAtTheNextRelease) {
    auto mg = openPlane(false);
    ASSERT_TRUE(mg && mg->isOpen());
    for (const char* clip : {"slider0", "slider3", "slider7"}) EXPECT_EQ(alpha(*mg, clip), 0) << clip;
    EXPECT_EQ(alpha(*mg, "slider1"), 1);
    // Sliders 0, 3 and 7 have alpha 0 here and still move, because the events are dispatched to
    // their knobs directly.
    solve(*mg);
    EXPECT_EQ(positions(*mg), std::vector<int>(8, 7));
    EXPECT_TRUE(mg->isOpen());
    // Does by hand what arms an open plane: the flag in the record, then the call that tells the
    // minigame.
    data().setContainersFilled(true);
    mg->onAllContainersFilled();
    EXPECT_TRUE(mg->isOpen());
    // Slider 4 is at 7 and let go at 350, its own place. No step is taken, so the win comes from
    // the test that follows the release.
    drag(*mg, 4, 7 * kTrack / 7);
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
}

// A cylinder reaching "final" shows its slider; one already past "initial" at the opening
// leaves it shown.
TEST_F(PlaneMGTest, aCylinderInPlaceShowsItsSlider) {
    auto mg = openPlane(false);
    auto cyl = item("mgPlane", "cyl2");
    ASSERT_TRUE(cyl);
    cyl->activateNextState();
    fw.run(1500);
    ASSERT_EQ(cyl->getCurrentLabelName(), "final");
    EXPECT_EQ(alpha(*mg, "slider7"), 1);
    EXPECT_EQ(alpha(*mg, "slider0"), 0);
    close("mgPlane");
    // The filled flag is still unset, so slider 7 is shown on account of the cylinder's kept
    // state. Slider 3 staying hidden rules out the arming as the reason.
    mg = openPlane(false);
    EXPECT_EQ(alpha(*mg, "slider7"), 1);
    EXPECT_EQ(alpha(*mg, "slider3"), 0);
}

// Closed half-way, restarted (the table comes back from the store) and reopened: the same
// positions, and the moves go on by the same rules.
TEST_F(PlaneMGTest, thePositionsSurviveARestart) {
    auto mg = openPlane();
    solve(*mg, 8);
    ASSERT_EQ(positions(*mg), (std::vector<int>{7, 7, 7, 7, 6, 1, 4, 3}));
    close("mgPlane");
    EXPECT_EQ(storedPositions(), (std::vector<int>{7, 7, 7, 7, 6, 1, 4, 3}));
    restart();
    mg = openPlane();
    EXPECT_EQ(positions(*mg), (std::vector<int>{7, 7, 7, 7, 6, 1, 4, 3}));
    // The ninth drag of the winning order: slider 5 goes from 1 to 3, slider 4 from 6 to 7 and
    // slider 6 from 4 to 5.
    drag(*mg, 5, kTrack);
    EXPECT_EQ(positions(*mg), (std::vector<int>{7, 7, 7, 7, 7, 3, 5, 3}));
}

// Replay while a knob is held (its pointer went up outside the room): the start table again,
// the held knob included, and the drag ends there without a move.
TEST_F(PlaneMGTest, replayWhileAKnobIsHeld) {
    auto mg = openPlane();
    solve(*mg, 3);
    press(*mg, 4);
    send(*fw.stage, platform::MouseEvent::MOUSE_MOVE, slider(*mg, 4).getContent()->localToGlobal({kTrack, 5}));
    send(*fw.stage, platform::MouseEvent::MOUSE_UP, {1000, 5});
    ASSERT_TRUE(slider(*mg, 4).getView()->isDraged());
    mg->replay();
    EXPECT_FALSE(slider(*mg, 4).getView()->isDraged());
    EXPECT_EQ(positions(*mg), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
    // Slider 4 starts at place 3, so its knob belongs at 3 * 350 / 7 = 150, although it was being
    // held at 350.
    EXPECT_DOUBLE_EQ(slider(*mg, 4).getView()->knob()->x(), 3 * kTrack / 7);
    EXPECT_TRUE(mg->isOpen());
}

// The skip wins and closes with the sliders where they stand; the record keeps them.
TEST_F(PlaneMGTest, theSkipLeavesTheSliders) {
    auto mg = openPlane();
    solve(*mg, 1);
    mg->skipGame();
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    EXPECT_TRUE(data().isSolved());
    // The one drag took slider 0 from 1 to 3, slider 1 to 2 and slider 7 to 1. The skip adds no
    // move and does not fill the row with 7s.
    EXPECT_EQ(storedPositions(), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
}

// A damaged or foreign table gives the start table and one log line, and the game plays on.
TEST_F(PlaneMGTest, aDamagedTableGivesTheStartTable) {
    // Builds a fresh table on each call, so the damage of one case can't reach another. Its places
    // 0 to 7 differ from the start table, so a damaged table taken over by mistake would show in
    // the positions.
    const auto good = [] {
        Value t = Value::newRecord();
        for (int k = 0; k < 8; ++k) {
            Value s = Value::newRecord();
            s.set("position", Value(std::to_string(k % 8)));
            s.set("enabled", true);
            t.set("s" + std::to_string(k), s);
        }
        return t;
    };
    struct Case {
        const char* what;
        std::function<Value()> make;
    };
    // Apart from the list, each case spoils one entry of a sound table. get() hands out a record
    // that shares its content with the table, so a change made through it lands in t itself.
    const std::vector<Case> cases = {
        {"a list", [] { return Value::newList(); }},
        {"a slider missing",
         [&] {
             Value t = good();
             t.record()->remove("s6");
             return t;
         }},
        {"a place past 7",
         [&] {
             Value t = good();
             t.get("s2").set("position", Value(8));
             return t;
         }},
        {"a negative place",
         [&] {
             Value t = good();
             t.get("s2").set("position", Value(-1));
             return t;
         }},
        {"half a place",
         [&] {
             Value t = good();
             t.get("s2").set("position", Value("2.5"));
             return t;
         }},
        {"a word for a place",
         [&] {
             Value t = good();
             t.get("s2").set("position", Value("high"));
             return t;
         }},
        {"no enabled flag",
         [&] {
             Value t = good();
             t.get("s4").record()->remove("enabled");
             return t;
         }},
    };
    {
        // The sound table has to be accepted first; otherwise a reader that refused every table
        // would pass the cases below.
        std::string why = "unset";
        const Value read = PlaneMG::readTable(good(), &why);
        ASSERT_TRUE(read.isRecord());
        EXPECT_EQ(read.get("s5").get("position").asInt(), 5);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case stored a playable table when it closed. Dropping the storage and
        // restarting keeps that table out of this case.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        restart();
        // The damaged table goes in before the opening, which is when it is read. The log starts
        // recording in between, so the count covers the opening.
        data().setPosition(c.make());
        test::RecordedLog log;
        auto mg = openPlane();
        EXPECT_EQ(positions(*mg), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("stored sliders") != std::string::npos; }),
                  1);
        // The first drag of the winning order shows that the fallback table can be played and is
        // not just displayed.
        drag(*mg, 0, kTrack);
        EXPECT_EQ(positions(*mg), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
        close("mgPlane");
    }
}

// Replayed from the extras, the plane is armed at once and starts from the start table; its win
// closes it and leaves the profile's plane record as it was.
TEST_F(PlaneMGTest, aWinInFreeModeOnlyCloses) {
    probe.free = true;
    probe.running = false;
    restart();
    // Opened without touching the filled flag, so the shown slider and the win below are owed to
    // the free mode.
    auto mg = open<PlaneMG>("mgPlane");
    ASSERT_TRUE(mg && mg->isOpen());
    EXPECT_EQ(positions(*mg), (std::vector<int>{1, 1, 1, 0, 3, 1, 4, 0}));
    EXPECT_EQ(alpha(*mg, "slider0"), 1);
    solve(*mg);
    fw.run(1500);
    EXPECT_FALSE(mg->isOpen());
    // Goes back to the profile's own game to look at its record: not solved, and no table stored.
    probe.free = false;
    probe.running = true;
    restart();
    EXPECT_FALSE(data().isSolved());
    EXPECT_TRUE(data().getPosition().isNone());
}

// Closed while a knob is held: the kit goes down with the drag, and the table stored is the one
// before that drag.
TEST_F(PlaneMGTest, closingWhileAKnobIsHeld) {
    auto mg = openPlane();
    solve(*mg, 1);
    press(*mg, 5);
    // Let go here, slider 5 would step from 1 to 3 and push sliders 4 and 6. The stored table
    // still has them at 3, 1 and 4, so closing must not count as a release.
    send(*fw.stage, platform::MouseEvent::MOUSE_MOVE, slider(*mg, 5).getContent()->localToGlobal({kTrack, 5}));
    close("mgPlane");
    EXPECT_EQ(mg->getGameLogic(), nullptr);
    EXPECT_EQ(storedPositions(), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
    // This late release comes after the kit is gone; the reopened plane shows that it moved
    // nothing.
    send(*fw.stage, platform::MouseEvent::MOUSE_UP, {0, 0});
    mg = openPlane();
    EXPECT_EQ(positions(*mg), (std::vector<int>{3, 2, 1, 0, 3, 1, 4, 1}));
    EXPECT_FALSE(slider(*mg, 5).getView()->isDraged());
}

// The sample's hint holder: a part used on it says nothing, whatever part and however many are
// in; another item is not answered with that silence.
TEST(PlaneSampleRoom, aPartUsedOnTheHintGivesAnEmptyRemark) {
    // Parses the sample content itself and not the room built by planeRoom, so renaming the hint
    // item or dropping its messages there fails this test.
    pugi::xml_document room;
    ASSERT_TRUE(room.load_file(
        (std::string(HOPA_TEST_DATA) + "/../../content/sample/Brimwald/xml/rooms/minigames/plane.xml").c_str()));
    pugi::xml_node messages = room.select_node("//item[@name='planeHint']/messages").node();
    ASSERT_TRUE(messages);
    puzzleAdventure::data::ItemHintData hints;
    hints.parseParams(messages);
    for (const char* state : {"initial", "act_1", "act_2", "act_3"}) {
        for (const char* part : {"propeller", "cyl1", "cyl2", "cyl3"})
            EXPECT_EQ(hints.peekWrongItemUsedMsg(state, part), std::optional<std::string>("")) << state << " " << part;
        // Any other result passes, be it no value or a text of its own.
        EXPECT_NE(hints.peekWrongItemUsedMsg(state, "canister"), std::optional<std::string>("")) << state;
    }
}
