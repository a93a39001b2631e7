#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/unique/AgentsMind.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/bomb/BombMG.h"
#include "sdk/ui/controls/ButtonBase.h"

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";

class AgentStoryTest : public ::testing::Test, public test::StoryGame {
protected:
    AgentStoryTest() {
        withPanel();
        addRoom("agentsWard", "puzzleAdventure.locations.unique.AgentsWard",
                stated("wildGrass", kTwoStates) + stated("brainAnim", R"(<state label="initial"/><state label="act_1"/>
                        <state label="act_2" executeAutomatical="true"/><state label="final"/>)") +
                    stated("letter4", kTwoStates),
                {"wildGrass", "brainAnim", "letter4"});
        addRoom("agentsMind", "puzzleAdventure.locations.unique.AgentsMind",
                stated("water", kTwoStates) + stated("hose", kTwoStates) + stated("simbol", kTwoStates) +
                    stated("hoseHint", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)") +
                    stated("fireHint", kTwoStates) + stated("symbolHint", kTwoStates) +
                    stated("rene", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)") +
                    button("toAgentsWard", "agentsWard") +
                    button("toBombMG", "mgBomb", "puzzleAdventure.items.MinigameButton"),
                {"water", "hose", "simbol", "hoseHint", "fireHint", "symbolHint", "rene"},
                {"toAgentsWard", "toBombMG", "papers_D", "papers1_D"});
        addRoom("laboratory", "puzzleAdventure.locations.unique.Laboratory",
                stated("containerDeviceCable", R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
                    <state label="act_3"/><state label="act_4" executeAutomatical="true"/><state label="final"/>)") +
                    stated("tube", kTwoStates) + button("back", "cave") +
                    button("toMainTablePF", "pfMainTable", "puzzleAdventure.items.MinigameButton"),
                {"containerDeviceCable", "tube"}, {"back", "toMainTablePF"});
        addRoom("cave", "puzzleAdventure.locations.LocationBase", stated("frozenPipe", kTwoStates), {"frozenPipe"});
        addRoom("pfMainTable", "puzzleAdventure.minigames.MinigameBase", stated("finalAnim", kTwoStates),
                {"finalAnim"});
        addRoom("mgBomb", "puzzleAdventure.minigames.bomb.BombMG", "", {});
    }
    bool awarded(int id) const {
        return std::find(probe.achievements.begin(), probe.achievements.end(), id) != probe.achievements.end();
    }
    bool mapShown() const {
        auto* map = panel ? panel->getMapButton() : nullptr;
        return map && map->content() && map->content()->visible();
    }
};

}  // namespace

// The ward's first opening plays the third intro with the map hidden. A game left during the
// film loses nothing: the next opening plays it again, and its end brings the grass, the brain
// animation, the remark and the award.
TEST_F(AgentStoryTest, theThirdIntroLeftUnfinishedComesAgainWithWhatFollowsIt) {
    begin("cave");
    EXPECT_TRUE(mapShown());
    go("agentsWard");
    ASSERT_EQ(videos().videoId(), "vIntro3");
    EXPECT_FALSE(mapShown()) << "the map waits for the brain animation";
    go("cave");
    EXPECT_FALSE(shown("vIntro3")) << "it did not play to its end";
    go("agentsWard");
    ASSERT_EQ(videos().videoId(), "vIntro3");
    EXPECT_FALSE(awarded(0));
    videos().finish();
    EXPECT_TRUE(shown("vIntro3"));
    EXPECT_TRUE(awarded(0));
    EXPECT_EQ(label("agentsWard", "wildGrass"), "final");
    EXPECT_EQ(label("agentsWard", "brainAnim"), "act_1");
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "agentsWard finishScene/m1");
    go("cave");
    go("agentsWard");
    EXPECT_FALSE(videos().isVideoAttached()) << "seen once, never again";
}

