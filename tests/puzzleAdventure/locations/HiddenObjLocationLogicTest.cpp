#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "native/Pellacord.h"
#include "platform/native/NativeExtension.h"
#include "platform/support/RecordedLog.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/FindableItem2.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/locations/hint/HintLogic.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/support/TwoStageMinigame.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using puzzleAdventure::locations::HiddenObjLocationLogic;

namespace {

// Fourteen single objects, three candles of one name and the final item; "ITEM=HAT" and
// "ITEM=CUP" are the room file's own, the rest come from the list alone.
std::vector<std::string> kClips = {"PUZZLE=LAMP>lamp_2,lamp_1",
                                   "BACK",
                                   "ITEM=HAT",
                                   "ITEM=CUP",
                                   "ITEM=O3",
                                   "ITEM=O4",
                                   "ITEM=O5",
                                   "ITEM=O6",
                                   "ITEM=O7",
                                   "ITEM=O8",
                                   "ITEM=O9",
                                   "ITEM=O10",
                                   "ITEM=O11",
                                   "ITEM=O12",
                                   "ITEM=O13",
                                   "ITEM=O14",
                                   "ITEM=CANDLE1",
                                   "ITEM=CANDLE2",
                                   "ITEM=CANDLE3",
                                   "ITEM=FINAL_ITEM_0",
                                   "DECOR=VASE",
                                   "ITEM=FINAL_ITEM_1"};

const char* kLamp = R"(<item name="PUZZLE=LAMP" class="puzzleAdventure.items.ComplexItem" puzzle="true">
    <item name="lamp_2" class="puzzleAdventure.items.StatedHOItem" removeOnFinish="this">
      <state label="initial" nextStateActivator="lamp_1"/>
      <state label="act_1" executeAutomatical="true"/>
      <state label="final"/>
    </item>
    <item name="lamp_1" class="puzzleAdventure.items.DragableItem">
      <removedAfterInteractionWith>lamp_2</removedAfterInteractionWith>
    </item>
  </item>)";

std::string roomFile(const std::string& rootAttributes, const std::string& extraLogic0 = "") {
    return R"(<items itemsXML="hoAttic" )" + rootAttributes + R"(>
      <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
      <logic0>)" +
           extraLogic0 + R"(
        <item name="ITEM=HAT" class="puzzleAdventure.items.HiddenObjItem"/>
        <item name="ITEM=CUP" class="puzzleAdventure.items.HiddenObjItem"/>
      </logic0>
      <logic1/>
      <state_1><item name="ITEM=FINAL_ITEM_1" class="puzzleAdventure.items.MovedToInventoryItem">
        <addedItemName>lamp</addedItemName></item></state_1>
      <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">
        <addedItemName>key</addedItemName></item></state_0>
    </items>)";
}

std::vector<std::pair<std::string, std::string>> listEntries() {
    std::vector<std::pair<std::string, std::string>> out = {{"ITEM=HAT", "Hat"}, {"ITEM=CUP", "Cup#a chipped one"}};
    for (int i = 3; i <= 14; ++i) out.emplace_back("ITEM=O" + std::to_string(i), "Object " + std::to_string(i));
    for (int i = 1; i <= 3; ++i) out.emplace_back("ITEM=CANDLE" + std::to_string(i), "Candle");
    out.emplace_back("ITEM=HINT_HINTMARKER", "Marker");
    out.emplace_back("ITEM=FINAL_ITEM_0", "Final");
    out.emplace_back("PUZZLE=LAMP", "Lamp");
    return out;
}

class HiddenObjLocationLogicTest : public ::testing::Test, public test::HiddenObjectGame {
protected:
    HiddenObjLocationLogicTest() : HiddenObjectGame(kClips) { putList(listEntries()); }

    /// The objects of the saved set, by display name.
    std::multiset<std::string> setNames() {
        std::multiset<std::string> out;
        for (const auto& item : scene()->getCurSet()) out.insert(scene()->getDisplayNames().at(item->getName()));
        return out;
    }
};

}  // namespace

namespace {

using platform::Point;

// Records the analytics the native library is asked for.
class AnalyticsExtension : public platform::NativeExtension {
public:
    platform::Value call(const std::string& name, const std::vector<platform::Value>& args) override {
        if (name == "reportGameEvent" && !args.empty())
            events.push_back(args[0].stringRef() +
                             (args.size() > 1 && args[1].isString() ? " " + args[1].stringRef() : ""));
        return {};
    }
    std::vector<std::string> events;
};

class HiddenObjPlayTest : public HiddenObjLocationLogicTest {
protected:
    HiddenObjPlayTest() {
        platform::NativeExtension::install(analytics);
        bridge = std::make_unique<native::Pellacord>();
    }
    ~HiddenObjPlayTest() override {
        bridge.reset();
        platform::NativeExtension::install(nullptr);
    }
    /// Finds every object of the set, each find left to end.
    void findTheSet() {
        const auto set = scene()->getCurSet();
        for (const auto& object : set) {
            EXPECT_EQ(tapClip(object->getName()), object->getName());
            fw.run(2500);
        }
    }
    std::string activeRoom() const {
        return puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom()->getId();
    }

