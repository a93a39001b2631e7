#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/CurrentGameStandIn.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/ui/controls/EventSoundData.h"

using puzzleAdventure::tools::Auxx;
using puzzleAdventure::tools::CurrentGameStandIn;
using sdk::managers::SaveMgr;

namespace {

class AuxxGameTest : public ::testing::Test {
protected:
    ~AuxxGameTest() override {
        CurrentGameStandIn::profileSlot.reset();
        CurrentGameStandIn::gameRunning = CurrentGameStandIn::gameFinish = false;
    }
    static void store(const std::string& storage, platform::Value record) {
        SaveMgr::GetInstance().SaveData(0, record, storage);
    }
    test::Framework fw;
};

}  // namespace

TEST_F(AuxxGameTest, insertFormattingAlternatesBoldAndLarge) {
    platform::TextField field;
    Auxx::insertFormatting(field, "lead-in%%b%%Heading\n%%b%%Body line\n", "%%b%%");
    EXPECT_EQ(field.text(), "Heading\nBody line\n");
    EXPECT_TRUE(field.getTextFormat(0, 7).bold.value_or(false));
    EXPECT_FALSE(field.getTextFormat(7, 8).bold.value_or(false)) << "the line break stays unformatted";
    EXPECT_EQ(field.getTextFormat(8, 17).size.value_or(0), 20);
    EXPECT_FALSE(field.getTextFormat(8, 17).bold.value_or(false));

    Auxx::insertFormatting(field, "Plain %41 text", "%%b%%");
    EXPECT_EQ(field.text(), "Plain A text") << "without a separator: through the text setter";
}

TEST_F(AuxxGameTest, progressProbesReadTheProfilesGeneralRecord) {
    EXPECT_FALSE(Auxx::isGameComplete()) << "no current profile";
    EXPECT_FALSE(Auxx::isExtraSaves());
    CurrentGameStandIn::profileSlot = 3;
    EXPECT_FALSE(Auxx::isGameComplete()) << "nothing stored";
    store("settings3", platform::record({{"gcoml", true}}));
    store("bw_settings3", platform::record({{"gcoml", false}}));
    EXPECT_TRUE(Auxx::isGameComplete());
    EXPECT_FALSE(Auxx::isExtraGameComplete());
    EXPECT_TRUE(Auxx::isExtraSaves());
    EXPECT_EQ(SaveMgr::GetInstance().dataStorage().value_or(""), "bw_settings3");
    CurrentGameStandIn::profileSlot = 4;
    EXPECT_FALSE(Auxx::isExtraSaves());
}

TEST_F(AuxxGameTest, inGameAndButtonSounds) {
    EXPECT_FALSE(Auxx::isInGame());
    CurrentGameStandIn::gameRunning = true;
    EXPECT_TRUE(Auxx::isInGame());
    CurrentGameStandIn::gameFinish = true;
    EXPECT_FALSE(Auxx::isInGame());

    auto sounds = Auxx::getDefaultButtonEventSoundList();
    auto press = sounds.get(platform::MouseEvent::MOUSE_DOWN).objectAs<sdk::ui::controls::EventSoundData>();
    ASSERT_TRUE(press);
    EXPECT_EQ(press->soundName(), "button_mouse_click");
    EXPECT_EQ(press->soundTypeId().asNumber(), 4);
    EXPECT_NE(Auxx::getDefaultButtonEventSoundList().record(), sounds.record()) << "a new record each time";
}

TEST_F(AuxxGameTest, strategyGuideBookNumbersPagesAcrossChapters) {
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
    EXPECT_STREQ(book.child("PAGE_0").last_child().child_value(), "Open the door.");
    EXPECT_FALSE(book.child("PAGE_1").child("title")) << "only a chapter's first page has its title";
    EXPECT_STREQ(book.child("PAGE_2").child_value("title"), "Chapter two");
    EXPECT_FALSE(book.child("PAGE_0").child("img"));
    EXPECT_EQ(Auxx::getStrategyGuidePages(), (std::vector<std::string>{"CONTENTS", "PAGE_0", "PAGE_1", "PAGE_2"}));
}
