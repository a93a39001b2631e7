#include <gtest/gtest.h>

#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/unique/Hallway.h"
#include "puzzleAdventure/locations/unique/Porch.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/tools/GameModeMgr.h"

using puzzleAdventure::tools::GameModeMgr;

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";

class CableCarTest : public ::testing::Test, public test::StoryGame {
protected:
    CableCarTest() {
        withPanel();
        addRoom("cablewayCar", "puzzleAdventure.locations.unique.CablewayCar",
                stated("wildGrass", kTwoStates) +
                    stated("seatLock", R"(<state label="initial" nextStateActivator="lockpick"/>
                     <state label="act_1" executeAutomatical="true"/><state label="final"/>)") +
                    stated("hoFull", kTwoStates) + button("toAgentsMind", "agentsMind"),
                {"wildGrass", "seatLock", "hoFull"}, {"toAgentsMind"});
        addRoom("agentsMind", "puzzleAdventure.locations.LocationBase", "", {});
        addRoom("pfBag", "puzzleAdventure.minigames.MinigameBase", "", {});
        addRoom("hoCablewayCar", "puzzleAdventure.locations.LocationBase",
                "<item name=\"ITEM=FINAL_ITEM_1\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>", {},
                {"ITEM=FINAL_ITEM_1"});
        std::string events = "<events>";
        int id = 0;
        for (const char* name : {"lockpick", "cart", "cablewayCar2"})
            events += "<manualEvent><item eventId=\"" + std::to_string(++id) + "\" eventItemName=\"" + name +
                      "\" bubbleMovieName=\"mc_tutorial_07\" messageItemName=\"notNecessaryItem\" messageStringId=\"" +
                      name + "\"/></manualEvent>";
        put("tutorialEvents", events + "</events>");
    }
    static bool bubble(const std::string& name) {
        using puzzleAdventure::gamePanel::TutorialMgr;
        return TutorialMgr::exists() && TutorialMgr::getInstance().messageID(name);
    }
    /// Opens the cable car from the mind and waits until its opening has run.
    void reopenCar() {
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        flow.setActiveRoom("cablewayCar");
        flow.getRoom("agentsMind")->closeView();
        for (int i = 0; i < 100 && !room("cablewayCar")->isOpen(); ++i) fw.run(20);
        ASSERT_TRUE(room("cablewayCar")->isOpen());
    }
};

}  // namespace

// The door won plays the second intro; the agent's mind opens 400 ms after it, and from then on
// every opening of the car goes on to the mind after 400 ms, unless the car closes first.
TEST_F(CableCarTest, theCarDoorWonPlaysTheSecondIntroAndLeadsToTheMind) {
    begin("cablewayCar");
    ASSERT_EQ(top(), "cablewayCar");
    putInto("cablewayCar", "wildGrass", "final");
    fw.run(200);
    EXPECT_EQ(videos().videoId(), "vIntro2");
    EXPECT_EQ(videos().fadeEffects(), 3);
    videos().finish();
    fw.run(350);
    EXPECT_EQ(top(), "cablewayCar") << "the move waits 400 ms";
    fw.run(2000);
    EXPECT_EQ(top(), "agentsMind");
    EXPECT_TRUE(shown("vIntro2"));

    reopenCar();
    fw.run(300);
    EXPECT_EQ(top(), "cablewayCar");
    fw.run(2000);
    EXPECT_EQ(top(), "agentsMind") << "a later opening goes on by itself";
    EXPECT_FALSE(videos().isVideoAttached()) << "without the film";

    reopenCar();
    room("cablewayCar")->closeView();
    fw.run(2000);
    EXPECT_EQ(top(), "(none)") << "a closing within the 400 ms cancels the move";
}

