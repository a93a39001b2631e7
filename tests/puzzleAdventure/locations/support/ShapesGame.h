#pragma once
// A running game with the sample's game panel and one silhouette scene "hoAttic" over a
// package of 40 × 40 boxes in a grid, 60 apart: the objects "ITEM=A1" to "ITEM=A12" of the
// first visit, "ITEM=B1" and "ITEM=B2" of the second, the two final items and the closing
// animation "PUZZLE=FINAL_ANIMATION0" (labels "initial", "act_1", "finish"); and a silhouette
// package whose symbol has the frames "s1" to "s14". Tests put the room file and the list
// before `startWithPanel()`.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsShapesList.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ShapeItem.h"
#include "puzzleAdventure/gamePanel/hiddenObject/ShapePlaceholder.h"
#include "puzzleAdventure/locations/ShapesHiddenObject.h"
#include "puzzleAdventure/locations/support/HiddenObjectGame.h"

namespace test {

class ShapesGame : public HiddenObjectGame {
public:
    using Shapes = puzzleAdventure::locations::ShapesHiddenObject;
    using ShapesList = puzzleAdventure::gamePanel::hiddenObject::HiddenItemsShapesList;

    static std::vector<std::string> objectNames() {
        std::vector<std::string> out = {"BACK"};
        for (int i = 1; i <= 12; ++i) out.push_back("ITEM=A" + std::to_string(i));
        out.insert(out.end(), {"ITEM=B1", "ITEM=B2", "ITEM=FINAL_ITEM_0", "ITEM=FINAL_ITEM_1"});
        return out;
    }

