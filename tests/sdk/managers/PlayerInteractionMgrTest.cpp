/*
 * Drives the stage, the input router and PlayerInteractionMgr inside a test::Framework and checks
 * what comes out: events on the GlobalEventMgr bus, lines in the log and the console, and the
 * manager's own state. Listeners are added before the action they wait for, and results are read
 * straight after it with no frame run in between, so these events must be sent within the call
 * that causes them.
 */
#include <gtest/gtest.h>

#include "platform/input/InputRouter.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/events/RightMouseButtonEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/support/Framework.h"

using namespace sdk::managers;
using platform::Handler;

namespace {
// Keeps the payload of every event it hears, in order of arrival, so a test can check both how
// many came and what each one carried.
struct FocusLog : platform::Trackable {
    std::vector<platform::Value> seen;
    // The cast result is used without a check, so this may be registered just for events that
    // arrive as an EventTrans.
    void onFocus(platform::Event& e) { seen.push_back(e.as<sdk::events::EventTrans>()->data()); }
};
}  // namespace

TEST(PlayerInteractionMgrTest, losingTheWindowFocusSendsFocusChangeAndLowersQuality) {
    test::Framework fw;
    auto& host = PlayerInteractionMgr::GetInstance();
    FocusLog focus;
    GlobalEventMgr::GetInstance().addEventListener(sdk::events::PlayerStateEvent::FOCUS_CHANGE,
                                                   Handler::of(&focus, &FocusLog::onFocus));
    // Starting from "best" makes both steps visible: the quality falls to "medium" when focus is
    // lost and must return to this remembered value, not to some fixed one.
    fw.stage->setQuality("best");

    fw.stage->setActive(false);
    // An ASSERT, because the next line indexes the list; the count also shows that one loss of
    // focus sends one event.
    ASSERT_EQ(focus.seen.size(), 1u);
    EXPECT_EQ(focus.seen[0], platform::Value(false));
    EXPECT_FALSE(host.focusSet());
    EXPECT_TRUE(fw.log.contains("sdk.managers::PlayerInteractionMgr > Activity state change - deactivate"));
    EXPECT_EQ(fw.stage->quality(), "medium");
    // The whole console is compared, so the test's own change to "best" must not have written a
    // line.
    EXPECT_EQ(fw.console, (std::vector<std::string>{"Stage quality set to medium"}));

    fw.stage->setActive(true);
    ASSERT_EQ(focus.seen.size(), 2u);
    EXPECT_EQ(focus.seen[1], platform::Value(true));
    EXPECT_TRUE(host.focusSet());
    EXPECT_TRUE(fw.log.contains("Activity state change - activate"));
    EXPECT_EQ(fw.stage->quality(), "best");
    EXPECT_EQ(fw.console.back(), "Stage quality now set to best");
}

TEST(PlayerInteractionMgrTest, fullScreenRequestsAndTheStagesOwnChanges) {
    test::Framework fw;
    auto& host = PlayerInteractionMgr::GetInstance();
    // The window isn't full screen yet. The request is still logged, but the missing "Stage Scale
    // Mode" line shows that no mode change follows.
    host.setFullscreen(false);
    EXPECT_TRUE(fw.log.contains("> fullscreen false"));
    EXPECT_FALSE(fw.stage->fullScreen());
    EXPECT_FALSE(fw.log.contains("Stage Scale Mode"));

    host.setFullscreen(true);
    EXPECT_TRUE(fw.stage->fullScreen());
    EXPECT_TRUE(host.fullscreen());
    EXPECT_TRUE(fw.log.contains("onScreenModeChanged true"));

    // This goes to the stage and past the manager, whose answer must follow the stage and not its
    // own last request.
    fw.stage->applyFullScreen(false);  // the window left full screen by itself
    EXPECT_FALSE(host.fullscreen());
}

TEST(PlayerInteractionMgrTest, nativeResolutionAndTheRightButtonArriveOnTheBus) {
    test::Framework fw;
    auto& bus = GlobalEventMgr::GetInstance();
    platform::Value result;
    // Values no press in this test produces, so an event that never arrives fails the checks for
    // 100 and 50.
    double x = -1, y = -1;
    // Declared after the variables the lambdas write to and so destroyed before them.
    platform::Trackable owner;
    bus.addEventListener(PlayerInteractionMgr::NATIVE_RESOLUTION_CHECK_COMPLETE,
                         Handler::owned(owner, [&](platform::Event& e) {
                             result = e.as<sdk::events::EventTrans>()->data().get("result");
                         }));
    bus.addEventListener(sdk::events::RightMouseButtonEvent::RIGHT_MOUSE_DOWN,
                         Handler::owned(owner, [&](platform::Event& e) {
                             auto* r = e.as<sdk::events::RightMouseButtonEvent>();
                             x = r->stageX, y = r->stageY;
                         }));
    PlayerInteractionMgr::GetInstance().checkHasNativeResolution();
    EXPECT_EQ(result, platform::Value(true));
    EXPECT_TRUE(PlayerInteractionMgr::GetInstance().hasNativeRes());

    platform::InputRouter input(*fw.stage);
    // The press must reach the bus as RIGHT_MOUSE_DOWN with its position unchanged.
    input.pointerDown(100, 50, 3);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
}

TEST(PlayerInteractionMgrTest, unsupportedOperationsLogAndAnswerNeutrally) {
    test::Framework fw;
    auto& host = PlayerInteractionMgr::GetInstance();
    host.SetMousePosition(1, 2);
    host.WriteFile("a.txt", "x");
    // Answers true and still logs an error, which makes it the third line below.
    EXPECT_TRUE(host.preserveAspectRatio());
    auto bodies = fw.log.bodies();
    // Exactly one line for each of the three calls; it also means that starting the framework
    // leaves no lines in this log.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0],
              "sdk.managers::PlayerInteractionMgr > ERROR: Can't set cursor position - function is not supported.");
    EXPECT_EQ(bodies[1], "sdk.managers::PlayerInteractionMgr > ERROR: Can't write file - function is not supported.");
    EXPECT_EQ(
        bodies[2],
        "sdk.managers::PlayerInteractionMgr > ERROR: Can't hold movie's aspect ratio - function is not implemented.");
    EXPECT_EQ(host.originalGameSize(), (platform::Point{1024, 768}));
    EXPECT_EQ(host.stageSize(), (platform::Point{1024, 768}));
}
