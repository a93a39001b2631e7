/*
 * Checks how getString() finds a text: it picks a section of the active "strings" table and
 * follows the dotted key down from there. The cases cover plain texts, markup answers, keys that
 * lead nowhere, the length limit and an absent table. One more test fixes the names of a few game
 * events that other code depends on as strings.
 */
#include <gtest/gtest.h>

#include "basegame/script/events/GameEvent.h"
#include "basegame/script/utils/Strings.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::utils::getString;

namespace {
// The repeated tip and the nested hint are here for the markup answers. The %0A has to come back
// exactly as written, since getString() does not decode it.
const char* kStrings = R"(<stringsCommon>
  <confirmMessages>
    <confirmReturnToMainMenu>Return to the main menu?%0AYour progress is saved.</confirmReturnToMainMenu>
  </confirmMessages>
  <GamePanel>
    <hint><ready>Hint ready</ready><charging>Charging</charging></hint>
    <tip>one</tip>
    <tip>two</tip>
  </GamePanel>
</stringsCommon>)";
}  // namespace

TEST(GetStringTest, walksDottedKeysThroughTheActiveTable) {
    test::Framework fw;
    sdk::managers::DataMgr::GetInstance().SetData("strings", sdk::data::Xml::parse(kStrings));
    struct Case {
        const char* section;
        const char* key;
        const char* text;
    } cases[] = {
        {"confirmMessages", "confirmReturnToMainMenu", "Return to the main menu?%0AYour progress is saved."},
        {"GamePanel", "hint.ready", "Hint ready"},
        {"GamePanel", "hint.missing", ""},
        {"GamePanel", "nothing.ready", ""},
        {"NoSection", "tip", ""},
        {"GamePanel", "tip", "<tip>one</tip>\n<tip>two</tip>"},
        {"GamePanel", "hint", "<hint><ready>Hint ready</ready><charging>Charging</charging></hint>"},
        // A part that names nothing, an empty one included, finds nothing rather than its parent.
        {"GamePanel", "hint.", ""},
        {"GamePanel", ".ready", ""},
        {"GamePanel", "hint..ready", ""},
        {"GamePanel", "", ""},
        {"", "tip", ""},
    };
    // A single element with plain text answers that text. Several matches, or an element with
    // children, answer their markup, one match per line, as the two tips show. Each part of the
    // key has to name an element, so "hint." does not fall back to hint.
    for (const auto& c : cases) EXPECT_EQ(getString(c.section, c.key), c.text) << c.section << "/" << c.key;
}

// A huge text in the table is cut at the bound on a character's start and logged;
// a text at the bound comes whole.
TEST(GetStringTest, aHugeTextIsCutAtTheBoundAndLogged) {
    test::Framework fw;
    // Taken from the code under test, so the texts below follow the limit if it changes.
    const size_t bound = basegame::script::utils::kMaxStringBytes;
    const std::string atBound(bound, 'a');
    // "ö" is two bytes: the one straddling the bound goes whole.
    const std::string straddling = std::string(bound - 1, 'a') + "\xC3\xB6" + std::string(1000, 'b');
    const std::string huge(10 * 1024 * 1024, 'w');
    sdk::managers::DataMgr::GetInstance().SetData(
        "strings",
        sdk::data::Xml::parse("<s><m><atBound>" + atBound + "</atBound><straddling>" + straddling +
                              "</straddling><huge>" + huge + "</huge><many>" + huge + "</many><many>x</many></m></s>"));
    EXPECT_EQ(getString("m", "atBound"), atBound);
    EXPECT_FALSE(fw.log.contains("m.atBound"));
    // The two-byte character starts at byte bound - 1 and would end one byte past the limit.
    // Cutting at the limit would leave half of it, so the result is one byte shorter.
    EXPECT_EQ(getString("m", "straddling"), std::string(bound - 1, 'a'));
    // One-byte characters can be cut anywhere, so the result is exactly as long as the limit.
    EXPECT_EQ(getString("m", "huge").size(), bound);
    EXPECT_EQ(getString("m", "many").size(), bound) << "the markup of several matches too";
    EXPECT_TRUE(
        fw.log.contains("String \"m.huge\" is longer than " + std::to_string(bound) + " bytes; the rest is left out."));
}

// Nothing is stored under "strings" here, and the lookup has to cope with that.
TEST(GetStringTest, answersEmptyWithoutATable) {
    test::Framework fw;
    EXPECT_EQ(getString("confirmMessages", "confirmReturnToMainMenu"), "");
}

TEST(GameEventTest, strategyOpenedIsTheBookOpenedEvent) {
    using basegame::script::events::GameEvent;
    // Both names carry the same string, so a listener for one of them also receives the other.
    EXPECT_STREQ(GameEvent::STRATEGY_OPENED, GameEvent::BOOK_OPENED);
    EXPECT_STREQ(GameEvent::PAUSE, "game_pause");
    EXPECT_STREQ(GameEvent::GAME_DIFFICULTY_CHANGED, "game_difficult_changed");
}
