#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/unique/ActressesMind.h"
#include "puzzleAdventure/locations/unique/ActressesWard.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"

namespace {

constexpr const char* kTwoStates = R"(<state label="initial"/><state label="final"/>)";
constexpr const char* kThreeStates = R"(<state label="initial"/><state label="act_1"/><state label="final"/>)";
constexpr const char* kFourStates =
    R"(<state label="initial"/><state label="act_1"/><state label="act_2"/><state label="final"/>)";

class ActressStoryTest : public ::testing::Test, public test::StoryGame {
protected:
    ActressStoryTest() {
        withPanel();
        addRoom("actressesWard", "puzzleAdventure.locations.unique.ActressesWard",
                stated("stoneRope", kFourStates) + stated("bed", kFourStates) +
                    stated("danger", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)") +
                    stated("arms", kThreeStates) +
                    stated("cardHolder1", R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
                        <state label="act_3"/><state label="final"/>)",
                           "puzzleAdventure.items.unique.CardHolder") +
                    button("toBalcony", "balcony") + button("back", "livingRoom"),
                {"stoneRope", "bed", "danger", "arms", "cardHolder1"}, {"toBalcony", "back"});
        addRoom("balcony", "puzzleAdventure.locations.unique.Balcony",
                stated("hose", kTwoStates) + "<item name=\"tap\" class=\"puzzleAdventure.items.StatedItem\">" +
                    kTwoStates +
                    "<onFound><action type=\"enable\" target=\"hose\"/></onFound></item>"
                    "<item name=\"letterPart1\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>"
                    "<item name=\"emitter2\" class=\"puzzleAdventure.items.ItemWithMessages\"/>" +
                    button("back", "actressesWard") + button("toGardenCliff", "gardenCliff"),
                {"hose", "tap"}, {"letterPart1", "emitter2", "back", "toGardenCliff"});
        addRoom("gardenCliff", "puzzleAdventure.locations.unique.GardenCliff",
                stated("actress", R"(<state label="initial"/><state label="act_1" executeAutomatical="true"/>
                    <state label="act_2" executeAutomatical="true"/>
                    <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>)",
                       "puzzleAdventure.items.UsePowerItem") +
                    stated("newspapers", R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
                        <state label="final"/>)") +
                    stated("cache", kThreeStates) +
                    "<item name=\"plate2\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>" +
                    button("toActressesMind", "actressesMind") + button("back", "balcony"),
                {"actress", "newspapers", "cache"}, {"plate2", "toActressesMind", "back"});
        addRoom("actressesMind", "puzzleAdventure.locations.unique.ActressesMind",
                stated("actressAnim", R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
                    <state label="act_3"/><state label="act_4"/><state label="final"/>)") +
                    stated("wildGrass", kThreeStates) + stated("land", kFourStates) + stated("cache", kTwoStates) +
                    stated("cache2", kTwoStates) +
                    "<item name=\"mosaic\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>" +
                    button("back", "gardenCliff"),
                {"actressAnim", "wildGrass", "land", "cache", "cache2"}, {"mosaic", "back"});
        addRoom("livingRoom", "puzzleAdventure.locations.LocationBase", "", {});
    }
    std::shared_ptr<platform::DisplayObject> controls() const {
        return panel->content()->getChildByName("hidingContent");
    }
    static bool enabled(const std::string& roomId, const std::string& name) {
        return room(roomId)->getItem(name)->getEnabled();
    }
    bool visited(const std::string& roomId) const { return room(roomId)->getSaveData()->isVisited(); }
    /// Leaves the top room for `to` and waits only until `to` has opened.
    void open(const std::string& to) {
        auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
        auto from = flow.getActiveRoom();
        flow.setActiveRoom(to);
        if (from) from->closeView();
        for (int i = 0; i < 100 && !room(to)->isOpen(); ++i) fw.run(20);
        ASSERT_TRUE(room(to)->isOpen()) << to;
    }
    int count(const std::string& remark) const {
        return static_cast<int>(std::count(remarks.begin(), remarks.end(), remark));
    }
};

}  // namespace

// The balcony's first opening plays its film and loosens the ward's rope; the player is back in
// the ward 400 ms after the film, and the ward's remark follows 500 ms later. The balcony still
// counts as not visited, and the ward bars the way to it.
TEST_F(ActressStoryTest, theBalconysFirstOpeningPlaysItsFilmAndLeadsBackToTheWard) {
    begin("actressesWard");
    go("balcony");
    ASSERT_EQ(videos().videoId(), "vBalcony_01");
    EXPECT_EQ(label("actressesWard", "stoneRope"), "act_1");
    videos().finish();
    fw.run(300);
    EXPECT_EQ(top(), "balcony");
    for (int i = 0; i < 100 && !room("actressesWard")->isOpen(); ++i) fw.run(20);
    ASSERT_EQ(top(), "actressesWard");
    EXPECT_FALSE(visited("balcony"));
    EXPECT_EQ(count("actressesWard finishScene2/m1"), 0);
    fw.run(600);
    EXPECT_EQ(count("actressesWard finishScene2/m1"), 1);
    EXPECT_FALSE(enabled("actressesWard", "toBalcony"));
    EXPECT_EQ(label("actressesWard", "danger"), "act_1");
}

