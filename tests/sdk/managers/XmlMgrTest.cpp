/*
 * Drives the XML document manager with file lists of several shapes and compares the events,
 * texts, console lines and log lines that come back. The fixture builds a fresh Framework, points
 * the manager at the test data folder, and its load helper turns the handler calls into a plain
 * Loaded record. Requests run on the Framework's fake clock, so a test calls load, advances the
 * time and then looks at the result; empty lists and compiled-in resources are the cases checked
 * with the clock standing still. The resource prefix, the compiled-in resources and the archive
 * live in shared single instances, which the Framework drops before and after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/archive/ZipArchive.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/EmbeddedResourcesMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/managers/data/RequestData.h"
#include "sdk/support/Framework.h"
#include "sdk/utils/RecordText.h"

using platform::Value;
using sdk::data::Xml;
using sdk::events::LoadEvent;
using sdk::managers::SettingsMgr;
using sdk::managers::XmlMgr;

namespace {

// Binary mode keeps the archive's bytes unchanged. A file that cannot be opened gives an empty
// string, with no error raised here.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class XmlMgrTest : public ::testing::Test {
protected:
    // This body runs after the member fw is built. That order matters: the Framework's constructor
    // drops all single instances, so a document root set earlier would be lost with the old
    // manager.
    XmlMgrTest() { xml().setDocumentRoot(std::string(HOPA_TEST_DATA) + "/xml"); }

    XmlMgr& xml() { return XmlMgr::GetInstance(); }
    void useArchive(const std::string& file = "game.zip") {
        std::shared_ptr<platform::ZipArchive> zip =
            platform::ZipArchive::fromBytes(slurp(std::string(HOPA_TEST_DATA) + "/archive/" + file));
        // A failed ASSERT returns from this helper alone. The calling test goes on, with no
        // archive handed to the manager.
        ASSERT_TRUE(zip);
        xml().Init(platform::record({{"zip", zip}}));
    }

    // What the handlers saw during one or more loads. Nothing here is reset by load, so a record
    // used twice adds up: the empty-list test reaches ends == 2 that way. Counting the ends,
    // instead of keeping a flag, lets a test show that a request does not end twice.
    struct Loaded {
        // Runs parallel to texts: both grow together on a completed document, so names[i] belongs
        // to texts[i]. Failed documents appear in events alone.
        std::vector<std::string> names;
        std::vector<std::string> texts;
        std::vector<std::string> events;  // "<kind> <name>" in order
        int ends = 0;
        bool error = false;
    };
    /// Loads a file list recording every event kind and the end.
    size_t load(const Value& list, Loaded& out, bool abortOnError = false) {
        // The handlers hold a reference to out, so the Loaded record has to live until the clock
        // has carried the request to its end.
        XmlMgr::Handlers handlers;
        for (const char* kind : {LoadEvent::OPEN, LoadEvent::PROGRESS, LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
            handlers[kind].push_back([&out](platform::Event& e, const std::string& name, const Value&) {
                out.events.push_back(e.type() + " " + name);
            });
        // Completion has its own handler because it also keeps the name and text. It still writes
        // to events, so the order across kinds is preserved.
        handlers[LoadEvent::COMPLETE].push_back([&out](platform::Event& e, const std::string& name, const Value& text) {
            out.events.push_back(e.type() + " " + name);
            out.names.push_back(name);
            out.texts.push_back(text.asString());
        });
        // The result is the number of entries taken on, not the number that will succeed.
        return xml().Load(
            list, std::move(handlers),
            [&out](bool error) {
                ++out.ends;
                out.error = error;
            },
            abortOnError);
    }
    // Wraps parsed XML, so Load sees an element holding a list. The same text passed as a string
    // would be taken for a path.
    Value element(const std::string& text) { return Value(Xml::parse(text)); }
    // Compares whole lines, unlike fw.log.contains, which finds a piece of text anywhere in a
    // line.
    bool consoleHas(const std::string& line) const {
        return std::find(fw.console.begin(), fw.console.end(), line) != fw.console.end();
    }

    test::Framework fw;
};

// Two entries lie in the strings folder and one outside it, so a single load shows both the paths
// that get the language folder and the one that keeps its own.
const char* kStringsList =
    "<xmls>"
    "<xml name=\"stringsSE\" url=\"basegame/xml/strings/stringsSE.xml\"/>"
    "<xml name=\"guide\" url=\"basegame/xml/strings/guide.xml\"/>"
    "<xml name=\"help\" url=\"basegame/xml/help.xml\"/>"
    "</xmls>";

}  // namespace

TEST_F(XmlMgrTest, anEmptyListEndsBeforeLoadReturns) {
    Loaded got;
    // The clock is not advanced in this test, so the end handler must have run inside Load.
    EXPECT_EQ(load(element("<xmls/>"), got), 0u);
    EXPECT_EQ(got.ends, 1);
    EXPECT_FALSE(got.error);
    EXPECT_EQ(load(platform::list(), got), 0u);
    EXPECT_EQ(got.ends, 2);
}

// A list naming far more documents than a game has loads the first ones, says so, and ends.
TEST_F(XmlMgrTest, aListOfTooManyDocumentsLoadsTheFirstOnesAndSaysSo) {
    // Taken from the limit itself, so the test follows when that constant changes.
    const size_t bound = sdk::managers::data::RequestData::kMaxEntries;
    Value list = platform::list();
    // Three entries too many: d0 to d(bound − 1) load, and the next three are left out. They share
    // one existing file, so no failure blurs the result and the names alone tell the entries
    // apart.
    for (size_t i = 0; i < bound + 3; ++i)
        list.list()->push(platform::record({{"name", "d" + std::to_string(i)}, {"url", "basegame/xml/help.xml"}}));
    Loaded got;
    EXPECT_EQ(load(list, got), bound);
    EXPECT_TRUE(fw.log.contains(std::to_string(bound + 3) + " documents listed in one load; only the first " +
                                std::to_string(bound) +
                                " are loaded (the rest from \"basegame/xml/help.xml\" on are left out)."));
    // One fake millisecond for each document, and ten to spare.
    fw.time.advance(double(bound) + 10);
    EXPECT_EQ(got.names.size(), bound);
    EXPECT_EQ(got.names.back(), "d" + std::to_string(bound - 1));
    EXPECT_EQ(got.ends, 1);
}

TEST_F(XmlMgrTest, theArchiveWinsOverAFileAndAnswersOneMillisecondLater) {
    useArchive();
    Loaded got;
    EXPECT_EQ(load(platform::list({platform::record({{"name", "h"}, {"url", "basegame/xml/help.xml"}}),
                                   platform::record({{"name", "g"}, {"url", "basegame/xml/guide.xml"}})}),
                   got),
              2u);
    // Not even an opening event comes before the clock moves, so a caller can finish its own setup
    // after Load returns.
    EXPECT_TRUE(got.events.empty());
    fw.time.advance(0.5);
    EXPECT_TRUE(got.events.empty());
    fw.time.advance(0.5);
    // Exactly one text after 1 ms in all: the second entry has to wait for the following
    // millisecond. The ASSERT also guards the index below.
    ASSERT_EQ(got.texts.size(), 1u);
    EXPECT_EQ(got.texts[0].size(), 4413u);  // the deflated archive entry, not the file
    fw.time.advance(1);
    // The file has its opening and progress events; the archive document has none.
    EXPECT_EQ(got.events, (std::vector<std::string>{"complete h", "open g", "progress g", "complete g"}));
    EXPECT_EQ(got.texts[1], "<guide source=\"disk\"/>\n");
    EXPECT_EQ(got.ends, 1);
    EXPECT_FALSE(got.error);
}

TEST_F(XmlMgrTest, stringTablesOfAnElementListComeFromTheLanguageFolder) {
    xml().setLocalizationPrefix("FR/");
    Loaded got;
    // All three entries count, although guide is going to fail.
    EXPECT_EQ(load(element(kStringsList), got), 3u);
    fw.time.advance(10);
    // stringsSE has a French table; guide has none, so it fails, is logged, and loading goes on.
    EXPECT_EQ(got.names, (std::vector<std::string>{"stringsSE", "help"}));
    EXPECT_EQ(got.texts[0], "<strings lang=\"fr\"/>\n");
    EXPECT_TRUE(consoleHas("XmlMgr: Can't load file \"basegame/xml/strings/FR/guide.xml\"."));
    // Index 3 because stringsSE took 0 to 2 with its open, progress and complete events. The
    // missing guide adds a single event and no opening one.
    EXPECT_EQ(got.events[3], "ioError guide");
    EXPECT_TRUE(got.error);

    // A plain path keeps its folder.
    Loaded plain;
    load(Value("basegame/xml/strings/stringsSE.xml"), plain);
    fw.time.advance(10);
    // The name of a plain path is its file name without folder and extension.
    EXPECT_EQ(plain.names, (std::vector<std::string>{"stringsSE"}));
    EXPECT_EQ(plain.texts[0], "<strings lang=\"en\"/>\n");

    // English: no folder.
    xml().setLocalizationPrefix("");
    Loaded english;
    load(element(kStringsList), english);
    fw.time.advance(10);
    EXPECT_EQ(english.names, (std::vector<std::string>{"stringsSE", "guide", "help"}));
    EXPECT_FALSE(english.error);

    // A refused language folder is logged and not stored. The getter then gives the empty prefix,
    // which was also the value before this call.
    xml().setLocalizationPrefix("../");
    EXPECT_EQ(xml().localizationPrefix(), "");
    EXPECT_TRUE(fw.log.contains("Language folder \"../\" refused"));
}

TEST_F(XmlMgrTest, theResourcePrefixGoesBeforeRelativePathsUnlessItIsUnsafe) {
    useArchive();
    SettingsMgr::GetInstance().setResourcesPathPrefix("res/");
    Loaded got;
    load(Value("basegame/xml/help.xml"), got);
    fw.time.advance(1);
    // The archive has a second help document under res/, and its prefixed attribute proves which
    // of the two was read.
    EXPECT_EQ(got.texts, (std::vector<std::string>{"<help prefixed=\"true\"/>"}));

    // The values cover a leading "..", an absolute path, a scheme, and a ".." further inside. The
    // log keeps growing over the rounds, so the expected line includes the value to tell them
    // apart.
    for (const char* unsafe : {"../", "/etc/", "http://host/", "res/../../"}) {
        SettingsMgr::GetInstance().setResourcesPathPrefix(unsafe);
        Loaded refused;
        load(Value("basegame/xml/help.xml"), refused);
        fw.time.advance(1);
        EXPECT_TRUE(fw.log.contains(std::string("sdk.managers::XmlMgr > ERROR: Resource path prefix \"") + unsafe +
                                    "\" refused"))
            << unsafe;
        // Read without the refused prefix.
        ASSERT_EQ(refused.texts.size(), 1u) << unsafe;
        // The same size as the unprefixed archive entry has in the test above.
        EXPECT_EQ(refused.texts[0].size(), 4413u) << unsafe;
    }
}

TEST_F(XmlMgrTest, pathsOutsideTheGameAreRefusedAndLoadingGoesOn) {
    Loaded got;
    load(platform::list({platform::record({{"name", "up"}, {"url", "../data/xml/basegame/xml/help.xml"}}),
                         platform::record({{"name", "abs"}, {"url", "/etc/hostname"}}),
                         platform::record({{"name", "web"}, {"url", "http://example.com/x.xml"}}),
                         platform::record({{"name", "ok"}, {"url", "basegame/xml/help.xml"}})}),
         got);
    fw.time.advance(10);
    // Refused paths give securityError, not ioError, and no opening event. The fourth entry still
    // loads, since abortOnError is off.
    EXPECT_EQ(got.events, (std::vector<std::string>{"securityError up", "securityError abs", "securityError web",
                                                    "open ok", "progress ok", "complete ok"}));
    EXPECT_TRUE(consoleHas("XmlMgr: Can't load file \"/etc/hostname\"."));
    EXPECT_TRUE(consoleHas("XmlMgr: Can't load file \"http://example.com/x.xml\"."));
    EXPECT_TRUE(
        fw.log.contains("ERROR: Document path \"../data/xml/basegame/xml/help.xml\" refused: it holds \"..\"."));
    // One failed entry is enough to set the flag, even when the last document completes.
    EXPECT_TRUE(got.error);
    EXPECT_EQ(got.ends, 1);
}

TEST_F(XmlMgrTest, abortOnErrorEndsTheRequestAtTheFirstFailure) {
    Loaded got;
    load(platform::list({platform::record({{"name", "a"}, {"url", "basegame/xml/help.xml"}}),
                         platform::record({{"name", "b"}, {"url", "basegame/xml/missing.xml"}}),
                         platform::record({{"name", "c"}, {"url", "basegame/xml/guide.xml"}})}),
         got, true);
    fw.time.advance(10);
    // The third document exists on disk, as other tests load it, so its absence here comes from
    // the abort and not from a missing file.
    EXPECT_EQ(got.names, (std::vector<std::string>{"a"}));
    EXPECT_EQ(got.events.back(), "ioError b");
    EXPECT_EQ(got.ends, 1);
    EXPECT_TRUE(got.error);
    EXPECT_TRUE(consoleHas("XmlMgr: Can't load file \"basegame/xml/missing.xml\"."));
}

TEST_F(XmlMgrTest, aDamagedArchiveEntryFailsLikeAMissingFile) {
    useArchive("damaged.zip");
    Loaded got;
    load(platform::list({platform::record({{"name", "help"}, {"url", "basegame/xml/help.xml"}}),
                         platform::record({{"name", "stored"}, {"url", "stored.txt"}})}),
         got);
    fw.time.advance(10);
    // The same help path exists on disk, yet a damaged entry is not replaced by that file. The
    // next entry shows that the request goes on, and that a document need not be XML to be
    // delivered as text.
    EXPECT_EQ(got.events, (std::vector<std::string>{"ioError help", "complete stored"}));
    EXPECT_TRUE(got.error);
}

TEST_F(XmlMgrTest, compiledInResourcesComeFirstAndAtOnce) {
    useArchive();
    // The key is the path with slashes turned into underscores and the extension dropped:
    // basegame/xml/help.xml becomes basegame_xml_help. The archive has this path too, so the
    // result shows which source wins.
    sdk::managers::EmbeddedResourcesMgr::GetInstance().AddResource("basegame_xml_help", "<embedded/>");
    Loaded got;
    load(Value("basegame/xml/help.xml"), got);
    EXPECT_EQ(got.texts, (std::vector<std::string>{"<embedded/>"}));
    EXPECT_EQ(got.ends, 1);
}

TEST_F(XmlMgrTest, fileListsOfOtherKindsAreRefused) {
    // The error is thrown by Load itself, not sent as an event. The try block is used so that the
    // message can be compared too.
    for (const Value& bad : {Value(), Value(3), Value(true)}) {
        try {
            xml().Load(bad, XmlMgr::Handlers{});
            ADD_FAILURE() << "no error";
        } catch (const sdk::core::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Wrong \"urlList\" param type (must be String, Array, XML or Object)!");
        }
    }
    // A single {name, url} record is one entry.
    Loaded got;
    EXPECT_EQ(load(platform::record({{"name", "g"}, {"url", "basegame/xml/guide.xml"}}), got), 1u);
    fw.time.advance(1);
    EXPECT_EQ(got.names, (std::vector<std::string>{"g"}));
}

TEST_F(XmlMgrTest, getXMLFromZipParsesTheExactEntryWithoutPrefixes) {
    // With no archive the result is empty and nothing is thrown.
    EXPECT_FALSE(xml().getXMLFromZip("basegame/xml/help.xml"));
    useArchive();
    SettingsMgr::GetInstance().setResourcesPathPrefix("res/");
    auto help = xml().getXMLFromZip("basegame/xml/help.xml");
    ASSERT_TRUE(help);
    EXPECT_STREQ(help->node().name(), "help");
    EXPECT_FALSE(help->node().attribute("prefixed"));
    // Entry names are matched with their case. An absent entry gives an empty result, while an
    // entry that is found but cannot be parsed throws, as the next line shows.
    EXPECT_FALSE(xml().getXMLFromZip("basegame/xml/HELP.xml"));
    EXPECT_THROW(xml().getXMLFromZip("bad.xml"), std::runtime_error);
}

TEST_F(XmlMgrTest, emptinessAndConversionAcceptElementsAndLists) {
    auto empty = Xml::parse("<none/>");
    // An element without children or attributes still counts as not empty; a list is empty when it
    // has no items.
    EXPECT_FALSE(XmlMgr::IsXMLEmpty(Value(empty)));
    EXPECT_TRUE(XmlMgr::IsXMLEmpty(platform::list()));
    EXPECT_FALSE(XmlMgr::IsXMLEmpty(platform::list({Value(empty)})));
    for (const Value& bad : {Value(), Value("<x/>"), Value::newRecord()}) {
        try {
            XmlMgr::IsXMLEmpty(bad);
            ADD_FAILURE() << "no error";
        } catch (const sdk::core::ArgumentError& e) {
            // rfind with position 0 can match at the start alone, so this checks how the message
            // begins and leaves its end open.
            EXPECT_EQ(std::string(e.what()).rfind("Wrong \"xml\" param type", 0), 0u);
        }
        EXPECT_THROW(xml().XMLToObject(bad), sdk::core::ArgumentError);
    }
    EXPECT_TRUE(xml().XMLToObject(platform::list()).isUndefined());
    // A list of one element converts like the element itself. Attributes become keys: "0.5" stays
    // a string, "true" becomes a boolean, and the child p becomes a record.
    Value one = xml().XMLToObject(platform::list({element("<settings music=\"0.5\" full=\"true\"><p/></settings>")}));
    EXPECT_EQ(one.get("music"), Value("0.5"));
    EXPECT_EQ(one.get("full"), Value(true));
    EXPECT_TRUE(one.get("p").isRecord());

    auto back = xml().ObjectToXML(platform::record({{"a", 1}, {"l", platform::list({true})}}), "root");
    EXPECT_STREQ(back->node().name(), "root");
    // List items are written as attributes named by their index, so item 0 of l ends up as
    // attribute "0".
    EXPECT_STREQ(back->node().child("l").attribute("0").value(), "true");
}

TEST(XmlMgrRegistryTest, theRegistryHandsTheArchiveToTheDocumentManager) {
    test::Framework fw;
    auto& reg = test::Framework::registry();
    EXPECT_EQ(reg.GetEmbeddedResourcesMgr(), &sdk::managers::EmbeddedResourcesMgr::GetInstance());
    EXPECT_EQ(reg.GetXmlMgr(), &XmlMgr::GetInstance());
    EXPECT_EQ(reg.GetSaveMgr(), &sdk::managers::SaveMgr::GetInstance());
    // The Framework has already initialised the registry without a zip, so the manager starts with
    // no archive. The second Init below brings it in.
    EXPECT_EQ(reg.GetXmlMgr()->archive(), nullptr);

    std::shared_ptr<platform::ZipArchive> zip =
        platform::ZipArchive::fromFile(std::string(HOPA_TEST_DATA) + "/archive/game.zip");
    ASSERT_TRUE(zip);
    reg.Init(platform::record({{"stage", fw.stage}, {"zip", zip}}));
    // Comparing pointers shows that the manager holds this very archive and not a copy.
    EXPECT_EQ(reg.GetXmlMgr()->archive(), zip.get());
}

TEST_F(XmlMgrTest, conversionLeavesOutElementsNestedDeeperThanARecordAndSaysSo) {
    std::string deep;
    // Far beyond the 256 levels that are kept. The parser has to cope with the full depth as well,
    // because element() parses the text before the conversion starts.
    const int levels = 50000;
    for (int i = 0; i < levels; ++i) deep += "<n v=\"" + std::to_string(i) + "\">";
    for (int i = 0; i < levels; ++i) deep += "</n>";
    Value tree = xml().XMLToObject(element(deep));
    int depth = 0;
    // Starts at the root and counts the steps down, so 256 kept levels give 255. The walk stops
    // where "n" is no longer a record.
    for (Value v = tree; v.get("n").isRecord(); v = v.get("n")) ++depth;
    EXPECT_EQ(depth, sdk::utils::RecordText::kMaxDepth - 1) << "the root and 255 levels beneath it, as a record holds";
    EXPECT_TRUE(fw.log.contains("ERROR: Elements nested deeper than 256 levels are left out (\"n\")."));
}

TEST_F(XmlMgrTest, aFolderWhereADocumentIsExpectedFailsLikeAMissingFile) {
    Loaded got;
    // On Linux a folder can be opened for reading like a file, with the failure coming at the
    // first read, so a successful open does not prove there is a document.
    load(platform::list({platform::record({{"name", "dir"}, {"url", "basegame/xml/strings"}}),
                         platform::record({{"name", "ok"}, {"url", "basegame/xml/help.xml"}})}),
         got);
    fw.time.advance(10);
    EXPECT_EQ(got.events, (std::vector<std::string>{"ioError dir", "open ok", "progress ok", "complete ok"}));
    EXPECT_TRUE(consoleHas("XmlMgr: Can't load file \"basegame/xml/strings\"."));
}
