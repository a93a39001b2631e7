// The sample world as the game reads it: the room list, the room files stored under the
// locations' ids and the rooms' packages, whose clips the room files' items name.

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "basegame/script/ui/dialogs/GameMapDlg.h"
#include "platform/assets/AssetPackage.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"

namespace {

const std::string kContent = HOPA_SAMPLE_CONTENT "/";

struct Entry {
    std::string id, swfPath, className;
    bool minigame = false;
};

class SampleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.load_file((kContent + "config.xml").c_str()));
        game = config.child("config").child("resources").child("game").child("xmls");
        ASSERT_TRUE(game);
        ASSERT_TRUE(read("gameConfig", rooms));
        for (pugi::xml_node node : rooms.document_element().children()) {
            std::string element = node.name();
            if (element != "room" && element != "minigame") continue;
            entries.push_back({node.attribute("id").value(), node.attribute("swfPath").value(),
                               node.attribute("class").value(), element == "minigame"});
        }
    }

    /// The document the game phase stores under `name`.
    bool read(const std::string& name, pugi::xml_document& doc) const {
        pugi::xml_node xml = game.find_child_by_attribute("xml", "name", name.c_str());
        return xml && doc.load_file((kContent + xml.attribute("url").value()).c_str());
    }
    bool registered(const std::string& id) const {
        for (const auto& e : entries)
            if (e.id == id) return true;
        return false;
    }
    const Entry* entry(const std::string& id) const {
        for (const auto& e : entries)
            if (e.id == id) return &e;
        return nullptr;
    }

    /// A room of either list as the game builds it: its list entry, its room file and its scene.
    struct BuiltRoom {
        pugi::xml_node entry;
        const pugi::xml_document& roomFile;
        std::shared_ptr<platform::DisplayObjectContainer> scene;
    };
    /// Calls `visit` for every room of the base game's and the chapter's lists that has a package
    /// (the test location left out); a room whose file or package does not load fails the test.
    void forEachBuiltRoom(const std::function<void(const BuiltRoom&)>& visit) const {
        pugi::xml_node chapter =
            config.child("config").child("resources").child("game").child("brimwald").child("xmls");
        pugi::xml_document chapterRooms;
        pugi::xml_node chapterList = chapter.find_child_by_attribute("xml", "name", "gameConfig");
        ASSERT_TRUE(chapterList && chapterRooms.load_file((kContent + chapterList.attribute("url").value()).c_str()));
        for (const auto& [documents, list] :
             {std::pair{game, rooms.document_element()}, std::pair{chapter, chapterRooms.document_element()}})
            for (pugi::xml_node entry : list.children()) {
                const std::string id = entry.attribute("id").value(), swf = entry.attribute("swfPath").value();
                if (swf.empty() || swf == "basegame/res/rooms/testLocation.zip") continue;
                SCOPED_TRACE(id);
                pugi::xml_node url = documents.find_child_by_attribute("xml", "name", id.c_str());
                pugi::xml_document roomFile;
                ASSERT_TRUE(url && roomFile.load_file((kContent + url.attribute("url").value()).c_str()));
                auto package = platform::AssetPackage::load(kContent + swf);
                auto scene =
                    package ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->content()) : nullptr;
                ASSERT_TRUE(scene) << swf;
                visit({entry, roomFile, scene});
            }
    }

    pugi::xml_document config, rooms;
    pugi::xml_node game;
    std::vector<Entry> entries;
};

std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, by);) out.push_back(part);
    return out;
}

std::shared_ptr<platform::DisplayObject> childByPath(const std::shared_ptr<platform::DisplayObject>& root,
                                                     const std::string& path) {
    std::shared_ptr<platform::DisplayObject> at = root;
    for (const auto& step : split(path, '.')) {
        auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
        at = container ? container->getChildByName(step) : nullptr;
        if (!at) return nullptr;
    }
    return at;
}

bool hasLabel(const platform::MovieClip& clip, const std::string& name) {
    for (const auto& label : clip.currentLabels())
        if (label.name == name) return true;
    return false;
}

bool endsWithD(const std::string& name) {
    return name.size() > 2 && name[name.size() - 2] == '_' && (name.back() == 'D' || name.back() == 'd');
}

}  // namespace