    std::shared_ptr<AnalyticsExtension> analytics = std::make_shared<AnalyticsExtension>();
    std::unique_ptr<native::Pellacord> bridge;
    test::FakeGameProbe probe;
};

}  // namespace

TEST_F(HiddenObjLocationLogicTest, aSeededEntryShowsTwelveCaptionsAndAGroupCountsDown) {
    put("hoAttic", roomFile(""));
    startWithPanel(7);
    enter();
    ASSERT_TRUE(list());
    auto shown = captions();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ""), 0) << "twelve captions filled";
    EXPECT_EQ(scene()->getItemsLeft(), 19) << "eighteen objects and the final item";
    EXPECT_EQ(list()->getItemsLeftCount(), 18);
    EXPECT_FALSE(scene()->getItem("ITEM=HINT_HINTMARKER")) << "a hint marker makes no item";
    EXPECT_EQ(scene()->getDisplayNames().count("ITEM=HINT_HINTMARKER"), 0u);
    EXPECT_EQ(scene()->getDisplayNames().at("ITEM=CUP"), "Cup");

    auto* candles = list()->getPlaceholderByName("ITEM=CANDLE2");
    ASSERT_TRUE(candles) << "seed 7 draws the candles among the first twelve";
    ASSERT_EQ(candles->getCaptionField()->text(), "Candle(3)");
    EXPECT_EQ(tapClip("ITEM=CANDLE2"), "ITEM=CANDLE2");
    fw.run(400);
    EXPECT_EQ(candles->getCaptionField()->text(), "Candle(2)") << "after its highlight";
    EXPECT_EQ(list()->getItemsLeftCount(), 17);
    fw.run(1500);
    EXPECT_TRUE(scene()->getItem("ITEM=CANDLE2")->isFound());
    EXPECT_EQ(candles->getCaptionField()->text(), "Candle(2)");

    // A scripted run draws the same set every time: a shuffle of all sixteen groups.
    const std::vector<int> drawn = scene()->hiddenObjSave()->getSet();
    std::vector<int> order(16);
    for (int i = 0; i < 16; ++i) order[i] = i;
    EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), order.begin()));
    leave();
    for (unsigned seed : {7u, 8u}) {
        rng().seed(seed);
        scene()->hiddenObjSave()->clearSet();
        enter();
        if (seed == 7) EXPECT_EQ(scene()->hiddenObjSave()->getSet(), drawn);
        else EXPECT_NE(scene()->hiddenObjSave()->getSet(), drawn);
        leave();
    }
    EXPECT_EQ(scene()->hiddenObjSave()->getFirstSet().size(), 3 * drawn.size()) << "every drawn set is kept";
}

// The room file's own first-visit objects are in every first set and count against its
// capacity; a group too big for what is left is skipped while a single still fits.
TEST_F(HiddenObjLocationLogicTest, theRoomFilesOwnObjectsAreAlwaysInTheFirstSet) {
    put("hoAttic", roomFile(R"(itemsInSet="3")"));
    startWithPanel(1);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        rng().seed(seed);
        scene()->hiddenObjSave()->clearSet();
        enter();
        auto names = setNames();
        EXPECT_EQ(names.count("Hat"), 1u);
        EXPECT_EQ(names.count("Cup"), 1u);
        EXPECT_EQ(names.count("Candle"), 0u) << "three candles never fit in the one place left";
        EXPECT_EQ(names.size(), 3u) << "a single object fills it";
        leave();
    }
}

TEST_F(HiddenObjLocationLogicTest, aCapacityOfNothingGivesTheRoomFilesOwnObjectsOnly) {
    put("hoAttic", roomFile(R"(itemsInSet="0")"));
    startWithPanel(3);
    enter();
    EXPECT_EQ(setNames(), (std::multiset<std::string>{"Cup", "Hat"}));
    auto shown = captions();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ""), 10);
}

