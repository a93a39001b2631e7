/*
 * Tests loading, lookup and unloading of packages, first from a folder and then with an expansion
 * archive that also holds videos. The fixture writes small packages into a temporary folder and
 * points LibraryMgr at it. Load only queues a request; its handlers run while the test advances
 * the framework's clock, and the end callback closes each request with an error flag. Work tied to
 * frames, such as video extraction and the lowering of stage quality, moves on only with
 * tickFrame, so a test has to drive clock and frames in the right order. Results are read from the
 * recorded event strings and from the console lines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/archive/ZipWriter.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/data/Xml.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/support/Framework.h"
#include "sdk/support/Packages.h"

using platform::Value;
using sdk::events::LoadEvent;
using sdk::managers::LibraryMgr;
using sdk::managers::data::LibraryHandle;
namespace fs = std::filesystem;

namespace {

// Holds the packages shared by the tests. Members are built before the constructor body runs, so
// the framework is already up when the body calls the library manager.
class LibraryMgrTest : public ::testing::Test {
protected:
    LibraryMgrTest() {
        // Each entry is a class name and its frame count. Shared exists in two packages with 3 and
        // 5 frames, so a created clip reveals which package it came from.
        test::writePackage(dir, "game", "Shared:3,OnlyGame:2");
        test::writePackage(dir, "cursors", "Shared:5,CursorArrow:3");
        test::writePackage(dir, "room", "RoomArt:4");
        libs().setPackageRoot(dir.path().string());
    }
    LibraryMgr& libs() { return LibraryMgr::GetInstance(); }

    /// Loads recording "<kind> <name>" for every event and "end <flag>" for the end.
    size_t load(const Value& list, std::vector<std::string>& out, bool abortOnError = false,
                std::function<void()> onFirstComplete = nullptr) {
        LibraryMgr::Handlers handlers;
        for (const char* kind : {LoadEvent::IO_ERROR, LoadEvent::SECURITY_ERROR})
            handlers[kind].push_back([&out](platform::Event& e, const std::string& name, const Value&) {
                out.push_back(e.type() + " " + name);
            });
        // Held by shared pointer so that every copy of the handler below sees the same hook; with
        // a copy of the hook in each, emptying one would leave the others armed.
        auto first = std::make_shared<std::function<void()>>(std::move(onFirstComplete));
        handlers[LoadEvent::COMPLETE].push_back(
            [&out, first](platform::Event& e, const std::string& name, const Value& handle) {
                EXPECT_TRUE(handle.objectAs<LibraryHandle>());
                out.push_back(e.type() + " " + name);
                // The hook is emptied before it is called, so it runs for the first completed
                // package only, even if it starts another load itself.
                if (*first) std::exchange(*first, nullptr)();
            });
        // Returns the number of packages queued, 0 for an empty list. The end callback receives
        // true if any package of the request failed.
        return libs().Load(
            list, std::move(handlers),
            [&out](bool error) { out.push_back(std::string("end ") + (error ? "true" : "false")); }, abortOnError);
    }
    static Value entries(std::initializer_list<std::pair<const char*, const char*>> items) {
        Value l = Value::newList();
        for (auto& [n, u] : items) l.list()->push(platform::record({{"name", n}, {"url", u}}));
        return l;
    }
    int consoleCount(const std::string& prefix) const {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this counts lines that
        // begin with the prefix.
        for (const auto& l : fw.console) n += l.rfind(prefix, 0) == 0;
        return n;
    }

    // Declared before the framework and so destroyed after it: the package files outlast
    // everything that may still read them.
    test::TempDir dir;
    test::Framework fw;
};

TEST_F(LibraryMgrTest, RequestsRunInOrderAndALoadFromAHandlerWaitsBehind) {
    std::vector<std::string> events;
    size_t first = load(entries({{"game", "game"}, {"room", "room"}}), events, false, [&] {
        // Asked while "game" completes: it queues behind this request and the next.
        load(entries({{"late", "room"}}), events);
    });
    size_t second = load(entries({{"cursors", "cursors"}}), events);
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(second, 1u);
    EXPECT_TRUE(events.empty()) << "nothing arrives inside Load";
    fw.time.advance(20);
    EXPECT_EQ(events, (std::vector<std::string>{"complete game", "complete room", "end false", "complete cursors",
                                                "end false", "complete late", "end false"}));
    // Libraries are listed in load order under the names given in the request. "late" and "room"
    // come from the same package and still count as two libraries.
    EXPECT_EQ(libs().libraryNames(), (std::vector<std::string>{"game", "room", "cursors", "late"}));
    EXPECT_EQ(consoleCount("Load room?"), 0) << "the log line names the path without the query";
    // One line for "room" and one for "late", which loads the same path.
    EXPECT_EQ(consoleCount("Load room"), 2);
}

TEST_F(LibraryMgrTest, EmptyRequestAloneEndsInsideLoad) {
    std::vector<std::string> events;
    // With no other request pending there is nothing to wait for, so the end callback runs before
    // Load returns and no clock step is needed.
    EXPECT_EQ(load(Value::newList(), events), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{"end false"}));
}

TEST_F(LibraryMgrTest, FailedPackageIsLoggedAndSkippedOrAbortsTheRequest) {
    fs::create_directories(dir / "hollow.zip/package.xml");  // a folder where the manifest belongs
    std::vector<std::string> skipped, aborted;
    load(entries({{"gone", "missing.zip"}, {"hollow", "hollow.zip"}, {"game", "game"}}), skipped);
    // With abortOnError the request ends at its first failure, so "room" is never tried and
    // GetLibrary finds nothing under that name. The request before it goes on past two failures to
    // load "game", yet still ends with true.
    load(entries({{"gone", "missing.zip"}, {"room", "room"}}), aborted, true);
    fw.time.advance(20);
    EXPECT_EQ(skipped, (std::vector<std::string>{"ioError gone", "ioError hollow", "complete game", "end true"}));
    EXPECT_EQ(aborted, (std::vector<std::string>{"ioError gone", "end true"}));
    // Once for each request, while hollow.zip occurs only in the first.
    EXPECT_EQ(consoleCount("ERROR: can't load file \"missing.zip\"."), 2);
    EXPECT_EQ(consoleCount("ERROR: can't load file \"hollow.zip\"."), 1);
    EXPECT_FALSE(libs().GetLibrary("room"));
}

TEST_F(LibraryMgrTest, PathsThatLeaveTheGameFolderAreRefused) {
    std::vector<std::string> events;
    load(entries({{"evil", "../game"}, {"abs", "/etc/passwd"}}), events);
    fw.time.advance(20);
    // A refused path is reported as a securityError, apart from the ioError of a missing package,
    // but it counts as a failure in the end flag just the same.
    EXPECT_EQ(events, (std::vector<std::string>{"securityError evil", "securityError abs", "end true"}));
}

TEST_F(LibraryMgrTest, WrongFileListRaises) {
    // A number is not a usable file list, and this is raised to the caller at once instead of
    // being reported through the handlers.
    EXPECT_THROW(libs().Load(Value(3)), sdk::core::ArgumentError);
    EXPECT_THROW(libs().Unload(Value(3)), sdk::core::ArgumentError);
}

TEST_F(LibraryMgrTest, LookupTakesTheFirstLoadedDefinitionWhateverPackageIsNamed) {
    std::vector<std::string> events;
    load(entries({{"game", "game"}, {"cursors", "cursors"}}), events);
    fw.time.advance(20);
    auto shared = libs().GetDefinitionFromLibrary("Shared", "cursors");
    ASSERT_TRUE(shared);
    // The second argument doesn't narrow the search. "Shared" is asked of "cursors", but "game"
    // was loaded first and wins, so the clip has 3 frames and not 5.
    EXPECT_EQ(shared.package, libs().GetLibrary("game"));
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(shared.create());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_TRUE(libs().GetDefinitionFromLibrary("OnlyGame", "cursors"));
    EXPECT_FALSE(libs().GetDefinitionFromLibrary("Nowhere"));
    // Even a package name that was never loaded leaves the search over the loaded packages
    // unchanged.
    EXPECT_FALSE(libs().GetDefinitionFromLibrary("Shared", "unknownPackage").package == nullptr);

    // The program's own classes answer what no package defines.
    libs().setProgramClassLookup([](const std::string& name) -> sdk::managers::data::SymbolClass::Factory {
        if (name != "sdk.ui::Window") return nullptr;
        return [] { return std::make_shared<platform::Sprite>(); };
    });
    EXPECT_TRUE(libs().GetDefinitionFromLibrary("sdk.ui::Window").create());
    EXPECT_FALSE(libs().GetDefinitionFromLibrary("sdk.ui::Dialog"));
}

TEST_F(LibraryMgrTest, UnloadStopsClipsAndLogsUnknownNames) {
    std::vector<std::string> events;
    load(entries({{"game", "game"}, {"cursors", "cursors"}, {"room", "room"}}), events);
    fw.time.advance(20);
    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(libs().GetDefinitionFromLibrary("RoomArt").create());
    ASSERT_TRUE(clip);
    // The clip must be playing first, or the check after the unload would pass without Unload
    // having stopped anything.
    clip->play();
    libs().Unload(Value("room"));
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(libs().GetLibrary("room"));
    EXPECT_EQ(consoleCount("Unload room"), 1);
    EXPECT_EQ(consoleCount("Memory after unloading library: "), 1);

    libs().Unload(Value("room"));
    EXPECT_TRUE(fw.log.contains("Can't find loaded library with the name \"room\"."));
    EXPECT_EQ(consoleCount("Memory after unloading library: "), 1) << "no memory step for an unknown name";

    // An element unloads its children last first, then one more memory step.
    libs().Unload(
        Value(sdk::data::Xml::parse("<libraries><library name=\"game\"/><library name=\"cursors\"/></libraries>")));
    // One step came from "room" earlier; the element adds one for "cursors", one for "game" and a
    // last one for itself, 1 + 3 = 4.
    EXPECT_EQ(consoleCount("Memory after unloading library: "), 4);
    EXPECT_TRUE(libs().libraryNames().empty());
    auto unloads = std::vector<std::string>();
    for (const auto& l : fw.console)
        if (l.rfind("Unload ", 0) == 0) unloads.push_back(l);
    EXPECT_EQ(unloads, (std::vector<std::string>{"Unload room", "Unload cursors", "Unload game"}));
}

TEST_F(LibraryMgrTest, UnloadingAListRunsAMemoryStepPerNameAndOneMoreAndLowersQualityOnAndroid) {
    // The device manufacturer handed to Init is what turns on the quality handling checked below.
    libs().Init(platform::record({{"stage", fw.stage}, {"deviceManufacturer", "Android"}}));
    std::vector<std::string> events;
    load(entries({{"game", "game"}, {"cursors", "cursors"}, {"room", "room"}}), events);
    fw.time.advance(20);
    ASSERT_EQ(libs().libraryNames().size(), 3u);
    libs().Unload(platform::list({"game", "cursors", "room"}));
    // Three names and the closing step make four, and each step sets the quality to medium and
    // logs it.
    EXPECT_EQ(consoleCount("Memory after unloading library: "), 4);
    EXPECT_EQ(fw.stage->quality(), "medium");
    EXPECT_EQ(consoleCount("Stage quality now: medium"), 4);
    // The drop to low and the GC line come with later frames. Four steps in one frame share a
    // single pending handler, so each of those lines appears once.
    fw.stage->tickFrame();
    fw.stage->tickFrame();
    EXPECT_EQ(fw.stage->quality(), "low");
    EXPECT_EQ(consoleCount("Stage quality now: low"), 1) << "one handler however many unloads in the frame";
    EXPECT_EQ(consoleCount("Memory after GC: "), 1);
}

// --- expansion archive -------------------------------------------------------

platform::Bytes bytesOf(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }

class ExpansionTest : public LibraryMgrTest {
protected:
    // Builds a package as a zip of its own and then puts its bytes into main.obb as one entry, so
    // loading it means opening an archive inside an archive. The storage path is only named here,
    // not created.
    ExpansionTest() {
        storage = dir / "storage";
        // A packed package and every video but one inside the archive.
        EXPECT_TRUE(platform::writeZip(
            dir / "packed.zip", {{"package.xml", bytesOf("<package name=\"x\"><clip class=\"FromObb\"/></package>")}}));
        std::ifstream packed(dir / "packed.zip", std::ios::binary);
        std::string pkg((std::istreambuf_iterator<char>(packed)), {});
        std::map<std::string, platform::Bytes> entries{{"packages/x.zip", bytesOf(pkg)}};
        // Leaving out "outro" gives the extraction one missing video. The contents of the two sets
        // start with "video " and "bw ", so the size of an extracted file tells which set it came
        // from.
        for (const auto& n : LibraryMgr::baseVideoName())
            if (n != "outro") entries["basegame/res/videos/" + n + ".mp4"] = bytesOf("video " + n);
        for (const auto& n : LibraryMgr::brimwaldVideoName())
            entries["Brimwald/res/videos/" + n + ".mp4"] = bytesOf("bw " + n);
        EXPECT_TRUE(platform::writeZip(dir / "main.obb", entries));
    }
    // Installs the host before calling Init, and the archive has been checked by the time this
    // returns: tests read expansionStateKnown and sideloaderShown right afterwards. The closures
    // capture the fixture, so they are valid only as long as it lives.
    void initWith(const std::string& obb) {
        sdk::managers::ExpansionHost host;
        host.isExpansionFileNeeded = [] { return true; };
        host.getMainObbExpansionFilePath = [obb] { return obb; };
        host.getExternalStoragePath = [this] { return storage; };
        host.showSideloader = [this] { ++sideloaderShown; };
        libs().setExpansionHost(host);
        libs().Init(platform::record({{"stage", fw.stage}}));
    }
    std::string storage;
    int sideloaderShown = 0;
};

TEST_F(ExpansionTest, VideosAreExtractedAtTheThirdFrameThenPackagesLoadFromTheArchive) {
    initWith(dir / "main.obb");
    std::vector<std::string> events;
    load(entries({{"x", "packages/x.zip"}}), events);
    // Advancing the clock alone must not deliver anything, since extraction waits for frames.
    fw.time.advance(20);
    EXPECT_TRUE(events.empty()) << "packages wait for the extraction";
    auto wait = std::dynamic_pointer_cast<platform::TextField>(fw.stage->getChildByName("pleaseWait"));
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->text(), "Please wait...");
    EXPECT_EQ(fw.stage->getChildIndex(wait.get()), fw.stage->numChildren() - 1) << "on top of everything";
    // Two frames pass with the wait text in place and no file written; the third extracts the
    // videos and removes the text.
    fw.stage->tickFrame();
    fw.stage->tickFrame();
    EXPECT_FALSE(fs::exists(fs::path(storage) / "intro.mp4"));
    fw.stage->tickFrame();
    EXPECT_FALSE(fw.stage->getChildByName("pleaseWait"));
    for (const auto& n : LibraryMgr::brimwaldVideoName()) {
        fs::path file = fs::path(storage) / (n + ".mp4");
        ASSERT_TRUE(fs::exists(file)) << n;
        EXPECT_EQ(fs::file_size(file), ("bw " + n).size());
    }
    EXPECT_FALSE(fs::exists(fs::path(storage) / "outro.mp4"));
    // No ".part" file may remain in the storage folder once extraction is over.
    for (const auto& entry : fs::directory_iterator(storage)) EXPECT_NE(entry.path().extension(), ".part");
    EXPECT_EQ(consoleCount("Video not found in expansion file: basegame/res/videos/outro.mp4"), 1);
    EXPECT_EQ(consoleCount("Videos extraction completed"), 1);
    fw.time.advance(20);
    // The missing video is only logged; it doesn't count as an error of the load request, which
    // ends with false.
    EXPECT_EQ(events, (std::vector<std::string>{"complete x", "end false"}));
    EXPECT_TRUE(libs().GetDefinitionFromLibrary("FromObb"));
    EXPECT_EQ(libs().GetNativeVideoPath("basegame/res/videos/intro.mp4"),
              "file://" + (fs::path(storage) / "intro.mp4").string());
}

TEST_F(ExpansionTest, AllVideosPresentSettlesAtOnce) {
    fs::create_directories(storage);
    // One byte per file is enough: being there under the right name counts, and the content isn't
    // compared with the archive. "outro" is written too, so nothing is missing.
    for (const auto& n : LibraryMgr::baseVideoName()) std::ofstream(fs::path(storage) / (n + ".mp4")) << "v";
    for (const auto& n : LibraryMgr::brimwaldVideoName()) std::ofstream(fs::path(storage) / (n + ".mp4")) << "v";
    initWith(dir / "main.obb");
    // Known without a single frame, because there is nothing to extract.
    EXPECT_TRUE(libs().expansionStateKnown());
    EXPECT_EQ(consoleCount("Videos already extracted"), 1);
    EXPECT_EQ(consoleCount("Videos need extraction"), 0);
}

TEST_F(ExpansionTest, MissingArchiveHoldsLoadingAndAsksForTheDownloadScreen) {
    initWith(dir / "nothing.obb");
    EXPECT_FALSE(libs().expansionStateKnown());
    EXPECT_EQ(sideloaderShown, 1);
    EXPECT_EQ(consoleCount("expansion zip not available, error: "), 1);
    EXPECT_EQ(consoleCount("expansion zip not available, error: \"" + (dir / "nothing.obb") + "\": "), 1)
        << "the line names the archive";
    std::vector<std::string> events;
    // "game" lies in the package folder and not in the archive, but it is held back as well while
    // the state of the expansion is unknown.
    load(entries({{"game", "game"}}), events);
    fw.time.advance(20);
    EXPECT_TRUE(events.empty());
    // The download screen has fetched it: checked again at the next frame.
    fs::copy_file(dir / "main.obb", dir / "nothing.obb");
    sdk::events::LoadEvent done(LibraryMgr::SIDELOADER_COMPLETED);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(done);
    // This frame only repeats the check and enables the archive. Extraction then takes its own
    // three frames, and the queued request completes when the clock moves on.
    fw.stage->tickFrame();
    EXPECT_TRUE(libs().expansionEnabled());
    for (int i = 0; i < 3; ++i) fw.stage->tickFrame();
    fw.time.advance(20);
    EXPECT_EQ(events, (std::vector<std::string>{"complete game", "end false"}));
}

TEST_F(LibraryMgrTest, WithoutTheArchiveVideoPathsStayAsGiven) {
    // No expansion host was set and Init wasn't called, so there is nothing to wait for and video
    // paths are handed back unchanged.
    EXPECT_TRUE(libs().expansionStateKnown());
    EXPECT_EQ(libs().GetNativeVideoPath("basegame/res/videos/intro.mp4"), "basegame/res/videos/intro.mp4");
}

TEST_F(ExpansionTest, FrenchWaitText) {
    sdk::managers::XmlMgr::GetInstance().setLocalizationPrefix("FR/");
    EXPECT_EQ(libs().pleaseWaitText(), "Veuillez patienter...");
}

}  // namespace