TEST_F(SampleWorld, theRoomListOpensWithTheDeveloperRoomsAndStartsInARoom) {
    ASSERT_EQ(std::string(rooms.document_element().name()), "rooms");
    ASSERT_GE(entries.size(), 4u);
    const std::vector<std::string> developer = {"MINIGAMES", "PUZZLE_FRAMES", "VIDEOS", "HIDDEN_OBJECTS"};
    for (size_t i = 0; i < developer.size(); ++i) {
        EXPECT_EQ(entries[i].id, developer[i]);
        EXPECT_EQ(entries[i].swfPath, "basegame/res/rooms/testLocation.zip") << entries[i].id;
    }
    const Entry* start = entry(rooms.document_element().attribute("default").value());
    ASSERT_TRUE(start) << "the default names no location";
    // A room, though listed with the minigames so that the older records keep their numbers.
    EXPECT_EQ(start->swfPath.find("/minigames/"), std::string::npos) << start->id;
    const Entry* book = entry("mgBook");
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->minigame);

    std::set<std::string> ids;
    for (const auto& e : entries) {
        EXPECT_TRUE(ids.insert(e.id).second) << e.id << " is listed twice";
        EXPECT_FALSE(e.swfPath.empty()) << e.id;
        EXPECT_FALSE(e.className.empty()) << e.id;
    }
}

// Every location's room file is stored under its id, and music is named for known locations only.
TEST_F(SampleWorld, everyLocationHasItsRoomFile) {
    for (const auto& e : entries) {
        pugi::xml_document room;
        ASSERT_TRUE(read(e.id, room)) << "no room file stored under \"" << e.id << "\"";
        EXPECT_EQ(std::string(room.document_element().name()), "items") << e.id;
    }
    pugi::xml_document music;
    ASSERT_TRUE(read("musicPlaylists", music));
    for (pugi::xml_node p : music.document_element().children("p"))
        EXPECT_TRUE(registered(p.attribute("id").value())) << "a playlist for " << p.attribute("id").value();
}

// What the room files name: target locations, items of the same room (or, written room.item, of
// another room), sounds of the table.
TEST_F(SampleWorld, theRoomFilesNameWhatExists) {
    auto otherRoomHas = [this](const std::string& id, const std::string& item) {
        pugi::xml_document other;
        if (!registered(id) || !read(id, other)) return false;
        for (pugi::xml_node group : other.document_element().children())
            for (pugi::xml_node node : group.children("item"))
                if (item == node.attribute("name").value()) return true;
        return false;
    };
    for (const auto& e : entries) {
        pugi::xml_document room;
        ASSERT_TRUE(read(e.id, room)) << e.id;
        std::set<std::string> names;
        for (pugi::xml_node group : room.document_element().children())
            for (pugi::xml_node item : group.children("item")) names.insert(item.attribute("name").value());
        if (pugi::xml_node ambient = room.document_element().child("ambientSound")) {
            EXPECT_TRUE(puzzleAdventure::tools::SoundConstants::findSoundName(ambient.attribute("name").value()))
                << e.id << ": ambient sound " << ambient.attribute("name").value();
        }
        for (pugi::xml_node group : room.document_element().children())
            for (pugi::xml_node item : group.children("item")) {
                const std::string where = e.id + "." + item.attribute("name").value();
                EXPECT_FALSE(std::string(item.attribute("class").value()).empty()) << where;
                if (pugi::xml_node target = item.child("target")) {
                    EXPECT_TRUE(registered(target.text().get())) << where << " leads to " << target.text().get();
                }
                for (pugi::xml_node action : item.child("onFound").children("action")) {
                    const std::string type = action.attribute("type").value();
                    const std::string target = action.attribute("target").value();
                    // Loading actions name a location, the others an item of the room.
                    if (type == "loadLocation" || type == "unloadThisLoadLocation")
                        EXPECT_TRUE(registered(target)) << where << " loads " << target;
                    else if (const auto dot = target.find('.'); dot != std::string::npos)
                        EXPECT_TRUE(otherRoomHas(target.substr(0, dot), target.substr(dot + 1)))
                            << where << " acts on " << target;
                    else EXPECT_TRUE(names.count(target)) << where << " acts on " << target;
                }
                for (pugi::xml_node itm : item.child("unlockableItems").children("itm"))
                    EXPECT_TRUE(names.count(itm.attribute("name").value()))
                        << where << " unlocks " << itm.attribute("name").value();
                for (pugi::xml_node state : item.children("state")) {
                    if (state.attribute("sound").empty()) continue;
                    EXPECT_TRUE(puzzleAdventure::tools::SoundConstants::findSoundName(state.attribute("sound").value()))
                        << where << ": " << state.attribute("sound").value();
                }
            }
    }
}