// A saved set comes back at the same places; a group found meanwhile takes no caption, and a
// saved index the visit lacks is skipped.
TEST_F(HiddenObjLocationLogicTest, enteringAgainRestoresTheSavedCaptions) {
    put("hoAttic", roomFile(""));
    startWithPanel(7);
    enter();
    const std::vector<std::string> before = captions();
    const std::vector<int> drawn = scene()->hiddenObjSave()->getSet();
    auto first = list()->getPlaceholder(0)->getItem();
    ASSERT_EQ(list()->getPlaceholder(0)->getItems().size(), 1u) << "seed 7 opens with a single object";
    EXPECT_EQ(tapClip(first->getName()), first->getName());
    fw.run(2500);
    ASSERT_TRUE(first->isFound());
    leave();
    enter();
    EXPECT_EQ(scene()->hiddenObjSave()->getSet(), drawn) << "restored, not drawn anew";
    const std::vector<std::string> after = captions();
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 11),
              std::vector<std::string>(before.begin() + 1, before.end()));
    EXPECT_EQ(std::count(before.begin(), before.end(), after[11]), 0) << "the thirteenth group moves up";
    EXPECT_EQ(scene()->getItemsLeft(), 18);

    leave();
    scene()->hiddenObjSave()->setSet({99, drawn[1], -1});
    fw.log.lines.clear();
    enter();
    EXPECT_EQ(captions()[0], before[1]);
    EXPECT_EQ(captions()[1], "");
    EXPECT_TRUE(fw.log.contains("the saved set names group 99, which this visit lacks; skipped"));
    EXPECT_TRUE(fw.log.contains("the saved set names group -1"));
}

// A visit the room file has no call for is logged and has nothing to do; the opening goes on.
TEST_F(HiddenObjLocationLogicTest, aVisitPastTheNumberOfCallsHasNothingToDo) {
    put("hoAttic", roomFile(R"(numberOfCalls="1")"));
    startWithPanel(1);
    scene()->getItem("ITEM=FINAL_ITEM_0")->setEnabled(true);
    std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem("ITEM=FINAL_ITEM_0"))
        ->getSaveData()
        ->setFound(true);
    record->setState(1);
    EXPECT_TRUE(scene()->isGlowingNeeded()) << "the second visit's final item waits";
    EXPECT_NO_THROW(enter());
    EXPECT_EQ(scene()->getLogicType(), 1);
    EXPECT_TRUE(fw.log.contains("HiddenObjLocationLogic::generateSets, Logic not support: 1"));
    EXPECT_FALSE(scene()->isSomethingToDo());
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent()));
    EXPECT_TRUE(scene()->isOpen());
    EXPECT_FALSE(scene()->mustShowMirror());
    EXPECT_TRUE(scene()->isPanelShown()) << "with no list to show, the view takes taps once shown";
    // A tap on nothing says that nothing is left here; a tap on the way back says nothing.
    std::vector<int> kinds;
    sdk::core::BaseObject listener;
    auto heard = sdk::managers::GlobalEventMgr::GetInstance().listen(
        puzzleAdventure::gamePanel::HintMgr::SHOW_HINT, listener, [&](platform::Event& e) {
            auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
            if (auto request = trans ? puzzleAdventure::data::HintData::from(trans->data()) : nullptr)
                kinds.push_back(request->type);
        });
    EXPECT_EQ(tap(1000, 20, "hoAttic"), "none");
    EXPECT_EQ(kinds, (std::vector<int>{puzzleAdventure::data::HintData::ON_CLICK_WHILE_NO_HIDDEN_OBJECTS}));
}

TEST_F(HiddenObjLocationLogicTest, decorationsTakeNoTaps) {
    put("hoAttic", roomFile(""));
    startWithPanel(1);
    enter();
    auto vase = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        scene()->getView()->getLocationMov()->getChildByName("DECOR=VASE"));
    ASSERT_TRUE(vase);
    EXPECT_FALSE(vase->mouseEnabled());
    EXPECT_FALSE(vase->mouseChildren());
}

// The puzzle entry: white until the part is on its target, then green; its find animation
// saves it found, so leaving at once keeps it done.
TEST_F(HiddenObjLocationLogicTest, aPuzzleCaptionTurnsGreenWhenSolvedAndLeavingMidAnimationKeepsIt) {
    put("hoAttic", roomFile(R"(itemsInSet="4")", kLamp));
    startWithPanel(2);
    enter();
    auto* lamp = list()->getPlaceholderByName("PUZZLE=LAMP");
    ASSERT_TRUE(lamp);
    using Placeholder = puzzleAdventure::gamePanel::hiddenObject::ItemPlaceholderLogic;
    EXPECT_EQ(lamp->getCaptionField()->text(), "Lamp");
    EXPECT_EQ(lamp->getCaptionField()->textColor() & 0xFFFFFF, Placeholder::COLOR_PUZZLE & 0xFFFFFF);
    auto room = scene()->getView()->getLocationMov();
    auto puzzle = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("PUZZLE=LAMP"));
    auto at = [&](const char* part) { return puzzle->getChildByName(part)->localToGlobal({20, 20}); };
    const platform::Point part = at("lamp_1"), target = at("lamp_2");
    EXPECT_EQ(tap(part.x, part.y, "hoAttic"), "PUZZLE=LAMP");
    ASSERT_TRUE(puzzleAdventure::items::ItemDrag::getInstance().getMouseItem()) << "the part is carried";
    EXPECT_EQ(tap(target.x, target.y, "hoAttic"), "PUZZLE=LAMP");
    fw.run(120);
    EXPECT_EQ(lamp->getCaptionField()->textColor(), Placeholder::COLOR_ITEM);
    EXPECT_FALSE(puzzleAdventure::items::ItemDrag::getInstance().getMouseItem());
    leave();
    auto complex = std::dynamic_pointer_cast<puzzleAdventure::items::ComplexItem>(scene()->getItem("PUZZLE=LAMP"));
    ASSERT_TRUE(complex);
    EXPECT_TRUE(complex->isFound());
    for (const auto& component : complex->getItemsArr()) EXPECT_TRUE(component->isFound()) << component->getName();
    enter();
    EXPECT_FALSE(list()->getPlaceholderByName("PUZZLE=LAMP")) << "a found entry takes no caption";
}

