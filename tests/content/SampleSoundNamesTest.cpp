// Every sound the sample can ask for has a file: the names the game's code plays, the
// identifiers and names the sample's documents write, and the sounds on the packages' clip
// frames. A name resolves through the sound list (xml/sound.xml, whose file must exist) or a
// sound symbol of a package. Read from the committed content, so a sound list entry whose
// file was never made fails here and not in a player's log.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "basegame/script/ui/controls/ButtonPower.h"
#include "basegame/script/ui/dialogs/OptionsDlg.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SoundData.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/items/DragableItem.h"
#include "puzzleAdventure/items/FindableItem.h"
#include "puzzleAdventure/items/HiddenObjItem.h"
#include "puzzleAdventure/items/MovedToInventoryItem.h"
#include "puzzleAdventure/locations/TopSecretLocationLogic.h"
#include "puzzleAdventure/tools/SoundConstants.h"

namespace fs = std::filesystem;
using puzzleAdventure::tools::SoundConstants;

namespace {

const fs::path kSample = fs::path(HOPA_TEST_DATA) / ".." / ".." / "content" / "sample";

// A sound asked for and where it comes from, for the failure message.
struct Wanted {
    std::string name, where;
};

class SampleSounds : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document list;
        ASSERT_TRUE(list.load_file((kSample / "xml" / "sound.xml").c_str()));
        for (const char* part : {"music_list", "sfx_list"})
            for (pugi::xml_node entry : list.document_element().child(part).children("sound"))
                listed[entry.attribute("name").value()] = entry.attribute("url").value();
        for (const auto& file : fs::recursive_directory_iterator(kSample / "packages")) {
            if (file.path().filename() != "package.xml") continue;
            pugi::xml_document manifest;
            ASSERT_TRUE(manifest.load_file(file.path().c_str())) << file.path();
            for (pugi::xml_node symbol : manifest.document_element().children("sound"))
                if (fs::is_regular_file(file.path().parent_path() / symbol.attribute("file").value()))
                    symbols.insert(symbol.attribute("class").value());
            for (pugi::xpath_node frame : manifest.select_nodes("//clip/sound[@symbol]"))
                wanted.push_back({frame.node().attribute("symbol").value(), "a clip frame of " + file.path().string()});
        }
    }

    /// The identifier's sound name when it is a row of the table, else the text itself.
    static std::string nameOf(const std::string& identifier) {
        return SoundConstants::findSoundName(identifier).value_or(identifier);
    }

    /// What the documents below basegame/xml (string tables aside) ask for.
    void collectFromDocuments() {
        for (const auto& file : fs::recursive_directory_iterator(kSample / "basegame" / "xml")) {
            if (file.path().extension() != ".xml" || file.path().string().find("/strings/") != std::string::npos)
                continue;
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(file.path().c_str())) << file.path();
            const std::string where = fs::relative(file.path(), kSample).string();
            for (pugi::xpath_node at : doc.select_nodes("//@sound | //@soundLocation"))
                wanted.push_back({nameOf(at.attribute().value()), where + " (" + at.attribute().value() + ")"});
            for (pugi::xpath_node at : doc.select_nodes("//ambientSound/@name")) {
                const std::string id = at.attribute().value();
                EXPECT_TRUE(SoundConstants::findSoundName(id)) << where << ": ambient sound " << id << " is no row";
                wanted.push_back({nameOf(id), where + " (" + id + ")"});
            }
            for (pugi::xpath_node text : doc.select_nodes("//clickSound | //animationSound | //item/sound/*"))
                wanted.push_back({text.node().text().get(), where});
            // A playlist's tracks, joined by ",".
            for (pugi::xpath_node tracks : doc.select_nodes("//p/@tracks")) {
                std::string list = tracks.attribute().value();
                for (std::size_t from = 0; from <= list.size();) {
                    const std::size_t cut = std::min(list.find(',', from), list.size());
                    wanted.push_back({list.substr(from, cut - from), where + " (a playlist)"});
                    from = cut + 1;
                }
            }
            // A combination plays its result's name.
            for (pugi::xpath_node result : doc.select_nodes("//interactions/interaction/result"))
                wanted.push_back({result.node().text().get(), where + " (a combination's result)"});
            // A talking cutscene speaks "<room before>_anim<n>", one voice for each caption and its skip part.
            pugi::xml_node root = doc.document_element();
            if (const std::string before = root.attribute("prevLocation").value(); !before.empty()) {
                const auto labels = root.child("labels").select_nodes("label").size();
                for (std::size_t n = 1; n <= (labels + 1) / 2; ++n)
                    wanted.push_back({before + "_anim" + std::to_string(n), where + " (a voice)"});
            }
        }
    }

    /// An empty text when the name resolves, else why not.
    std::string problemOf(const std::string& name) const {
        if (name.empty()) return "an empty sound name";
        if (auto it = listed.find(name); it != listed.end())
            return fs::is_regular_file(kSample / it->second) ? "" : "its file " + it->second + " is missing";
        return symbols.count(name) ? "" : "no sound list entry or package sound named \"" + name + "\"";
    }

    std::map<std::string, std::string> listed;  // sound list: name → url below the content root
    std::set<std::string> symbols;              // package sound symbols whose file exists
    std::vector<Wanted> wanted;
};

}  // namespace

