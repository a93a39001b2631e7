#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";
constexpr const char* kThreeStates = R"(<state label="initial"/><state label="act_1"/><state label="final"/>)";

class LoftMeadowTest : public ::testing::Test, public test::StoryGame {
protected:
    LoftMeadowTest() {
        addRoom("secondFloor", "puzzleAdventure.locations.LocationBase", "", {});
        // The cat eats as long as the test lets it: its "act_2" waits.
        addRoom("loft", "puzzleAdventure.locations.unique.Loft",
                stated("catContainer", R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
                        <state label="final"/>)") +
                    stated("hoCache", kThreeStates) + stated("machine", kThreeStates) +
                    button("toWindwaneMachinePF", "pfWindwaneMachine", "puzzleAdventure.items.MinigameButton"),
                {"catContainer", "hoCache", "machine"}, {"toWindwaneMachinePF"});
        addRoom("pfWindwaneMachine", "puzzleAdventure.minigames.MinigameBase", stated("cache", kThreeStates),
                {"cache"});
        addRoom("meadow", "puzzleAdventure.locations.unique.Meadow",
                stated("pharmacist", R"(<state label="initial" nextStateActivator="power1"/>
                        <state label="act_1" executeAutomatical="true"/><state label="act_2" executeAutomatical="true"/>
                        <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>)",
                       "puzzleAdventure.items.UsePowerItem") +
                    stated("pharmacistDecor", kTwoStates) + button("toPharmacistsMind", "pharmacistsMind"),
                {"pharmacist", "pharmacistDecor"}, {"toPharmacistsMind"});
        addRoom("pharmacistsMind", "puzzleAdventure.locations.unique.PharmacistsMind",
                stated("cache", kTwoStates) + stated("wildGrass", kTwoStates) +
                    button("toChessMG", "mgBulbs", "puzzleAdventure.items.MinigameButton"),
                {"cache", "wildGrass"}, {"toChessMG"});
        addRoom("mgBulbs", "puzzleAdventure.minigames.MinigameBase", "", {});
    }
    bool awarded(int id) const {
        return std::find(probe.achievements.begin(), probe.achievements.end(), id) != probe.achievements.end();
    }
    void solve(const std::string& id) {
        auto* game = dynamic_cast<puzzleAdventure::data::MinigameData*>(room(id)->getSaveData());
        ASSERT_TRUE(game) << id;
        game->setSolved(true);
    }
    bool enabled(const std::string& roomId, const std::string& name) {
        auto found = room(roomId)->getItem(name);
        return found && found->getEnabled();
    }
};

}  // namespace

// The hidden cache done raises the story to 10 at the loft's next opening, never lowers it.
TEST_F(LoftMeadowTest, theLoftsCacheRaisesTheStoryStateToTen) {
    struct Case {
        double before;
        const char* cache;
        double after;
    };
    for (const Case& c : {Case{8, "final", 10}, Case{8, "act_1", 8}, Case{12, "final", 12}}) {
        SCOPED_TRACE(std::string(c.cache) + " from " + std::to_string(c.before));
        if (!record) begin("secondFloor");
        record->setState(c.before, true);
        putInto("loft", "hoCache", c.cache);
        go("loft");
        EXPECT_EQ(record->getState(), c.after);
        go("secondFloor");
    }
}

// The cat's award: at its last state in the open loft, or on leaving while it still eats.
TEST_F(LoftMeadowTest, theCatFedEarnsItsAwardAlsoWhenLeftEating) {
    begin("secondFloor");
    go("loft");
    putInto("loft", "catContainer", "act_1");
    fw.run(100);
    EXPECT_FALSE(awarded(16)) << "an empty tap";
    putInto("loft", "catContainer", "act_2");
    fw.run(100);
    EXPECT_FALSE(awarded(16));
    go("secondFloor");
    EXPECT_TRUE(awarded(16)) << "left while it eats";

    probe.achievements.clear();
    go("loft");
    putInto("loft", "catContainer", "final");
    fw.run(100);
    EXPECT_TRUE(awarded(16));
}

