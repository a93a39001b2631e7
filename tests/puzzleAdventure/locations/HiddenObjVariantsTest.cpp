#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/Filters.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/FindableItem2.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/FragmentaryHiddenObject.h"
#include "puzzleAdventure/locations/HOOnlyPuzzles.h"
#include "puzzleAdventure/locations/HOWithAutoTaking.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"
#include "puzzleAdventure/locations/unique/Porch.h"
#include "puzzleAdventure/locations/unique/StoryClasses.h"
#include "puzzleAdventure/minigames/MinigameClasses.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameClasses.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using puzzleAdventure::locations::FragmentaryHiddenObject;
using puzzleAdventure::locations::HOOnlyPuzzles;
using puzzleAdventure::locations::HOWithAutoTaking;

namespace {

// The eagle-eye achievement, by the number the profile stores.
constexpr int kEagleEye = 9;

const char* kBack = R"(<buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target>
    </item></buttons>)";
const char* kFinal = R"(<state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">
    <addedItemName>key</addedItemName></item></state_0>)";

/// The scene's groups inside a one-visit room file.
std::string roomFile(const std::string& groups, const std::string& attributes = R"(itemsInSet="20")") {
    return R"(<items itemsXML="hoAttic" numberOfCalls="1" )" + attributes + ">" + kBack + groups + kFinal + "</items>";
}

std::string objects(const std::vector<std::string>& names) {
    std::string out = "<logic0>";
    for (const auto& name : names)
        out += R"(<item name=")" + name + R"(" class="puzzleAdventure.items.HiddenObjItem"/>)";
    return out + "</logic0>";
}

// Each puzzle: a part dragged onto its target, which finishes by itself and reports to the scene.
std::string puzzle(const std::string& name) {
    return R"(<item name="PUZZLE=)" + name + R"(" class="puzzleAdventure.items.ComplexItem" puzzle="true">
      <item name=")" +
           name + R"(_2" class="puzzleAdventure.items.StatedHOPuzzleItem" removeOnFinish="this">
        <state label="initial" nextStateActivator=")" +
           name + R"(_1"/>
        <state label="act_1" executeAutomatical="true"/>
        <state label="final"/>
      </item>
      <item name=")" +
           name + R"(_1" class="puzzleAdventure.items.DragableItem">
        <removedAfterInteractionWith>)" +
           name + R"(_2</removedAfterInteractionWith>
      </item></item>)";
}

const char* kFinalAnim = R"(<finalAnim0><item name="PUZZLE=FINAL_ANIMATION0" movName="CHEST.lid"
    class="puzzleAdventure.items.StatedItem">
      <state label="initial"/><state label="act_1" executeAutomatical="true"/><state label="final"/>
    </item></finalAnim0>)";

class HiddenObjVariantsTest : public ::testing::Test, public test::HiddenObjectGame {
protected:
    explicit HiddenObjVariantsTest(const std::vector<std::string>& clips) : HiddenObjectGame(clips) {
        for (const char* package : {"itemInfo", "inventoryItems"}) {
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT "/") + package + ".zip",
                                       dir / (std::string(package) + ".zip"));
            sdk::managers::LibraryMgr::GetInstance().Load(
                platform::record({{"name", package}, {"url", std::string(package) + ".zip"}}));
        }
    }
    /// The scene "hoAttic" of that class, and a journal room to open over it.
    static void useClass(const std::string& cls) {
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="mgBook" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoAttic" swfPath="hoAttic" class=")" +
                              cls + R"(" viewClass="puzzleAdventure.locations.HiddenObjLocationView"/></rooms>)");
        put("mgBook", "<items/>");
    }
    puzzleAdventure::items::FindableItem2* finalItem() const {
        return dynamic_cast<puzzleAdventure::items::FindableItem2*>(scene()->getItem("ITEM=FINAL_ITEM_0").get());
    }
    void markFound(const std::string& name) {
        std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem(name))
            ->getSaveData()
            ->setFound(true);
    }
    /// Closes the item information dialog of the final item's flight and lets the flight land.
    void landFinalItem() {
        auto* dialog =
            dynamic_cast<puzzleAdventure::ItemInfoDlg*>(finalItem() ? finalItem()->getItemInfoDialog() : nullptr);
        ASSERT_TRUE(dialog) << "the final item's flight has begun";
        dialog->closeButton2()->dispatchEvent(
            *std::make_unique<sdk::ui::controls::ButtonEvent>(sdk::ui::controls::ButtonEvent::CLICK));
        fw.run(3000);
    }
    void find(const std::string& name) {
        EXPECT_EQ(tapClip(name), name);
        fw.run(2500);
    }
    std::string activeRoom() const {
        return puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom()->getId();
    }
    /// The panel's clip that holds the list's art.
    std::shared_ptr<platform::DisplayObjectContainer> panelList() const {
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel->content());
        for (const char* name : {"hidingContent", "inventoryAnim", "inventory"})
            clip = clip ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(clip->getChildByName(name))
                        : nullptr;
        return clip;
    }
    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
};

