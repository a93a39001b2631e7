/*
 * Plays the boys' storyline on a small game built in memory: the ward, the second floor, the two
 * mind rooms and the big book close-up, with the dining room as a neutral place to leave for. The
 * fixture registers the rooms as state lists; each test then calls begin() once, forces items into
 * chosen states with putInto(), and moves between rooms with go(). Films end only when a test
 * finishes them, and delays pass only through fw.run(), so the tests can look at the moments
 * before, during and after a film. Results are read from item labels, the save record, the remarks
 * and the awards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/unique/BoysMind.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";

// Builds the XML of one statue in the chain. State numbers count from 0 in the order written, so
// "act_1" is 1 and "act_3" is 3: the right object jumps over the refusal in "act_2", while an
// empty tap goes to 2 and returns to 1 by itself.
std::string statue(int index, const char* object) {
    // Statue 2 is the last in the chain, so it has no successor to wake. Index 0 gives "statue1",
    // index 2 gives an empty name.
    const std::string next = index < 2 ? "statue" + std::to_string(index + 1) : "";
    const char* doorState[] = {"act_1", "act_2", "final"};
    // Being found moves the door to a named state, not one step on: statue 0 gives "act_1", statue
    // 1 "act_2", statue 2 "final", whatever state the door was in.
    std::string found =
        "<onFound><action type=\"activateItem\" target=\"door\" state=\"" + std::string(doorState[index]) + "\"/>";
    if (!next.empty()) found += "<action type=\"activateItem\" target=\"" + next + "\" state=\"act_1\"/>";
    found += "</onFound>";
    return test::StoryGame::stated("statue" + std::to_string(index),
                                   std::string(R"(<state label="initial" nextStateActivator="unknown"/>)") +
                                       R"(<state label="act_1" nextStateActivator=")" + object +
                                       R"(" emptyClickState="2" nextState="3"/>)" +
                                       R"(<state label="act_2" executeAutomatical="true" nextState="1"/>)" +
                                       R"(<state label="act_3"/><state label="final"/>)" + found);
}

class BoysRoomsTest : public ::testing::Test, public test::StoryGame {
protected:
    BoysRoomsTest() {
        addRoom("diningRoom", "puzzleAdventure.locations.LocationBase", "", {});
        addRoom("boysWard", "puzzleAdventure.locations.unique.BoysWard", stated("cache", kTwoStates), {"cache"});
        // After "act_1" the boys' states run on by themselves and "act_3" returns to state 0, so
        // the treatment ends at "initial". No state in the chain leads to "final"; the cure has to
        // be set from outside it.
        addRoom("secondFloor", "puzzleAdventure.locations.unique.SecondFloor",
                stated("boys", R"(<state label="initial" nextStateActivator="power1"/>
                        <state label="act_1" executeAutomatical="true"/><state label="act_2" executeAutomatical="true"/>
                        <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>)",
                       "puzzleAdventure.items.UsePowerItem") +
                    button("toBoysMind", "boysMind"),
                {"boys"}, {"toBoysMind"});
        addRoom("boysMind", "puzzleAdventure.locations.unique.BoysMind",
                stated("wildGrass", kTwoStates) +
                    stated("door", R"(<state label="initial" nextStateActivator="unknown"/>
                        <state label="act_1" nextStateActivator="unknown"/>
                        <state label="act_2" nextStateActivator="unknown"/><state label="final"/>)") +
                    statue(0, "sword") + statue(1, "sun") + statue(2, "crown") + button("toBoysMind2", "boysMind2"),
                {"wildGrass", "door", "statue0", "statue1", "statue2"}, {"toBoysMind2"});
        addRoom("boysMind2", "puzzleAdventure.locations.unique.BoysMind2",
                button("toBigBookPF", "pfBigBook", "puzzleAdventure.items.MinigameButton"), {}, {"toBigBookPF"});
        addRoom("pfBigBook", "puzzleAdventure.minigames.MinigameBase", "", {});
    }
    bool awarded(int id) const {
        return std::find(probe.achievements.begin(), probe.achievements.end(), id) != probe.achievements.end();
    }
    // Marks the close-up as solved in its save data only; no win event is sent. ASSERT_TRUE leaves
    // just this helper when the cast fails, and it needs a void return type.
    void solveBigBook() {
        auto* game = dynamic_cast<puzzleAdventure::data::MinigameData*>(room("pfBigBook")->getSaveData());
        ASSERT_TRUE(game);
        game->setSolved(true);
    }
    /// The statue given its object: its "act_3", which waits for the script.
    void give(int index) {
        // Sets the state directly, so neither the object nor the earlier states are needed; even a
        // statue still at "initial" can be given.
        putInto("boysMind", "statue" + std::to_string(index), "act_3");
        fw.run(100);
    }
    std::shared_ptr<puzzleAdventure::locations::unique::BoysMind> mind() {
        return std::dynamic_pointer_cast<puzzleAdventure::locations::unique::BoysMind>(room("boysMind"));
    }
};

}  // namespace

// The ward's cache done raises the story state to 8, and never lowers it.
TEST_F(BoysRoomsTest, theWardsCacheRaisesTheStoryStateToEight) {
    for (double before : {6.0, 10.0}) {
        SCOPED_TRACE(before);
        // The game begins on the first pass only, and the second reuses its record. That pass
        // starts with the story state at 8 and the cache final, hence the explicit resets below.
        if (!record) begin("diningRoom");
        record->setState(before, true);
        putInto("boysWard", "cache", "initial");
        go("boysWard");
        putInto("boysWard", "cache", "final");
        fw.run(100);
        // From 6 the expected state is 8; from 10 it stays 10.
        EXPECT_EQ(record->getState(), std::max(before, 8.0));
        // Leaves the ward so that the next pass opens it afresh.
        go("diningRoom");
    }
}

// The boys' treatment played through leads into the mind; the mind's last film seen, the boys
// stand cured at the floor's next opening.
TEST_F(BoysRoomsTest, theBoysTreatmentLeadsIntoTheMindAndTheLastFilmCuresThem) {
    begin("secondFloor");
    putInto("secondFloor", "boys", "act_1");
    fw.run(1500);
    ASSERT_EQ(top(), "boysMind");
    EXPECT_EQ(label("secondFloor", "boys"), "initial");
    videos().finish();
    go("secondFloor");
    EXPECT_EQ(label("secondFloor", "boys"), "initial") << "not before the last film";
    // Marks the film as seen without playing it. The boys are checked only after leaving and
    // coming back, because the cure is applied when the floor opens.
    record->addShownVideo("vBoysMind2_01");
    go("diningRoom");
    go("secondFloor");
    EXPECT_EQ(label("secondFloor", "boys"), "final");
}

// The first opening plays the memory, then the grass and the remark; a second opening plays
// nothing. An empty tap on a waiting statue plays its refusal only.
TEST_F(BoysRoomsTest, theMindsFirstOpeningPlaysTheMemoryOnce) {
    begin("diningRoom");
    go("boysMind");
    ASSERT_EQ(videos().videoId(), "vBoysMind_01");
    videos().finish();
    EXPECT_EQ(label("boysMind", "wildGrass"), "final");
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "boysMind finishScene/m1");
    go("diningRoom");
    go("boysMind");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_EQ(label("boysMind", "wildGrass"), "final");

    // Wakes the statue by hand, since at "initial" it still waits for its activator.
    putInto("boysMind", "statue0", "act_1");
    auto statue0 = item("boysMind", "statue0");
    statue0->onNoItemUsed();
    EXPECT_EQ(label("boysMind", "statue0"), "act_2");
    fw.run(300);
    EXPECT_EQ(label("boysMind", "statue0"), "act_1");
    EXPECT_FALSE(videos().isVideoAttached());
}

// The three statues in turn: three films with their remarks and the award; the door open, the
// memory plays a second time.
TEST_F(BoysRoomsTest, theThreeStatuesReleaseTheirFilmsAndTheDoorPlaysTheMemoryAgain) {
    begin("diningRoom");
    go("boysMind");
    videos().finish();
    remarks.clear();
    // What one statue is expected to bring: its film, the remark at the film's end (null for none)
    // and the door's state afterwards.
    struct Step {
        const char* video;
        const char* remark;
        const char* door;
    };
    const Step steps[] = {{"vBoysMind_02", "boysMind firstEnd/m1", "act_1"},
                          {"vBoysMind_03", nullptr, "act_2"},
                          {"vBoysMind_04", "boysMind finishScene3/m1", "final"}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const Step& step = steps[index];
        give(index);
        ASSERT_EQ(videos().videoId(), step.video);
        // The number is one-based, so that 0 can mean that no statue's film is running: statue 0
        // reports 1, statue 2 reports 3.
        EXPECT_EQ(mind()->statueVideoInProgress(), index + 1);
        // Counted while the film is still playing, so a remark found later belongs to its end and
        // not to its start.
        const std::size_t before = remarks.size();
        videos().finish();
        EXPECT_EQ(mind()->statueVideoInProgress(), 0);
        EXPECT_EQ(label("boysMind", "statue" + std::to_string(index)), "final");
        if (step.remark) {
            ASSERT_EQ(remarks.size(), before + 1);
            EXPECT_EQ(remarks.back(), step.remark);
        } else {
            EXPECT_EQ(remarks.size(), before);
        }
        EXPECT_EQ(label("boysMind", "door"), step.door);
        // The award comes with the last statue alone; the first two passes check that it is still
        // absent.
        EXPECT_EQ(awarded(17), index == 2);
        if (index < 2) {
            EXPECT_EQ(label("boysMind", "statue" + std::to_string(index + 1)), "act_1");
        }
    }
    fw.run(300);
    ASSERT_EQ(videos().videoId(), "vBoysMind_01") << "the door open";
    videos().finish();
    EXPECT_EQ(remarks.back(), "boysMind finishScene/m1");
}

// Left during the third statue's film: the statue is done and the award given on closing, the
// film not marked seen.
TEST_F(BoysRoomsTest, theMindLeftDuringAStatuesFilmKeepsTheStatueDone) {
    begin("diningRoom");
    go("boysMind");
    videos().finish();
    // Statues 0 and 1 are left undone. The door still reaches "final" below, because the third
    // statue's action names that state outright.
    putInto("boysMind", "statue2", "act_1");
    give(2);
    ASSERT_EQ(videos().videoId(), "vBoysMind_04");
    go("diningRoom");
    EXPECT_EQ(label("boysMind", "statue2"), "final");
    EXPECT_EQ(label("boysMind", "door"), "final") << "the statue's own actions ran";
    EXPECT_TRUE(awarded(17));
    EXPECT_FALSE(shown("vBoysMind_04"));
    EXPECT_EQ(mind()->statueVideoInProgress(), 0);
}

// The big book won plays the mind's last film; 200 ms after it the player is on the second
// floor, the boys cured. Left during the film, the next opening plays it again.
TEST_F(BoysRoomsTest, theBigBookWonPlaysTheLastFilmAndLeadsToTheSecondFloor) {
    begin("diningRoom");
    go("boysMind2");
    // The solved flag must be in the save before the film is abandoned: together with the unseen
    // film it is what brings the film back at the next opening.
    solveBigBook();
    platform::Event won(puzzleAdventure::minigames::MinigameBase::MINIGAME_WIN);
    // The win is announced on the close-up's host events while "boysMind2" is the open room; the
    // close-up itself is never opened here.
    room("pfBigBook")->hostEvents().dispatchEvent(won);
    ASSERT_EQ(videos().videoId(), "vBoysMind2_01");
    go("diningRoom");
    EXPECT_FALSE(shown("vBoysMind2_01"));
    go("boysMind2");
    ASSERT_EQ(videos().videoId(), "vBoysMind2_01") << "solved, the film unseen";
    EXPECT_FALSE(room("boysMind2")->getItem("toBigBookPF")->getEnabled()) << "the room waits for the film";
    videos().finish();
    // Stops short of the 200 ms delay, so the player must still be in the mind. The longer run
    // that follows covers the rest of the delay and the change of rooms.
    fw.run(150);
    EXPECT_EQ(top(), "boysMind2");
    fw.run(1500);
    EXPECT_EQ(top(), "secondFloor");
    EXPECT_FALSE(room("boysMind2")->isOpen());
    EXPECT_EQ(label("secondFloor", "boys"), "final");
}
