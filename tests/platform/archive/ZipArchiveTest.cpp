#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/archive/ZipArchive.h"

using platform::ZipArchive;

namespace {

std::string fixture(const std::string& name) { return std::string(HOPA_TEST_DATA) + "/archive/" + name; }

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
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
    std::string truncated = slurp(fixture("game.zip"));
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(ZipArchive::fromBytes(truncated, &error));

    auto damaged = ZipArchive::fromBytes(slurp(fixture("damaged.zip")), &error);
    ASSERT_TRUE(damaged) << error;
    error.clear();
    EXPECT_FALSE(damaged->read("basegame/xml/help.xml", &error));
    EXPECT_FALSE(error.empty());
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