// The puzzle placement, on sets given place by place.
TEST(HiddenObjPuzzlePlacesTest, puzzleEntriesMoveWithinTheSet) {
    using Place = HiddenObjLocationLogic::SetPlace;
    std::mt19937_64 rng(5);
    auto setOf = [](int n) {
        std::vector<int> set(n);
        for (int i = 0; i < n; ++i) set[i] = 100 + i;
        return set;
    };
    auto where = [](const std::vector<int>& set, int entry) {
        return static_cast<int>(std::find(set.begin(), set.end(), entry) - set.begin());
    };
    struct Case {
        const char* what;
        int size;
        std::vector<std::pair<int, Place>> puzzles;  // position, values
        int entry;                                   // the entry followed
        int lowest, highest;                         // where it may end
    } cases[] = {
        {"indexInSet 3 of 10", 10, {{5, {true, 3, -1}}}, 105, 3, 3},
        {"indexInSet 15 of 10", 10, {{5, {true, 15, -1}}}, 105, 9, 9},
        {"no values at 0", 10, {{0, {true, -1, -1}}}, 100, 1, 8},
        {"no values elsewhere", 10, {{4, {true, -1, -1}}}, 104, 4, 4},
        {"minIndex past the end", 4, {{0, {true, -1, 10}}}, 100, 3, 3},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Place> places(c.size);
            for (const auto& [at, place] : c.puzzles) places[at] = place;
            auto moved = HiddenObjLocationLogic::managePuzzleItemsPositionInSet(setOf(c.size), places, rng);
            ASSERT_TRUE(std::is_permutation(moved.begin(), moved.end(), setOf(c.size).begin())) << c.what;
            const int at = where(moved, c.entry);
            EXPECT_GE(at, c.lowest) << c.what;
            EXPECT_LE(at, c.highest) << c.what;
        }
    }
    // Every place from the lower bound to the one before last holds a puzzle entry: the redraw
    // gives up and the entry stays, instead of drawing for ever.
    std::vector<Place> crowded(3, Place{true, -1, -1});
    auto moved = HiddenObjLocationLogic::managePuzzleItemsPositionInSet(setOf(3), crowded, rng);
    EXPECT_TRUE(std::is_permutation(moved.begin(), moved.end(), setOf(3).begin()));
}

// A whole visit: the set found, the final item listed on the extra caption and taken; the
// saved set is cleared and the way back leads to the hall. A hint object adds a hint and
// leaves the count alone. The analytics log the start at the opening and the finish once; the
// last base object switches the panel's controls off and the closing gives them back.
TEST_F(HiddenObjPlayTest, theFinalItemIsListedOnceTheSetIsFoundAndEndsTheVisit) {
    for (const char* package : {"itemInfo", "inventoryItems"}) {
        std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT "/") + package + ".zip",
                                   dir / (std::string(package) + ".zip"));
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", package}, {"url", std::string(package) + ".zip"}}));
    }
    std::string file = roomFile(R"(itemsInSet="3")");
    file.replace(file.find("</items>"), 8,
                 R"(<hints><item name="ITEM=O14" class="puzzleAdventure.items.HiddenObjItem"/></hints></items>)");
    put("hoAttic", file);
    startWithPanel(4);
    enter();
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"logLevelStart hoAttic"}));
    ASSERT_TRUE(scene()->getHintLogic());
    const double hints = scene()->getHintLogic()->getHintsCount();
    record->setPendingZeroHint(5.0);
    EXPECT_EQ(tapClip("ITEM=O14"), "ITEM=O14") << "a hint object takes taps";
    fw.run(2500);
    EXPECT_EQ(scene()->getHintLogic()->getHintsCount(), hints + 1);
    EXPECT_FALSE(record->getPendingZeroHint()) << "the recharge's start is cleared";
    EXPECT_EQ(scene()->getItemsLeft(), 4);

    const auto set = scene()->getCurSet();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(tapClip("ITEM=FINAL_ITEM_0"), "none") << "not listed yet";
    findTheSet();
    EXPECT_EQ(list()->getItemsLeftCount(), 0);
    EXPECT_FALSE(panel->getMenuButton()->enabled()) << "the panel's controls are off";
    auto* final = list()->getPlaceholder(List::BASE_PLACEHOLDERS_COUNT);
    EXPECT_EQ(final->getCaptionField()->text(), "Final");
    EXPECT_EQ(tapClip("ITEM=FINAL_ITEM_0"), "ITEM=FINAL_ITEM_0");
    fw.run(500);
    auto* taken = dynamic_cast<puzzleAdventure::items::FindableItem2*>(scene()->getItem("ITEM=FINAL_ITEM_0").get());
    ASSERT_TRUE(taken && taken->getItemInfoDialog());
    dynamic_cast<puzzleAdventure::ItemInfoDlg*>(taken->getItemInfoDialog())
        ->closeButton2()
        ->dispatchEvent(*std::make_unique<sdk::ui::controls::ButtonEvent>(sdk::ui::controls::ButtonEvent::CLICK));
    fw.run(3000);
    EXPECT_TRUE(taken->isFound());
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_TRUE(scene()->hiddenObjSave()->getSet().empty()) << "the visit is over";
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"logLevelStart hoAttic", "logLevelFinished hoAttic"}));
    EXPECT_TRUE(panel->getMenuButton()->enabled()) << "the closing gives the controls back";
    EXPECT_FALSE(scene()->isGlowingNeeded()) << "the next visit waits for the story";
    EXPECT_FALSE(scene()->isAvailable(0));
}

