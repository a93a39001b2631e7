#include <gtest/gtest.h>

#include <string>

#include "Brimwald/script/BrimwaldClasses.h"
#include "Brimwald/script/locations/unique/SecretBW.h"
#include "Brimwald/script/minigames/finalgame/FinalGameMG.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"
#include "puzzleAdventure/tools/GameModeMgr.h"
#include "sdk/managers/SaveMgr.h"

namespace {

using puzzleAdventure::tools::GameModeMgr;

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";

class ChapterStoryTest : public ::testing::Test, public test::StoryGame {
protected:
    ChapterStoryTest() {
        Brimwald::script::registerBrimwaldClasses();
        withPanel();
        addRoom("hillBW", "Brimwald.script.locations.unique.HillBW", button("toVillage", "villageBW"), {},
                {"toVillage"});
        addRoom("villageBW", "Brimwald.script.locations.unique.VillageBW", stated("wildGrass", kTwoStates),
                {"wildGrass"});
        addRoom("lakeBW", "Brimwald.script.locations.unique.LakeBW",
                R"(<item name="canister" class="puzzleAdventure.items.MovedToInventoryItem"/>)", {}, {"canister"});
        addRoom("islandBW", "Brimwald.script.locations.unique.IslandBW", button("toIslandHO2", "hoIsland2"), {},
                {"toIslandHO2"});
        addRoom("hoIsland", "puzzleAdventure.locations.LocationBase", stated("ITEM=FINAL_ITEM_0", kTwoStates),
                {"ITEM=FINAL_ITEM_0"});
        addRoom("hoIsland2", "puzzleAdventure.locations.LocationBase", "", {});
        addRoom("ladderBW", "Brimwald.script.locations.unique.LadderBW",
                stated("ledderContainer", R"(<state label="initial" nextStateActivator="rope1"/>
                    <state label="act_1" executeAutomatical="true"/><state label="act_2"/>
                    <state label="act_3" executeAutomatical="true"/><state label="final"/>)"),
                {"ledderContainer"});
        addRoom("secretBW", "Brimwald.script.locations.unique.SecretBW",
                stated("theEnd", R"(<state label="initial"/><state label="act_1" executeAutomatical="true"/>
                    <state label="final"/>)") +
                    R"(<item name="doubleKey" class="puzzleAdventure.items.MovedToInventoryItem"/>
                       <item name="toFinalGameMG" class="puzzleAdventure.items.MinigameButton">
                         <target>mgFinalgame</target><availableFromState>14</availableFromState></item>)",
                {"theEnd"}, {"doubleKey", "toFinalGameMG"});
        addRoom("mgPlane", "puzzleAdventure.minigames.MinigameBase", stated("finalAnim", kTwoStates), {"finalAnim"});
        addRoom("pfBasement", "puzzleAdventure.minigames.MinigameBase", stated("finalAnim", kTwoStates), {"finalAnim"});
        addRoom("pfCages", "puzzleAdventure.minigames.MinigameBase", stated("finalAnim", kTwoStates), {"finalAnim"});
        addRoom("mgCards", "puzzleAdventure.minigames.MinigameBase",
                stated("cache", R"(<state label="initial"/><state label="act_1" nextStateActivator="rope1"/>
                    <state label="final"/>)") +
                    stated("ropeLump", kTwoStates),
                {"cache", "ropeLump"});
        addRoom("mgFinalgame", "Brimwald.script.minigames.finalGame.FinalGameMG", "", {});
    }
    /// A minigame or close-up won as the framework announces it.
    void win(const std::string& id) {
        auto game = room(id);
        ASSERT_TRUE(game) << id;
        if (auto* saved = dynamic_cast<puzzleAdventure::data::MinigameData*>(game->getSaveData()))
            saved->setSolved(true);
        platform::Event won(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN);
        game->dispatchEvent(won);
    }
    static void take(const std::string& roomId, const std::string& name) {
        auto holder = room(roomId);
        auto found = holder ? holder->getItem(name) : nullptr;
        ASSERT_TRUE(found) << roomId << "." << name;
        platform::Event taken(puzzleAdventure::items::FindableItem::ITEM_FOUND);
        found->dispatchEvent(taken);
    }
    double state() const { return record->getState(); }
};

}  // namespace

