/*
 * Checks the table that maps sound identifiers to sound names: which identifiers it holds, that
 * lookup takes exact text alone, and how the numbers inside the names relate to the identifiers.
 * Two helpers pull the number out of a name and out of an identifier so that the last test can
 * compare them. The numbers rarely agree, so a name cannot be worked out from its identifier and
 * has to come from the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "puzzleAdventure/tools/SoundConstants.h"

using puzzleAdventure::tools::SoundConstants;

namespace {

// The number of a numbered sound name ("SND124a_MovePart" is 124), or nothing for a plain name.
std::optional<int> nameNumber(std::string_view name) {
    if (!name.starts_with("SND")) return std::nullopt;
    size_t end = 3;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // "SND" without a digit behind it counts as a plain name.
    if (end == 3) return std::nullopt;
    size_t underscore = end;
    // One small letter may follow the digits: in "SND124a_MovePart" the digits end at index 6, and
    // the underscore is found at 7.
    if (underscore < name.size() && name[underscore] >= 'a' && name[underscore] <= 'z') ++underscore;
    // The length is tested first, so the index is in range when the character is read. It also
    // refuses a name that ends with its underscore.
    if (underscore + 1 >= name.size() || name[underscore] != '_') return std::nullopt;
    return std::stoi(std::string(name.substr(3, end - 3)));
}

int identifierNumber(std::string_view identifier) {
    // Drops two characters for "BG16" and three for "SND85". It is meant for identifiers from the
    // table, as std::stoi throws when no digits follow.
    return std::stoi(std::string(identifier.substr(identifier.starts_with("BG") ? 2 : 3)));
}

}  // namespace

TEST(SoundConstantsTest, holdsExactlyTheSndAndBgRows) {
    std::set<std::string> expected;
    // 646 numbers less four gaps are 642, and the 49 BG rows make 691.
    for (int n = 0; n <= 645; ++n)
        if (n != 2 && n != 35 && n != 158 && n != 296) expected.insert("SND" + std::to_string(n));
    for (int n = 1; n <= 49; ++n) expected.insert("BG" + std::to_string(n));

    // A set hides repeated identifiers, so the row count is checked as well; equal sets and 691
    // rows together mean that none occurs twice.
    std::set<std::string> got;
    for (const auto& row : SoundConstants::rows()) {
        got.insert(row.identifier);
        // Every row must be reachable through the lookup, not only listed.
        EXPECT_EQ(SoundConstants::findSoundName(row.identifier), std::string(row.soundName)) << row.identifier;
    }
    EXPECT_EQ(SoundConstants::rows().size(), 691u);
    EXPECT_EQ(got, expected);
}

TEST(SoundConstantsTest, findsOnlyTheExactIdentifier) {
    struct Case {
        std::string_view text;
        std::optional<std::string> want;
    };
    // The found rows include several whose name has another number than the identifier. The
    // refused ones cover the four gaps, numbers just outside each range, other letter case, added
    // spaces or a tab, a leading zero and empty text. The view of six characters includes a zero
    // character at its end, which must count as part of the text.
    const Case cases[] = {
        {"SND0", "btn_start_click"},
        {"SND20", "mgmAndHO_in"},
        {"SND46", "device_effect"},
        {"SND17", "ho_wrong_click"},
        {"SND19", "ho_wrong_click"},
        {"SND226", "SND169_door"},
        {"SND233", "SND169_door"},
        {"SND37", "SND22_carBox"},
        {"SND42", "SND133_Candy"},
        {"SND85", "SND85_kitchenHO_7"},
        {"SND108", "SND60_cofeePowder_1"},
        {"SND155", "SND60_cofeePowder_2"},
        {"SND209", "SND124a_MovePart"},
        {"SND260", "SND54_cableCar_HO_0"},
        {"SND61", "SND54_cableCar_HO_1"},
        {"SND76", "SND54_cableCar_HO_16"},
        {"SND280", "SND215_riverHO2_1"},
        {"SND618", "SND430_houseCaveHO_2_12"},
        {"SND553", "SND195_bkgHO"},
        {"SND644", "SND456_swimming_glass"},
        {"BG1", "cablewayCar"},
        {"BG16", "actressesMind"},
        {"BG34", "hillBW"},
        {"BG49", "labBW"},
        {"SND2", std::nullopt},
        {"SND35", std::nullopt},
        {"SND158", std::nullopt},
        {"SND296", std::nullopt},
        {"SND646", std::nullopt},
        {"BG0", std::nullopt},
        {"BG50", std::nullopt},
        {"snd20", std::nullopt},
        {"Snd20", std::nullopt},
        {"bg16", std::nullopt},
        {" SND20", std::nullopt},
        {"SND20 ", std::nullopt},
        {"SND20\t", std::nullopt},
        {"SND020", std::nullopt},
        {"SND", std::nullopt},
        {"SND2 0", std::nullopt},
        {std::string_view("SND20\0", 6), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(SoundConstants::findSoundName(c.text), c.want) << "'" << c.text << "'";
}

TEST(SoundConstantsTest, constantsAreTheirRowsNames) {
    EXPECT_EQ(SoundConstants::findSoundName("SND10"), SoundConstants::SND10);
    EXPECT_EQ(SoundConstants::findSoundName("SND19"), SoundConstants::SND19);
    EXPECT_EQ(SoundConstants::findSoundName("SND233"), SoundConstants::SND233);
    EXPECT_EQ(SoundConstants::findSoundName("SND645"), SoundConstants::SND645);
    EXPECT_EQ(SoundConstants::findSoundName("BG16"), SoundConstants::BG16);
    // Comparing through a string_view compares the characters; these two identifiers share one
    // name.
    EXPECT_EQ(std::string_view(SoundConstants::SND17), SoundConstants::SND19);
}

TEST(SoundConstantsTest, numberedNamesKeepTheirOwnNumbers) {
    int plain = 0;
    std::vector<std::string> numbered, agreeing, lettered;
    std::set<int> numbers;
    std::map<std::string, std::vector<std::string>> byName;
    for (const auto& row : SoundConstants::rows()) {
        std::string_view id = row.identifier;
        if (id.starts_with("BG")) {
            // The BG names have no numbers, and these rows stay out of the counts below.
            EXPECT_EQ(nameNumber(row.soundName), std::nullopt) << id;
            continue;
        }
        byName[row.soundName].push_back(row.identifier);
        auto number = nameNumber(row.soundName);
        if (!number) {
            ++plain;
            continue;
        }
        numbered.push_back(row.identifier);
        numbers.insert(*number);
        if (*number == identifierNumber(id)) agreeing.push_back(row.identifier);
        std::string_view name = row.soundName;
        // nameNumber() has accepted the name, so there is an underscore with a character before
        // it. Digits sort below 'a', so the test picks out a letter there.
        if (name[name.find('_') - 1] >= 'a') lettered.push_back(row.identifier);
    }
    // The 39 plain and 603 numbered names add up to the 642 SND rows. The 603 have just 414
    // different numbers, since series such as "SND54_cableCar_HO_0" and "SND54_cableCar_HO_1"
    // share one.
    EXPECT_EQ(plain, 39);
    EXPECT_EQ(numbered.size(), 603u);
    EXPECT_EQ(numbers.size(), 414u);
    // The set is ordered, so its last element is the highest number used in a name.
    EXPECT_EQ(*numbers.rbegin(), 457);
    EXPECT_EQ(agreeing, std::vector<std::string>{"SND85"});
    EXPECT_EQ(lettered, std::vector<std::string>{"SND209"});

    std::vector<std::vector<std::string>> shared;
    for (const auto& [name, ids] : byName)
        if (ids.size() > 1) shared.push_back(ids);
    // The map is ordered by sound name; sorting by identifier makes the expected list independent
    // of the names.
    std::ranges::sort(shared);
    EXPECT_EQ(shared, (std::vector<std::vector<std::string>>{{"SND17", "SND19"}, {"SND226", "SND233"}}));
}
