// The game dialog base: its five states, the fades on snapshots, and the removal that
// waits for the end of the fade-out.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/GameDialog.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::ui::GameDialog;
using platform::Sprite;
using platform::Value;
using puzzleAdventure::tools::PropertyChanger;
using sdk::events::WindowEvent;
using sdk::managers::DialogMgr;

namespace {

// Full screen without a kept aspect ratio, which the desktop host never reports.
class StretchedDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

protected:
    // Together with the full-screen setting this cuts both fades to 50 ms, against 250 ms in and
    // 450 ms out otherwise.
    bool stretchedFullScreen() const override { return true; }
};

// Shows and hides at once, as the in-game map does.
class AtOnceDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

protected:
    bool showsAtOnce() const override { return true; }
};

// Fades its content itself instead of a snapshot.
class LiveFadeDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

protected:
    bool needUseBitmapOnShow() const override { return false; }
};

// Takes taps before it stands fully shown, as the main menu does.
class EarlyDialog : public GameDialog {
public:
    using GameDialog::GameDialog;

protected:
    bool answersTapsEarly() const override { return true; }
};

// One REMOVE event: the test clock's time when it arrived and the result it carried.
struct Removal {
    double at;
    Value data;
};

class GameDialogTest : public ::testing::Test {
protected:
    // The layer must be on the stage and known to the dialog manager before a dialog is opened on
    // it. The property changer, which runs the fades, takes its events from the same stage.
    GameDialogTest() {
        fw.stage->addChild(layer);
        DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
        PropertyChanger::getInstance().registerEvents(*fw.stage);
    }

    // A dialog over a red square at (10, 10)–(110, 110) of its content.
    template <class D = GameDialog>
    std::shared_ptr<D> open() {
        // The square's middle, (60, 60) in content coordinates, is the point the tap checks aim
        // at.
        auto content = std::make_shared<Sprite>();
        content->graphics().beginFill(0xFF0000);
        content->graphics().drawRect(10, 10, 100, 100);
        content->graphics().endFill();
        auto dlg = DialogMgr::GetInstance().CreateDialogWindow<D>(Value(content), {}, {},
                                                                  platform::record({{"name", "TestDlg"}}));
        // The listener is attached before the caller gets the dialog, so even a removal asked for
        // straight after opening is recorded. The cast is unchecked and relies on REMOVE arriving
        // as a WindowEvent.
        dlg->addEventListener(WindowEvent::REMOVE, platform::Handler::fn([this](platform::Event& e) {
                                  removals.push_back({fw.time.now(), static_cast<WindowEvent&>(e).data()});
                              }));
        return dlg;
    }
    // Frames of 10 ms.
    std::shared_ptr<platform::DisplayObject> holderOnLayer() const { return layer->getChildByName("bitmapContainer"); }
    // What a tap in the middle of a dialog's red square reaches.
    platform::InteractiveObject* tappedAt(const GameDialog& dlg) const {
        // Converting through the content's own position keeps the point right wherever the dialog
        // is placed. The router is made anew for each question, so no earlier pointer state
        // colours the answer.
        const platform::Point middle = dlg.content()->localToGlobal({60, 60});
        return platform::InputRouter(*fw.stage).targetAt(middle.x, middle.y);
    }

    // Members are destroyed in reverse order, so the framework, declared first, outlives the layer
    // and the recorded values.
    test::Framework fw;
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::vector<Removal> removals;
};

}  // namespace