// --- auto-taking ---

class HOWithAutoTakingTest : public HiddenObjVariantsTest {
protected:
    HOWithAutoTakingTest() : HiddenObjVariantsTest({"BACK", "ITEM=A", "ITEM=B", "ITEM=FINAL_ITEM_0", "CHEST>lid"}) {
        putList({{"ITEM=A", "Apple"}, {"ITEM=B", "Bell"}, {"ITEM=FINAL_ITEM_0", "Final"}});
        useClass("puzzleAdventure.locations.HOWithAutoTaking");
    }
    std::shared_ptr<HOWithAutoTaking> autoScene() const { return std::dynamic_pointer_cast<HOWithAutoTaking>(scene()); }
    void playToTheEnd(bool withAnim);
};

// The final item is never listed: without a closing animation it flies as soon as the set is
// found; with one, the controls go off, "act_1" plays, and only its end takes the final item.
void HOWithAutoTakingTest::playToTheEnd(bool withAnim) {
    put("hoAttic", roomFile(objects({"ITEM=A", "ITEM=B"}) + (withAnim ? kFinalAnim : "")));
    startWithPanel(1);
    enter();
    ASSERT_TRUE(autoScene());
    EXPECT_EQ(autoScene()->getFinalAnim() != nullptr, withAnim);
    std::vector<std::string> events;
    sdk::core::BaseObject listener;
    auto taking =
        scene()
            ->getItem("ITEM=FINAL_ITEM_0")
            ->listen(puzzleAdventure::items::FindableItem::ITEM_FOUND_ANIM_START, listener, [&](platform::Event&) {
                events.push_back(std::string("take, controls ") + (panel->getMenuButton()->enabled() ? "on" : "off"));
            });
    platform::ListenerHandle segments;
    if (withAnim)
        segments = autoScene()->getFinalAnim()->listen(
            puzzleAdventure::items::StatedItem::LABEL_CHANGED_EVENT, listener,
            [&](platform::Event&) { events.push_back(autoScene()->getFinalAnim()->getCurrentLabelName()); });
    find("ITEM=A");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tapClip("ITEM=FINAL_ITEM_0"), "none") << "not to be tapped";
    find("ITEM=B");
    ASSERT_FALSE(events.empty());
    if (withAnim) {
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0], "act_1");
        EXPECT_EQ(events[1], "take, controls off");
    } else {
        EXPECT_EQ(events[0], "take, controls off");
    }
    EXPECT_EQ(probe.achievements, (std::vector<int>{kEagleEye}));
    EXPECT_TRUE(scene()->hiddenObjSave()->isSolved()) << "the last visit";
    landFinalItem();
    EXPECT_TRUE(finalItem()->isFound());
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_EQ(activeRoom(), "hall");
}

TEST_F(HOWithAutoTakingTest, withoutAClosingAnimationTheFinalItemFliesAtOnce) { playToTheEnd(false); }

TEST_F(HOWithAutoTakingTest, withAClosingAnimationItsFirstSegmentComesBeforeTheFlight) { playToTheEnd(true); }

