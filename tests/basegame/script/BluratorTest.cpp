// The blur overlay: one picture per blur, its place, its fades, and its colours.

#include <gtest/gtest.h>

#include <memory>

#include "GameContainer.h"
#include "app/support/SampleStart.h"
#include "basegame/script/Game.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/effects/Blurator.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"

using platform::Sprite;
using puzzleAdventure::tools::PropertyChanger;
using puzzleAdventure::tools::effects::Blurator;

namespace {

// A location on a layer of the game, with a window above it: the puzzle variant's setting.
class BluratorTest : public ::testing::Test {
protected:
    // The location lies at index 0 of the layer and the window above it at 1, so an overlay put
    // between them pushes the window up. The red square covers x and y from 100 up to 300.
    // Registering the tweens with the stage ties the fades to the ticks that fw.run makes.
    BluratorTest() {
        fw.stage->addChild(layer);
        location->graphics().beginFill(0xFF0000);
        location->graphics().drawRect(100, 100, 200, 200);
        location->graphics().endFill();
        layer->addChild(location);
        layer->addChild(windowAbove);
        PropertyChanger::getInstance().registerEvents(*fw.stage);
    }
    // Looks the overlays up by name on the layer instead of asking the Blurator, so one that it
    // dropped but left on the layer is counted too.
    int overlaysOnLayer() const {
        int n = 0;
        for (const auto& child : layer->children()) n += child->name() == "blurOverlay";
        return n;
    }

    // Declared first and so destroyed last, after the fixture has let go of its sprites.
    test::Framework fw;
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> location = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> windowAbove = std::make_shared<Sprite>();
};

unsigned red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }

}  // namespace

TEST_F(BluratorTest, theOverlayIsABlurredDarkenedOpaquePictureAndBlackWhereNothingIsDrawn) {
    Blurator blurator(location, true);
    blurator.blur();
    ASSERT_TRUE(blurator.overlay());
    const auto& picture = *blurator.overlay()->bitmapData();
    EXPECT_FALSE(picture.transparent());
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 800);
    // The point lies 100 pixels inside the square, farther than the blur reaches, so only the
    // darkening shows: 255 times 0.7 is 178.5, rounded up to 179 or 0xB3.
    EXPECT_EQ(picture.getPixel32(200, 200), 0xFFB30000u) << "full red times 0.7, rounded";
    EXPECT_EQ(picture.getPixel32(1000, 700), 0xFF000000u);
    EXPECT_EQ(picture.getPixel32(0, 0), 0xFF000000u);
    // The edge is spread over the blur's reach on both sides, each side its mirror.
    unsigned inside = red(picture.getPixel32(105, 200)), outside = red(picture.getPixel32(94, 200));
    // Pixel 105 has its middle 5.5 pixels right of the edge at 100, and pixel 94 has its middle
    // 5.5 pixels left of it. Half of 178.5 is about 89, so the inner one must lie above that and
    // the outer one below.
    EXPECT_GT(inside, 89u);
    EXPECT_LT(inside, 178u);
    EXPECT_GT(outside, 0u);
    EXPECT_LT(outside, 89u);
    EXPECT_EQ(red(picture.getPixel32(80, 200)), 0u) << "beyond three passes of six pixels";
}

TEST_F(BluratorTest, thePuzzleOverlayLiesDirectlyAboveItsLocationAndFadesIn) {
    Blurator blurator(location, true);
    blurator.blur();
    ASSERT_EQ(layer->getChildIndex(blurator.overlay().get()), layer->getChildIndex(location.get()) + 1);
    EXPECT_GT(layer->getChildIndex(windowAbove.get()), layer->getChildIndex(blurator.overlay().get()));
    EXPECT_EQ(blurator.overlay()->x(), 0);
    EXPECT_EQ(blurator.overlay()->alpha(), 0);
    // An even fade over 300 ms would stand near 0.53 after 160 ms; the bounds leave room for a
    // frame more or less. The other 140 ms complete it.
    fw.run(160, 20);
    EXPECT_GT(blurator.overlay()->alpha(), 0.4);
    EXPECT_LT(blurator.overlay()->alpha(), 0.7);
    fw.run(140, 20);
    EXPECT_EQ(blurator.overlay()->alpha(), 1);
}

TEST_F(BluratorTest, blurTwiceLeavesOneOverlayOfTheSecondPicture) {
    Blurator blurator(location, true);
    blurator.blur();
    fw.run(300, 20);
    // Keeps the old overlay alive, so that its picture can still be asked whether it was disposed.
    auto first = blurator.overlay();
    auto cover = std::make_shared<Sprite>();  // the second picture sees the change
    cover->graphics().beginFill(0x0000FF);
    cover->graphics().drawRect(0, 0, 400, 400);
    cover->graphics().endFill();
    location->addChild(cover);
    blurator.blur();
    EXPECT_NE(blurator.overlay(), first);
    EXPECT_TRUE(first->bitmapData()->disposed());
    EXPECT_EQ(overlaysOnLayer(), 1);
    EXPECT_EQ(blurator.overlay()->alpha(), 0);
    // The cover hides the red square entirely, so blue times 0.7 with no red left shows that the
    // picture was taken anew from the location.
    EXPECT_EQ(blurator.overlay()->bitmapData()->getPixel32(200, 200), 0xFF0000B3u);
    fw.run(300, 20);
    EXPECT_EQ(blurator.overlay()->alpha(), 1);
}

