#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/native/Capabilities.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/Inventory.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemFragmentsList.h"
#include "puzzleAdventure/items/FindableItem2.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/FragmentsHiddenObject.h"
#include "puzzleAdventure/locations/hint/HiddenObjLocationHintLogic.h"
#include "puzzleAdventure/locations/support/ShapesGame.h"
#include "puzzleAdventure/support/FakeGameProbe.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/ui/controls/ButtonBase.h"
#include "sdk/ui/controls/ButtonEvent.h"

using puzzleAdventure::locations::ShapesHiddenObject;

namespace {

class ShapesHiddenObjectTest : public ::testing::Test, public test::ShapesGame {
protected:
    ShapesHiddenObjectTest() {
        // The item dialog and the inventory's pictures, for the final items' flights.
        for (const char* package : {"itemInfo", "inventoryItems"}) {
            std::filesystem::copy_file(std::string(HOPA_SAMPLE_CONTENT "/") + package + ".zip",
                                       dir / (std::string(package) + ".zip"));
            sdk::managers::LibraryMgr::GetInstance().Load(
                platform::record({{"name", package}, {"url", std::string(package) + ".zip"}}));
        }
        putShapes(defaultShapes());
        put("hoAttic", roomFile());
    }
    puzzleAdventure::items::FindableItem2* finalItem(const std::string& name) {
        return dynamic_cast<puzzleAdventure::items::FindableItem2*>(shapesScene()->getItem(name).get());
    }
    /// Closes the item dialog of a final item in flight and lets the flight end.
    void closeDialogOf(const std::string& name) {
        auto* taken = finalItem(name);
        ASSERT_TRUE(taken && taken->getItemInfoDialog()) << name << " is not being taken";
        dynamic_cast<puzzleAdventure::ItemInfoDlg*>(taken->getItemInfoDialog())
            ->closeButton2()
            ->dispatchEvent(*std::make_unique<sdk::ui::controls::ButtonEvent>(sdk::ui::controls::ButtonEvent::CLICK));
        fw.run(3000);
    }
    std::string activeRoom() const {
        return puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom()->getId();
    }
};

}  // namespace

