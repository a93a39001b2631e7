/*
 * Checks how a hidden-object list spreads groups of scene objects over its captions. The fixture
 * builds a game from clip names, display names and XML held in strings, then loads the
 * display-name templates. Both tests start the panel and enter the scene before they touch the
 * list, since it is the scene that installs it. They then hand over groups between
 * startGroupsCreation and stopGroupsCreation and read the outcome from caption texts and object
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/TextField.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"
#include "puzzleAdventure/tools/HiddenObjDisplayNamesMgr.h"

using puzzleAdventure::gamePanel::hiddenObject::ItemPlaceholderLogic;

namespace {

// A free function, because its result goes to the base class constructor, which runs before any
// member of the fixture exists. The names must match those in the display list and the room XML.
std::vector<std::string> clips() {
    std::vector<std::string> out = {"BACK"};
    for (int i = 0; i < 18; ++i) out.push_back("ITEM=O" + std::to_string(i));
    out.push_back("ITEM=FINAL_ITEM_0");
    out.push_back("ITEM=FINAL_ITEM_1");
    return out;
}

// The scene only installs the list; the tests hand it groups of the scene's objects themselves.
class HiddenItemsListTest : public ::testing::Test, public test::HiddenObjectGame {
protected:
    HiddenItemsListTest() : HiddenObjectGame(clips()) {
        std::vector<std::pair<std::string, std::string>> names;
        for (int i = 0; i < 18; ++i) names.emplace_back("ITEM=O" + std::to_string(i), "O" + std::to_string(i));
        // The part before the # pairs with the template id "herbs"; "Berries" has no template and
        // so covers the plain case.
        names.emplace_back("ITEM=FINAL_ITEM_0", "Herbs#the first");
        names.emplace_back("ITEM=FINAL_ITEM_1", "Berries");
        putList(names);
        put("hoAttic", R"(<items itemsXML="hoAttic" itemsInSet="0">
            <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
            <logic0/>
            <state_0>
              <item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem"/>
              <item name="ITEM=FINAL_ITEM_1" class="puzzleAdventure.items.MovedToInventoryItem"/>
            </state_0></items>)");
        // The markup is percent-encoded and the %%...%% marks are filled in: with one item and the
        // colour f2ee93 the caption reads "1 herbs in #f2ee93" in bold.
        put("hiddenObjDisplayNames", R"(<hiddenObjDisplayNames><hoAttic>
            <t id="herbs" display_name="%3Cb%3E%%items_number%% herbs in #%%color%%%3C/b%3E"/>
          </hoAttic></hiddenObjDisplayNames>)");
        // Runs after the put above, so that the templates are there to be read.
        puzzleAdventure::tools::HiddenObjDisplayNamesMgr::GetInstance().Init();
    }
    // The manager is a singleton that outlives the fixture, and gtest builds a new fixture for
    // each test, so its state is dropped here.
    ~HiddenItemsListTest() override { puzzleAdventure::tools::HiddenObjDisplayNamesMgr::GetInstance().destroy(); }

    // Gives null when the scene has no such item or it is not an ItemBase.
    std::shared_ptr<puzzleAdventure::items::ItemBase> object(const std::string& name) {
        return std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(scene()->getItem(name));
    }
    // The field must be a text field directly under "inventory", as neither lookup is checked.
    std::string text(const char* field) {
        auto inventory = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(list()->getContent())
                ->getChildByName("inventory"));
        return std::dynamic_pointer_cast<platform::TextField>(inventory->getChildByName(field))->text();
    }
};

}  // namespace

// Sixteen groups, one found before: twelve captions in set order, the found group takes
// none, the rest wait and are not clickable; an emptied caption takes the next waiting group.
TEST_F(HiddenItemsListTest, captionsTakeGroupsInSetOrderAndRefillFromTheWaitingOnes) {
    startWithPanel();
    enter();
    ASSERT_TRUE(list());
    // Must precede the grouping, so that group 3 is already found when it is added.
    object("ITEM=O3")->getSaveData()->setFound(true);
    list()->startGroupsCreation();
    for (int i = 0; i < 16; ++i) list()->addItemToGroup(i, object("ITEM=O" + std::to_string(i)));
    list()->stopGroupsCreation();
    std::vector<std::string> expected;
    // Runs to 12, not 11: skipping O3 lets O12 take the twelfth caption, which leaves O13, O14 and
    // O15 waiting.
    for (int i = 0; i < 13; ++i)
        if (i != 3) expected.push_back("O" + std::to_string(i));
    EXPECT_EQ(captions(), expected);
    EXPECT_EQ(list()->waitingGroups(), 3u);
    EXPECT_FALSE(list()->getPlaceholderByName("ITEM=O14")) << "waiting, not on a caption";
    EXPECT_FALSE(object("ITEM=O14")->getEnabled());
    EXPECT_TRUE(object("ITEM=O0")->getEnabled());

    int ends = 0;
    auto heard = list()->listen(List::PLACEHOLDER_ANIM_END, *this->panel, [&](platform::Event&) { ++ends; });
    EXPECT_EQ(tapClip("ITEM=O0"), "ITEM=O0");
    // Lets the caption's animation end; O13, the first in the queue, then takes the place of O0
    // and becomes clickable.
    fw.run(2500);
    EXPECT_EQ(captions()[0], "O13");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(object("ITEM=O13")->getEnabled());
}

// The extra caption shows the first final group only; a template colours it pale yellow and
// switches the counter to the final item's look; without one the plain name shows.
TEST_F(HiddenItemsListTest, theFinalCaptionShowsTheFirstFinalGroupByItsTemplate) {
    startWithPanel();
    enter();
    // Base captions count from 0, so their number is the index of the extra one.
    auto* final = list()->getPlaceholder(List::BASE_PLACEHOLDERS_COUNT);
    ASSERT_TRUE(final);
    EXPECT_EQ(final->getCaptionField()->text(), "1 herbs in #f2ee93") << "the scene lists its final items at once";
    EXPECT_EQ(final->getItems().size(), 1u);
    EXPECT_EQ(final->getItem()->getName(), "ITEM=FINAL_ITEM_0") << "the second group is not shown";
    EXPECT_NE(final->getCaptionField()->htmlText().find("<b>"), std::string::npos)
        << "percent-decoded HTML: " << final->getCaptionField()->htmlText();
    EXPECT_EQ(text("finalItem"), "GamePanel.finalItem");
    EXPECT_EQ(text("itemsLeft"), "");

    // Set before the regrouping and read after it, so the last check also shows that the count
    // survives.
    list()->setItemsLeftText(3);
    list()->startGroupsCreation();
    list()->addItemToGroup(0, object("ITEM=FINAL_ITEM_1"));
    // Passing true sends the group to the extra caption; the other test omits it and fills the
    // base ones.
    list()->stopGroupsCreation(true);
    EXPECT_EQ(final->getCaptionField()->text(), "Berries") << "no template: the plain name";
    EXPECT_EQ(text("itemsLeftCount"), "3");
}