// The order a set is drawn in is a uniform shuffle: each group comes first about equally
// often, and a long list comes back whole.
TEST(HiddenObjSetOrderTest, theDrawOrderIsAUniformShuffle) {
    std::mt19937_64 rng(11);
    std::vector<int> firsts(5);
    for (int round = 0; round < 5000; ++round) ++firsts[HiddenObjLocationLogic::shuffledGroups(5, rng).front()];
    for (int count : firsts) {
        EXPECT_GT(count, 880);
        EXPECT_LT(count, 1120);
    }
    auto order = HiddenObjLocationLogic::shuffledGroups(300, rng);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 300; ++i) ASSERT_EQ(sorted[i], i);
    std::mt19937_64 again(3), same(3);
    EXPECT_EQ(HiddenObjLocationLogic::shuffledGroups(20, again), HiddenObjLocationLogic::shuffledGroups(20, same));
}

// Three candles share one caption that hides once; the final item is still listed as soon as
// the last object's find has ended, without leaving and coming back.
TEST_F(HiddenObjLocationLogicTest, aSharedCaptionDoesNotHoldTheFinalItemBack) {
    put("hoAttic", roomFile(R"(itemsInSet="5")"));
    startWithPanel(1);
    enter();
    for (unsigned seed = 2; setNames().count("Candle") != 3 && seed < 40; ++seed) {
        leave();
        rng().seed(seed);
        scene()->hiddenObjSave()->clearSet();
        enter();
    }
    ASSERT_EQ(setNames().count("Candle"), 3u);
    const auto set = scene()->getCurSet();
    for (const auto& object : set) {
        EXPECT_EQ(tapClip(object->getName()), object->getName());
        fw.run(2500);
    }
    EXPECT_EQ(list()->getPlaceholder(List::BASE_PLACEHOLDERS_COUNT)->getCaptionField()->text(), "Final");
    EXPECT_EQ(tapClip("ITEM=FINAL_ITEM_0"), "ITEM=FINAL_ITEM_0");
}

// A new game start reads the scene's record after every item, the list's own included, has
// taken its record: found objects and the set survive the restart.
TEST_F(HiddenObjLocationLogicTest, foundObjectsAndTheSetSurviveANewStart) {
    put("hoAttic", roomFile(""));
    startWithPanel(7);
    enter();
    const std::vector<int> drawn = scene()->hiddenObjSave()->getSet();
    EXPECT_EQ(tapClip("ITEM=O5"), "ITEM=O5") << "an object the list made";
    EXPECT_EQ(tapClip("ITEM=HAT"), "ITEM=HAT") << "an object of the room file";
    fw.run(2500);
    leave();
    puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
    panel->Destroy();
    startWithPanel(99);
    EXPECT_TRUE(scene()->getItem("ITEM=O5")->isFound());
    EXPECT_TRUE(scene()->getItem("ITEM=HAT")->isFound());
    enter();
    EXPECT_EQ(scene()->hiddenObjSave()->getSet(), drawn) << "restored, whatever the seed";
    EXPECT_EQ(scene()->getItemsLeft(), 17);
}

