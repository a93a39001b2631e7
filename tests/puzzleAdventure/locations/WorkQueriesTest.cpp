/*
 * Checks what a room can tell about its work: whether anything can be done in it, which rooms its
 * buttons lead to, and which button starts the way to the nearest room with work. The fixture
 * writes packages and XML for a small set of linked rooms; a test may put its own room and
 * gameConfig on top before it calls start(). After start() the tests query rooms and change the
 * shared record (held items, story state, owned powers, found flags). The expectations within a
 * test therefore build on one another, and their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzleAdventure/items/LocationButton.h"
#include "puzzleAdventure/locations/LocationWork.h"
#include "puzzleAdventure/support/RoomsGame.h"

using puzzleAdventure::locations::LocationBase;

namespace {

// Nests the clips as root scene, then "room", then one named box per entry: package("attic",
// {"toVault"}) gives atticScene > room > toVault. The names are the ones the room's item XML uses.
// The boxes get no x or y and so lie on top of each other, which is enough here because no test in
// this fixture taps on them.
std::string package(const std::string& name, const std::vector<std::string>& clips) {
    std::string m = "<package name=\"" + name + "\" root=\"" + name +
                    "Scene\"><shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/>"
                    "</shape><clip class=\"Thing\"><child symbol=\"Box\"/></clip><clip class=\"Room\">";
    for (const auto& clip : clips) m += "<child symbol=\"Thing\" name=\"" + clip + "\"/>";
    return m + "</clip><clip class=\"" + name + "Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>";
}

std::string button(const std::string& name, const std::string& target) {
    return "<item name=\"" + name + "\" class=\"puzzleAdventure.items.LocationButton\"><target>" + target +
           "</target></item>";
}

// hall → attic, cellar (in that item order: cellar first); attic and cellar → vault, which has a
// thing to take; cellar ↔ hall is a cycle; the tower opens from story state 5 and is a dead end.
class WorkQueriesTest : public ::testing::Test, public test::RoomsGame {
protected:
    // Only writes the data; the game begins with start() in the test body. That gap is what lets a
    // test replace gameConfig or add a room first.
    WorkQueriesTest() {
        for (const auto& [room, clips] : std::vector<std::pair<std::string, std::vector<std::string>>>{
                 {"hall", {"toCellar", "toAttic", "toTower", "lock", "riddle"}},
                 {"cellar", {"toVault", "toHall"}},
                 {"attic", {"toVault"}},
                 {"vault", {"coin"}},
                 {"tower", {}},
                 {"lab", {"mortar", "shelf"}}})
            dir.write(room + "/package.xml", package(room, clips));
        put("inventory", R"(<inventory><i><item name="coin"/><item name="key"/><item name="pestle"/><item name="herbs"/>
            <item name="bookRed"/></i></inventory>)");
        // The tower alone carries a story state limit, so the other rooms are neighbours from the
        // beginning. No button leads to the lab, which keeps its items out of the route tests.
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="cellar" swfPath="cellar" class="puzzleAdventure.locations.LocationBase"/>
            <room id="attic" swfPath="attic" class="puzzleAdventure.locations.LocationBase"/>
            <room id="vault" swfPath="vault" class="puzzleAdventure.locations.LocationBase"/>
            <room id="tower" swfPath="tower" class="puzzleAdventure.locations.LocationBase" avialableFromState="5"/>
            <room id="lab" swfPath="lab" class="puzzleAdventure.locations.LocationBase"/>
          </rooms>)");
        // The lock and the riddle differ only in the name they wait for: "key" is in the inventory
        // list above, "unknown" is not, so no held item ever moves the riddle on.
        put("hall", "<items><b>" + button("toCellar", "cellar") + button("toAttic", "attic") +
                        button("toTower", "tower") + R"(</b><i>
            <item name="lock" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="key"/>
              <state label="final"/></item>
            <item name="riddle" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
              <state label="final"/></item></i></items>)");
        put("cellar", "<items><b>" + button("toVault", "vault") + button("toHall", "hall") + "</b></items>");
        put("attic", "<items><b>" + button("toVault", "vault") + "</b></items>");
        put("vault", R"(<items><i><item name="coin" class="puzzleAdventure.items.MovedToInventoryItem"/></i></items>)");
        put("tower", "<items/>");
        // The mortar's state names pestle and herbs, but its inventoryItems list only the herbs,
        // which leaves the pestle as the tool. The shelf starts with an empty activator list and
        // is full with the one book it takes.
        put("lab", R"(<items><i><item name="mortar" class="puzzleAdventure.items.CompositeItem">
              <state label="initial" nextStateActivator="pestle,herbs"/><state label="final"/>
              <inventoryItems items="herbs"/><foundItems items="salve"/></item>
            <item name="shelf" class="puzzleAdventure.items.ActivatedItem"><activator>bookRed</activator>
              <state label="initial" activators=""/><state label="full" activators="bookRed"/></item>
          </i></items>)");
    }
    // Keeps the order of the given rooms, so comparing the result checks the order of the
    // neighbours and not just which ones are there.
    static std::vector<std::string> ids(const std::vector<std::shared_ptr<LocationBase>>& rooms) {
        std::vector<std::string> out;
        for (const auto& r : rooms) out.push_back(r->getId());
        return out;
    }
};

}  // namespace

TEST_F(WorkQueriesTest, workIsAThingToTakeOrAStateTheInventoryCanMoveOn) {
    start();
    EXPECT_TRUE(room("vault")->canDoAnything()) << "a thing to take, also in a closed room";
    // The attic has nothing but a button to the vault: a way out is not counted as work. The same
    // holds for the three buttons of the hall below.
    EXPECT_FALSE(room("attic")->canDoAnything());
    EXPECT_FALSE(room("hall")->canDoAnything()) << "the lock waits for a key nobody holds; the riddle for nothing";
    record->getInventoryData()->addItem("key");
    EXPECT_TRUE(room("hall")->canDoAnything()) << "the key moves the lock on";
}

// The mortar grinds the herbs with the pestle: the herbs alone are no work, though the state
// names them; the shelf is work once a book it takes is held.
TEST_F(WorkQueriesTest, aCompositeNeedsItsToolAndAReceptacleOneOfItsItems) {
    start();
    auto* held = record->getInventoryData();
    held->addItem("herbs");
    EXPECT_FALSE(room("lab")->canDoAnything());
    held->addItem("pestle");
    EXPECT_TRUE(room("lab")->canDoAnything());
    // Both mortar items have to go before the book comes, otherwise the last check could pass on
    // the mortar and would say nothing about the shelf.
    held->removeItem("pestle");
    held->removeItem("herbs");
    held->addItem("bookRed");
    EXPECT_TRUE(room("lab")->canDoAnything());
}

// The answer follows the order of the hall's buttons, and the limit is inclusive: with
// avialableFromState="5" the tower joins the list at state 5 itself.
TEST_F(WorkQueriesTest, neighboursAreTheEnabledButtonsToRoomsOpenAtTheStoryState) {
    start();
    EXPECT_EQ(ids(room("hall")->work().getNeighbours()), (std::vector<std::string>{"cellar", "attic"}))
        << "the tower opens later";
    record->setState(5);
    EXPECT_EQ(ids(room("hall")->work().getNeighbours()), (std::vector<std::string>{"cellar", "attic", "tower"}));
    // The second argument names rooms to leave out. The cellar's buttons lead to the vault and the
    // hall, so without the hall only the vault remains.
    EXPECT_EQ(ids(room("cellar")->work().getNeighbours(true, {room("hall").get()})),
              (std::vector<std::string>{"vault"}));
}

// Two rooms without work lead to the vault: the route goes through the one first in the sorted
// room ids (attic), though the cellar's button comes first in the hall.
TEST_F(WorkQueriesTest, theRouteTakesTheFirstStepTowardTheNearestRoomWithWork) {
    start();
    auto way = room("hall")->work().getWayToNextLocation();
    ASSERT_TRUE(way);
    EXPECT_EQ(way->getName(), "toAttic");
    // The vault is one step from the cellar, so the cellar's own button is the answer.
    EXPECT_EQ(room("cellar")->work().getWayToNextLocation()->getName(), "toVault");

    // Nothing to do anywhere: the cycle through the hall and the cellar ends with no answer.
    dynamic_cast<puzzleAdventure::items::ItemBase&>(*room("vault")->getItem("coin")).getSaveData()->setFound(true);
    // With the coin found, no work is left in reach: the hall's lock still lacks its key, and the
    // cellar, attic and vault have nothing else to do.
    EXPECT_FALSE(room("hall")->work().getWayToNextLocation());
    EXPECT_FALSE(room("tower")->work().getWayToNextLocation()) << "no way out, no close button";
}

// The brain device is work like a thing to take; a patient is work once its power is owned.
TEST_F(WorkQueriesTest, theDeviceIsWorkAndAPatientOnceItsPowerIsOwned) {
    dir.write("ward/package.xml", package("ward", {"brain", "patient"}));
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="ward" swfPath="ward" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    put("ward", R"(<items><i><item name="brain" class="puzzleAdventure.items.GetPowerItem"/>
        <item name="patient" class="puzzleAdventure.items.UsePowerItem">
          <state label="initial" nextStateActivator="power2,power1"/><state label="final"/></item></i></items>)");
    withPanel();
    withPowerButton();
    start();
    EXPECT_TRUE(room("ward")->canDoAnything()) << "the device to collect";
    dynamic_cast<puzzleAdventure::items::ItemBase&>(*room("ward")->getItem("brain")).getSaveData()->setFound(true);
    EXPECT_FALSE(room("ward")->canDoAnything()) << "no power yet";
    // Carrying an item called power1 must not count. Powers are kept apart from the inventory in
    // the record, and only addPower() below makes the patient treatable.
    record->getInventoryData()->addItem("power1");
    EXPECT_FALSE(room("ward")->canDoAnything()) << "a power is owned, not carried";
    // The patient lists "power2,power1" and only power1 is owned. Any one name is enough here,
    // unlike the mortar, which needs its whole list.
    record->addPower("power1");
    EXPECT_TRUE(room("ward")->canDoAnything()) << "one of the names is enough";
}

// Every kind answers the same question for itself: which step of the work query it offers work
// at, given what is held. The answers, per item: "take", "use" or "" (none).
TEST_F(WorkQueriesTest, eachKindAnswersTheWorkStepItselfGivenWhatIsHeld) {
    // Puts one item of each tested sort into a single room, so that one pass over the room's items
    // gives a whole row of answers.
    dir.write("store/package.xml", package("store", {"coin", "lever", "lock", "riddle", "mortar", "shelf", "toVault"}));
    put("gameConfig", R"(<rooms default="hall">
        <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
        <room id="vault" swfPath="vault" class="puzzleAdventure.locations.LocationBase"/>
        <room id="store" swfPath="store" class="puzzleAdventure.locations.LocationBase"/>
      </rooms>)");
    put("store", R"(<items><i>
        <item name="coin" class="puzzleAdventure.items.MovedToInventoryItem"/>
        <item name="lever" class="puzzleAdventure.items.StatedItem"><state label="initial"/><state label="final"/></item>
        <item name="lock" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="lamp,key"/>
          <state label="final"/></item>
        <item name="riddle" class="puzzleAdventure.items.StatedItem"><state label="initial" nextStateActivator="unknown"/>
          <state label="final"/></item>
        <item name="mortar" class="puzzleAdventure.items.CompositeItem">
          <state label="initial" nextStateActivator="pestle,herbs"/><state label="final"/>
          <inventoryItems items="herbs"/><foundItems items="salve"/></item>
        <item name="shelf" class="puzzleAdventure.items.ActivatedItem"><activator>bookRed</activator>
          <state label="initial" activators=""/><state label="full" activators="bookRed"/></item>
        <item name="toVault" class="puzzleAdventure.items.LocationButton"><target>vault</target></item>
      </i></items>)");
    start();
    using Step = puzzleAdventure::items::IDynamicItem::WorkStep;
    // Asks each item, in the room's item order, about four steps and joins the hits. An item that
    // answered two steps would show up as "takeuse". "go" stands in no expected row, so the table
    // also checks that no item here offers the minigame or hidden object step.
    auto answers = [&](const puzzleAdventure::data::InventoryData* held) {
        std::vector<std::string> out;
        for (const auto& item : room("store")->getItemsArrInstant()) {
            std::string step;
            if (item->offersWork(Step::take, held)) step += "take";
            if (item->offersWork(Step::use, held)) step += "use";
            if (item->offersWork(Step::minigame, held) || item->offersWork(Step::hiddenObjectScene, held)) step += "go";
            out.push_back(step);
        }
        return out;
    };
    using V = std::vector<std::string>;
    // The lever's state needs no activator, so it is "use" in every row. With "key" held the
    // lock's "lamp,key" is met by one of its names, while the mortar stays empty for herbs or
    // pestle alone and answers "use" only for both. The button to the vault leads to work
    // elsewhere but offers none itself.
    const struct {
        std::vector<std::string> held;
        V expected;  // coin, lever, lock, riddle, mortar, shelf, toVault
    } cases[] = {
        {{}, {"take", "use", "", "", "", "", ""}},
        {{"key"}, {"take", "use", "use", "", "", "", ""}},
        {{"herbs"}, {"take", "use", "", "", "", "", ""}},
        {{"pestle"}, {"take", "use", "", "", "", "", ""}},
        {{"pestle", "herbs"}, {"take", "use", "", "", "use", "", ""}},
        {{"bookRed"}, {"take", "use", "", "", "", "use", ""}},
    };
    auto* inventory = record->getInventoryData();
    for (const auto& c : cases) {
        // All cases share one inventory, so what an earlier row added is taken out first. A new
        // item name used in the table has to be added to this list too, or it stays held in the
        // following rows.
        for (const char* name : {"key", "herbs", "pestle", "bookRed"}) inventory->removeItem(name);
        for (const auto& name : c.held) inventory->addItem(name);
        std::string label;
        for (const auto& name : c.held) label += name + " ";
        EXPECT_EQ(answers(inventory), c.expected) << "holding: " << label;
    }
    // A null inventory is accepted and gives the same answers as empty hands.
    EXPECT_EQ(answers(nullptr), (V{"take", "use", "", "", "", "", ""})) << "no inventory: only what needs nothing";
    // leadsTo() gives the target room itself for a button and null for an item that leads nowhere.
    EXPECT_EQ(room("store")->getItem("toVault")->leadsTo(), room("vault"));
    EXPECT_FALSE(room("store")->getItem("lock")->leadsTo());
}
