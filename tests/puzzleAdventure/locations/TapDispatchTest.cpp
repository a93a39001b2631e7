/*
 * Taps at fixed stage points are fed to a location view, and the tests check which item takes each
 * one. The fixture draws four overlapping or nested boxes, ties a scripted item to each, and hands
 * them to the view through a location. Items write the taps they receive to a shared log, while
 * the view's click events go to a second list, so a test can compare who was asked, who took the
 * tap and what was announced. Later tests add a carried item, a profile inventory and a tutorial
 * bubble, each of which changes the outcome of the same taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::items::ItemBase;
using puzzleAdventure::locations::LocationBase;
using puzzleAdventure::locations::LocationViewBase;

namespace {

// An item that says what it is asked and records the taps it is given.
class TapItem : public ItemBase {
public:
    // The log is held by reference, so the vector passed in must outlive the item.
    TapItem(std::string n, std::vector<std::string>& log) : log_(log) { name = std::move(n); }
    bool isAvailable() const override { return available; }
    // The argument is ignored: the answer is the flag the test set, whether or not anything is
    // being carried.
    bool isCorrectMouseItem(bool = false) override { return accepts; }
    bool hasWrongClickMessage() const override { return remark; }
    // The tap is logged before it is refused, so an unavailable item still leaves a trace.
    // Returning false lets the view try the item below: with "high" unavailable, the log reads
    // "high (unavailable)", then "low".
    bool onMouseUpEvent(platform::Event* = nullptr) override {
        log_.push_back(name + (available ? "" : " (unavailable)"));
        return available;
    }
    bool available = true, accepts = true, remark = false;

private:
    std::vector<std::string>& log_;
};

// Exposes just enough of the location's inner state to fill it without a content package.
class TapLocation : public LocationBase {
public:
    TapLocation() {
        id = "hall";
        freeMode = true;  // no bus traffic besides the view's own events
    }
    /// As in a game: the tutorial's gate applies.
    void inGame() { freeMode = false; }
    // Items go into a single group, and the group order must name that group too. Calls append to
    // the group rather than replace it. The fixture's list order (low, high, chest, lid) differs
    // from the drawing order, where "high" is added to the room last.
    void put(const std::vector<std::shared_ptr<TapItem>>& items) {
        auto& list = hItemByGroups["items"];
        for (const auto& item : items) list.push_back(item);
        aGroupsOrder = {"items"};
    }
};

// A view whose profile inventory the test hands it.
class InventoryView : public LocationViewBase {
public:
    using LocationViewBase::LocationViewBase;
    // Null unless a test sets it, so the other tests run without a profile inventory. The view
    // does not own it.
    puzzleAdventure::data::InventoryData* inventory = nullptr;

protected:
    puzzleAdventure::data::InventoryData* profileInventory() const override { return inventory; }
};

// The rectangle is drawn from the clip's own origin and the clip is then moved, so x and y are in
// the parent's coordinates. The lid, placed at (50, 50) inside the chest at (300, 100), therefore
// covers 350 to 400 across and 150 to 200 down on the stage.
std::shared_ptr<platform::Sprite> box(double x, double y, double w, double h) {
    auto clip = std::make_shared<platform::Sprite>();
    auto shape = std::make_shared<platform::Shape>();
    shape->graphics().beginFill(0x336699, 1);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    clip->addChild(shape);
    clip->setPosition(x, y);
    return clip;
}

class TapDispatchTest : public ::testing::Test {
public:
    TapDispatchTest() {
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        fw.stage->addChild(layer);
        auto timeline = std::make_shared<platform::TimelineData>();
        timeline->totalFrames = 1;
        auto room = std::make_shared<platform::MovieClip>(timeline);
        room->setName("room");
        scene->addChild(room);
        // low and high overlap at (150, 150); the chest encloses the lid.
        room->addChild(clip("low", box(100, 100, 100, 100)));
        room->addChild(clip("chest", box(300, 100, 200, 200)));
        chestClip->addChild(clip("lid", box(50, 50, 50, 50)));
        room->addChild(clip("high", box(130, 130, 100, 100)));
        // All items share one log, which is what makes the order of taps across items visible.
        for (const char* name : {"low", "high", "chest", "lid"}) items.push_back(std::make_shared<TapItem>(name, log));
        // The location is filled before setParams hands it to the view below.
        location->put(items);
        auto made = std::make_shared<InventoryView>(scene, platform::record({{"parentContent", layer}}));
        // A second, typed pointer to the view, kept because the inventory field is not part of
        // LocationViewBase.
        inventoryView = made.get();
        view = made;
        view->setParams(location.get());
        for (const auto& item : items) item->setContent(clips[item->getName()]);
        view->show(false);
        for (const char* type : {LocationViewBase::ITEM_CLICKED, LocationViewBase::WITH_ITEM_CLICKED})
            view->addEventListener(type, platform::Handler::fn([this, type](platform::Event& e) {
                                       // An event may carry no item, as with a tap on empty
                                       // scenery; it is then recorded as "none" so that it still
                                       // shows up in the list.
                                       auto* t = dynamic_cast<sdk::events::EventTrans*>(&e);
                                       auto* item = t ? t->data().objectAs<ItemBase>().get() : nullptr;
                                       events.push_back(std::string(type) + " " + (item ? item->getName() : "none"));
                                   }));
    }
    ~TapDispatchTest() override {
        // The source is static and would outlive the fixture. A lambda left in it would keep its
        // tool alive, with a reference to a log that is gone.
        ItemBase::setMouseItemSource(nullptr);
        view->onCloseAnimFinished();
    }
    // Names the clip and files it under the same name, by which the constructor later pairs it
    // with its item. Returning the clip lets the call sit inside addChild; the chest is also
    // remembered because the lid becomes its child.
    std::shared_ptr<platform::Sprite> clip(const std::string& name, std::shared_ptr<platform::Sprite> c) {
        c->setName(name);
        clips[name] = c;
        if (name == "chest") chestClip = c;
        return c;
    }
    // Hands a press straight to the view, without going through the stage, and returns the name of
    // the item that took it. The log is cleared first and so covers one tap, but the events list
    // is not: a test that compares it whole must clear it between taps.
    std::string tap(double x, double y) {
        log.clear();
        platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
        press.stageX = x, press.stageY = y;
        auto taken = view->onContentClick(press);
        return taken ? taken->getName() : "none";
    }
    // Gives null for an unknown name, and callers use the result at once, so names must match
    // those in the constructor.
    std::shared_ptr<TapItem> item(const std::string& name) {
        for (const auto& i : items)
            if (i->getName() == name) return i;
        return nullptr;
    }

    // Declared first so that the stage exists before the other members and goes after them.
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> scene = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> chestClip;
    std::map<std::string, std::shared_ptr<platform::Sprite>> clips;
    // Must stay above the items, which refer to it: members are destroyed in reverse order.
    std::vector<std::string> log;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<TapItem>> items;
    std::shared_ptr<TapLocation> location = std::make_shared<TapLocation>();
    std::shared_ptr<LocationViewBase> view;
    InventoryView* inventoryView = nullptr;
};

}  // namespace

TEST_F(TapDispatchTest, theTopMostItemWinsAndAnEnclosingOneBeatsItsPart) {
    // Low spans 100 to 200 on both axes and high spans 130 to 230, so (150, 150) is in both while
    // (110, 110) is in low alone.
    EXPECT_EQ(tap(150, 150), "high");
    EXPECT_EQ(tap(110, 110), "low");
    EXPECT_EQ(tap(360, 160), "chest") << "the lid lies inside the chest";
    EXPECT_EQ(tap(900, 700), "none");
    EXPECT_EQ(events.back(), "item_clicked none") << "a tap on empty scenery";
}

TEST_F(TapDispatchTest, candidateKeysComeBeforeDepth) {
    struct Case {
        const char* what;
        std::function<void(TapDispatchTest&)> set;
        std::string taken;
        std::vector<std::string> tapped;
    };
    // Each case changes one item from the defaults and taps the overlap. The expected log
    // separates the reasons for losing: an item outranked or disabled is never given the tap,
    // while an unavailable one is given it and refuses.
    const std::vector<Case> cases = {
        {"an item accepting the carried one beats a higher one",
         [](TapDispatchTest& t) { t.item("high")->accepts = false; },
         "low",
         {"low"}},
        {"with equal acceptance a wrong-tool remark wins",
         [](TapDispatchTest& t) { t.item("low")->remark = true; },
         "low",
         {"low"}},
        {"an unavailable item above reacts and the one below takes the tap",
         [](TapDispatchTest& t) { t.item("high")->available = false; },
         "low",
         {"high (unavailable)", "low"}},
        {"a disabled item is passed over",
         [](TapDispatchTest& t) { t.item("high")->setEnabled(false); },
         "low",
         {"low"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case's change, since the items live for the whole test.
        for (const auto& i : items) {
            i->available = i->accepts = true;
            i->remark = false;
            i->setEnabled(true);
        }
        c.set(*this);
        EXPECT_EQ(tap(150, 150), c.taken);
        EXPECT_EQ(log, c.tapped);
    }
}

TEST_F(TapDispatchTest, aCarriedItemUsedOnAnotherIsAnnouncedForDropping) {
    auto tool = std::make_shared<TapItem>("key", log);
    // Stands in for a real drag: the view sees "key" as carried, and since nothing here takes it
    // off the cursor, the source goes on reporting it after use.
    ItemBase::setMouseItemSource([tool] { return tool.get(); });
    EXPECT_EQ(tap(150, 150), "high");
    EXPECT_EQ(events, (std::vector<std::string>{"with_item_clicked high", "item_clicked high"}));
    events.clear();
    // With both items at the point refusing, the carried item counts as unused: the
    // with_item_clicked event is not sent.
    item("high")->available = false;
    item("low")->available = false;
    EXPECT_EQ(tap(150, 150), "none");
    EXPECT_EQ(events, (std::vector<std::string>{"item_clicked none"}));
}

TEST_F(TapDispatchTest, theItemUnderThePointerIsTheTopMostEnabledOne) {
    EXPECT_EQ(view->getTopActiveItemUnderCursor({150, 150}).get(), item("high").get());
    item("high")->setEnabled(false);
    EXPECT_EQ(view->getTopActiveItemUnderCursor({150, 150}).get(), item("low").get());
    // Over empty scenery the lookup gives null rather than the last item found.
    EXPECT_FALSE(view->getTopActiveItemUnderCursor({900, 700}));
}

// The item really carried on the cursor: used on an item it goes back to its place with that
// item as the drop target; a tap on nothing drops it only when it must not stay on the cursor.
TEST_F(TapDispatchTest, aReallyCarriedItemIsGivenBackAfterUseAndOnNothingOnlyWhenItMustDrop) {
    puzzleAdventure::items::ItemDrag::install();
    auto& drag = puzzleAdventure::items::ItemDrag::getInstance();
    auto tool = std::make_shared<TapItem>("key", log);
    auto toolClip = box(600, 600, 20, 20);
    layer->addChild(toolClip);
    tool->setContent(toolClip);
    const struct {
        const char* name;
        double x, y;
        bool mustDropOnPause;
        bool stillCarried;
        std::vector<std::string> events;
    } cases[] = {
        {"used on an item", 150, 150, false, false, {"with_item_clicked high"}},
        {"on nothing, must drop", 900, 700, true, false, {"item_clicked none"}},
        {"on nothing, may stay", 900, 700, false, true, {"item_clicked none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Set before the drag starts, because the same tool is reused and would keep the previous
        // case's value.
        tool->setMustDropOnPause(c.mustDropOnPause);
        drag.start(tool);
        tap(c.x, c.y);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(ItemBase::getMouseItem() != nullptr, c.stillCarried);
        // The x test picks out the one case that hits an item: 150 is on the boxes, 900 is on
        // nothing, where no drop target is checked.
        if (!c.stillCarried && c.x < 600) {
            EXPECT_EQ(drag.getDropParams().target.get(), item("high").get());
        }
        // Also ends the drag in the case where the tool stays on the cursor, so the next case
        // starts afresh and the clip's parent can be checked in all three.
        drag.stop();
        EXPECT_EQ(toolClip->parent(), layer.get()) << "back at its place";
    }
}

// An inventory item used up after two targets: a taken, accepted use counts once per target,
// and the tap on the second target removes it from the inventory instead of giving it back.
TEST_F(TapDispatchTest, aCarriedInventoryItemIsUsedUpOnItsSecondTarget) {
    using puzzleAdventure::data::InventoryData;
    InventoryData inventory("settings0");
    // The name "key" ties three things together: this entry, the addItem call and the carried
    // TapItem. The two targets are likewise the names of fixture items.
    inventory.initItems(sdk::data::Xml::parse(R"(<inventory><items>
        <item name="key"><removedAfterInteractionWith>high,low</removedAfterInteractionWith></item>
        </items></inventory>)"));
    // The frame queue is a shared singleton, so calls already waiting in it are run out before the
    // item is added.
    auto& queue = puzzleAdventure::tools::OnFrameFuncCaller::getInstance();
    while (queue.size() > 0) queue.step();
    inventory.addItem("key");
    inventoryView->inventory = &inventory;

    puzzleAdventure::items::ItemDrag::install();
    auto& drag = puzzleAdventure::items::ItemDrag::getInstance();
    auto tool = std::make_shared<TapItem>("key", log);
    auto toolClip = box(600, 600, 20, 20);
    layer->addChild(toolClip);
    tool->setContent(toolClip);
    // The steps build on each other and must keep their order, because the inventory is not reset
    // between them. The count runs 0, 1, 1, 1, 2: a refused tap adds nothing, a repeated target
    // adds nothing, and a target that takes the tap but does not accept the key adds nothing
    // either.
    const struct {
        const char* what;
        std::function<void(TapDispatchTest&)> set;
        const char* taken;
        double count;
        bool held;
        std::vector<std::string> events;
    } steps[] = {
        {"both refuse the tap",
         [](TapDispatchTest& t) { t.item("high")->available = t.item("low")->available = false; },
         "none",
         0,
         true,
         {"item_clicked none"}},
        {"the first target", [](TapDispatchTest&) {}, "high", 1, true, {"with_item_clicked high"}},
        {"the first target again", [](TapDispatchTest&) {}, "high", 1, true, {"with_item_clicked high"}},
        {"the second target refuses the key",
         [](TapDispatchTest& t) {
             // Disabling high lets the same tap point reach low, the second target.
             t.item("high")->setEnabled(false);
             t.item("low")->accepts = false;
         },
         "low",
         1,
         true,
         {"with_item_clicked low"}},
        {"the second target", [](TapDispatchTest& t) { t.item("high")->setEnabled(false); }, "low", 2, false, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        for (const auto& i : items) {
            i->available = i->accepts = true;
            i->setEnabled(true);
        }
        step.set(*this);
        events.clear();
        drag.start(tool);
        EXPECT_EQ(tap(150, 150), step.taken);
        // The item's data is still readable after the last step, where the count is 2 although the
        // key has left the inventory.
        EXPECT_EQ(inventory.getItemData("key")->getInteractionCount(), step.count);
        EXPECT_EQ(inventory.isItemInInventory("key"), step.held);
        EXPECT_EQ(events, step.events);
        EXPECT_FALSE(ItemBase::getMouseItem()) << "given back or used up, never left on the cursor";
    }
    EXPECT_EQ(drag.getDropParams().target.get(), item("low").get());
}

TEST_F(TapDispatchTest, aTutorialBubbleLetsOnlyItsTargetTakeATapAndOneThatAnyTapEndsTakesTheTap) {
    using puzzleAdventure::gamePanel::TutorialMgr;
    location->inGame();
    // The first event names "low" as its target; the second uses a special item name for a bubble
    // that any tap closes.
    sdk::managers::DataMgr::GetInstance().SetData(TutorialMgr::EVENTS_DATA, sdk::data::Xml::parse(R"(<events>
        <manualEvent><item eventId="1" eventItemName="onLow" messageItemName="low"/></manualEvent>
        <manualEvent><item eventId="2" eventItemName="any" messageItemName="notNecessaryItem"/></manualEvent>
      </events>)"));
    auto record =
        std::make_shared<puzzleAdventure::data::FullSave>(puzzleAdventure::data::FullSave::MODE_FULL, 0, false);
    TutorialMgr::Services services;
    services.save = [record] { return record; };
    services.gameContent = layer;
    auto& tutorial = TutorialMgr::create(services);
    tutorial.setBaseMovie(layer);
    // The location reaches the tutorial through a registry, as one the running game made.
    using puzzleAdventure::locations::GameFlowMgr;
    GameFlowMgr::GameParts parts;
    parts.tutorial = [&tutorial] { return &tutorial; };
    GameFlowMgr::getInstance().setGameParts(std::move(parts));
    location->setRegistry(&GameFlowMgr::getInstance());

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "onLow"));
    // Low also lies under this point, yet it does not get the tap in place of high: the log stays
    // empty and the bubble remains.
    EXPECT_EQ(tap(150, 150), "none") << "the high item lies over the low one, and is held back";
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(tutorial.isMessageShow());
    EXPECT_EQ(tap(110, 110), "low");
    EXPECT_EQ(log, std::vector<std::string>{"low"});
    EXPECT_FALSE(tutorial.messageShown());

    ASSERT_TRUE(tutorial.showMessage(TutorialMgr::EVENT_MANUAL_EVENT, "any"));
    EXPECT_EQ(tap(110, 110), "none");
    EXPECT_TRUE(log.empty()) << "the tap only ends the bubble";
    EXPECT_FALSE(tutorial.messageShown());
    // The same point now reaches low, which shows that the bubble used up one tap and no more.
    EXPECT_EQ(tap(110, 110), "low");
    // Taken down in reverse: the location lets go of the registry before it is destroyed, and the
    // registry, whose parts point to the tutorial, goes before the tutorial.
    location->setRegistry(nullptr);
    GameFlowMgr::getInstance().destroy();
    tutorial.destroy();
}
