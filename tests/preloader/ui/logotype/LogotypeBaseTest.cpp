/*
 * Exercises a single LogotypeBase: how it is taken from a package, fitted, skipped, finished,
 * paused with the focus and given an external picture. The fixture loads three packages; show()
 * puts a logotype on the root and collects its SKIP and COMPLETE events, after which a test calls
 * init with the options to check. Frame ticks move the clip, while fake time delivers the picture,
 * so a test decides which comes first. Button presses, the last frame, a failed picture and direct
 * calls all lead to the same finish, announced as "logotype_complete".
 */
#include <gtest/gtest.h>

#include "platform/input/InputRouter.h"
#include "preloader/support/Logotypes.h"
#include "preloader/ui/logotype/LogotypeBase.h"
#include "sdk/events/LogotypeEvent.h"
#include "sdk/managers/BaseCursorMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"

using platform::Value;
using preloader::ui::logotype::LogotypeBase;
using sdk::events::LogotypeEvent;

namespace {

class LogotypeBaseTest : public ::testing::Test {
protected:
    LogotypeBaseTest() {
        test::writeLogotypePackage(dir, "withSkip");
        test::writeLogotypePackage(dir, "noSkip", {5, false});
        test::writePackage(dir, "plain", "Art:3");
        // Written under the folder that loadPackages makes the package root; the tests name it by
        // its relative path "res/logo.png".
        test::writePicture(dir, "res/logo.png", 400, 200);
        test::loadPackages(fw.time, dir, {"withSkip", "noSkip", "plain"});
    }
    /// The logotype of a package, on the stage and heard.
    std::shared_ptr<LogotypeBase> show(const std::string& name) {
        // Null when the package has no logotype. Otherwise the listeners are in place before the
        // test calls init, so nothing sent from there on is missed.
        auto logo = LogotypeBase::fromLibrary(name);
        if (!logo) return nullptr;
        fw.root->addChild(logo);
        for (const char* type : {LogotypeEvent::SKIP, LogotypeEvent::COMPLETE})
            logo->addEventListener(type,
                                   platform::Handler::fn([this](platform::Event& e) { heard.push_back(e.type()); }));
        return logo;
    }
    /// The root stretched over a stage of that size, as the application root does.
    void stageOf(int width, int height) {
        // The layout space is 1024 × 768, so a 2048 × 1536 stage gives a scale of 2 both ways. The
        // scales come before setSize, so that whatever reacts to the new size already finds the
        // root stretched.
        fw.root->setScaleX(width / 1024.0);
        fw.root->setScaleY(height / 768.0);
        fw.stage->setSize(width, height);
    }
    sdk::managers::BaseCursorMgr& cursors() { return *test::Framework::registry().GetCustomCursorMgr(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) fw.stage->tickFrame();
    }