// The ward repairs the rope's lost steps on entry: after the balcony's film a rope still at the
// start moves on while the bed is not done, and a rope at its first step moves on once it is.
TEST_F(ActressStoryTest, theWardRepairsTheRopesLostSteps) {
    struct Case {
        const char *rope, *bed, *expected;
    };
    begin("livingRoom");
    record->addShownVideo("vBalcony_01");
    for (const Case c :
         {Case{"initial", "act_1", "act_1"}, Case{"act_1", "final", "act_2"}, Case{"initial", "final", "initial"}}) {
        SCOPED_TRACE(std::string(c.rope) + " " + c.bed);
        putInto("actressesWard", "stoneRope", c.rope);
        putInto("actressesWard", "bed", c.bed);
        go("actressesWard");
        EXPECT_EQ(label("actressesWard", "stoneRope"), c.expected);
        go("livingRoom");
    }
}

// The rope done reopens the way to the balcony and plays the arms with the panel's controls
// faded out; at their end the balcony counts as visited. A ward left during the arms gives the
// panel back at once.
TEST_F(ActressStoryTest, theRopeDonePlaysTheArmsAndTheBalconyCountsAsVisited) {
    begin("livingRoom");
    record->addShownVideo("vBalcony_01");
    putInto("actressesWard", "stoneRope", "act_2");
    go("actressesWard");
    auto ward = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::ActressesWard>(room("actressesWard"));
    putInto("actressesWard", "stoneRope", "final");
    fw.run(500);
    ASSERT_TRUE(ward->armsPlaying());
    EXPECT_EQ(label("actressesWard", "danger"), "final");
    EXPECT_EQ(controls()->alpha(), 0);
    EXPECT_FALSE(panel->enabled());
    EXPECT_FALSE(enabled("actressesWard", "back"));
    putInto("actressesWard", "arms", "final");
    fw.run(400);
    EXPECT_EQ(controls()->alpha(), 1);
    EXPECT_TRUE(panel->enabled());
    EXPECT_TRUE(enabled("actressesWard", "toBalcony"));
    EXPECT_TRUE(visited("balcony"));

    putInto("actressesWard", "arms", "initial");
    putInto("actressesWard", "stoneRope", "act_2");
    go("livingRoom");
    go("actressesWard");
    putInto("actressesWard", "stoneRope", "final");
    fw.run(500);
    ASSERT_TRUE(ward->armsPlaying());
    go("livingRoom");
    EXPECT_EQ(controls()->alpha(), 1) << "left in the middle of the arms";
    EXPECT_TRUE(panel->enabled());
}

// The diary read to its second page plays the ward's film with the diary done at once; a game
// left during the film sees it again. A diary left open is closed.
TEST_F(ActressStoryTest, theDiaryPlaysTheWardsFilm) {
    begin("actressesWard");
    putInto("actressesWard", "cardHolder1", "act_1");
    fw.run(200);
    go("livingRoom");
    EXPECT_EQ(label("actressesWard", "cardHolder1"), "initial") << "left with the diary open";
    go("actressesWard");
    putInto("actressesWard", "cardHolder1", "act_2");
    EXPECT_EQ(videos().videoId(), "vActressesWard_01");
    EXPECT_EQ(label("actressesWard", "cardHolder1"), "final");
    go("livingRoom");
    videos().unloadVideo();
    go("actressesWard");
    ASSERT_EQ(videos().videoId(), "vActressesWard_01") << "the unseen film comes again";
    videos().finish();
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "actressesWard finishScene/m1");
}

// On a later opening of the balcony an untouched hose that its opening left disabled gets the
// remark, and the balcony's things are offered; a hose used gets none. The balcony holds no
// work while the danger stands.
TEST_F(ActressStoryTest, theBalconysLaterOpeningsOfferItsThings) {
    begin("actressesWard");
    record->addShownVideo("vBalcony_01");
    go("balcony");
    EXPECT_FALSE(videos().isVideoAttached());
    EXPECT_EQ(count("balcony visited/MSG_ENTERED_VISIT_0"), 1);
    for (const char* name : {"hose", "letterPart1", "emitter2"}) EXPECT_TRUE(enabled("balcony", name)) << name;
    EXPECT_FALSE(room("balcony")->canDoAnything()) << "the danger still stands";
    putInto("balcony", "hose", "final");
    go("actressesWard");
    go("balcony");
    EXPECT_EQ(count("balcony visited/MSG_ENTERED_VISIT_0"), 1) << "the hose is used";
}

