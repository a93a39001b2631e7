/*
 * Checks receptacles that take several activators, from the first item used on them to the
 * restored save. A test writes the hall's item file with roomFile(), calls start(), and then works
 * on the shelf through use(), which carries an item, taps and lets the picture settle. Probe
 * subclasses, registered under test class names that the item file refers to, record sounds and
 * events, while a global listener collects remarks. Results are read from four places: the clip's
 * label, the item, the save record and the inventory. Tests that start the game twice destroy the
 * first one before the second start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ActivatedItem.h"
#include "puzzleAdventure/items/ActivatedItemWithAnim.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

using puzzleAdventure::items::ActivatedItem;
using puzzleAdventure::items::ActivatedItemWithAnim;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::items::ItemDrag;
using puzzleAdventure::items::StatedItem;
using puzzleAdventure::locations::GameFlowMgr;

namespace {

// Records the sounds the item asks for and the events it sends on itself.
template <class Base>
class Probe : public Base {
public:
    std::vector<std::string> sounds;
    std::vector<std::string> events;

    // The base class gets the clip first. The guard keeps a second call from adding another pair
    // of listeners, which would record one event twice.
    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override {
        Base::setContent(std::move(clip));
        if (listening_.empty())
            for (const char* type : {ActivatedItem::ACTIVATORS_USED, ActivatedItem::ALL_ACTIVATORS_USED})
                listening_.push_back(this->listen(type, owner_, [this, type](platform::Event& e) {
                    // String data is appended after a space, so a used activator reads
                    // "activatorsUsed bookred", while an event without string data leaves just its
                    // type. The cast result is tested because another kind of event gives null.
                    auto* t = e.as<sdk::events::EventTrans>();
                    events.push_back(std::string(type) + (t && t->data().isString() ? " " + t->data().asString() : ""));
                }));
    }

protected:
    // Replaces the base method without calling it, so the sound id is recorded and not passed on.
    void playGameSound(const std::string& id) override { sounds.push_back(id); }

private:
    sdk::core::BaseObject owner_;
    // Declared after owner_, so the handles are destroyed before the object they were registered
    // with.
    std::vector<platform::ListenerHandle> listening_;
};
using ProbeActivated = Probe<ActivatedItem>;
using ProbeWithAnim = Probe<ActivatedItemWithAnim>;

// The shelf at (100, 100) of the stage, the lamp at (300, 100). The shelf's clip has a stopped
// frame per picture; "full" and "two" are segments of two frames.
constexpr const char* kHallPackage = R"(<package name="hall" root="hallScene">
    <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
    <shape class="Dot"><rect x="0" y="0" width="5" height="5" fill="#0000ff"/></shape>
    <clip class="Shelf" frames="8">
      <label name="initial" frame="1"/><label name="red" frame="2"/><label name="blue" frame="3"/>
      <label name="odd" frame="4"/><label name="full" frame="5"/><label name="two" frame="7"/>
      <child symbol="Box"/><child symbol="Dot" name="bookred"/><child symbol="Dot" name="bookblue" x="10"/>
      <action frame="1" do="stop"/><action frame="2" do="stop"/><action frame="3" do="stop"/>
      <action frame="4" do="stop"/><action frame="6" do="stop"/><action frame="8" do="stop"/>
    </clip>
    <clip class="Thing" frames="4">
      <label name="initial" frame="1"/><label name="final" frame="3"/><child symbol="Box"/>
      <action frame="1" do="stop"/><action frame="4" do="stop"/>
    </clip>
    <clip class="Room">
      <child symbol="Thing" name="lamp" x="428" y="132"/>
      <child symbol="Shelf" name="shelf" x="228" y="132"/>
    </clip>
    <clip class="hallScene"><child symbol="Room" name="room"/></clip>
  </package>)";

// The spelling here differs on purpose from some activators: the item is bookRed, the shelf asks
// for BookRed, and tests carry bookred. Key is an item that no activator names, and gem serves as
// the gift.
constexpr const char* kInventory = R"(<inventory><tools>
    <item name="bookRed"/><item name="bookBlue"/><item name="bookGreen"/><item name="key"/><item name="gem"/>
  </tools></inventory>)";

// Two activators shared by the tests; a test that needs a third appends it. The first has its own
// hintX, which getHintCoords() is expected to return.
constexpr const char* kActivators = R"(<activator hintX="7">BookRed</activator><activator>bookBlue</activator>)";

// The shelf parameter is the XML placed inside the shelf item, cls is the class name it is created
// from, and attrs holds extra attributes. The message ids "empty" and "wrong" are the strings that
// later turn up in remarks. The lamp has just two states, so a single advance takes it to final.
std::string roomFile(const std::string& cls, const std::string& shelf, const std::string& attrs = "") {
    return "<items><items><item name=\"lamp\" class=\"puzzleAdventure.items.StatedItem\">"
           "<state label=\"initial\"/><state label=\"final\"/></item>"
           "<item name=\"shelf\" class=\"" +
           cls + "\" " + attrs + "><messages><state><emptyClick messages=\"empty\"/><wrongItem messages=\"wrong\"/>" +
           "</state></messages>" + shelf + "</item></items></items>";
}

class ActivatedItemTest : public ::testing::Test, public test::RoomsGame {
protected:
    // Registers the probes before a room is built, because the item file names its classes by
    // these strings. The game is not started here: each test has to write its own "hall" file
    // first and then call start().
    ActivatedItemTest() {
        sdk::core::ClassRegistry::instance().add("test.Activated", [] { return std::make_shared<ProbeActivated>(); });
        sdk::core::ClassRegistry::instance().add("test.WithAnim", [] { return std::make_shared<ProbeWithAnim>(); });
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
                // Stays null for an event without transferable data, and the condition below also
                // drops a request that names no item.
                auto request = t ? puzzleAdventure::data::HintData::from(t->data()) : nullptr;
                if (request && !request->item.empty()) remarks.push_back(request->msgID);
            });
    }
    // The drag, the mouse item source and the "bookEvents" data are static or belong to
    // singletons, so they would carry over into the next test if they were not reset.
    ~ActivatedItemTest() override {
        ItemDrag::getInstance().stop();
        ItemBase::setMouseItemSource(nullptr);
        sdk::managers::DataMgr::GetInstance().SetData("bookEvents", platform::Value());
    }

    // T has to match the class named in the item file, since a failed cast gives a null pointer:
    // the default suits test.Activated, and test.WithAnim needs ProbeWithAnim. Fetch the shelf
    // again after a restart, because the old pointer keeps the old item alive.
    template <class T = ProbeActivated>
    std::shared_ptr<T> shelf() {
        return std::dynamic_pointer_cast<T>(RoomsGame::room("hall")->getItem("shelf"));
    }
    // Asks the clip which picture it shows, which is separate from the state name the item keeps.
    // A segment counts as one picture: "full" begins on frame 5 and stops on frame 6, and the
    // label is still "full".
    static std::string label(const std::shared_ptr<ActivatedItem>& s) {
        return std::dynamic_pointer_cast<platform::MovieClip>(s->content())->currentLabel();
    }
    // The record stores ids and not names, so each is translated back; the names come out in lower
    // case and in the order of use. An id that no longer resolves becomes "?", which makes the
    // comparison fail visibly.
    std::vector<std::string> recordedNames(const std::shared_ptr<ActivatedItem>& s) {
        std::vector<std::string> out;
        auto* record = dynamic_cast<puzzleAdventure::data::ActivatedItemData*>(s->getSaveData());
        for (const auto& id : record->getActivators().list()->items())
            out.push_back(puzzleAdventure::tools::UniqueIDGenerator::getNameById(id.asString(), 1).value_or("?"));
        return out;
    }
    puzzleAdventure::data::InventoryData& inventory() { return *record->getInventoryData(); }
    // Carries the item onto the shelf and lets its segment end.
    void use(const std::string& name) {
        carry(name);
        EXPECT_EQ(tap(), "shelf") << name;
        // Empties the hand, so a plain tap() after use() counts as a click without an item.
        ItemDrag::getInstance().stop();
        fw.run(400);
    }

    std::vector<std::string> remarks;
    sdk::core::BaseObject listener_;
    platform::ListenerHandle hints_;
};

}  // namespace

// The state lists are compared as sets without regard to case: "bookBlue,bookRed" matches both
// orders of use, and "bookred" matches after BookRed alone. The odd state needs key, which the
// shelf does not accept, so its list is never met.
TEST_F(ActivatedItemTest, activatorsGoInInAnyOrderAndAnyCaseAndTheLastCompletesTheItem) {
    put("hall", roomFile("test.Activated", std::string(kActivators) + R"(
        <state label="initial" activators=""/><state label="red" activators="bookred"/>
        <state label="blue" activators="BOOKBLUE"/><state label="odd" activators="bookRed,key"/>
        <state label="full" activators="bookBlue,bookRed" newState="5" sound="SND22"/>
        <inventory>gem</inventory>)"));
    // Each row gives the two items in the order they are used and the label expected after the
    // first one.
    const struct {
        const char *first, *second, *between;
    } orders[] = {{"bookred", "bookBlue", "red"}, {"BOOKBLUE", "BookRed", "blue"}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.first);
        // Removes the stored game, or the second pass would begin with the shelf that the first
        // pass completed.
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        start();
        auto s = shelf();
        EXPECT_EQ(label(s), "initial");
        // The list keeps the file's own spelling and order; lower case appears in the records and
        // the events.
        EXPECT_EQ(s->getCurrentActivators(), (std::vector<std::string>{"BookRed", "bookBlue"}));
        carry("key");
        EXPECT_FALSE(s->isCorrectMouseItem()) << "no activator";
        carry(o.first);
        EXPECT_TRUE(s->isCorrectMouseItem());
        use(o.first);
        EXPECT_EQ(label(s), o.between);
        EXPECT_FALSE(s->isFound());
        EXPECT_TRUE(s->sounds.empty()) << "the picture has no sound";
        use(o.second);
        EXPECT_EQ(label(s), "full") << "the odd state names no activator and is never shown";
        EXPECT_EQ(s->sounds, (std::vector<std::string>{"click_on_locked_object"})) << "the full picture's sound";
        EXPECT_TRUE(s->isFound());
        EXPECT_FALSE(s->getEnabled());
        // Follows the order of use and not the order of the file, so the two passes expect
        // reversed lists.
        EXPECT_EQ(recordedNames(s),
                  (std::vector<std::string>{puzzleAdventure::tools::UniqueIDGenerator::lowerCase(o.first),
                                            puzzleAdventure::tools::UniqueIDGenerator::lowerCase(o.second)}));
        // The completing event comes after the event of the last activator and carries no name.
        EXPECT_EQ(s->events, (std::vector<std::string>{
                                 "activatorsUsed " + puzzleAdventure::tools::UniqueIDGenerator::lowerCase(o.first),
                                 "activatorsUsed " + puzzleAdventure::tools::UniqueIDGenerator::lowerCase(o.second),
                                 "allActivatorsUsed"}));
        EXPECT_TRUE(inventory().isItemInInventory("gem"));
        // The value comes from newState="5" on the full state.
        EXPECT_EQ(record->getState(), 5);
        EXPECT_TRUE(s->getCurrentActivator().empty());
        EXPECT_TRUE(s->content()->visible()) << "the full shelf keeps showing its last picture";
        // Takes the game down before the next pass starts a new one.
        GameFlowMgr::getInstance().destroy();
    }
}

// Covers two refusals that share a sound but differ in their remark: an item that was already used
// counts as wrong, and an empty hand gets the empty remark. Neither adds a record or sends an
// event, so the lists at the end still hold the single use.
TEST_F(ActivatedItemTest, aUsedActivatorOrAnEmptyHandGetsItsRemarkAndTheLockedSound) {
    put("hall", roomFile("test.Activated", std::string(kActivators) + R"(
        <state label="initial" activators=""/><state label="red" activators="bookRed"/>)"));
    start();
    auto s = shelf();
    use("bookRed");
    // Starts the count afresh, so the sounds checked below come from the refused taps.
    s->sounds.clear();
    carry("bookRed");
    EXPECT_FALSE(s->isCorrectMouseItem()) << "used already";
    EXPECT_EQ(tap(), "shelf");
    EXPECT_EQ(remarks, (std::vector<std::string>{"wrong"}));
    EXPECT_EQ(s->sounds, (std::vector<std::string>{"click_on_locked_object"}));
    EXPECT_EQ(recordedNames(s), (std::vector<std::string>{"bookred"})) << "recorded once";
    ItemDrag::getInstance().stop();
    EXPECT_EQ(tap(), "shelf");
    EXPECT_EQ(remarks, (std::vector<std::string>{"wrong", "empty"}));
    EXPECT_EQ(s->sounds, (std::vector<std::string>{"click_on_locked_object", "click_on_locked_object"}));
    EXPECT_EQ(s->events, (std::vector<std::string>{"activatorsUsed bookred"}));
}

// Splits completion in two: the last activator changes the picture, and the following empty tap
// marks the item found, gives the gem, sends allActivatorsUsed and asks for the book page.
TEST_F(ActivatedItemTest, withNeedClickAfterAllUsedTheNextEmptyTapCompletesAndPlaysTheFindAnimation) {
    put("hall", roomFile("test.Activated", std::string(kActivators) + R"(
        <state label="initial" activators=""/><state label="full" activators="bookRed,bookBlue"/>
        <needClickAfterAllUsed>true</needClickAfterAllUsed><inventory>gem</inventory>)"));
    // Both entries name the shelf and differ in room, so a lookup by item name alone would pick
    // wrongRoom from the first one.
    put("bookEvents", R"(<events><itemActivated>
        <item name="shelf" locationId="cellar" pageId="wrongRoom"/><item name="shelf" locationId="hall" pageId="p7"/>
      </itemActivated></events>)");
    std::vector<std::string> pages;
    // The lambda holds pages by reference. The handle is declared after the vector and is
    // therefore destroyed first.
    auto listening =
        sdk::managers::GlobalEventMgr::GetInstance().listen("add_book_page", listener_, [&](platform::Event& e) {
            if (auto* t = e.as<sdk::events::EventTrans>()) pages.push_back(t->data().asString());
        });
    start();
    auto s = shelf();
    use("bookBlue");
    use("bookRed");
    EXPECT_EQ(label(s), "full");
    EXPECT_TRUE(pages.empty());
    EXPECT_FALSE(s->isFound()) << "the last activator only changes the picture";
    EXPECT_FALSE(inventory().isItemInInventory("gem"));
    // The two events are the single uses; the completing one is still missing at this point.
    EXPECT_EQ(s->events.size(), 2u);
    EXPECT_EQ(tap(), "shelf");
    EXPECT_TRUE(s->isFound());
    EXPECT_TRUE(s->isAnimationPlayed()) << "its find animation runs";
    EXPECT_TRUE(inventory().isItemInInventory("gem"));
    EXPECT_EQ(s->events.back(), "allActivatorsUsed");
    EXPECT_EQ(pages, (std::vector<std::string>{"p7"})) << "the entry of this room";
    EXPECT_TRUE(remarks.empty()) << "the completing tap is no empty click";
}

// The first half completes the shelf with one cheat and one ordinary use, and the second half
// rebuilds the room from the save to see that picture, found flag and disabled mouse return.
TEST_F(ActivatedItemTest, aCompletedReceptacleComesBackFullDisabledAndIgnoresTheCheat) {
    put("hall", roomFile("test.Activated", std::string(kActivators) + R"(
        <state label="initial" activators=""/><state label="red" activators="bookRed"/>
        <state label="full" activators="bookRed,bookBlue"/>)"));
    start();
    auto s = shelf();
    s->CheatActivateItem();
    EXPECT_EQ(label(s), "red") << "the first unused activator, without its event";
    EXPECT_TRUE(s->events.empty());
    // Lets the cheat's picture settle, as use() does for an ordinary tap.
    fw.run(400);
    use("bookBlue");
    ASSERT_TRUE(s->isFound());
    EXPECT_EQ(s->getHintCoords("BookRed")->x, 7) << "an activator's own hint point";
    record->save();
    // The room is built again from the stored records, as on the next start.
    GameFlowMgr::getInstance().destroy();
    // Clears the id table, so the names of the restored activators have to resolve against ids
    // issued anew by the second start.
    puzzleAdventure::tools::UniqueIDGenerator::clearIds();
    start();
    auto again = shelf();
    EXPECT_TRUE(again->isFound());
    EXPECT_EQ(label(again), "full");
    EXPECT_TRUE(again->content()->visible());
    EXPECT_FALSE(again->content()->mouseEnabled());
    // The shelf is already found, so the cheat must leave the two recorded activators as they are
    // and send nothing.
    again->CheatActivateItem();
    EXPECT_EQ(recordedNames(again).size(), 2u);
    EXPECT_TRUE(again->events.empty());
}

// One tap has two effects here: the lamp named by itemText moves from initial to final, and the
// shelf still handles the tap as an empty click.
TEST_F(ActivatedItemTest, aTapOnAReceptacleWithItemTextReachesTheNamedStatedItemFirst) {
    put("hall", roomFile("test.Activated", std::string(kActivators) + R"(<state label="initial" activators=""/>)",
                         "itemText=\"lamp\""));
    start();
    auto lamp = std::dynamic_pointer_cast<StatedItem>(RoomsGame::room("hall")->getItem("lamp"));
    EXPECT_EQ(tap(), "shelf");
    EXPECT_EQ(lamp->getCurrentLabelName(), "final");
    EXPECT_EQ(remarks, (std::vector<std::string>{"empty"})) << "and the shelf still takes the tap";
}

// Pictures are chosen by how many activators were used and not by which. The shelf takes three,
// but the highest activatorsCount is 2, so the second use already completes it and bookGreen stays
// unused.
TEST_F(ActivatedItemTest, withAnimCountsItsPicturesShowsEachActivatorsChildAndCompletesWithoutAPictureForMore) {
    put("hall", roomFile("test.WithAnim", std::string(kActivators) + R"(<activator>bookGreen</activator>
        <state label="initial" activatorsCount="0"/><state label="red" activatorsCount="1"/>
        <state label="two" activatorsCount="2" newState="7"/>)"));
    start();
    auto s = shelf<ProbeWithAnim>();
    // The clip's children bear the activators' names in lower case, so BookRed is matched by the
    // child bookred. They start hidden and appear as their own activator is used.
    auto child = [&](const char* n) { return s->content()->getChildByName(n)->visible(); };
    EXPECT_EQ(label(s), "initial");
    EXPECT_FALSE(child("bookred"));
    EXPECT_FALSE(child("bookblue"));
    use("bookBlue");
    EXPECT_EQ(label(s), "red") << "one activator, whichever";
    EXPECT_TRUE(child("bookblue"));
    EXPECT_FALSE(child("bookred"));
    EXPECT_FALSE(s->isFound());
    use("bookRed");
    EXPECT_EQ(s->getCurrentLabelName(), "two");
    EXPECT_TRUE(child("bookred"));
    EXPECT_TRUE(s->isFound()) << "no picture for three: complete with one activator left";
    EXPECT_EQ(s->getCurrentActivators(), (std::vector<std::string>{"bookGreen"}));
    EXPECT_EQ(record->getState(), 7) << "raised at the end of the segment";
}
