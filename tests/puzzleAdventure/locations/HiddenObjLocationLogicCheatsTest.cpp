/*
 * Drives the hidden-object scene's developer keys and its info panel in a running game built from
 * in-memory room data. A test opens the scene with the cheats flag on or off, sends key strokes to
 * the stage, then reads the result from the scene's two selections, the panel's text fields, the
 * hint candidates and the frames drawn on objects. The flag has to be chosen before the scene
 * starts, and a panel lives just from one opening to the next closing. Tests that need the keys to
 * work skip themselves in builds that lack them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/HintData.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/locations/HiddenObjLocationView.h"
#include "puzzleAdventure/locations/HiddenObjectInfoPanel.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "sdk/data/KeyCode.h"
#include "sdk/managers/DataMgr.h"

using puzzleAdventure::locations::HiddenObjectInfoPanel;
using sdk::data::KeyCode;

namespace {

// Six objects in one visit with its final item; the set holds them all.
const std::vector<std::string> kClips = {"BACK",   "ITEM=A",  "ITEM=B",           "ITEM=C",
                                         "ITEM=D", "ITEM=E",  "ITEM=F",           "ITEM=FINAL_ITEM_0",
                                         "ITEM=G", "DECOR=X", "ITEM=FINAL_ITEM_1"};

// The first visit's logic group is empty, so its objects come from the list alone, and ITEM=G is
// held back for the second visit. That leaves A to F for six places, so the set has the same
// members whatever the seed; the seed can change just their order. Each state group supplies the
// final item of its visit.
const char* kRoomFile = R"(<items itemsXML="hoAttic" itemsInSet="6">
      <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
      <logic0/>
      <logic1><item name="ITEM=G" class="puzzleAdventure.items.HiddenObjItem"/></logic1>
      <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">
        <addedItemName>key</addedItemName></item></state_0>
      <state_1><item name="ITEM=FINAL_ITEM_1" class="puzzleAdventure.items.MovedToInventoryItem">
        <addedItemName>lamp</addedItemName></item></state_1>
    </items>)";

// The game base is constructed before the members below, so the stage already exists when the key
// router takes it.
class HiddenObjCheatsTest : public ::testing::Test, public test::HiddenObjectGame {
protected:
    // The package is loaded by a relative name, so it is first copied into the test's own
    // directory. copy_file throws if the target is already there, so that directory must start
    // without it.
    HiddenObjCheatsTest() : HiddenObjectGame(kClips) {
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gameEffects.zip", dir / "gameEffects.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
        // Gives the load time to finish before a scene asks the package for the panel's art.
        fw.run(50);
        putList({{"ITEM=A", "Apple"},
                 {"ITEM=B", "Bell"},
                 {"ITEM=C", "Cup"},
                 {"ITEM=D", "Dice"},
                 {"ITEM=E", "Egg"},
                 {"ITEM=F", "Fan"},
                 {"ITEM=G", "Globe"},
                 {"ITEM=FINAL_ITEM_0", "Final"}});
        put("hoAttic", kRoomFile);
    }

    /// Opens the scene with the developer cheats as `cheats` says.
    void open(bool cheats) {
        // Goes before the start and the opening, because whether the keys get bound depends on it.
        // The 3 below seeds the draw; tests still read names from the current set instead of
        // assuming an order.
        probe.cheats = cheats;
        startWithPanel(3);
        enter();
        // A fatal assertion needs a function returning void, and a failure returns from open()
        // alone, not from the test that called it.
        ASSERT_TRUE(scene()->getInfoPanel());
    }
    // A full press and release. The modifiers are set before the press and cleared after the
    // release, so a Ctrl+Tab does not turn the next plain Tab into another Ctrl+Tab.
    void key(unsigned code, bool ctrl = false) {
        keys.setModifiers({false, ctrl, false});
        keys.keyDown(code);
        keys.keyUp(code);
        keys.setModifiers({false, false, false});
    }
    // Valid only while the scene is open: closing removes the panel and the next opening makes
    // another, so don't keep the reference across leave().
    HiddenObjectInfoPanel& infoPanel() { return *scene()->getInfoPanel(); }
    // Needs an open scene whose hint logic is the hidden-object one, since the result of the cast
    // is dereferenced directly.
    puzzleAdventure::locations::hint::HiddenObjLocationHintLogic& hints() {
        return *dynamic_cast<puzzleAdventure::locations::hint::HiddenObjLocationHintLogic*>(scene()->getHintLogic());
    }
    /// Whether the object's own clip carries a drawing (the selection frame).
    bool framed(const std::string& name) {
        // Looks at drawings made on the clip itself, not at its children. Content that is not a
        // Sprite counts as unframed.
        auto* clip = dynamic_cast<platform::Sprite*>(scene()->getItem(name)->content().get());
        return clip && !clip->graphics().empty();
    }
    // Writes the saved flag directly, without a tap or its find animation, and can also take a
    // find back.
    void setFound(const std::string& name, bool found = true) {
        std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem(name))
            ->getSaveData()
            ->setFound(found);
    }
    // This index counts within the current set and is moved by Space; -1 means no selection.
    std::string selectedInSet() {
        const int at = scene()->getSelectedItem();
        return at < 0 ? "none" : scene()->getCurSet()[at]->getName();
    }
    // A separate index, counted over the whole list and moved by Tab, so the two selections have
    // to be read apart.
    std::string selectedInList() {
        const int at = scene()->getSelectedItemFromWholeList();
        return at < 0 ? "none" : scene()->getAllItems()[at]->getName();
    }

    // Declared before the object that installs it: members are destroyed in reverse order, so the
    // installation ends while the probe still exists.
    test::FakeGameProbe probe;
    test::InstalledProbe installed{probe};
    platform::InputRouter keys{*fw.stage};
};

}  // namespace

// The panel comes from the game's package on the scene clip at every opening, centred at the
// top, hidden and deaf to the mouse; its output line hangs centred under it.
TEST_F(HiddenObjCheatsTest, thePanelIsMadeOnTheSceneClipAndPlacedAtEachOpening) {
    open(false);
    auto& panel = infoPanel();
    const auto clip = panel.content();  // kept past the panel's removal
    EXPECT_EQ(clip->parent(), scene()->getView()->content().get());
    EXPECT_FALSE(clip->visible());
    EXPECT_FALSE(clip->mouseEnabled());
    // Truncation keeps the panel on whole pixels: a 1000 px stage and a 301 px clip give 349.5, so
    // x would be 349.
    EXPECT_EQ(clip->x(), std::trunc((fw.stage->stageWidth() - clip->width()) / 2));
    EXPECT_EQ(clip->y(), 5);
    ASSERT_TRUE(panel.idField() && panel.displayNameField()) << "both fields of the sample's art";
    const auto& out = panel.outField();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->parent(), clip.get());
    EXPECT_FALSE(out->visible());
    EXPECT_FALSE(out->mouseEnabled());
    EXPECT_EQ(out->width(), HiddenObjectInfoPanel::OUT_WIDTH);
    EXPECT_TRUE(out->border());
    EXPECT_TRUE(out->background());
    EXPECT_EQ(out->backgroundColor(), 0xFFFFFFu);

    leave();
    EXPECT_FALSE(scene()->getInfoPanel()) << "removed at closing";
    EXPECT_EQ(clip->parent(), nullptr);
    enter();
    ASSERT_TRUE(scene()->getInfoPanel());
    // Holding the old clip also keeps its address from being reused, so a different pointer really
    // means a different clip.
    EXPECT_NE(scene()->getInfoPanel()->content(), clip) << "a new one for the new scene clip";
}

// What objects in inspection mode send on the bus reaches the output line; the names are bold.
TEST_F(HiddenObjCheatsTest, thePanelShowsTheObjectsReportsAndBoldNames) {
    open(false);
    auto& panel = infoPanel();
    auto object = std::dynamic_pointer_cast<puzzleAdventure::items::HiddenObjItem>(scene()->getItem("ITEM=B"));
    ASSERT_TRUE(object);
    object->setCheatMode(true);
    EXPECT_TRUE(panel.outField()->visible());
    EXPECT_EQ(panel.outField()->text(), "ITEM=B hitTest: unknown");
    // The hit test takes stage coordinates, so a point inside the object's clip is converted
    // first.
    const platform::Point at = object->content()->localToGlobal({20, 20});
    object->checkHitTest(at);
    EXPECT_EQ(panel.outField()->text(), "ITEM=B hitTest: true");
    object->setCheatMode(false);
    EXPECT_FALSE(panel.outField()->visible());

    panel.setId("ITEM=B");
    panel.setDisplayName("Bell");
    EXPECT_EQ(panel.idField()->text(), "ITEM=B");
    EXPECT_EQ(panel.displayNameField()->text(), "Bell");
    // Checks the first character's format after the text was replaced, so the bold must survive a
    // new text. The value is optional, and an unset one would not equal true.
    for (const auto& field : {panel.idField(), panel.displayNameField()})
        EXPECT_EQ(field->getTextFormat(0, 1).bold, std::optional<bool>(true));

    panel.Destroy(true);
    EXPECT_NO_THROW(panel.Destroy(true)) << "a second removal finds nothing to do";
    // Nothing is expected here beyond surviving the call: a listener left behind would be reached
    // by this report after its panel was destroyed.
    object->setCheatMode(true);  // no panel listens any more
}

// A package without the symbol: an empty panel, logged, and the scene opens all the same.
TEST_F(HiddenObjCheatsTest, aMissingPanelSymbolIsLoggedAndTheSceneGoesOn) {
    // Must come before the opening, which is when the panel is built from the package.
    sdk::managers::LibraryMgr::GetInstance().Unload(platform::Value(std::string("game")));
    open(false);
    EXPECT_TRUE(fw.log.contains("The package \"game\" has no \"mcItemsInfo\""));
    EXPECT_FALSE(infoPanel().idField());
    EXPECT_TRUE(scene()->isOpen());
}

// Without the developer cheats the keys are never bound: the panel exists and never shows.
TEST_F(HiddenObjCheatsTest, withoutCheatsF1AndF5DoNothing) {
    open(false);
    const int left = scene()->getItemsLeft();
    // F1 goes first on purpose: Space and Tab select nothing while the panel is hidden, so without
    // it they would prove little. This test needs no skip, as nothing may happen in either kind of
    // build.
    for (unsigned code : {KeyCode::F1, KeyCode::F5, KeyCode::SPACE, KeyCode::TAB}) key(code);
    EXPECT_FALSE(scene()->isInfoPanelShown());
    EXPECT_EQ(scene()->getSelectedItem(), -1);
    EXPECT_EQ(scene()->getSelectedItemFromWholeList(), -1);
    EXPECT_EQ(scene()->getItemsLeft(), left);
}

// F1 shows the panel and leaves the hint button nothing to point at; Space walks the set's
// unfound objects, framing each and making it the only candidate; F1 again clears it all.
TEST_F(HiddenObjCheatsTest, spaceWalksTheUnfoundObjectsOfTheSet) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    open(true);
    const auto set = scene()->getCurSet();
    ASSERT_EQ(set.size(), 6u);
    key(KeyCode::SPACE);
    EXPECT_EQ(scene()->getSelectedItem(), -1) << "Space waits for the panel";
    // Gives the hint logic six known candidates, so the zero after F1 can only come from showing
    // the panel.
    hints().setObjectsList(set);
    ASSERT_EQ(hints().candidateCount(), 6u);
    key(KeyCode::F1);
    ASSERT_TRUE(scene()->isInfoPanelShown());
    EXPECT_EQ(hints().candidateCount(), 0u) << "no candidate until something is selected";

    // With index 0 found and nothing selected, the first Space lands on 1 and the second on 2.
    setFound(set[0]->getName());
    key(KeyCode::SPACE);
    EXPECT_EQ(selectedInSet(), set[1]->getName()) << "the found first object is passed over";
    EXPECT_EQ(infoPanel().idField()->text(), set[1]->getName());
    EXPECT_EQ(infoPanel().displayNameField()->text(), scene()->getDisplayNames().at(set[1]->getName()));
    EXPECT_EQ(hints().candidateCount(), 1u);
    EXPECT_TRUE(framed(set[1]->getName()));
    key(KeyCode::SPACE);
    EXPECT_EQ(selectedInSet(), set[2]->getName());
    EXPECT_FALSE(framed(set[1]->getName())) << "the frame moves with the selection";
    EXPECT_TRUE(framed(set[2]->getName()));

    key(KeyCode::F1);
    EXPECT_FALSE(scene()->isInfoPanelShown());
    EXPECT_FALSE(framed(set[2]->getName()));
    key(KeyCode::SPACE);
    // Hiding the panel removes the frame but keeps the index at 2; a Space that still worked would
    // have moved it to 3.
    EXPECT_EQ(selectedInSet(), set[2]->getName()) << "Space is unbound with the panel hidden";
}

// Every object of the set found: with no selection Space ends after one turn, selecting
// nothing; with one it stays on the object it started from.
TEST_F(HiddenObjCheatsTest, spaceWithEveryObjectFoundEndsAfterOneTurn) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    open(true);
    key(KeyCode::F1);
    const auto set = scene()->getCurSet();
    auto findAll = [&](bool found) {
        for (const auto& object : set) setFound(object->getName(), found);
    };
    findAll(true);
    key(KeyCode::SPACE);
    EXPECT_EQ(scene()->getSelectedItem(), -1);
    for (const auto& object : set) EXPECT_FALSE(framed(object->getName()));
    // The art's placeholder text is still there, so the fruitless walk never wrote to the panel.
    EXPECT_EQ(infoPanel().idField()->text(), "ITEM=") << "the panel still shows the art's own text";

    // With the objects unfound again, two presses select index 0 and then 1. Once they are all
    // found, the next walk goes full circle and comes back to 1.
    findAll(false);
    key(KeyCode::SPACE);
    key(KeyCode::SPACE);
    ASSERT_EQ(selectedInSet(), set[1]->getName());
    findAll(true);
    key(KeyCode::SPACE);
    EXPECT_EQ(selectedInSet(), set[1]->getName());
    EXPECT_TRUE(framed(set[1]->getName()));

    leave();
    enter();
    EXPECT_EQ(scene()->getSelectedItem(), -1) << "a new opening starts without a selection";
}

// Tab and Ctrl+Tab walk the whole list round its ends, putting the selected object alone in
// inspection mode.
TEST_F(HiddenObjCheatsTest, tabAndCtrlTabWalkTheWholeListRoundItsEnds) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    open(true);
    key(KeyCode::F1);
    const auto& all = scene()->getAllItems();
    // Three at least, because in a list of two a step forward and a step back from either end
    // reach the same object, and the directions could not be told apart.
    ASSERT_GE(all.size(), 3u);
    const std::string first = all.front()->getName(), last = all.back()->getName();
    auto inspected = [&](const std::string& name) {
        return std::dynamic_pointer_cast<puzzleAdventure::items::HiddenObjItem>(scene()->getItem(name))->isCheatMode();
    };
    key(KeyCode::TAB, true);
    EXPECT_EQ(selectedInList(), last) << "Ctrl+Tab from nothing: the last";
    key(KeyCode::TAB);
    EXPECT_EQ(selectedInList(), first) << "Tab on the last: the first";
    EXPECT_FALSE(inspected(last));
    EXPECT_FALSE(framed(last));
    EXPECT_TRUE(inspected(first));
    EXPECT_TRUE(framed(first));
    EXPECT_EQ(infoPanel().idField()->text(), first);
    EXPECT_EQ(hints().candidateCount(), 1u) << "the selected object alone";
    EXPECT_TRUE(infoPanel().outField()->visible());
    EXPECT_EQ(infoPanel().outField()->text(), first + " hitTest: unknown");
    const int left = scene()->getItemsLeft();
    // The tap still reaches the hit test, which turns the report from unknown to true, but the
    // object is not taken. The wait lets any find that did start run to its end before the count
    // is compared.
    tapClip(first);
    fw.run(1500);
    EXPECT_EQ(infoPanel().outField()->text(), first + " hitTest: true");
    EXPECT_FALSE(scene()->getItem(first)->isFound()) << "an object in inspection mode refuses taps";
    EXPECT_EQ(scene()->getItemsLeft(), left);
    key(KeyCode::TAB, true);
    EXPECT_EQ(selectedInList(), last) << "Ctrl+Tab on the first: the last";

    key(KeyCode::F1);
    EXPECT_FALSE(inspected(last)) << "hiding the panel ends the inspection";
    EXPECT_FALSE(infoPanel().outField()->visible());
    tapClip(first);
    fw.run(1500);
    EXPECT_EQ(scene()->getItemsLeft(), left - 1) << "taken once the inspection ends";
}

// F5 empties the captions, switches every object off and lists the final item at once.
TEST_F(HiddenObjCheatsTest, f5ListsTheFinalItems) {
    if (!test::developerKeysBuilt()) GTEST_SKIP() << "built without the developer keys";
    open(true);
    ASSERT_EQ(scene()->getAdditionalSet().size(), 1u);
    key(KeyCode::F5);
    fw.run(1500);
    // Only the final item remains to be found; the six objects no longer count.
    EXPECT_EQ(scene()->getItemsLeft(), 1);
    EXPECT_EQ(captions(), std::vector<std::string>(List::BASE_PLACEHOLDERS_COUNT, ""));
    // The base captions fill the indexes below this constant, so it is itself the index of the
    // extra caption where final items are listed.
    EXPECT_EQ(list()->getPlaceholder(List::BASE_PLACEHOLDERS_COUNT)->getCaptionField()->text(), "Final");
    for (const auto& object : scene()->getCurSet()) EXPECT_FALSE(object->getEnabled()) << object->getName();
    EXPECT_TRUE(scene()->getItem("BACK")->getEnabled()) << "the buttons stay";
    EXPECT_EQ(tapClip("ITEM=A"), "none");
    EXPECT_EQ(tapClip("ITEM=FINAL_ITEM_0"), "ITEM=FINAL_ITEM_0");
}

// The scene's view is the hidden-object view: a tap while a remark shows ends the remark
// before any object hears of it.
TEST_F(HiddenObjCheatsTest, aTapEndsTheRemarkBeforeAnObjectTakesIt) {
    // Messages are looked up by scene and then by id, so hoAttic and long must match the request
    // below. The text is long so that the remark is still showing when the tap comes.
    sdk::managers::DataMgr::GetInstance().SetData(
        "hintMessages", sdk::data::Xml::parse("<hintMessages><hoAttic><msg id=\"long\"><str>A remark long enough to "
                                              "stay for a while.</str></msg></hoAttic></hintMessages>"));
    open(false);
    ASSERT_TRUE(dynamic_cast<puzzleAdventure::locations::HiddenObjLocationView*>(scene()->getView().get()));
    EXPECT_EQ(scene()->getView()->getLockedClickSound(), "");
    auto request = std::make_shared<puzzleAdventure::data::HintData>();
    request->type = puzzleAdventure::data::HintData::SIMPLE_MESSAGE;
    request->loc = "hoAttic";
    request->msgID = "long";
    puzzleAdventure::data::HintData::send(request);
    fw.run(500);
    auto& bar = puzzleAdventure::gamePanel::HintMgr::getInstance();
    ASSERT_TRUE(bar.hintShowing());
    const int left = scene()->getItemsLeft();
    // Stores the count at the moment the remark hides, which fixes the order of events: with six
    // objects and the final item it should read 7, and fall to 6 only afterwards.
    std::vector<int> leftWhenHidden;
    sdk::core::BaseObject owner;
    // The returned handle keeps the listener registered. Being declared last, it is released
    // before the owner and the vector that its callback writes to.
    auto hidden = bar.listen(puzzleAdventure::gamePanel::HintMgr::HINT_WAS_HIDED, owner,
                             [&](platform::Event&) { leftWhenHidden.push_back(scene()->getItemsLeft()); });
    // One tap does both jobs: it ends the remark and still reaches the object, so the player need
    // not tap twice.
    EXPECT_EQ(tapClip("ITEM=C"), "ITEM=C");
    EXPECT_FALSE(bar.hintShowing());
    EXPECT_EQ(leftWhenHidden, std::vector<int>{left}) << "hidden once, before the object counted itself found";
    EXPECT_EQ(scene()->getItemsLeft(), left - 1);
    EXPECT_EQ(tapClip("ITEM=D"), "ITEM=D");
    EXPECT_EQ(leftWhenHidden.size(), 1u) << "a tap with no remark up hides nothing";
}
