#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/MgmHintDlg.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/standIns/MinigameStandIn.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonInscribed.h"

using puzzleAdventure::MgmHintDlg;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::standIns::MinigameStandIn;

namespace {

// The hall leads to the clock minigame and to a close-up, both stand-ins; the instruction
// dialog is the sample's art.
class MinigameStandInTest : public ::testing::Test, public test::RoomsGame {
protected:
    // The base RoomsGame is already built here, so its stage and scratch folder can be used.
    // Packages, documents and the panel must be in place before start(), which reads them and
    // opens the hall.
    MinigameStandInTest() {
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        sdk::core::ClassRegistry::instance().add(MinigameStandIn::CLASS_NAME,
                                                 [] { return std::make_shared<MinigameStandIn>(); });
        // The dialog manager gets this layer as its container, which lets dialogsShown() count
        // windows among the layer's children.
        dialogs->setName("dialogs");
        fw.stage->addChild(dialogs);
        sdk::managers::DialogMgr::GetInstance().Init(platform::record({{"dialogsContainer", dialogs}}));
        for (const char* id : {"hall", "mgClock", "pfDrawer"}) {
            dir.write(std::string(id) + "/package.xml", test::scenePackage(id, {}));
            put(id, "<items/>");
        }
        put("inventory", "<inventory/>");
        // The drawer has the same tag and class as the clock; in these documents only its id and
        // its lack of an entry in the instructions set it apart.
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="mgClock" swfPath="mgClock" class="puzzleAdventure.standIns.MinigameStandIn"/>
            <minigame id="pfDrawer" swfPath="pfDrawer" class="puzzleAdventure.standIns.MinigameStandIn"/>
          </rooms>)");
        put(MgmHintDlg::INSTRUCTIONS, R"(<Instructions><mgClock><msg><str>Set the clock to midnight.</str>
            <str>Drag the hands.</str><str>It chimes when right.</str></msg></mgClock></Instructions>)");
        remarks_ = sdk::managers::GlobalEventMgr::GetInstance().listen(puzzleAdventure::data::HintData::SHOW_HINT,
                                                                       owner_, [this](platform::Event&) { ++remarks; });
        // start() makes the panel only if withPanel() came before it.
        withPanel();
        start();
    }

    std::shared_ptr<MinigameStandIn> open(const std::string& id) {
        GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
        auto minigame = std::dynamic_pointer_cast<MinigameStandIn>(room(id));
        minigame->getHintLogic()->setHintsCount(5);
        return minigame;
    }
    // The click goes straight to the button's content, so no pointer position is involved; the run
    // afterwards lets the answer play out.
    void askForAHint() {
        platform::MouseEvent click(platform::MouseEvent::CLICK);
        panel->getMirrorButton()->content()->dispatchEvent(click);
        fw.run(100);
    }
    // Counts by window name, so other children of the layer do not matter.
    std::size_t dialogsShown() const {
        std::size_t n = 0;
        for (const auto& child : dialogs->children())
            if (child->name() == MgmHintDlg::WINDOW_NAME) ++n;
        return n;
    }
    // Text fields are numbered from 0. A missing field reads "(none)", which makes the comparison
    // fail with a readable value.
    static std::string line(const MgmHintDlg& dlg, int i) {
        auto field = std::dynamic_pointer_cast<platform::TextField>(
            dlg.image()->getChildByName(MgmHintDlg::TEXT_PREFIX + std::to_string(i)));
        return field ? field->text() : "(none)";
    }

    std::shared_ptr<platform::Sprite> dialogs = std::make_shared<platform::Sprite>();
    /// Remarks asked of the message bar.
    int remarks = 0;
    // Declared before the handle, so the listener's handle is released before its owner goes.
    platform::EventDispatcher owner_;
    platform::ListenerHandle remarks_;
};

}  // namespace

// A hint in the minigame opens its instructions, with the clock's picture and its three lines;
// asked again while it is open, no second one; once closed, the next hint opens a new one.
TEST_F(MinigameStandInTest, aHintInAMinigameOpensItsInstructionsOnceAtATime) {
    auto clock = open("mgClock");
    // Remarks made while the room was opening must not count against the hint.
    remarks = 0;
    askForAHint();
    auto dlg = clock->getHintDlg();
    ASSERT_TRUE(dlg);
    EXPECT_EQ(remarks, 0) << "no hint remark";
    EXPECT_EQ(dlg->minigame(), "mgClock");
    EXPECT_EQ(dlg->image()->currentLabel(), "mgClock");
    EXPECT_EQ(line(*dlg, 0), "Set the clock to midnight.");
    EXPECT_EQ(line(*dlg, 1), "Drag the hands.");
    EXPECT_EQ(line(*dlg, 2), "It chimes when right.");
    EXPECT_EQ(clock->getHintLogic()->getHintsCount(), 5) << "instructions cost no hint";

    askForAHint();
    // The same object and a count of one together show that the second click neither replaced the
    // dialog nor stacked another on it.
    EXPECT_EQ(clock->getHintDlg(), dlg);
    EXPECT_EQ(dialogsShown(), 1u);

    platform::MouseEvent click(platform::MouseEvent::CLICK);
    dlg->closeButton()->hitZone()->dispatchEvent(click);
    // Closing takes time, so the game runs on before the dialog is expected to be gone.
    fw.run(1000);
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_FALSE(clock->getHintDlg()) << "its close event drops it";
    askForAHint();
    ASSERT_TRUE(clock->getHintDlg());
    // dlg still holds the closed dialog, so the new one cannot reuse its address and the
    // comparison is sound.
    EXPECT_NE(clock->getHintDlg(), dlg);
}

// Closing the minigame destroys its open instructions; a later switch to hardcore finds
// nothing to close.
TEST_F(MinigameStandInTest, closingTheMinigameDestroysItsOpenInstructions) {
    auto clock = open("mgClock");
    askForAHint();
    auto dlg = clock->getHintDlg();
    ASSERT_TRUE(dlg);
    clock->closeView();
    // Checked before the game runs on: closeView() itself destroys the dialog, not a later frame.
    EXPECT_TRUE(dlg->destroyed());
    EXPECT_FALSE(clock->getHintDlg());
    fw.run(1000);
    EXPECT_EQ(dialogsShown(), 0u);
    // The event is sent globally, after the dialog and its minigame have closed, and must not
    // bring a dialog back.
    sdk::events::EventTrans hardcore(MgmHintDlg::GAME_DIFFICULT_CHANGED,
                                     platform::Value(puzzleAdventure::tools::GameModeMgr::GAME_MODE_HARDCORE));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(hardcore);
    fw.run(100);
    EXPECT_EQ(dialogsShown(), 0u);
}

// A close-up has no instructions: its hint is the location's own.
TEST_F(MinigameStandInTest, aCloseUpsHintOpensNoInstructions) {
    auto drawer = open("pfDrawer");
    remarks = 0;
    askForAHint();
    // Exactly one remark shows that the click did reach the hint logic, so the absent dialog below
    // is not just a click that went nowhere.
    EXPECT_EQ(remarks, 1) << "the hint logic's answer";
    EXPECT_FALSE(drawer->getHintDlg());
    EXPECT_EQ(dialogsShown(), 0u);
}
