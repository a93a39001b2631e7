/*
 * Checks that zip archives read the same from memory and from disk, and that damaged ones fail
 * with an error text instead of wrong data. Some tests read fixture archives. Others build a
 * one-entry archive, patch its header bytes in place and open the result, which relies on fixed
 * zip header offsets and on patches that never change the length. Opening and reading are separate
 * steps: an archive may open although one of its entries cannot be read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/archive/ZipArchive.h"
#include "platform/archive/ZipWriter.h"
#include "platform/support/TempDir.h"

using platform::ZipArchive;

namespace {

std::string fixture(const std::string& name) { return std::string(HOPA_TEST_DATA) + "/archive/" + name; }

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A one-entry archive as bytes, for tests that then damage its headers by hand.
std::string oneEntryZip(const std::string& name, const std::string& data) {
    test::TempDir dir;
    std::string error;
    EXPECT_TRUE(platform::writeZip(dir / "one.zip", {{name, platform::Bytes(data.begin(), data.end())}}, &error))
        << error;
    return slurp(dir / "one.zip");
}

// Writes v low byte first, as zip headers store numbers: 1000 is 0x3E8 and becomes E8 03 00 00. It
// overwrites four existing bytes, so offsets found earlier stay valid.
void putLe32(std::string& zip, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) zip[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Offsets of the entry's local header and directory record, found by their signatures.
struct Headers {
    size_t local, central;
};
// Takes the first match of each signature, which is enough for an archive with one entry. The name
// follows the fixed part of a header, 30 bytes in the local one and 46 in the directory record, so
// the two comparisons catch a signature that was matched somewhere else.
Headers headersOf(const std::string& zip, const std::string& name) {
    size_t local = zip.find("PK\x03\x04");
    size_t central = zip.find("PK\x01\x02");
    EXPECT_EQ(zip.compare(local + 30, name.size(), name), 0);
    EXPECT_EQ(zip.compare(central + 46, name.size(), name), 0);
    return {local, central};
}

// Changes the uncompressed size in both places that hold it, so the two headers agree and a reader
// meets the same false size in either. The compressed data is left alone.
void setDeclaredSize(std::string& zip, const std::string& name, std::uint32_t size) {
    Headers h = headersOf(zip, name);
    putLe32(zip, h.local + 22, size);
    putLe32(zip, h.central + 24, size);
}

}  // namespace

TEST(ZipArchiveTest, readsEntriesFromMemoryAndFromFileAlike) {
    std::string error;
    auto fromMemory = ZipArchive::fromBytes(slurp(fixture("game.zip")), &error);
    ASSERT_TRUE(fromMemory) << error;
    auto fromFile = ZipArchive::fromFile(fixture("game.zip"), &error);
    ASSERT_TRUE(fromFile) << error;
    for (ZipArchive* zip : {fromMemory.get(), fromFile.get()}) {
        // Deflated: 4413 bytes from 62, so this is real decompression.
        auto help = zip->read("basegame/xml/help.xml");
        ASSERT_TRUE(help);
        EXPECT_EQ(help->size(), 4413u);
        EXPECT_EQ(zip->size("basegame/xml/help.xml"), std::optional<std::uint64_t>(4413));
        EXPECT_EQ(help->substr(0, 29), "<help><page text=\"archive\"/><");
        EXPECT_EQ(zip->read("stored.txt"), std::optional<std::string>("plain bytes"));
        // The accented letters are compared as raw UTF-8 bytes, so the entry's text must come back
        // without any conversion.
        EXPECT_EQ(zip->read("basegame/xml/strings/FR/stringsSE.xml"),
                  std::optional<std::string>("<strings lang=\"fr\">\xC3\xA9t\xC3\xA9</strings>"));
    }
}

TEST(ZipArchiveTest, findsEntriesOnlyByTheirExactStoredName) {
    auto zip = ZipArchive::fromFile(fixture("game.zip"));
    ASSERT_TRUE(zip);
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"Basegame/XML/Case.xml", true},
        {"basegame/xml/case.xml", false},
        {"basegame\\xml\\help.xml", false},
        {"/basegame/xml/help.xml", false},
        {"./basegame/xml/help.xml", false},
        {"help.xml", false},
        {"basegame/", true},
        {"", false},
    };
    // The three lookups must agree on every name: one that has() denies gives no content and no
    // size either. The folder entry "basegame/" counts as found, while a change of case, a
    // backslash or a leading "./" makes a name unknown.
    for (const Case& c : cases) {
        EXPECT_EQ(zip->has(c.name), c.found) << c.name;
        EXPECT_EQ(zip->read(c.name).has_value(), c.found) << c.name;
        EXPECT_EQ(zip->size(c.name).has_value(), c.found) << c.name;
    }
    auto names = zip->names();
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(names.front(), "basegame/");
}

TEST(ZipArchiveTest, refusesWhatIsNotAnArchiveAndReportsDamagedEntries) {
    std::string error;
    EXPECT_FALSE(ZipArchive::fromBytes(std::string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(ZipArchive::fromBytes(std::string("<data/> not a zip"), &error));
    EXPECT_FALSE(ZipArchive::fromFile(fixture("missing.zip"), &error));
    // A zip keeps its directory at the end, so half a file has lost it and cannot be opened at
    // all.
    std::string truncated = slurp(fixture("game.zip"));
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ZipArchive::fromBytes(truncated, &error));

    auto damaged = ZipArchive::fromBytes(slurp(fixture("damaged.zip")), &error);
    ASSERT_TRUE(damaged) << error;
    // Emptied so that the check after the read proves that read() itself filled it in.
    error.clear();
    EXPECT_FALSE(damaged->read("basegame/xml/help.xml", &error));
    EXPECT_FALSE(error.empty());
    // Damage to one entry leaves the others readable.
    EXPECT_EQ(damaged->read("stored.txt"), std::optional<std::string>("plain bytes"));
}

// Archives written as a stream (sizes in a data descriptor after the entry, other
// extra fields in the local header than in the directory) are common and valid.
TEST(ZipArchiveTest, readsArchivesWrittenAsAStream) {
    std::string error;
    std::string expected = "<help>";
    for (int i = 0; i < 50; ++i) expected += "<page text=\"streamed\"/>";
    expected += "</help>";
    auto fromMemory = ZipArchive::fromBytes(slurp(fixture("streamed.zip")), &error);
    ASSERT_TRUE(fromMemory) << error;
    EXPECT_EQ(fromMemory->read("basegame/xml/help.xml"), std::optional<std::string>(expected));
    auto fromFile = ZipArchive::fromFile(fixture("streamed.zip"), &error);
    ASSERT_TRUE(fromFile) << error;
    EXPECT_EQ(fromFile->read("basegame/xml/help.xml"), std::optional<std::string>(expected));
}

// Reading stops one byte past the declared size, so an entry that inflates to megabytes
// more fails at once; a declared size past the ceiling is refused before any reading.
TEST(ZipArchiveTest, refusesEntriesThatInflateToAnotherSizeThanDeclared) {
    const std::string inflated(4 * 1024 * 1024, '\0');  // deflates to a few kilobytes
    const std::string original = oneEntryZip("bomb.xml", inflated);
    ASSERT_LT(original.size(), 64u * 1024);
    // The entry really inflates to 4194304 bytes. Declared sizes 1000 and 0 are overrun, 4194314
    // is never reached because the data ends 10 bytes early, and a size one above kMaxEntryBytes
    // hits the ceiling. The text in says tells which of these checks refused the entry.
    struct Case {
        std::uint64_t declared;
        const char* says;
    } cases[] = {
        {1000, "inflates beyond its declared 1000 bytes"},
        {0, "inflates beyond its declared 0 bytes"},
        {inflated.size() + 10, "not the declared"},
        {platform::kMaxEntryBytes + 1, "more than the"},
    };
    for (const Case& c : cases) {
        std::string zip = original;
        // The header field has 32 bits. If a declared value did not fit, the size() check below
        // would fail, because it compares with the uncut number.
        setDeclaredSize(zip, "bomb.xml", std::uint32_t(c.declared));
        auto archive = ZipArchive::fromBytes(zip);
        ASSERT_TRUE(archive);
        EXPECT_EQ(archive->size("bomb.xml"), std::optional<std::uint64_t>(c.declared));
        std::string error;
        EXPECT_FALSE(archive->read("bomb.xml", &error)) << c.declared;
        EXPECT_NE(error.find("\"bomb.xml\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // The unpatched bytes still read in full, so the refusals above come from the changed sizes
    // and not from the entry being large.
    auto intact = ZipArchive::fromBytes(original);
    ASSERT_TRUE(intact);
    EXPECT_EQ(intact->read("bomb.xml"), std::optional<std::string>(inflated));
}

// Names stored in the old PC code page (flag for UTF-8 clear) are listed as UTF-8,
// and each listed name opens its entry.
TEST(ZipArchiveTest, opensOldCodePageNamesByTheNamesItLists) {
    // The question mark holds the place of a single byte. Replacing it with another single byte
    // keeps the name length and all offsets right, which a two-byte UTF-8 letter would not.
    std::string zip = oneEntryZip("art/m?nze.txt", "coin");
    Headers h = headersOf(zip, "art/m?nze.txt");
    // Index 5 is the question mark, after the five characters "art/m". Both copies of the name are
    // changed so that they still match.
    for (size_t name : {h.local + 30, h.central + 46}) zip[name + 5] = '\x81';  // CP437 u-umlaut
    // The flags are two bytes, low byte first, at offset 6 here and 8 in the directory record. Bit
    // 11 is therefore bit 3, or 0x08, of the second byte, at 7 and 9.
    zip[h.local + 7] &= ~0x08;                                                  // bit 11 of the flags: name is UTF-8
    zip[h.central + 9] &= ~0x08;
    test::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before fromFile opens it below.
    std::ofstream(dir / "cp437.zip", std::ios::binary) << zip;
    std::unique_ptr<ZipArchive> archives[] = {ZipArchive::fromBytes(zip), ZipArchive::fromFile(dir / "cp437.zip")};
    for (const auto& archive : archives) {
        ASSERT_TRUE(archive);
        const std::string listed = "art/m\xC3\xBCnze.txt";
        EXPECT_EQ(archive->names(), std::vector<std::string>{listed});
        EXPECT_TRUE(archive->has(listed));
        EXPECT_EQ(archive->size(listed), std::optional<std::uint64_t>(4));
        std::string error;
        EXPECT_EQ(archive->read(listed, &error), std::optional<std::string>("coin")) << error;
        // The raw stored byte is no second way in: once a name is listed as UTF-8, that form is
        // the one that matches.
        EXPECT_FALSE(archive->has("art/m\x81nze.txt"));
        EXPECT_TRUE(archive->unsafeEntryNames().empty());
    }
}