// The first opening of a new profile gives one hint, except in hardcore, where the count is
// the game's own.
TEST_F(CableCarTest, theFirstOpeningGivesOneHintOutsideHardcore) {
    struct Case {
        unsigned mode;
        double hints;
    } cases[] = {
        {GameModeMgr::GAME_MODE_CASUAL, 1}, {GameModeMgr::GAME_MODE_ADVANCED, 1}, {GameModeMgr::GAME_MODE_HARDCORE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameModeMgr::instance().setMode(c.mode);
        begin("cablewayCar");
        EXPECT_EQ(record->getHintsCount(), c.hints);
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");  // a new profile again
    }
}

namespace {

class PorchTest : public ::testing::Test, public test::StoryGame {
protected:
    PorchTest() {
        addRoom(
            "hallway", "puzzleAdventure.locations.unique.Hallway",
            button("toPorch", "porch") +
                stated(
                    "danger",
                    R"(<state label="initial"/><state label="act_1"/><state label="act_2"/><state label="final"/>)") +
                stated("note1", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)"),
            {"danger", "note1"}, {"toPorch"});
        addRoom("porch", "puzzleAdventure.locations.unique.Porch",
                button("back", "hallway") +
                    button("toCableCarDoorPF", "pfCableCarDoor", "puzzleAdventure.items.MinigameButton") +
                    button("toPaintingStuffPF", "pfPaintingStuff", "puzzleAdventure.items.MinigameButton") +
                    stated("closeCarDoor", kTwoStates),
                {"closeCarDoor"}, {"back", "toCableCarDoorPF", "toPaintingStuffPF"});
        addRoom("pfShelf", "puzzleAdventure.minigames.MinigameBase",
                stated("shelfContainer", R"(<state label="initial"/><state label="act_1"/>
                 <state label="act_2" executeAutomatical="true"/><state label="final"/>)"),
                {"shelfContainer"});
        addRoom("pfCableCarDoor", "puzzleAdventure.puzzleframes.unique.CableCarDoorPF", stated("cache", kTwoStates),
                {"cache"});
        addRoom("pfPaintingStuff", "puzzleAdventure.minigames.MinigameBase", "", {});
        addRoom("hoPorch", "puzzleAdventure.locations.LocationBase",
                "<item name=\"ITEM=FINAL_ITEM_0\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>", {},
                {"ITEM=FINAL_ITEM_0"});
    }
};

}  // namespace

// Before the shelf is solved the porch plays its film; a game left during it sees it again;
// after it the shelf becomes usable, the player is back in the hallway, whose way to the porch
// the danger blocks, and the hallway remarks on it.
TEST_F(PorchTest, thePorchFilmSendsThePlayerBackAndTheDangerBlocksTheWay) {
    begin("hallway");
    go("porch");
    EXPECT_EQ(videos().videoId(), "vPorch_01");
    EXPECT_FALSE(room("porch")->getItem("toPaintingStuffPF")->getEnabled()) << "the porch is held during its film";
    go("hallway");
    EXPECT_FALSE(shown("vPorch_01")) << "left during the film";
    go("porch");
    ASSERT_EQ(videos().videoId(), "vPorch_01") << "the film comes again";
    videos().finish();
    EXPECT_EQ(label("pfShelf", "shelfContainer"), "act_1");
    EXPECT_FALSE(room("porch")->getSaveData()->isVisited());
    fw.run(3000);
    EXPECT_EQ(top(), "hallway");
    EXPECT_FALSE(room("porch")->getSaveData()->isVisited()) << "the porch stays unvisited";
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "hallway finishScene/m1");
    go("porch");
    go("hallway");
    EXPECT_FALSE(room("hallway")->getItem("toPorch")->getEnabled());
    EXPECT_EQ(label("hallway", "danger"), "act_1");
}

// Once the shelf close-up is solved the repair before a hint opens the way again: the danger
// goes and the porch's items come back. The question alone changes nothing.
TEST_F(PorchTest, theShelfSolvedOpensTheWayToThePorch) {
    begin("hallway");
    go("porch");
    videos().finish();
    fw.run(3000);
    ASSERT_EQ(top(), "hallway");
    auto* shelf = dynamic_cast<puzzleAdventure::data::MinigameData*>(room("pfShelf")->getSaveData());
    ASSERT_TRUE(shelf);
    shelf->setSolved(true);
    EXPECT_FALSE(room("porch")->canDoAnything()) << "the danger still stands";
    room("hallway")->canDoAnything();
    EXPECT_FALSE(room("hallway")->getItem("toPorch")->getEnabled()) << "asking is no repair";
    EXPECT_NE(label("hallway", "danger"), "final");
    room("hallway")->repairBeforeHint();
    EXPECT_TRUE(room("hallway")->getItem("toPorch")->getEnabled());
    EXPECT_EQ(label("hallway", "danger"), "final");
    room("porch")->repairBeforeHint();
    EXPECT_TRUE(room("porch")->getItem("toPaintingStuffPF")->getEnabled());
}

