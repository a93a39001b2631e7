/*
 * Checks the carried-item model first against a small rules document held in strings, then against
 * the sample content on disk. The fixture puts the documents into the shared DataMgr, builds a
 * model, drains the frame queue, and then collects change and page events in lists that the tests
 * compare. DataMgr, SaveMgr, the id generator and the queue are singletons that outlast a test, so
 * numbering is cleared before a build and the restart and reload tests first remove the
 * "settings0" storage. Stored records name items by number, so a record only makes sense once the
 * rules have been numbered in the same order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/NameList.h"

using platform::Value;
using puzzleAdventure::data::FullSave;
using puzzleAdventure::data::InventoryData;
using puzzleAdventure::data::InventoryItemData;
using puzzleAdventure::items::ItemBase;
using puzzleAdventure::tools::OnFrameFuncCaller;
using puzzleAdventure::tools::UniqueIDGenerator;
using sdk::managers::SaveMgr;
using Target = InventoryItemData::Target;
using Names = std::vector<std::string>;

namespace {

// One rule of each kind; "Locket" holds its own pictures, "AmuletBand" collects gems.
const char* kRules = R"(<inventory>
  <items>
    <item name="key" class="puzzleAdventure.data.InventoryItemData">
      <removedAfterInteractionWith>door, drawer</removedAfterInteractionWith>
    </item>
    <item name="coin" class="puzzleAdventure.data.InventoryItemData">
      <removedAfterInteractionWithOneOf>slot,jar</removedAfterInteractionWithOneOf>
    </item>
    <item name="rope" class="puzzleAdventure.data.InventoryItemData">
      <stayOnMouseAfterInteraction>well,tree</stayOnMouseAfterInteraction>
      <stayOnMouseWhileInteraction>bell</stayOnMouseWhileInteraction>
    </item>
    <item name="lamp" class="puzzleAdventure.data.InventoryItemData">
      <allwaysStayOnMouseAfterInteraction>stove</allwaysStayOnMouseAfterInteraction>
      <descriptions>An oil lamp.</descriptions>
    </item>
    <item name="plumbLine" class="puzzleAdventure.data.InventoryItemData"/>
    <item name="AmuletBand" class="puzzleAdventure.data.InventoryItemData"><thisSpecialItem>false</thisSpecialItem></item>
    <item name="Locket" class="puzzleAdventure.data.InventoryItemData"><thisSpecialItem>yes</thisSpecialItem></item>
    <item name="gemRed" class="puzzleAdventure.data.InventoryItemData"/>
    <item name="gemBlue" class="puzzleAdventure.data.InventoryItemData"/>
    <item name="photo" class="puzzleAdventure.data.InventoryItemData"/>
    <item name="KEY" class="puzzleAdventure.data.InventoryItemData"/>
  </items>
  <interactions>
    <interaction><component>rope</component><component>coin</component><result>plumbLine</result></interaction>
  </interactions>
  <frameItems>
    <frameItem name="AmuletBand"><frame itemname="gemRed" name="red"/><frame itemname="gemBlue" name="finish"/></frameItem>
    <frameItem name="Locket"><frame itemname="Locket" name="empty"/><frame itemname="photo" name="withPhoto"/></frameItem>
  </frameItems>
</inventory>)";

// Just two items have a display name here, so the tests can also see that an item without an entry
// gets an empty one.
const char* kNames =
    R"(<items><item id="key" display_name="Brass key"/><item id="lamp" display_name="Oil lamp"/></items>)";
// The lamp has no page, so obtaining it sends nothing. The entry for plumbLine shows that the
// result of a combination counts as obtained too.
const char* kBookEvents = R"(<bookEvents><itemObtained>
  <item name="key" pageId="page_key"/><item name="plumbLine" pageId="page_line"/>
</itemObtained></bookEvents>)";

// Replaces the sound hook without calling the base, so a combination plays nothing and leaves the
// name of its result in a list instead.
class HeardInventory : public InventoryData {
public:
    using InventoryData::InventoryData;
    Names sounds;

protected:
    void playCombinationSound(const std::string& result) override { sounds.push_back(result); }
};

// DataMgr keeps the entry under its name after the test ends, which is why the fixture sets its
// documents again for each test.
void put(const std::string& name, const std::string& text) {
    sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
}

// The size is read again before each step, so work that a running step adds to the queue is done
// as well before this returns.
void runQueue() {
    auto& queue = OnFrameFuncCaller::getInstance();
    while (queue.size() > 0) queue.step();
}

class InventoryDataTest : public ::testing::Test {
protected:
    // The order matters: ids are cleared first so that numbering starts at 1, and the documents
    // are in DataMgr before build reads the rules from there. The page listener hangs on the
    // global event manager, so it hears pages from whichever model sends them, not just the
    // fixture's own.
    InventoryDataTest() {
        UniqueIDGenerator::clearIds();
        put("inventory", kRules);
        put("inventoryItemsNames", kNames);
        put("bookEvents", kBookEvents);
        pages_ = sdk::managers::GlobalEventMgr::GetInstance().listen(InventoryData::ADD_BOOK_PAGE, listener_,
                                                                     [this](platform::Event& e) {
                                                                         // An event of another type gives null here and is
                                                                         // ignored. The payload is the page id, such as
                                                                         // "page_key".
                                                                         if (auto* t = e.as<sdk::events::EventTrans>())
                                                                             pages.push_back(t->data().asString());
                                                                     });
        build(inventory);
    }
    // The source is static in ItemBase and would otherwise outlast a test that installed the drag.
    ~InventoryDataTest() override { ItemBase::setMouseItemSource(nullptr); }

    // Also used for models that a test creates itself. The change listener is added after the
    // queue has run dry, so the list starts with what happens after the build. The handle kept is
    // that of the model built last.
    void build(InventoryData& model) {
        model.initItems(sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("inventory")));
        runQueue();
        changes_ = model.listen(InventoryData::ITEMS_CHANGED, listener_, [this](platform::Event& e) {
            if (auto* t = e.as<sdk::events::EventTrans>()) changes.push_back(t->data().asBool());
        });
    }
    // Gives the model's own record, not a copy: use counts and used-up entries stay in it for
    // later calls in the same test.
    InventoryItemData& rules(const std::string& name) {
        auto* found = inventory.getItemData(name);
        EXPECT_TRUE(found) << name;
        return *found;
    }
    // A target that takes the item unless told otherwise. The other fields keep their defaults;
    // tests that need an activator or a minigame button set them afterwards.
    static Target at(const std::string& name, bool accepts = true) {
        Target t;
        t.name = name;
        t.accepts = accepts;
        return t;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the framework
    // exists before the model and goes after it.
    test::Framework fw;
    HeardInventory inventory{"settings0"};
    // One entry for each announced change; the value is the animation flag carried by the event.
    std::vector<bool> changes;
    Names pages;

private:
    // Declared after the two lists that the callbacks write to, and therefore destroyed before
    // them.
    sdk::core::BaseObject listener_;
    platform::ListenerHandle pages_, changes_;
};

}  // namespace

TEST_F(InventoryDataTest, theRulesGiveRecordsNumbersAndNames) {
    // Numbered first, in document order; a second "KEY" is the first one.
    EXPECT_EQ(UniqueIDGenerator::getObjectId("key", UniqueIDGenerator::ID_ITEM), "1");
    EXPECT_EQ(UniqueIDGenerator::getObjectId("photo", UniqueIDGenerator::ID_ITEM), "10");
    // An unknown name gets the next free number. There are ten different names in the rules, so 11
    // shows that the second "KEY" used up none.
    EXPECT_EQ(UniqueIDGenerator::getObjectId("next", UniqueIDGenerator::ID_ITEM), "11");
    EXPECT_TRUE(fw.log.contains("Inventory item \"KEY\" is named twice; the first one is kept."));
    EXPECT_EQ(inventory.getAllItemData().size(), 10u);
    // Pointers are compared: both spellings have to lead to the same record, not to equal ones.
    EXPECT_EQ(inventory.getItemData("Key"), inventory.getItemData("key")) << "case is not minded";
    EXPECT_FALSE(inventory.getItemData(""));
    EXPECT_FALSE(inventory.getItemData("spoon"));

    // The text is a list of fields parted by "%%". The fourth is the use count, the fifth is 1 for
    // plain items and 0 for the special band, the sixth is the frame name and the seventh holds
    // the targets already counted. For a fresh item the last two are empty, which is why the text
    // ends in separators.
    const struct {
        const char* name;
        const char* displayName;
        bool special;
        const char* text;
    } cases[] = {
        {"key", "Brass key", false, "0%%0%%0%%0%%1%%%%"},
        {"lamp", "Oil lamp", false, "0%%0%%0%%0%%1%%%%"},
        {"coin", "", false, "0%%0%%0%%0%%1%%%%"},
        {"AmuletBand", "", true, "0%%0%%0%%0%%0%%%%"},  // "false" is a text too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules(c.name).getDisplayName(), c.displayName);
        EXPECT_EQ(rules(c.name).isSpecialItem(), c.special);
        EXPECT_EQ(rules(c.name).serialize(), c.text);
    }
    EXPECT_EQ(rules("lamp").getDescriptions(), "An oil lamp.");
}

// Carrying and obtaining are kept apart: a second key neither joins the list nor announces a
// change, yet its page is sent again. The lamp sends none, so two page entries remain from three
// additions.
TEST_F(InventoryDataTest, anItemIsCarriedOnceAndEachObtainingSendsItsPage) {
    inventory.addItem("key", true);
    inventory.addItem("lamp");
    inventory.addItem("key", true);
    EXPECT_EQ(inventory.getItems(), (Names{"key", "lamp"}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "the second key changes nothing";
    EXPECT_EQ(pages, (Names{"page_key", "page_key"}));

    inventory.addItem("spoon");
    EXPECT_TRUE(fw.log.contains("Inventory item \"spoon\" is not in the inventory rules; nothing added."));
    // The argument is a comma-separated list, and one carried name in it is enough.
    EXPECT_TRUE(inventory.isItemInInventory("spoon,lamp"));
    EXPECT_FALSE(inventory.isItemInInventory("Lamp,rope")) << "case counts";

    // The rope is not carried, but removing it still announces a change, which gives the third
    // entry in the list below; the key gives the fourth.
    inventory.removeItem("rope");
    inventory.removeItem("key");
    EXPECT_EQ(inventory.getItems(), (Names{"lamp"}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false, false})) << "a removal always announces";
}

// Both orders run on the same model, so each round first empties the inventory and the collected
// lists.
TEST_F(InventoryDataTest, aPairCombinesInEitherOrderAndTheResultArrivesWithItsSound) {
    for (const Names& order : {Names{"rope", "coin"}, Names{"coin", "rope"}}) {
        SCOPED_TRACE(order[0]);
        // Walks a copy, because removeItem changes the carried list itself.
        for (const auto& n : Names{inventory.getItems()}) inventory.removeItem(n);
        changes.clear();
        pages.clear();
        inventory.sounds.clear();
        inventory.addItem("lamp");
        inventory.addItem(order[0]);
        // The second component completes the pair, so its own arrival is never announced. The five
        // changes expected below are the lamp, the first component, two removals and the result.
        inventory.addItem(order[1], true);
        EXPECT_EQ(inventory.getItems(), (Names{"lamp", "plumbLine"}));
        // Both sources go (each announced), the result arrives animated.
        EXPECT_EQ(changes, (std::vector<bool>{false, false, false, false, true}));
        EXPECT_EQ(inventory.sounds, Names{"plumbLine"});
        EXPECT_EQ(pages, Names{"page_line"});
    }
    Names noPair{"rope", "gemRed"};
    // The answer depends on the recipes alone: neither name is carried at this point, and the
    // known pair still gives true.
    EXPECT_FALSE(inventory.tryCombine(noPair));
    // Given in the opposite order to the sorted one, so that the sorting can be seen in the
    // caller's list.
    Names pair{"rope", "coin"};
    EXPECT_TRUE(inventory.tryCombine(pair));
    EXPECT_EQ(pair, (Names{"coin", "rope"})) << "sorted in place";
}

// The combination changes the carried list while it is walked: the drag that ends is that of
// the item combined, not of the one that moved into its place.
TEST_F(InventoryDataTest, aCombinationEndsTheDragOfTheCombinedItemOnly) {
    puzzleAdventure::items::ItemDrag::install();
    auto& drag = puzzleAdventure::items::ItemDrag::getInstance();
    auto layer = std::make_shared<platform::Sprite>();
    fw.stage->addChild(layer);
    // In both rounds the list is rope, lamp when the coin arrives. Taking out the rope moves the
    // lamp to the front, so code that looked up the dragged item by its old position would hit the
    // lamp instead.
    for (const char* carried : {"rope", "lamp"}) {
        SCOPED_TRACE(carried);
        for (const auto& n : Names{inventory.getItems()}) inventory.removeItem(n);
        inventory.addItem("rope");
        inventory.addItem("lamp");
        // The dragged item is tied to the carried one by its name alone; the sprite merely gives
        // it something to show.
        auto onCursor = std::make_shared<ItemBase>();
        onCursor->setName(carried);
        auto clip = std::make_shared<platform::Sprite>();
        layer->addChild(clip);
        onCursor->setContent(clip);
        drag.start(onCursor);
        inventory.addItem("coin");
        EXPECT_EQ(inventory.getItems(), (Names{"lamp", "plumbLine"}));
        // Dragging the rope has to end with the combination, while dragging the lamp goes on.
        EXPECT_EQ(ItemBase::getMouseItem() != nullptr, std::string(carried) == "lamp");
        // Ends the drag that is still running in the lamp round, so nothing stays on the mouse
        // after it.
        drag.stop();
    }
}

// An item listed as a frame of a carried holder goes into that holder's picture and not into the
// carried list. The change is still announced once with the item's own flag, hence true for the
// photo and false for each gem.
TEST_F(InventoryDataTest, theFrameTableChangesTheHolderItNames) {
    inventory.addItem("Locket");
    EXPECT_EQ(rules("Locket").getCurrentFrameName(), "empty") << "its own entry, and it is added";
    inventory.addItem("AmuletBand");
    changes.clear();

    inventory.addItem("photo", true);
    // The photo stands under the Locket in the frame table, so the Locket alone changes, although
    // the band is carried as well.
    EXPECT_EQ(rules("Locket").getCurrentFrameName(), "withPhoto");
    EXPECT_EQ(rules("AmuletBand").getCurrentFrameName(), "") << "the band holds no photo";
    inventory.addItem("gemRed");
    EXPECT_EQ(rules("AmuletBand").getCurrentFrameName(), "red");
    EXPECT_FALSE(rules("AmuletBand").getSimpleItem());
    inventory.addItem("gemBlue");
    // The frame name "finish" marks the holder as complete. It turns the holder into a plain item,
    // which "red" had not done.
    EXPECT_EQ(rules("AmuletBand").getCurrentFrameName(), "finish");
    EXPECT_TRUE(rules("AmuletBand").getSimpleItem()) << "a finished holder is a plain item";
    EXPECT_EQ(inventory.getItems(), (Names{"Locket", "AmuletBand"}));
    EXPECT_EQ(changes, (std::vector<bool>{true, false, false}));
}

// Only taken uses count, each entry of the list once; removal comes at "at least".
TEST_F(InventoryDataTest, usesCountOncePerTargetAfterTheTapAndRemoveAtTheListsLength) {
    InventoryItemData& key = rules("key");
    // The key needs two different uses, door and drawer. The question is asked before the use is
    // counted, so the answer includes the use asked about: at the door that makes 1 of 2.
    for (int asked = 0; asked < 3; ++asked) EXPECT_FALSE(key.mustBeRemoved(at("door")));
    EXPECT_EQ(key.getInteractionCount(), 0) << "asking counts nothing";
    key.countInteraction(at("door", false));
    key.countInteraction(at("window"));
    EXPECT_EQ(key.getInteractionCount(), 0) << "refused or unlisted uses do not count";
    key.countInteraction(at("door"));
    key.countInteraction(at("door"));
    EXPECT_EQ(key.getInteractionCount(), 1) << "the door counts once";
    // The door is already counted, so asking about it again adds nothing and the sum stays at 1.
    // The drawer would be the second use and gives 1 + 1 = 2, but only if it accepts the key.
    EXPECT_FALSE(key.mustBeRemoved(at("door")));
    EXPECT_FALSE(key.mustBeRemoved(at("drawer", false)));
    EXPECT_TRUE(key.mustBeRemoved(at("drawer")));
    EXPECT_EQ(key.serialize(), "0%%0%%0%%1%%1%%%%door");

    // A count beyond the list (an older record) still removes.
    key.restore("0%%0%%0%%5%%1%%");
    EXPECT_TRUE(key.mustBeRemoved(at("door")));

    InventoryItemData& coin = rules("coin");
    // With the "one of" rule the first accepted use of a listed target is enough, without any
    // count before it. An unnamed target matches no entry.
    EXPECT_TRUE(coin.mustBeRemoved(at("jar")));
    EXPECT_FALSE(coin.mustBeRemoved(at("jar", false)));
    EXPECT_FALSE(coin.mustBeRemoved(at("")));
}

// The rows are steps and not separate cases: the flag decides whether a matching stay entry is
// used up, and the item's record keeps that for the rows after it.
TEST_F(InventoryDataTest, theDropRulesAfterAUse) {
    auto stated = [](const std::string& name, const std::string& activator) {
        Target t = at(name);
        t.currentActivator = activator;
        return t;
    };
    // The clock is in none of the key's lists, so the answer comes from the button flag alone.
    Target button = at("clock");
    button.minigameButton = true;
    const struct {
        const char* what;
        const char* item;
        Target target;
        bool consume;
        int rule;
    } steps[] = {
        {"a minigame button keeps it", "key", button, true, InventoryItemData::DONT_DROP},
        {"a plain target drops it", "key", at("door"), true, InventoryItemData::DROP_ON_INTERACTION},
        {"asking does not use the entry up", "rope", at("tree"), false, InventoryItemData::DONT_DROP},
        {"the first stay entry", "rope", at("well"), true, InventoryItemData::DONT_DROP},
        {"the last stay entry drops", "rope", at("tree"), true, InventoryItemData::DROP_ON_INTERACTION},
        {"hidden while the bell reacts", "rope", at("bell"), false, InventoryItemData::DROP_AFTER_INTERACTION},
        {"the bell's only entry used up", "rope", at("bell"), true, InventoryItemData::DROP_ON_INTERACTION},
        {"a stove waiting for the lamp", "lamp", stated("stove", "lamp"), true, InventoryItemData::DONT_DROP},
        {"a stove waiting for another", "lamp", stated("stove", "coin"), true, InventoryItemData::DROP_ON_INTERACTION},
        {"a stove waiting for the lamp among others", "lamp", stated("stove", "coin, lamp"), true,
         InventoryItemData::DONT_DROP},
        {"a stove waiting for a name that only starts so", "lamp", stated("stove", "coin,lamps"), true,
         InventoryItemData::DROP_ON_INTERACTION},
        {"another target waiting for the lamp", "lamp", stated("pot", "lamp"), true,
         InventoryItemData::DROP_ON_INTERACTION},
    };
    // Follow the rope, whose stay list is well, tree. Asking about the tree without using it
    // leaves both entries; the well then uses one and the rope stays; the tree uses the last one
    // and the rope drops. The lamp's rule for the stove is not used up this way: it holds whenever
    // the lamp is a whole entry in the list of names the stove waits for, so "coin, lamp" matches
    // and "coin,lamps" does not.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(rules(s.item).mustBeDropped(s.target, s.consume), s.rule);
    }
    InventoryItemData& key = rules("key");
    key.countInteraction(at("door"));
    key.countInteraction(at("drawer"));
    // The button rule comes before the use count: even a key with both uses behind it stays on the
    // mouse.
    EXPECT_EQ(key.mustBeDropped(button), InventoryItemData::DONT_DROP);
    EXPECT_EQ(key.mustBeDropped(stated("stove", "key")), InventoryItemData::DROP_ON_INTERACTION) << "used up";
}

namespace {

// Owns the save record; the reference from inventory() is good only as long as this object or
// another owner keeps the record alive.
struct StartedGame {
    std::shared_ptr<FullSave> record = std::make_shared<FullSave>(FullSave::MODE_FULL, 0, false);
    InventoryData& inventory() { return *record->getInventoryData(); }
};

/// A start of the game as the loading queue makes it: numbers from nothing, the rules, the record.
StartedGame startGame() {
    StartedGame game;
    // Without this a new start would carry on from the old numbers, and the stored ones would not
    // be checked against a fresh numbering.
    UniqueIDGenerator::clearIds();
    auto& queue = OnFrameFuncCaller::getInstance();
    // Rules go in ahead of the record, because loading turns stored numbers into items of the
    // rules. Both steps refer to the local game, so the queue has to be emptied before this
    // function returns.
    queue.addRequest([&game] { InventoryData::buildFromLoadedRules(game.record->getInventoryData()); });
    queue.addRequest([&game] { game.record->load(); });
    runQueue();
    return game;
}

}  // namespace

TEST_F(InventoryDataTest, theRecordKeepsCarriedNumbersAndUseCountsAcrossARestart) {
    // Starts from empty storage, so nothing saved by another test can be read.
    SaveMgr::GetInstance().RemoveDataStorage("settings0");
    {
        // The inner scope destroys the first game, so the second one can know only what was
        // stored.
        StartedGame game = startGame();
        game.inventory().addItem("lamp");
        game.inventory().addItem("key");
        game.inventory().getItemData("key")->countInteraction(at("door"));
        game.record->saveDataAndOpenDialogs();
    }
    // Reads the storage directly to check the form itself: lamp is 4 and key is 1 by their place
    // in the rules, listed in the order they were picked up.
    Value stored = Value::newRecord();
    ASSERT_EQ(SaveMgr::GetInstance().LoadData(InventoryData::SN_INVENTORY, stored, "settings0"), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(stored.get("items").asString(), "4,1");
    EXPECT_EQ(stored.get("key").asString(), "0%%0%%0%%1%%1%%%%door");

    StartedGame again = startGame();
    InventoryData& inventory = again.inventory();
    EXPECT_EQ(inventory.getItems(), (Names{"lamp", "key"}));
    InventoryItemData& key = *inventory.getItemData("key");
    // This needs the target names in the record as well as the count. With the count of 1 alone,
    // the door would look like a second use and remove the key.
    EXPECT_FALSE(key.mustBeRemoved(at("door"))) << "the door was counted before the restart";
    ASSERT_TRUE(key.mustBeRemoved(at("drawer")));
    key.countInteraction(at("drawer"));
    inventory.removeItem("key");
    again.record->saveDataAndOpenDialogs();

    // The temporary game lives until the comparison is done, so the list it lends out is still
    // valid.
    EXPECT_EQ(startGame().inventory().getItems(), Names{"lamp"}) << "used up for good";
}

// The stored numbers give lower-case names; the list takes the rules' spelling, and reading it
// combines nothing, fills no holder and sends no page, sound or change.
TEST_F(InventoryDataTest, aReloadRestoresTheListAsStoredWithoutSideEffects) {
    SaveMgr::GetInstance().RemoveDataStorage("settings0");
    UniqueIDGenerator::clearIds();
    HeardInventory reader{"settings0"};
    // Moves the change listener to the reader, so the empty list checked below speaks for the
    // model that loads.
    build(reader);
    Value record = Value::newRecord();
    // rope and coin would combine; the band and the red gem would fill the band; 99 is unknown.
    auto number = [](const char* name) { return UniqueIDGenerator::getObjectId(name, UniqueIDGenerator::ID_ITEM); };
    // In numbers this is 3,6,99,2,8,1,3. The repeated rope is dropped without a word, and 99 alone
    // makes up the one item in the log message.
    record.set("items", number("rope") + "," + number("AmuletBand") + ",99," + number("coin") + "," + number("gemRed") +
                            "," + number("key") + "," + number("rope"));
    // The frame comes from this text and not from the red gem, which stays in the list as an item
    // of its own.
    record.set("AmuletBand", "0%%0%%0%%0%%0%%red");
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(InventoryData::SN_INVENTORY, record, "settings0"));
    changes.clear();
    pages.clear();

    EXPECT_EQ(reader.load(), SaveMgr::LOAD_DATA_OK);
    EXPECT_EQ(reader.getItems(), (Names{"rope", "AmuletBand", "coin", "gemRed", "key"}));
    EXPECT_EQ(reader.getItemData("AmuletBand")->getCurrentFrameName(), "red");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(pages.empty());
    EXPECT_TRUE(reader.sounds.empty());
    EXPECT_TRUE(fw.log.contains("1 carried item(s) of the record are not in the inventory rules; left out."));
}

namespace {

// The test data folder comes from the build as a macro; the sample content is found relative to
// it.
const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/basegame/xml/";

// Nodes in pugixml merely point into their document, so the document is handed over as a shared
// pointer along with its root element.
std::shared_ptr<sdk::data::Xml> sampleDocument(const std::string& path) {
    auto doc = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(doc->load_file((kSample + path).c_str())) << path;
    return std::make_shared<sdk::data::Xml>(doc, doc->document_element());
}

}  // namespace

// The sample's rules hold one case of every rule, on the names its rooms use, and a display
// name for every item in each language.
TEST_F(InventoryDataTest, theSampleRulesHoldEveryKindOfRule) {
    sdk::managers::DataMgr::GetInstance().SetData("inventory", sampleDocument("inventory.xml"));
    for (const char* language : {"", "FR/", "DE/"}) {
        SCOPED_TRACE(language);
        auto strings = sampleDocument(std::string("strings/") + language + "stringsSE.xml");
        // The names are one part of a larger strings file. Taking out its items element gives the
        // same shape as the short names document above.
        sdk::managers::DataMgr::GetInstance().SetData(
            "inventoryItemsNames", strings->wrap(strings->node().child("inventoryItemsNames").child("items")));
        UniqueIDGenerator::clearIds();
        HeardInventory sample{"settings0"};
        build(sample);
        for (const auto& record : sample.getAllItemData())
            EXPECT_FALSE(record->getDisplayName().empty()) << record->getName();
    }
    HeardInventory sample{"settings0"};
    UniqueIDGenerator::clearIds();
    build(sample);
    for (const char* room : {"hallway", "study", "landing"}) {
        auto file = sampleDocument(std::string("rooms/") + room + ".xml");
        // The look-up ignores case, so this finds missing items but not a different spelling.
        for (pugi::xpath_node taken : file->node().select_nodes("//addedItemName"))
            EXPECT_TRUE(sample.getItemData(taken.node().text().get())) << room << " gives an item the rules lack";
    }

    // The key: two different uses, the second removes it.
    InventoryItemData& key = *sample.getItemData("key");
    EXPECT_FALSE(key.mustBeRemoved(at("door")));
    key.countInteraction(at("door"));
    EXPECT_TRUE(key.mustBeRemoved(at("drawer")));
    // The lamp stays after the globe, is hidden while the mirror reacts; the rope stays after the
    // music box that waits for it; the coin goes on the first of its two targets.
    InventoryItemData& lamp = *sample.getItemData("lamp");
    EXPECT_EQ(lamp.mustBeDropped(at("globe")), InventoryItemData::DONT_DROP);
    // Asked without using the entry up, as is done while the target is still reacting.
    EXPECT_EQ(lamp.mustBeDropped(at("mirror"), false), InventoryItemData::DROP_AFTER_INTERACTION);
    Target musicBox = at("musicBox");
    musicBox.currentActivator = "rope";
    EXPECT_EQ(sample.getItemData("rope")->mustBeDropped(musicBox), InventoryItemData::DONT_DROP);
    EXPECT_TRUE(sample.getItemData("coin")->mustBeRemoved(at("portrait")));
    // The pair, and the special holder that takes the gem into its picture.
    sample.addItem("rope");
    sample.addItem("coin", true);
    EXPECT_EQ(sample.sounds, Names{"plumbLine"});
    // The medallion has a frame entry for itself, so it shows "empty" on arrival. The gem then
    // fills it and is not listed, which leaves two carried items at the end.
    sample.addItem("medallion");
    EXPECT_TRUE(sample.getItemData("medallion")->isSpecialItem());
    EXPECT_EQ(sample.getItemData("medallion")->getCurrentFrameName(), "empty");
    sample.addItem("gem");
    EXPECT_EQ(sample.getItemData("medallion")->getCurrentFrameName(), "finish");
    EXPECT_EQ(sample.getItems(), (Names{"plumbLine", "medallion"}));
}

// Read before its rules exist, the record cannot be understood: it is written back as stored,
// taken in once the rules come, and never written once the record is destroyed.
TEST_F(InventoryDataTest, aRecordReadBeforeItsRulesIsKeptAsStored) {
    SaveMgr::GetInstance().RemoveDataStorage("settings0");
    Value record = Value::newRecord();
    // The numbers fit the fixture's rules, where 4 is the lamp and 1 the key.
    record.set("items", "4,1");
    record.set("key", "0%%0%%0%%1%%1%%%%door");
    ASSERT_TRUE(SaveMgr::GetInstance().SaveData(InventoryData::SN_INVENTORY, record, "settings0"));
    // Reads past the model into a fresh value, so it shows what is really stored.
    auto stored = [] {
        Value out = Value::newRecord();
        SaveMgr::GetInstance().LoadData(InventoryData::SN_INVENTORY, out, "settings0");
        return out.get("items").asString() + " " + out.get("key").asString();
    };

    HeardInventory early{"settings0"};
    early.load();
    EXPECT_TRUE(early.getItems().empty());
    // The list is empty at this point; writing that out would wipe the player's items.
    early.save();
    EXPECT_EQ(stored(), "4,1 0%%0%%0%%1%%1%%%%door");
    // Nothing is loaded a second time: the record kept from the early load is taken in during this
    // build.
    build(early);
    EXPECT_EQ(early.getItems(), (Names{"lamp", "key"}));
    EXPECT_EQ(early.getItemData("key")->getInteractionCount(), 1);
    early.destroy();
    // Without a guard a save after destroy could replace the good record with an empty one.
    early.save();
    EXPECT_EQ(stored(), "4,1 0%%0%%0%%1%%1%%%%door");
}

// Every item of the sample's rules comes from somewhere in its rooms, and every target a rule
// names waits, in one of its states, for that very item: a rule on a target that never takes the
// item could never be played.
TEST_F(InventoryDataTest, everySampleItemHasASourceAndEveryTargetOfItsRulesWaitsForIt) {
    using Set = std::set<std::string>;
    // Entries can be paths; just the part after the last dot counts, so "room.desk.drawer" gives
    // "drawer" and a name without a dot stays whole.
    auto split = [](const std::string& text) {
        Set names;
        for (const std::string& entry : sdk::utils::NameList::split(text, {.trim = true, .keepEmpty = false}))
            names.insert(entry.substr(entry.rfind('.') == std::string::npos ? 0 : entry.rfind('.') + 1));
        return names;
    };
    Set sources;
    std::map<std::string, Set> waitsFor;  // target -> the items one of its states waits for
    std::vector<std::string> rooms;
    // The base game's rooms, scenes, minigames and close-ups, and the bonus chapter's rooms, minigames and close-ups.
    for (const char* folder :
         {"rooms", "rooms/hiddenObj", "rooms/minigames", "rooms/puzzleFrames", "../../Brimwald/xml/rooms",
          "../../Brimwald/xml/rooms/minigames", "../../Brimwald/xml/rooms/puzzleFrames"})
        for (const auto& entry : std::filesystem::directory_iterator(kSample + folder))
            if (entry.path().extension() == ".xml")
                rooms.push_back(std::string(folder) + "/" + entry.path().filename().string());
    // All rooms are read before any rule is checked, because a target or a source may stand in a
    // file that comes later.
    for (const std::string& room : rooms) {
        auto file = sampleDocument(room);
        for (pugi::xpath_node n : file->node().select_nodes(
                 "//addedItemName | //item/inventory | /items/inventory | /items/inventoryOnClose"))
            sources.insert(n.node().text().get());
        for (pugi::xpath_node n : file->node().select_nodes("//foundItems/@items"))
            for (const std::string& name : split(n.attribute().value())) sources.insert(name);
        for (pugi::xpath_node n : file->node().select_nodes("//item[@name]")) {
            // Targets with the same name in several files share one set, so it holds what any of
            // them waits for in any state.
            Set& waits = waitsFor[n.node().attribute("name").value()];
            // A missing attribute reads as empty text in pugixml and adds no names.
            for (pugi::xml_node state : n.node().children("state"))
                for (const char* attribute : {"nextStateActivator", "activators"})
                    for (const std::string& name : split(state.attribute(attribute).value())) waits.insert(name);
            for (pugi::xml_node activator : n.node().children("activator")) waits.insert(activator.text().get());
        }
    }
    auto rules = sampleDocument("inventory.xml");
    // An item made by combining needs no room that gives it.
    for (pugi::xpath_node n : rules->node().select_nodes("//interaction/result")) sources.insert(n.node().text().get());
    for (pugi::xpath_node n : rules->node().select_nodes("//item[@name]")) {
        const std::string item = n.node().attribute("name").value();
        EXPECT_TRUE(sources.count(item)) << "nothing in the rooms gives \"" << item << "\"";
        // The constants are the element names of the rules. An item without such an element adds
        // no targets, while a target found in no room gets an empty set from the map and fails the
        // check.
        for (const char* rule : {InventoryItemData::PARAM_REMOVED_AFTER, InventoryItemData::PARAM_REMOVED_AFTER_ONE,
                                 InventoryItemData::PARAM_STAY_AFTER, InventoryItemData::PARAM_STAY_WHILE,
                                 InventoryItemData::PARAM_ALLWAYS_STAY_AFTER})
            for (const std::string& target : split(n.node().child(rule).text().get()))
                EXPECT_TRUE(waitsFor[target].count(item))
                    << "\"" << item << "\": " << rule << " names \"" << target << "\", which never waits for it";
    }
}
