/*
 * Drives the Auxx helpers that read the state of a running game: text formatting, progress flags,
 * the in-game check, button sounds and the strategy guide. Each test plants state in the shared
 * managers (profiles, saved records, a game, a data document) and reads it back through static
 * Auxx calls. The progress checks need two things in place, a current profile and a record in the
 * store that carries its slot number. Control runs one way, from the managers through Auxx to the
 * expectations, so a test must plant its state before it asks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "basegame/script/Game.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/support/FakeGameWindow.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/EventSoundData.h"

using basegame::script::managers::GameUsersMgr;
using puzzleAdventure::tools::Auxx;
using sdk::managers::SaveMgr;

namespace {

class AuxxGameTest : public ::testing::Test {
protected:
    /// Profiles in slots 0 to 4, none of them current.
    static void addProfiles() {
        // The slots follow the order of adding, so "a" is 0 and "e" is 4. The selection is cleared
        // last, after the adding is done, so that a test starts from no current profile.
        for (const char* name : {"a", "b", "c", "d", "e"}) GameUsersMgr::GetInstance().AddUser(name);
        GameUsersMgr::GetInstance().setCurrent(-1);
    }
    // Names the store in the call, so the record lands there whichever store is current. The
    // unnamed form of the save, used further down, goes to the current one instead.
    static void store(const std::string& storage, platform::Value record) {
        SaveMgr::GetInstance().SaveData(0, record, storage);
    }
    test::Framework fw;
};

}  // namespace

TEST_F(AuxxGameTest, insertFormattingAlternatesBoldAndLarge) {
    platform::TextField field;
    // The separator cuts the text into three parts. The part before the first separator is
    // dropped, the next one becomes bold and the one after it large, with the separators gone from
    // the result.
    Auxx::insertFormatting(field, "lead-in%%b%%Heading\n%%b%%Body line\n", "%%b%%");
    EXPECT_EQ(field.text(), "Heading\nBody line\n");
    // "Heading" fills positions 0 to 7 with the end excluded, the line break is 7 to 8, and "Body
    // line" with its nine characters is 8 to 17.
    EXPECT_TRUE(field.getTextFormat(0, 7).bold.value_or(false));
    EXPECT_FALSE(field.getTextFormat(7, 8).bold.value_or(false)) << "the line break stays unformatted";
    EXPECT_EQ(field.getTextFormat(8, 17).size.value_or(0), 20);
    EXPECT_FALSE(field.getTextFormat(8, 17).bold.value_or(false));

    // The text setter decodes percent escapes: %41 is the code of "A".
    Auxx::insertFormatting(field, "Plain %41 text", "%%b%%");
    EXPECT_EQ(field.text(), "Plain A text") << "without a separator: through the text setter";
}

TEST_F(AuxxGameTest, progressProbesReadTheProfilesGeneralRecord) {
    addProfiles();
    EXPECT_FALSE(Auxx::isGameComplete()) << "no current profile";
    EXPECT_FALSE(Auxx::isExtraSaves());
    GameUsersMgr::GetInstance().setCurrent(3);
    EXPECT_FALSE(Auxx::isGameComplete()) << "nothing stored";
    // The record stores the flag as 1/0, read back as text; an old flag or damaged text also reads.
    const struct {
        // Text counts by its number: "2" is not zero and so reads as complete, while "yes" and the
        // empty text hold no number and read as not complete.
        platform::Value stored;
        bool complete;
    } cases[] = {{1, true}, {0, false}, {true, true}, {false, false}, {"2", true}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        store("settings3", platform::record({{"gcoml", c.stored}}));
        EXPECT_EQ(Auxx::isGameComplete(), c.complete) << c.stored.asString();
    }
    store("settings3", platform::record({{"gcoml", 1}}));
    // The extra game keeps its record under the same slot number with a prefix. Its flag is 0
    // here, which tells the two probes apart: the save exists, yet the extra game is not complete.
    store("bw_settings3", platform::record({{"gcoml", 0}}));
    // A game of another profile is current: the probes must not move its later saves elsewhere.
    SaveMgr::GetInstance().SetDataStorage("settings1");
    EXPECT_TRUE(Auxx::isGameComplete());
    EXPECT_FALSE(Auxx::isExtraGameComplete());
    EXPECT_TRUE(Auxx::isExtraSaves());
    EXPECT_EQ(SaveMgr::GetInstance().dataStorage().value_or(""), "settings1");
    // Writes 0 to the current store, "settings1". Had a probe left "settings3" selected, this
    // would overwrite the 1 there and the next check would fail.
    SaveMgr::GetInstance().SaveData(0, platform::record({{"gcoml", 0}}));
    EXPECT_TRUE(Auxx::isGameComplete()) << "the unnamed save went to the store that was current";
    // Slot 4 has no "bw_settings4" record, so the answer follows the current profile and not the
    // one asked about before.
    GameUsersMgr::GetInstance().setCurrent(4);
    EXPECT_FALSE(Auxx::isExtraSaves());
}

TEST_F(AuxxGameTest, inGameAndButtonSounds) {
    EXPECT_FALSE(Auxx::isInGame());
    basegame::script::managers::GameMgrContainer::GetInstance().Init(
        platform::record({{"mgrContainer", platform::Value()}}));
    auto layer = std::make_shared<platform::Sprite>();
    fw.stage->addChild(layer);
    testsupport::FakeGameWindow window;
    auto game = std::make_shared<basegame::script::Game>(std::make_shared<platform::Sprite>(),
                                                         platform::record({{"parentContent", layer}}), window);
    EXPECT_TRUE(Auxx::isInGame());
    // The finish flag alone ends the in-game state, while the game object still stands and before
    // it is destroyed.
    game->setGameFinish(true);
    EXPECT_FALSE(Auxx::isInGame()) << "a game that is ending";
    game->Destroy();
    EXPECT_FALSE(Auxx::isInGame());

    auto sounds = Auxx::getDefaultButtonEventSoundList();
    auto press = sounds.get(platform::MouseEvent::MOUSE_DOWN).objectAs<sdk::ui::controls::EventSoundData>();
    ASSERT_TRUE(press);
    EXPECT_EQ(press->soundName(), "button_mouse_click");
    EXPECT_EQ(press->soundTypeId().asNumber(), 4);
    EXPECT_NE(Auxx::getDefaultButtonEventSoundList().record(), sounds.record()) << "a new record each time";
}

TEST_F(AuxxGameTest, strategyGuideBookNumbersPagesAcrossChapters) {
    // Chapter one has two pages and chapter two has one, so the count runs on: PAGE_0 and PAGE_1,
    // then PAGE_2 for the second chapter instead of a new start at 0.
    sdk::managers::DataMgr::GetInstance().SetData("strategyGuideStrings", sdk::data::Xml::parse(R"(<root>
      <toc><h2>Contents</h2></toc>
      <guide>
        <chapter><h2>Chapter one</h2>
          <page><img src="a"/><ul><li>Take the key.</li><li>Open the door.</li></ul></page>
          <page><ul><li>Go north.</li></ul></page>
        </chapter>
        <chapter><h2>Chapter two</h2><page><ul><li>Find the lamp.</li></ul></page></chapter>
      </guide></root>)"));
    auto xml = Auxx::getStrategyGuideStringsXML();  // the document lives as long as this
    auto book = xml->node();
    EXPECT_STREQ(book.name(), "book");
    EXPECT_STREQ(book.child("CONTENTS").child_value("title"), "Contents");
    EXPECT_STREQ(book.child("PAGE_0").child_value("title"), "Chapter one");
    // The list items of a page become its last children in order, so the last child holds the
    // second of the two tips.
    EXPECT_STREQ(book.child("PAGE_0").last_child().child_value(), "Open the door.");
    EXPECT_FALSE(book.child("PAGE_1").child("title")) << "only a chapter's first page has its title";
    EXPECT_STREQ(book.child("PAGE_2").child_value("title"), "Chapter two");
    EXPECT_FALSE(book.child("PAGE_0").child("img"));
    EXPECT_EQ(Auxx::getStrategyGuidePages(), (std::vector<std::string>{"CONTENTS", "PAGE_0", "PAGE_1", "PAGE_2"}));
}
