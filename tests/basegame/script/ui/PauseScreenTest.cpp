/*
 * Opens the pause screen from the sample packages on a fake game window and checks where it lands,
 * how it follows what the window's shell offers, and what its buttons lead to. The fixture
 * prepares the managers, layers and libraries; open() creates the screen and lets its opening
 * pass, and click() sends real pointer input through the router. Requests to the shell are read
 * back from the fake's list of calls.
 */
#include "basegame/script/ui/PauseScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/input/InputRouter.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::ui::PauseScreen;
using platform::Value;

namespace {

// Climbs two levels from the test data folder and descends again: root/a/b gives
// root/content/sample/packages. A trailing slash on HOPA_TEST_DATA would use up one of the two
// levels.
std::string samplePackages() {
    return (std::filesystem::path(HOPA_TEST_DATA).parent_path().parent_path() / "content" / "sample" / "packages")
        .string();
}

// The pause screen on a fake game window: what it asks of the window and the root.
class PauseScreenTest : public ::testing::Test {
protected:
    PauseScreenTest() {
        // Added first, so the game layer lies beneath the dialogs layer. Keeping them apart lets a
        // test tell which of the two a window went to.
        fw.stage->addChild(gameLayer);
        fw.stage->addChild(dialogs);
        window.layer = gameLayer;
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", dialogs}}));
        basegame::script::managers::GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", Value()}}));
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        auto& libraries = sdk::managers::LibraryMgr::GetInstance();
        // The root must be set before the loads that depend on it. The confirm box's library is
        // loaded here too, since a click on the pause screen opens that box.
        libraries.setPackageRoot(samplePackages());
        libraries.Load(Value("pauseScreen"));
        libraries.Load(Value("confirmDlg"));
        fw.run(10);
    }
    std::shared_ptr<PauseScreen> open() {
        auto screen = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<PauseScreen>(
            Value("mcPauseScreen"), {}, {}, platform::record({{"name", "PauseScreen"}}), window);
        fw.run(300);
        return screen;
    }
    void click(const platform::DisplayObject& node) {
        // A child named "hit" is preferred as the target when there is one. The pointer goes to
        // the middle of its bounds on the stage, moving there before it presses. The cast is
        // unchecked, so the node must be a container.
        auto hit = static_cast<const platform::DisplayObjectContainer&>(node).getChildByName("hit");
        platform::Rectangle r = (hit ? *hit : node).getBounds(fw.stage.get());
        input.pointerMove(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerDown(r.x + r.width / 2, r.y + r.height / 2);
        input.pointerUp(r.x + r.width / 2, r.y + r.height / 2);
        fw.run(20);
    }

    test::Framework fw;
    testsupport::FakeGameWindow window;
    std::shared_ptr<platform::Sprite> gameLayer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> dialogs = std::make_shared<platform::Sprite>();
    // Bound to the stage, so it has to be declared after the framework.
    platform::InputRouter input{*fw.stage};
};

}  // namespace

TEST_F(PauseScreenTest, theForumButtonFollowsWhatTheRootOffers) {
    struct Case {
        bool offered;
        double backgroundHeight;
    };
    for (const Case& c : {Case{false, 470}, Case{true, 490}}) {
        SCOPED_TRACE(c.offered ? "forum offered" : "no forum");
        // Set before the screen is opened, because the button's visibility and the background's
        // height are checked as soon as it stands: 470 without the forum, 20 more with it.
        window.fakeShell.forum = c.offered;
        window.fakeShell.calls.clear();
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->content()->parent(), gameLayer.get()) << "on top of the game, not the dialogs layer";
        auto forum = screen->content()->getChildByName("btnForum");
        ASSERT_TRUE(forum);
        EXPECT_EQ(forum->visible(), c.offered);
        EXPECT_DOUBLE_EQ(screen->content()->getChildByName(PauseScreen::BACKGROUND)->height(), c.backgroundHeight);
        if (c.offered) {
            click(*forum);
            // The list was emptied at the start of the row, so the click must account for its
            // whole content.
            EXPECT_EQ(window.fakeShell.calls, std::vector<std::string>{"showForum"});
        }
        screen->RemoveWindow();
        // Lets the closing screen go before the next row opens another on the same layer.
        fw.run(500);
    }
}

TEST_F(PauseScreenTest, theMainMenuQuestionOpensAboveThePauseScreenOnTheGameLayer) {
    auto screen = open();
    ASSERT_TRUE(screen);
    auto finish = screen->content()->getChildByName("btnFinish");
    ASSERT_TRUE(finish);
    click(*finish);
    fw.run(500);  // the box's fade-in shows a picture of it in its place
    ASSERT_GT(gameLayer->numChildren(), 1);
    auto top = gameLayer->getChildAt(gameLayer->numChildren() - 1);
    // The top child may be a picture standing in for the box, so its own type tells nothing. The
    // window is looked up from the node, and the cast then proves it is the confirm box.
    auto* box =
        dynamic_cast<basegame::script::ui::dialogs::ConfirmDlg*>(sdk::ui::WindowBase::holderWindowOf(top.get()));
    ASSERT_TRUE(box) << "the question lies on top of the game layer, above the pause screen";
    EXPECT_LT(gameLayer->getChildIndex(screen->content().get()), gameLayer->getChildIndex(top.get()));
    box->RemoveWindow();
    screen->RemoveWindow();
    fw.run(500);
}
