#include <gtest/gtest.h>

#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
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
        addRoom("hoPorch", "puzzleAdventure.locations.LocationBase", "", {});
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

// Once the shelf close-up is solved the hint's question opens the way again: the danger goes
// and the porch's items come back.
TEST_F(PorchTest, theShelfSolvedOpensTheWayToThePorch) {
    begin("hallway");
    go("porch");
    videos().finish();
    fw.run(3000);
    ASSERT_EQ(top(), "hallway");
    auto* shelf = dynamic_cast<puzzleAdventure::data::MinigameData*>(room("pfShelf")->getSaveData());
    ASSERT_TRUE(shelf);
    shelf->setSolved(true);
    room("hallway")->canDoAnything();
    EXPECT_TRUE(room("hallway")->getItem("toPorch")->getEnabled());
    EXPECT_EQ(label("hallway", "danger"), "final");
    room("porch")->canDoAnything();
    EXPECT_TRUE(room("porch")->getItem("toPaintingStuffPF")->getEnabled());
}