// The visit follows the state groups the story has reached; a story state far past them (a
// save may hold any number) is no longer walked state by state.
TEST_F(HiddenObjLocationLogicTest, theVisitFollowsTheStateGroupsTheStoryReached) {
    put("hoAttic", roomFile(""));
    startWithPanel(1);
    auto finalOf = [&](const char* name) {
        return std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem(name))->getSaveData();
    };
    EXPECT_TRUE(scene()->isGlowingNeeded()) << "visit 0, its final item to come";
    finalOf("ITEM=FINAL_ITEM_0")->setFound(true);
    EXPECT_FALSE(scene()->isGlowingNeeded()) << "the story has not reached the second visit";
    record->setState(1e12);
    EXPECT_TRUE(scene()->isGlowingNeeded()) << "the second visit's final item";
    EXPECT_TRUE(scene()->isAvailable(1e12));
    finalOf("ITEM=FINAL_ITEM_1")->setFound(true);
    EXPECT_FALSE(scene()->isGlowingNeeded()) << "both visits done";
    EXPECT_FALSE(scene()->isAvailable(1e12));
}

// The hint button in a find-list scene: one of the objects looked for, never the same twice in
// a row; each hint spends one; with nothing to point at, no hint can be spent.
TEST_F(HiddenObjLocationLogicTest, aHintMarksAnObjectLookedForNeverTheSameTwiceInARow) {
    put("hoAttic", roomFile(""));
    startWithPanel(7);
    enter();
    auto* logic = dynamic_cast<puzzleAdventure::locations::hint::HiddenObjLocationHintLogic*>(scene()->getHintLogic());
    ASSERT_TRUE(logic);
    logic->setHintsCount(5);
    const auto& set = scene()->getCurSet();
    puzzleAdventure::items::ItemBase* previous = nullptr;
    for (int hint = 0; hint < 4; ++hint) {
        SCOPED_TRACE(hint);
        scene()->onEnabledHintClick();
        fw.run(400);
        auto* target = logic->lastTarget();
        ASSERT_TRUE(target);
        EXPECT_NE(target, previous);
        EXPECT_TRUE(std::any_of(set.begin(), set.end(), [&](const auto& item) { return item.get() == target; }));
        EXPECT_TRUE(logic->marker()->visible());
        EXPECT_EQ(logic->getHintsCount(), 4 - hint);
        previous = target;
        logic->hideHint();
        fw.run(400);
    }
    EXPECT_TRUE(scene()->hiddenObjSave()->getHint()) << "the scene remembers a hint was asked for";

    logic->setObjectsList({});
    logic->setHintsCount(0);
    EXPECT_EQ(logic->getHintsCount(), 1) << "refused without candidates";
    logic->startHighlightByHint(scene().get());
    fw.run(400);
    EXPECT_FALSE(logic->isHintShowed());
}

// A puzzle entry drawn without hint markers: the hint stands on the part to pick up and marks the
// place it goes, each a point that takes the tap (the middle of the entry lies between its parts).
TEST_F(HiddenObjLocationLogicTest, aHintOnAPuzzleEntryMarksItsPartsWhereTheyTakeTheTap) {
    put("hoAttic", roomFile(R"(itemsInSet="4")", kLamp));
    startWithPanel(2);
    enter();
    auto* logic = dynamic_cast<puzzleAdventure::locations::hint::HiddenObjLocationHintLogic*>(scene()->getHintLogic());
    ASSERT_TRUE(logic);
    auto lamp = scene()->getItem("PUZZLE=LAMP");
    auto complex = std::dynamic_pointer_cast<puzzleAdventure::items::ComplexItem>(lamp);
    ASSERT_TRUE(complex);
    logic->setObjectsList({lamp});
    logic->setHintsCount(3);
    logic->startHighlightByHint(scene().get());
    fw.run(400);
    ASSERT_EQ(logic->lastTarget(), complex.get());
    auto stagePoint = [](const std::shared_ptr<platform::MovieClip>& marker) {
        return marker->parent()->localToGlobal({marker->x(), marker->y()});
    };
    auto partHit = [&](const char* name, platform::Point at) {
        for (const auto& part : complex->getItemsArr())
            if (part->getName() == name) return part->checkHitTest(at);
        return false;
    };
    ASSERT_TRUE(logic->marker() && logic->marker()->parent());
    const platform::Point first = stagePoint(logic->marker());
    EXPECT_TRUE(partHit("lamp_1", first)) << "on the part to pick up, at " << first.x << "," << first.y;
    EXPECT_TRUE(complex->checkHitTest(first));
    ASSERT_TRUE(logic->secondMarker() && logic->secondMarker()->parent());
    EXPECT_TRUE(partHit("lamp_2", stagePoint(logic->secondMarker()))) << "the place it goes";
}

// --- the star trail, the end of a visit, the extra step and the awards ---

