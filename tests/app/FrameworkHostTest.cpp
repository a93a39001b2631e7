/*
 * Starts the framework host on temporary folders and checks how start-up treats an expansion
 * archive, and a configuration or resource archive that cannot be read. The fixture writes a small
 * archive with one package and the named videos; a test then adjusts the options, builds a runtime
 * and a host on top of it, and looks at the library manager or the log. State is shared through
 * singletons, so they are dropped before each host is made. Time moves only when a test steps the
 * runtime, which lets it look at the state before and after extraction.
 */
#include "app/FrameworkHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/app/Runtime.h"
#include "platform/archive/ZipWriter.h"
#include "platform/core/LogSink.h"
#include "platform/support/TempDir.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/events/LoadEvent.h"
#include "sdk/managers/LibraryMgr.h"

using sdk::managers::LibraryMgr;
namespace fs = std::filesystem;

namespace {

platform::Bytes bytesOf(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }

// The expansion archive as the launch option names it: a local zip that stands for the device's.
class FrameworkHostExpansionTest : public ::testing::Test {
protected:
    FrameworkHostExpansionTest() {
        // Instances left by an earlier test in the same process would carry their state into this
        // one.
        sdk::core::SingleInstances::dropAllForTesting();
        platform::LogSink::setConsoleEcho(false);
        options.headless = options.fakeClock = true;
        options.dataDir = dir / "data";
        options.userDataDir = dir / "user";
        fs::create_directories(options.dataDir);

        const std::string packed = dir / "packed.zip";
        // The package is a zip inside the zip: it is written to disk first, then read back as
        // bytes to become packages/x.zip. Its class name, FromObb, is what a later test looks up
        // to prove the package was loaded.
        EXPECT_TRUE(platform::writeZip(
            packed, {{"package.xml", bytesOf("<package name=\"x\"><clip class=\"FromObb\"/></package>")}}));
        // Binary mode keeps the zip bytes unchanged on platforms that translate line ends.
        std::ifstream in(packed, std::ios::binary);
        std::map<std::string, platform::Bytes> entries{
            {"packages/x.zip", bytesOf(std::string(std::istreambuf_iterator<char>(in), {}))}};
        // Each video's content includes its own name, which makes the size predictable: the name
        // "intro" would give "video intro", 11 bytes.
        for (const auto& n : LibraryMgr::baseVideoName())
            entries["basegame/res/videos/" + n + ".mp4"] = bytesOf("video " + n);
        for (const auto& n : LibraryMgr::brimwaldVideoName())
            entries["Brimwald/res/videos/" + n + ".mp4"] = bytesOf("bw " + n);
        EXPECT_TRUE(platform::writeZip(dir / "main.obb", entries));
    }
    ~FrameworkHostExpansionTest() override {
        sdk::core::SingleInstances::dropAllForTesting();
        platform::LogSink::setConsoleEcho(true);
    }
    // The runtime is built before the host and from its own options, so the fake clock has to be
    // set here as well as in the command line.
    static platform::RuntimeOptions fake() {
        platform::RuntimeOptions o;
        o.fakeClock = true;
        return o;
    }
    fs::path videos() const { return fs::path(options.userDataDir) / "videos"; }

