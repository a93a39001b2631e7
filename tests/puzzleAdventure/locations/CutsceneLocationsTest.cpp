/*
 * Plays cutscene and transit locations from generated clip packages and checks which buttons,
 * captions, music levels and action lists go with each stretch of the playback. The fixture's
 * constructor writes the rooms and their configuration; a test calls start(), then open(), which
 * waits for the view that the later checks read. Time mostly moves in 10 ms ticks, so that single
 * frames can be met exactly. A room's item file lists label names while its package gives their
 * frames, so the two have to be changed together. That a cutscene has closed is seen by hall being
 * the active room again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/AnimatedLocationLogic.h"
#include "puzzleAdventure/locations/LocationClasses.h"
#include "puzzleAdventure/locations/TopSecretLocationLogic.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/LabeledMovieLogic.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/managers/data/SoundType.h"

using puzzleAdventure::locations::AnimatedLocationLogic;
using puzzleAdventure::locations::AnimatedLocationLogic2;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::TopSecretLocationLogic;

namespace {

// One label of a generated timeline. Frames count from 1, as in the package markup.
struct Label {
    std::string name;
    int frame;
};

// A scene whose room clip is a timeline of `frames` with labels, two buttons and a caption
// holder, or (with `child`) holds such a timeline under that name.
std::string cutscenePackage(const std::string& name, int frames, const std::vector<Label>& labels,
                            const std::string& child = "", const std::vector<std::string>& extra = {}) {
    // Names are pasted into the markup as they are, so they must not hold characters special to
    // XML. The message text starts as one space, the same value that a blanked caption has in the
    // tests.
    std::string m =
        "<package name=\"" + name + "\" root=\"" + name +
        "Scene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/>"
        "</shape><clip class=\"Button\"><child symbol=\"Box\"/></clip>"
        "<text class=\"Msg\" font=\"DejaVu Sans\" size=\"16\" color=\"#ffffff\" width=\"600\" height=\"30\" "
        "align=\"left\"> </text><clip class=\"Caption\"><child symbol=\"Msg\" name=\"message\"/></clip>";
    std::string timeline = "<clip class=\"" + name + "Timeline\" frames=\"" + std::to_string(frames) + "\">";
    for (const Label& l : labels)
        timeline += "<label name=\"" + l.name + "\" frame=\"" + std::to_string(l.frame) + "\"/>";
    // Without a child name the timeline is itself the room clip, so the buttons and the caption
    // holder sit on the clip whose frames advance. With one, the room clip only wraps the timeline
    // and gets a skip button and the extras, but no continue button and no caption.
    if (child.empty()) {
        timeline +=
            "<child symbol=\"Button\" name=\"btnClickToContinue\" x=\"900\" y=\"700\"/>"
            "<child symbol=\"Button\" name=\"btnSkip\" x=\"1000\" y=\"700\"/>"
            "<child symbol=\"Caption\" name=\"text\" y=\"600\"/>";
        for (const auto& clip : extra) timeline += "<child symbol=\"Button\" name=\"" + clip + "\"/>";
        m += timeline + "</clip>";
        return m + "<clip class=\"" + name + "Scene\"><child symbol=\"" + name +
               "Timeline\" name=\"room\"/></clip></package>";
    }
    m += timeline + "</clip><clip class=\"" + name + "Room\"><child symbol=\"" + name + "Timeline\" name=\"" + child +
         "\"/><child symbol=\"Button\" name=\"btnSkip\" x=\"1000\" y=\"700\"/>";
    for (const auto& clip : extra) m += "<child symbol=\"Button\" name=\"" + clip + "\"/>";
    return m + "</clip><clip class=\"" + name + "Scene\"><child symbol=\"" + name +
           "Room\" name=\"room\"/></clip></package>";
}

// roomPackage("hall", {"door"}) gives a one-frame room without labels that holds a button named
// "door", for the item of that name to use.
std::string roomPackage(const std::string& name, const std::vector<std::string>& clips) {
    return cutscenePackage(name, 1, {}, "", clips);
}

class CutsceneLocationsTest : public ::testing::Test, public test::RoomsGame {
protected:
    CutsceneLocationsTest() {
        // The gameConfig below names location classes by string, so they are registered before any
        // test calls start().
        puzzleAdventure::locations::registerLocationClasses();
        auto& mixer = sdk::managers::SoundMgr::GetInstance();
        // The player's own levels differ between the two music types.
        for (auto [type, level] : {std::pair{1, 0.8}, {2, 0.8}, {3, 0.3}})
            mixer.SetSoundType(type, std::make_shared<sdk::managers::data::SoundType>(level));
        dir.write("hall/package.xml", roomPackage("hall", {"door"}));
        dir.write("cellar/package.xml", roomPackage("cellar", {"box"}));
        // line2 at 40 and line2_skip at 80 are 40 frames apart, which leaves room to press the
        // continue button on both sides of its 25-frame limit.
        dir.write("secret/package.xml",
                  cutscenePackage("secret", 120, {{"line1", 10}, {"line2", 40}, {"line2_skip", 80}, {"end", 100}}));
        dir.write(
            "talk/package.xml",
            cutscenePackage("talk", 140,
                            {{"startAnim", 1}, {"A", 20}, {"A_skip", 40}, {"B", 60}, {"B_skip", 100}, {"Z", 120}}));
        // "tail" stands in the timeline but not in this room's label list, so the last listed
        // segment, Z, ends around frame 20 of 30.
        dir.write("short/package.xml", cutscenePackage("short", 30, {{"startAnim", 1}, {"Z", 10}, {"tail", 20}}));
        dir.write("film/package.xml",
                  cutscenePackage("film", 40, {{"anim_continue", 10}, {"anim_finish", 30}}, "locationAnim"));
        dir.write("stairs/package.xml", cutscenePackage("stairs", 50, {}, "location_anim", {"back"}));
        put("inventory", "<inventory><i/></inventory>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <room id="secret" swfPath="secret" class="puzzleAdventure.locations.TopSecretLocationLogic"/>
            <room id="talk" swfPath="talk" class="puzzleAdventure.locations.AnimatedLocationLogic"/>
            <room id="short" swfPath="short" class="puzzleAdventure.locations.AnimatedLocationLogic"/>
            <room id="film" swfPath="film" class="puzzleAdventure.locations.AnimatedLocationLogic2"/>
            <room id="stairs" swfPath="stairs" class="puzzleAdventure.locations.AnimatedCrossingLocationLogic"/>
          </rooms>)");
        const char* door = R"(<item name="door" class="puzzleAdventure.items.StatedItem"><state label="initial"
            nextStateActivator="unknown"/><state label="open" nextStateActivator="unknown"/><state label="final"/></item>)";
        put("hall", std::string("<items><i>") + door + "</i></items>");
        put("cellar", R"(<items><i><item name="box" class="puzzleAdventure.items.StatedItem"><state label="initial"
            nextStateActivator="unknown"/><state label="half" nextStateActivator="unknown"/><state label="final"/>
            </item></i></items>)");
        put("secret", R"(<items><labels><label name="line1"/><label name="line2"/><label name="line2_skip"/>
            <label name="end"/></labels></items>)");
        put("talk",
            R"(<items prevLocation="hall"><labels><label name="startAnim"/><label name="A"/><label name="A_skip"/>
            <label name="B"/><label name="B_skip"/><label name="Z"/></labels></items>)");
        put("short",
            R"(<items prevLocation="hall"><labels><label name="startAnim"/><label name="Z"/></labels></items>)");
        // onEnter leaves the box at "final" (2) and onFound moves it to "half" (1), so the state
        // it ends in tells which lists ran and in what order. "nowhere" matches no state of the
        // box.
        put("film", R"(<items prevLocation="hall">
            <onEnter><action type="activateItem" target="hall.door" state="0"/>
              <action type="activateItem" target="cellar.box" state="final"/>
              <action type="activateItem" target="cellar.box" state="nowhere"/></onEnter>
            <onFound><action type="activateItem" target="cellar.box" state="half"/></onFound></items>)");
        put("stairs", R"(<items><b><item name="back" class="puzzleAdventure.items.LocationButton">
            <target>cellar</target></item></b></items>)");
        // Entries without a text here, such as line2_skip or B_skip, are the ones the tests expect
        // to blank the caption.
        put(puzzleAdventure::locations::CutsceneLocation::ANIM_STRINGS, R"(<strings>
            <secret><line1>Hello</line1><line2>World</line2></secret>
            <talk><startAnim>Hi</startAnim><A_skip>There</A_skip></talk></strings>)");
        withPanel();
        probe.running = true;
    }

    // The duck factor is read apart from volume(), which holds the player's own level.
    static double duck() { return sdk::managers::SoundMgr::GetInstance().GetSoundType(3)->duck(); }
    /// Frames of the stage, one at a time, until the clip shows `frame` (or `limit` ticks).
    void toFrame(const platform::MovieClip& clip, int frame, int limit = 400) {
        // The frame is compared for equality, so a tick has to stay shorter than a frame or the
        // target could be jumped over. At the limit, 400 ticks or 4 s, the loop just ends, and a
        // miss shows only in the caller's next checks.
        for (int i = 0; i < limit && clip.currentFrame() != frame; ++i) fw.run(10, 10);
    }
    std::string caption(const std::string& id) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(
            room(id)->getView()->getLocationMov()->findByPath("text.message"));
        // "(none)" keeps a missing field apart from a blank caption, which is " ".
        return field ? field->text() : "(none)";
    }
    std::string top() { return GameFlowMgr::getInstance().getActiveRoom()->getId(); }
    /// Pushes the location and lets the frames run until its view is attached.
    void open(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        // The view may not be there yet when setActiveRoom returns. The wait is capped at 100
        // ticks, or 1 s.
        for (int frame = 0; frame < 100 && !room(id)->getView(); ++frame) fw.run(10, 10);
    }

    test::FakeGameProbe probe;
    // Built from probe, so it has to be declared after it; members are destroyed in reverse order,
    // which lets probe outlive it.
    test::InstalledProbe installed{probe};
    // The event goes straight to the button without a hit test, so its position does not matter
    // and a hidden button can be pressed too.
    static void press(const std::shared_ptr<platform::DisplayObject>& button) {
        platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
        button->dispatchEvent(down);
    }
};

}  // namespace

// The caption list line1 (a caption at position 0), line2 (1), line2_skip and end, the last.
TEST_F(CutsceneLocationsTest, aVideoCutsceneFollowsItsLabelsAndClosesOnItsLastButOneFrame) {
    start();
    open("secret");
    auto& scene = dynamic_cast<TopSecretLocationLogic&>(*room("secret"));
    fw.run(10, 10);
    auto clip = scene.getView()->getLocationMov();
    EXPECT_DOUBLE_EQ(duck(), 0.5);
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(scene.skipButton()->visible());

    toFrame(*clip, 10);
    // One more tick after the frame is reached, so that the label has been handled before its
    // effects are read.
    fw.run(10, 10);
    EXPECT_DOUBLE_EQ(duck(), 0.2);
    EXPECT_EQ(caption("secret"), "Hello");
    auto field = clip->findByPath("text.message");
    // y is relative to the caption clip, so that clip's own offset of 600 does not enter. 37.5 is
    // the middle of a band 75 high, whatever height the font gives the field.
    EXPECT_NEAR(field->y(), 37.5 - field->height() / 2, 1e-9) << "centred in the band";

    toFrame(*clip, 41);
    EXPECT_TRUE(scene.skipButton()->visible());
    EXPECT_TRUE(scene.continueButton()->visible());
    EXPECT_EQ(caption("secret"), "World");
    // Click-to-continue takes presses more than 25 frames after the label only.
    toFrame(*clip, 65);
    // 65 - 40 is exactly 25 frames, which is not yet more than 25. An accepted press would have
    // jumped to line2_skip at 80, so a frame below 70 shows that it was ignored.
    press(scene.continueButton());
    fw.run(10, 10);
    EXPECT_LT(clip->currentFrame(), 70) << "too early: nothing happens";
    toFrame(*clip, 67);
    // Frame 67 is 27 past the label, so this press counts and moves the clip on to line2_skip at
    // frame 80, give or take one.
    ASSERT_TRUE(scene.continueAccepted());
    press(scene.continueButton());
    fw.run(10, 10);
    EXPECT_GE(clip->currentFrame(), 79);
    EXPECT_LE(clip->currentFrame(), 81);
    // line2_skip: no caption, another label next, before the last frame: blank, music at 0.5.
    toFrame(*clip, 82);
    EXPECT_EQ(caption("secret"), " ");
    EXPECT_DOUBLE_EQ(duck(), 0.5);
    toFrame(*clip, 101);
    EXPECT_FALSE(scene.skipButton()->visible()) << "the last entry hides both buttons";

    fw.run(2000, 10);
    EXPECT_EQ(top(), "hall");
    auto& mixer = sdk::managers::SoundMgr::GetInstance();
    // The two types have different levels, so writing one remembered level back to both would show
    // up here.
    for (auto [type, level] : {std::pair{1, 0.8}, {3, 0.3}}) {
        EXPECT_DOUBLE_EQ(mixer.GetSoundType(type)->duck(), 1) << type;
        EXPECT_DOUBLE_EQ(mixer.GetSoundType(type)->volume(), level) << "each music type keeps the player's level";
    }
    EXPECT_TRUE(panel->visible());
}

TEST_F(CutsceneLocationsTest, skipClosesAVideoCutsceneAtOnce) {
    start();
    open("secret");
    // After 100 ms the clip is still short of line1 at frame 10, so skipping has to work before
    // the first label is reached.
    fw.run(100, 10);
    auto& scene = dynamic_cast<TopSecretLocationLogic&>(*room("secret"));
    press(scene.skipButton());
    fw.run(1000, 10);
    EXPECT_EQ(top(), "hall");
    EXPECT_DOUBLE_EQ(duck(), 1);
}

// The six-entry list: "startAnim" with a caption, A, A_skip with a caption, B, B_skip and Z.
TEST_F(CutsceneLocationsTest, aTalkingCutsceneWalksItsSegmentsWithCaptionsVoicesAndButtons) {
    start();
    open("talk");
    auto& scene = dynamic_cast<AnimatedLocationLogic&>(*room("talk"));
    fw.run(10, 10);
    EXPECT_DOUBLE_EQ(duck(), 0.7);
    // No playback or no active label reads as "(none)", so until() can poll before the first
    // segment has started.
    auto active = [&] {
        auto playback = scene.segmentPlayback();
        auto label = playback ? playback->getActiveLabel() : nullptr;
        return label ? label->name : std::string("(none)");
    };
    // Gives up after 2000 ticks, or 20 s, and returns the segment it got to, so a failed wait
    // reports where playback stood.
    auto until = [&](const std::string& segment) {
        for (int i = 0; i < 2000 && active() != segment; ++i) fw.run(10, 10);
        return active();
    };
    EXPECT_TRUE(panel->visible()) << "as the opening leaves it while startAnim plays";
    ASSERT_EQ(until("A"), "A");
    // With n = 6 the positions are startAnim 0, A 1, A_skip 2, B 3, B_skip 4 and Z 5. What belongs
    // to a position is checked once the next segment is active: startAnim's "Hi" is read during A,
    // and the buttons of position 1 during A_skip. Likewise position n - 3 = 3 is read during
    // B_skip and n - 2 = 4 during Z.
    EXPECT_FALSE(panel->visible());
    EXPECT_DOUBLE_EQ(duck(), 0.4);
    EXPECT_EQ(caption("talk"), "Hi");
    EXPECT_FALSE(scene.skipButton()->visible());
    ASSERT_EQ(until("A_skip"), "A_skip");
    EXPECT_TRUE(scene.skipButton()->visible()) << "position 1 shows both buttons";
    ASSERT_EQ(until("B"), "B");
    EXPECT_EQ(caption("talk"), "There");
    ASSERT_EQ(until("B_skip"), "B_skip");
    EXPECT_FALSE(scene.skipButton()->visible()) << "position n - 3 hides them";
    ASSERT_EQ(until("Z"), "Z");
    EXPECT_TRUE(panel->visible()) << "position n - 2 shows the panel";
    EXPECT_EQ(caption("talk"), " ");
    EXPECT_DOUBLE_EQ(duck(), 0.7);
    fw.run(2000, 10);
    EXPECT_EQ(top(), "hall") << "the last segment at the clip's end closes the scene";
    EXPECT_DOUBLE_EQ(duck(), 1);

    // The number is position / 2 + 1 in whole numbers: 0 and 1 both give 1, and 2 gives 2. The
    // prefix is hall, not the cutscene's own id.
    EXPECT_EQ(scene.voiceName(0), "hall_anim1");
    EXPECT_EQ(scene.voiceName(1), "hall_anim1") << "whole numbers, never \"1.5\"";
    EXPECT_EQ(scene.voiceName(2), "hall_anim2");
}

TEST_F(CutsceneLocationsTest, aTalkingCutsceneWhoseLastSegmentEndsEarlyStillCloses) {
    start();
    open("short");
    // Z stops around frame 20, so the close cannot depend on the clip reaching its last frame, 30.
    fw.run(3000, 10);
    EXPECT_EQ(top(), "hall");
}

TEST_F(CutsceneLocationsTest, theAnimationCutsceneOffersSkipRunsItsListsOnceAndCloses) {
    start();
    auto& door = dynamic_cast<puzzleAdventure::items::StatedItem&>(*room("hall")->getItem("door"));
    auto& box = dynamic_cast<puzzleAdventure::items::StatedItem&>(*room("cellar")->getItem("box"));
    // The door is moved off state 0 first; otherwise the onEnter action that sets it to 0 would
    // leave nothing to see.
    door.activateNextState(1);
    ASSERT_EQ(door.getStateIndex(), 1);
    open("film");
    fw.run(10, 10);
    auto& scene = dynamic_cast<AnimatedLocationLogic2&>(*room("film"));
    EXPECT_EQ(door.getStateIndex(), 0) << "state \"0\" is state 0";
    EXPECT_EQ(box.getStateIndex(), 2) << "another location's item: its record, by the label";
    EXPECT_TRUE(fw.log.contains("has no state \"nowhere\"")) << "a label the item lacks is skipped";
    auto anim = std::dynamic_pointer_cast<platform::MovieClip>(
        scene.getView()->getLocationMov()->getChildByName(AnimatedLocationLogic2::ANIMATION_NAME));
    ASSERT_TRUE(anim);
    EXPECT_FALSE(scene.skipButton()->visible());
    // One frame past anim_continue at 10, the label from which the skip button is offered.
    toFrame(*anim, 11);
    ASSERT_TRUE(scene.skipButton()->visible());
    press(scene.skipButton());
    fw.run(10, 10);
    // Skipping jumps to anim_finish at frame 30 instead of closing at once, so the last stretch
    // still plays.
    EXPECT_GE(anim->currentFrame(), 30) << "on to the finish";
    fw.run(1000, 10);
    EXPECT_EQ(top(), "hall");
    // In the opposite order the box would have ended at 2, the state the enter list gives it.
    EXPECT_EQ(box.getStateIndex(), 1) << "the found actions ran after the enter actions";
}

TEST_F(CutsceneLocationsTest, anAnimationCutsceneLeftEarlyStillRunsBothLists) {
    start();
    auto& box = dynamic_cast<puzzleAdventure::items::StatedItem&>(*room("cellar")->getItem("box"));
    open("film");
    fw.run(100, 10);
    // Closed about 100 ms in, before anim_continue, so neither the skip button nor the animation's
    // end can have set off the found list.
    room("film")->closeView();
    fw.run(1000, 10);
    EXPECT_EQ(top(), "hall");
    EXPECT_EQ(box.getStateIndex(), 1) << "enter: final; found: half";
    // A later visit in the same game runs no actions.
    box.getSaveData()->setData("state", platform::Value(0.0));
    open("film");
    fw.run(2000, 10);
    EXPECT_EQ(top(), "hall");
    EXPECT_EQ(box.getStateIndex(), 0);
}

TEST_F(CutsceneLocationsTest, aTransitPlaysItsAnimationWithBackOffThenLeavesByBack) {
    start();
    open("stairs");
    // The animation has 50 frames, 2 s at 25 frames a second, so it is still playing after 1.5 s.
    fw.run(1500, 10);
    EXPECT_EQ(top(), "stairs");
    EXPECT_FALSE(room("stairs")->getItem("back")->getEnabled()) << "back is off while it plays";
    fw.run(1500, 10);
    // 3 s are past the end of the animation. No button was pressed, so the location itself went on
    // to cellar, the target of "back".
    EXPECT_EQ(top(), "cellar");
}