struct RoomArt {
    const char* id;
    bool showAndHide;  // a many-frame scene clip that fades in and out by its labels
};
void PrintTo(const RoomArt& art, std::ostream* os) { *os << art.id; }

class SampleRoomArt : public SampleWorld, public ::testing::WithParamInterface<RoomArt> {};

// The scene clip holds "room", every item's clip is found in it by its clip path, a stated
// item's clip carries its states' labels, and a decorative clip animates.
TEST_P(SampleRoomArt, thePackageHoldsTheRoomFilesClips) {
    const RoomArt art = GetParam();
    const Entry* e = entry(art.id);
    ASSERT_TRUE(e);
    auto package = platform::AssetPackage::load(kContent + e->swfPath);
    auto scene = std::dynamic_pointer_cast<platform::MovieClip>(package->content());
    ASSERT_TRUE(scene) << "the scene clip of " << e->swfPath;
    if (art.showAndHide) {
        ASSERT_TRUE(hasLabel(*scene, "show"));
        ASSERT_TRUE(hasLabel(*scene, "hide"));
        // "show" ends on the whole scene, "hide" on black: a point of the backdrop at each end.
        auto backdropAt = [&](int frame) {
            scene->gotoAndStop(frame);
            platform::BitmapData shot(1, 1, false, 0xFF000000);
            platform::Renderer::draw(*scene, shot, platform::Matrix::translation(-640, -20));
            return shot.getPixel32(0, 0) & 0xFFFFFF;
        };
        int hide = 0;
        for (const auto& label : scene->currentLabels())
            if (label.name == "hide") hide = label.frame;
        EXPECT_NE(backdropAt(hide - 1), 0u) << "the end of \"show\" is dark";
        EXPECT_EQ(backdropAt(scene->totalFrames()), 0u) << "the end of \"hide\" still shows the scene";
    } else {
        EXPECT_EQ(scene->totalFrames(), 1);
    }
    auto room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
    ASSERT_TRUE(room);

    int decorative = 0;
    for (int i = 0; i < room->numChildren(); ++i) {
        auto child = room->getChildAt(i);
        if (!endsWithD(child->name())) continue;
        ++decorative;
        // Its own timeline rests on frame 1 after every pause and resume; the loop inside plays.
        auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
        auto loop = clip && clip->numChildren() > 0
                        ? std::dynamic_pointer_cast<platform::MovieClip>(clip->getChildAt(0))
                        : nullptr;
        EXPECT_TRUE(loop && loop->totalFrames() > 1) << child->name() << " holds no loop that animates";
    }
    EXPECT_EQ(decorative, 1);

    pugi::xml_document roomFile;
    ASSERT_TRUE(read(art.id, roomFile));
    for (pugi::xml_node group : roomFile.document_element().children())
        for (pugi::xml_node item : group.children("item")) {
            std::string path = item.attribute("movName").value();
            if (path.empty()) path = item.attribute("name").value();
            if (path == "BACK") path = "back";  // as the engine binds it
            auto clip = std::dynamic_pointer_cast<platform::MovieClip>(childByPath(room, path));
            ASSERT_TRUE(clip) << art.id << ": no clip \"" << path << "\" in the room clip";
            for (pugi::xml_node state : item.children("state"))
                EXPECT_TRUE(hasLabel(*clip, state.attribute("label").value()))
                    << path << " lacks the label " << state.attribute("label").value();
        }
}

