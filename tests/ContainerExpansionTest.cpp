/*
 * Checks how the program uses an expansion archive given at launch: none, a good one, and one that
 * can't be opened. The fixture builds a real archive on disk, with a package zip nested inside it
 * and a small text file in place of each video. A test passes the launch settings to StartedGame
 * through expansion(), then asks LibraryMgr for its state, or the runtime whether it is quitting.
 * Extraction and loading go on over frames, so the runtime has to be advanced before their results
 * are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Container.h"
#include "app/support/SampleStart.h"
#include "platform/archive/ZipWriter.h"
#include "platform/core/FileRead.h"
#include "sdk/managers/LibraryMgr.h"

using sdk::managers::LibraryMgr;
namespace fs = std::filesystem;
using Options = platform::DesktopNativeLibrary::Options;

namespace {

platform::Bytes bytesOf(const std::string& s) { return platform::Bytes(s.begin(), s.end()); }

// The expansion archive as the launch option names it: a local zip that stands for the device's.
class ContainerExpansionTest : public ::testing::Test {
protected:
    // The package is zipped on its own first and its bytes then become one entry of the outer
    // archive, so loading it means opening a zip found inside a zip. The contents carry the
    // video's name, so their sizes depend on it: "video intro" has 11 bytes.
    ContainerExpansionTest() {
        const std::string packed = dir / "packed.zip";
        EXPECT_TRUE(platform::writeZip(
            packed, {{"package.xml", bytesOf("<package name=\"x\"><clip class=\"FromObb\"/></package>")}}));
        auto zipped = platform::readFileBytes(packed);
        std::map<std::string, platform::Bytes> entries{{"packages/x.zip", *zipped}};
        for (const auto& n : LibraryMgr::baseVideoName())
            entries["basegame/res/videos/" + n + ".mp4"] = bytesOf("video " + n);
        for (const auto& n : LibraryMgr::brimwaldVideoName())
            entries["Brimwald/res/videos/" + n + ".mp4"] = bytesOf("bw " + n);
        EXPECT_TRUE(platform::writeZip(dir / "main.obb", entries));
    }
    /// The program started with `--expansion file` (none when empty).
    auto expansion(const std::string& file) {
        // The file name is captured by value because callers pass temporaries. The video folder
        // depends on the user folder of the game being started, so videosOf is filled only when
        // this function runs; tests read it after StartedGame is built.
        return [this, file](Container::Launch& launch, Options& native) {
            native.expansionGiven = !file.empty();
            native.expansionFile = file;
            native.externalStoragePath = (fs::path(launch.userDataDir) / "videos").string();
            videosOf = native.externalStoragePath;
        };
    }

    test::TempDir dir;
    fs::path videosOf;
};

TEST_F(ContainerExpansionTest, WithoutTheOptionNoArchiveIsNeeded) {
    test::StartedGame started(expansion(""));
    auto& libs = LibraryMgr::GetInstance();
    EXPECT_TRUE(libs.expansionStateKnown());
    EXPECT_FALSE(libs.expansionEnabled());
    // With no archive the path comes back unchanged.
    EXPECT_EQ(libs.GetNativeVideoPath("basegame/res/videos/intro.mp4"), "basegame/res/videos/intro.mp4");
}

TEST_F(ContainerExpansionTest, ALocalArchiveIsOpenedItsVideosExtractedAndItsPackagesLoaded) {
    test::StartedGame started(expansion(dir / "main.obb"));
    auto& libs = LibraryMgr::GetInstance();
    EXPECT_TRUE(libs.expansionEnabled());
    bool loaded = false;
    // Requested before the test runs any frame, while the answer is looked for only after the
    // videos are out and the expansion state is known. The callback writes to a local variable, so
    // it must not be called after this test has ended.
    libs.Load(platform::record({{"name", "x"}, {"url", "packages/x.zip"}}),
              [&](platform::Event&, const std::string&, const platform::Value&) { loaded = true; });
    started.runtime->runFrames(3);
    for (const auto& n : LibraryMgr::baseVideoName()) {
        ASSERT_TRUE(fs::exists(videosOf / (n + ".mp4"))) << n;
        // Comparing the size with the text put into the archive shows that the contents were
        // written, not just an empty file. Both sets of videos land in one flat folder, without
        // their archive folders.
        EXPECT_EQ(fs::file_size(videosOf / (n + ".mp4")), ("video " + n).size());
    }
    for (const auto& n : LibraryMgr::brimwaldVideoName()) EXPECT_TRUE(fs::exists(videosOf / (n + ".mp4"))) << n;
    EXPECT_TRUE(libs.expansionStateKnown());
    started.runtime->advance(20);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(libs.GetDefinitionFromLibrary("FromObb"));
    // An extracted video is named by a file address with its full path instead of the path inside
    // the archive.
    EXPECT_EQ(libs.GetNativeVideoPath("basegame/res/videos/intro.mp4"), "file://" + (videosOf / "intro.mp4").string());
}

TEST_F(ContainerExpansionTest, AnArchiveThatCannotBeOpenedEndsTheProgramWithAFailure) {
    fs::create_directories(dir.path() / "folder.obb");
    // Two different failures: a name with nothing behind it, and a path that exists but is a
    // folder.
    for (const char* name : {"nothing.obb", "folder.obb"}) {
        test::StartedGame started(expansion(dir / name));
        started.runtime->advance(10);
        EXPECT_TRUE(started.runtime->quitting())
            << name << ": no download screen here, so the program ends rather than wait";
        EXPECT_NE(started.runtime->exitCode(), 0) << name;
    }
}

}  // namespace
