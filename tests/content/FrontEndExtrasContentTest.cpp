// The sample content of the credits, the end titles and the achievements, in every language:
// the credits' parts and the game's name, a name and a description for each of the 21
// achievements, the pop-up's line; and the art every symbol of them needs.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/assets/AssetPackage.h"

namespace {

const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";

// Returns an empty string both when the file does not load and when a node on the way is absent,
// since pugixml's null nodes give empty text. One check for emptiness therefore covers both cases.
std::string sampleString(const std::string& folder, const std::string& section, const std::string& key) {
    pugi::xml_document doc;
    if (!doc.load_file((kSample + "basegame/xml/strings/" + folder + "stringsSE.xml").c_str())) return "";
    return doc.child("stringsSE").child("stringsCommon").child(section.c_str()).child(key.c_str()).text().get();
}

}  // namespace

TEST(FrontEndExtrasContentTest, everyLanguageHasTheCreditsAndEveryAchievementsTexts) {
    for (const char* folder : {"", "FR/", "DE/"}) {
        SCOPED_TRACE(folder);
        const std::string credits = sampleString(folder, "CreditsDlg", "txtCredits");
        EXPECT_NE(credits.find("%%b%%"), std::string::npos) << "the credits come in parts";
        EXPECT_FALSE(sampleString(folder, "CreditsDlg", "txtNameGame").empty());
        EXPECT_FALSE(sampleString(folder, "AchievementMessageDlg", "awarded").empty());
        for (int id = 0; id <= 20; ++id) {
            // The id is added to the failure message, because the trace names only the language
            // folder.
            EXPECT_FALSE(sampleString(folder, "AchievementsDlg", "achievement" + std::to_string(id)).empty()) << id;
            EXPECT_FALSE(sampleString(folder, "AchievementsDlg", "message" + std::to_string(id)).empty()) << id;
        }
    }
    // A French table left as a copy of the English one would pass every check for emptiness; one
    // name that must differ shows that it was translated.
    EXPECT_NE(sampleString("FR/", "AchievementsDlg", "achievement9"),
              sampleString("", "AchievementsDlg", "achievement9"));
}

TEST(FrontEndExtrasContentTest, theArtHoldsEverySymbolAndAMedalPerAchievement) {
    auto credits = platform::AssetPackage::fromFolder(kSample + "packages/credits");
    auto achievements = platform::AssetPackage::fromFolder(kSample + "packages/achievements");
    // Both packages are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(credits && achievements);
    for (const char* symbol :
         {"dlg_credits", "dlg_credits_SE", "dlg_credits_2", "dlg_titres_SE", "mcHighScoresDlg", "mcHSListItem"})
        EXPECT_TRUE(credits->definition(symbol)) << symbol;
    for (const char* symbol : {"dlg_achievements", "dlg_achievementMessage"})
        EXPECT_TRUE(achievements->definition(symbol)) << symbol;
    const auto* medal = achievements->definition("PopMedal");
    // The kind is checked first because std::get throws when the symbol holds another type.
    ASSERT_TRUE(medal && medal->kind() == platform::SymbolKind::Clip);
    const auto& clip = std::get<platform::ClipSymbol>(medal->content);
    for (int id = 0; id <= 20; ++id) {
        bool labelled = false;
        // Compares the whole label, so "a_10" does not count as the medal of achievement 1.
        for (const auto& label : clip.labels) labelled |= label.name == "a_" + std::to_string(id);
        EXPECT_TRUE(labelled) << "a_" << id;
    }
}