// Every wait stops one 10 ms frame short of the fade's end, checks that nothing has changed yet,
// then runs the last frame. Windowed, the dialog is still showing at 240 ms and active at 250;
// after the close nothing is announced at 440 ms and the removal comes at 450.
TEST_F(GameDialogTest, aRemovalIsAnnouncedWithItsResultWhenTheFadeOutEnds) {
    struct Case {
        const char* what;
        bool stretched;
        bool fullscreen;
        double show, hide;
    };
    for (const Case& c :
         {Case{"windowed", false, false, 250, 450},
          // the host keeps the aspect ratio: full screen alone changes nothing
          Case{"full screen", false, true, 250, 450}, Case{"full screen stretched", true, true, 50, 50}}) {
        SCOPED_TRACE(c.what);
        removals.clear();
        // The setting belongs to a singleton and outlasts a row, so each row writes its own value
        // before its dialog is opened.
        basegame::script::managers::GameSettingsMgr::GetInstance().setFullscreen(c.fullscreen);
        std::shared_ptr<GameDialog> dlg = c.stretched ? open<StretchedDialog>() : open();
        fw.run(c.show - 10);
        EXPECT_EQ(dlg->state(), GameDialog::STATE_SHOW);
        fw.run(10);
        ASSERT_EQ(dlg->state(), GameDialog::STATE_ACTIVE);
        EXPECT_TRUE(dlg->enabled());

        double closedAt = fw.time.now();
        dlg->RemoveWindow(Value("btnOK"));
        EXPECT_FALSE(dlg->enabled()) << "clicks and keys are ignored from now on";
        EXPECT_EQ(dlg->state(), GameDialog::STATE_HIDE);
        fw.run(c.hide - 10);
        EXPECT_TRUE(removals.empty());
        // A closing dialog stays registered with the manager until its fade-out is over.
        EXPECT_TRUE(DialogMgr::GetInstance().IsWindowInQueue(dlg.get()));
        fw.run(10);
        ASSERT_EQ(removals.size(), 1u);
        // An exact comparison: the event has to arrive in the very frame that completes the fade.
        EXPECT_EQ(removals[0].at - closedAt, c.hide);
        EXPECT_EQ(removals[0].data.asString(), "btnOK");
        EXPECT_TRUE(dlg->destroyed());
        EXPECT_EQ(layer->numChildren(), 0) << "neither the content nor a snapshot stays";
    }
}

TEST_F(GameDialogTest, aDialogClosedInItsFirstMillisecondGoesAtOnceWithoutAFade) {
    auto dlg = open();
    // No time has run since open(), so the fade-in has not begun and there is no picture to fade.
    // The removal is therefore announced inside this call.
    dlg->RemoveWindow(Value("early"));
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].data.asString(), "early");
    EXPECT_FALSE(dlg->snapshotHolder());
    EXPECT_EQ(layer->numChildren(), 0);
    // Longer than the 450 ms fade-out, so a second announcement from a fade started by mistake
    // would show up here.
    fw.run(500);
    EXPECT_EQ(removals.size(), 1u);
}

TEST_F(GameDialogTest, theFadeInShowsASnapshotOverTheStillInvisibleContent) {
    auto dlg = open();
    fw.run(10);  // created: the fade-in runs
    auto holder = holderOnLayer();
    ASSERT_TRUE(holder);
    // The picture must be the topmost child and share the content's position, or the change from
    // picture to content would be seen as a jump.
    EXPECT_EQ(layer->getChildIndex(holder.get()), layer->numChildren() - 1);
    EXPECT_EQ(holder->x(), dlg->content()->x());
    EXPECT_EQ(holder->y(), dlg->content()->y());
    EXPECT_FALSE(dlg->content()->visible());
    // Held by the test beyond the fade, so that the state of its pixels can still be asked after
    // the holder has left the layer.
    auto picture = std::dynamic_pointer_cast<platform::Bitmap>(dlg->snapshotHolder()->getChildAt(0));
    ASSERT_TRUE(picture);
    // Cut to what the dialog paints, and placed where that lies.
    EXPECT_LT(picture->bitmapData()->width(), 1280);
    // The picture's offset turns content coordinates into bitmap ones. Content point (50, 50) lies
    // in the square and must be opaque red, while the bitmap's own corner must have an alpha byte
    // of 0.
    const int dx = int(picture->x()), dy = int(picture->y());
    EXPECT_EQ(picture->bitmapData()->getPixel32(50 - dx, 50 - dy), 0xFFFF0000u) << "drawn although invisible";
    EXPECT_EQ(picture->bitmapData()->getPixel32(0, 0) >> 24, 0u);

    fw.run(100);
    // After 110 of 250 ms an even fade would stand at 0.44; the wide bounds leave the exact curve
    // open.
    EXPECT_GT(holder->alpha(), 0.3);
    EXPECT_LT(holder->alpha(), 0.6);
    fw.run(150);
    EXPECT_EQ(dlg->state(), GameDialog::STATE_ACTIVE);
    EXPECT_FALSE(holderOnLayer());
    EXPECT_TRUE(picture->bitmapData()->disposed()) << "the snapshot's pixels are freed";
    EXPECT_TRUE(dlg->content()->visible());
    EXPECT_EQ(dlg->content()->alpha(), 1);
}