// Entered again with only the final item left: the set-up takes it at once, before the closing
// animation is known, so the animation stays where it was.
TEST_F(HOWithAutoTakingTest, reEnteringWithOnlyTheFinalItemLeftTakesItWithoutTheAnimation) {
    put("hoAttic", roomFile(objects({"ITEM=A", "ITEM=B"}) + kFinalAnim));
    startWithPanel(1);
    markFound("ITEM=A");
    markFound("ITEM=B");
    enter();
    ASSERT_TRUE(finalItem()->getItemInfoDialog());
    EXPECT_EQ(autoScene()->getFinalAnim()->getStateIndex(), 0);
    landFinalItem();
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
}

// --- puzzles-only ---

class HOOnlyPuzzlesTest : public HiddenObjVariantsTest {
protected:
    HOOnlyPuzzlesTest()
        : HiddenObjVariantsTest({"BACK", "PUZZLE=LAMP>LAMP_2,LAMP_1", "GAP", "PUZZLE=CLOCK>CLOCK_2,CLOCK_1",
                                 "ITEM=FINAL_ITEM_0", "GAP2", "CHEST>lid"}) {
        putList({{"PUZZLE=LAMP", "Lamp"}, {"PUZZLE=CLOCK", "Clock"}, {"ITEM=FINAL_ITEM_0", "Final"}});
        useClass("puzzleAdventure.locations.HOOnlyPuzzles");
        put("hoAttic", roomFile("<logic0>" + puzzle("LAMP") + puzzle("CLOCK") + "</logic0>"));
    }
    std::shared_ptr<HOOnlyPuzzles> puzzles() const { return std::dynamic_pointer_cast<HOOnlyPuzzles>(scene()); }
    /// Taps the part of a puzzle, then its target with the part carried.
    void putPart(const std::string& name) {
        auto room = scene()->getView()->getLocationMov();
        auto entry =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("PUZZLE=" + name));
        auto at = [&](const std::string& part) { return entry->getChildByName(part)->localToGlobal({20, 20}); };
        const platform::Point part = at(name + "_1"), target = at(name + "_2");
        EXPECT_EQ(tap(part.x, part.y, "hoAttic"), "PUZZLE=" + name);
        EXPECT_EQ(tap(target.x, target.y, "hoAttic"), "PUZZLE=" + name);
    }
};

// No captions, the instruction instead; the puzzles in any order, the count going down; the
// last one done while the journal is the active room ends nothing until "book_close"; the
// final item's landing saves the record solved and leads back; the instruction goes with the
// scene.
TEST_F(HOOnlyPuzzlesTest, theLastPuzzleDoneWithTheJournalOpenFinishesOnTheJournalsClosing) {
    startWithPanel(1);
    enter();
    ASSERT_TRUE(puzzles());
    for (const auto& caption : captions()) EXPECT_EQ(caption, "");
    EXPECT_EQ(list()->getItemsLeftCount(), 2);
    ASSERT_TRUE(puzzles()->getPuzzlesField());
    auto field = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(puzzles()->getPuzzlesField());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->parent(), panelList().get());
    EXPECT_EQ(field->x(), 140);
    EXPECT_EQ(field->y(), 85);
    auto text = std::dynamic_pointer_cast<platform::TextField>(field->getChildByName("txt"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "GamePanel.onlyPuzzle");

    putPart("CLOCK");
    fw.run(500);
    EXPECT_EQ(list()->getItemsLeftCount(), 1) << "the second puzzle first";
    EXPECT_TRUE(panel->enabled());

    putPart("LAMP");
    EXPECT_FALSE(panel->enabled()) << "locked once the part of the last puzzle has landed";
    EXPECT_FALSE(scene()->getView()->enabled());
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBook");
    fw.run(500);
    EXPECT_TRUE(scene()->getItem("PUZZLE=LAMP")->isFound());
    EXPECT_EQ(scene()->getItemsLeft(), 1);
    EXPECT_FALSE(puzzles()->isFinished());
    EXPECT_FALSE(finalItem()->getItemInfoDialog()) << "nothing ends while the journal is open";

    sdk::events::EventTrans closed("book_close", true);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    EXPECT_TRUE(puzzles()->isFinished());
    room("mgBook")->closeView();
    fw.run(500);
    EXPECT_FALSE(scene()->hiddenObjSave()->isSolved()) << "not before the final item lands";
    landFinalItem();
    EXPECT_TRUE(scene()->hiddenObjSave()->isSolved());
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_TRUE(panel->enabled()) << "the panel serves the next location";
    EXPECT_FALSE(panelList()->getChildByName("puzzlesField")) << "the instruction went with the scene";
}

