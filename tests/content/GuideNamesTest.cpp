// The strategy guide names only what the sample has: in every language each bold phrase of its
// pages is the display name of an item of that language's tables, and in English each italic
// phrase is a room of the map. A guide written for other content fails here, naming the phrase.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "basegame/script/ui/strategyGuide/GuidePages.h"

using basegame::script::ui::strategyGuide::GuidePages;

namespace {

const std::string kSample = std::string(HOPA_TEST_DATA) + "/../../content/sample/";

/// Lowercase for ASCII and for the Latin-1 capitals in UTF-8 ("É" is C3 89, "é" C3 A9), enough
/// for the sample's English, French and German names.
std::string lower(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            const auto next = static_cast<unsigned char>(s[i + 1]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97) s[i + 1] = char(next + 0x20);
            ++i;
        } else {
            s[i] = char(std::tolower(c));
        }
    }
    return s;
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

/// The item names of a language ("" English, "FR/", "DE/"), lowercased: the base game's and the
/// bonus chapter's tables.
std::set<std::string> itemNames(const std::string& prefix) {
    std::set<std::string> names;
    for (const char* file : {"stringsSE.xml", "stringsBW.xml"}) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file((kSample + "basegame/xml/strings/" + prefix + file).c_str())) << prefix << file;
        for (auto item : doc.select_nodes("//inventoryItemsNames/items/item | //inventoryItemsNamesBW/items/item"))
            names.insert(lower(item.node().attribute("display_name").value()));
    }
    return names;
}

/// The rooms of the map, as their names' words: "agentsWard" gives {"agents", "ward"}; the
/// bonus chapter's "BW" and a second scene's number go.
std::vector<std::vector<std::string>> mapRooms() {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((kSample + "packages/map/package.xml").c_str()));
    std::vector<std::vector<std::string>> rooms;
    for (auto label : doc.select_nodes("//clip[@class='MapPopup']/label")) {
        std::string id = label.node().attribute("name").value();
        if (id.size() > 2 && id.compare(id.size() - 2, 2, "BW") == 0) id.resize(id.size() - 2);
        while (!id.empty() && std::isdigit(static_cast<unsigned char>(id.back()))) id.pop_back();
        std::vector<std::string> words(1);
        for (char c : id) {
            if (std::isupper(static_cast<unsigned char>(c)) && !words.back().empty()) words.emplace_back();
            words.back() += char(std::tolower(static_cast<unsigned char>(c)));
        }
        rooms.push_back(words);
    }
    return rooms;
}

/// Whether an English phrase names a room: word for word, a possessive "'s" dropped and the
/// room's word starting with the phrase's ("actress's ward" is actressesWard, "cable car"
/// cablewayCar, "café" cafeBW).
bool namesRoom(const std::string& phrase, const std::vector<std::vector<std::string>>& rooms) {
    std::vector<std::string> words;
    std::string word;
    for (char c : lower(phrase) + " ") {
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else if (c == '\'') {
            word += '\'';
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            word += c;
        }
    }
    for (auto& w : words) {
        if (const auto at = w.find('\''); at != std::string::npos) w.resize(at);
    }
    words.erase(std::remove(words.begin(), words.end(), "the"), words.end());
    for (const auto& room : rooms) {
        if (room.size() != words.size()) continue;
        bool all = true;
        for (std::size_t i = 0; i < words.size() && all; ++i)
            all = !words[i].empty() && room[i].rfind(words[i], 0) == 0;
        if (all) return true;
    }
    return false;
}

struct Marked {
    std::vector<std::string> bold, italic;
};

/// The bold and the italic phrases of every page paragraph of a guide document.
Marked markedPhrases(const pugi::xml_document& guide) {
    Marked out;
    for (auto li : guide.select_nodes("/xml/guide/chapter/page//li")) {
        for (const auto& run : GuidePages::readParagraph(li.node())) {
            const std::string text = trimmed(run.text);
            if (text.empty()) continue;
            if (run.bold) out.bold.push_back(text);
            if (run.italic) out.italic.push_back(text);
        }
    }
    return out;
}

std::vector<std::string> unknownItems(const Marked& marked, const std::set<std::string>& names) {
    std::vector<std::string> unknown;
    for (const auto& phrase : marked.bold)
        if (!names.count(lower(phrase))) unknown.push_back(phrase);
    return unknown;
}

std::vector<std::string> unknownRooms(const Marked& marked, const std::vector<std::vector<std::string>>& rooms) {
    std::vector<std::string> unknown;
    for (const auto& phrase : marked.italic)
        if (!namesRoom(phrase, rooms)) unknown.push_back(phrase);
    return unknown;
}

}  // namespace

TEST(GuideNamesTest, everyMarkedNameOfTheSampleGuideIsAnItemOrARoomOfTheSample) {
    const auto rooms = mapRooms();
    ASSERT_GT(rooms.size(), 30u);
    for (const std::string prefix : {"", "FR/", "DE/"}) {
        SCOPED_TRACE(prefix + "guide.xml");
        pugi::xml_document guide;
        ASSERT_TRUE(guide.load_file((kSample + "basegame/xml/strings/" + prefix + "guide.xml").c_str()));
        const Marked marked = markedPhrases(guide);
        // The walkthrough names its items; a guide with none marked would pass unread.
        EXPECT_GT(marked.bold.size(), 40u);
        EXPECT_EQ(unknownItems(marked, itemNames(prefix)), std::vector<std::string>{});
        if (prefix.empty()) {
            EXPECT_GT(marked.italic.size(), 20u);
            EXPECT_EQ(unknownRooms(marked, rooms), std::vector<std::string>{});
        }
    }
}

TEST(GuideNamesTest, aNameTheSampleDoesNotHaveIsReported) {
    pugi::xml_document guide;
    ASSERT_TRUE(guide.load_string(
        "<xml><guide><chapter><page><ul>"
        "<li>In the <i>cable car</i>, take the <b>lockpick</b> and the <b>gem on the seat</b>.</li>"
        "<li>On the <i>porch</i> and in the <i>actress's ward</i>, then up to the <i>attic stairs</i>.</li>"
        "<li>The <b>Small wrench</b> opens the car's door; the <b>lamp</b> does not exist.</li>"
        "<li>L'<b>Éponge</b> et l'<b>épée</b>.</li>"
        "</ul></page></chapter></guide></xml>"));
    const Marked marked = markedPhrases(guide);
    EXPECT_EQ(unknownItems(marked, itemNames("")),
              (std::vector<std::string>{"gem on the seat", "lamp", "Éponge", "épée"}));
    EXPECT_EQ(unknownRooms(marked, mapRooms()), std::vector<std::string>{"attic stairs"});
    // Another language's name is no name of this one; an accented capital is the same name.
    EXPECT_EQ(unknownItems(marked, itemNames("FR/")),
              (std::vector<std::string>{"lockpick", "gem on the seat", "Small wrench", "lamp"}));
}