    test::TempDir dir;
    test::Framework fw;
    platform::InputRouter input{*fw.stage};
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(LogotypeBaseTest, aPackageHoldsALogotypeOnlyWhenItsRootClassIsOne) {
    EXPECT_TRUE(LogotypeBase::fromLibrary("withSkip"));
    EXPECT_FALSE(LogotypeBase::fromLibrary("plain")) << "an empty root";
    // An unknown package gives null just like one without a logotype; neither is an error for the
    // caller.
    EXPECT_FALSE(LogotypeBase::fromLibrary("neverLoaded"));

    // Placed on the stage, the 1280 × 800 drawing fills the 1024 × 768 layout space.
    auto logo = show("withSkip");
    EXPECT_EQ(logo->name(), "withSkip");
    // 1024 / 1280 is 0.8 and 768 / 800 is 0.96, so the drawing is stretched a little differently
    // in the two directions.
    EXPECT_DOUBLE_EQ(logo->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(logo->scaleY(), 0.96);
    EXPECT_NEAR(logo->width(), 1024, 1e-9);
    EXPECT_NEAR(logo->height(), 768, 1e-9);

    // Unloading its package stops it with the package's own clips.
    logo->play();
    // The clip was set playing first, so that finding it stopped afterwards means something.
    sdk::managers::LibraryMgr::GetInstance().Unload(Value("withSkip"));
    EXPECT_FALSE(logo->isPlaying());
}

TEST_F(LogotypeBaseTest, theSkipButtonWorksOnlyWhenPresentAndAllowed) {
    // Skipping needs both the button and the permission. With no option given it is allowed, a
    // "false" hides the button, and a "true" cannot make up for a button the package lacks.
    struct Case {
        const char* package;
        Value options;
        bool skippable;
        bool buttonVisible;
    } cases[] = {
        {"withSkip", Value::newRecord(), true, true},
        {"withSkip", platform::record({{"skippable", true}}), true, true},
        {"withSkip", platform::record({{"skippable", false}}), false, false},
        {"noSkip", platform::record({{"skippable", true}}), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package) + " " + c.options.get("skippable").asString());
        heard.clear();
        auto logo = show(c.package);
        logo->init(c.options);
        EXPECT_EQ(logo->isSkippable(), c.skippable);
        auto button = logo->getChildByName(LogotypeBase::SKIP_BUTTON_NAME);
        // A missing button counts as not visible, which covers the "noSkip" row.
        EXPECT_EQ(button && button->visible(), c.buttonVisible);

        // A press on the button's place: (1040 + 100, 700 + 30) of the drawing.
        input.pointerDown(1140 * 0.8, 730 * 0.96);
        input.pointerUp(1140 * 0.8, 730 * 0.96);
        // A skip is reported first and the finish after it. Where skipping is off, the same press
        // must send nothing.
        EXPECT_EQ(heard, c.skippable ? (std::vector<std::string>{"logotype_skipped", "logotype_complete"})
                                     : std::vector<std::string>{});
        // Once finished, the button no longer skips.
        heard.clear();
        input.pointerDown(1140 * 0.8, 730 * 0.96);
        input.pointerUp(1140 * 0.8, 730 * 0.96);
        EXPECT_TRUE(heard.empty());
        // Taken off so that this case's button does not lie under the next one's press.
        fw.root->removeChild(logo.get());
    }
}

TEST_F(LogotypeBaseTest, theAnimationsEndFinishesAndStopLogoRepeatsTheFinish) {
    auto logo = show("noSkip");
    logo->init(platform::record({{"hideCursor", true}}));
    EXPECT_TRUE(cursors().cursorHidden());
    // The finish comes from the action on the clip's fifth and last frame. Ten ticks are more than
    // enough, and the loop ends at the first event heard.
    for (int i = 0; i < 10 && heard.empty(); ++i) frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"logotype_complete"});
    EXPECT_FALSE(cursors().cursorHidden());

    // A logotype that has finished announces its completion again here, so a listener has to cope
    // with hearing it twice.
    logo->stopLogo();
    EXPECT_EQ(heard, (std::vector<std::string>{"logotype_complete", "logotype_complete"}));
}

TEST_F(LogotypeBaseTest, thePointerShowsAtTheFinishEvenWhenNotHidden) {
    // Hidden by someone else beforehand: init with "hideCursor" false leaves the pointer as it is,
    // but the finish shows it whatever the option said.
    cursors().HideCursor();
    auto logo = show("noSkip");
    logo->init(platform::record({{"hideCursor", false}}));
    EXPECT_TRUE(cursors().cursorHidden());
    logo->finalize();
    EXPECT_FALSE(cursors().cursorHidden());
}

TEST_F(LogotypeBaseTest, focusLossStopsTheClipAndFocusGainResumesIt) {
    auto logo = show("noSkip");
    logo->init(Value::newRecord());
    frames(1);
    int frame = logo->currentFrame();
    fw.stage->setActive(false);
    frames(2);
    EXPECT_EQ(logo->currentFrame(), frame);
    fw.stage->setActive(true);
    frames(1);
    // Exactly one frame further: the clip goes on from where it stopped and neither restarts nor
    // catches up on the two frames missed.
    EXPECT_EQ(logo->currentFrame(), frame + 1);

    // Finished, it no longer follows the focus.
    logo->finalize();
    fw.stage->setActive(false);
    frame = logo->currentFrame();
    frames(1);
    // finalize ends the following of the focus, not the clip, which plays on although the stage is
    // inactive. With three moving ticks in all it stays short of its last frame, whose action
    // would call finalize again.
    EXPECT_EQ(logo->currentFrame(), frame + 1);
}