// Done with the scene open, the last puzzle ends the visit at once; "book_close" while puzzles
// remain changes nothing. Entering with nothing left shows no instruction.
TEST_F(HOOnlyPuzzlesTest, theLastPuzzleEndsTheVisitAndAnEmptyVisitShowsNoInstruction) {
    startWithPanel(1);
    enter();
    sdk::events::EventTrans closed("book_close", true);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(closed);
    EXPECT_FALSE(puzzles()->isFinished());
    putPart("LAMP");
    fw.run(500);
    putPart("CLOCK");
    fw.run(500);
    EXPECT_TRUE(puzzles()->isFinished());
    landFinalItem();
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_TRUE(finalItem()->isFound());

    enter();
    EXPECT_FALSE(puzzles()->getPuzzlesField());
    EXPECT_FALSE(panelList()->getChildByName("puzzlesField"));
}

// With a closing animation the end of its first segment takes the final item and already saves
// the scene solved, before the item lands.
TEST_F(HOOnlyPuzzlesTest, theClosingAnimationsFirstSegmentTakesTheFinalItemAndSavesTheSceneSolved) {
    put("hoAttic", roomFile("<logic0>" + puzzle("LAMP") + puzzle("CLOCK") + "</logic0>" + kFinalAnim));
    startWithPanel(1);
    enter();
    ASSERT_TRUE(puzzles()->getFinalAnim());
    putPart("LAMP");
    fw.run(500);
    putPart("CLOCK");
    fw.run(500);
    EXPECT_GE(puzzles()->getFinalAnim()->getStateIndex(), 1) << "the closing animation has played";
    ASSERT_TRUE(finalItem()->getItemInfoDialog());
    EXPECT_FALSE(finalItem()->isFound());
    EXPECT_TRUE(scene()->hiddenObjSave()->isSolved());
    landFinalItem();
    EXPECT_EQ(activeRoom(), "hall");
}

// Leaving once the final item's take has begun: its inventory entry comes once, and the closing
// runs the end-of-visit check once.
TEST_F(HOOnlyPuzzlesTest, leavingDuringTheFinalItemsFlightStillGivesItsEntryOnce) {
    startWithPanel(1);
    enter();
    putPart("LAMP");
    fw.run(500);
    putPart("CLOCK");
    fw.run(500);
    ASSERT_TRUE(finalItem()->getItemInfoDialog()) << "the take has begun";
    EXPECT_TRUE(probe.achievements.empty());
    leave();
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_EQ(probe.achievements, (std::vector<int>{kEagleEye}));
    EXPECT_EQ(record->getEntry(), 1);
    fw.run(5000);
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_EQ(record->getEntry(), 1) << "checked once";
}

// Closed and opened again while the panel keeps the list (nothing in between shows another
// content): the panel's clip lives on, so the first opening's instruction must have gone with it.
TEST_F(HOOnlyPuzzlesTest, theInstructionGoesWithTheSceneAndDoesNotPileUp) {
    startWithPanel(1);
    enter();
    auto* shown = list();
    ASSERT_TRUE(shown);
    scene()->closeView();
    fw.run(1000);
    enter();
    ASSERT_EQ(list(), shown) << "the same list, on the same clip";
    int fields = 0;
    for (const auto& child : panelList()->children())
        if (child->name() == "puzzlesField") ++fields;
    EXPECT_EQ(fields, 1);
}

// --- fragments ---

