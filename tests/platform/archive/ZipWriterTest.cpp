/*
 * Writes archives into a temporary folder and reads them back through ZipArchive, so writer and
 * reader are checked against each other. The tests cover entry order, repeatable output, which
 * data gets compressed, and what remains on disk after a failed write. The last one uses the
 * writer to make awkward entry names and checks which of them the reader reports as leaving the
 * archive.
 */
#include "platform/archive/ZipWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/support/TempDir.h"

using namespace platform;

namespace {

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ZipWriterTest, writtenArchivesReadBackSortedAndAreByteIdentical) {
    test::TempDir dir;
    const std::string text(5000, 'a');
    // Only the first four bytes resemble a PNG. The 3000 equal letters would shrink under deflate,
    // so finding the whole string in the raw archive below proves that it was stored uncompressed.
    const std::string image = "\x89PNG" + std::string(3000, 'b');
    const std::map<std::string, Bytes> entries{
        {"z/last.xml", bytesOf(text)}, {"img/pic.PNG", bytesOf(image)}, {"empty.txt", {}}};
    std::string error;
    ASSERT_TRUE(writeZip(dir / "one.zip", entries, &error)) << error;
    ASSERT_TRUE(writeZip(dir / "two.zip", entries, &error)) << error;
    EXPECT_EQ(slurp(dir / "one.zip"), slurp(dir / "two.zip"));
    // The scratch file beside the target must be gone after a successful write.
    EXPECT_FALSE(std::filesystem::exists(dir / "one.zip.part"));

    auto zip = ZipArchive::fromFile(dir / "one.zip", &error);
    ASSERT_TRUE(zip) << error;
    EXPECT_EQ(zip->names(), (std::vector<std::string>{"empty.txt", "img/pic.PNG", "z/last.xml"}));
    EXPECT_EQ(zip->read("z/last.xml"), std::optional<std::string>(text));
    EXPECT_EQ(zip->read("img/pic.PNG"), std::optional<std::string>(image));
    EXPECT_EQ(zip->read("empty.txt"), std::optional<std::string>(""));
    // The image is stored as is, the text deflated.
    const std::string raw = slurp(dir / "one.zip");
    EXPECT_NE(raw.find(image), std::string::npos);
    EXPECT_EQ(raw.find(text), std::string::npos);
}

TEST(ZipWriterTest, aFailedWriteLeavesTheOldArchiveAndSaysWhere) {
    test::TempDir dir;
    dir.write("out.zip", "previous archive");
    // Writing a file beneath out.zip.part turns that name into a folder, so opening it as a file
    // fails while out.zip is still untouched.
    dir.write("out.zip.part/blocker", "x");  // the scratch file cannot be made
    std::string error;
    EXPECT_FALSE(writeZip(dir / "out.zip", {{"a.txt", bytesOf("new")}}, &error));
    // rfind with start position 0 can match only at the beginning, so this requires the message to
    // start with the target's path.
    EXPECT_EQ(error.rfind(dir / "out.zip", 0), 0u) << error;
    EXPECT_EQ(slurp(dir / "out.zip"), "previous archive");

    EXPECT_FALSE(writeZip(dir / "no/such/folder/x.zip", {{"a.txt", bytesOf("new")}}, &error));
    EXPECT_NE(error.find("no/such/folder/x.zip"), std::string::npos) << error;
}

TEST(ZipArchiveTest, listsTheEntryNamesThatLeaveTheArchive) {
    test::TempDir dir;
    std::map<std::string, Bytes> entries;
    // Two dots count only as a whole path segment, which is why "a/..b" and "..c" are in the safe
    // list. "a/../../x" climbs one level more than it descends, and "a/.." is reported although it
    // only gets back to the root.
    const std::vector<std::string> unsafe = {"../up.txt", "/etc/abs", "a/../../x", "C:/drive",
                                             "dir\\back", "../dir/",  "a/.."};
    const std::vector<std::string> safe = {"a/..b", "..c", "dir/", "deep/a/b.txt", "./here.txt"};
    for (const auto& n : unsafe) entries[n] = bytesOf("x");
    for (const auto& n : safe) entries[n] = bytesOf("x");
    std::string error;
    ASSERT_TRUE(writeZip(dir / "names.zip", entries, &error)) << error;
    auto zip = ZipArchive::fromFile(dir / "names.zip", &error);
    ASSERT_TRUE(zip) << error;
    ASSERT_EQ(zip->names().size(), entries.size());
    std::vector<std::string> found = zip->unsafeEntryNames();
    std::vector<std::string> expected = unsafe;
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);

    auto game = ZipArchive::fromFile(std::string(HOPA_TEST_DATA) + "/archive/game.zip");
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->unsafeEntryNames().empty());
}
