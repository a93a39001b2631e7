#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/events/InputEvents.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/locations/unique/StoryGame.h"

namespace {

class GroundFloorTest : public ::testing::Test, public test::StoryGame {
protected:
    GroundFloorTest() {
        addRoom("kitchen", "puzzleAdventure.locations.unique.Kitchen",
                stated("cofeeMachine", R"(<state label="initial"/><state label="act_1"/>
                    <state label="act_2" executeAutomatical="true"/><state label="final"/>)") +
                    stated("inverted_cup", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)") +
                    stated("sleapingNurse", R"(<state label="initial"/><state label="act_1" executeAutomatical="true"/>
                        <state label="final"/>)") +
                    stated("cache2", R"(<state label="initial"/><state label="final"/>)") +
                    stated("fullJugContainer", R"(<state label="initial"/><state label="final"/>)") +
                    "<item name=\"eraser1\" class=\"puzzleAdventure.items.MovedToInventoryItem\"/>",
                {"cofeeMachine", "inverted_cup", "sleapingNurse", "cache2", "fullJugContainer"}, {"eraser1"});
        addRoom("diningRoom", "puzzleAdventure.locations.unique.DiningRoom",
                stated("cardHolder", R"(<state label="initial"/><state label="act_1"/><state label="act_2"/>
                    <state label="act_3" executeAutomatical="true" nextState="0"/><state label="final"/>)") +
                    stated("stairsHint", R"(<state label="initial"/><state label="final"/>)") +
                    stated("nurse",
                           R"(<state label="initial"/><state label="act_1" executeAutomatical="true" nextState="0"/>
                        <state label="final"/>)"),
                {"cardHolder", "stairsHint", "nurse"});
        addRoom("livingRoom", "puzzleAdventure.locations.unique.LivingRoom",
                stated("lidiaPoster", R"(<state label="initial"/><state label="act_1"/><state label="final"/>)",
                       "puzzleAdventure.items.unique.Poster"),
                {"lidiaPoster"});
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& clip) {
        ASSERT_TRUE(clip);
        platform::MouseEvent tap(platform::MouseEvent::CLICK);
        clip->dispatchEvent(tap);
    }
    bool awarded(int id) const {
        return std::find(probe.achievements.begin(), probe.achievements.end(), id) != probe.achievements.end();
    }
};

}  // namespace

// The coffee machine done plays the kitchen's film; after it the award, the turned cup and the
// nurse asleep. A game left during the film plays it again at the next opening.
TEST_F(GroundFloorTest, theCoffeeMachinePlaysTheKitchenFilmAndWhatFollowsIt) {
    begin("kitchen");
    putInto("kitchen", "cofeeMachine", "final");
    fw.run(200);
    ASSERT_EQ(videos().videoId(), "vKitchen_01");
    go("diningRoom");
    EXPECT_FALSE(awarded(15));
    go("kitchen");
    ASSERT_EQ(videos().videoId(), "vKitchen_01") << "the unseen film comes again";
    videos().finish();
    fw.run(500);
    EXPECT_TRUE(awarded(15));
    EXPECT_EQ(label("kitchen", "inverted_cup"), "final");
    EXPECT_EQ(label("kitchen", "sleapingNurse"), "final");
    go("diningRoom");
    go("kitchen");
    EXPECT_FALSE(videos().isVideoAttached()) << "a seen film does not come again";
}

// The card taken plays the dining room's film with the holder finished at once; the remark
// follows the film. Leaving with the card open puts it back.
TEST_F(GroundFloorTest, theCardTakenPlaysTheDiningRoomFilmWithTheHolderDoneAtOnce) {
    begin("diningRoom");
    putInto("diningRoom", "cardHolder", "act_1");
    fw.run(200);
    go("kitchen");
    EXPECT_EQ(label("diningRoom", "cardHolder"), "initial") << "left with the card open";
    go("diningRoom");
    putInto("diningRoom", "cardHolder", "act_2");
    EXPECT_EQ(videos().videoId(), "vDiningRoom_01");
    EXPECT_EQ(label("diningRoom", "cardHolder"), "final");
    EXPECT_TRUE(remarks.empty() || remarks.back() != "diningRoom finishVideo/m1");
    videos().finish();
    ASSERT_FALSE(remarks.empty());
    EXPECT_EQ(remarks.back(), "diningRoom finishVideo/m1");
}

// The jug container's first tap of a visit finishes the hidden cache; the eraser is offered on
// every opening; each tap on the stairs makes the dining room's nurse stir while she is awake.
TEST_F(GroundFloorTest, theJugTheEraserAndTheStairsAnswerTheirTaps) {
    begin("kitchen");
    room("kitchen")->getItem("eraser1")->setEnabled(false);
    go("diningRoom");
    go("kitchen");
    EXPECT_TRUE(room("kitchen")->getItem("eraser1")->getEnabled());
    auto jug = room("kitchen")->getView()->getLocationMov()->getChildByName("fullJugContainer");
    click(jug);
    EXPECT_EQ(label("kitchen", "cache2"), "final");
    go("diningRoom");
    auto stairs = item("diningRoom", "stairsHint");
    ASSERT_TRUE(stairs);
    click(stairs->getContent());
    EXPECT_EQ(label("diningRoom", "nurse"), "act_1") << "she stirs";
    putInto("diningRoom", "stairsHint", "final");
    go("kitchen");
    go("diningRoom");
    putInto("diningRoom", "nurse", "initial");
    click(item("diningRoom", "stairsHint")->getContent());
    EXPECT_EQ(label("diningRoom", "nurse"), "initial") << "asleep on the stairs: no longer heard";
}

// Until it is found the living room's poster lies above the whole scene, in the view's content
// over the room's picture.
TEST_F(GroundFloorTest, theLivingRoomsPosterLiesAboveTheScene) {
    begin("livingRoom");
    auto poster = item("livingRoom", "lidiaPoster");
    ASSERT_TRUE(poster && poster->getContent());
    auto picture = room("livingRoom")->getView()->getLocationMov();
    ASSERT_TRUE(picture && picture->parent());
    EXPECT_EQ(poster->getContent()->parent(), picture->parent());
    EXPECT_GT(picture->parent()->getChildIndex(poster->getContent().get()),
              picture->parent()->getChildIndex(picture.get()));
}
