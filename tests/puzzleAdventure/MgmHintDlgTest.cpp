/*
 * Checks the minigame hint dialog: what it shows for a minigame and which events close it. The
 * fixture gives the dialog manager a layer, loads a small art package and stores the strings and
 * instructions; open() creates the dialog for one minigame and counts its close events. Tests then
 * send a click, a key or a difficulty change and let time run before looking at the result, since
 * closing may take a while.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/support/TempDir.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/MgmHintDlg.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ButtonInscribed.h"

using platform::Value;
using puzzleAdventure::MgmHintDlg;

namespace {

// "image" shows the clock's rules on its frame "mgClock" and has four line fields; the close
// button has its label field.
constexpr const char* kArt = R"(<package name="help">
    <shape class="Box"><rect x="0" y="0" width="100" height="40" fill="#ff0000"/></shape>
    <text class="Line" font="DejaVu Sans" size="12" width="300" height="20">art</text>
    <clip class="Hit"><child symbol="Box"/></clip>
    <clip class="Close" frames="8">
      <label name="up" frame="1"/><label name="over" frame="3"/><label name="down" frame="5"/><label name="dis" frame="7"/>
      <child symbol="Box"/><child symbol="Line" name="text"/><child symbol="Hit" name="hit"/>
      <action frame="2" do="stop"/><action frame="4" do="stop"/><action frame="6" do="stop"/><action frame="8" do="stop"/>
    </clip>
    <clip class="Image" frames="2">
      <label name="mgClock" frame="2"/><action frame="1" do="stop"/><action frame="2" do="stop"/>
      <child symbol="Line" name="text_0" y="0"/><child symbol="Line" name="text_1" y="20"/>
      <child symbol="Line" name="text_2" y="40"/><child symbol="Line" name="text_3" y="60"/>
    </clip>
    <clip class="mcHelpMg"><child symbol="Close" name="btn_close" x="500" y="600"/><child symbol="Image" name="image"/></clip>
  </package>)";

class MgmHintDlgTest : public ::testing::Test {
protected:
    MgmHintDlgTest() {
        fw.stage->addChild(layer);
        // The dialog manager needs its container before open() can have a window created in it.
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        dir.write("help/package.xml", kArt);
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(dir.path().string());
        libraries.Load(platform::record({{"name", "help"}, {"url", "help"}}));
        fw.run(50);
        auto& data = sdk::managers::DataMgr::GetInstance();
        data.SetData("strings",
                     sdk::data::Xml::parse("<s><HelpMgScreen><btnClose>CLOSE</btnClose></HelpMgScreen></s>"));
        // Three lines for an image with four fields, so one field is left over. "mgClock" is the
        // one minigame listed, which makes any other id a case without instructions.
        data.SetData(MgmHintDlg::INSTRUCTIONS,
                     sdk::data::Xml::parse("<Instructions><mgClock><msg><str>Set the hands.</str><str>Midnight.</str>"
                                           "<str>Then ring.</str></msg></mgClock></Instructions>"));
    }
    // The minigame's id goes in as "location" and selects both the picture's frame and the lines.
    // The close count is not reset here, so a test that opens more than one dialog has to do it.
    std::shared_ptr<MgmHintDlg> open(const std::string& minigame) {
        auto clip =
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(MgmHintDlg::SYMBOL, "help").create();
        dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<MgmHintDlg>(
            Value(clip), platform::record({{"location", minigame}}), {},
            platform::record({{"name", MgmHintDlg::WINDOW_NAME}}));
        closed_ = dlg->listen(MgmHintDlg::CLOSE_DLG, owner_, [this](platform::Event&) { ++closings; });
        fw.run(100);
        return dlg;
    }
    // Fields are found by prefix and index, 0 to 3 in this art; "(none)" marks a field that
    // doesn't exist, as opposed to one with unchanged text.
    std::string line(int i) const {
        auto field = std::dynamic_pointer_cast<platform::TextField>(
            dlg->image()->getChildByName(MgmHintDlg::TEXT_PREFIX + std::to_string(i)));
        return field ? field->text() : "(none)";
    }
    static void difficulty(const Value& mode) {
        sdk::events::EventTrans changed(MgmHintDlg::GAME_DIFFICULT_CHANGED, mode);
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(changed);
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<MgmHintDlg> dlg;
    int closings = 0;
    platform::EventDispatcher owner_;
    // Replaced with each open(). Declared after owner_, so it is let go first when the fixture
    // ends.
    platform::ListenerHandle closed_;
};

}  // namespace

TEST_F(MgmHintDlgTest, threeLinesFillTheFirstThreeFieldsOfTheMinigamesPicture) {
    open("mgClock");
    EXPECT_EQ(dlg->image()->currentLabel(), "mgClock");
    EXPECT_EQ(line(0), "Set the hands.");
    EXPECT_EQ(line(1), "Midnight.");
    EXPECT_EQ(line(2), "Then ring.");
    EXPECT_EQ(line(3), "art") << "a field without a line keeps its art";
    ASSERT_TRUE(dlg->closeButton());
    EXPECT_EQ(dlg->closeButton()->text(), "CLOSE");
}

// "mgLock" has neither a frame label nor instructions. The picture stays on frame 1 and the four
// fields keep the text "art" from the package instead of being emptied.
TEST_F(MgmHintDlgTest, aMinigameWithoutLinesOrPictureShowsTheFirstFrameAsDrawn) {
    open("mgLock");
    EXPECT_EQ(dlg->image()->currentFrame(), 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(line(i), "art") << i;
}

// Only a switch to hardcore closes it; afterwards nothing more reaches it.
TEST_F(MgmHintDlgTest, aSwitchToHardcoreClosesItAndOneToAdvancedDoesNot) {
    open("mgClock");
    // Mode 2 is advanced and mode 3 hardcore. After mode 2 a full second passes before the check,
    // so a late closing would be noticed as well.
    difficulty(Value(2));
    fw.run(1000);
    EXPECT_FALSE(dlg->destroyed());
    EXPECT_EQ(closings, 0);
    difficulty(Value(3));
    fw.run(1000);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_EQ(closings, 1);
    // Sent to a dialog that is already destroyed: a listener left on the global dispatcher would
    // raise the count to 2.
    difficulty(Value(3));
    EXPECT_EQ(closings, 1);
}

TEST_F(MgmHintDlgTest, theButtonAndEnterCloseItOnce) {
    platform::InputRouter input{*fw.stage};
    // The third case clicks and presses Enter with no time between them, so the second request
    // arrives while the first closing is still pending. It must not announce the closing again.
    const struct { bool button, enter; } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        closings = 0;
        open("mgClock");
        if (c.button) {
            platform::MouseEvent click(platform::MouseEvent::CLICK);
            // Dispatched on the hit zone itself, so neither the pointer's position nor what lies
            // above the button plays a part.
            dlg->closeButton()->hitZone()->dispatchEvent(click);
        }
        if (c.enter) {
            input.keyDown(sdk::data::KeyCode::ENTER);
            input.keyUp(sdk::data::KeyCode::ENTER);
        }
        fw.run(1000);
        EXPECT_TRUE(dlg->destroyed()) << c.button << c.enter;
        EXPECT_EQ(closings, 1) << c.button << c.enter;
    }
}

TEST_F(MgmHintDlgTest, destroyedByItsMinigameItTellsSoAndHearsNoMore) {
    open("mgClock");
    dlg->Destroy();
    // Checked before any time runs: destroying the dialog from outside announces the closing at
    // once, and the later switch to hardcore must add nothing.
    EXPECT_EQ(closings, 1);
    difficulty(Value(3));
    fw.run(1000);
    EXPECT_EQ(closings, 1);
}