TEST(HiddenObjStarTrailTest, thePathIsOneSinePeriodOfFiftyPixelsTurnedOntoTheWay) {
    struct Case {
        Point from, to;
        std::vector<Point> points;
    };
    const std::vector<Case> cases = {
        // A target 142 px further right, at (200, 100).
        {{100, 100},
         {58, 100},
         {{100, 100},
          {110, 70.61},
          {120, 52.45},
          {130, 52.45},
          {140, 70.61},
          {150, 100},
          {160, 129.39},
          {170, 147.55},
          {180, 147.55},
          {190, 129.39},
          {200, 100}}},
        // Straight below: the division by zero turns the wave a quarter.
        {{100, 100},
         {-42, 200},
         {{100, 100},
          {129.39, 110},
          {147.55, 120},
          {147.55, 130},
          {129.39, 140},
          {100, 150},
          {70.61, 160},
          {52.45, 170},
          {52.45, 180},
          {70.61, 190},
          {100, 200}}},
    };
    for (const auto& c : cases) {
        const auto path = HiddenObjLocationLogic::calculateItemPath(c.from, c.to);
        ASSERT_EQ(path.size(), c.points.size());
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_NEAR(path[i].x, c.points[i].x, 0.01) << "point " << i;
            EXPECT_NEAR(path[i].y, c.points[i].y, 0.01) << "point " << i;
        }
    }
    // Whole-number steps leave the last point a little short of the end.
    const auto slanted = HiddenObjLocationLogic::calculateItemPath({300, 400}, {458, 700});
    ASSERT_FALSE(slanted.empty());
    EXPECT_NEAR(slanted.back().x, 599.68, 0.01);
    EXPECT_NEAR(slanted.back().y, 699.95, 0.01);
    // A caption right on the object: one point, no division by a zero length.
    const auto still = HiddenObjLocationLogic::calculateItemPath({100, 100}, {-42, 100});
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].x, 100);
    EXPECT_EQ(still[0].y, 100);
}

// The closing of the location itself waits for a later frame, after the tap that led out is
// done; while the game is being ended it runs at once.
TEST_F(HiddenObjPlayTest, theClosingRunsOnALaterFrameUnlessTheGameIsFinishing) {
    put("hoAttic", roomFile(""));
    test::InstalledProbe installed(probe);
    for (bool finishing : {false, true}) {
        SCOPED_TRACE(finishing ? "finishing" : "playing");
        probe.finishing = finishing;
        startWithPanel(2);
        enter();
        ASSERT_TRUE(scene()->isOpen());
        scene()->closeView();
        EXPECT_EQ(scene()->isOpen(), !finishing);
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().step();
        EXPECT_FALSE(scene()->isOpen());
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        fw.run(100);
    }
}

// A visit whose state group is empty has no final item: finding its last object opens the extra
// location over the scene; once that is solved and closed the visit ends and leads back.
TEST_F(HiddenObjPlayTest, anEmptyStateGroupOpensItsExtraLocationAndItsSolutionEndsTheVisit) {
    std::string file = roomFile(R"(itemsInSet="2" additionalLocation="mgClock")");
    file.replace(file.find("<state_0>"), file.find("</state_0>") + 10 - file.find("<state_0>"), "<state_0/>");
    put("hoAttic", file);
    put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoAttic" swfPath="hoAttic" class="puzzleAdventure.locations.HiddenObjLocationLogic"/>
            <room id="mgClock" swfPath="hall" class="test.TwoStageMinigame"/></rooms>)");
    put("mgClock", "<items/>");
    sdk::core::ClassRegistry::instance().add(test::TwoStageMinigame::CLASS_NAME,
                                             [] { return std::make_shared<test::TwoStageMinigame>(); });
    startWithPanel(3);
    enter();
    ASSERT_EQ(scene()->getAdditionalSet().size(), 0u);
    ASSERT_EQ(scene()->getCurSet().size(), 2u);
    findTheSet();
    EXPECT_EQ(activeRoom(), "mgClock") << "the extra step opens over the scene";
    EXPECT_TRUE(scene()->isOpen());
    EXPECT_TRUE(scene()->hiddenObjSave()->getSet().empty());
    auto step = room("mgClock");
    auto* solved = dynamic_cast<puzzleAdventure::data::MinigameData*>(step->getSaveData());
    ASSERT_TRUE(solved);
    solved->setSolved(true);
    step->closeView();
    fw.run(2000);
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_EQ(analytics->events.back(), "logLevelFinished hoAttic");
}

