/*
 * Runs ResourceLoader under a fake clock against real files in a temporary directory. The fixture
 * writes two packages, two loose documents and an archive with three more, then points the shared
 * library and document managers at them. Each test builds a loader from a package list and a
 * document list, attaches listeners, and advances the clock so that loading runs. The events
 * recorded on the way, the contents of the data manager and the loader's own counters are then
 * compared with the expected outcome.
 */
#include <gtest/gtest.h>

#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipWriter.h"
#include "sdk/data/Xml.h"
#include "sdk/events/EventTrans.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/events/ResourceLoaderEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"
#include "sdk/utils/loaders/ResourceLoader.h"

using platform::Value;
using sdk::events::EventTrans;
using sdk::events::ResourceLoaderEvent;
using sdk::managers::DataMgr;
using sdk::managers::LibraryMgr;
using sdk::managers::XmlMgr;
using sdk::utils::loaders::ResourceLoader;

namespace {

platform::Bytes bytesOf(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }

class ResourceLoaderTest : public ::testing::Test {
protected:
    // The roots and the archive have to be in place before a test body creates a loader. EXPECT is
    // used here because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    ResourceLoaderTest() {
        test::writePackage(dir, "game", "A:2");
        test::writePackage(dir, "panel", "B:2");
        LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
        XmlMgr::GetInstance().setDocumentRoot(dir.path().string());
        dir.write("xml/local.xml", "<local/>");
        // Left unclosed on purpose: the file exists and can be read but does not parse, which is a
        // different failure from a missing file.
        dir.write("xml/broken.xml", "<broken>");
        EXPECT_TRUE(platform::writeZip(dir / "game.zip", {{"xml/rooms.xml", bytesOf("<rooms/>")},
                                                          {"xml/sound.xml", bytesOf("<sound/>")},
                                                          {"xml/video.xml", bytesOf("<video/>")}}));
        std::shared_ptr<platform::ZipArchive> zip = platform::ZipArchive::fromFile(dir / "game.zip");
        XmlMgr::GetInstance().Init(platform::record({{"zip", zip}}));
    }
    static Value list(const std::string& element) { return Value(sdk::data::Xml::parse(element)); }
    /// Records "progress <value>" and "complete" as they come.
    void listen(ResourceLoader& loader) {
        // One handler serves both kinds. Its cast to EventTrans is unchecked, so it may be added
        // only for event types dispatched as that class.
        for (const char* kind : {ResourceLoaderEvent::PROGRESS, ResourceLoaderEvent::COMPLETE})
            loader.addEventListener(
                kind, platform::Handler::fn([this](platform::Event& e) {
                    auto& t = static_cast<EventTrans&>(e);
                    // An event without data is recorded by its bare type, which gives "complete"
                    // with no trailing space.
                    events.push_back(e.type() + (t.data().isNone() ? "" : " " + t.data().asString()));
                    times.push_back(fw.time.now());
                }));
    }

    // Declared before the framework, so the directory is destroyed after it.
    test::TempDir dir;
    test::Framework fw;
    std::vector<std::string> events;
    std::vector<double> times;
};

const char* kLibraries =
    "<libraries><library name=\"game\" url=\"game\"/><library name=\"panel\" url=\"panel\"/></libraries>";
// The urls equal the entry names inside game.zip, and no loose copies of these files exist.
const char* kArchiveDocs =
    "<xmls><xml name=\"rooms\" url=\"xml/rooms.xml\"/><xml name=\"sound\" url=\"xml/sound.xml\"/>"
    "<xml name=\"video\" url=\"xml/video.xml\"/></xmls>";

TEST_F(ResourceLoaderTest, ProgressComesFromThePackagesOnlyWhenDocumentsAreArchived) {
    ResourceLoader loader(list(kLibraries), list(kArchiveDocs));
    listen(loader);
    EXPECT_EQ(loader.totalFilesCount(), 5u);
    fw.time.advance(50);
    // Two packages and three documents make five files, so the packages give 1/5 and 2/5. Archived
    // documents raise no progress event, which is why progress still reads 0.4 after completion.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 0.2", "progress 0.4", "complete"}));
    EXPECT_DOUBLE_EQ(loader.getProgress(), 0.4);
    for (const char* name : {"rooms", "sound", "video"})
        EXPECT_TRUE(sdk::data::Xml::from(DataMgr::GetInstance().GetData(name))) << name;
    EXPECT_TRUE(loader.failedEntries().empty());
}