// Each file decodes (on a device nobody hears); an effect is short.
TEST_F(SampleSounds, everyListedSoundHasItsFile) {
    ASSERT_FALSE(listed.empty());
    platform::AudioOptions silent;
    silent.silentDevice = true;
    platform::AudioDevice::open(silent);
    for (const auto& [name, url] : listed) {
        ASSERT_TRUE(fs::is_regular_file(kSample / url)) << name << ": " << url;
        std::string error;
        auto sound = platform::SoundData::fromFile((kSample / url).string(), &error);
        ASSERT_TRUE(sound) << name << ": " << url << ": " << error;
        EXPECT_GT(sound->durationMs(), 0) << name;
        if (url.find("sounds/fx/") == 0) {
            EXPECT_LE(sound->durationMs(), 1000) << name << " is no short effect";
        }
    }
    platform::AudioDevice::close();
}

// The sounds that play whatever the content says: a find, a miss, the penalty, the hint, an
// item taken, its flight and its landing, the bar's paging, the menus' and cutscenes' buttons.
TEST_F(SampleSounds, theGamesOwnSoundsResolve) {
    const std::vector<std::string> played = {SoundConstants::SND0,
                                             SoundConstants::SND1,
                                             SoundConstants::SND4,
                                             SoundConstants::SND5,
                                             SoundConstants::SND10,
                                             SoundConstants::SND15,
                                             SoundConstants::SND16,
                                             SoundConstants::SND17,
                                             SoundConstants::SND18,
                                             SoundConstants::SND19,
                                             SoundConstants::SND21,
                                             SoundConstants::SND22,
                                             SoundConstants::SND23,
                                             SoundConstants::SND28,
                                             SoundConstants::SND29,
                                             SoundConstants::SND36,
                                             SoundConstants::SND46,
                                             puzzleAdventure::items::HiddenObjItem::CLICK_SOUND,
                                             puzzleAdventure::items::MovedToInventoryItem::PICKED_UP_SOUND,
                                             puzzleAdventure::ItemInfoDlg::CLOSE_SOUND,
                                             puzzleAdventure::items::FindableItem::SOUND_ON_FOUND,
                                             puzzleAdventure::items::DragableItem::DEFAULT_SOUND,
                                             puzzleAdventure::locations::TopSecretLocationLogic::OWN_TRACK,
                                             basegame::script::ui::controls::ButtonPower::OVER_SOUND,
                                             basegame::script::ui::dialogs::OptionsDlg::MUSIC_TEST,
                                             "item_picked_inventory",
                                             "prevClick",
                                             "nextClick",
                                             "button_mouse_over"};
    for (const auto& name : played) EXPECT_EQ(problemOf(name), "") << name;
}

TEST_F(SampleSounds, whatTheDocumentsAndClipsNameResolves) {
    collectFromDocuments();
    ASSERT_FALSE(wanted.empty());
    for (const auto& w : wanted) EXPECT_EQ(problemOf(w.name), "") << w.where;
}

// The check itself: an unknown name, a listed name without its file and an empty name fail.
TEST_F(SampleSounds, anUnresolvedNameIsReported) {
    listed["brokenEntry"] = "sounds/none-such.ogg";
    EXPECT_NE(problemOf("noSuchSound"), "");
    EXPECT_NE(problemOf("brokenEntry"), "");
    EXPECT_NE(problemOf(""), "");
    EXPECT_EQ(problemOf("SampleChime"), "") << "a package's sound symbol";
}