std::vector<std::string> fragmentClips() {
    std::vector<std::string> clips = {"BACK", "ITEM=FINAL_ITEM_0"};
    for (int i = 1; i <= 8; ++i) clips.push_back("ITEM=O" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) clips.push_back("ITEM=O" + std::to_string(i) + "_TOOL");
    return clips;
}

// The porch's scene over the same objects: entered from the car-door close-up over the porch, it
// closes both and tells the porch that the player is inside, so it stands alone on the stack.
class PorchSceneTest : public HOWithAutoTakingTest {
protected:
    PorchSceneTest() {
        puzzleAdventure::locations::unique::registerStoryClasses();
        puzzleAdventure::minigames::registerMinigameClasses();
        puzzleAdventure::puzzleframes::registerPuzzleFrameClasses();
        put("gameConfig", R"(<rooms default="porch">
            <room id="porch" swfPath="hall" class="puzzleAdventure.locations.unique.Porch"/>
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="mgBook" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <minigame id="pfCableCarDoor" swfPath="hall" class="puzzleAdventure.puzzleframes.unique.CableCarDoorPF"/>
            <room id="hoAttic" swfPath="hoAttic" class="puzzleAdventure.locations.unique.HOPorch"
                  viewClass="puzzleAdventure.locations.HiddenObjLocationView"/></rooms>)");
        for (const char* id : {"porch", "pfCableCarDoor"}) put(id, "<items/>");
        put("hoAttic", roomFile(objects({"ITEM=A", "ITEM=B"})));
    }
};

TEST_F(PorchSceneTest, enteringTheSceneClosesTheCloseUpAndThePorchBeneath) {
    startWithPanel(1);
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    auto porch = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::Porch>(flow.getRoom("porch"));
    ASSERT_TRUE(porch && porch->isOpen());
    flow.setActiveRoom("pfCableCarDoor");
    fw.run(1000);
    ASSERT_TRUE(flow.getRoom("pfCableCarDoor")->isOpen());
    enter();
    fw.run(1000);
    EXPECT_FALSE(flow.getRoom("pfCableCarDoor")->isOpen());
    EXPECT_FALSE(porch->isOpen());
    EXPECT_TRUE(porch->getExitFromHO());
    EXPECT_EQ(activeRoom(), "hoAttic");
    EXPECT_EQ(flow.getOpenLocations().size(), 1u);
}

// The cable car's puzzle scene over the same puzzles: with the tutorial on, a piece done in
// the first set with at most ten items left brings the scene's own tutorial step 500 ms later;
// leaving the scene first cancels it.
class CablewayCarSceneTest : public HOOnlyPuzzlesTest {
protected:
    CablewayCarSceneTest() {
        puzzleAdventure::locations::unique::registerStoryClasses();
        puzzleAdventure::tools::GameModeMgr::instance().setMode(puzzleAdventure::tools::GameModeMgr::GAME_MODE_CASUAL);
        useClass("puzzleAdventure.locations.unique.CablewayCarHO");
        put("tutorialEvents", R"(<events><manualEvent><item eventId="1" eventItemName="hoAttic"
            bubbleMovieName="mc_tutorial_07" messageItemName="notNecessaryItem" messageStringId="hoAttic"/>
            </manualEvent></events>)");
    }
    static bool bubble() {
        using puzzleAdventure::gamePanel::TutorialMgr;
        return TutorialMgr::exists() && TutorialMgr::getInstance().messageID("hoAttic");
    }
};

TEST_F(CablewayCarSceneTest, aPieceDoneNearTheEndBringsTheScenesTutorialStep) {
    startWithPanel(1);
    enter();
    putPart("LAMP");
    fw.run(400);
    EXPECT_FALSE(bubble());
    fw.run(200);
    EXPECT_TRUE(bubble());
}

TEST_F(CablewayCarSceneTest, leavingTheSceneFirstCancelsTheStep) {
    startWithPanel(1);
    enter();
    putPart("LAMP");
    fw.run(100);
    leave();
    fw.run(1000);
    EXPECT_FALSE(bubble());
}