TEST_F(ResourceLoaderTest, EmptyPhaseCompletesOnceAMillisecondLater) {
    ResourceLoader loader(list("<libraries/>"), list("<xmls/>"));
    listen(loader);
    fw.time.advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    // The completion is deferred rather than sent from the constructor, so listeners attached
    // afterwards still receive it. The remaining nine milliseconds show that it is not repeated.
    EXPECT_EQ(times, (std::vector<double>{1}));
    EXPECT_EQ(loader.totalFilesCount(), 0u);
    // With no files the ratio would be 0/0; the expected result is a plain 0.
    EXPECT_EQ(loader.getProgress(), 0);
}

TEST_F(ResourceLoaderTest, EmptyPhaseBehindAnEarlierPackageRequestWaitsForIt) {
    bool earlierEnded = false;
    // Requested straight from the manager, before the loader exists, so the loader's empty phase
    // has to queue behind it.
    LibraryMgr::GetInstance().Load(Value("game"), LibraryMgr::Handlers{}, [&](bool) { earlierEnded = true; });
    ResourceLoader loader(list("<libraries/>"), list("<xmls/>"));
    listen(loader);
    // The flag is tested at the moment of dispatch. Testing it after the advance would show only
    // that both had ended, not in which order.
    loader.addEventListener(ResourceLoaderEvent::COMPLETE,
                            platform::Handler::fn([&](platform::Event&) { EXPECT_TRUE(earlierEnded); }));
    fw.time.advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

// Covers a package that is absent, a document that is absent and a document that is malformed,
// each mixed with entries that load.
TEST_F(ResourceLoaderTest, FailedFilesAreRecordedAndLoggedButThePhaseCompletes) {
    ResourceLoader loader(
        list("<libraries><library name=\"gone\" url=\"gone.zip\"/><library name=\"game\" url=\"game\"/></libraries>"),
        list("<xmls><xml name=\"missing\" url=\"xml/missing.xml\"/><xml name=\"broken\" url=\"xml/broken.xml\"/>"
             "<xml name=\"local\" url=\"xml/local.xml\"/></xmls>"));
    listen(loader);
    fw.time.advance(50);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete"), 1);
    using F = ResourceLoader::FailedEntry;
    // Failures are listed with packages first, then documents, each in request order. The entries
    // say "binary" and "text", while the log line below says "package" and "document".
    EXPECT_EQ(loader.failedEntries(), (std::vector<F>{{"gone", "binary", "gone.zip"},
                                                      {"missing", "text", "xml/missing.xml"},
                                                      {"broken", "text", "xml/broken.xml"}}));
    EXPECT_TRUE(loader.failed("gone"));
    EXPECT_FALSE(loader.failed("local"));
    EXPECT_TRUE(DataMgr::GetInstance().GetData("missing").isNone());
    EXPECT_TRUE(DataMgr::GetInstance().GetData("broken").isNone());
    EXPECT_TRUE(sdk::data::Xml::from(DataMgr::GetInstance().GetData("local")))
        << "the request goes on after a malformed document";
    EXPECT_TRUE(
        fw.log.contains("Loading phase completed without gone (package), missing (document), broken (document)."));
}

TEST_F(ResourceLoaderTest, CallerDocumentHandlersRunBeforeTheStore) {
    ResourceLoader::Options options;
    // Starts as true so that the test also fails if the callback never runs.
    bool storedAlready = true;
    options.xmlCallbacks[sdk::events::LoadEvent::COMPLETE].push_back(
        [&](platform::Event&, const std::string& name, const Value&) {
            storedAlready = !DataMgr::GetInstance().GetData(name).isNone();
        });
    ResourceLoader loader(list("<libraries/>"), list("<xmls><xml name=\"local\" url=\"xml/local.xml\"/></xmls>"),
                          options);
    listen(loader);
    fw.time.advance(10);
    EXPECT_FALSE(storedAlready);
    // A loose document does count towards progress, unlike an archived one: one of one gives 1.
    EXPECT_EQ(events, (std::vector<std::string>{"progress 1", "complete"}));
}

}  // namespace
