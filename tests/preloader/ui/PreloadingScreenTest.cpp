/*
 * Checks that a PreloadingScreen moves its bar with a ResourceLoader and closes itself once
 * loading is over, be it complete, partly failed, finished beforehand or without a loader at all.
 * The fixture builds the screen's clip by hand, opens it through DialogMgr and counts its REMOVE
 * events. Two clocks are driven separately: fw.time delivers files, while fw.stage->tickFrame
 * creates the opened screen, so a test can let loading end before or after creation. A test that
 * wants a bar has to call loadBarPackage before open, as the bar's clip comes from that package.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "preloader/ui/PreloadingScreen.h"
#include "sdk/data/Xml.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using platform::Value;
using preloader::ui::PreloadingScreen;
using sdk::events::ResourceLoaderEvent;
using sdk::events::WindowEvent;
using sdk::managers::DialogMgr;
using sdk::utils::loaders::ResourceLoader;

namespace {

class PreloadingScreenTest : public ::testing::Test {
protected:
    PreloadingScreenTest() {
        test::writePackage(dir, "loading", "Bar:10");
        test::writePackage(dir, "game", "Art:1");
        sdk::managers::LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
        fw.stage->addChild(layer);
        // The layer is handed over before any dialog is opened, since dialogs are placed in it.
        DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
    }
    static Value xml(const char* text) { return Value(sdk::data::Xml::parse(text)); }
    // The document list is empty, so the packages alone decide when the loader completes. It
    // starts by itself, but nothing arrives until fw.time advances.
    std::shared_ptr<ResourceLoader> loaderOf(const char* libraries) {
        return std::make_shared<ResourceLoader>(xml(libraries), xml("<xmls/>"));
    }
    /// The screen clip, with a ten-frame bar unless told otherwise.
    std::shared_ptr<platform::Sprite> screenClip(bool withBar = true) {
        auto clip = std::make_shared<platform::Sprite>();
        if (withBar) {
            bar = std::dynamic_pointer_cast<platform::MovieClip>(
                sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("Bar").create());
            // The screen looks its bar up by this child name; under another name it would be
            // treated as missing.
            bar->setName(PreloadingScreen::PROGRESS_NAME);
            clip->addChild(bar);
        }
        return clip;
    }
    /// Opens the screen as the game window does and hears its closing.
    std::shared_ptr<PreloadingScreen> open(Value params, bool withBar = true) {
        auto screen = DialogMgr::GetInstance().CreateDialogWindow<PreloadingScreen>(
            Value(screenClip(withBar)), params, {}, platform::record({{"name", "PreloadingScreen"}}));
        // Listening starts after creation, so a closing sent from within CreateDialogWindow would
        // go unheard. That is why a screen with nothing to wait for must close a little later.
        screen->addEventListener(WindowEvent::REMOVE, platform::Handler::fn([this](platform::Event&) { ++closed; }));
        return screen;
    }
    void loadBarPackage() {
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "loading"}, {"url", "loading"}}));
        fw.time.advance(5);
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::MovieClip> bar;
    // A count rather than a flag, so that a second closing would show up as 2.
    int closed = 0;
};

}  // namespace

TEST_F(PreloadingScreenTest, theBarFollowsTheLoaderAndTheScreenClosesWhenItCompletes) {
    loadBarPackage();
    // Time must not advance between this line and the opening, or the loader would be done before
    // the screen sees it.
    auto loader = loaderOf(R"(<libraries><library name="game" url="game"/></libraries>)");
    auto screen = open(platform::record({{"loader", loader}}));
    EXPECT_TRUE(DialogMgr::GetInstance().IsWindowInQueue(screen.get()));
    ASSERT_TRUE(screen->progressBar());
    EXPECT_EQ(bar->currentFrame(), 1);
    fw.stage->tickFrame();  // the screen is created

    // A progress value shows the frame nearest to ten times it; past 1 the last frame.
    for (auto [value, frame] : {std::pair{0.46, 5}, {1.5, 10}, {0.0, 1}}) {
        // Sent by hand, so the values do not depend on real loading: 0.46 gives 4.6 and so frame
        // 5, 1.5 gives 15 and stops at 10, and 0 is raised to frame 1, the first there is.
        ResourceLoaderEvent progress(ResourceLoaderEvent::PROGRESS, value);
        loader->dispatchEvent(progress);
        EXPECT_EQ(bar->currentFrame(), frame) << value;
    }

    fw.time.advance(10);
    EXPECT_TRUE(loader->completed());
    EXPECT_EQ(closed, 1);
    // Closing also lets go of the loader and the bar and takes the screen out of the queue and off
    // the layer.
    EXPECT_TRUE(screen->destroyed());
    EXPECT_FALSE(screen->loader());
    EXPECT_FALSE(screen->progressBar());
    EXPECT_FALSE(DialogMgr::GetInstance().IsWindowInQueue(screen.get()));
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(PreloadingScreenTest, aLoaderWhoseFilesFailBeforeTheScreensFirstFrameStillClosesIt) {
    loadBarPackage();
    // No package folder is written for "lost", so this entry fails while "game" loads.
    auto loader =
        loaderOf(R"(<libraries><library name="lost" url="lost"/><library name="game" url="game"/></libraries>)");
    auto screen = open(platform::record({{"loader", loader}}));
    fw.time.advance(10);  // no frame tick yet: the screen is not created
    EXPECT_FALSE(screen->created());
    // Closing cannot depend on the screen's creation: with no tick, a screen that began to listen
    // at that point would miss the completion and stay open.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(fw.log.contains("preloader.ui::PreloadingScreen > ERROR: Loading ended without lost (package)"));
    EXPECT_TRUE(sdk::managers::LibraryMgr::GetInstance().GetLibrary("game")) << "what loaded stays";
}

TEST_F(PreloadingScreenTest, aScreenBeneathAnotherDialogClosesWhenItsLoaderCompletes) {
    loadBarPackage();
    auto loader = loaderOf(R"(<libraries><library name="game" url="game"/></libraries>)");
    auto screen = open(platform::record({{"loader", loader}}));
    auto top =
        DialogMgr::GetInstance().CreateDialogWindow<sdk::ui::Dialog>(Value(std::make_shared<platform::Sprite>()));
    // After this tick the upper dialog is the active one and the screen beneath is disabled, which
    // must not keep it from hearing its loader.
    fw.stage->tickFrame();
    EXPECT_FALSE(screen->enabled());
    fw.time.advance(10);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(top->enabled());
}

TEST_F(PreloadingScreenTest, withoutALoaderOrWithOneAlreadyDoneTheScreenClosesAMillisecondLater) {
    loadBarPackage();
    auto done = loaderOf(R"(<libraries><library name="game" url="game"/></libraries>)");
    fw.time.advance(10);
    ASSERT_TRUE(done->completed());
    // The first record has no loader; the second has one whose completion event is already past,
    // so waiting for that event would keep the screen open forever.
    for (Value params : {Value::newRecord(), platform::record({{"loader", done}})}) {
        closed = 0;
        auto screen = open(params);
        // Still open when open() returns, which leaves time to add the listener.
        EXPECT_EQ(closed, 0) << "the creator hears the closing";
        fw.time.advance(1);
        EXPECT_EQ(closed, 1);
    }
    EXPECT_TRUE(
        fw.log.contains("preloader.ui::PreloadingScreen > ERROR: The field \"loader\" of the \"additionalParams\" "
                        "object is undefined."));
}

TEST_F(PreloadingScreenTest, aScreenWithoutItsBarStillClosesWithItsLoader) {
    auto loader = loaderOf(R"(<libraries><library name="game" url="game"/></libraries>)");
    auto screen = open(platform::record({{"loader", loader}}), false);
    EXPECT_TRUE(fw.log.contains("preloader.ui::PreloadingScreen > ERROR: Child \"progressLoading\" was not found."));
    EXPECT_FALSE(screen->progressBar());
    fw.stage->tickFrame();
    // With no bar to move, a progress value must pass without effect, and completion must still be
    // noticed.
    ResourceLoaderEvent progress(ResourceLoaderEvent::PROGRESS, 0.5);
    loader->dispatchEvent(progress);
    fw.time.advance(10);
    EXPECT_EQ(closed, 1);
}