// Items choose their cursor as the pointer rolls over them: nothing of the scene drawn over the
// room, seen or not (a faded-out shade), may take the pointer from them once the scene shows.
TEST_P(SampleRoomArt, thePointerReachesEveryItemOfTheSceneAtRest) {
    const RoomArt art = GetParam();
    const Entry* e = entry(art.id);
    ASSERT_TRUE(e);
    auto package = platform::AssetPackage::load(kContent + e->swfPath);
    auto scene = std::dynamic_pointer_cast<platform::MovieClip>(package->content());
    ASSERT_TRUE(scene);
    int rest = 1;
    for (const auto& label : scene->currentLabels())
        if (label.name == "hide") rest = label.frame - 1;
    scene->gotoAndStop(rest);
    platform::Stage stage(1280, 800);
    stage.addChild(scene);
    platform::InputRouter input(stage);
    auto room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
    ASSERT_TRUE(room);

    pugi::xml_document roomFile;
    ASSERT_TRUE(read(art.id, roomFile));
    for (pugi::xml_node group : roomFile.document_element().children())
        for (pugi::xml_node item : group.children("item")) {
            std::string path = item.attribute("movName").value();
            if (path.empty()) path = item.attribute("name").value();
            if (path == "BACK") path = "back";
            auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(childByPath(room, path));
            if (!clip || !clip->visible()) continue;
            // A point the item draws, the middle of its hit zone where it has one.
            auto hit = clip->getChildByName("hit");
            const platform::DisplayObject& area = hit ? *hit : *clip;
            const platform::Rectangle box = area.getBounds(&stage);
            double x = box.x + box.width / 2, y = box.y + box.height / 2;
            for (int step = 1; step < 16 && !area.hitTestPoint(x, y, true); ++step) {
                x = box.x + box.width * ((step * 7) % 16 + 0.5) / 16;
                y = box.y + box.height * ((step * 5) % 16 + 0.5) / 16;
            }
            if (!area.hitTestPoint(x, y, true)) continue;
            const platform::DisplayObject* target = input.targetAt(x, y);
            bool inRoom = false;
            for (const platform::DisplayObject* n = target; n && !inRoom; n = n->parent()) inRoom = n == room.get();
            EXPECT_TRUE(inRoom) << art.id << ": the pointer at the middle of \"" << path << "\" reaches \""
                                << (target ? target->name() : std::string()) << "\" of the scene";
        }
}

INSTANTIATE_TEST_SUITE_P(Rooms, SampleRoomArt,
                         ::testing::Values(RoomArt{"hallway", false}, RoomArt{"study", false}, RoomArt{"landing", true},
                                           RoomArt{"MINIGAMES", false}, RoomArt{"hoAttic", false},
                                           RoomArt{"hoCellar", false}, RoomArt{"hoWorkshop", false},
                                           RoomArt{"hoCupboard", false}),
                         [](const auto& info) { return std::string(info.param.id); });