// The end of a visit: the last fade ends the list, the closing animation plays its "act_1",
// then the final item flies to the inventory and the player is taken back; no hint was used,
// so the visit earns the award. The panel's controls went off at the last tap already.
TEST_F(ShapesHiddenObjectTest, theLastFadePlaysTheClosingAnimationThenTakesTheFinalItemAndLeadsBack) {
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    startWithPanel();
    for (int n = 1; n <= 11; ++n) object("ITEM=A" + std::to_string(n))->getSaveData()->setFound(true);
    enter();
    EXPECT_EQ(slots(), names({12, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(shapesScene()->getItemsLeftMirror(), 1);
    EXPECT_EQ(tapObject("ITEM=FINAL_ITEM_0"), "none") << "the final item waits for the end";
    EXPECT_EQ(tapObject("ITEM=A12"), "ITEM=A12");
    EXPECT_FALSE(panel->getBookButton()->enabled()) << "controls off at the last tap";
    auto animation = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(
        shapesScene()->getItem("PUZZLE=FINAL_ANIMATION0"));
    EXPECT_EQ(animation->getCurrentLabelName(), "initial");
    EXPECT_FALSE(finalItem("ITEM=FINAL_ITEM_0")->getItemInfoDialog());
    fw.run(2100);
    EXPECT_TRUE(panel->getPanelContent() &&
                dynamic_cast<puzzleAdventure::gamePanel::Inventory*>(panel->getPanelContent()))
        << "the inventory bar is back";
    EXPECT_NE(animation->getCurrentLabelName(), "initial") << "the closing animation plays";
    fw.run(500);
    EXPECT_EQ(probe.achievements, (std::vector<int>{9}));
    closeDialogOf("ITEM=FINAL_ITEM_0");
    EXPECT_TRUE(finalItem("ITEM=FINAL_ITEM_0")->isFound());
    EXPECT_EQ(record->getInventoryData()->getItems(), (std::vector<std::string>{"key"}));
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_FALSE(shapesScene()->isGlowingNeeded()) << "the next visit waits for the story";
    EXPECT_FALSE(shapesScene()->hiddenObjSave()->isSolved()) << "not the last visit";
}

// Left by the way back while the last silhouette fades: the fade goes with the list, the object
// stays found, and the next entry takes the final item at once, with no list and no closing
// animation.
TEST_F(ShapesHiddenObjectTest, leavingDuringTheLastFadeLeavesOnlyTheFinalItemForTheNextEntry) {
    startWithPanel();
    for (int n = 1; n <= 11; ++n) object("ITEM=A" + std::to_string(n))->getSaveData()->setFound(true);
    enter();
    EXPECT_EQ(tapObject("ITEM=A12"), "ITEM=A12");
    fw.run(1500);
    const size_t tweens = puzzleAdventure::tools::PropertyChanger::getInstance().count();
    EXPECT_EQ(tapObject("BACK"), "BACK");
    fw.run(1500);
    EXPECT_EQ(activeRoom(), "hall");
    EXPECT_LT(puzzleAdventure::tools::PropertyChanger::getInstance().count(), tweens) << "the fade was cancelled";
    EXPECT_TRUE(object("ITEM=A12")->isFound());
    EXPECT_FALSE(finalItem("ITEM=FINAL_ITEM_0")->isFound());
    EXPECT_TRUE(shapesScene()->isGlowingNeeded());

    enter();
    EXPECT_FALSE(shapes()) << "no silhouette list";
    EXPECT_EQ(
        std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(shapesScene()->getItem("PUZZLE=FINAL_ANIMATION0"))
            ->getCurrentLabelName(),
        "initial");
    closeDialogOf("ITEM=FINAL_ITEM_0");
    EXPECT_TRUE(finalItem("ITEM=FINAL_ITEM_0")->isFound());
    EXPECT_EQ(activeRoom(), "hall");
}

// Visits by story state: state_0 and state_14. With the first final item found the scene has
// nothing to do until the story reaches 14; then the second visit's group is played, a group
// of two under a capacity of three.
TEST_F(ShapesHiddenObjectTest, theVisitFollowsTheStateGroupsTheStoryHasReached) {
    startWithPanel();
    EXPECT_EQ(shapesScene()->getCurrentLogic(), 0);
    finalItem("ITEM=FINAL_ITEM_0")->getSaveData()->setFound(true);
    struct Case {
        double state;
        int visit;
        bool work;
    };
    for (const Case& c : {Case{0, 0, false}, Case{5, 0, false}, Case{13, 0, false}, Case{14, 1, true}}) {
        SCOPED_TRACE(c.state);
        record->setState(c.state);
        EXPECT_EQ(shapesScene()->getCurrentLogic(), c.visit);
        EXPECT_EQ(shapesScene()->isGlowingNeeded(), c.work);
        EXPECT_EQ(shapesScene()->isAvailable(c.state), c.work);
    }
    enter();
    EXPECT_EQ(shapesScene()->getLogicType(), 1);
    EXPECT_EQ(slots(), (std::vector<std::string>{"ITEM=B2", "ITEM=B1", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(counter(), "2");
    EXPECT_FALSE(object("ITEM=A1")->getEnabled()) << "the first visit's objects are off";
}

// The hint's candidates are the visit's objects the panel has enabled: the slotted ones.
TEST_F(ShapesHiddenObjectTest, aHintMarksASlottedObjectAndIsRemembered) {
    startWithPanel();
    enter();
    shapesScene()->onEnabledHintClick();
    auto* logic =
        dynamic_cast<puzzleAdventure::locations::hint::HiddenObjLocationHintLogic*>(shapesScene()->getHintLogic());
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->candidateCount(), 10u) << "A1 and A2 wait";
    EXPECT_TRUE(shapesScene()->hiddenObjSave()->getHint());
    EXPECT_TRUE(record->getHint());
}

// Content faults: an entry without a shape id is left out (its object makes no silhouette
// and does not count), and the scene plays on.
TEST_F(ShapesHiddenObjectTest, anEntryWithoutAShapeIdIsLeftOut) {
    auto entries = defaultShapes();
    entries[0].second = "";  // ITEM=A1
    putShapes(entries);
    startWithPanel();
    EXPECT_EQ(shapesScene()->getShapes().count("ITEM=A1"), 0u);
    EXPECT_EQ(shapesScene()->getShapes().size(), 13u);
    enter();
    EXPECT_EQ(shapes()->shapesCount(), 11u);
    EXPECT_EQ(counter(), "11");
}

// In the Brimwald chapter every visit marks the record solved and awards nothing; in the base
// game the last visit counts the scene among those completed.
TEST_F(ShapesHiddenObjectTest, theEndOfAVisitMarksTheRecordByEdition) {
    test::FakeGameProbe probe;
    test::InstalledProbe installed(probe);
    struct Case {
        bool chapter;
        double state;
        bool solved;
        std::vector<int> awards;
        int entry;
    };
    for (const Case& c : {Case{true, 0, true, {}, 0}, Case{false, 14, true, {9}, 1}}) {
        SCOPED_TRACE(c.chapter ? "chapter" : "base game");
        probe.chapterPlayed = c.chapter;
        probe.achievements.clear();
        startWithPanel();
        record->setState(c.state);
        if (c.state >= 14) finalItem("ITEM=FINAL_ITEM_0")->getSaveData()->setFound(true);
        for (const auto& name : objectNames())
            if (name.rfind("ITEM=A", 0) == 0 || name.rfind("ITEM=B", 0) == 0)
                object(name)->getSaveData()->setFound(true);
        enter();
        EXPECT_EQ(shapesScene()->hiddenObjSave()->isSolved(), c.solved);
        EXPECT_EQ(probe.achievements, c.awards);
        EXPECT_EQ(record->getEntry(), c.entry);
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        panel->Destroy();
        panel.reset();
    }
}

// The fragments kind: the fragments list in the panel, on the sample's text-list art (its
// captions hidden, its slots holding the silhouettes, its counter counting), and the way back
// 50 lower.
TEST(FragmentsHiddenObjectTest, theFragmentsKindShowsItsListAndLowersTheWayBack) {
    test::ShapesGame game(puzzleAdventure::locations::FragmentsHiddenObject::CLASS_NAME, false);
    // The engine's way-back button comes from the package "game".
    std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gameEffects.zip", game.dir / "gameEffects.zip");
    sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
    game.fw.run(50);
    game.putShapes(test::ShapesGame::defaultShapes());
    game.put("hoAttic", test::ShapesGame::roomFile());
    game.startWithPanel();
    game.enter();
    ASSERT_TRUE(game.shapes());
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::gamePanel::hiddenObject::HiddenItemFragmentsList*>(game.shapes()));
    EXPECT_EQ(game.slots(), game.names({12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    EXPECT_EQ(game.counter(), "12");
    auto inventory = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        game.shapes()->getContent()->getChildByName("inventory"));
    ASSERT_TRUE(inventory);
    EXPECT_TRUE(inventory->getChildByName("itemsLeftCount")) << "the text list's layout";
    auto outer = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(inventory->getChildByName("items"));
    auto captions =
        outer ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(outer->getChildByName("items")) : nullptr;
    ASSERT_TRUE(captions);
    for (int i = 0; i < 13; ++i) {
        auto caption = captions->getChildByName("caption" + std::to_string(i));
        ASSERT_TRUE(caption) << i;
        EXPECT_FALSE(caption->visible()) << i;
    }
    EXPECT_FALSE(game.fw.log.contains("art has no")) << "the sample's art holds what the list needs";
    game.tapObject("ITEM=A7");
    game.fw.run(2100);
    EXPECT_EQ(game.slots(), game.names({12, 11, 10, 9, 8, 6, 5, 4, 3, 2}));
    EXPECT_EQ(game.counter(), "11");
    auto back = game.shapesScene()->getView()->getLocationMov()->getChildByName("back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->y(), 704);
}

// The silhouette scene takes the penalty of its own kind: in hardcore, eight taps on nothing
// within two seconds punish on a phone too; the same taps in casual only sound.
TEST_F(ShapesHiddenObjectTest, eightMissesInHardcoreGiveThePenaltyOnAPhoneToo) {
    using puzzleAdventure::tools::GameModeMgr;
    // The sample's "game" package, with the penalty's two clips.
    std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gameEffects.zip", dir / "gameEffects.zip");
    sdk::managers::LibraryMgr::GetInstance().Load(platform::record({{"name", "game"}, {"url", "gameEffects.zip"}}));
    fw.run(50);
    platform::Capabilities::setManufacturer("Android");
    for (unsigned mode : {GameModeMgr::GAME_MODE_CASUAL, GameModeMgr::GAME_MODE_HARDCORE}) {
        SCOPED_TRACE(mode);
        GameModeMgr::instance().setMode(mode);
        startWithPanel();
        enter();
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(tap(1000, 700, "hoAttic"), "none");
            fw.run(100);
        }
        EXPECT_EQ(shapesScene()->isPenaltyShown(), mode == GameModeMgr::GAME_MODE_HARDCORE);
        fw.run(3000);
        EXPECT_FALSE(shapesScene()->isPenaltyShown()) << "the penalty ends";
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        fw.run(100);
    }
    GameModeMgr::instance().setMode(GameModeMgr::GAME_MODE_CASUAL);
    platform::Capabilities::setManufacturer("Linux Desktop");
}
