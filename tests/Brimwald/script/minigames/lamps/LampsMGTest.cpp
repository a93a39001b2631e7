/*
 * Drives the lamps puzzle through a small game built from inline package and config text, and
 * checks what its clips show against what its logic holds. The fixture's constructor lays out the
 * content and starts the game; the game tests then open the minigame, click clips by name and read
 * back frames, positions and the win state. Order matters in the click sequences: a lamp moves
 * only while its half is lit, so the selector has to be tapped between work on the odd and on the
 * even lamps. The last test needs no game and only checks how a clip name becomes a lamp number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/minigames/lamps/LampsLogic.h"
#include "Brimwald/script/minigames/lamps/LampsMG.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/support/RecordedLog.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/support/Packages.h"

namespace lamps = Brimwald::script::minigames::lamps;
using lamps::LampsLogic;
using lamps::LampsMG;

namespace {

// Twelve lamps of six frames and the selector of two, in "gameField".
std::string lampsPackage() {
    std::string children;
    for (int i = 0; i < 12; ++i)
        children += "<child symbol=\"Lamp\" name=\"lamp" + std::to_string(i) + "\" x=\"" + std::to_string(60 * i) +
                    "\" y=\"100\"/>";
    // The names tie this text to the helpers: "gameField" must sit directly in the room clip and
    // hold the lamps and the selector, since clip() looks them up there. Six frames give a lamp
    // its unlit frame 1 and pictures 1 to 5 on frames 2 to 6.
    return "<package name=\"mgLamps\" root=\"mgLampsScene\">\n"
           "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>\n"
           "<clip class=\"Lamp\" frames=\"6\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Selector\" frames=\"2\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Thing\" frames=\"1\"><child symbol=\"Box\"/></clip>\n"
           "<clip class=\"Field\" frames=\"1\">" +
           children +
           "<child symbol=\"Selector\" name=\"selector\" y=\"300\"/></clip>\n"
           "<clip class=\"Room\" frames=\"1\"><child symbol=\"Field\" name=\"gameField\"/>"
           "<child symbol=\"Thing\" name=\"back\"/></clip>\n"
           "<clip class=\"mgLampsScene\" frames=\"1\"><child symbol=\"Room\" name=\"room\"/></clip>\n"
           "</package>\n";
}

class LampsMGTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The id "mgLamps" has to agree between the package folder, the room's items, the minigame
    // entry in gameConfig and the calls that open and close it. gameConfig names its classes as
    // strings, so they are registered before start().
    LampsMGTest() {
        puzzleAdventure::minigames::registerMinigameClasses();
        Brimwald::script::registerBrimwaldClasses();
        probe.running = true;
        dir.write("hall/package.xml", test::scenePackage("hall", {}));
        dir.write("mgLamps/package.xml", lampsPackage());
        put("hall", "<items/>");
        put("mgLamps", R"(<items><buttons><item name="back" class="puzzleAdventure.items.CloseLocationButton">
            <customCursorType>down</customCursorType><navHintType>back</navHintType></item></buttons><items/></items>)");
        put("inventory", R"(<inventory><i><item name="key"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgLamps" swfPath="mgLamps" class="Brimwald.script.minigames.lamps.LampsMG"/>
          </rooms>)");
        withPanel();
        start();
    }
    // Null if the room is not a LampsMG; only the first test asserts this, the others rely on it.
    std::shared_ptr<LampsMG> openLamps() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgLamps");
        fw.run(1000);
        return std::dynamic_pointer_cast<LampsMG>(room("mgLamps"));
    }
    // The name must be that of a child of "gameField"; any other gives null, which tap() and
    // frames() do not expect.
    static std::shared_ptr<platform::MovieClip> clip(const LampsMG& mg, const std::string& name) {
        auto field = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            mg.getView()->getLocationMov()->getChildByName("gameField"));
        return std::dynamic_pointer_cast<platform::MovieClip>(field->getChildByName(name));
    }
    // Dispatches straight to the clip, so neither its place on the stage nor what covers it plays
    // a part. Zero times sends nothing.
    static void tap(const LampsMG& mg, const std::string& name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            clip(mg, name)->dispatchEvent(click);
        }
    }
    // Index i is lamp i. Frames count from 1 and frame 1 is the unlit lamp, so picture p reads as
    // p + 1: lamp 1 opens on picture 2 and gives 3.
    static std::vector<int> frames(const LampsMG& mg) {
        std::vector<int> out;
        for (int i = 0; i < 12; ++i) out.push_back(clip(mg, "lamp" + std::to_string(i))->currentFrame());
        return out;
    }

    test::FakeGameProbe probe;
    // Declared after the probe it refers to, so it is built later and destroyed first.
    test::InstalledProbe installed{probe};
};

}  // namespace

// At the opening the selector is on black: the odd lamps show pictures 2, 5, 3, 4, 4, 5, the even
// ones are unlit.
TEST_F(LampsMGTest, theLampsOpenOnTheBlackHalf) {
    auto mg = openLamps();
    ASSERT_TRUE(mg && mg->logic());
    EXPECT_EQ(frames(*mg), (std::vector<int>{1, 3, 1, 6, 1, 4, 1, 5, 1, 5, 1, 6}));
    EXPECT_EQ(clip(*mg, "selector")->currentFrame(), 1);
}

// The sixteen clicks and one selector change reach the combination; the minigame stays open,
// nothing is recorded, and clicks go on as before.
TEST_F(LampsMGTest, theCombinationLeavesTheMinigameOpen) {
    auto mg = openLamps();
    test::RecordedLog log;
    // The odd lamps come first because the selector opens on black; after it is tapped they would
    // ignore clicks. Lamps 1, 7, 8 and 9 already stand right and need none.
    tap(*mg, "lamp3", 3);
    tap(*mg, "lamp5");
    tap(*mg, "lamp11");
    tap(*mg, "selector");
    tap(*mg, "lamp0");
    tap(*mg, "lamp2", 2);
    tap(*mg, "lamp4", 3);
    tap(*mg, "lamp6", 2);
    tap(*mg, "lamp8", 0);
    tap(*mg, "lamp10", 2);
    // Fifteen clicks are in and lamp 10 is one short, so the win must come from the sixteenth and
    // not earlier.
    EXPECT_FALSE(mg->logic()->isWinning());
    tap(*mg, "lamp10");
    EXPECT_TRUE(mg->logic()->isWinning()) << "the black lamps count though unlit";
    EXPECT_TRUE(log.has("the lamps stand at their combination"));
    // Leaves time for a delayed closing to show itself before the minigame is checked as still
    // open.
    fw.run(2000);
    EXPECT_TRUE(mg->isOpen());
    EXPECT_FALSE(mg->isGameCompleted());
    EXPECT_TRUE(probe.achievements.empty());
    tap(*mg, "lamp10");
    EXPECT_EQ(mg->logic()->picture(10), 1) << "clicks go on";
}

// The skipped positions, the unlit lamps and the selector's round trip.
TEST_F(LampsMGTest, clicksStepOverTheSkippedPositions) {
    struct Case {
        const char* lamp;
        int clicksBefore;  // from position 0, with the lamp's half lit
        int position, picture;
    } cases[] = {
        {"lamp0", 3, 4, 4},  // from 3 to 4, still picture 4
        {"lamp4", 4, 0, 4},  // from 3, over 4, to 0
        {"lamp1", 1, 2, 4},  // over position 1
        {"lamp9", 3, 4, 2},  // from 2, over 3
        {"lamp10", 1, 2, 5},
    };
    // Positions run from 0 to 4 and wrap. Lamp 9 goes 0, 1, 2, 4 in three clicks, as 3 is skipped,
    // and picture 2 there is frame 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lamp);
        auto mg = openLamps();
        const int n = LampsLogic::lampNumber(c.lamp);
        // Each opening starts on black, so an even lamp needs one selector tap before it takes
        // clicks.
        if (!LampsLogic::isBlack(n)) tap(*mg, "selector");
        tap(*mg, c.lamp, c.clicksBefore);
        EXPECT_EQ(mg->logic()->position(n), c.position);
        EXPECT_EQ(clip(*mg, c.lamp)->currentFrame(), c.picture + 1);
        // Closing discards the positions, so the next case counts its clicks from 0 again.
        close("mgLamps");
    }
    auto mg = openLamps();
    EXPECT_EQ(mg->logic()->position(4), 0) << "nothing survives a closing";
    tap(*mg, "lamp0");
    EXPECT_EQ(mg->logic()->position(0), 0) << "an unlit lamp does not move";
    EXPECT_EQ(clip(*mg, "lamp0")->currentFrame(), 1);
    tap(*mg, "lamp3");
    // Taken after lamp 3 has moved, so the round trip has to keep a changed position and not
    // merely return to the opening layout.
    const auto before = frames(*mg);
    tap(*mg, "selector");
    EXPECT_EQ(clip(*mg, "selector")->currentFrame(), 2);
    EXPECT_EQ(frames(*mg)[0], 2) << "the white half lit";
    tap(*mg, "selector");
    EXPECT_EQ(frames(*mg), before);
    EXPECT_EQ(mg->logic()->position(3), 2);
}

// Replay: the start again, selector on black.
TEST_F(LampsMGTest, replayRestoresTheStart) {
    auto mg = openLamps();
    const auto start = frames(*mg);
    // One lamp of each half and the selector are moved, so replay has all three to restore.
    tap(*mg, "lamp3");
    tap(*mg, "selector");
    tap(*mg, "lamp0");
    mg->replay();
    EXPECT_EQ(frames(*mg), start);
    EXPECT_EQ(mg->logic()->selectorState(), LampsLogic::BLACK_LAMP_ACT);
    // Lamp 0 is unlit again and shows frame 1 at any position, so the frames above cannot prove
    // its reset; the logic is asked instead.
    EXPECT_EQ(mg->logic()->position(0), 0);
}

// Only 0 to 11 are lamps; a missing, non-numeric or larger number gives -1. "lamp100" must not be
// cut short to lamp 10.
TEST(LampsLogicTest, lampNumbersComeFromTheClipName) {
    struct Case {
        const char* name;
        int number;
    } cases[] = {{"lamp0", 0}, {"lamp9", 9},  {"lamp10", 10},   {"lamp11", 11}, {"lamp12", -1},
                 {"lamp", -1}, {"lampx", -1}, {"selector", -1}, {"lamp100", -1}};
    for (const Case& c : cases) EXPECT_EQ(LampsLogic::lampNumber(c.name), c.number) << c.name;
}
