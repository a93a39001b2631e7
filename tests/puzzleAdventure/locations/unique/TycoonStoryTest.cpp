#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/locations/unique/TycoonsMind2.h"
#include "puzzleAdventure/locations/unique/TycoonsWard.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";
constexpr const char* kThreeStates = R"(<state label="initial"/><state label="act_1"/><state label="final"/>)";

class TycoonStoryTest : public ::testing::Test, public test::StoryGame {
protected:
    TycoonStoryTest() {
        withPanel();
        addRoom("tycoonsWard", "puzzleAdventure.locations.unique.TycoonsWard",
                stated("tycoon", R"(<state label="initial"/><state label="act_1" executeAutomatical="true"/>
                    <state label="act_2" executeAutomatical="true"/>
                    <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>)",
                       "puzzleAdventure.items.UsePowerItem") +
                    stated("bed", R"(<state label="initial"/><state label="act_1" executeAutomatical="true"/>
                        <state label="final"/>)") +
                    stated("wildGrass", kThreeStates) +
                    "<item name=\"cache2\" class=\"puzzleAdventure.items.StatedItem\" showHint=\"false\">" +
                    kThreeStates + "<onFound><action type=\"disable\" target=\"toTycoonsMind\"/></onFound></item>" +
                    button("toTycoonsMind", "tycoonsMind") + button("back", "landing"),
                {"tycoon", "bed", "wildGrass", "cache2"}, {"toTycoonsMind", "back"});
        addRoom("tycoonsMind", "puzzleAdventure.locations.unique.TycoonsMind",
                stated("wildGrass", kTwoStates) + button("back", "tycoonsWard"), {"wildGrass"}, {"back"});
        addRoom("tycoonsMind2", "puzzleAdventure.locations.unique.TycoonsMind2",
                "<item name=\"glue\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>" +
                    stated("cache", kTwoStates) + stated("arms", kThreeStates) + button("back", "tycoonsMind"),
                {"cache", "arms"}, {"glue", "back"});
        addRoom("landing", "puzzleAdventure.locations.LocationBase", "", {});
        addRoom("porch", "puzzleAdventure.locations.LocationBase", "", {});
        addRoom("agentsWard", "puzzleAdventure.locations.LocationBase", button("toAgentsWardHO", "landing"), {},
                {"toAgentsWardHO"});
        addRoom("mgTypewriter", "puzzleAdventure.minigames.MinigameBase", "", {});
        addRoom("pfTableTop", "puzzleAdventure.minigames.MinigameBase", "", {});
        addRoom("pfTableSide", "puzzleAdventure.minigames.MinigameBase", "", {});
        addRoom("pfShelf", "puzzleAdventure.minigames.MinigameBase", stated("shelfContainer", kThreeStates),
                {"shelfContainer"});
    }
    static void win(const std::string& id) {
        platform::Event won(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN);
        room(id)->dispatchEvent(won);
    }
    static void solve(const std::string& id) {
        dynamic_cast<puzzleAdventure::data::MinigameData*>(room(id)->getSaveData())->setSolved(true);
    }
    bool awarded(int id) const {
        return std::find(probe.achievements.begin(), probe.achievements.end(), id) != probe.achievements.end();
    }
    std::shared_ptr<platform::DisplayObject> controls() const {
        return panel->content()->getChildByName("hidingContent");
    }
    /// The panel as the typewriter's film leaves it: its controls hidden, its input off.
    void shutPanel() {
        controls()->setAlpha(0);
        panel->setEnabled(false);
    }
    bool panelOpen() const { return controls()->alpha() == 1 && panel->enabled(); }
    static bool enabled(const std::string& roomId, const std::string& name) {
        return room(roomId)->getItem(name)->getEnabled();
    }
    /// Both tasks of the mind done, the player in the mind (its first film seen).
    void bothTasksDone() {
        go("tycoonsMind");
        videos().finish();
        putInto("tycoonsWard", "cache2", "final");
    }
    /// Leaves the top room for `to` and waits only until `to` has opened.
    void open(const std::string& to) {
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        auto from = flow.getActiveRoom();
        flow.setActiveRoom(to);
        if (from) from->closeView();
        waitOpen(to);
    }
    void waitOpen(const std::string& id) {
        for (int i = 0; i < 100 && !room(id)->isOpen(); ++i) fw.run(20);
        ASSERT_TRUE(room(id)->isOpen()) << id;
    }
};

}  // namespace