// The tutorial and the triggers name what the sample has: rooms of the list, items of their
// room files, bubbles of the package "tutorial", texts in all three languages, and goals with
// a text; the event ids run from 0 without a gap, but for the map's legend.
TEST_F(SampleWorld, theTutorialAndTheTriggersNameWhatExists) {
    pugi::xml_document events, goals, book, videoList;
    ASSERT_TRUE(videoList.load_file((kContent + "basegame/xml/videosConfig.xml").c_str()));
    pugi::xml_node videos = videoList.document_element();
    ASSERT_TRUE(read("tutorialEvents", events));
    ASSERT_TRUE(read("goalsEvents", goals));
    ASSERT_TRUE(read("bookEvents", book));
    auto package = platform::AssetPackage::load(kContent + "tutorial.zip");
    ASSERT_TRUE(package);
    std::vector<pugi::xml_document> tables(3);
    const char* languages[] = {"", "FR/", "DE/"};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(tables[i].load_file((kContent + "basegame/xml/strings/" + languages[i] + "stringsSE.xml").c_str()))
            << languages[i];
    std::set<std::string> items;
    for (const auto& e : entries) {
        pugi::xml_document room;
        if (!read(e.id, room)) continue;
        for (const pugi::xpath_node& item : room.select_nodes("//item"))
            items.insert(item.node().attribute("name").value());
    }
    std::set<int> ids;
    for (pugi::xml_node kind : events.document_element().children())
        for (pugi::xml_node item : kind.children("item")) {
            const std::string id = item.attribute("eventId").value();
            SCOPED_TRACE("event " + id);
            EXPECT_TRUE(ids.insert(std::stoi(id)).second);
            const std::string location = item.attribute("location").value(), kindName = kind.name(),
                              key = item.attribute("eventItemName").value(),
                              movie = item.attribute("bubbleMovieName").value();
            if (!location.empty()) {
                EXPECT_TRUE(registered(location)) << location;
            }
            if (kindName == "locationVisit" || kindName == "locationFinish") {
                EXPECT_TRUE(registered(key)) << key;
            }
            if (kindName == "itemFound") {
                EXPECT_TRUE(items.count(key)) << key;
            }
            if (!movie.empty()) {
                EXPECT_TRUE(package->hasSymbol(movie)) << movie;
            }
            for (const char* attribute : {"messageStringId", "messageStringIdAM"}) {
                const std::string text = item.attribute(attribute).value();
                if (text.empty()) continue;
                for (int i = 0; i < 3; ++i)
                    EXPECT_TRUE(tables[i].document_element().child("tutorialString").child(text.c_str()))
                        << text << " in " << languages[i];
            }
        }
    // The map asks for its legend's bubble by the id the game gives it, beyond the rest.
    const auto legend = static_cast<int>(basegame::script::ui::dialogs::GameMapDlg::LEGEND_EVENT);
    EXPECT_TRUE(events.select_node(
        ("//manualEvent/item[@eventItemName='legend' and @eventId='" + std::to_string(legend) + "']").c_str()));
    ids.erase(legend);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size()) - 1);
    // Both games read the one goals file; a chapter room's goals are the chapter's goal texts.
    pugi::xml_document chapterRooms;
    ASSERT_TRUE(chapterRooms.load_file((kContent + "Brimwald/xml/gameConfig.xml").c_str()));
    const auto inChapter = [&chapterRooms](const std::string& id) {
        for (pugi::xml_node node : chapterRooms.document_element().children())
            if (id == node.attribute("id").value()) return true;
        return false;
    };
    for (const char* rows : {"//location", "//item"})
        for (const pugi::xpath_node& found : goals.select_nodes(rows)) {
            pugi::xml_node row = found.node();
            const std::string room = row.attribute(std::string(rows) == "//item" ? "locationId" : "id").value();
            SCOPED_TRACE(room);
            // A film's row names the film, not a room.
            if (std::string(row.parent().name()) == "videoFinished")
                EXPECT_TRUE(videos.find_child_by_attribute("video", "id", room.c_str()));
            else EXPECT_TRUE(registered(room) || inChapter(room));
            const char* table = inChapter(room) ? "goalsStringBW" : "goalsString";
            for (const char* list : {"addedGoalId", "deletedGoalId"})
                for (const auto& goal : split(row.attribute(list).value(), ','))
                    for (int i = 0; i < 3; ++i)
                        EXPECT_TRUE(tables[i].document_element().child(table).child("goals").find_child_by_attribute(
                            "item", "id", goal.c_str()))
                            << goal << " in " << languages[i] << table;
        }
    for (pugi::xml_node location : book.document_element().child("locationEntered").children("location"))
        EXPECT_TRUE(registered(location.attribute("id").value())) << location.attribute("id").value();
}

