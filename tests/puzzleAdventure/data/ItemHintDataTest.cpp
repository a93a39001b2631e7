/*
 * Checks how a hint table parsed from XML turns a state and an item into a message id. The tests
 * parse small tables into the fixture's one ItemHintData and ask it repeatedly, because its lists
 * keep cursors that get calls move on. The order of expectations within a test therefore matters:
 * an added or moved call shifts what the following ones return.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "puzzleAdventure/data/ItemHintData.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::data::ItemHintData;

namespace {

class ItemHintDataTest : public ::testing::Test {
protected:
    // Puts the hintMessages section in place before a table is parsed, because a group such as
    // @WrongItemUsed answers with ids joined from section and message, here
    // WrongItemUsed.MSG_WRONG_ITEM_0.
    ItemHintDataTest() {
        sdk::managers::DataMgr::GetInstance().SetData("hintMessages",
                                                      sdk::data::Xml::parse(R"(<hintMessages><WrongItemUsed>
                <msg id="MSG_WRONG_ITEM_0"/><msg id="MSG_WRONG_ITEM_1"/></WrongItemUsed></hintMessages>)"));
    }
    ItemHintData& table(const std::string& messages) {
        // The document is kept in a member so that the node handed to parseParams stays valid
        // after this call returns.
        doc = sdk::data::Xml::parse(messages);
        hints.parseParams(doc->node());
        return hints;
    }
    static std::vector<std::string> take(int n, const std::function<std::optional<std::string>()>& ask) {
        std::vector<std::string> out;
        // The (none) text keeps a question without an answer apart from one answered with an empty
        // id.
        for (int i = 0; i < n; ++i) out.push_back(ask().value_or("(none)"));
        return out;
    }

    test::Framework fw;
    std::shared_ptr<sdk::data::Xml> doc;
    ItemHintData hints;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(ItemHintDataTest, listsGoRoundAndGroupsStandForEveryMessageOfTheirSection) {
    auto& t = table(R"(<messages><state name="initial">
        <emptyClick messages="m1,m2"/>
        <wrongItem messages="@WrongItemUsed"/>
        <wrongItem itemID="key" messages="k1,k2"/>
      </state></messages>)");
    EXPECT_EQ(take(3, [&] { return t.getNoItemUsedMsg("initial"); }), (V{"m1", "m2", "m1"}));
    EXPECT_EQ(
        take(3, [&] { return t.getWrongItemUsedMsg("initial", "rope"); }),
        (V{"WrongItemUsed.MSG_WRONG_ITEM_0", "WrongItemUsed.MSG_WRONG_ITEM_1", "WrongItemUsed.MSG_WRONG_ITEM_0"}));
    EXPECT_EQ(take(3, [&] { return t.getWrongItemUsedMsg("initial", "key"); }), (V{"k1", "k1", "k1"}))
        << "a named state's own list for the item answers its first id";
}

TEST_F(ItemHintDataTest, aSingleUnnamedStateAnswersEveryStateAndGivesEachNamedItemItsOwnCursor) {
    auto& t = table(R"(<messages><state>
        <emptyClick messages="e1,e2"/>
        <wrongItem itemID="key,rope" messages="x,y"/>
        <wrongItem itemID="coin" messages=""/>
        <wrongItem messages="common"/>
      </state></messages>)");
    EXPECT_EQ(t.getNoItemUsedMsg("__setState_final"), "e1");
    // Another state name, yet the same list: the call above already took e1.
    EXPECT_EQ(t.getNoItemUsedMsg("act_2"), "e2");
    EXPECT_EQ(take(3, [&] { return t.getWrongItemUsedMsg("initial", "key"); }), (V{"x", "y", "x"}));
    EXPECT_EQ(t.getWrongItemUsedMsg("initial", "rope"), "x") << "a cursor of its own";
    EXPECT_EQ(t.getWrongItemUsedMsg("initial", "coin"), "") << "an empty list silences the item";
    EXPECT_EQ(t.getWrongItemUsedMsg("initial", "gem"), "common");
}

TEST_F(ItemHintDataTest, aStateTheTableLacksAnswersNothingWithItsLogLine) {
    auto& t = table(R"(<messages><state name="initial"><emptyClick messages="m1"/></state>
                                 <state name="act_1"/></messages>)");
    EXPECT_EQ(t.getNoItemUsedMsg("act_2"), std::nullopt);
    EXPECT_TRUE(fw.log.contains("Key \"act_2.no_item_used\" was not found in messages dictionary"));
    EXPECT_EQ(t.getNoItemUsedMsg("act_1"), "") << "a state without emptyClick has an empty id";
    EXPECT_EQ(t.getWrongItemUsedMsg("initial", "key"), std::nullopt);
    EXPECT_TRUE(fw.log.contains("Key \"initial.wrong_item_used_common\" was not found in messages dictionary"));
    // Parsing again replaces the table: the m1 that initial had above is gone.
    EXPECT_EQ(table("<messages/>").getNoItemUsedMsg("initial"), std::nullopt);
}

TEST_F(ItemHintDataTest, peekingLooksWithoutMovingTheList) {
    auto& t = table(R"(<messages><state><wrongItem messages="w1,w2"/></state></messages>)");
    // A peek that moved the cursor would answer w2 on the second pass, and the get calls below
    // would not start at w1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.peekWrongItemUsedMsg("any", "key"), "w1");
    EXPECT_EQ(take(2, [&] { return t.getWrongItemUsedMsg("any", "key"); }), (V{"w1", "w2"}));
}
