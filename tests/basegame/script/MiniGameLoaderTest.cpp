/*
 * Drives a loader that fetches a package and, when asked, an XML document, and checks the one
 * event it ends with. The fixture writes the files into a temporary directory and points the
 * library and XML managers at it. A test builds a loader, attaches the listeners and then advances
 * the framework's clock, during which the requests finish. The handler copies what it sees into
 * the fixture's fields, and the expectations read those.
 */
#include <gtest/gtest.h>

#include "basegame/script/MiniGameLoader.h"
#include "basegame/script/events/MiniGameLoaderEvent.h"
#include "platform/archive/ZipArchive.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"

using basegame::script::MiniGameLoader;
using basegame::script::events::MiniGameLoaderEvent;
using platform::Value;
using sdk::managers::DataMgr;
using sdk::managers::LibraryMgr;

namespace {

class MiniGameLoaderTest : public ::testing::Test {
protected:
    MiniGameLoaderTest() {
        test::writePackage(dir, "mgQuiz", "Quiz:2");
        LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
        sdk::managers::XmlMgr::GetInstance().setDocumentRoot(dir.path().string());
        dir.write("xml/quiz.xml", "<quiz/>");
        // The element is left open, so this file can be found but not parsed, a different failure
        // from a missing file.
        dir.write("xml/broken.xml", "<quiz>");
    }
    static Value req(const char* name, const char* url) { return platform::record({{"name", name}, {"url", url}}); }
    // Call it before the clock moves: the loader already exists by then, and an event sent earlier
    // would be missed.
    void listen(MiniGameLoader& loader) {
        for (const char* kind : {MiniGameLoaderEvent::COMPLETE, MiniGameLoaderEvent::ERROR})
            loader.addEventListener(kind, platform::Handler::fn([this](platform::Event& e) {
                                        auto& m = static_cast<MiniGameLoaderEvent&>(e);
                                        events.push_back(e.type());
                                        payload = m.data();
                                        // Sampled inside the handler, so true means the document
                                        // was stored by the time the loader reported, not some
                                        // time later.
                                        documentStored = !DataMgr::GetInstance().GetData("mgQuiz").isNone();
                                    }));
    }

    test::TempDir dir;
    test::Framework fw;
    std::vector<std::string> events;
    Value payload;
    bool documentStored = false;
};

TEST_F(MiniGameLoaderTest, PackageOnlyCompletesWithTheContentRoot) {
    MiniGameLoader loader(req("mgQuiz", "mgQuiz"));
    listen(loader);
    fw.time.advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(payload.object(), LibraryMgr::GetInstance().GetLibraryContent("mgQuiz"));
    // Rules out that the comparison above matched two nulls.
    EXPECT_TRUE(payload.object());
    EXPECT_EQ(loader.getProgress(), 1);
}

TEST_F(MiniGameLoaderTest, PackageAndDocumentCompleteOnceBothArrived) {
    // The package waits behind an earlier request, so the document arrives first.
    LibraryMgr::GetInstance().Load(Value("mgQuiz"));
    MiniGameLoader loader(req("mgQuiz", "mgQuiz"), req("mgQuiz", "xml/quiz.xml"));
    listen(loader);
    fw.time.advance(1);
    EXPECT_TRUE(events.empty());
    EXPECT_DOUBLE_EQ(loader.getProgress(), 0.5) << "the document has reported, the package not yet";
    fw.time.advance(10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(documentStored);
    EXPECT_EQ(loader.getProgress(), 1);
}

TEST_F(MiniGameLoaderTest, AFailedFileIsReportedSoTheCallerCanGoOn) {
    struct Case {
        const char* packageUrl;
        const char* documentUrl;  // none: package only
        const char* failed;
    };
    const Case cases[] = {
        {"missing.zip", nullptr, "mgMissing"},
        {"mgQuiz", "xml/missing.xml", "mgDoc"},
        {"mgQuiz", "xml/broken.xml", "mgDoc"},
        {"missing.zip", "xml/missing.xml", "mgMissing|mgDoc"},
    };
    // The cases share one fixture, so the events are cleared each turn. In the second and third
    // case the package called mgMissing does load, from mgQuiz, so just mgDoc is named. When both
    // files fail there is still one error, with the names joined by "|", package first.
    for (const auto& c : cases) {
        events.clear();
        MiniGameLoader loader(req("mgMissing", c.packageUrl), c.documentUrl ? req("mgDoc", c.documentUrl) : Value());
        listen(loader);
        fw.time.advance(10);
        EXPECT_EQ(events, (std::vector<std::string>{"error"})) << c.failed;
        EXPECT_EQ(payload.asString(), c.failed);
    }
    EXPECT_NE(std::find(fw.console.begin(), fw.console.end(), "ERROR: can't load file \"missing.zip\"."),
              fw.console.end());
}

}  // namespace
