/*
 * Records every hint event sent while the player walks between two rooms and compares the list
 * with the remarks expected. The fixture listens on the global event bus from before the game
 * starts, so the remark of the first room is caught too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::data::HintData;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

class EntryRemarkTest : public ::testing::Test, public test::RoomsGame {
protected:
    EntryRemarkTest() {
        for (const char* id : {"hall", "cellar"})
            dir.write(std::string(id) + "/package.xml", test::scenePackage(id, {}));
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("hall", "<items/>");
        // Only the cellar asks for its remark at each visit; the hall's file is silent on it.
        put("cellar", "<items><alwaysShowVisitMsg>true</alwaysShowVisitMsg></items>");
        hints_ = sdk::managers::GlobalEventMgr::GetInstance().listen(
            HintData::SHOW_HINT, listener_, [this](platform::Event& e) {
                // One entry reads id, type, parameter, as in "hall 1 0", with " skip" added when
                // the hint would replace the current one.
                auto hint = HintData::from(e.as<sdk::events::EventTrans>()->data());
                shown.push_back(hint->getLocation()->getId() + " " + std::to_string(hint->type) + " " +
                                hint->param.asString() + (hint->skipCurrent ? " skip" : ""));
            });
    }
    // Opening a room does not close the one beneath, so `from` is closed here.
    void go(const std::string& to, const std::string& from) {
        GameFlowMgr::getInstance().setActiveRoom(to);
        GameFlowMgr::getInstance().getRoom(from)->closeView();
        fw.run(1500);
    }

    std::vector<std::string> shown;
    sdk::core::BaseObject listener_;
    // Declared last, so it is destroyed before the listener object and the list the callback
    // writes to.
    platform::ListenerHandle hints_;
};

}  // namespace

TEST_F(EntryRemarkTest, aLocationRemarksOnItsFirstVisitOrOnEveryOneWhenItsRoomFileSaysSo) {
    // Four openings give three entries: the return to the hall adds none.
    start();
    go("cellar", "hall");
    go("hall", "cellar");
    go("cellar", "hall");
    EXPECT_EQ(shown, (std::vector<std::string>{"hall 1 0", "cellar 1 0", "cellar 1 0"}))
        << "kind 1, visit 0, not replacing a remark on show";
}