TEST_F(GameDialogTest, aCloseDuringTheFadeInFadesOutFromFullOpacityOverTheWholeTime) {
    auto dlg = open();
    fw.run(110);
    ASSERT_LT(dlg->snapshotHolder()->alpha(), 0.5);
    double closedAt = fw.time.now();
    dlg->RemoveWindow(Value("btnCancel"));
    // The half-faded picture jumps back to full opacity, and the 450 ms count from the close
    // instead of being shortened by what was missing.
    EXPECT_EQ(dlg->snapshotHolder()->alpha(), 1);
    fw.run(440);
    EXPECT_TRUE(removals.empty());
    // By now 550 ms have passed since opening, far beyond the 250 at which the fade-in would have
    // shown the content. That it is still invisible proves the close cancelled the fade-in.
    EXPECT_FALSE(dlg->content()->visible()) << "the fade-in does not end on its own";
    fw.run(10);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].at - closedAt, 450);
    EXPECT_EQ(removals[0].data.asString(), "btnCancel");
}

TEST_F(GameDialogTest, aForcedShowDuringTheFadeOutKeepsTheDialogUntilTheNextRemoval) {
    auto dlg = open();
    fw.run(250);
    dlg->RemoveWindow(Value("first"));
    fw.run(200);
    dlg->show();  // an ordinary show does not reopen a closing dialog
    EXPECT_EQ(dlg->state(), GameDialog::STATE_HIDE);
    // Forcing the show has to cancel the fade-out together with its pending removal and the result
    // "first".
    dlg->show(true);
    EXPECT_EQ(dlg->state(), GameDialog::STATE_SHOW);
    fw.run(250);
    EXPECT_EQ(dlg->state(), GameDialog::STATE_ACTIVE);
    EXPECT_TRUE(dlg->enabled());
    EXPECT_TRUE(dlg->content()->visible());
    // More than twice the length of a fade-out, so a removal left over from the first close would
    // surface here.
    fw.run(1000);
    EXPECT_TRUE(removals.empty());

    dlg->RemoveWindow(Value("second"));
    fw.run(450);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].data.asString(), "second");
}

TEST_F(GameDialogTest, aHiddenDialogStaysOnTheStackUntilShownAgainAndIsRemovedAtOnce) {
    auto dlg = open();
    fw.run(250);
    // Unlike RemoveWindow, this fades the dialog out without ending its life: no REMOVE is sent,
    // and it rests in STATE_NOT_ACTIVE, from where an ordinary show() can bring it back.
    dlg->hide(false);
    fw.run(450);
    EXPECT_EQ(dlg->state(), GameDialog::STATE_NOT_ACTIVE);
    EXPECT_FALSE(dlg->content()->visible());
    EXPECT_FALSE(holderOnLayer());
    EXPECT_TRUE(DialogMgr::GetInstance().IsWindowInQueue(dlg.get()));
    EXPECT_TRUE(removals.empty());

    dlg->show();
    EXPECT_EQ(dlg->state(), GameDialog::STATE_SHOW);
    fw.run(250);
    EXPECT_EQ(dlg->state(), GameDialog::STATE_ACTIVE);
    EXPECT_TRUE(dlg->content()->visible());

    // Hidden by its owner, with nothing of it on screen: removed at once.
    dlg->setVisible(false);
    // The state is still active here, so it is the missing visibility that makes the removal skip
    // the fade. No frame runs before the check.
    dlg->RemoveWindow(Value("gone"));
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].data.asString(), "gone");
}