TEST_F(BluratorTest, blurDuringTheFadeOutReplacesTheFadingOverlayAtOnce) {
    Blurator blurator(location, true);
    blurator.blur();
    fw.run(300, 20);
    blurator.unblur();
    fw.run(100, 20);
    auto fading = blurator.overlay();
    ASSERT_TRUE(fading);
    EXPECT_LT(fading->alpha(), 1);
    blurator.blur();
    EXPECT_FALSE(fading->parent());
    EXPECT_EQ(overlaysOnLayer(), 1);
    fw.run(400, 20);  // the old fade-out's end must not take the new overlay with it
    ASSERT_TRUE(blurator.overlay());
    EXPECT_EQ(blurator.overlay()->alpha(), 1);
    EXPECT_EQ(overlaysOnLayer(), 1);
}

TEST_F(BluratorTest, theFadeOutRunsWhileTheGameIsPausedThenFreesTheOverlay) {
    Blurator blurator(location, true);
    blurator.blur();
    fw.run(300, 20);
    // The two flags put the tweens in the state of a paused game, where an in-game tween would
    // stand still.
    PropertyChanger::getInstance().setFlag(PropertyChanger::FLAG_IN_GAME, false);
    PropertyChanger::getInstance().setFlag(PropertyChanger::FLAG_PAUSE, true);
    auto overlay = blurator.overlay();
    blurator.unblur();
    // One 20 ms step short of the 300 ms fade the overlay must still be there; the last step ends
    // the fade and takes it away.
    fw.run(280, 20);
    EXPECT_TRUE(blurator.overlay());
    fw.run(20, 20);
    EXPECT_FALSE(blurator.overlay());
    EXPECT_FALSE(overlay->parent());
    EXPECT_TRUE(overlay->bitmapData()->disposed());
}

TEST_F(BluratorTest, clearAndDestroyRemoveTheOverlayAtOnce) {
    Blurator blurator(location, true);
    blurator.unblur();  // nothing to fade
    blurator.clear();
    blurator.blur();
    blurator.clear();
    EXPECT_EQ(overlaysOnLayer(), 0);
    // No tween may stay behind for a sprite that has been taken off the layer.
    EXPECT_EQ(PropertyChanger::getInstance().count(), 0u);

    blurator.blur();
    fw.run(100, 20);
    blurator.unblur();
    blurator.destroy();  // together with unblur: gone at once
    EXPECT_EQ(overlaysOnLayer(), 0);
    EXPECT_EQ(PropertyChanger::getInstance().count(), 0u);
    blurator.blur();  // the container is forgotten
    EXPECT_FALSE(blurator.overlay());
}

// The normal variant and the message box in the running program.
TEST(BluratorInGameTest, theOverlayGoesOnTopOfTheGameWindowAndAMessageBoxAboveIt) {
    test::StartedGame game;
    GameContainer* gameWindow = GameContainer::GetInstance();
    ASSERT_TRUE(gameWindow);
    const auto& gameLayer = gameWindow->content();
    auto scene = std::make_shared<Sprite>();
    gameLayer->addChildAt(scene, 0);

    // With false the overlay goes to the layer the function returns, on top of all its children,
    // instead of directly above the scene.
    Blurator pause(scene, false, [gameWindow] { return gameWindow->gameLayer(); });
    pause.blur();
    ASSERT_TRUE(pause.overlay());
    EXPECT_EQ(pause.overlay()->parent(), gameLayer.get());
    EXPECT_EQ(gameLayer->getChildIndex(pause.overlay().get()), gameLayer->numChildren() - 1);
    game.runtime->advance(300);
    EXPECT_EQ(pause.overlay()->alpha(), 1);

    // A box opened while the game runs lies above the overlay (and a pause screen there).
    sdk::managers::LibraryMgr::GetInstance().Load(
        platform::record({{"name", "confirmDlg"}, {"url", "packages/confirmDlg"}}));
    // Lets the clock run on so that the package can arrive before the dialog is asked for.
    game.runtime->advance(20);
    testsupport::FakeGameWindow window;
    window.layer = gameLayer;
    auto running = std::make_shared<basegame::script::Game>(std::make_shared<Sprite>(),
                                                            platform::record({{"parentContent", gameLayer}}), window);
    window.game = running.get();
    auto box =
        basegame::script::managers::GameDialogMgr::GetInstance().CreateConfirmDlg("Main menu?", "OKCancel", &window);
    // The game ends before the checks, since a failed ASSERT returns from the test at once and
    // would skip it. The box has to outlive that game.
    running->setGameFinish(true);
    running->Destroy();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->content()->parent(), gameLayer.get());
    EXPECT_EQ(gameLayer->getChildIndex(box->content().get()), gameLayer->numChildren() - 1);
    box->RemoveWindow();

    pause.unblur();
    // The 300 ms of the fade-out and one 20 ms step more.
    game.runtime->advance(320);
    EXPECT_FALSE(pause.overlay());
    for (const auto& child : gameLayer->children()) EXPECT_NE(child->name(), "blurOverlay");
}