    /// `backClip` false: the art has no clip "back", so the location makes its own way back.
    explicit ShapesGame(const std::string& sceneClass = Shapes::CLASS_NAME, bool backClip = true)
        : HiddenObjectGame({}) {
        std::string room = "<clip class=\"Room\">";
        int i = 0;
        for (const auto& name : objectNames()) {
            if (name == "BACK" && !backClip) {
                ++i;
                continue;
            }
            // The item "BACK" binds to the clip "back".
            room += "<child symbol=\"Thing\" name=\"" + (name == "BACK" ? std::string("back") : name) + "\" x=\"" +
                    std::to_string(20 + 60 * (i % 15)) + "\" y=\"" + std::to_string(60 + 80 * (i / 15)) + "\"/>";
            ++i;
        }
        room += "<child symbol=\"Anim\" name=\"PUZZLE=FINAL_ANIMATION0\" x=\"20\" y=\"400\"/></clip>";
        dir.write("hoAttic/package.xml",
                  "<package name=\"hoAttic\" root=\"Scene\">"
                  "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>"
                  "<clip class=\"Thing\"><child symbol=\"Box\"/></clip>"
                  "<clip class=\"Anim\" frames=\"4\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" "
                  "frame=\"2\"/><label name=\"finish\" frame=\"4\"/><action frame=\"1\" do=\"stop\"/>"
                  "<action frame=\"3\" do=\"stop\"/><action frame=\"4\" do=\"stop\"/><child symbol=\"Box\"/></clip>" +
                      room + "<clip class=\"Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>");
        std::string shapes = "<clip class=\"allHOShapes\" frames=\"14\">";
        for (int f = 1; f <= 14; ++f)
            shapes += "<label name=\"s" + std::to_string(f) + "\" frame=\"" + std::to_string(f) +
                      "\"/><action frame=\"" + std::to_string(f) + "\" do=\"stop\"/>";
        dir.write("shapesForHO/package.xml",
                  "<package name=\"shapesForHO\" root=\"allHOShapes\"><shape class=\"Dark\"><rect x=\"-15\" y=\"-15\" "
                  "width=\"30\" height=\"30\" fill=\"#202020\"/></shape>" +
                      shapes + "<child symbol=\"Dark\"/></clip></package>");
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", "shapesForHO"}, {"url", "shapesForHO"}}));
        fw.run(50);
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoAttic" swfPath="hoAttic" class=")" +
                              sceneClass +
                              R"(" viewClass="puzzleAdventure.locations.HiddenObjLocationView"/></rooms>)");
    }

    /// The room file: twelve objects in the first visit (capacity 12), two in the second
    /// (capacity 3, more than the group holds), the final items of state 0 and 14 and the
    /// closing animation of the first visit.
    static std::string roomFile(const std::string& extra = "") {
        std::string first;
        for (int i = 1; i <= 12; ++i)
            first += "<item name=\"ITEM=A" + std::to_string(i) + "\" class=\"puzzleAdventure.items.HiddenObjItem\"/>";
        return R"(<items itemsXML="hoAttic" numberOfCalls="2" itemsInSet="12">
          <buttons><item name="BACK" class="puzzleAdventure.items.LocationButton"><target>hall</target></item></buttons>
          <logic0>)" +
               first + R"(</logic0>
          <logic1 itemsInSet="3"><item name="ITEM=B1" class="puzzleAdventure.items.HiddenObjItem"/>
            <item name="ITEM=B2" class="puzzleAdventure.items.HiddenObjItem"/></logic1>
          <state_0><item name="ITEM=FINAL_ITEM_0" class="puzzleAdventure.items.MovedToInventoryItem">
            <addedItemName>key</addedItemName><stateOnFound>1</stateOnFound></item></state_0>
          <state_14><item name="ITEM=FINAL_ITEM_1" class="puzzleAdventure.items.MovedToInventoryItem">
            <addedItemName>lamp</addedItemName></item></state_14>
          <finalAnim0><item name="PUZZLE=FINAL_ANIMATION0" class="puzzleAdventure.items.StatedItem">
            <state label="initial"/><state label="act_1" executeAutomatical="true"/><state label="finish"/>
          </item></finalAnim0>)" +
               extra + "</items>";
    }
    /// The list: A1 to A12 with the shapes s1 to s12, B1 and B2 with s13 and s14.
    static std::vector<std::pair<std::string, std::string>> defaultShapes() {
        std::vector<std::pair<std::string, std::string>> out;
        for (int i = 1; i <= 12; ++i) out.emplace_back("ITEM=A" + std::to_string(i), "s" + std::to_string(i));
        out.emplace_back("ITEM=B1", "s13");
        out.emplace_back("ITEM=B2", "s14");
        return out;
    }
    /// `entries`: proof_id and shapeID; an empty shape id leaves the attribute out.
    static void putShapes(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string list = "<stringsSE><HOItems><hoAttic>";
        for (const auto& [id, shape] : entries)
            list += "<item proof_id=\"" + id + "\" proof_display_name=\"" + id + "\"" +
                    (shape.empty() ? std::string() : " shapeID=\"" + shape + "\"") + "/>";
        put("stringsSE", list + "</hoAttic></HOItems></stringsSE>");
    }

    std::shared_ptr<Shapes> shapesScene() const { return std::dynamic_pointer_cast<Shapes>(room("hoAttic")); }
    ShapesList* shapes() const { return panel ? dynamic_cast<ShapesList*>(panel->getPanelContent()) : nullptr; }
    std::shared_ptr<puzzleAdventure::items::ItemBase> object(const std::string& name) const {
        return std::dynamic_pointer_cast<puzzleAdventure::items::ItemBase>(shapesScene()->getItem(name));
    }
    /// The objects in the ten slots, "" for an empty slot.
    std::vector<std::string> slots() const {
        std::vector<std::string> out;
        for (int i = 0; i < ShapesList::SLOTS_COUNT; ++i) {
            auto* slot = shapes() ? shapes()->getPlaceholder(i) : nullptr;
            out.push_back(slot && slot->getItem() ? slot->getItem()->locationItem()->getName() : "");
        }
        return out;
    }
    static std::vector<std::string> names(std::initializer_list<int> numbers) {
        std::vector<std::string> out;
        for (int n : numbers) out.push_back(n ? "ITEM=A" + std::to_string(n) : "");
        return out;
    }
    std::string tapObject(const std::string& name) {
        auto roomClip = shapesScene()->getView()->getLocationMov();
        auto clip = roomClip ? roomClip->getChildByName(name == "BACK" ? "back" : name) : nullptr;
        if (!clip) return "no clip " + name;
        const platform::Point at = clip->localToGlobal({20, 20});
        return tap(at.x, at.y, "hoAttic");
    }
    void leaveShapes() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hall");
        shapesScene()->closeView();
        fw.run(1000);
    }
    std::string counter() const { return shapes() && shapes()->getCounter() ? shapes()->getCounter()->text() : "?"; }
};

}  // namespace test