// The typewriter won first leaves the ward's cache halfway: the mind gives the panel back and
// stays open. The close-up won as the second task sends the player to the ward at once, where
// the scene is covered and the ward's film starts 1000 ms later.
TEST_F(TycoonStoryTest, theSecondTaskLeadsToTheWardWhoseFilmFollowsASecondLater) {
    begin("tycoonsWard");
    go("tycoonsMind");
    videos().finish();
    putInto("tycoonsWard", "cache2", "act_1");
    shutPanel();
    win("mgTypewriter");
    fw.run(200);
    EXPECT_EQ(top(), "tycoonsMind") << "one task is left";
    EXPECT_TRUE(panelOpen());

    go("tycoonsMind2");
    putInto("tycoonsWard", "cache2", "final");
    win("pfTableTop");
    waitOpen("tycoonsWard");
    EXPECT_EQ(top(), "tycoonsWard");
    EXPECT_EQ(label("tycoonsWard", "wildGrass"), "act_1") << "the scene is covered";
    EXPECT_EQ(label("tycoonsWard", "tycoon"), "final");
    EXPECT_FALSE(enabled("tycoonsWard", "bed"));
    EXPECT_FALSE(enabled("tycoonsWard", "toTycoonsMind")) << "the cache closes the way to the mind";
    EXPECT_FALSE(videos().isVideoAttached());
    fw.run(1100);
    EXPECT_EQ(videos().videoId(), "vTycoonsWard_01");
}

// After the ward's film the tycoon is well: the bed moves on, the grass goes, the remark and the
// rescuer's award follow, the panel is back and the saves resume where the player stands.
TEST_F(TycoonStoryTest, theWardsFilmEndsTheChapter) {
    begin("tycoonsWard");
    bothTasksDone();
    record->setChainedLocation(std::string("tycoonsMind"));
    go("tycoonsWard");
    fw.run(1100);
    ASSERT_EQ(videos().videoId(), "vTycoonsWard_01");
    record->save();
    EXPECT_EQ(record->getLastLocation(), "tycoonsWard") << "the chain is cleared as the film starts";
    shutPanel();
    videos().finish();
    EXPECT_EQ(label("tycoonsWard", "bed"), "act_1");
    EXPECT_EQ(label("tycoonsWard", "tycoon"), "final");
    EXPECT_EQ(label("tycoonsWard", "wildGrass"), "final");
    EXPECT_TRUE(awarded(11));
    EXPECT_TRUE(panelOpen());
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "tycoonsWard finishVideo/m1");
    fw.run(500);
    EXPECT_TRUE(shown("vTycoonsWard_01"));
    go("landing");
    go("tycoonsWard");
    fw.run(2000);
    EXPECT_FALSE(videos().isVideoAttached()) << "a seen film does not come again";
}

// An earlier film still on screen holds the ward's film back in steps of 500 ms; one that never
// ends holds it only so long. Leaving during the wait cancels the start, and the next opening
// covers the scene and schedules it anew.
TEST_F(TycoonStoryTest, theWardsFilmWaitsForAnEarlierOneBoundedAndNotAfterLeaving) {
    begin("tycoonsWard");
    bothTasksDone();
    open("tycoonsWard");
    fw.run(500);
    go("landing");
    fw.run(2000);
    EXPECT_FALSE(videos().isVideoAttached()) << "the start went with the ward";

    open("tycoonsWard");
    EXPECT_EQ(label("tycoonsWard", "wildGrass"), "act_1");
    auto ward = room("tycoonsWard");
    videos().attachVideo(ward->getView()->getLocationMov(), "vTypewritter_01");
    fw.run(1600);
    EXPECT_EQ(videos().videoId(), "vTypewritter_01") << "still waiting";
    videos().finish();
    fw.run(600);
    EXPECT_EQ(videos().videoId(), "vTycoonsWard_01");
    videos().unloadVideo();

    // A film that never ends.
    go("landing");
    open("tycoonsWard");
    videos().attachVideo(ward->getView()->getLocationMov(), "vTypewritter_01");
    fw.run(1000 + 500 * puzzleAdventure::locations::unique::TycoonsWard::MAX_VIDEO_RETRIES + 600);
    EXPECT_EQ(videos().videoId(), "vTycoonsWard_01") << "the wait has an end";
}

// The typewriter's film seen while the close-up is still to do: the ward's opening takes it for
// the mind's work done, shuts the way into the mind, and schedules the film on the next one.
TEST_F(TycoonStoryTest, theTypewritersFilmSeenFinishesTheWardsCache) {
    begin("tycoonsWard");
    putInto("tycoonsWard", "cache2", "act_1");
    record->addShownVideo("vTypewritter_01");
    go("landing");
    go("tycoonsWard");
    EXPECT_EQ(label("tycoonsWard", "wildGrass"), "final");
    EXPECT_EQ(label("tycoonsWard", "cache2"), "final");
    EXPECT_FALSE(enabled("tycoonsWard", "toTycoonsMind"));
    fw.run(1500);
    EXPECT_FALSE(videos().isVideoAttached());
    go("landing");
    go("tycoonsWard");
    fw.run(1100);
    EXPECT_EQ(videos().videoId(), "vTycoonsWard_01");
}