TEST_F(GameDialogTest, theMapDialogShowsAndHidesAtOnce) {
    auto dlg = open<AtOnceDialog>();
    EXPECT_FALSE(dlg->content()->visible());
    // Opening alone does not show the content; that happens once the first millisecond has passed.
    fw.time.advance(1);
    EXPECT_TRUE(dlg->content()->visible());
    EXPECT_FALSE(dlg->snapshotHolder());
    EXPECT_EQ(dlg->state(), GameDialog::STATE_NOT_ACTIVE) << "no fade, no change of state";
    fw.run(10);
    dlg->RemoveWindow(Value("closed"));
    // No time runs between the call and this check, so the removal must have been announced within
    // RemoveWindow.
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals[0].data.asString(), "closed");
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(GameDialogTest, fadesRunWhileTheGameIsPaused) {
    // With the game outside play and paused, the fades must still take their usual 250 and 450 ms.
    // A fade held back by the pause would leave the dialog in STATE_SHOW and its removal
    // unannounced.
    PropertyChanger::getInstance().setFlag(PropertyChanger::FLAG_IN_GAME, false);
    PropertyChanger::getInstance().setFlag(PropertyChanger::FLAG_PAUSE, true);
    auto dlg = open();
    fw.run(250);
    EXPECT_EQ(dlg->state(), GameDialog::STATE_ACTIVE);
    dlg->RemoveWindow(Value("paused"));
    fw.run(450);
    EXPECT_EQ(removals.size(), 1u);
}

TEST_F(GameDialogTest, aDialogMayFadeItsContentItself) {
    auto dlg = open<LiveFadeDialog>();
    fw.run(110);
    // The same moment as in the snapshot test, but here the content is visible and its own alpha
    // carries the fade.
    EXPECT_FALSE(dlg->snapshotHolder());
    EXPECT_TRUE(dlg->content()->visible());
    EXPECT_GT(dlg->content()->alpha(), 0.3);
    EXPECT_LT(dlg->content()->alpha(), 0.6);
    // Closing it now: the content comes back to full opacity, then the snapshot fades out from there.
    dlg->RemoveWindow();
    EXPECT_EQ(dlg->content()->alpha(), 1);
    EXPECT_EQ(dlg->snapshotHolder()->alpha(), 1);
    fw.run(450);
    EXPECT_EQ(removals.size(), 1u);
}

TEST_F(GameDialogTest, aDialogDestroyedDuringAFadeLeavesNothingBehind) {
    auto dlg = open();
    fw.run(100);
    ASSERT_TRUE(holderOnLayer());
    // Destroy is not a removal: it plays no fade and sends no REMOVE. The picture and the running
    // property change have to go with the dialog, or the change would carry on for a window that
    // no longer exists.
    dlg->Destroy();
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(PropertyChanger::getInstance().count(), 0u);
    fw.run(500);
    EXPECT_TRUE(removals.empty());
    EXPECT_EQ(dlg->state(), GameDialog::STATE_SHOW) << "the end of the fade-in never arrives";
}

