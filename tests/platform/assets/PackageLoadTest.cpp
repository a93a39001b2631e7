#include "platform/assets/PackageLoad.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/assets/PackageWriter.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {
const std::string kBasic = std::string(HOPA_TEST_DATA) + "/assets/basic";
}

// What the reading thread made is the package a read on the spot would give.
TEST(PackageLoadTest, AReadOnItsThreadGivesThePackageAndTheFileSize) {
    test::TempDir tmp;
    packFolder(kBasic, tmp / "basic.zip");
    const double zipSize = static_cast<double>(std::filesystem::file_size(tmp / "basic.zip"));
    struct Case {
        std::string path;
        double size;
    };
    for (const Case& c : {Case{tmp / "basic.zip" + "?newfile=77", zipSize}, Case{kBasic, 1}}) {
        SCOPED_TRACE(c.path);
        PackageLoad read(c.path);
        auto package = read.take();
        EXPECT_TRUE(read.ready());
        ASSERT_TRUE(package);
        EXPECT_EQ(package->name(), "basic");
        EXPECT_EQ(package->classNames(), AssetPackage::load(kBasic)->classNames());
        EXPECT_TRUE(package->bitmapData("Dot")) << "its files came along";
        EXPECT_EQ(read.fileSize(), c.size);
    }
}

// A fault of the reading reaches the taker as the error a read on the spot raises.
TEST(PackageLoadTest, TheReadingsFaultIsRaisedByTake) {
    test::TempDir tmp;
    tmp.write("broken.zip", "not a zip at all");
    for (const std::string& path : {tmp / "broken.zip", tmp / "missing.zip"}) {
        SCOPED_TRACE(path);
        PackageLoad read(path);
        EXPECT_THROW(read.take(), PackageError);
    }
}

// A handle let go before anyone took the package waits for its thread, which then ends.
TEST(PackageLoadTest, AHandleLetGoUntakenEndsItsRead) {
    test::TempDir tmp;
    packFolder(kBasic, tmp / "basic.zip");
    for (int i = 0; i < 8; ++i) PackageLoad read(tmp / "basic.zip");
    SUCCEED();
}
