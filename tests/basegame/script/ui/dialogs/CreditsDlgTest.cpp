// The credits and the end titles on the sample art, frame by frame: the start offsets and
// steps, the credits' loop, the titles' own end on the frame after they leave the top, the
// freeze on focus loss, the closings and the menu they bring back, the language's touches;
// and the high-score list with the rows it seeds.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameHighScoresMgr.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/ui/dialogs/CreditsDlg.h"
#include "basegame/script/ui/dialogs/HighScoresDlg.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/ui/controls/ListWindowBase.h"
#include "sdk/ui/controls/RadioButtonBase.h"

using basegame::script::ui::dialogs::CreditsDlg;
using basegame::script::ui::dialogs::HighScoresDlg;
using basegame::script::ui::dialogs::TitresDlg;
using platform::Value;
using sdk::data::KeyCode;

namespace {

// The strings the dialogs read. %%b%% cuts the credits into parts and %0A stands for a line break,
// so the text below must come out as "Made by", "The team", each ending its line, with "dropped"
// gone.
const char* kStrings = R"(<stringsCommon><CreditsDlg>
  <txtCredits>dropped%%b%%Made by%0A%%b%%The team%0A</txtCredits><txtNameGame>The Game</txtNameGame>
</CreditsDlg></stringsCommon>)";

// Climbs two folders from the test data folder to reach the sample content, so the result depends
// on where HOPA_TEST_DATA points.
std::string samplePackages() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" / "packages")
        .string();
}

class CreditsDlgTest : public ::testing::Test {
protected:
    // The order matters: the layer is on the stage before the dialog manager takes it as its
    // container, and the strings and the credits package are in place before a test opens a
    // dialog.
    CreditsDlgTest() {
        fw.stage->addChild(layer);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        basegame::script::managers::GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        sdk::managers::DataMgr::GetInstance().SetData("strings", sdk::data::Xml::parse(kStrings));
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        libraries.setPackageRoot(samplePackages());
        libraries.Load(Value("credits"));
        // Counts the announcements of a closed popup. The credits are expected to send one for
        // each closing and the end titles none.
        sdk::managers::GlobalEventMgr::GetInstance().addEventListener(
            basegame::script::events::GameEvent::MENU_POPUP_CLOSED,
            platform::Handler::fn([this](platform::Event&) { ++popupsClosed; }));
        fw.run(10);
    }

    // Opens either dialog under the same content name, whatever its type, and runs one frame. The
    // offset a test first reads is therefore already one step past the start: 358 rather than 360,
    // or 748.15 rather than 750.
    template <class Dlg>
    std::shared_ptr<Dlg> open(const char* symbol) {
        auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<Dlg>(
            Value(symbol), {}, {}, platform::record({{"name", CreditsDlg::CONTENT_NAME}}), window);
        frames(1);
        return dlg;
    }
    /// One stage frame at a time.
    void frames(int n) { fw.run(40.0 * n, 40); }
    // Sends the focus change through the global event manager, with the new state as the event's
    // value.
    static void focus(bool on) {
        sdk::events::EventTrans event(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Value(on));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    }
    /// Frames until the titles have wholly left the top (the offset below minus their height).
    static int framesToLeave(const CreditsDlg& dlg, double step) {
        double height = dlg.titlesBitmap()->height();
        // The floor plus one gives a strict pass even when the distance divides evenly. From
        // offset 358 with a height of 1000 and a step of 2, 1358 / 2 = 679 makes 680 frames, which
        // end at -1002, beyond -1000.
        return int(std::floor((dlg.offset() + height) / step)) + 1;
    }

public:
    // Public because the closing cases below call it through a CreditsDlgTest reference, and a
    // test body, being in a derived class, can't reach a protected member that way.
    void key(unsigned code) {
        input.keyDown(code);
        input.keyUp(code);
    }

protected:
    // Declared before the input router, which takes this object's stage when it is built. Members
    // are built in declaration order and destroyed in reverse, so the stage also outlives the
    // router.
    test::Framework fw;
    testsupport::FakeGameWindow window;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    platform::InputRouter input{*fw.stage};
    int popupsClosed = 0;
};

}  // namespace

