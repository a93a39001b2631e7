// The download-screen tables are read by the native library only, so nothing
// in the program would notice a missing key or a lost placeholder.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "platform/core/FileRead.h"

namespace {

// Relative to the test data folder, which the build passes in as HOPA_TEST_DATA.
const std::string kFolder = std::string(HOPA_TEST_DATA) + "/../../content/sample/sideloader/";

// Collects the pairs of quoted key and quoted text by pattern, not with a JSON parser. Escapes in
// a value stay as written, a value that is not a string is skipped, and of two equal keys the
// later one wins.
std::map<std::string, std::string> entries(const std::string& text) {
    std::map<std::string, std::string> out;
    static const std::regex entry(R"re("([^"\\]*)"\s*:\s*"((?:[^"\\]|\\.)*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
        out[(*it)[1]] = (*it)[2];
    return out;
}

// A multiset, so a translation that uses %1% twice where English has it once is told apart.
std::multiset<std::string> placeholders(const std::string& text) {
    std::multiset<std::string> out;
    static const std::regex mark("%[0-9]%");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

}  // namespace

TEST(SideloaderStringsTest, everyTableHasTheElevenKeysWithTheEnglishPlaceholders) {
    const std::set<std::string> keys = {
        "sideloader_caption",        "sideloader_start_message",   "sideloader_popup_ok",
        "sideloader_popup_quit",     "sideloader_download_paused", "sideloader_download_running",
        "sideloader_time_remaining", "sideloader_network_error",   "sideloader_data_error",
        "sideloader_pause",          "sideloader_resume"};
    // An unreadable English file becomes an empty table, which the next two checks report.
    auto english = entries(platform::readFileText(kFolder + "strings_en.json").value_or(""));
    EXPECT_EQ(placeholders(english["sideloader_start_message"]), (std::multiset<std::string>{"%1%", "%2%"}));
    EXPECT_EQ(english["sideloader_caption"], "Download required");
    for (const char* language : {"en", "fr", "de", "jp"}) {
        SCOPED_TRACE(language);
        std::string why;
        auto text = platform::readFileText(kFolder + "strings_" + language + ".json", &why);
        ASSERT_TRUE(text) << why;
        // The first character that is not white space must be the opening brace; a byte order mark
        // in front would fail here.
        EXPECT_EQ(text->find_first_not_of(" \n\r\t"), text->find('{'));
        auto table = entries(*text);
        std::set<std::string> found;
        for (const auto& [key, value] : table) {
            found.insert(key);
            EXPECT_FALSE(value.empty()) << key;
            // An unknown key adds an empty entry to `english`, which does no harm: `table` is the
            // map being walked.
            EXPECT_EQ(placeholders(value), placeholders(english[key])) << key;
        }
        // Comparing whole sets catches missing keys as well as extra ones.
        EXPECT_EQ(found, keys);
    }
}
