/*
 * Checks how StringTables::activate() joins the chapter table "stringsBW" onto the base table
 * "stringsSE" and publishes the sections in the data store. Each test starts a Framework, stores
 * its tables and only then activates, because activation works on what is stored at that moment.
 * Small inline tables settle the order of entries and what happens when one side or a whole table
 * is absent. The sample tables then go through the same merge in three languages, where entry
 * counts taken beforehand are compared with the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "basegame/script/utils/StringTables.h"
#include "basegame/script/utils/Strings.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/support/Framework.h"

using basegame::script::utils::StringTables;
using platform::Value;
using sdk::data::Xml;
using sdk::managers::DataMgr;

namespace {

// bookString and inventoryItemsNames keep their entries one level down, in book and items. The
// cover element stands beside book and must not appear in the stored entry.
const char* kBase = R"(<stringsSE>
  <stringsCommon><GamePanel><hint>Hint</hint></GamePanel></stringsCommon>
  <hintMessages><a/><b/></hintMessages>
  <videoStrings><v1/></videoStrings>
  <bookString><book><p1/><p2/></book><cover/></bookString>
  <inventoryItemsNames><items><key/></items></inventoryItemsNames>
</stringsSE>)";
// The three tags between c and d are left out of the merge, so their absence must not disturb the
// order of c and d. quizString exists only on this side.
const char* kChapter = R"(<stringsBW>
  <hintMessages><c/><NoItemUsed/><WrongItemUsed/><locationHintMessages/><d/></hintMessages>
  <bookString><book><p3/></book></bookString>
  <quizString><q1/></quizString>
  <inventoryItemsNames><items><lamp/></items></inventoryItemsNames>
</stringsBW>)";

/// The names of an element's child elements, in order; "none" without an element.
std::string childNames(const Value& value) {
    auto xml = Xml::from(value);
    if (!xml) return "none";
    std::string out = std::string(xml->node().name()) + ":";
    for (pugi::xml_node c : xml->node().children())
        if (c.type() == pugi::node_element) out += std::string(" ") + c.name();
    return out;
}

// Reads the store on each call, so the same helper shows the state before or after activation.
Value stored(const std::string& name) { return DataMgr::GetInstance().GetData(name); }

std::shared_ptr<Xml> stringsSE() { return Xml::from(stored("stringsSE")); }

}  // namespace

TEST(StringTablesTest, everyMergedSectionListsTheBaseEntriesThenTheChapters) {
    test::Framework fw;
    DataMgr::GetInstance().SetData("stringsSE", Xml::parse(kBase));
    DataMgr::GetInstance().SetData("stringsBW", Xml::parse(kChapter));
    StringTables::activate();

    struct Case {
        const char* entry;
        const char* storedAs;     // the data store entry
        const char* inBaseTable;  // the section as "stringsSE" holds it now
    } cases[] = {
        {"hintMessages", "hintMessages: a b c d", "hintMessages: a b c d"},
        {"videoStrings", "videoStrings: v1", "videoStrings: v1"},  // no chapter side
        {"bookString", "book: p1 p2 p3", "bookString: book"},
        {"inventoryItemsNames", "items: key lamp", "inventoryItemsNames: items"},
        {"quizString", "quizString: q1", "quizString: q1"},  // no base side
        {"hintMessagesBW", "none", "none"},
    };
    // For hintMessages the base gives a and b and the chapter gives c and d, hence "a b c d". The
    // stored bookString is the inner book element, while the table still holds the outer section
    // around it. A section known to neither side reads "none" in both places.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(childNames(stored(c.entry)), c.storedAs);
        EXPECT_EQ(childNames(stringsSE()->wrap(stringsSE()->node().child(c.entry))), c.inBaseTable);
    }
    // The chapter's p3 is added inside the base table's own book, so the table and the stored
    // entry agree.
    EXPECT_EQ(childNames(stringsSE()->wrap(stringsSE()->node().child("bookString").child("book"))), "book: p1 p2 p3");
    // The active table is the common section; the merged sections keep their place in the table.
    EXPECT_EQ(basegame::script::utils::getString("GamePanel", "hint"), "Hint");
    // The five sections of the base keep their order, and quizString, which the base lacks, is
    // appended after them.
    EXPECT_EQ(childNames(Value(stringsSE())),
              "stringsSE: stringsCommon hintMessages videoStrings bookString inventoryItemsNames quizString");
}

TEST(StringTablesTest, withoutTheChapterTableEverySectionIsTheBaseOne) {
    test::Framework fw;
    DataMgr::GetInstance().SetData("stringsSE", Xml::parse(kBase));
    StringTables::activate();
    EXPECT_EQ(childNames(stored("hintMessages")), "hintMessages: a b");
    EXPECT_EQ(childNames(stored("bookString")), "book: p1 p2");
    // With neither table supplying the section there is no entry, not an empty one.
    EXPECT_EQ(childNames(stored("quizString")), "none");
    EXPECT_EQ(childNames(stored("strings")), "stringsCommon: GamePanel");
}

TEST(StringTablesTest, withoutTheBaseTableNothingChanges) {
    test::Framework fw;
    DataMgr::GetInstance().SetData("stringsBW", Xml::parse(kChapter));
    DataMgr::GetInstance().SetData("strings", Xml::parse("<preload/>"));
    StringTables::activate();
    EXPECT_EQ(childNames(stored("hintMessages")), "none");
    // The element stored above would read "preload:", so "none" means that activation did not
    // leave it as the active table.
    EXPECT_EQ(childNames(stored("strings")), "none");
    EXPECT_TRUE(fw.log.contains("Section \"hintMessages\" not merged: \"stringsSE\" is not loaded."));
}

// The sample tables: each language merges all twenty sections with entries on both
// sides, and the three languages hold the same keys.
TEST(StringTablesTest, theSampleTablesMergeInEveryLanguage) {
    const std::string folder = std::string(HOPA_TEST_DATA) + "/../../content/sample/basegame/xml/strings/";
    // A text that does not parse is recorded as a failure and returned as null, so the loop can
    // skip that language and still check the others.
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto xml = Xml::parse(text.str());
        EXPECT_TRUE(xml) << path;
        return xml;
    };
    // Writes a table as section{entry entry } without its texts. Languages can then be compared by
    // keys alone, and a different order counts as a difference too.
    auto keys = [](const std::shared_ptr<Xml>& table) {
        std::string out;
        for (pugi::xml_node section : table->node().children()) {
            out += std::string(section.name()) + "{";
            for (pugi::xml_node entry : section.children())
                if (entry.type() == pugi::node_element) out += std::string(entry.name()) + " ";
            out += "} ";
        }
        return out;
    };
    const char* kLeftOut[] = {"NoItemUsed", "WrongItemUsed", "locationHintMessages"};
    std::string englishKeys[2];
    for (const char* language : {"", "FR/", "DE/"}) {
        SCOPED_TRACE(std::string("language folder \"") + language + "\"");
        // A new Framework for each language, so that the tables of the language before do not take
        // part in this merge.
        test::Framework fw;
        auto base = read(folder + language + "stringsSE.xml");
        auto chapter = read(folder + language + "stringsBW.xml");
        if (!base || !chapter) continue;
        // The empty folder comes first in the list, so the reference keys are filled before
        // another language is compared with them.
        if (!*language) englishKeys[0] = keys(base), englishKeys[1] = keys(chapter);
        EXPECT_EQ(keys(base), englishKeys[0]);
        EXPECT_EQ(keys(chapter), englishKeys[1]);
        DataMgr::GetInstance().SetData("stringsSE", base);
        DataMgr::GetInstance().SetData("stringsBW", chapter);
        // What each side holds before the merge.
        std::map<std::string, std::pair<size_t, size_t>> sides;
        for (const auto& merge : StringTables::chapterMerges()) {
            // Counts the entries one side brings to a section, looking inside the sub-element
            // where the merge names one. Tags to drop are subtracted only for the chapter, because
            // the base keeps its own.
            auto count = [&](const std::shared_ptr<Xml>& table, bool dropping) {
                pugi::xml_node n = table->node().child(merge.section.c_str());
                if (!merge.subElement.empty()) n = n.child(merge.subElement.c_str());
                size_t k = 0;
                for (pugi::xml_node c : n.children()) {
                    const auto& drop = merge.tagsToDrop;
                    bool dropped = dropping && std::find(drop.begin(), drop.end(), c.name()) != drop.end();
                    k += c.type() == pugi::node_element && !dropped;
                }
                return k;
            };
            // Has to happen before activate(), which adds the chapter's entries to the base table
            // itself; counting later would include them twice.
            sides[merge.section] = {count(base, false), count(chapter, true)};
        }
        // The chapter's sample holds each tag the merge leaves out, with texts of its own.
        std::map<std::string, std::string> baseTexts;
        for (const char* tag : kLeftOut) {
            EXPECT_FALSE(chapter->node().child("hintMessages").child(tag).empty()) << tag;
            baseTexts[tag] = base->node().child("hintMessages").child(tag).first_child().text().get();
        }
        StringTables::activate();
        ASSERT_EQ(StringTables::chapterMerges().size(), 20u);
        for (const auto& merge : StringTables::chapterMerges()) {
            SCOPED_TRACE(merge.section);
            auto [fromBase, fromChapter] = sides[merge.section];
            // With both sides known to hold entries, the sum below cannot be met by copying just
            // one of them.
            EXPECT_GT(fromBase, 0u);
            EXPECT_GT(fromChapter, 0u);
            auto entry = Xml::from(stored(merge.section));
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->node().name(), merge.subElement.empty() ? merge.section : merge.subElement);
            size_t n = 0;
            for (pugi::xml_node c : entry->node().children()) n += c.type() == pugi::node_element;
            EXPECT_EQ(n, fromBase + fromChapter);
        }
        // Only the base game's entries of those tags are left.
        auto hints = Xml::from(stored("hintMessages"))->node();
        for (const char* tag : kLeftOut) {
            size_t n = 0;
            // Steps through siblings of the same name, so a second copy brought in by the chapter
            // would give 2.
            for (pugi::xml_node c = hints.child(tag); c; c = c.next_sibling(tag)) ++n;
            EXPECT_EQ(n, 1u) << tag;
            EXPECT_EQ(hints.child(tag).first_child().text().get(), baseTexts[tag]) << tag;
        }
        EXPECT_TRUE(Xml::from(stored("strings"))) << "the common section";
    }
}