// While the windvane machine runs (its close-up done, the machine not yet stopped) its way in is
// shut; the machine stopped in the open loft opens it again.
TEST_F(LoftMeadowTest, theMachinesCloseUpStaysShutWhileTheMachineRuns) {
    begin("secondFloor");
    go("loft");
    EXPECT_TRUE(enabled("loft", "toWindwaneMachinePF"));
    go("secondFloor");
    putInto("pfWindwaneMachine", "cache", "final");
    putInto("loft", "machine", "act_1");
    go("loft");
    EXPECT_FALSE(enabled("loft", "toWindwaneMachinePF"));
    putInto("loft", "machine", "final");
    fw.run(100);
    EXPECT_TRUE(enabled("loft", "toWindwaneMachinePF"));
    go("secondFloor");
    go("loft");
    EXPECT_TRUE(enabled("loft", "toWindwaneMachinePF")) << "the machine stopped for good";
}

// The pharmacist's treatment played through leads into his mind, whose first opening plays his
// first memory and its remark; later openings play nothing and keep the grass done.
TEST_F(LoftMeadowTest, theTreatmentLeadsIntoTheMindWhoseFirstOpeningPlaysTheFirstMemory) {
    begin("meadow");
    putInto("meadow", "pharmacist", "act_1");
    fw.run(1500);
    ASSERT_EQ(top(), "pharmacistsMind");
    EXPECT_EQ(label("meadow", "pharmacist"), "initial") << "back to its start by its own rule";
    ASSERT_EQ(videos().videoId(), "vPharmacistsMind_01");
    EXPECT_EQ(label("pharmacistsMind", "wildGrass"), "initial");
    videos().finish();
    EXPECT_EQ(label("pharmacistsMind", "wildGrass"), "final");
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "pharmacistsMind finishScene/m1");
    go("meadow");
    EXPECT_EQ(label("meadow", "pharmacist"), "initial") << "no cure before the second memory";
    EXPECT_FALSE(awarded(12));
    remarks.clear();
    go("pharmacistsMind");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_TRUE(remarks.empty());
    EXPECT_EQ(label("pharmacistsMind", "wildGrass"), "final");
}

// The bulbs solved play the second memory; a game left during it sees it again at the next
// opening. 200 ms after its end the mind is closed and the meadow open, with the pharmacist cured
// and the award given.
TEST_F(LoftMeadowTest, theBulbsSolvedPlayTheSecondMemoryAndLeadBackToTheMeadow) {
    begin("meadow");
    go("pharmacistsMind");
    videos().finish();
    putInto("pharmacistsMind", "cache", "final");
    fw.run(100);
    ASSERT_EQ(videos().videoId(), "vPharmacistsMind_02");
    solve("mgBulbs");
    go("meadow");
    EXPECT_FALSE(shown("vPharmacistsMind_02"));
    go("pharmacistsMind");
    ASSERT_EQ(videos().videoId(), "vPharmacistsMind_02") << "left unfinished, it comes again";
    videos().finish();
    EXPECT_TRUE(shown("vPharmacistsMind_02"));
    fw.run(150);
    EXPECT_EQ(top(), "pharmacistsMind");
    fw.run(1500);
    EXPECT_EQ(top(), "meadow");
    EXPECT_FALSE(room("pharmacistsMind")->isOpen());
    EXPECT_EQ(label("meadow", "pharmacist"), "final");
    EXPECT_TRUE(awarded(12));
}

// The decor answers no taps whatever it shows.
TEST_F(LoftMeadowTest, theMeadowsDecorTakesNoTaps) {
    begin("meadow");
    putInto("meadow", "pharmacistDecor", "final");
    fw.run(100);
    auto decor = item("meadow", "pharmacistDecor");
    ASSERT_TRUE(decor);
    EXPECT_FALSE(decor->getEnabled());
    ASSERT_TRUE(decor->getContent());
    EXPECT_FALSE(decor->getContent()->mouseEnabled());
    EXPECT_FALSE(decor->getContent()->mouseChildren());
}