// The story's whitebox in both room lists, the base game's and the chapter's: each room, close-up
// and minigame (not a scene, which plays a scene's own art, nor a developer menu) has its room file
// stored under its id, a package whose clip "room" holds each item's clip by its clip path with
// its states' labels, and hot spots that lead to locations of its own list.
TEST_F(SampleWorld, theStoryRoomsOfBothListsHoldTheirRoomFilesClips) {
    pugi::xml_node chapter = config.child("config").child("resources").child("game").child("brimwald").child("xmls");
    ASSERT_TRUE(chapter);
    pugi::xml_document chapterRooms;
    pugi::xml_node chapterList = chapter.find_child_by_attribute("xml", "name", "gameConfig");
    ASSERT_TRUE(chapterList && chapterRooms.load_file((kContent + chapterList.attribute("url").value()).c_str()));
    EXPECT_TRUE(std::string(rooms.document_element().attribute("default").value()) == "cablewayCar");
    EXPECT_TRUE(std::string(chapterRooms.document_element().attribute("default").value()) == "hillBW");
    struct List {
        pugi::xml_node documents, rooms;
    };
    int checked = 0;
    for (const List& list : {List{game, rooms.document_element()}, List{chapter, chapterRooms.document_element()}}) {
        std::set<std::string> ids;
        for (pugi::xml_node entry : list.rooms.children()) ids.insert(entry.attribute("id").value());
        for (pugi::xml_node entry : list.rooms.children()) {
            const std::string id = entry.attribute("id").value(), swf = entry.attribute("swfPath").value();
            if (!entry.attribute("viewClass").empty() || swf == "basegame/res/rooms/testLocation.zip") continue;
            SCOPED_TRACE(id);
            pugi::xml_node url = list.documents.find_child_by_attribute("xml", "name", id.c_str());
            pugi::xml_document roomFile;
            ASSERT_TRUE(url && roomFile.load_file((kContent + url.attribute("url").value()).c_str()));
            auto package = platform::AssetPackage::load(kContent + swf);
            auto scene =
                package ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->content()) : nullptr;
            ASSERT_TRUE(scene) << swf;
            auto room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
            ASSERT_TRUE(room) << swf;
            for (pugi::xml_node group : roomFile.document_element().children())
                for (pugi::xml_node item : group.children("item")) {
                    std::string path = item.attribute("movName").value();
                    if (path.empty()) path = item.attribute("name").value();
                    if (path == "BACK") path = "back";  // as the engine binds it
                    auto clip = std::dynamic_pointer_cast<platform::MovieClip>(childByPath(room, path));
                    ASSERT_TRUE(clip) << "no clip \"" << path << "\" in " << swf;
                    for (pugi::xml_node state : item.children("state"))
                        EXPECT_TRUE(hasLabel(*clip, state.attribute("label").value()))
                            << path << " lacks the label " << state.attribute("label").value();
                    if (pugi::xml_node target = item.child("target")) {
                        EXPECT_TRUE(ids.count(target.text().get())) << path << " leads to " << target.text().get();
                    }
                }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

// Clips that a close-up's code finds by name in its picture though its room file holds no item
// of them: the safe's four dials with a label per position, the keys stash's nine keys.
TEST_F(SampleWorld, theCloseUpsHoldTheClipsTheirCodeFindsByName) {
    struct Clips {
        const char* id;
        const char* prefix;
        int first, last;
        std::vector<std::string> labels;
        int frames;  // the dial's turn back from its last position adds a frame
    };
    std::vector<std::string> dial;
    for (int i = 1; i <= 11; ++i) dial.push_back("act_" + std::to_string(i));
    for (const Clips& c :
         {Clips{"pfSafe", "arrow", 0, 3, dial, 12}, Clips{"pfKeysStash", "button", 1, 9, {"initial", "act_2"}, 2}}) {
        SCOPED_TRACE(c.id);
        const Entry* e = entry(c.id);
        ASSERT_TRUE(e);
        auto package = platform::AssetPackage::load(kContent + e->swfPath);
        auto scene =
            package ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->content()) : nullptr;
        ASSERT_TRUE(scene);
        for (int i = c.first; i <= c.last; ++i) {
            const std::string name = c.prefix + std::to_string(i);
            auto clip =
                std::dynamic_pointer_cast<platform::MovieClip>(childByPath(scene->getChildByName("room"), name));
            ASSERT_TRUE(clip) << name;
            for (const auto& label : c.labels) EXPECT_TRUE(hasLabel(*clip, label)) << name << " lacks " << label;
            EXPECT_EQ(clip->totalFrames(), c.frames) << name;
        }
    }
}

// The clips in an item's picture that the code writes texts into: a letter's or a note's field,
// a card holder's document, a folder's photo caption.
TEST_F(SampleWorld, theItemsHoldTheTextFieldsTheirCodeWrites) {
    struct Field {
        const char *package, *path;  // a room's package under basegame/res/rooms/, a path in its room clip
    };
    for (const Field& f :
         {Field{"diningRoom", "cardHolder.textField.txt"}, Field{"backyard", "cardHolder2.textField.txt"},
          Field{"livingRoom", "lidiaPoster.fieldTxt.txt"}, Field{"agentsWard", "letter4.fieldTxt.txt1"},
          Field{"puzzleFrames/pfTableOffice", "letter2.textField.txt"},
          Field{"puzzleFrames/pfTable", "letter1.fieldTxt.txt"},
          Field{"puzzleFrames/pfRouses", "rousesContainer.textField.txt"},
          Field{"puzzleFrames/pfStash", "folder2.PhotoTxt.txt"}, Field{"puzzleFrames/pfStash", "folder.fieldTxt.txt"},
          Field{"puzzleFrames/pfTree", "note2.fieldTxt.txt"}}) {
        SCOPED_TRACE(std::string(f.package) + ": " + f.path);
        auto package = platform::AssetPackage::load(kContent + "basegame/res/rooms/" + f.package + ".zip");
        auto scene =
            package ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->content()) : nullptr;
        ASSERT_TRUE(scene);
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(childByPath(scene->getChildByName("room"), f.path)));
    }
}