// The treated tycoon leads into his mind; its first opening plays its film, with the remark and
// the mind traveller's award after it; later openings show the mind without it. A game
// resumed in the mind with both tasks done goes on to the ward 800 ms after the opening.
TEST_F(TycoonStoryTest, theTycoonLeadsIntoHisMindWhoseFirstOpeningPlaysItsFilm) {
    begin("tycoonsWard");
    putInto("tycoonsWard", "tycoon", "act_1");
    fw.run(3000);
    ASSERT_EQ(top(), "tycoonsMind");
    EXPECT_EQ(videos().videoId(), "vTycoonsMind_01");
    EXPECT_EQ(label("tycoonsMind", "wildGrass"), "initial");
    videos().finish();
    EXPECT_EQ(label("tycoonsMind", "wildGrass"), "final");
    EXPECT_TRUE(awarded(20));
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "tycoonsMind finishScene/m1");
    go("tycoonsWard");
    putInto("tycoonsMind", "wildGrass", "initial");
    go("tycoonsMind");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_EQ(label("tycoonsMind", "wildGrass"), "final");

    go("tycoonsWard");
    solve("mgTypewriter");
    putInto("tycoonsWard", "cache2", "final");
    auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
    flow.setActiveRoom("tycoonsMind");
    room("tycoonsWard")->closeView();
    fw.run(700);
    EXPECT_EQ(top(), "tycoonsMind");
    fw.run(2000);
    EXPECT_EQ(top(), "tycoonsWard");
}

// The glue taken raises the story to its second stage, never lowers it, and opens the agent's
// ward's scene, whose record is then written with the next save (as the table side's glue does).
TEST_F(TycoonStoryTest, theGlueRaisesTheStoryStateToTwo) {
    struct Case {
        double before, after;
    };
    begin("tycoonsMind2");
    for (const Case c : {Case{0, 2}, Case{5, 5}}) {
        SCOPED_TRACE(c.before);
        record->setState(c.before, true);
        room("agentsWard")->getItem("toAgentsWardHO")->setEnabled(false);
        platform::Event taken(puzzleAdventure::items::FindableItem::ITEM_FOUND_ANIM_START);
        room("tycoonsMind2")->getItem("glue")->dispatchEvent(taken);
        EXPECT_EQ(record->getState(), c.after);
        EXPECT_TRUE(enabled("agentsWard", "toAgentsWardHO"));
        const auto& queued = puzzleAdventure::locations::GameFlowMgr::getInstance().getLocationsToSave();
        EXPECT_TRUE(std::find(queued.begin(), queued.end(), room("agentsWard")) != queued.end())
            << "a kill now would shut the ward's scene again";
    }
}

// The shelf done plays the arms with the panel's controls faded out and the way back shut; at
// their end everything is back and the porch counts as visited. A scene left during the arms
// gives the panel back at once; one whose cache was done before plays no arms.
TEST_F(TycoonStoryTest, theArmsInterludeShutsThePanelForItsLengthOnly) {
    begin("tycoonsMind2");
    auto mind = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::TycoonsMind2>(room("tycoonsMind2"));
    putInto("tycoonsMind2", "cache", "final");
    fw.run(100);
    ASSERT_TRUE(mind->armsPlaying());
    EXPECT_FALSE(panel->enabled());
    EXPECT_FALSE(enabled("tycoonsMind2", "back"));
    fw.run(400);
    EXPECT_EQ(controls()->alpha(), 0);
    putInto("tycoonsMind2", "arms", "final");
    fw.run(400);
    EXPECT_FALSE(mind->armsPlaying());
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(enabled("tycoonsMind2", "back"));
    EXPECT_TRUE(room("porch")->getSaveData()->isVisited());

    putInto("tycoonsMind2", "cache", "initial");
    putInto("tycoonsMind2", "arms", "initial");
    go("tycoonsMind");
    go("tycoonsMind2");
    putInto("tycoonsMind2", "cache", "final");
    fw.run(400);
    ASSERT_TRUE(mind->armsPlaying());
    go("tycoonsMind");
    EXPECT_TRUE(panelOpen()) << "left in the middle of the arms";

    go("tycoonsMind2");
    fw.run(200);
    EXPECT_FALSE(mind->armsPlaying()) << "the cache was done before";
}