// The chapter's first opening of its first room gives one hint (hardcore keeps its own count);
// later openings leave the count alone.
TEST_F(ChapterStoryTest, theHillsFirstOpeningGivesOneHint) {
    struct Case {
        unsigned mode;
        double hints;
    } cases[] = {{GameModeMgr::GAME_MODE_CASUAL, 1}, {GameModeMgr::GAME_MODE_HARDCORE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GameModeMgr::instance().setMode(c.mode);
        begin("hillBW");
        EXPECT_EQ(record->getHintsCount(), c.hints);
        record->setHintsCount(3);
        go("villageBW");
        go("hillBW");
        EXPECT_EQ(record->getHintsCount(), 3) << "the first opening only";
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        videos().unloadVideo();
    }
}

// The village's first opening plays its film; the remark and the grass follow its end. Later
// openings clear the grass at once, without film or remark.
TEST_F(ChapterStoryTest, theVillagesFilmComesOnceWithTheRemarkAndTheGrassAfterIt) {
    begin("hillBW");
    go("villageBW");
    ASSERT_EQ(videos().videoId(), "vVillageBW_01");
    EXPECT_EQ(label("villageBW", "wildGrass"), "initial");
    videos().finish();
    EXPECT_TRUE(shown("vVillageBW_01"));
    EXPECT_EQ(label("villageBW", "wildGrass"), "final");
    ASSERT_EQ(remarks.size(), 1u);
    EXPECT_EQ(remarks.back(), "villageBW finishScene/m1");
    go("hillBW");
    go("villageBW");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_EQ(remarks.size(), 1u);
    EXPECT_EQ(label("villageBW", "wildGrass"), "final");
}

// The canister raises the chapter's state to 4 only from below; the plane won plays the lake's
// film. A game left during that film plays it at the next opening, and only until it has ended.
TEST_F(ChapterStoryTest, theLakeRaisesStateFourAndPlaysItsFilmUntilSeen) {
    begin("hillBW");
    go("lakeBW");
    take("lakeBW", "canister");
    EXPECT_EQ(state(), 4);
    record->setState(6);
    take("lakeBW", "canister");
    EXPECT_EQ(state(), 6) << "heard once, and never lowered";
    win("mgPlane");
    ASSERT_EQ(videos().videoId(), "vLakeBW_01");
    go("hillBW");  // left during the film
    videos().unloadVideo();
    EXPECT_FALSE(shown("vLakeBW_01"));
    go("lakeBW");
    ASSERT_EQ(videos().videoId(), "vLakeBW_01") << "the film comes again";
    videos().finish();
    EXPECT_TRUE(shown("vLakeBW_01"));
    go("hillBW");
    go("lakeBW");
    EXPECT_FALSE(videos().isVideoAttached());
}

// The second scene's way opens with the first scene's final item: not before it, not by the
// basement alone; the basement won after the item opens it at once.
TEST_F(ChapterStoryTest, theIslandsSecondSceneFollowsTheFirstScenesFinalItem) {
    begin("hillBW");
    go("islandBW");
    auto way = room("islandBW")->getItem("toIslandHO2");
    ASSERT_TRUE(way);
    EXPECT_FALSE(way->getEnabled());
    win("pfBasement");
    EXPECT_FALSE(way->getEnabled()) << "the basement alone opens nothing";
    putInto("hoIsland", "ITEM=FINAL_ITEM_0", "final");
    EXPECT_FALSE(way->getEnabled());
    win("pfBasement");
    EXPECT_TRUE(way->getEnabled());
    go("hillBW");
    go("islandBW");
    EXPECT_TRUE(room("islandBW")->getItem("toIslandHO2")->getEnabled());
}

// The rope on the ladder readies the cards: the cache waits for the second rope and the rope lump
// goes. A ladder moved on unheard (here while the ladder was closed) is made good as the ladder
// closes, both items alike.
TEST_F(ChapterStoryTest, theRopeOnTheLadderReadiesTheCardsHeardOrNot) {
    struct Case {
        const char* name;
        bool heard;
    } cases[] = {{"heard", true}, {"unheard", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin("hillBW");
        if (c.heard) {
            go("ladderBW");
            putInto("ladderBW", "ledderContainer", "act_1");
        } else {
            putInto("ladderBW", "ledderContainer", "act_1");
            go("ladderBW");
            EXPECT_EQ(label("mgCards", "cache"), "initial");
        }
        fw.run(200);
        EXPECT_EQ(label("ladderBW", "ledderContainer"), "act_2");
        go("hillBW");
        EXPECT_EQ(label("mgCards", "cache"), "act_1");
        EXPECT_EQ(label("mgCards", "ropeLump"), "final");
        // The cards were never opened: their change still reaches the save.
        go("villageBW");
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        begin("hillBW");
        EXPECT_EQ(label("mgCards", "cache"), "act_1") << "after a reload";
        EXPECT_EQ(label("mgCards", "ropeLump"), "final") << "after a reload";
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
    }
}

// The double key raises the chapter's state to 14; the cages won play the secret room's film,
// and the remark follows its end. A game left during the film plays it at the next opening.
TEST_F(ChapterStoryTest, theSecretRoomsKeyAndCages) {
    begin("hillBW");
    go("secretBW");
    take("secretBW", "doubleKey");
    EXPECT_EQ(state(), 14);
    win("pfCages");
    ASSERT_EQ(videos().videoId(), "vSecretBW_01");
    go("hillBW");  // left during the film
    videos().unloadVideo();
    go("secretBW");
    ASSERT_EQ(videos().videoId(), "vSecretBW_01") << "the film comes again";
    EXPECT_TRUE(remarks.empty());
    videos().finish();
    ASSERT_EQ(remarks.size(), 1u);
    EXPECT_EQ(remarks.back(), "secretBW finishScene/m1");
    EXPECT_TRUE(shown("vSecretBW_01"));
    go("hillBW");
    go("secretBW");
    EXPECT_FALSE(videos().isVideoAttached());
}

// The way to the final minigame opens only with both the double key and the cages won, in
// either order, and stays open at the next start.
TEST_F(ChapterStoryTest, theFinalMinigameWaitsForTheKeyAndTheCages) {
    for (bool keyFirst : {true, false}) {
        SCOPED_TRACE(keyFirst ? "the key first" : "the cages first");
        if (keyFirst) begin("hillBW");
        else {
            // A new chapter: the game torn down saves, so its store goes after that.
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
            sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
            restart();
        }
        go("secretBW");
        auto open = [] {
            auto way =
                std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(room("secretBW")->getItem("toFinalGameMG"));
            return way && way->isAvailable();
        };
        EXPECT_FALSE(open()) << "a new chapter";
        // The cages' film holds the room's items while it plays.
        auto cages = [this] {
            win("pfCages");
            videos().finish();
            fw.run(1000);
        };
        if (keyFirst) take("secretBW", "doubleKey");
        else cages();
        EXPECT_FALSE(open()) << "one of the two";
        if (keyFirst) cages();
        else take("secretBW", "doubleKey");
        EXPECT_TRUE(open()) << "both";
        go("hillBW");
        restart();
        go("secretBW");
        EXPECT_TRUE(open()) << "the next start";
        go("hillBW");
    }
}

// The final minigame won completes the chapter and, closing, hands the end to the secret room:
// the panel goes and the outro is asked for. Another film starting first leaves the room open;
// the outro's own start closes it, and the save keeps the end. Entering the room again plays no
// second outro; a save left before the outro started plays it once at the next opening.
TEST_F(ChapterStoryTest, theFinalMinigameWonEndsTheChapterWithOneOutro) {
    begin("hillBW");
    go("secretBW");
    auto secret = std::dynamic_pointer_cast<Brimwald::script::locations::unique::SecretBW>(room("secretBW"));
    auto final = std::dynamic_pointer_cast<Brimwald::script::minigames::finalgame::FinalGameMG>(room("mgFinalgame"));
    ASSERT_TRUE(secret && final);
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("mgFinalgame");
    fw.run(1500);
    ASSERT_EQ(top(), "mgFinalgame");
    putInto("secretBW", "theEnd", "act_1");  // the final minigame's button, finished by the win
    final->skipGame();                       // the win actions close it
    EXPECT_TRUE(record->isGameComplete());
    EXPECT_EQ(storyEnds, 1);
    EXPECT_FALSE(panel->content()->visible());
    EXPECT_TRUE(secret->waitingForOutro());
    videos().attachVideo(nullptr, "vSecretBW_01");
    fw.run(100);
    EXPECT_TRUE(secret->isOpen()) << "only the outro's start closes the room";
    videos().attachVideo(nullptr, "vOutroBW");
    fw.run(100);
    EXPECT_FALSE(secret->isOpen());
    EXPECT_FALSE(secret->waitingForOutro());
    EXPECT_EQ(label("secretBW", "theEnd"), "final");
    EXPECT_TRUE(shown("vOutroBW"));
    videos().unloadVideo();

    go("secretBW");
    EXPECT_EQ(storyEnds, 1) << "the outro has started once: no second one";
    EXPECT_FALSE(secret->waitingForOutro());

    // A save that reached the end but never saw the outro start.
    go("hillBW");
    record->setShownVideos(platform::Value());
    record->setGameComplete(false);
    go("secretBW");
    EXPECT_EQ(storyEnds, 2);
    EXPECT_TRUE(record->isGameComplete());
    EXPECT_TRUE(secret->waitingForOutro());
    go("hillBW");
    EXPECT_FALSE(secret->waitingForOutro()) << "leaving stops the wait";
}

// A game torn down with the final minigame open ends nothing.
TEST_F(ChapterStoryTest, theFinalMinigameEndsNothingWhileTheGameIsTornDown) {
    begin("hillBW");
    go("secretBW");
    auto final = std::dynamic_pointer_cast<Brimwald::script::minigames::finalgame::FinalGameMG>(room("mgFinalgame"));
    ASSERT_TRUE(final);
    probe.finishing = true;
    final->skipGame();
    EXPECT_EQ(storyEnds, 0);
}
