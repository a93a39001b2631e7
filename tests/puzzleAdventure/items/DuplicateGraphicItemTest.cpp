/*
 * Checks an item that mirrors the picture of another item in a different room. The hall holds the
 * sources and the cellar holds three copies: one with a valid source, one whose source does not
 * exist, and one whose source has no states. The test changes the source while the hall is open,
 * switches to the cellar and reads the label of each copy's clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/DuplicateGraphicItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/support/RoomsGame.h"

using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// Both rooms' packages include this clip, so source and copy know the same labels. Every frame
// stops, which keeps a clip on the label it was sent to.
constexpr const char* kThing = R"(<shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Thing" frames="4">
      <label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="act_2" frame="3"/>
      <label name="final" frame="4"/><child symbol="Box"/>
      <action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/><action frame="4" do="stop"/>
    </clip>)";

class DuplicateGraphicItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    DuplicateGraphicItemTest() {
        dir.write("hall/package.xml", std::string(R"(<package name="hall" root="hallScene">)") + kThing + R"(
            <clip class="Room"><child symbol="Thing" name="drawer" x="228" y="132"/></clip>
            <clip class="hallScene"><child symbol="Room" name="room"/></clip></package>)");
        dir.write("cellar/package.xml", std::string(R"(<package name="cellar" root="cellarScene">)") + kThing + R"(
            <clip class="Room"><child symbol="Thing" name="copy"/><child symbol="Thing" name="stray"/>
              <child symbol="Thing" name="odd"/></clip>
            <clip class="cellarScene"><child symbol="Room" name="room"/></clip></package>)");
        put("inventory", "<inventory/>");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("hall", R"(<items><items><item name="drawer" class="puzzleAdventure.items.StatedItem">
            <state label="initial"/><state label="act_1"/><state label="act_2" nextStateActivator="key"/>
            <state label="final"/></item><item name="lid" class="puzzleAdventure.items.ItemBase"/></items></items>)");
        // A source is written as room and item joined by a dot. The hall has no item called
        // nothing, and lid is a plain ItemBase without states.
        put("cellar", R"(<items><items>
            <item name="copy" class="puzzleAdventure.items.DuplicateGraphicItem"><source>hall.drawer</source></item>
            <item name="stray" class="puzzleAdventure.items.DuplicateGraphicItem"><source>hall.nothing</source></item>
            <item name="odd" class="puzzleAdventure.items.DuplicateGraphicItem"><source>hall.lid</source></item>
          </items></items>)");
    }
    // Reads the label from the clip itself, since the picture on screen is what gets copied.
    std::string shown(const std::string& n) {
        auto item = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(RoomsGame::room("cellar")->getItem(n));
        return std::dynamic_pointer_cast<platform::MovieClip>(item->content())->currentLabel();
    }
};

}  // namespace

TEST_F(DuplicateGraphicItemTest, theCopyShowsTheSourcesStateWhenItsRoomOpensAndNoSourceLeavesItAlone) {
    start();
    // Moves the drawer to act_2 before the cellar opens, because the copy takes over the state at
    // that moment. A label other than initial also tells a real copy from a clip that was left
    // alone.
    std::dynamic_pointer_cast<StatedItem>(RoomsGame::room("hall")->getItem("drawer"))->activateNextState(2);
    GameFlowMgr::getInstance().setActiveRoom("cellar");
    // Gives the room change time to finish before the cellar's clips are read.
    fw.run(1500);
    EXPECT_EQ(shown("copy"), "act_2");
    EXPECT_EQ(shown("stray"), "initial") << "no such item";
    EXPECT_EQ(shown("odd"), "initial") << "\"notFound\" is no label of the clip";
}
