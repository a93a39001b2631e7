/*
 * Drives a hidden-object scene's zoom, pan and miss penalty through a running game and checks what
 * the player would see, hear and have saved. A fixture builds one small room, and each test opens
 * it in a game mode, sends wheel, pinch, mouse or tap input, moves the fake clock on and reads the
 * state back. Sounds and hint requests are gathered in two lists that the tests compare or clear.
 * Several settings are global (game mode, manufacturer, source of the carried item), so they have
 * to be put back after use. Some tests also build a second set of controls over the same scene to
 * try other options.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/CursorBackend.h"
#include "platform/events/InputEvents.h"
#include "platform/input/TouchInput.h"
#include "platform/native/Capabilities.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/HiddenObjSceneControls.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

using puzzleAdventure::locations::HiddenObjSceneControls;
using puzzleAdventure::tools::CursorController;
using puzzleAdventure::tools::GameModeMgr;

namespace {

// The lamp is a complex item of two parts, whose second reaches over the decoration beside it;
// "back" is the way back's clip.
const std::vector<std::string> kClips = {"PUZZLE=LAMP>lamp_2,lamp_1", "DECOR=VASE", "ITEM=HAT", "ITEM=CUP",
                                         "ITEM=FINAL_ITEM_0",         "back"};

// The list entries put in by the fixture and the names in kClips have to match the item names
// here. The lamp's second part waits for lamp_1 in its initial state and then runs on by itself,
// while HAT and CUP are plain finds.
const char* kRoom = R"(<items itemsXML="hoAttic">
  <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
  <logic0>
    <item name="PUZZLE=LAMP" class="puzzleAdventure.items.ComplexItem" puzzle="true">
      <item name="lamp_2" class="puzzleAdventure.items.StatedHOItem" removeOnFinish="this">
        <state label="initial" nextStateActivator="lamp_1"/><state label="act_1" executeAutomatical="true"/>
        <state label="final"/>
      </item>
      <item name="lamp_1" class="puzzleAdventure.items.DragableItem">
        <removedAfterInteractionWith>lamp_2</removedAfterInteractionWith>
      </item>
    </item>
    <item name="ITEM=HAT" class="puzzleAdventure.items.HiddenObjItem"/>
    <item name="ITEM=CUP" class="puzzleAdventure.items.HiddenObjItem"/>
  </logic0>
  <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">
    <addedItemName>key</addedItemName></item></state_0>
</items>)";

// Nothing of the room lies there.
constexpr double kEmptyX = 900, kEmptyY = 500;

// Joins the test framework to the game harness. The harness gets kClips in its constructor, so the
// room's art is settled before the room description is put in.
class HiddenObjSceneControlsTest : public ::testing::Test, public test::HiddenObjectGame {
protected:
    // withArt decides whether the package with the penalty's clips is loaded. The default gives a
    // full penalty; false leaves the scene to cope without them.
    explicit HiddenObjSceneControlsTest(bool withArt = true) : HiddenObjectGame(kClips) {
        putList({{"ITEM=HAT", "Hat"}, {"ITEM=CUP", "Cup"}, {"PUZZLE=LAMP", "Lamp"}, {"ITEM=FINAL_ITEM_0", "Final"}});
        put("hoAttic", kRoom);
        if (withArt) {
            // The sample's "game" package, with the penalty's two clips.
            std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gameEffects.zip", dir / "gameEffects.zip");
            sdk::managers::LibraryMgr::GetInstance().Load(
                platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
            // Gives the package load time on the fake clock, so that the clips are there before a
            // test opens the scene.
            fw.run(50);
        }
        // Gathers the scene's hint requests in order of arrival. Opening a scene may add some, so
        // tests that count them clear the list first.
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            puzzleAdventure::data::HintData::SHOW_HINT, bus_, [this](platform::Event& e) {
                // An event of another type, or one whose data yields no HintData, is passed over,
                // so requests holds no null pointers.
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                if (auto hint = trans ? puzzleAdventure::data::HintData::from(trans->data()) : nullptr)
                    requests.push_back(hint);
            });
    }
    // Mode and manufacturer are process-wide. Without this a hardcore or phone test would change
    // the rules for the tests that run after it.
    ~HiddenObjSceneControlsTest() override {
        GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
        platform::Capabilities::setManufacturer("Linux Desktop");
    }

    // The mode is set before the scene is entered, so the scene starts under it. The sound player
    // comes last because the controls are reached through the scene, and from then on sounds are
    // recorded by name.
    void open(unsigned mode = GameModeMgr::GAME_MODE_CASUAL) {
        GameModeMgr::instance().setMode(mode);
        startWithPanel(1);
        enter();
        controls().setSoundPlayer([this](const std::string& name) { sounds.push_back(name); });
    }
    HiddenObjSceneControls& controls() { return scene()->sceneControls(); }
    std::shared_ptr<platform::DisplayObjectContainer> content() { return scene()->getView()->content(); }
    // The parent stays put while the content is scaled and moved, so zoom points and offsets are
    // worked out in its coordinates.
    platform::DisplayObjectContainer& layerOfScene() { return *content()->parent(); }
    // Looks the clip up on each call, since a reopened scene has a new one. A test that compares
    // before and after keeps the returned pointer.
    std::shared_ptr<platform::DisplayObject> back() {
        return std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem("BACK"))->getActiveMovie();
    }

    // The event goes straight to the content, with no hit test in between. Only the stage position
    // and the delta are filled in.
    void wheel(double stageX, double stageY, int delta) {
        platform::MouseEvent event(platform::MouseEvent::MOUSE_WHEEL);
        event.stageX = stageX, event.stageY = stageY, event.delta = delta;
        content()->dispatchEvent(event);
    }
    void pinch(double stageX, double stageY, double scaleX, double scaleY) {
        platform::GestureEvent event(platform::GestureEvent::GESTURE_ZOOM);
        event.stageX = stageX, event.stageY = stageY, event.scaleX = scaleX, event.scaleY = scaleY;
        content()->dispatchEvent(event);
    }
    // The button state is passed separately from the type, so a test can send a move with the
    // button held but no press before it.
    void mouse(const char* type, double stageX, double stageY, bool down) {
        platform::MouseEvent event(type);
        event.stageX = stageX, event.stageY = stageY, event.buttonDown = down;
        content()->dispatchEvent(event);
    }
    // One press, one single move and one release. The whole way is covered in one step, so a limit
    // is met by one large jump.
    void drag(double fromX, double fromY, double toX, double toY) {
        mouse(platform::MouseEvent::MOUSE_DOWN, fromX, fromY, true);
        mouse(platform::MouseEvent::MOUSE_MOVE, toX, toY, true);
        mouse(platform::MouseEvent::MOUSE_UP, toX, toY, false);
    }
    /// `count` taps on nothing, `gapMs` apart.
    void miss(int count, double gapMs = 100) {
        for (int i = 0; i < count; ++i) {
            // The gap lies between taps, not before the first: seven taps 250 ms apart run the
            // clock for 6 * 250 = 1500 ms of gaps.
            if (i > 0) fw.run(gapMs);
            tap(kEmptyX, kEmptyY, "hoAttic");
        }
    }
    int count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
    // Either the panel or the view being off counts as blocked, so a false result proves that both
    // are on again.
    bool inputBlocked() const { return !panel->enabled() || !scene()->getView()->enabled(); }
    /// A running penalty's two segments, with time to spare.
    void playPenaltyOut() { fw.run(2000); }

    std::vector<std::string> sounds;
    std::vector<std::shared_ptr<puzzleAdventure::data::HintData>> requests;

private:
    // Members are destroyed in reverse order: the handle first, then the object it listens for,
    // and the requests list last of the three. The listener's lambda writes to that list, so keep
    // this order.
    platform::Trackable bus_;
    platform::ListenerHandle hints_;
};

// The same fixture and room, but the package with the penalty's clips is not loaded.
class HiddenObjSceneControlsWithoutArtTest : public HiddenObjSceneControlsTest {
protected:
    HiddenObjSceneControlsWithoutArtTest() : HiddenObjSceneControlsTest(false) {}
};

// Compares both coordinates with a tolerance, as scaling and the change between coordinate systems
// leave rounding errors.
void expectNear(platform::Point got, platform::Point want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
}

}  // namespace

// --- zoom and pan ---

TEST_F(HiddenObjSceneControlsTest, zoomComesOnWhenTheViewHasShownAndGoesWithIt) {
    open();
    EXPECT_TRUE(controls().isSwitchedOn());
    EXPECT_EQ(std::count(fw.console.begin(), fw.console.end(), "enable pinch-zoom"), 1);
    EXPECT_EQ(platform::TouchInput::mode(), platform::TouchInput::Mode::Gesture);
    // Held across the closing, so that the old content can still be sent an event afterwards.
    auto old = content();
    leave();
    EXPECT_FALSE(controls().isSwitchedOn());
    EXPECT_EQ(std::count(fw.console.begin(), fw.console.end(), "disable pinch-zoom"), 1);
    EXPECT_EQ(platform::TouchInput::mode(), platform::TouchInput::Mode::None);
    platform::MouseEvent turn(platform::MouseEvent::MOUSE_WHEEL);
    // The same delta takes an open scene to scale 1.1, so a scale still at 1 shows that nobody
    // listened.
    turn.delta = 3;
    old->dispatchEvent(turn);
    EXPECT_EQ(old->scaleX(), 1) << "the listeners went with the view";
}

TEST_F(HiddenObjSceneControlsTest, theWheelZoomsAboutThePointerBetweenOneAndTwo) {
    open();
    // Taken before the first zoom, in the parent's coordinates, in which the content's position is
    // measured.
    const platform::Point at = layerOfScene().globalToLocal({300, 200});
    wheel(300, 200, 3);
    EXPECT_NEAR(content()->scaleX(), 1.1, 1e-9);
    EXPECT_EQ(content()->scaleY(), content()->scaleX());
    // To keep point p in place while the scale goes from 1 to 1.1, the content moves to p - 1.1 *
    // p = -0.1 * p.
    expectNear({content()->x(), content()->y()}, {-at.x * 0.1, -at.y * 0.1}, "about the pointer's point");
    wheel(300, 200, 0);
    EXPECT_NEAR(content()->scaleX(), 1.1, 1e-9) << "no delta, no step";
    // These steps start from 1.1, so ten equal steps of 0.1 would reach 2.1 without the upper
    // limit.
    for (int i = 0; i < 10; ++i) wheel(300, 200, 3);
    EXPECT_EQ(content()->scaleX(), 2) << "ten steps stop at twice the size";
    // Ten steps of 0.1 would be enough to get from 2 to 1; the others push against the lower
    // limit.
    for (int i = 0; i < 20; ++i) wheel(300, 200, -3);
    EXPECT_EQ(content()->scaleX(), 1);
    expectNear({content()->x(), content()->y()}, {0, 0}, "at scale 1 the content is back in place");
}

TEST_F(HiddenObjSceneControlsTest, aPinchZoomsByTheMeanOfItsFactorsAboutItsPoint) {
    open();
    const platform::Point at = layerOfScene().globalToLocal({500, 300});
    pinch(500, 300, 1.5, 1.3);
    // The two factors differ on purpose: (1.5 + 1.3) / 2 = 1.4, used for both axes. The offset is
    // then p - 1.4 * p = -0.4 * p.
    EXPECT_NEAR(content()->scaleX(), 1.4, 1e-9);
    expectNear({content()->x(), content()->y()}, {-at.x * 0.4, -at.y * 0.4}, "about the pinch's point");
    pinch(500, 300, 3, 3);
    EXPECT_EQ(content()->scaleX(), 2);
}

TEST_F(HiddenObjSceneControlsTest, draggingMovesThePictureWithinThePlayArea) {
    open();
    drag(500, 300, 900, 700);
    expectNear({content()->x(), content()->y()}, {0, 0}, "at scale 1 nothing moves");
    // Zooming about the parent's own origin leaves the offset at 0, so the drags that follow start
    // from a known position.
    const platform::Point corner = layerOfScene().localToGlobal({0, 0});
    pinch(corner.x, corner.y, 2, 2);
    expectNear({content()->x(), content()->y()}, {0, 0}, "zoomed about the corner");
    drag(500, 300, 100, 250);
    // The pointer's way in stage units: 100 - 500 = -400 and 250 - 300 = -50.
    expectNear({content()->x(), content()->y()}, {-400, -50}, "by the pointer's way");
    EXPECT_FALSE(controls().isMousePanning());
    drag(900, 700, -900, -700);
    // The pointer goes 1800 left and 1400 up, far past the limit. At scale 2 the picture overhangs
    // by one play area, so it stops at -1024 and -675.
    expectNear({content()->x(), content()->y()}, {-1024, -675}, "the far corner");
    drag(0, 0, 3000, 3000);
    expectNear({content()->x(), content()->y()}, {0, 0}, "the near corner");
    // The button is reported as held, so the stillness comes from the ended drag and not from the
    // button state.
    mouse(platform::MouseEvent::MOUSE_MOVE, -500, -500, true);
    expectNear({content()->x(), content()->y()}, {0, 0}, "a move after the release drags nothing");

    // With an item on the cursor the pointer carries it; the picture stays.
    auto hat = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem("ITEM=HAT"));
    // Replaces the global source of the carried item with one that reports the hat. The lambda
    // refers to the local pointer, so it must be taken out again before this test returns.
    puzzleAdventure::items::ItemBase::setMouseItemSource([&] { return hat.get(); });
    drag(500, 300, 100, 100);
    // Puts the usual source back. The last drag needs it, as the picture does not move while an
    // item is carried.
    puzzleAdventure::items::ItemDrag::install();
    expectNear({content()->x(), content()->y()}, {0, 0}, "an item on the cursor");
    drag(500, 300, 100, 100);
    expectNear({content()->x(), content()->y()}, {-400, -200}, "and without one");
}

TEST_F(HiddenObjSceneControlsTest, theWayBackKeepsItsScreenRectangleAndAResetGivesItsBoxBack) {
    open();
    auto clip = back();
    ASSERT_TRUE(clip);
    const platform::Rectangle zone = controls().backZone();
    EXPECT_EQ(zone.width, 40);
    // The reference for all later comparisons, taken at scale 1. The clip is measured in stage
    // coordinates, so the check holds however the controls move or scale it inside the content.
    const platform::Rectangle onScreen = clip->getBounds(fw.stage.get());
    auto expectSameScreenPlace = [&](const std::string& what) {
        const platform::Rectangle now = clip->getBounds(fw.stage.get());
        EXPECT_NEAR(now.x, onScreen.x, 1e-6) << what;
        EXPECT_NEAR(now.y, onScreen.y, 1e-6) << what;
        EXPECT_NEAR(now.width, onScreen.width, 1e-6) << what;
        EXPECT_NEAR(now.height, onScreen.height, 1e-6) << what;
    };
    wheel(600, 400, 3);
    expectSameScreenPlace("after a wheel step");
    pinch(200, 100, 1.7, 1.7);
    expectSameScreenPlace("at scale 2");
    drag(500, 300, 300, 200);
    expectSameScreenPlace("after a drag");
    // The picture is still zoomed and dragged here, so a hit at the old centre shows that the tap
    // area stayed along with the image.
    EXPECT_EQ(tap(onScreen.x + onScreen.width / 2, onScreen.y + onScreen.height / 2, "hoAttic"), "BACK")
        << "a tap there still leads back";
    fw.run(1000);
    enter();
    ASSERT_NE(clip, back()) << "a new view, a new clip";
}

// The hint button's "reset_ho_zoom" undoes zoom and pan; the way back has its own box again.
TEST_F(HiddenObjSceneControlsTest, aHintRequestResetsTheZoom) {
    open();
    auto clip = back();
    // The clip's own box before any zoom. The reset must bring back these values, not merely the
    // same place on the screen.
    const platform::Rectangle zone = controls().backZone();
    pinch(400, 300, 2, 2);
    drag(500, 300, 450, 250);
    // Makes sure that there is an offset to undo; otherwise the position check after the reset
    // would prove nothing.
    ASSERT_NE(content()->x(), 0);
    // A press without a release leaves a drag under way, so the reset also has to end the panning.
    mouse(platform::MouseEvent::MOUSE_DOWN, 10, 10, true);
    platform::Event reset(puzzleAdventure::locations::LocationBase::RESET_HO_ZOOM);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(reset);
    EXPECT_EQ(content()->scaleX(), 1);
    expectNear({content()->x(), content()->y()}, {0, 0}, "position");
    EXPECT_FALSE(controls().isMousePanning());
    EXPECT_NEAR(clip->x(), zone.x, 1e-9);
    EXPECT_NEAR(clip->y(), zone.y, 1e-9);
    EXPECT_NEAR(clip->width(), zone.width, 1e-9);
    EXPECT_NEAR(clip->height(), zone.height, 1e-9);
}

// --- misses ---

TEST_F(HiddenObjSceneControlsTest, outsideHardcoreEveryMissSoundsAndNoneIsPunished) {
    for (unsigned mode : {GameModeMgr::GAME_MODE_CASUAL, GameModeMgr::GAME_MODE_ADVANCED}) {
        SCOPED_TRACE(mode);
        sounds.clear();
        // The scene is opened once, in the first round. The second only switches the mode, so the
        // open scene must follow the new mode.
        if (mode == GameModeMgr::GAME_MODE_CASUAL) open(mode);
        else GameModeMgr::instance().setMode(mode);
        // Twenty misses in 19 * 50 = 950 ms of gaps, far more than the eight that hardcore
        // punishes.
        miss(20, 50);
        EXPECT_EQ(count("ho_wrong_click"), 20);
        EXPECT_EQ(sounds.size(), 20u);
        EXPECT_FALSE(scene()->isPenaltyShown());
        EXPECT_EQ(controls().getNullClicksCount(), 0u);
    }
}

// A scene with nothing left to find answers taps on nothing with its remark; they are no misses.
TEST_F(HiddenObjSceneControlsTest, inAFinishedSceneTapsOnNothingAreNoMisses) {
    std::string finished = kRoom;
    finished.replace(finished.find("<items itemsXML=\"hoAttic\">"), 24,
                     "<items itemsXML=\"hoAttic\" numberOfCalls=\"0\">");
    put("hoAttic", finished);
    open(GameModeMgr::GAME_MODE_HARDCORE);
    // A precondition: with something left to find, the taps below would be ordinary misses and
    // lead to a penalty.
    ASSERT_FALSE(scene()->isSomethingToDo());
    requests.clear();
    // Eight quick taps in hardcore would bring the penalty if they counted. Each one asks for a
    // remark instead, hence eight requests and no sound.
    miss(8, 100);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(scene()->isPenaltyShown());
    ASSERT_EQ(requests.size(), 8u);
    EXPECT_EQ(requests.back()->type, puzzleAdventure::data::HintData::ON_CLICK_WHILE_NO_HIDDEN_OBJECTS);
}

TEST_F(HiddenObjSceneControlsTest, inHardcoreTheEighthMissWithinTwoSecondsGivesThePenalty) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    requests.clear();
    miss(7, 250);
    EXPECT_EQ(count("ho_wrong_click"), 7);
    EXPECT_EQ(controls().getNullClicksCount(), 7u);
    EXPECT_FALSE(scene()->isPenaltyShown());
    fw.run(240);  // the eighth at 1990 ms
    miss(1);
    ASSERT_TRUE(scene()->isPenaltyShown());
    EXPECT_EQ(sounds.back(), "ho_penalty");
    // The count goes back to 0 as the penalty starts, not when it ends.
    EXPECT_EQ(controls().getNullClicksCount(), 0u);
    EXPECT_TRUE(CursorController::isCursorHidden());
    EXPECT_TRUE(inputBlocked());
    // The penalty is noted in two places, the player's record and the scene's own save, and both
    // are checked.
    EXPECT_TRUE(record->getPenalty());
    EXPECT_TRUE(scene()->hiddenObjSave()->getPenalty());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->type, puzzleAdventure::data::HintData::CRASH_CURSOR);
    EXPECT_EQ(requests[0]->loc, "HO");
    EXPECT_EQ(requests[0]->item, "ho");
    EXPECT_EQ(requests[0]->msgID, "m1");
    EXPECT_FALSE(requests[0]->hasLocation());
    ASSERT_TRUE(controls().crashCursor() && controls().crashBackground());
    EXPECT_EQ(controls().crashBackground()->parent(), content().get());
    EXPECT_EQ(controls().crashCursor()->parent(), content().get());
    // The last child is drawn above the others, so nothing in the content covers the crumbling
    // cursor.
    EXPECT_EQ(content()->getChildIndex(controls().crashCursor().get()), content()->numChildren() - 1) << "on top";
    EXPECT_TRUE(controls().crashCursor()->visible());

    // Crumbled, the cursor stands where the pointer comes back.
    fw.run(600);
    // After 600 ms the first segment is over but the penalty is not, which is when the new pointer
    // position can be read.
    ASSERT_TRUE(scene()->isPenaltyShown());
    const platform::Point point = controls().getNewMousePoint();
    // The ranges include the lower bound and exclude the upper: x from 0 to below 512, y from 150
    // to below 698. The position differs between runs, so only its limits and the whole number in
    // x are checked.
    EXPECT_GE(point.x, 0);
    EXPECT_LT(point.x, 512);
    EXPECT_GE(point.y, 150);
    EXPECT_LT(point.y, 698);
    EXPECT_EQ(point.x, std::floor(point.x));
    expectNear(controls().crashCursor()->localToGlobal({0, 0}), point, "the crumbled cursor's new place");

    playPenaltyOut();
    EXPECT_FALSE(scene()->isPenaltyShown());
    EXPECT_FALSE(controls().crashCursor()->parent());
    EXPECT_FALSE(controls().crashBackground()->parent());
    // The pointer can't be moved here, so this message is the trace that the end of the penalty
    // tried to do it.
    EXPECT_TRUE(fw.log.contains("Can't set cursor position - function is not supported."));
    EXPECT_FALSE(CursorController::isCursorHidden());
    EXPECT_FALSE(inputBlocked());
    sounds.clear();
    miss(1);
    EXPECT_EQ(sounds, std::vector<std::string>{"ho_wrong_click"}) << "counting starts again";
}

TEST_F(HiddenObjSceneControlsTest, inHardcoreAWindowThatEndsStartsTheCountAgain) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    miss(7, 100);
    fw.run(1800);  // the eighth at 2500 ms
    miss(1);
    EXPECT_FALSE(scene()->isPenaltyShown());
    // The late miss is not lost: it is the first one of a new window.
    EXPECT_EQ(controls().getNullClicksCount(), 1u);
    EXPECT_EQ(count("ho_wrong_click"), 8);
    // 1 + 7 = 8, so the penalty comes with the last of these taps.
    miss(7, 100);
    EXPECT_TRUE(scene()->isPenaltyShown()) << "eight in the new window";
}

// A found complex item in a report starts the count anew, where the options say so.
TEST_F(HiddenObjSceneControlsTest, aFoundComplexItemResetsTheCountOnlyWithItsOption) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    auto lamp = scene()->getItem("PUZZLE=LAMP");
    ASSERT_TRUE(std::dynamic_pointer_cast<puzzleAdventure::items::ComplexItem>(lamp));
    miss(3);
    scene()->onItemClicked(lamp);
    // Three misses and one tap on the unfinished lamp: 3 + 1 = 4.
    EXPECT_EQ(controls().getNullClicksCount(), 4u) << "not found yet: a miss";
    // Parts first, then the whole, so that the lamp counts as found however it works that out; the
    // assertion below confirms it.
    for (const auto& part : std::dynamic_pointer_cast<puzzleAdventure::items::ComplexItem>(lamp)->getItemsArr())
        std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(part)->getSaveData()->setFound(true);
    std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(lamp)->getSaveData()->setFound(true);
    ASSERT_TRUE(lamp->isFound());
    scene()->onItemClicked(lamp);
    EXPECT_EQ(controls().getNullClicksCount(), 0u);

    // A second set of controls over the same open scene, with its own count. It is opened and
    // closed by hand, as the scene knows nothing of it.
    HiddenObjSceneControls silhouette(*scene(), HiddenObjSceneControls::silhouetteOptions());
    silhouette.setSoundPlayer([](const std::string&) {});
    silhouette.open();
    silhouette.onItemClicked(nullptr);
    silhouette.onItemClicked(lamp);
    // A null item stands for a tap on nothing. Under these options the found lamp is a miss as
    // well, so the count is 1 + 1 = 2.
    EXPECT_EQ(silhouette.getNullClicksCount(), 2u);
    silhouette.close();
}

TEST_F(HiddenObjSceneControlsTest, onPhonesOnlyTheSilhouetteOptionsPunish) {
    // Set before the scene opens, so that its controls already find a phone.
    platform::Capabilities::setManufacturer("Android 14");
    open(GameModeMgr::GAME_MODE_HARDCORE);
    EXPECT_TRUE(controls().isMobileDevice());
    miss(12, 50);
    EXPECT_EQ(count("ho_wrong_click"), 12) << "every miss sounds";
    EXPECT_FALSE(scene()->isPenaltyShown());
    // Twelve misses were made, but the count stops at 8 and neither grows nor starts again.
    EXPECT_EQ(controls().getNullClicksCount(), 8u) << "held at the limit";

    // The silhouette scenes punish on phones too, and leave a carried item alone.
    leave();
    auto hat = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem("ITEM=HAT"));
    enter();
    HiddenObjSceneControls silhouette(*scene(), HiddenObjSceneControls::silhouetteOptions());
    silhouette.setSoundPlayer([](const std::string&) {});
    silhouette.open();
    // Pretends that the hat is being carried, without a real drag. The usual source is put back
    // before the local pointer goes.
    puzzleAdventure::items::ItemBase::setMouseItemSource([&] { return hat.get(); });
    for (int i = 0; i < 8; ++i) silhouette.onItemClicked(nullptr);
    EXPECT_TRUE(silhouette.isPenaltyShown());
    EXPECT_EQ(puzzleAdventure::items::ItemBase::getMouseItem(), hat.get()) << "still carried";
    puzzleAdventure::items::ItemDrag::install();
    silhouette.close();
    EXPECT_FALSE(silhouette.isPenaltyShown());
}

// The find-list penalty drops what the cursor carries, and the drop leaves the pointer hidden.
TEST_F(HiddenObjSceneControlsTest, thePenaltyDropsACarriedItem) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    auto room = scene()->getView()->getLocationMov();
    auto puzzle = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("PUZZLE=LAMP"));
    const platform::Point part = puzzle->getChildByName("lamp_1")->localToGlobal({20, 20});
    // The tap lands on a part, but the name reported is that of the complex item that holds it.
    EXPECT_EQ(tap(part.x, part.y, "hoAttic"), "PUZZLE=LAMP");
    ASSERT_TRUE(puzzleAdventure::items::ItemDrag::getInstance().getMouseItem());
    // Reports the misses directly to the scene. A real tap could act on the carried part, and no
    // time passes between the calls.
    for (int i = 0; i < 8; ++i) scene()->onItemClicked(nullptr);
    ASSERT_TRUE(scene()->isPenaltyShown());
    EXPECT_FALSE(puzzleAdventure::items::ItemDrag::getInstance().getMouseItem());
    EXPECT_TRUE(CursorController::isCursorHidden());
    // Checked apart from the controller's flag: the drop must not have shown the real pointer
    // again.
    EXPECT_FALSE(platform::cursorBackend().pointerVisible());

    // Another carry dropped while the penalty runs leaves the pointer hidden too.
    auto hat = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem("ITEM=HAT"));
    puzzleAdventure::items::ItemDrag::getInstance().start(hat);
    ASSERT_TRUE(puzzleAdventure::items::ItemDrag::getInstance().getMouseItem());
    puzzleAdventure::items::ItemDrag::getInstance().stop();
    EXPECT_FALSE(platform::cursorBackend().pointerVisible());
    playPenaltyOut();
    EXPECT_TRUE(platform::cursorBackend().pointerVisible()) << "shown again at the end";
}

TEST_F(HiddenObjSceneControlsTest, closingDuringThePenaltyGivesThePointerAndControlsBack) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    miss(8, 10);
    ASSERT_TRUE(scene()->isPenaltyShown());
    // Kept so that its parent can be checked after the scene has closed.
    auto cursor = controls().crashCursor();
    leave();
    EXPECT_FALSE(scene()->isPenaltyShown());
    EXPECT_FALSE(CursorController::isCursorHidden());
    EXPECT_TRUE(panel->enabled());
    EXPECT_FALSE(cursor->parent());
    EXPECT_FALSE(fw.log.contains("Can't set cursor position")) << "the pointer stays where it is";
    // Runs past the moment when the penalty would have ended, so a leftover timer would show up in
    // the checks after the scene is entered again.
    playPenaltyOut();
    enter();
    EXPECT_FALSE(inputBlocked());
    EXPECT_EQ(controls().getNullClicksCount(), 0u);
}

// Without the penalty's art the player is not left blocked.
TEST_F(HiddenObjSceneControlsWithoutArtTest, aPenaltyWithoutItsClipsEndsAtOnce) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    miss(8, 10);
    EXPECT_FALSE(scene()->isPenaltyShown());
    EXPECT_FALSE(inputBlocked());
    EXPECT_FALSE(CursorController::isCursorHidden());
    // The log names the clip that is needed, so the shortened penalty leaves a trace.
    EXPECT_TRUE(fw.log.contains("The miss penalty needs the clips \"mc_cursor_crash\""));
    EXPECT_TRUE(record->getPenalty()) << "still recorded";
}

// The reverse scenes: zoom and pan only; a miss is nothing to them.
TEST_F(HiddenObjSceneControlsTest, withoutThePenaltyOptionMissesAreNotHeard) {
    open(GameModeMgr::GAME_MODE_HARDCORE);
    // These controls share the scene's content but have their own options and sound list, so the
    // misses reported to them do not reach the scene's own controls.
    HiddenObjSceneControls reverse(*scene(), HiddenObjSceneControls::reverseOptions());
    std::vector<std::string> heard;
    reverse.setSoundPlayer([&](const std::string& name) { heard.push_back(name); });
    reverse.open();
    EXPECT_TRUE(reverse.isSwitchedOn()) << "the view has shown already";
    for (int i = 0; i < 10; ++i) reverse.onItemClicked(nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(reverse.isPenaltyShown());
    // Zooming needs no input event: the call takes a point and the new scale, and the value 1.5
    // arrives unchanged as it lies between 1 and 2.
    reverse.doHOSceneZoom(0, 0, 1.5);
    EXPECT_EQ(content()->scaleX(), 1.5);
    reverse.close();
}