class FragmentaryHiddenObjectTest : public HiddenObjVariantsTest {
protected:
    FragmentaryHiddenObjectTest() : HiddenObjVariantsTest(fragmentClips()) {
        std::vector<std::pair<std::string, std::string>> entries = {{"ITEM=FINAL_ITEM_0", "Final"}};
        std::vector<std::string> names;
        std::string tools = "<tools0>";
        for (int i = 1; i <= 8; ++i) {
            const std::string name = "ITEM=O" + std::to_string(i);
            entries.emplace_back(name, "Object " + std::to_string(i));
            names.push_back(name);
            tools += R"(<item name=")" + name + R"(_TOOL" class="puzzleAdventure.items.ItemBase"/>)";
        }
        putList(entries);
        useClass("puzzleAdventure.locations.FragmentaryHiddenObject");
        put("hoAttic", roomFile(objects(names) + tools + "</tools0>"));
    }
    std::shared_ptr<FragmentaryHiddenObject> fragments() const {
        return std::dynamic_pointer_cast<FragmentaryHiddenObject>(scene());
    }
    std::shared_ptr<platform::DisplayObject> fragment(int i) const {
        const std::string name = "ITEM=O" + std::to_string(i) + "_TOOL";
        for (const auto& clip : fragments()->getFragments())
            if (clip->name() == name) return clip;
        return nullptr;
    }
    /// The fragments still on the panel's clip.
    int fragmentsOnPanel() const {
        int count = 0;
        for (const auto& child : panelList()->children())
            if (child->name().find("_TOOL") != std::string::npos) ++count;
        return count;
    }
};

// Three of eight found before: five fragments move into the panel, 120 left and 650 up, the
// other three stay in the scene. A find glows its fragment and fades it over a second; the last
// fade takes the final item, with the panel and the view locked meanwhile; the closing takes the
// fragments off the panel.
TEST_F(FragmentaryHiddenObjectTest, theLastFragmentsFadeTakesTheFinalItemAndTheClosingClearsThePanel) {
    startWithPanel(1);
    for (int i = 1; i <= 3; ++i) markFound("ITEM=O" + std::to_string(i));
    enter();
    ASSERT_TRUE(fragments());
    EXPECT_EQ(fragments()->getFragments().size(), 5u);
    EXPECT_EQ(fragmentsOnPanel(), 5);
    auto room = scene()->getView()->getLocationMov();
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "ITEM=O" + std::to_string(i) + "_TOOL";
        // Where the fixture's grid draws it: the clip after the back, the final item and eight objects.
        const int at = 9 + i;
        const platform::Point drawn{20.0 + 60 * (at % 15), 60.0 + 80 * (at / 15)};
        if (i <= 3) {
            EXPECT_TRUE(room->getChildByName(name)) << "found before: it stays in the scene";
            continue;
        }
        ASSERT_TRUE(fragment(i));
        EXPECT_EQ(fragment(i)->parent(), panelList().get());
        EXPECT_EQ(fragment(i)->x(), drawn.x - 120);
        EXPECT_EQ(fragment(i)->y(), drawn.y - 650);
    }
    for (const auto& caption : captions()) EXPECT_EQ(caption, "");
    EXPECT_EQ(list()->getItemsLeftCount(), 5);

    EXPECT_EQ(tapClip("ITEM=O4"), "ITEM=O4");
    fw.run(500);
    ASSERT_EQ(fragment(4)->filters().size(), 1u);
    const auto* glow = std::get_if<platform::GlowFilter>(&fragment(4)->filters()[0]);
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color, 0x00FF99u);
    EXPECT_EQ(glow->alpha, 1);
    EXPECT_EQ(glow->blurX, 30);
    EXPECT_EQ(glow->blurY, 30);
    EXPECT_EQ(glow->strength, 2);
    EXPECT_EQ(glow->quality, 1);
    EXPECT_TRUE(glow->inner);
    EXPECT_FALSE(glow->knockout);
    EXPECT_NEAR(fragment(4)->alpha(), 0.5, 0.1) << "half way through its second";
    fw.run(600);
    EXPECT_EQ(fragment(4)->alpha(), 0);
    EXPECT_EQ(fragment(5)->alpha(), 1);
    fw.run(2000);

    for (int i = 5; i <= 7; ++i) find("ITEM=O" + std::to_string(i));
    EXPECT_EQ(tapClip("ITEM=O8"), "ITEM=O8");
    fw.run(500);
    EXPECT_FALSE(panel->enabled());
    EXPECT_FALSE(scene()->getView()->enabled());
    EXPECT_FALSE(finalItem()->getItemInfoDialog()) << "the last fragment still fades";
    fw.run(600);
    EXPECT_TRUE(finalItem()->getItemInfoDialog());
    EXPECT_EQ(probe.achievements, (std::vector<int>{kEagleEye}));
    landFinalItem();
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_TRUE(panel->enabled());
    EXPECT_EQ(fragmentsOnPanel(), 0) << "nothing of the scene left on the panel";
}