// The main table solved locks the laboratory and plays its film, during which every save
// resumes in the agent's mind; 400 ms after it the mind opens, and the chain is cleared.
TEST_F(AgentStoryTest, theMainTableSolvedPlaysTheLaboratoryFilmAndOpensTheMind) {
    begin("cave");
    putInto("agentsWard", "brainAnim", "final");
    auto* table = dynamic_cast<puzzleAdventure::data::MinigameData*>(room("pfMainTable")->getSaveData());
    ASSERT_TRUE(table);
    table->setSolved(true);
    go("laboratory");
    EXPECT_TRUE(awarded(1)) << "the first visit";
    ASSERT_EQ(videos().videoId(), "vLaboratory_01");
    EXPECT_EQ(label("laboratory", "containerDeviceCable"), "final");
    EXPECT_FALSE(room("laboratory")->getItem("back")->getEnabled()) << "the way out is locked";
    record->save();
    EXPECT_EQ(record->getLastLocation(), "agentsMind");
    videos().finish();
    fw.run(350);
    EXPECT_EQ(top(), "laboratory");
    fw.run(2000);
    EXPECT_EQ(top(), "agentsMind");
    EXPECT_TRUE(awarded(18)) << "the mind after the film";
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "agentsMind finishVideo/m1");
    EXPECT_EQ(label("agentsMind", "rene"), "act_1");
    go("cave");
    record->save();
    EXPECT_EQ(record->getLastLocation(), "cave") << "the chain is cleared";
}

// The bomb won (here skipped, which wins and closes at once) ends the story from the mind: the
// profile's story is complete, the panel and the scene go, the game window plays the end; once
// the outro starts the mind closes with the panel left hidden. A game torn down with the bomb
// open plays no end.
TEST_F(AgentStoryTest, theBombWonEndsTheStoryFromTheMind) {
    begin("cave");
    putInto("agentsWard", "brainAnim", "final");
    go("agentsMind");
    auto bomb = std::dynamic_pointer_cast<puzzleAdventure::minigames::bomb::BombMG>(room("mgBomb"));
    ASSERT_TRUE(bomb);
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBomb");
    fw.run(1500);
    ASSERT_EQ(top(), "mgBomb");
    bomb->skipGame();
    EXPECT_TRUE(record->isGameComplete());
    EXPECT_FALSE(awarded(4)) << "a skip earns none of the bomb's awards";
    EXPECT_EQ(storyEnds, 1);
    EXPECT_FALSE(panel->content()->visible());
    videos().attachVideo(nullptr, "vOutro");
    fw.run(100);
    EXPECT_FALSE(room("agentsMind")->isOpen()) << "closed once the outro plays";
    EXPECT_FALSE(panel->content()->visible()) << "the panel stays hidden";

    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgBomb");
    fw.run(1500);
    ASSERT_EQ(top(), "mgBomb");
    probe.finishing = true;
    bomb->gameFinish();
    bomb->skipGame();
    EXPECT_EQ(storyEnds, 1) << "no end while the game is torn down";
}

// The dream solved but the ward not yet: the mind sends the player back to the ward after
// 400 ms. The water done while the mind is open leads to the ward at once.
TEST_F(AgentStoryTest, theMindLeadsBackToTheWard) {
    begin("cave");
    putInto("agentsMind", "hose", "final");
    go("agentsMind");
    EXPECT_EQ(label("agentsMind", "hoseHint"), "act_1") << "the first opening's remark item";
    putInto("agentsWard", "brainAnim", "final");
    go("cave");
    putInto("agentsWard", "brainAnim", "initial");
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    flow.setActiveRoom("agentsMind");
    flow.getRoom("cave")->closeView();
    for (int i = 0; i < 100 && !room("agentsMind")->isOpen(); ++i) fw.run(20);
    fw.run(300);
    EXPECT_EQ(top(), "agentsMind");
    fw.run(1500);
    EXPECT_EQ(top(), "agentsWard");
    putInto("agentsWard", "brainAnim", "final");
    go("agentsMind");
    ASSERT_EQ(top(), "agentsMind") << "with the ward done the mind stays";
    putInto("agentsMind", "water", "final");
    fw.run(20);
    EXPECT_EQ(top(), "agentsWard") << "at once";
}