namespace {

/// The bounds of a node of a package's clip, in that clip's own space.
platform::Rectangle boundsIn(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
    auto node = childByPath(root, path);
    return node ? node->getBounds(root.get()) : platform::Rectangle{};
}

bool within(const platform::Rectangle& inner, const platform::Rectangle& outer) {
    return !inner.isEmpty() && inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

// What shows of a scene or dialog drawn for 1280 × 800: the middle 1024 columns, the bottom 768 rows.
const platform::Rectangle kShown{128, 32, 1024, 768};

}  // namespace

// A close-up stands in its frame's window over the room: its way back (the arrow and its caption)
// lies inside that window, not over the frame's edge.
TEST_F(SampleWorld, everyCloseUpsWayBackLiesInsideItsFrame) {
    const platform::Rectangle window{341, 146, 600, 450};
    int checked = 0;
    for (const Entry& e : entries) {
        if (e.id.rfind("pf", 0) != 0) continue;
        auto package = platform::AssetPackage::load(kContent + e.swfPath);
        ASSERT_TRUE(package) << e.swfPath;
        auto scene = package->content();
        if (!childByPath(scene, "room.back")) continue;
        ++checked;
        const platform::Rectangle back = boundsIn(scene, "room.back");
        EXPECT_TRUE(within(back, window))
            << e.id << ": the way back spans " << back.x << "," << back.y << " " << back.width << "x" << back.height;
    }
    EXPECT_GT(checked, 30);
}

// The dialogs over the running game as a player sees them: the item dialog's panel hides the room
// (opaque) and it carries no name tag of its own; the journal's book stands in the middle of what
// shows, its way out clear of its pages.
TEST(SampleDialogArt, theItemDialogAndTheJournalSitWhereAPlayerReadsThem) {
    auto info = platform::AssetPackage::load(kContent + "itemInfo.zip");
    ASSERT_TRUE(info);
    for (const char* symbol : {"dlg_itemInfo", "bw_dlg_itemInfo"}) {
        SCOPED_TRACE(symbol);
        auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(info->instantiate(symbol));
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->getChildByName("screenName"));
        auto panel = clip->getChildByName("panel");
        ASSERT_TRUE(panel);
        // Drawn without its shade on a clear sheet, the panel's inside beside the picture is opaque.
        clip->getChildByName("shade")->setVisible(false);
        const platform::Rectangle at = panel->getBounds(clip.get());
        platform::BitmapData shot(1, 1, true, 0x00000000);
        platform::Renderer::draw(*clip, shot, platform::Matrix::translation(-(at.x + 12), -(at.y + at.height / 2)));
        EXPECT_EQ(shot.getPixel32(0, 0) >> 24, 0xFFu) << "the room shows through the panel";
    }

    auto book = platform::AssetPackage::load(kContent + "basegame/res/rooms/minigames/book.zip");
    ASSERT_TRUE(book);
    auto scene = book->content();
    ASSERT_TRUE(scene);
    const platform::Rectangle cover = boundsIn(scene, "bgBW");
    EXPECT_NEAR(cover.x + cover.width / 2, kShown.x + kShown.width / 2, 2);
    EXPECT_TRUE(within(boundsIn(scene, "shade"), platform::Rectangle{0, 0, 1280, 800}));
    EXPECT_TRUE(within(kShown, boundsIn(scene, "shade"))) << "the shade leaves part of the window uncovered";
    const platform::Rectangle close = boundsIn(scene, "room.btnClose");
    EXPECT_TRUE(within(close, kShown));
    for (const char* page : {"storyPages.spinningContent.pageLeft", "storyPages.spinningContent.pageRight"})
        EXPECT_FALSE(close.intersects(boundsIn(scene, page))) << "the way out stands on " << page;
}

namespace {

/// A package's symbol as the game makes it.
std::shared_ptr<platform::DisplayObject> symbolOf(const std::string& package, const std::string& symbol) {
    auto loaded = platform::AssetPackage::load(kContent + package);
    return loaded ? loaded->instantiate(symbol) : nullptr;
}

std::string describe(const platform::Rectangle& r) {
    std::ostringstream out;
    out << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return out.str();
}

}  // namespace

