/*
 * Packs folders into zip files and checks the outcome: the archive loads with the same classes and
 * file bytes as its source folder, packing twice gives the same bytes, and an invalid or absent
 * source raises PackageError. The archives are written to temporary folders, apart from the test
 * data.
 */
#include "platform/assets/PackageWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/archive/ZipArchive.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageError.h"
#include "platform/support/TempDir.h"

using namespace platform;

namespace {
const std::string kBasic = std::string(HOPA_TEST_DATA) + "/assets/basic";

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty result, not
// an error.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(PackageWriterTest, PackedArchiveLoadsAsTheFolderDoes) {
    test::TempDir tmp;
    packFolder(kBasic, tmp / "basic.zip");
    auto folder = AssetPackage::fromFolder(kBasic);
    auto zip = AssetPackage::fromZipFile(tmp / "basic.zip");
    EXPECT_EQ(zip->classNames(), folder->classNames());
    for (const std::string& file : folder->manifest().referencedFiles()) {
        // This has to stop the test on failure, because the next line dereferences the result.
        ASSERT_TRUE(zip->fileBytes(file)) << file;
        EXPECT_EQ(*zip->fileBytes(file), *folder->fileBytes(file)) << file;
    }
    // Only the manifest and what it names go in.
    auto reader = ZipArchive::fromFile(tmp / "basic.zip");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->names(), (std::vector<std::string>{"beep.wav", "img/dot.png", "mono.ttf", "package.xml"}));
}

TEST(PackageWriterTest, PackingTwiceGivesIdenticalBytes) {
    test::TempDir tmp;
    packFolder(kBasic, tmp / "one.zip");
    packFolder(kBasic, tmp / "two.zip");
    Bytes one = readFile(tmp / "one.zip");
    // Two unreadable files would both come back empty and compare equal, so emptiness is ruled out
    // first.
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, readFile(tmp / "two.zip"));
}

TEST(PackageWriterTest, RefusesAFolderThatIsNotAValidPackage) {
    test::TempDir tmp;
    // The manifest itself is well formed and its file exists; just the image's content is wrong,
    // so packing has to look inside the files it names.
    tmp.write("src/package.xml", "<package name=\"p\"><bitmap class=\"B\" file=\"b.png\"/></package>");
    tmp.write("src/b.png", "not an image");
    try {
        packFolder(tmp / "src", tmp / "out.zip");
        FAIL() << "packed";
    } catch (const PackageError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a PNG or JPEG image"), std::string::npos) << e.what();
    }
    // A refused package leaves no archive behind.
    EXPECT_FALSE(std::filesystem::exists(tmp / "out.zip"));
    EXPECT_THROW(packFolder(tmp / "absent", tmp / "out.zip"), PackageError);
}
