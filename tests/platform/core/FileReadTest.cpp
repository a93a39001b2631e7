/*
 * Reads files of several kinds through the text and byte readers and checks the content, or the
 * reason given for refusing.
 */
#include "platform/core/FileRead.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/support/TempDir.h"

namespace {

TEST(FileReadTest, readsRegularFilesAndRefusesEverythingElseWithAReason) {
    test::TempDir dir;
    dir.write("text.txt", "hello");
    dir.write("empty.txt", "");
    std::filesystem::create_directories(dir.path() / "folder.xml");
    // Opening a pipe that has no writer can block, so this case would also show a reader that
    // opens before checking the file type.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The limit is inclusive: the five bytes of "hello" pass with 5 and fail with 4.
    struct Case {
        std::string name;
        std::uint64_t limit;
        std::optional<std::string> text;
        const char* why;
    } cases[] = {
        {"text.txt", platform::kMaxFileBytes, "hello", ""},
        {"empty.txt", platform::kMaxFileBytes, "", ""},
        {"text.txt", 5, "hello", ""},
        {"text.txt", 4, std::nullopt, "is too large (5 bytes, at most 4)"},
        {"missing.txt", platform::kMaxFileBytes, std::nullopt, "no such file"},
        {"folder.xml", platform::kMaxFileBytes, std::nullopt, "is a folder, not a file"},
        {"pipe", platform::kMaxFileBytes, std::nullopt, "is not a regular file"},
    };
    for (const auto& c : cases) {
        std::string why;
        std::optional<std::string> got = platform::readFileText(dir / c.name, &why, c.limit);
        // An empty file gives an empty string, which differs from no value at all.
        EXPECT_EQ(got, c.text) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        auto bytes = platform::readFileBytes(dir / c.name, nullptr, c.limit);
        EXPECT_EQ(bytes.has_value(), c.text.has_value()) << c.name;
    }
}

}  // namespace