// What the game lays over every location, in the layout's space: the message bar (scaled from
// the art's size to the layout's, at the top) and the tutorial's skip button just below it.
// No room, close-up, scene or minigame of either list has a spot or an item under them; a
// decoration that takes no taps may lie there, but not over a spot.
TEST_F(SampleWorld, theMessageBarAndTheSkipButtonCoverNoSpot) {
    using puzzleAdventure::gamePanel::GamePanelLogic;
    using puzzleAdventure::gamePanel::TutorialMgr;
    using puzzleAdventure::locations::GameFlowMgr;
    const platform::Point layout = sdk::managers::PlayerInteractionMgr::GetInstance().originalGameSize();
    const platform::Point art = sdk::managers::SettingsMgr::GetInstance().initialGameSize();
    auto bar = symbolOf("gamePanel.zip", GamePanelLogic::HINT_PANEL_SYMBOL);
    auto skip = symbolOf("tutorial.zip", TutorialMgr::SKIP_SYMBOL);
    ASSERT_TRUE(bar && skip);
    // Both stand in the game's layer, which is the layout's space.
    auto layer = std::make_shared<platform::Sprite>();
    layer->addChild(bar);
    layer->addChild(skip);
    bar->setScale(layout.x / art.x);
    bar->setY(0);
    skip->setPosition(TutorialMgr::SKIP_X, bar->y() + bar->height());
    const struct {
        const char* name;
        platform::Rectangle box;
    } covers[] = {{"the message bar", bar->getBounds(layer.get())}, {"the skip button", skip->getBounds(layer.get())}};
    for (const auto& cover : covers) ASSERT_FALSE(cover.box.isEmpty()) << cover.name;

    int checked = 0;
    forEachBuiltRoom([&](const BuiltRoom& built) {
        pugi::xml_node entry = built.entry;
        const pugi::xml_document& roomFile = built.roomFile;
        const auto& scene = built.scene;
        const std::string swf = entry.attribute("swfPath").value();
        auto room = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"));
        ASSERT_TRUE(room) << swf;
        // The scene as the location layer shows it in the layout.
        auto toLayout = [&](platform::Rectangle r) {
            r.x += GameFlowMgr::LAYER_X;
            r.y += GameFlowMgr::LAYER_Y;
            return r;
        };
        std::vector<std::pair<std::string, platform::Rectangle>> spots, decorations;
        for (const pugi::xpath_node& found : roomFile.select_nodes("//item")) {
            std::string path = found.node().attribute("movName").value();
            if (path.empty()) path = found.node().attribute("name").value();
            if (path == "BACK") path = "back";  // as the engine binds it
            if (auto clip = childByPath(room, path)) spots.emplace_back(path, toLayout(clip->getBounds(scene.get())));
        }
        // A find-list scene's objects come from its lists as well: every clip of its room is one.
        const bool findList = std::string(entry.attribute("viewClass").value()).find("HiddenObj") != std::string::npos;
        for (int i = 0; i < room->numChildren(); ++i) {
            auto child = room->getChildAt(i);
            if (endsWithD(child->name()))
                decorations.emplace_back(child->name(), toLayout(child->getBounds(scene.get())));
            else if (findList) spots.emplace_back(child->name(), toLayout(child->getBounds(scene.get())));
        }
        for (const auto& cover : covers) {
            for (const auto& [name, box] : spots)
                EXPECT_FALSE(box.intersects(cover.box)) << name << " (" << describe(box) << ") lies under "
                                                        << cover.name << " (" << describe(cover.box) << ")";
            for (const auto& [name, box] : decorations) {
                if (!box.intersects(cover.box)) continue;
                for (const auto& [spot, at] : spots)
                    EXPECT_FALSE(box.intersects(at))
                        << "the decoration " << name << " under " << cover.name << " covers " << spot;
            }
        }
        ++checked;
    });
    EXPECT_GT(checked, 100);
}

// A minigame lowers its way back by half its height while the bar is hidden (the panel stays):
// lowered, the arrow and its caption end above the panel, where a tap reaches all of it.
TEST_F(SampleWorld, everyMinigamesWayBackLoweredStaysAboveThePanel) {
    using puzzleAdventure::locations::GameFlowMgr;
    constexpr double kPanelTop = 646;  // the panel's top edge in the layout, as the game places it
    int checked = 0;
    forEachBuiltRoom([&](const BuiltRoom& built) {
        const std::string id = built.entry.attribute("id").value();
        if (id.rfind("mg", 0) != 0 || id == GameFlowMgr::BOOK_ID) return;
        auto back = childByPath(built.scene, "room.back");
        if (!back) return;
        platform::Rectangle box = back->getBounds(built.scene.get());
        box.y += GameFlowMgr::LAYER_Y + box.height / 2;
        EXPECT_LE(box.bottom(), kPanelTop) << id << ": lowered, the way back spans " << describe(box);
        ++checked;
    });
    EXPECT_GT(checked, 5);
}