TEST_F(LogotypeBaseTest, aPictureThatFailsEndsTheLogotypeAtOnce) {
    // Three ways to fail: no such file, a path leading out of the folder, and a file that exists
    // but is no picture.
    for (const char* path : {"res/missing.png", "../outside.png", "withSkip/package.xml"}) {
        SCOPED_TRACE(path);
        heard.clear();
        auto logo = show("withSkip");
        logo->init(platform::record({{"externalResourcePath", path}}));
        // Still loading at this point; the failure comes with the time advanced below and clears
        // the loader again.
        EXPECT_TRUE(logo->externalResourceLoader());
        fw.time.advance(2);
        EXPECT_EQ(heard, std::vector<std::string>{"logotype_complete"});
        EXPECT_FALSE(logo->externalResourceLoader());
        EXPECT_FALSE(logo->getChildByName(LogotypeBase::EXTERNAL_RESOURCE_CONTAINER_NAME));
    }
}

TEST_F(LogotypeBaseTest, thePictureKeepsItsProportionsOnEveryStage) {
    auto logo = show("withSkip");
    logo->init(platform::record({{"externalResourcePath", "res/logo.png"}}));
    fw.time.advance(2);
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        logo->getChildByName(LogotypeBase::EXTERNAL_RESOURCE_CONTAINER_NAME));
    ASSERT_TRUE(container);
    ASSERT_EQ(container->numChildren(), 1);
    auto picture = std::dynamic_pointer_cast<platform::Bitmap>(container->getChildAt(0));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->smoothing());
    EXPECT_EQ(logo->getChildIndex(container.get()), logo->numChildren() - 1) << "on top";

    // The fit follows every resize; the picture is 400 × 200.
    struct Case {
        // The direction that is stretched less is scaled up to match the other. At 2048 × 1536
        // root and logotype together give 2 × 0.8 = 1.6 and 2 × 0.96 = 1.92, so sx is 1.92 / 1.6 =
        // 1.2. At 2560 × 1440 they give 2.5 × 0.8 = 2 and 1.875 × 0.96 = 1.8, so sy is 2 / 1.8 = 1
        // / 0.9.
        int width, height;
        double sx, sy;
    } cases[] = {
        {1280, 800, 1, 1},
        {2048, 1536, 1.2, 1},
        {2560, 1440, 1, 1.0 / 0.9},
        {1024, 768, 1.2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        stageOf(c.width, c.height);
        EXPECT_NEAR(container->scaleX(), c.sx, 1e-9);
        EXPECT_NEAR(container->scaleY(), c.sy, 1e-9);
        EXPECT_NEAR(container->x(), (1280 / c.sx - 400) / 2, 1e-9);
        EXPECT_NEAR(container->y(), (800 / c.sy - 200) / 2, 1e-9);
        // The stretches of the root and the logotype cancel out: the same scale both ways.
        platform::Matrix m = picture->concatenatedMatrix();
        // `a` and `d` are the horizontal and vertical scale of the whole chain from the picture
        // up; equal values mean an undistorted picture.
        EXPECT_NEAR(m.a, m.d, 1e-9);
    }

    // The finish takes the picture away and stops following resizes.
    logo->finalize();
    EXPECT_FALSE(logo->externalResourceLoader());
    // The local pointer keeps the container alive after its removal, so it can still be examined.
    EXPECT_FALSE(container->parent());
    EXPECT_EQ(container->numChildren(), 0);
    stageOf(2048, 1536);
    EXPECT_NEAR(container->scaleY(), 1, 1e-9);
}

TEST_F(LogotypeBaseTest, aPictureThatArrivesInTheBackgroundPausesTheClip) {
    // The focus is lost before the logotype exists, so it gets no event to stop on; it has to look
    // at the stage's state itself when the picture arrives.
    fw.stage->setActive(false);
    auto logo = show("withSkip");
    logo->init(platform::record({{"externalResourcePath", "res/logo.png"}}));
    frames(1);
    int frame = logo->currentFrame();
    EXPECT_GT(frame, 1) << "plays until the picture comes";
    fw.time.advance(2);
    frames(2);
    // The picture's arrival stopped the clip, so these two ticks leave it on the same frame.
    EXPECT_EQ(logo->currentFrame(), frame);
    fw.stage->setActive(true);
    frames(1);
    // The focus coming back starts the clip again from the frame it was held on.
    EXPECT_EQ(logo->currentFrame(), frame + 1);
}