TEST_F(GameDialogTest, aDialogThatAnswersEarlyTakesTapsUnderItsFadeInPictureAndEndsWhole) {
    struct Case {
        const char* what;
        double closeAt;  // -1: the fade runs to its end; else cut short by a removal then
    };
    for (const Case& c : {Case{"to its end", -1}, Case{"cut short", 100}}) {
        SCOPED_TRACE(c.what);
        removals.clear();
        auto dlg = open<EarlyDialog>();
        fw.run(10);
        ASSERT_TRUE(holderOnLayer());
        EXPECT_EQ(tappedAt(*dlg), dlg->content().get()) << "the picture takes the tap";
        // The content stays in place to catch taps, but at alpha 0, so that it is not painted a
        // second time beneath the half-transparent picture.
        EXPECT_EQ(dlg->content()->alpha(), 0) << "drawn twice under the picture";
        if (c.closeAt < 0) {
            // With the 10 ms already run this makes 250, the full fade-in.
            fw.run(240);
            EXPECT_EQ(dlg->state(), GameDialog::STATE_ACTIVE);
            EXPECT_EQ(dlg->content()->alpha(), 1);
            // Clears the stage for the next row, which expects its own dialog under the tap.
            dlg->Destroy();
            continue;
        }
        // closeAt counts from the opening, of which 10 ms are gone: 100 means 90 more.
        fw.run(c.closeAt - 10);
        dlg->RemoveWindow(Value("early"));
        auto picture = std::dynamic_pointer_cast<platform::Bitmap>(dlg->snapshotHolder()->getChildAt(0));
        ASSERT_TRUE(picture);
        // The content's alpha was 0 until the close, so a picture taken without restoring it would
        // be blank. The square's middle is carried over through stage coordinates, because the
        // picture is cut and has an offset of its own.
        const platform::Point at = picture->globalToLocal(dlg->content()->localToGlobal({60, 60}));
        EXPECT_EQ(picture->bitmapData()->getPixel32(int(at.x), int(at.y)), 0xFFFF0000u)
            << "the fade-out starts from the whole dialog";
        EXPECT_EQ(dlg->snapshotHolder()->alpha(), 1);
        fw.run(450);
        EXPECT_EQ(removals.size(), 1u);
    }
}

TEST_F(GameDialogTest, aClosingTopHandsTheTapsToADialogBeneathThatAnswersEarly) {
    auto beneath = open<EarlyDialog>();
    // 50 ms more than a fade-in needs, so each dialog stands fully shown before the next one opens
    // over it.
    fw.run(300);
    auto top = open();
    fw.run(300);
    ASSERT_FALSE(beneath->enabled());
    top->RemoveWindow(Value("btnClose"));
    // The input passes down at the start of the fade-out, not 450 ms later, because the dialog
    // beneath answers taps early.
    EXPECT_TRUE(beneath->enabled()) << "as the fade-out starts";
    EXPECT_FALSE(top->enabled());
    EXPECT_EQ(tappedAt(*beneath), beneath->content().get()) << "through the closing dialog's picture";

    // A dialog opening above takes the input back until it goes; the closing one stays off.
    auto third = open<AtOnceDialog>();
    EXPECT_FALSE(beneath->enabled());
    // This dialog goes without a fade, so the input is handed on at once. It has to skip the
    // closing dialog, although that one lies higher, and reach the one beneath.
    third->RemoveWindow();
    EXPECT_TRUE(beneath->enabled());
    EXPECT_FALSE(top->enabled()) << "a closing dialog is not switched on again";
    fw.run(450);
    ASSERT_TRUE(top->destroyed());
    EXPECT_TRUE(beneath->enabled());
    // The third dialog's removal was recorded earlier, so the top's result is the last entry and
    // not the only one.
    EXPECT_EQ(removals.back().data.asString(), "btnClose");
}

TEST_F(GameDialogTest, aClosingTopKeepsAnOrdinaryDialogBeneathOffUntilItHasGone) {
    auto beneath = open();
    fw.run(300);
    auto top = open();
    fw.run(300);
    top->RemoveWindow();
    // The one difference from the test before is that the lower dialog does not answer taps early,
    // so it gets the input only when the upper one has gone, 450 ms later.
    EXPECT_FALSE(beneath->enabled());
    EXPECT_NE(tappedAt(*beneath), beneath->content().get());
    fw.run(450);
    EXPECT_TRUE(beneath->enabled());
}