// The garden cliff: the plate waits under the newspapers, which are finished when the player
// leaves while they blow away; the treated actress leads into her mind.
TEST_F(ActressStoryTest, theGardenCliffsNewspapersAndActress) {
    begin("gardenCliff");
    EXPECT_FALSE(enabled("gardenCliff", "plate2"));
    putInto("gardenCliff", "newspapers", "act_1");
    fw.run(300);
    EXPECT_TRUE(enabled("gardenCliff", "plate2"));
    go("balcony");
    videos().unloadVideo();
    EXPECT_EQ(label("gardenCliff", "newspapers"), "final");
    go("gardenCliff");
    putInto("gardenCliff", "actress", "act_1");
    fw.run(3000);
    EXPECT_EQ(top(), "actressesMind");
}

// The mind: its first opening plays its film; the actress's memories uncover the mosaic, open
// the second scene, raise the story to its sixth stage and end with the last film, after which
// the mind is left; a later opening is left 200 ms after it, and the cliff is done.
TEST_F(ActressStoryTest, theMindsMemoriesRaiseTheStoryAndEndWithItsLastFilm) {
    begin("gardenCliff");
    go("actressesMind");
    ASSERT_EQ(videos().videoId(), "vActressesMind_01");
    auto mosaic = std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(room("actressesMind")->getItem("mosaic"));
    EXPECT_FALSE(mosaic->getEnabled());
    EXPECT_FALSE(mosaic->getContent()->visible());
    videos().finish();
    EXPECT_EQ(label("actressesMind", "wildGrass"), "act_1");
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "actressesMind finish1/m1");

    putInto("actressesMind", "actressAnim", "act_1");
    fw.run(300);
    EXPECT_TRUE(mosaic->getEnabled());
    EXPECT_TRUE(mosaic->getContent()->visible());
    EXPECT_EQ(label("actressesMind", "cache"), "final");
    EXPECT_EQ(label("actressesMind", "land"), "act_1");
    putInto("actressesMind", "actressAnim", "act_2");
    fw.run(300);
    EXPECT_EQ(label("actressesMind", "cache2"), "final");
    record->setState(4, true);
    putInto("actressesMind", "actressAnim", "act_3");
    fw.run(300);
    EXPECT_EQ(record->getState(), 6);
    putInto("actressesMind", "actressAnim", "final");
    fw.run(300);
    ASSERT_EQ(videos().videoId(), "vActressesMind_02");
    videos().finish();
    EXPECT_EQ(label("actressesMind", "wildGrass"), "final");
    fw.run(100);
    EXPECT_EQ(top(), "actressesMind");
    for (int i = 0; i < 100 && !room("gardenCliff")->isOpen(); ++i) fw.run(20);
    EXPECT_EQ(top(), "gardenCliff");
    EXPECT_EQ(label("gardenCliff", "actress"), "final");
    EXPECT_NE(label("gardenCliff", "cache"), "initial");

    open("actressesMind");
    auto mind = std::dynamic_pointer_cast<puzzleAdventure::locations::unique::ActressesMind>(room("actressesMind"));
    EXPECT_TRUE(mind->steps().pending(0)) << "a finished mind is left at once";
    EXPECT_FALSE(videos().isVideoAttached());
}

// A mind left in the middle: during its first film the grass is set as after it; with the
// memories at their third step the story state is raised; at their first the mosaic is offered.
TEST_F(ActressStoryTest, aMindLeftInTheMiddleFinishesWhatItsHandlersWouldHave) {
    begin("gardenCliff");
    go("actressesMind");
    ASSERT_EQ(videos().videoId(), "vActressesMind_01");
    go("gardenCliff");
    videos().unloadVideo();
    EXPECT_EQ(label("actressesMind", "wildGrass"), "act_1");

    record->setState(4, true);
    go("actressesMind");
    putInto("actressesMind", "actressAnim", "act_1");
    putInto("actressesMind", "land", "initial");
    putInto("actressesMind", "cache", "initial");
    go("gardenCliff");
    EXPECT_EQ(label("actressesMind", "cache"), "final");
    EXPECT_EQ(label("actressesMind", "land"), "act_1");
    go("actressesMind");
    putInto("actressesMind", "actressAnim", "act_3");
    go("gardenCliff");
    EXPECT_EQ(record->getState(), 6);
}
