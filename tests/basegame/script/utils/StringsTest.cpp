#include <gtest/gtest.h>

#include "basegame/script/events/GameEvent.h"
#include "basegame/script/utils/Strings.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::utils::getString;

namespace {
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
    for (const auto& c : cases) EXPECT_EQ(getString(c.section, c.key), c.text) << c.section << "/" << c.key;
}

TEST(GetStringTest, answersEmptyWithoutATable) {
    test::Framework fw;
    EXPECT_EQ(getString("confirmMessages", "confirmReturnToMainMenu"), "");
}

TEST(GameEventTest, strategyOpenedIsTheBookOpenedEvent) {
    using basegame::script::events::GameEvent;
    EXPECT_STREQ(GameEvent::STRATEGY_OPENED, GameEvent::BOOK_OPENED);
    EXPECT_STREQ(GameEvent::PAUSE, "game_pause");
    EXPECT_STREQ(GameEvent::GAME_DIFFICULTY_CHANGED, "game_difficult_changed");
}
