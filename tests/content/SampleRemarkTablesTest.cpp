// What the sample's rooms look up on every entry has its entry, so that a plain walk logs no
// error: a stated item that remarks on entering a state has a remark state for each of its
// states, and a reverse scene's text-only list entry has a clip of its name to be bound to.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/assets/AssetPackage.h"
#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/items/StatedItemWithMessages.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/support/Framework.h"

namespace {

const std::string kContent = HOPA_SAMPLE_CONTENT "/";

class SampleRemarkTables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.load_file((kContent + "config.xml").c_str()));
        xmls = config.child("config").child("resources").child("game").child("xmls");
        ASSERT_TRUE(read("gameConfig", rooms));
    }
    bool read(const std::string& name, pugi::xml_document& doc) const {
        pugi::xml_node xml = xmls.find_child_by_attribute("xml", "name", name.c_str());
        return xml && doc.load_file((kContent + xml.attribute("url").value()).c_str());
    }

    test::Framework fw;
    pugi::xml_document config, rooms;
    pugi::xml_node xmls;
};

}  // namespace

TEST_F(SampleRemarkTables, aStatedItemThatRemarksOnEntryHasARemarkStateForEachState) {
    puzzleAdventure::items::registerItemClasses();
    int checked = 0;
    for (pugi::xml_node entry : rooms.document_element().children()) {
        const std::string id = entry.attribute("id").value();
        pugi::xml_document room;
        if (id.empty() || !read(id, room)) continue;
        for (pugi::xml_node group : room.document_element().children())
            for (pugi::xml_node item : group.children("item")) {
                pugi::xml_node messages = item.child("messages");
                if (!messages) continue;
                auto made = sdk::core::ClassRegistry::instance().create<puzzleAdventure::items::IDynamicItem>(
                    item.attribute("class").value());
                if (!dynamic_cast<puzzleAdventure::items::StatedItemWithMessages*>(made.get())) continue;
                ++checked;
                std::set<std::string> remarked;
                for (pugi::xml_node state : messages.children("state"))
                    remarked.insert(state.attribute("name").value());
                for (pugi::xml_node state : item.children("state")) {
                    const std::string key = puzzleAdventure::items::StatedItemWithMessages::SET_STATE_PREFIX +
                                            std::string(state.attribute("label").value());
                    EXPECT_TRUE(remarked.count(key))
                        << id << "." << item.attribute("name").value() << " has no " << key;
                }
            }
    }
    EXPECT_GT(checked, 0) << "no such item in the sample";
}

// The reverse scenes (their room files name an inventory list) bind a list entry that names
// no room file item and has no "~" to the room clip's child of that name.
TEST_F(SampleRemarkTables, aReverseScenesTextOnlyEntryHasItsClip) {
    pugi::xml_document strings;
    ASSERT_TRUE(strings.load_file((kContent + "basegame/xml/strings/stringsSE.xml").c_str()));
    int checked = 0;
    for (pugi::xml_node entry : rooms.document_element().children()) {
        const std::string id = entry.attribute("id").value();
        pugi::xml_document room;
        if (id.empty() || !read(id, room) || !room.document_element().attribute("inventoryItemsXML")) continue;
        std::set<std::string> items;
        for (pugi::xml_node group : room.document_element().children())
            for (pugi::xml_node item : group.children("item")) items.insert(item.attribute("name").value());
        auto package = platform::AssetPackage::load(kContent + entry.attribute("swfPath").value());
        ASSERT_TRUE(package) << id;
        auto scene = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(package->content());
        auto clip = scene ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(scene->getChildByName("room"))
                          : nullptr;
        ASSERT_TRUE(clip) << id << ": no room clip";
        const std::string list = room.document_element().attribute("itemsXML").value();
        for (pugi::xpath_node found : strings.select_nodes(("//HOItems/" + list + "/item").c_str())) {
            const std::string name = found.node().attribute("proof_id").value();
            if (name.find('~') != std::string::npos || items.count(name)) continue;
            ++checked;
            EXPECT_TRUE(clip->getChildByName(name)) << id << ": the text-only entry " << name << " has no clip";
        }
    }
    EXPECT_GT(checked, 0) << "no text-only entry in the sample";
}

// A hint's marker comes with a remark from the active table's "locationHintMessages": the base
// game's table and the chapter's (its own section of both string files, merged) hold a line for
// every id the hint logic asks for, in every language.
TEST(SampleHintRemarks, bothTablesHaveEveryHintLineInEveryLanguage) {
    const char* ids[] = {"toolbarItem", "activeItem", "hint", "hintNav", "noHint_1", "noHint_2"};
    struct Table {
        const char* section;
        std::vector<const char*> files;
    };
    const Table tables[] = {{"hintMessages", {"stringsSE.xml"}},
                            {"hintMessagesBW", {"stringsSE.xml", "stringsBW.xml"}}};
    for (const char* lang : {"", "FR/", "DE/"})
        for (const Table& table : tables) {
            std::set<std::string> found;
            for (const char* file : table.files) {
                pugi::xml_document doc;
                ASSERT_TRUE(doc.load_file((kContent + "basegame/xml/strings/" + lang + file).c_str())) << lang << file;
                pugi::xml_node lines = doc.document_element().child(table.section).child("locationHintMessages");
                for (pugi::xml_node msg : lines.children("msg"))
                    if (*msg.child("str").text().get()) found.insert(msg.attribute("id").value());
            }
            for (const char* id : ids)
                EXPECT_TRUE(found.count(id)) << "\"" << lang << "\" " << table.section << " has no line " << id;
        }
}
