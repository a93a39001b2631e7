/*
 * Opens the intro on a stage that has lost its focus and checks that its video is attached only
 * after a focus change to true. The stage is deactivated and the video list stored before the
 * screen is created, so that it finds both. Destroying the screen has to detach the video from the
 * shared cutscene player.
 */
#include <gtest/gtest.h>

#include "basegame/script/ui/dialogs/IntroScreen.h"

#include "basegame/script/CutsceneVideos.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/display/Shape.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/PlayerStateEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::ui::dialogs::IntroScreen;
using platform::Value;

TEST(IntroScreenTest, withoutTheFocusOnlyItsReturnStartsTheVideo) {
    test::Framework fw;
    auto layer = std::make_shared<platform::Sprite>();
    fw.stage->addChild(layer);
    sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", layer}}));
    platform::Event deactivate(platform::Event::DEACTIVATE);
    fw.stage->dispatchEvent(deactivate);
    // Without this the later checks would prove nothing, because a focused game could start the
    // video at once.
    ASSERT_FALSE(sdk::managers::PlayerInteractionMgr::GetInstance().focusSet());
    auto list = sdk::data::Xml::parse(R"(<root><video id="vIntro" flvPath="basegame/res/videos/intro.flv"/></root>)");
    sdk::managers::DataMgr::GetInstance().SetData("videosConfig", Value(list));
    auto holder = std::make_shared<platform::Sprite>();
    layer->addChild(holder);
    testsupport::FakeGameWindow window;
    auto intro =
        sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<IntroScreen>(Value(holder), {}, {}, {}, window);
    EXPECT_FALSE(intro->videoAttached()) << "nothing plays unseen";
    // Sends the event straight through the global manager, so a loss can be reported although the
    // focus is already gone.
    auto focus = [](bool on) {
        sdk::events::EventTrans event(sdk::events::PlayerStateEvent::FOCUS_CHANGE, Value(on));
        sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
    };
    focus(false);
    EXPECT_FALSE(intro->videoAttached()) << "a focus loss is no reason to start";
    focus(true);
    EXPECT_TRUE(intro->videoAttached());
    intro->Destroy();
    EXPECT_FALSE(basegame::script::cutscenePlayer().isVideoAttached()) << "the intro takes its video with it";
    // Empties the entry this test put into the shared data manager.
    sdk::managers::DataMgr::GetInstance().SetData("videosConfig", Value());
}