TEST_F(CreditsDlgTest, theCreditsScrollFrom360AndStartAgainThereOnceTheyHaveLeftTheTop) {
    auto dlg = open<CreditsDlg>("dlg_credits");
    ASSERT_TRUE(dlg->titlesBitmap());
    EXPECT_FALSE(dlg->content()->getChildByName("titles")->visible()) << "only its picture scrolls";
    const double first = dlg->offset();
    EXPECT_DOUBLE_EQ(first, 360 - 2) << "one frame after the start";
    // Ten frames at 2 px each make the 20 px checked next.
    frames(10);
    EXPECT_DOUBLE_EQ(dlg->offset(), first - 20);
    // Counted from the offset as it is now, so this call has to follow the ten frames above.
    frames(framesToLeave(*dlg, 2));
    ASSERT_LT(dlg->offset(), -double(dlg->titlesBitmap()->height()));
    // The wrap takes place on the frame after the titles have left, and that same frame also makes
    // its step, hence 358 and not 360.
    frames(1);
    EXPECT_DOUBLE_EQ(dlg->offset(), 358) << "back at 360, and on by one step";
    EXPECT_FALSE(dlg->destroyed());

    // The text: the part before the first delimiter goes; the bear stands 10 px below the text.
    auto titles = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(dlg->content()->getChildByName("titles"));
    auto text = std::dynamic_pointer_cast<platform::TextField>(titles->getChildByName("txtCredits"));
    EXPECT_EQ(text->text(), "Made by\nThe team\n");
    // The text's height depends on its lines, so the bear's place can be checked only against the
    // field as filled, not against a fixed number.
    EXPECT_DOUBLE_EQ(titles->getChildByName("bear")->y(), text->y() + text->height() + 10);
}

TEST_F(CreditsDlgTest, theEndTitlesCloseOnTheFrameAfterTheyLeaveTheTopAndTheMenuIsBuilt) {
    auto dlg = open<TitresDlg>("dlg_credits_2");
    // The end titles start lower than the credits and move 1.85 px a frame, so one frame after
    // opening they stand at 748.15.
    EXPECT_DOUBLE_EQ(dlg->offset(), 750 - 1.85);
    auto shots = std::dynamic_pointer_cast<platform::MovieClip>(dlg->content()->getChildByName("screenshots"));
    ASSERT_TRUE(shots);
    EXPECT_TRUE(shots->isPlaying());
    // The step passed here must be the end titles' own. With 2 the count would come out too low
    // and the titles would still be partly in view.
    frames(framesToLeave(*dlg, 1.85));
    ASSERT_LT(dlg->offset(), -double(dlg->titlesBitmap()->height()));
    EXPECT_TRUE(dlg->scrolling()) << "the frame they leave on still scrolls";
    frames(1);
    EXPECT_FALSE(dlg->scrolling()) << "closing on the next one";
    EXPECT_FALSE(shots->isPlaying());
    // Closing takes time: the scroll has already stopped, but the dialog counts as destroyed only
    // after this run.
    fw.run(600);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_EQ(window.startScreensBuilt, 1) << "no menu was left: a new one";
    EXPECT_EQ(popupsClosed, 0) << "the end titles announce nothing";
}

TEST_F(CreditsDlgTest, focusLossFreezesTheScrollWhereItIsAndItGoesOnFromThere) {
    for (const char* symbol : {"dlg_credits", "dlg_credits_2"}) {
        SCOPED_TRACE(symbol);
        // Both branches end as a pointer to CreditsDlg, since TitresDlg derives from it, so one
        // body checks the two kinds of scroll.
        std::shared_ptr<CreditsDlg> dlg =
            std::string(symbol) == "dlg_credits" ? open<CreditsDlg>(symbol) : open<TitresDlg>(symbol);
        frames(10);  // past the fade-in: the dialog hears the focus
        focus(false);
        const double held = dlg->offset();
        // Twenty frames would move the credits 40 px, or the end titles 37 px, if the scroll were
        // still running.
        frames(20);
        EXPECT_DOUBLE_EQ(dlg->offset(), held);
        focus(true);
        frames(1);
        EXPECT_LT(dlg->offset(), held);
        // One frame moves at most 2 px, so the 2.01 limit fits both steps and would catch a jump
        // that made up for the frozen frames.
        EXPECT_GT(dlg->offset(), held - 2.01);
        // Closes this dialog before the next symbol opens under the same content name.
        key(KeyCode::ESCAPE);
        fw.run(600);
        EXPECT_TRUE(dlg->destroyed());
    }
}