// The tutorial's steps at their moments: the lockpick 400 ms after the bag's close-up is won, the
// cart once the seat lock is final, the next step 400 ms after an opening with the scene's final
// item taken.
TEST_F(CableCarTest, theTutorialFollowsTheBagTheSeatLockAndTheScene) {
    begin("cablewayCar");
    ASSERT_TRUE(puzzleAdventure::gamePanel::TutorialMgr::exists());
    ASSERT_TRUE(puzzleAdventure::gamePanel::TutorialMgr::getInstance().enabled);
    platform::Event won(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN);
    room("pfBag")->dispatchEvent(won);
    fw.run(350);
    EXPECT_FALSE(bubble("lockpick"));
    fw.run(100);
    EXPECT_TRUE(bubble("lockpick"));
    putInto("cablewayCar", "seatLock", "final");
    fw.run(200);
    EXPECT_TRUE(bubble("cart"));
    auto finalItem = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(
        room("hoCablewayCar")->getItem("ITEM=FINAL_ITEM_1"));
    ASSERT_TRUE(finalItem && finalItem->getSaveData());
    finalItem->getSaveData()->setFound(true);
    go("agentsMind");
    reopenCar();
    EXPECT_FALSE(bubble("cablewayCar2"));
    fw.run(450);
    EXPECT_TRUE(bubble("cablewayCar2"));
}

namespace {

class HallwayHintTest : public ::testing::Test, public test::StoryGame {
protected:
    HallwayHintTest() {
        withPanel();
        addRoom(
            "hallway", "puzzleAdventure.locations.unique.Hallway",
            stated(
                "note1",
                R"(<state label="initial"/><state label="act_1"/><state label="act_2" executeAutomatical="true" nextState="0"/><state label="final"/>)") +
                button("toStudy", "study"),
            {"note1"}, {"toStudy"});
        addRoom("study", "puzzleAdventure.locations.LocationBase", "", {});
    }
};

}  // namespace

// With the note open the hint button lights the note until the next tap and spends nothing;
// leaving with the note open closes it.
TEST_F(HallwayHintTest, anOpenNoteIsLitAndClosesWhenTheHallwayIsLeft) {
    begin("hallway");
    putInto("hallway", "note1", "act_1");
    fw.run(200);
    record->setHintsCount(3);
    auto hallway = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::Hallway>(room("hallway"));
    ASSERT_TRUE(hallway);
    hallway->onEnabledHintClick();
    ASSERT_TRUE(hallway->hintEffect());
    EXPECT_TRUE(hallway->hintEffect()->visible());
    EXPECT_EQ(hallway->hintEffect()->x(), 642);
    EXPECT_EQ(hallway->hintEffect()->y(), 370);
    EXPECT_EQ(record->getHintsCount(), 3) << "no hint spent";
    platform::MouseEvent click(platform::MouseEvent::CLICK);
    hallway->getView()->getLocationMov()->dispatchEvent(click);
    EXPECT_FALSE(hallway->hintEffect()->visible());
    go("study");
    EXPECT_EQ(label("hallway", "note1"), "act_2") << "the open note closed on leaving";
    go("hallway");
    EXPECT_EQ(label("hallway", "note1"), "initial");
}

// Back from the porch's scene: without its final item the car-door close-up opens again over the
// porch; with it the close-up is won from outside and the porch's door closes.
TEST_F(PorchTest, theWayBackFromTheSceneReopensOrFinishesTheCarDoor) {
    begin("hallway");
    putInto("pfShelf", "shelfContainer", "final");
    auto porch = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::Porch>(room("porch"));
    ASSERT_TRUE(porch);
    porch->setExitFromHO(true);
    go("porch");
    EXPECT_FALSE(videos().isVideoAttached()) << "the shelf is done: no film";
    EXPECT_EQ(top(), "pfCableCarDoor");
    EXPECT_FALSE(porch->getExitFromHO());
    go("hallway");
    auto finalItem =
        std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(room("hoPorch")->getItem("ITEM=FINAL_ITEM_0"));
    ASSERT_TRUE(finalItem && finalItem->getSaveData());
    finalItem->getSaveData()->setFound(true);
    porch->setExitFromHO(true);
    go("porch");
    EXPECT_EQ(top(), "porch");
    EXPECT_EQ(label("pfCableCarDoor", "cache"), "final");
    EXPECT_TRUE(dynamic_cast<puzzleAdventure::data::MinigameData*>(room("pfCableCarDoor")->getSaveData())->isSolved());
    EXPECT_EQ(label("porch", "closeCarDoor"), "final");
}
