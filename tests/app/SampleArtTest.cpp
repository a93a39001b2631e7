// The sample's whitebox art as a player reads it: no dialog shows the name of a symbol or
// of an instance where its title belongs (a screen may carry its name as a small tag in a
// corner), and every button caption, in the art and in the string tables, is in capitals.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/support/SampleStart.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> manifests() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(test::sampleContentDir()) / "packages"))
        if (entry.path().filename() == "package.xml") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

/// Capitals as a caption shows them: letters of other scripts than Latin pass as they are.
bool inCapitals(const std::string& text) {
    static const std::vector<std::string> lower = {"à", "â", "ä", "ç", "é", "è", "ê", "ë",
                                                   "î", "ï", "ô", "ö", "ù", "û", "ü", "ß"};
    if (std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; })) return false;
    return std::none_of(lower.begin(), lower.end(),
                        [&](const std::string& l) { return text.find(l) != std::string::npos; });
}

/// The clips drawn as buttons: those with the state labels of a button or of a check box.
bool isButton(pugi::xml_node clip) {
    for (pugi::xml_node label : clip.children("label")) {
        std::string name = label.attribute("name").value();
        if (name == "up" || name == "up_unchecked") return true;
    }
    return false;
}

}  // namespace

TEST(SampleArtTest, noTextShowsAnInternalNameButAScreensSmallCornerTag) {
    for (const fs::path& manifest : manifests()) {
        SCOPED_TRACE(manifest.string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(manifest.c_str()));
        pugi::xml_node package = doc.child("package");
        std::set<std::string> names;  // symbols, instances and frame labels
        for (pugi::xml_node symbol : package.children()) {
            names.insert(symbol.attribute("class").value());
            for (pugi::xml_node part : symbol.children())
                if (part.attribute("name")) names.insert(part.attribute("name").value());
        }
        names.erase("");
        for (pugi::xml_node text : package.children("text")) {
            const std::string shown = text.text().get();
            if (!names.count(shown)) continue;
            const std::string cls = text.attribute("class").value();
            // Where the text is placed: only as a screen's tag, small and in the top left corner.
            for (pugi::xml_node clip : package.children("clip"))
                for (pugi::xml_node child : clip.children("child")) {
                    if (cls != child.attribute("symbol").value()) continue;
                    SCOPED_TRACE(std::string(clip.attribute("class").value()) + "." + child.attribute("name").value());
                    EXPECT_STREQ(child.attribute("name").value(), "screenName") << "\"" << shown << "\" shown";
                    EXPECT_LE(text.attribute("size").as_double(), 14);
                    EXPECT_LE(child.attribute("x").as_double(), 200);
                    EXPECT_LE(child.attribute("y").as_double(), 40);
                }
        }
    }
}

TEST(SampleArtTest, everyButtonCaptionIsInCapitals) {
    for (const fs::path& manifest : manifests()) {
        // The framework's own sample scene is no screen of the game.
        if (manifest.parent_path().filename() == "sample") continue;
        SCOPED_TRACE(manifest.string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(manifest.c_str()));
        pugi::xml_node package = doc.child("package");
        for (pugi::xml_node clip : package.children("clip")) {
            // A profile list's rows show the players' names.
            if (!isButton(clip) || std::string(clip.attribute("class").value()) == "mcListItem") continue;
            for (pugi::xml_node child : clip.children("child")) {
                if (std::string(child.attribute("name").value()) != "text") continue;
                pugi::xml_node caption =
                    package.find_child_by_attribute("text", "class", child.attribute("symbol").value());
                EXPECT_TRUE(inCapitals(caption.text().get()))
                    << clip.attribute("class").value() << ": \"" << caption.text().get() << "\"";
            }
        }
    }
    // The string tables' captions of buttons; the change-player button's reads as a sentence
    // (as do the rate panel's answers, which are not keyed as buttons), in every language alike;
    // so do the video player's continue and skip, whose texts are given as they are.
    const std::set<std::string> sentences = {"btnChangeUser", "btnVideoContinue", "btnVideoSkip"};
    for (const char* table : {"stringsSE.xml", "FR/stringsSE.xml", "DE/stringsSE.xml"}) {
        SCOPED_TRACE(table);
        pugi::xml_document doc;
        ASSERT_TRUE(
            doc.load_file((fs::path(test::sampleContentDir()) / "basegame" / "xml" / "strings" / table).c_str()));
        int captions = 0;
        for (pugi::xml_node section : doc.child("stringsSE").child("stringsCommon").children())
            for (pugi::xml_node entry : section.children()) {
                const std::string key = entry.name();
                if (key.rfind("btn", 0) != 0 || sentences.count(key)) continue;
                ++captions;
                EXPECT_TRUE(inCapitals(entry.text().get()))
                    << section.name() << "/" << key << ": \"" << entry.text().get() << "\"";
            }
        EXPECT_GT(captions, 10) << "the button captions were not found";
    }
}
