/*
 * Loads a small XML table through DataMgr into the names singleton and looks texts up by scene,
 * key and count, before Init(), after it and after destroy(). A second test checks the parser that
 * turns a plural_forms string into the counts it covers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "puzzleAdventure/tools/HiddenObjDisplayNamesMgr.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using puzzleAdventure::tools::HiddenObjDisplayNamesMgr;

namespace {
// The rows cover the edge cases: "1,2-4" answers for 1 to 4, a row without plural_forms only for
// 1, and for the two Coin rows the later one wins where they overlap, at 3. In the last row "x"
// reads as 0 and the reversed "6-2" adds nothing, so 3 finds no text.
const char* kTable = R"(<hiddenObjDisplayNames>
  <hoAttic>
    <t id="CANDLE" display_name="%%items_number%% candles" plural_forms="1,2-4"/>
    <t id="key" display_name="a key"/>
    <t id="Coin" display_name="few coins" plural_forms="1-3"/>
    <t id="Coin" display_name="three coins" plural_forms="3"/>
    <t id="odd" display_name="odd" plural_forms="x,6-2,7-"/>
  </hoAttic>
</hiddenObjDisplayNames>)";
}  // namespace

TEST(HiddenObjDisplayNamesMgrTest, lookupsByCountAndLetterCase) {
    test::Framework fw;
    auto& names = HiddenObjDisplayNamesMgr::GetInstance();
    // The singleton may still hold a table from earlier use, and the next check needs it empty.
    names.destroy();
    EXPECT_EQ(names.getReplacementString("hoAttic", "candle", 1), std::nullopt) << "before the first Init";
    sdk::managers::DataMgr::GetInstance().SetData(HiddenObjDisplayNamesMgr::STORAGE_NAME,
                                                  sdk::data::Xml::parse(kTable));
    names.Init();
    struct Case {
        const char* scene;
        const char* key;
        int count;
        std::optional<std::string> text;
    } cases[] = {
        {"hoAttic", "CANDLE", 3, "%%items_number%% candles"},
        {"HOATTIC", "candle", 4, "%%items_number%% candles"},
        {"hoAttic", "CANDLE", 5, std::nullopt},
        {"hoAttic", "key", 1, "a key"},
        {"hoAttic", "key", 2, std::nullopt},
        {"hoAttic", "coin", 3, "three coins"},
        {"hoAttic", "coin", 2, "few coins"},
        {"hoAttic", "odd", 0, "odd"},
        {"hoAttic", "odd", 3, std::nullopt},
        {"hoCellar", "key", 1, std::nullopt},
        {"hoAttic", "lamp", 1, std::nullopt},
    };
    // The %% placeholder comes back as it stands in the table; the lookup does not put the count
    // in.
    for (const Case& c : cases)
        EXPECT_EQ(names.getReplacementString(c.scene, c.key, c.count), c.text)
            << c.scene << " " << c.key << " " << c.count;
    names.destroy();
    // The XML is still in DataMgr here, so this also shows that a lookup does not load the table
    // again by itself.
    EXPECT_EQ(names.getReplacementString("hoAttic", "key"), std::nullopt) << "after destroy";
    sdk::managers::DataMgr::GetInstance().SetData(HiddenObjDisplayNamesMgr::STORAGE_NAME, platform::Value());
    names.Init();
    EXPECT_EQ(names.getReplacementString("hoAttic", "key"), std::nullopt) << "no data entry, no table";
}

TEST(HiddenObjDisplayNamesMgrTest, pluralFormsExpandToTheirCounts) {
    using V = std::vector<int>;
    EXPECT_EQ(HiddenObjDisplayNamesMgr::getNumbersFromIntervals(""), V{1});
    EXPECT_EQ(HiddenObjDisplayNamesMgr::getNumbersFromIntervals("1,2-4"), (V{1, 2, 3, 4}));
    EXPECT_EQ(HiddenObjDisplayNamesMgr::getNumbersFromIntervals("5-3"), V{});
    // Of "2-3-4", with its two dashes, only the first number is kept.
    EXPECT_EQ(HiddenObjDisplayNamesMgr::getNumbersFromIntervals("2-3-4,x"), (V{2, 0}));
    // Unbounded, this range would expand to a hundred million entries.
    EXPECT_EQ(HiddenObjDisplayNamesMgr::getNumbersFromIntervals("0-99999999").size(),
              size_t(HiddenObjDisplayNamesMgr::MAX_COUNT))
        << "a huge range is bounded";
}
