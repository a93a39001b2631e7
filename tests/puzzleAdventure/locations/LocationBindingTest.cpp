#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/InteractiveItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/support/Packages.h"

using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::GameFlowMgr;
using puzzleAdventure::locations::LocationBase;

namespace {

// Notes, as it binds, which item of the name "lamp" its location answers.
class AskingItem : public puzzleAdventure::items::InteractiveItem {
public:
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override {
        InteractiveItem::setContent(std::move(clip));
        if (location) answers.push_back(location->getItem("lamp"));
    }
    std::vector<LocationBase::Item> answers;
};

// The hall's room clip: a desk with a drawer, two clips of one name (the left one first), a lamp.
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Plain"><child symbol="Box"/></clip>
    <clip class="Desk"><child symbol="Plain" name="drawer" x="5"/></clip>
    <clip class="Room">
      <child symbol="Desk" name="desk" x="100" y="100"/>
      <child symbol="Plain" name="twin" x="300"/>
      <child symbol="Plain" name="twin" x="400"/>
      <child symbol="Plain" name="lamp" x="500"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

class LocationBindingTest : public ::testing::Test, public test::RoomsGame {
protected:
    LocationBindingTest() {
        sdk::core::ClassRegistry::instance().add("test.Asking", [] { return std::make_shared<AskingItem>(); });
        dir.write("hall/package.xml", kHallPackage);
        dir.write("cellar/package.xml", test::scenePackage("cellar", {}));
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        put("cellar", "<items><items/></items>");
    }
    static void reopenHall() {
        auto& flow = GameFlowMgr::getInstance();
        flow.setActiveRoom("cellar");
        flow.getRoom("hall")->closeView();
    }
};

}  // namespace

// Each opening binds every item to the clip its path names in that opening's scene, as the
// path is read below the room clip: the first clip of a name, a dotted path step by step, and
// a path to nothing logged and bound to none.
TEST_F(LocationBindingTest, eachOpeningBindsEveryItemToTheClipItsPathNames) {
    const char* kItem = "puzzleAdventure.items.InteractiveItem";
    put("hall", std::string("<items><items>") + "<item name=\"drawer\" movName=\"desk.drawer\" class=\"" + kItem +
                    "\"/><item name=\"twin\" class=\"" + kItem + "\"/><item name=\"desk\" class=\"" + kItem +
                    "\"/><item name=\"lid\" movName=\"desk.lid\" class=\"" + kItem +
                    "\"/><item name=\"ghost\" movName=\"nowhere\" class=\"" + kItem + "\"/></items></items>");
    start();
    auto hall = room("hall");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        auto roomClip = hall->getView()->getLocationMov();
        ASSERT_TRUE(roomClip);
        auto desk = roomClip->getChildByName("desk");
        const struct {
            const char* item;
            std::shared_ptr<platform::DisplayObject> clip;
        } cases[] = {
            {"drawer", static_cast<platform::DisplayObjectContainer&>(*desk).getChildByName("drawer")},
            {"twin", roomClip->getChildAt(1)},
            {"desk", desk},
            {"lid", nullptr},
            {"ghost", nullptr},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.item);
            ASSERT_TRUE(hall->getItem(c.item));
            EXPECT_EQ(hall->getItem(c.item)->content(), c.clip);
        }
        EXPECT_EQ(roomClip->getChildAt(1)->x(), 300) << "the left twin";
        EXPECT_TRUE(fw.log.contains("Can't resolve \"desk.lid\" for movie room; item \"lid\" has no clip."));
        EXPECT_TRUE(fw.log.contains("Can't resolve \"nowhere\" for movie room; item \"ghost\" has no clip."));
        fw.log.lines.clear();
        reopenHall();
        fw.run(1000);
        ASSERT_FALSE(hall->getItem("desk")->content());
        GameFlowMgr::getInstance().setActiveRoom("hall");
        fw.run(1000);
    }
}

// The first item of a name in group order answers to it, while the items bind and after; an
// item of a later group does not take its place.
TEST_F(LocationBindingTest, theFirstItemOfANameInGroupOrderAnswersWhileItemsBindAndAfter) {
    put("hall", R"(<items>
        <first><item name="asker" movName="desk" class="test.Asking"/>
               <item name="lamp" class="puzzleAdventure.items.InteractiveItem"/></first>
        <second><item name="lamp" class="puzzleAdventure.items.InteractiveItem"/>
                <item name="late" movName="twin" class="test.Asking"/></second></items>)");
    start();
    auto hall = room("hall");
    const auto& first = hall->getHItemByGroups().at("first");
    const auto& second = hall->getHItemByGroups().at("second");
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    const LocationBase::Item lamp = first[1];
    EXPECT_EQ(hall->getItem("lamp"), lamp);
    for (const auto& asker : {first[0], second[1]}) {
        auto* asking = dynamic_cast<AskingItem*>(asker.get());
        ASSERT_TRUE(asking);
        EXPECT_EQ(asking->answers, std::vector<LocationBase::Item>{lamp}) << asker->getName();
    }
    EXPECT_EQ(lamp->content(), second[0]->content()) << "both items of the name bind to the clip of the name";
}
