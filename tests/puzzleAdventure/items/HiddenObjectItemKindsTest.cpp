/*
 * Puts several kinds of hidden-object items into one room and checks what taps, drops and saved
 * records do to them: stated entries that wait for a key, parts that are dragged, and complex
 * items made of both. Items whose sounds matter are registered under test class names that write
 * to one shared list; the others use the game's own class names. Taps go through tap() with global
 * coordinates, so the room decides which item answers. Complex items are also closed and reopened,
 * since their components must come back from records of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/ComplexItem.h"
#include "puzzleAdventure/items/DragableItem.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedHOItem.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"

using puzzleAdventure::items::ComplexItem;
using puzzleAdventure::items::DragableItem;
using puzzleAdventure::items::ItemDrag;
using puzzleAdventure::items::StatedHOItem;

namespace {

// One list for every instance of the Heard template. item() hands out the game's base types, from
// which a list kept as a member of Heard could not be reached.
std::vector<std::string>& sounds() {
    static std::vector<std::string> heard;
    return heard;
}

// A template because the recorded kinds have different base classes. The override does not call
// Base, so the id is only noted.
template <class Base>
class Heard : public Base {
protected:
    void playGameSound(const std::string& soundId) override { sounds().push_back(soundId); }
};

class HiddenObjectItemKindsTest : public ::testing::Test, public test::RoomsGame {
protected:
    HiddenObjectItemKindsTest() {
        // The list is static and still holds what an earlier test heard.
        sounds().clear();
        ItemDrag::install();
        auto& classes = sdk::core::ClassRegistry::instance();
        classes.add("test.StatedHO", [] { return std::make_shared<Heard<StatedHOItem>>(); });
        classes.add("test.Silent",
                    [] { return std::make_shared<Heard<puzzleAdventure::items::StatedHOItemWithoutSound>>(); });
        classes.add("test.Part", [] { return std::make_shared<Heard<DragableItem>>(); });
        // Clip "faint" is drawn at alpha 0.4 (102 of 255), "solid" at 0.8.
        dir.write("hall/package.xml", R"(<package name="hall" root="hallScene">
            <shape class="Box"><rect x="0" y="0" width="40" height="40" fill="#ff0000"/></shape>
            <shape class="Faint"><rect x="0" y="0" width="40" height="40" fill="#ff0000" alpha="0.4"/></shape>
            <shape class="Solid"><rect x="0" y="0" width="40" height="40" fill="#ff0000" alpha="0.8"/></shape>
            <clip class="Part" frames="3"><label name="initial" frame="1"/><label name="act_1" frame="2"/>
              <label name="final" frame="3"/><child symbol="Box"/></clip>
            <clip class="FaintPart" frames="2"><label name="initial" frame="1"/><label name="final" frame="2"/>
              <child symbol="Faint"/></clip>
            <clip class="SolidPart" frames="2"><label name="initial" frame="1"/><label name="final" frame="2"/>
              <child symbol="Solid"/></clip>
            <clip class="Pair"><child symbol="Part" name="target"/><child symbol="Part" name="part" x="60"/></clip>
            <clip class="Room"><child symbol="Part" name="lock" x="100" y="100"/>
              <child symbol="Part" name="quiet" x="200" y="100"/>
              <child symbol="FaintPart" name="faint" x="300" y="100"/><child symbol="SolidPart" name="solid" x="400" y="100"/>
              <child symbol="Part" name="bulb" x="500" y="100"/>
              <child symbol="Pair" name="PUZZLE=A" x="100" y="300"/><child symbol="Pair" name="PUZZLE=B" x="300" y="300"/></clip>
            <clip class="hallScene"><child symbol="Room" name="room"/></clip></package>)");
        put("inventory", R"(<inventory><i><item name="key"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/></rooms>)");
        // Used word for word in both complex items, so their components share the names "target"
        // and "part" and only the owner tells them apart. The target waits in "initial" for the
        // part, and the part belongs to the target.
        const std::string pair = R"(
              <item name="target" class="puzzleAdventure.items.StatedHOItem" removeOnFinish="this">
                <state label="initial" nextStateActivator="part"/><state label="act_1"/><state label="final"/></item>
              <item name="part" class="puzzleAdventure.items.DragableItem">
                <removedAfterInteractionWith>target</removedAfterInteractionWith></item>)";
        // The bulb belongs to "lamp", which is no item of this room, so a drop on anything
        // standing here is a miss; the test gives the name itself when it wants a match.
        put("hall", R"(<items><g>
            <item name="lock" class="test.StatedHO"><state label="initial" nextStateActivator="key"/>
              <state label="final"/></item>
            <item name="quiet" class="test.Silent"><state label="initial" nextStateActivator="key"/>
              <state label="final"/></item>
            <item name="faint" class="puzzleAdventure.items.StatedHOItem"><state label="initial"/><state label="final"/></item>
            <item name="solid" class="puzzleAdventure.items.StatedHOItem"><state label="initial"/><state label="final"/></item>
            <item name="bulb" class="test.Part"><removedAfterInteractionWith>lamp</removedAfterInteractionWith></item>
            <item name="PUZZLE=A" class="puzzleAdventure.items.ComplexItem" puzzle="true">)" +
                        pair + R"(</item>
            <item name="PUZZLE=B" class="puzzleAdventure.items.ComplexItem" puzzle="true">)" +
                        pair + R"(</item>
          </g></items>)");
    }
    template <class T>
    std::shared_ptr<T> item(const std::string& name) {
        return std::dynamic_pointer_cast<T>(room("hall")->getItem(name));
    }
    // The boxes are 40 by 40, so (20, 20) is the middle of a clip built on one of them, returned
    // in the global coordinates that taps and hit tests take.
    platform::Point centreOf(const std::shared_ptr<platform::DisplayObjectContainer>& clip) {
        return clip->localToGlobal({20, 20});
    }
};

}  // namespace

TEST_F(HiddenObjectItemKindsTest, anEmptyTapOnAStatedEntryRemarksAndClicksLockedUnlessSilent) {
    start();
    struct Case {
        const char* name;
        std::vector<std::string> heard;
    } cases[] = {{"lock", {StatedHOItem::LOCKED_SOUND}}, {"quiet", {}}};
    // Both entries wait for "key" and nothing is carried, so both taps are empty ones. The class
    // of the item is the only difference that could change the sound.
    for (const Case& c : cases) {
        sounds().clear();
        auto entry = item<StatedHOItem>(c.name);
        ASSERT_TRUE(entry);
        const platform::Point at = centreOf(entry->content());
        EXPECT_EQ(tap(at.x, at.y), c.name);
        EXPECT_EQ(sounds(), c.heard) << c.name;
        EXPECT_EQ(entry->getStateIndex(), 0) << "it waits for its key";
    }
}

TEST_F(HiddenObjectItemKindsTest, aStatedEntryIsHitOnlyWhereItsPictureIsSolid) {
    start();
    // The two clips are drawn at 102 and 204 of 255, so the limit for a hit lies somewhere
    // between; both points are at the centre, well inside the shape.
    for (const auto& [name, hit] : std::vector<std::pair<std::string, bool>>{{"faint", false}, {"solid", true}}) {
        auto entry = item<StatedHOItem>(name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->checkHitTest(centreOf(entry->content())), hit) << name;
    }
    // Found at the end of its last segment: "HO_item_found".
    auto solid = item<StatedHOItem>("solid");
    int found = 0;
    auto heard = solid->listen(StatedHOItem::HO_ITEM_FOUND, *solid, [&](platform::Event&) { ++found; });
    // "solid" has just two states, so one step leads into the last, and the run after it gives
    // that segment time to end before the find is checked.
    solid->activateNextState();
    fw.run(500);
    EXPECT_TRUE(solid->isFound());
    EXPECT_EQ(found, 1);
}

TEST_F(HiddenObjectItemKindsTest, aPartDroppedElsewhereGoesBackAndCanBeTakenAgain) {
    start();
    auto bulb = item<DragableItem>("bulb");
    ASSERT_TRUE(bulb);
    // Kept from before the part is taken, because carrying moves the clip. The second tap uses the
    // same point, which also shows that the part came back to its old place.
    const platform::Point at = centreOf(bulb->content());
    EXPECT_EQ(tap(at.x, at.y), "bulb");
    EXPECT_EQ(ItemDrag::getInstance().getMouseItem(), bulb.get());
    EXPECT_FALSE(bulb->checkHitTest(at)) << "not while it is carried";
    EXPECT_EQ(sounds(), (std::vector<std::string>{DragableItem::DEFAULT_SOUND}));
    // The lock is a real item but not the one the bulb names, so this drop counts as a miss.
    ItemDrag::getInstance().stop(room("hall")->getItem("lock"));
    EXPECT_FALSE(bulb->isFound());
    EXPECT_TRUE(bulb->getEnabled());
    // Frame 1 carries the label "initial", so the part looks untouched again.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(bulb->content())->currentFrame(), 1);
    EXPECT_EQ(sounds().size(), 2u) << "the miss sound";
    EXPECT_EQ(tap(at.x, at.y), "bulb") << "taken again";
    // No item is passed, only a name, so the match is made by the name in
    // removedAfterInteractionWith.
    ItemDrag::getInstance().stop(nullptr, "lamp");
    EXPECT_TRUE(bulb->isFound()) << "dropped on the one item it belongs to";
}

// Components with the same names in two complex items keep records of their own; a complex
// item whose components are all found stays found.
TEST_F(HiddenObjectItemKindsTest, componentsOfTwoEntriesKeepSeparateRecords) {
    start();
    auto a = item<ComplexItem>("PUZZLE=A");
    auto b = item<ComplexItem>("PUZZLE=B");
    ASSERT_TRUE(a && b);
    // Ends the test on a wrong count, since the components are reached by index from here on.
    ASSERT_EQ(a->getItemsArr().size(), 2u);
    EXPECT_EQ(a->getItemsArr()[0]->getClipName(), "PUZZLE=A.target");
    EXPECT_NE(a->getItemsArr()[0]->getSaveData(), b->getItemsArr()[0]->getSaveData());
    EXPECT_FALSE(a->isPuzzleSolved()) << "the target waits for its part";
    auto target = std::dynamic_pointer_cast<StatedHOItem>(a->getItemsArr()[0]);
    // One step takes the target from "initial" to "act_1", index 1 of 0 to 2. That already solves
    // the puzzle, though the last state is not reached and the complex item is not found.
    target->activateNextState();
    fw.run(200);
    EXPECT_TRUE(a->isPuzzleSolved()) << "at the state before the last with no part left";
    EXPECT_FALSE(b->isPuzzleSolved());
    EXPECT_FALSE(a->isFoundItem());

    // The flags are written into the records without playing anything, so what holds after the
    // reopening can only have been read from there.
    for (const auto& component : b->getItemsArr()) component->getSaveData()->setFound(true);
    b->getSaveData()->setFound(true);
    room("hall")->closeView();
    fw.run(1000);
    puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hall");
    fw.run(1000);
    EXPECT_TRUE(b->isFound());
    EXPECT_FALSE(b->checkHitTest(
        centreOf(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(b->getItemsArr()[0]->content()))))
        << "found components take no taps";
}

// Saves hold numbers, not names: the components' names are numbered while the items read their
// elements (after every room item's name), their clip paths when they load, so every later number
// stays where stored progress expects it.
TEST_F(HiddenObjectItemKindsTest, componentNamesAreNumberedBeforeTheirClipPaths) {
    using puzzleAdventure::tools::UniqueIDGenerator;
    start();
    // "PUZZLE=B" is the last item in the room file, so the components follow it directly. "target"
    // and "part" occur in both complex items but take one number each; the dotted clip paths then
    // take two numbers per complex item.
    const std::vector<std::string> inOrder = {"PUZZLE=B",      "target",          "part",         "PUZZLE=A.target",
                                              "PUZZLE=A.part", "PUZZLE=B.target", "PUZZLE=B.part"};
    int previous = 0;
    for (const std::string& name : inOrder) {
        const auto id = UniqueIDGenerator::findObjectId(name, UniqueIDGenerator::ID_ITEM);
        // Checked before the value is read, because a name without a number gives an empty result.
        ASSERT_TRUE(id) << name << " has no number";
        const int number = std::stoi(*id);
        // The first name may have any number, as it is compared with itself; after that each must
        // be exactly one higher. If "PUZZLE=B" had 12, "target" would need 13 and "PUZZLE=B.part"
        // 18.
        EXPECT_EQ(number, previous == 0 ? number : previous + 1) << name;
        previous = number;
    }
}