// An extra step that is no location: the "all found" remark comes and "BACK" is disabled; the
// remark's end runs the end checks once, and later remarks do not run them again. Naming an
// object of the scene is no fault, and once that object is found the next entry has nothing to
// do. A remark without a text would never end, so the visit ends at once instead of staying locked.
TEST_F(HiddenObjPlayTest, anExtraStepThatIsNoLocationEndsTheVisitWithTheAllFoundRemark) {
    struct Case {
        const char* what;
        const char* step;
        bool remarkText;
        bool faultLogged;
    };
    const Case cases[] = {
        {"no such name", "noSuchRoom", true, true},
        {"an object of the scene", "ITEM=CUP", true, false},
        {"a remark without a text", "ITEM=CUP", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        sdk::managers::DataMgr::GetInstance().SetData(
            "hintMessages", sdk::data::Xml::parse(c.remarkText ? "<hintMessages><hoAttic><clickMirror><msg "
                                                                 "id=\"MSG_ALL_ITEMS_FOUND\"><str>All found.</str>"
                                                                 "</msg></clickMirror></hoAttic></hintMessages>"
                                                               : "<hintMessages/>"));
        std::string file = roomFile(std::string(R"(itemsInSet="2" additionalLocation=")") + c.step + "\"");
        file.replace(file.find("<state_0>"), file.find("</state_0>") + 10 - file.find("<state_0>"), "<state_0/>");
        put("hoAttic", file);
        startWithPanel(3);
        enter();
        std::vector<int> kinds;
        sdk::core::BaseObject listener;
        auto heard = sdk::managers::GlobalEventMgr::GetInstance().listen(
            puzzleAdventure::gamePanel::HintMgr::SHOW_HINT, listener, [&](platform::Event& e) {
                auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
                auto request = trans ? puzzleAdventure::data::HintData::from(trans->data()) : nullptr;
                if (request) kinds.push_back(request->type);
            });
        test::RecordedLog log;
        auto ended = analytics->events.size();
        findTheSet();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), puzzleAdventure::data::HintData::ON_ALL_HIDDEN_OBJECTS_FOUND),
                  1);
        EXPECT_EQ(log.has("is neither a location nor an object of the scene"), c.faultLogged);
        if (c.remarkText) {
            EXPECT_FALSE(scene()->getItem("BACK")->getEnabled());
            EXPECT_EQ(activeRoom(), "hoAttic");
            EXPECT_EQ(analytics->events.size(), ended);
            platform::Event hidden(puzzleAdventure::gamePanel::HintMgr::HINT_WAS_HIDED);
            puzzleAdventure::gamePanel::HintMgr::getInstance().dispatchEvent(hidden);
            fw.run(1500);
            EXPECT_EQ(analytics->events.size(), ended + 1) << "the visit ended";
            EXPECT_EQ(activeRoom(), "hall");
            puzzleAdventure::gamePanel::HintMgr::getInstance().dispatchEvent(hidden);
            fw.run(500);
            EXPECT_EQ(analytics->events.size(), ended + 1) << "one-shot";
        } else {
            fw.run(1500);
            EXPECT_EQ(analytics->events.size(), ended + 1) << "the visit ended";
            EXPECT_EQ(activeRoom(), "hall");
            EXPECT_TRUE(scene()->getItem("BACK")->getEnabled());
        }
        heard.reset();
        if (c.step == std::string("ITEM=CUP")) {
            enter();
            EXPECT_FALSE(scene()->isSomethingToDo()) << "the cup is found: the step is done";
        }
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        fw.run(100);
    }
}

// The awards at the end of a visit, for the scenes that end on their final item.
TEST_F(HiddenObjPlayTest, theEndOfAVisitAwardsByHintsVisitsAndScenesCompleted) {
    struct Case {
        const char* what;
        bool chapter;
        bool hintHere, hintAnywhere;
        bool lastVisit;  // else the first of two
        int entryBefore;
        std::vector<int> awards;
        int entryAfter;
        bool solved;
    };
    const std::vector<Case> cases = {
        {"the first visit without a hint", false, false, false, false, 3, {9}, 3, false},
        {"the first visit with a hint", false, true, true, false, 3, {}, 3, false},
        {"the last visit of the sixteenth scene, no hint ever", false, false, false, true, 15, {9, 10}, 16, true},
        {"the last visit of the sixteenth scene, a hint elsewhere", false, false, true, true, 15, {9}, 16, true},
        {"the last visit of an earlier scene", false, false, false, true, 3, {9}, 4, true},
        {"the chapter", true, false, false, true, 15, {}, 15, true},
    };
    test::InstalledProbe installed(probe);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("hoAttic", roomFile(c.lastVisit ? R"(numberOfCalls="1")" : ""));
        probe.achievements.clear();
        probe.chapterPlayed = c.chapter;
        startWithPanel(2);
        record->setEntry(c.entryBefore);
        record->setHint(c.hintAnywhere);
        enter();
        scene()->hiddenObjSave()->setHint(c.hintHere);
        struct Open : HiddenObjLocationLogic {
            using HiddenObjLocationLogic::checkAchievement;
        };
        static_cast<Open*>(scene().get())->checkAchievement();
        EXPECT_EQ(probe.achievements, c.awards);
        EXPECT_EQ(record->getEntry(), c.entryAfter);
        EXPECT_EQ(scene()->hiddenObjSave()->isSolved(), c.solved);
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        fw.run(100);
    }
}
