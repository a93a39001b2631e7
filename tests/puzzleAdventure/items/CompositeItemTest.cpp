/*
 * Checks an item that needs a main activator plus one of several alternatives held in the
 * inventory. Each test writes the press's states and lists into the hall file, starts the game,
 * fills the inventory with hold(), and then taps with or without a carried item. Refusals are read
 * from the collected remarks and sounds, and successes from the press's label, the inventory and
 * the two helper items, crate and basket. The fixture's destructor resets the drag and the mouse
 * item source, which are shared between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/CompositeItem.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

using puzzleAdventure::items::CompositeItem;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::ItemDrag;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// Records the requested sound ids and does not call the base method, so a test can compare them.
class ProbeComposite : public CompositeItem {
public:
    std::vector<std::string> sounds;

protected:
    void playGameSound(const std::string& id) override { sounds.push_back(id); }
};

// The press at (100, 100) of the stage; the crate and the basket off to the right.
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <clip class="Thing" frames="3">
      <label name="initial" frame="1"/><label name="act_1" frame="2"/><label name="final" frame="3"/>
      <child symbol="Box"/>
      <action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/>
    </clip>
    <clip class="Room">
      <child symbol="Thing" name="press" x="228" y="132"/>
      <child symbol="Thing" name="crate" x="528" y="132"/>
      <child symbol="Thing" name="basket" x="628" y="132"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

constexpr const char* kInventory = R"(<inventory><tools>
    <item name="jar"/><item name="apple"/><item name="pear"/><item name="plum"/><item name="key"/>
    <item name="appleJuice"/><item name="pearJuice"/>
  </tools></inventory>)";

// Three ids that show up in remarks: "empty" for a bare tap, "wrong" for an unrelated item, and
// "ready" for a bare tap while a working combination is held.
constexpr const char* kMessages = R"(<messages><state>
      <emptyClick messages="empty"/><wrongItem messages="wrong"/><emptyClickFindItem messages="ready"/>
    </state></messages>)";

// The press argument is the XML that follows the messages inside the press item. Crate and basket
// share one definition with three states, so one advance leads to act_1 and a second one to final.
std::string roomFile(const std::string& press) {
    const char* stated = R"(class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="act_1"/>
        <state label="final"/></item>)";
    return std::string("<items><items><item name=\"press\" class=\"test.Composite\">") + kMessages + press +
           "</item><item name=\"crate\" " + stated + "<item name=\"basket\" " + stated + "</items></items>";
}

class CompositeItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    // Registers the probe class under the name used in roomFile() and leaves start() to the tests,
    // because the hall file differs from test to test.
    CompositeItemTest() {
        sdk::core::ClassRegistry::instance().add("test.Composite", [] { return std::make_shared<ProbeComposite>(); });
        dir.write("hall/package.xml", kHallPackage);
        put("inventory", kInventory);
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        ItemDrag::install();
        hints_ =
            sdk::managers::GlobalEventMgr::GetInstance().listen("show_hint", listener_, [this](platform::Event& e) {
                // Only the items' remarks: the room's own entry remark names no item.
                auto* t = e.as<sdk::events::EventTrans>();
                auto request = t ? puzzleAdventure::data::HintData::from(t->data()) : nullptr;
                // Keeps the item next to the message id, since several refusals share
                // NOT_COMPOSITE and differ just in the item part, such as "composite" or "store".
                if (request && !request->item.empty()) remarks.push_back(request->msgID + " " + request->item);
            });
    }
    ~CompositeItemTest() override {
        ItemDrag::getInstance().stop();
        ItemBase::setMouseItemSource(nullptr);
    }

    std::shared_ptr<ProbeComposite> press() {
        return std::dynamic_pointer_cast<ProbeComposite>(RoomsGame::room("hall")->getItem("press"));
    }
    std::shared_ptr<StatedItem> stated(const std::string& n) {
        return std::dynamic_pointer_cast<StatedItem>(RoomsGame::room("hall")->getItem(n));
    }
    puzzleAdventure::data::InventoryData& inventory() { return *record->getInventoryData(); }
    // Puts items straight into the inventory without carrying them. The tests call it after
    // start(), when the record belongs to the running game.
    void hold(const std::vector<std::string>& names) {
        for (const auto& n : names) inventory().addItem(n);
    }

    std::vector<std::string> remarks;
    sdk::core::BaseObject listener_;
    platform::ListenerHandle hints_;
};

}  // namespace

// The state asks for jar and apple, while the alternatives are apple and plum. Apple is therefore
// both, and plum is an alternative the state does not list, which is how the table reaches each
// kind of refusal.
TEST_F(CompositeItemTest, eachMistakeGetsItsOwnRemarkAndTheLockedSound) {
    // The plum is an alternative that is no activator of the state.
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="jar,apple"/><state label="final"/>
        <inventoryItems items="apple,plum"/><foundItems items="appleJuice,pearJuice"/>)"));
    const struct {
        std::vector<std::string> held;
        const char* carried;
        const char* remark;
    } cases[] = {
        {{"jar"}, "jar", "NOT_COMPOSITE composite"},      // the activator, no alternative held
        {{"plum"}, "plum", "NOT_COMPOSITE store"},        // an alternative, no activator held
        {{"jar", "plum"}, "plum", "NOT_COMPOSITE ALL"},   // an alternative while an activator is held
        {{"apple"}, "apple", "NOT_COMPOSITE composite"},  // an alternative that is an activator, itself held
        {{"jar", "key"}, "key", "wrong press"},           // anything else: the ordinary remark, under the clip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carried);
        // Drops the saved game, so items held in one case are not in the inventory of the next.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        hold(c.held);
        // The list belongs to the fixture and outlives a case, so it is emptied after the start
        // and before the tap that is measured.
        remarks.clear();
        auto p = press();
        carry(c.carried);
        EXPECT_EQ(tap(), "press");
        // Ends the test on a different count, because the next line reads the first element.
        ASSERT_EQ(remarks.size(), 1u);
        EXPECT_EQ(remarks[0], c.remark);
        EXPECT_EQ(p->sounds, (std::vector<std::string>{"click_on_locked_object"}));
        EXPECT_EQ(p->getCurrentLabelName(), "initial");
        ItemDrag::getInstance().stop();
        GameFlowMgr::getInstance().destroy();
    }
}

// The combination is complete when the first activator and at least one alternative are held:
// apple with pear fails, jar alone fails, jar with pear passes. The two taps fall on a failing and
// a passing inventory, which gives "empty" and then "ready". The state also has
// emptyClickState="1", and the label shows that it is ignored.
TEST_F(CompositeItemTest, anEmptyTapNamesTheCombinationWhenHeldAndNeverJumpsState) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="jar,apple,pear" emptyClickState="1"/>
        <state label="final"/><inventoryItems items="apple,pear"/><foundItems items="appleJuice,pearJuice"/>)"));
    start();
    auto p = press();
    EXPECT_FALSE(p->isNeededItemInInventory());
    hold({"apple", "pear"});
    EXPECT_FALSE(p->isNeededItemInInventory()) << "alternatives alone";
    EXPECT_EQ(tap(), "press");
    // Clears the alternatives, so the jar can be tested by itself.
    inventory().removeItem("apple");
    inventory().removeItem("pear");
    hold({"jar"});
    EXPECT_FALSE(p->isNeededItemInInventory()) << "the first activator alone";
    hold({"pear"});
    EXPECT_TRUE(p->isNeededItemInInventory());
    EXPECT_EQ(tap(), "press");
    EXPECT_EQ(remarks, (std::vector<std::string>{"empty press", "ready press"}));
    EXPECT_EQ(p->getCurrentLabelName(), "initial") << "no emptyClickState jump";
}

// The three lists are matched by position: apple goes with appleJuice and items0, the crate, and
// pear goes with pearJuice and items1, the basket. Using the jar while apple is held therefore
// gives appleJuice and moves the crate.
TEST_F(CompositeItemTest, theHeldAlternativeDecidesTheGiftAndAnimationsAndTheLastTakesTheFirstActivator) {
    put("hall", roomFile(R"(<state label="initial" nextStateActivator="jar,apple,pear"/>
        <state label="act_1" nextStateActivator="jar,apple,pear"/><state label="final"/>
        <inventoryItems items="apple,pear"/><foundItems items="appleJuice,pearJuice"/>
        <animItems items0="crate" items1="basket"/>)"));
    start();
    auto p = press();
    hold({"jar", "apple"});
    carry("jar");
    EXPECT_EQ(tap(), "press");
    ItemDrag::getInstance().stop();
    // Lets the change to act_1 finish before the labels are read and the press is used again.
    fw.run(400);
    EXPECT_EQ(p->getCurrentLabelName(), "act_1");
    EXPECT_EQ(p->itemToAdd(), "appleJuice");
    EXPECT_FALSE(inventory().isItemInInventory("apple")) << "the used alternative goes";
    EXPECT_TRUE(inventory().isItemInInventory("jar")) << "an earlier alternative keeps the first activator";
    EXPECT_EQ(stated("crate")->getCurrentLabelName(), "act_1");
    EXPECT_EQ(stated("basket")->getCurrentLabelName(), "initial");

    // Apple is gone by now, so pear is the one alternative held and decides the second use.
    hold({"pear"});
    carry("jar");
    EXPECT_EQ(tap(), "press");
    EXPECT_EQ(p->getCurrentLabelName(), "final");
    EXPECT_FALSE(inventory().isItemInInventory("pear"));
    EXPECT_FALSE(inventory().isItemInInventory("jar")) << "the last alternative takes the first activator too";
    // The crate advances on both uses, from initial to act_1 to final, while the basket joins on
    // the second use and reaches act_1.
    EXPECT_EQ(stated("crate")->getCurrentLabelName(), "final") << "names of earlier uses advance again";
    EXPECT_EQ(stated("basket")->getCurrentLabelName(), "act_1");
    // The list grows with each use and keeps the earlier name in front.
    EXPECT_EQ(p->getAnimatedItems(), (std::vector<std::string>{"crate", "basket"}));
}