    test::TempDir dir;
    app::CommandLine options;
};

TEST_F(FrameworkHostExpansionTest, WithoutTheOptionNoArchiveIsNeeded) {
    platform::Runtime runtime(fake(), nullptr);
    app::FrameworkHost host(runtime, options);
    auto& libs = LibraryMgr::GetInstance();
    // No frame has run yet: without an archive the state is settled as soon as the host is built,
    // and video paths come back unchanged.
    EXPECT_TRUE(libs.expansionStateKnown());
    EXPECT_FALSE(libs.expansionEnabled());
    EXPECT_EQ(libs.GetNativeVideoPath("basegame/res/videos/intro.mp4"), "basegame/res/videos/intro.mp4");
}

TEST_F(FrameworkHostExpansionTest, ALocalArchiveIsOpenedItsVideosExtractedAndItsPackagesLoaded) {
    options.expansionFile = dir / "main.obb";
    platform::Runtime runtime(fake(), nullptr);
    app::FrameworkHost host(runtime, options);
    auto& libs = LibraryMgr::GetInstance();
    EXPECT_TRUE(libs.expansionEnabled());
    EXPECT_FALSE(libs.expansionStateKnown()) << "the extraction waits for the wait text to show";

    bool loaded = false;
    // Requested while the extraction is still pending; the callback only sets a flag, which is
    // checked after the frames and the extra time have run.
    libs.Load(platform::record({{"name", "x"}, {"url", "packages/x.zip"}}),
              [&](platform::Event&, const std::string&, const platform::Value&) { loaded = true; });
    runtime.runFrames(3);
    for (const auto& n : LibraryMgr::baseVideoName()) {
        ASSERT_TRUE(fs::exists(videos() / (n + ".mp4"))) << n;
        // Comparing sizes shows that the content was written too, not just an empty file with the
        // right name.
        EXPECT_EQ(fs::file_size(videos() / (n + ".mp4")), ("video " + n).size());
    }
    for (const auto& n : LibraryMgr::brimwaldVideoName()) EXPECT_TRUE(fs::exists(videos() / (n + ".mp4"))) << n;
    EXPECT_TRUE(libs.expansionStateKnown());
    runtime.advance(20);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(libs.GetDefinitionFromLibrary("FromObb"));
    // After extraction the same archive path resolves to a file URL in the user data folder.
    EXPECT_EQ(libs.GetNativeVideoPath("basegame/res/videos/intro.mp4"), "file://" + (videos() / "intro.mp4").string());
}

TEST_F(FrameworkHostExpansionTest, AnArchiveThatCannotBeOpenedEndsTheProgramWithAFailure) {
    fs::create_directories(dir.path() / "folder.obb");
    // A missing file and a folder bearing an archive's name fail in different ways, yet both must
    // end the program with a non-zero exit code.
    for (const char* name : {"nothing.obb", "folder.obb"}) {
        sdk::core::SingleInstances::dropAllForTesting();
        options.expansionFile = dir / name;
        platform::Runtime runtime(fake(), nullptr);
        app::FrameworkHost host(runtime, options);
        EXPECT_FALSE(LibraryMgr::GetInstance().expansionStateKnown()) << name;
        runtime.advance(10);
        EXPECT_TRUE(runtime.quitting()) << name << ": no download screen here, so the program ends rather than wait";
        EXPECT_NE(runtime.exitCode(), 0) << name;
    }
}

// Folders where the configuration or the archive should be: start-up names the file and goes on.
TEST_F(FrameworkHostExpansionTest, FoldersInPlaceOfTheConfigurationOrTheArchiveAreReportedAndStartUpGoesOn) {
    struct Case {
        bool configIsFolder;
        const char* expected;
    } cases[] = {
        {true, "Configuration not loaded: cannot read "},
        {false, "Resource archive \"game.zip\" ignored: cannot read "},
    };
    for (const auto& c : cases) {
        sdk::core::SingleInstances::dropAllForTesting();
        test::TempDir data;
        options.dataDir = data.path();
        if (c.configIsFolder) {
            fs::create_directories(data.path() / "config.xml");
        } else {
            // This configuration is readable and names game.zip, so start-up gets as far as the
            // archive, which is a folder.
            data.write("config.xml", "<params><variables><xmlZipPath value=\"game.zip\"/></variables></params>");
            fs::create_directories(data.path() / "game.zip");
        }
        std::vector<std::string> lines;
        // Registered before the host is built, because the expected messages are logged while it
        // is being constructed. The listener holds a reference to lines, so it has to be removed
        // before that vector goes out of scope.
        auto id = platform::LogSink::addListener([&lines](const std::string& line) { lines.push_back(line); });
        platform::Runtime runtime(fake(), nullptr);
        app::FrameworkHost host(runtime, options);
        platform::LogSink::removeListener(id);
        auto said = [&lines](const std::string& text) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(text) != std::string::npos; });
        };
        EXPECT_TRUE(said(c.expected)) << c.expected;
        EXPECT_TRUE(said("is a folder, not a file")) << c.expected;
        // This message shows that start-up carried on after the problem was reported.
        EXPECT_TRUE(said("Framework ready")) << c.expected;
    }
}

}  // namespace