TEST_F(CreditsDlgTest, escapeEnterAndTheButtonCloseTheCreditsAndTheMenuComesBack) {
    // A way of closing: its name for the failure trace and the action, which gets the fixture for
    // keys and the dialog for its button.
    struct Case {
        const char* what;
        std::function<void(CreditsDlgTest&, CreditsDlg&)> close;
    };
    const Case cases[] = {
        {"Escape", [](CreditsDlgTest& t, CreditsDlg&) { t.key(KeyCode::ESCAPE); }},
        {"Enter", [](CreditsDlgTest& t, CreditsDlg&) { t.key(KeyCode::ENTER); }},
        {"the button",
         [](CreditsDlgTest&, CreditsDlg& d) {
             // The click is sent straight to the button, so its place on the stage plays no part.
             d.closeButton()->dispatchEvent(platform::Event(sdk::ui::controls::ButtonEvent::CLICK));
         }},
    };
    // The window outlives the three cases, so its count of start screens keeps growing and is
    // compared with a running total, while the popup count is set back to zero for each case.
    int built = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popupsClosed = 0;
        auto dlg = open<CreditsDlg>("dlg_credits_SE");
        frames(10);
        c.close(*this, *dlg);
        // Checked before any further time runs, so the stop must come from the closing call itself
        // and not from the end of the fade.
        EXPECT_FALSE(dlg->scrolling()) << "the scroll stops at once";
        fw.run(600);
        EXPECT_TRUE(dlg->destroyed());
        EXPECT_EQ(popupsClosed, 1);
        EXPECT_EQ(window.startScreensBuilt, ++built);
    }
}

TEST_F(CreditsDlgTest, theEndTitlesFollowTheLanguage) {
    struct Case {
        const char* prefix;
        int banner;
        double nameSize;  // 0: the art's own
        double buttonX;
    };
    // Only the French titles move the button, from 668 to 148. The banner takes a frame of its own
    // for each language, and the name's size is changed for the two prefixed ones.
    const Case cases[] = {{"", 1, 0, 540 + 128}, {"FR/", 2, 40, 20 + 128}, {"DE/", 3, 45, 540 + 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // Set before the dialog opens, because the prefix decides the layout that the checks below
        // find.
        window.fakeShell.prefix = c.prefix;
        auto dlg = open<TitresDlg>("dlg_titres_SE");
        auto titles =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(dlg->content()->getChildByName("titles"));
        auto banner = std::dynamic_pointer_cast<platform::MovieClip>(titles->getChildByName("BrimwaldBannerInstance"));
        EXPECT_EQ(banner->currentFrame(), c.banner);
        auto name = std::dynamic_pointer_cast<platform::TextField>(titles->findByPath("logo.txtNameGame"));
        EXPECT_EQ(name->text(), "The Game");
        // With size 0 there is no expected number, so the check is left out for the unprefixed
        // case.
        if (c.nameSize) {
            EXPECT_EQ(name->getTextFormat().size, c.nameSize);
        }
        EXPECT_EQ(dlg->closeButton()->content()->x(), c.buttonX);
        EXPECT_EQ(dlg->content()->getChildByName("screenshots")->x(), 128);
        key(KeyCode::ESCAPE);
        fw.run(600);
    }
}

TEST_F(CreditsDlgTest, theHighScoreListSeedsItsTableOnceAndShowsItInTimeOrder) {
    using basegame::script::managers::GameHighScoresMgr;
    sdk::managers::LibraryMgr::GetInstance().Load(Value("credits"));
    // No table exists before the first opening, so the rows found below come from the dialog
    // itself.
    EXPECT_FALSE(GameHighScoresMgr::GetInstance().GetTableData(0));
    // The second opening finds the table already filled and must show the same five rows, not ten.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto dlg = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<HighScoresDlg>(
            Value(HighScoresDlg::SYMBOL), {}, {}, platform::record({{"name", HighScoresDlg::CONTENT_NAME}}), window);
        fw.run(300);
        ASSERT_TRUE(dlg->list());
        ASSERT_EQ(dlg->list()->length(), 5);
        // The shortest time comes first: Player 5 with 01:00:00, down to Player 1 with 05:00:00.
        const char* names[] = {"Player 5", "Player 4", "Player 3", "Player 2", "Player 1"};
        for (int i = 0; i < 5; ++i) {
            auto row = dlg->list()->GetItem(i);
            // A missing field gives "(none)", so a wrong row layout shows up as a failed
            // comparison and not as a null access.
            auto text = [&row](const char* field) {
                auto f = std::dynamic_pointer_cast<platform::TextField>(row->content()->getChildByName(field));
                return f ? f->text() : std::string("(none)");
            };
            EXPECT_EQ(text("itemId"), std::to_string(i + 1) + ".");
            EXPECT_EQ(text("userName"), names[i]);
            EXPECT_EQ(text("gameTime"), "0" + std::to_string(i + 1) + ":00:00");
            EXPECT_FALSE(row->enabled()) << "read-only";
        }
        EXPECT_EQ(GameHighScoresMgr::GetInstance().GetTableItemsCount(0), 5u) << "nothing added the second time";
        // Enter closes the list, and the run lets the closing finish before the second opening
        // uses the same name.
        key(KeyCode::ENTER);
        fw.run(600);
        EXPECT_TRUE(dlg->destroyed());
    }
}