// Closed and opened again while the panel keeps the list: the fragments of the first opening
// are gone from the panel's clip, which lives on, and only this opening's stand there.
TEST_F(FragmentaryHiddenObjectTest, theFragmentsGoWithTheSceneAndDoNotPileUp) {
    startWithPanel(1);
    for (int i = 1; i <= 3; ++i) markFound("ITEM=O" + std::to_string(i));
    enter();
    ASSERT_EQ(fragmentsOnPanel(), 5);
    auto* shown = list();
    scene()->closeView();
    fw.run(1000);
    enter();
    ASSERT_EQ(list(), shown) << "the same list, on the same clip";
    EXPECT_EQ(fragmentsOnPanel(), 5);
}

// A visit entered with only its final item left has no fade to come: the entry takes it.
TEST_F(FragmentaryHiddenObjectTest, enteringWithOnlyTheFinalItemLeftTakesIt) {
    startWithPanel(1);
    for (int i = 1; i <= 8; ++i) markFound("ITEM=O" + std::to_string(i));
    enter();
    EXPECT_TRUE(fragments()->getFragments().empty());
    ASSERT_TRUE(finalItem()->getItemInfoDialog());
    landFinalItem();
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
}

// Closing while fragments fade stops their fades; nothing is taken.
TEST_F(FragmentaryHiddenObjectTest, closingWhileAFragmentFadesStopsItAndTakesNothing) {
    startWithPanel(1);
    for (int i = 1; i <= 6; ++i) markFound("ITEM=O" + std::to_string(i));
    enter();
    EXPECT_EQ(tapClip("ITEM=O7"), "ITEM=O7");
    fw.run(300);
    auto fading = fragment(7);
    ASSERT_TRUE(fading);
    const double alpha = fading->alpha();
    EXPECT_LT(alpha, 1);
    leave();
    EXPECT_EQ(fading->alpha(), alpha) << "its fade stopped";
    EXPECT_EQ(fragmentsOnPanel(), 0);
    EXPECT_FALSE(finalItem()->isFound());
}

}  // namespace

namespace {

// The way back that the scene adds, its art having none, stands lower than in other scenes.
class FragmentaryBackButtonTest : public HiddenObjVariantsTest {
protected:
    FragmentaryBackButtonTest() : HiddenObjVariantsTest({"ITEM=FINAL_ITEM_0", "ITEM=O1", "ITEM=O1_TOOL"}) {
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gameEffects.zip", dir / "gameEffects.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        putList({{"ITEM=O1", "Object 1"}, {"ITEM=FINAL_ITEM_0", "Final"}});
        useClass("puzzleAdventure.locations.FragmentaryHiddenObject");
        put("hoAttic",
            roomFile(objects({"ITEM=O1"}) +
                     R"(<tools0><item name="ITEM=O1_TOOL" class="puzzleAdventure.items.ItemBase"/></tools0>)"));
    }
};

TEST_F(FragmentaryBackButtonTest, theAddedWayBackStandsAt704) {
    startWithPanel(1);
    enter();
    auto back = scene()->getView()->getLocationMov()->getChildByName("back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->y(), 704) << "not the default 654";
}

}  // namespace
