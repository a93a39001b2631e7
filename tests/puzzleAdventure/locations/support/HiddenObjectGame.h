#pragma once
// A running game with the sample's game panel and one find-list scene "hoAttic" over a
// package whose 40 × 40 clips stand in a grid, 60 apart, so that taps and the spacing of a
// set can tell them apart. Tests put the room
// file and the list before `start()`.

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/locations/HiddenObjLocationLogic.h"
#include "puzzleAdventure/locations/LocationClasses.h"
#include "puzzleAdventure/minigames/book/JournalTriggers.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RoomsGame.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "sdk/support/Packages.h"
#include "sdk/ui/WindowBase.h"

namespace test {

class HiddenObjectGame : public RoomsGame {
public:
    using Scene = puzzleAdventure::locations::HiddenObjLocationLogic;
    using List = puzzleAdventure::gamePanel::hiddenObject::HiddenItemsList;

    /// `clips`: the room clip's children in grid order; "A>b,c" puts the parts "b" and "c" inside "A".
    explicit HiddenObjectGame(const std::vector<std::string>& clips) {
        // The game's own classes (the scene's view among them), then the scene with the test's draw.
        puzzleAdventure::locations::registerLocationClasses();
        sdk::core::ClassRegistry::instance().add(Scene::CLASS_NAME, [] {
            auto scene = std::make_shared<Scene>();
            scene->setRandomGenerator(&rng());
            return scene;
        });
        puzzleAdventure::items::ItemDrag::install();
        // The work queue steps on frames, as in the running game.
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gamePanel.zip", dir / "gamePanel.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        fw.run(50);
        std::string room = "<clip class=\"Room\">";
        std::string inner;
        int i = 0;
        for (const auto& clip : clips) {
            const size_t at = clip.find('>');
            if (at != std::string::npos) {
                // Parts side by side, 50 apart, each with the labels "initial", "act_1" and "final".
                inner += "<clip class=\"In" + std::to_string(i) + "\">";
                int x = 0;
                for (size_t from = at + 1; from <= clip.size(); x += 50) {
                    size_t comma = std::min(clip.find(',', from), clip.size());
                    inner += "<child symbol=\"Part\" name=\"" + clip.substr(from, comma - from) + "\" x=\"" +
                             std::to_string(x) + "\"/>";
                    from = comma + 1;
                }
                inner += "</clip>";
            }
            room += "<child symbol=\"" + (at == std::string::npos ? std::string("Thing") : "In" + std::to_string(i)) +
                    "\" name=\"" + clip.substr(0, at) + "\" x=\"" + std::to_string(20 + 60 * (i % 15)) + "\" y=\"" +
                    std::to_string(60 + 80 * (i / 15)) + "\"/>";
            ++i;
        }
        dir.write(
            "hoAttic/package.xml",
            "<package name=\"hoAttic\" root=\"Scene\">"
            "<shape class=\"Box\"><rect x=\"0\" y=\"0\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></shape>"
            "<clip class=\"Thing\"><child symbol=\"Box\"/></clip>"
            "<clip class=\"Part\" frames=\"3\"><label name=\"initial\" frame=\"1\"/><label name=\"act_1\" frame=\"2\"/>"
            "<label name=\"final\" frame=\"3\"/><child symbol=\"Box\"/></clip>" +
                inner + room + "</clip><clip class=\"Scene\"><child symbol=\"Room\" name=\"room\"/></clip></package>");
        dir.write("hall/package.xml", test::scenePackage("hall", {"toAttic"}));
        put("inventory", R"(<inventory><i><item name="key"/><item name="lamp"/></i></inventory>)");
        put("gameConfig", R"(<rooms default="hall">
            <room id="hall" swfPath="hall" class="puzzleAdventure.locations.LocationBase"/>
            <room id="hoAttic" swfPath="hoAttic" class="puzzleAdventure.locations.HiddenObjLocationLogic"
                viewClass="puzzleAdventure.locations.HiddenObjLocationView"/></rooms>)");
        put("hall", R"(<items><g><item name="toAttic" class="puzzleAdventure.items.LocationButton">
            <target>hoAttic</target></item></g></items>)");
    }
    ~HiddenObjectGame() {
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*fw.stage);
    }

    static std::mt19937_64& rng() {
        static std::mt19937_64 engine(1);
        return engine;
    }
    /// The list document: `entries` are proof_id=display name pairs.
    static void putList(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string list = "<stringsSE><HOItems><hoAttic>";
        for (const auto& [id, text] : entries)
            list += "<item proof_id=\"" + id + "\" proof_display_name=\"" + text + "\"/>";
        put("stringsSE", list + "</hoAttic></HOItems></stringsSE>");
    }

    /// The game with its panel, started in the hall.
    void startWithPanel(unsigned seed = 1) {
        rng().seed(seed);
        puzzleAdventure::tools::UniqueIDGenerator::clearIds();
        record =
            std::make_shared<puzzleAdventure::data::FullSave>(puzzleAdventure::data::FullSave::MODE_FULL, 0, false);
        auto& queue = puzzleAdventure::tools::OnFrameFuncCaller::getInstance();
        queue.addRequest(
            [this] { puzzleAdventure::data::InventoryData::buildFromLoadedRules(record->getInventoryData()); });
        queue.addRequest([this] { record->load(); });
        queue.addRequest([this] {
            auto& flow = puzzleAdventure::locations::GameFlowMgr::getInstance();
            flow.setItemInfoDialogs(std::make_shared<puzzleAdventure::ItemInfoDlgOpener>(flow));
            flow.parseParams(sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")), record);
        });
        // A scene that loads lists of its own pauses the queue until they are here: frames go on.
        for (int frames = 0; queue.size() > 0 && frames < 1000;) {
            if (!queue.paused()) queue.step();
            else fw.run(1), ++frames;
        }
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        puzzleAdventure::gamePanel::GamePanelLogic::Services services;
        services.getString = [](const std::string& section, const std::string& key) { return section + "." + key; };
        services.save = [this] { return record; };
        services.messageBarHolder = panelLayer;
        services.rooms = test::runningPanelRooms();
        services.journal = std::make_shared<puzzleAdventure::minigames::book::JournalTriggers>();
        services.video = &testSupport::FakeVideoPlayer::getInstance();
        fw.stage->addChild(panelLayer);
        panel = sdk::ui::WindowBase::CreateWindow<puzzleAdventure::gamePanel::GamePanelLogic>(
            platform::Value(art), platform::record({{"parentContent", panelLayer}}), {}, {}, services);
        handGameParts(panel.get());
        puzzleAdventure::locations::GameFlowMgr::getInstance().startFlow(layer);
        fw.run(1000);
    }
    void enter() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hoAttic");
        fw.run(1000);
    }
    /// Back to the hall, the scene closed (its records written).
    void leave() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom("hall");
        scene()->closeView();
        fw.run(1000);
    }
    std::shared_ptr<Scene> scene() const { return std::dynamic_pointer_cast<Scene>(room("hoAttic")); }
    List* list() const { return panel ? dynamic_cast<List*>(panel->getPanelContent()) : nullptr; }
    /// The texts of the twelve captions, "" for an empty one.
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (int i = 0; i < List::BASE_PLACEHOLDERS_COUNT; ++i) {
            auto* placeholder = list() ? list()->getPlaceholder(i) : nullptr;
            auto field = placeholder ? placeholder->getCaptionField() : nullptr;
            out.push_back(field ? field->text() : "?");
        }
        return out;
    }
    /// A tap at the centre of the room's child `name` (its first 40 × 40 box).
    std::string tapClip(const std::string& name) {
        auto room = scene()->getView()->getLocationMov();
        auto clip = room ? room->getChildByName(name) : nullptr;
        if (!clip) return "no clip " + name;
        const platform::Point at = clip->localToGlobal({20, 20});
        return tap(at.x, at.y, "hoAttic");
    }

    std::shared_ptr<platform::Sprite> panelLayer = std::make_shared<platform::Sprite>();
    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> panel;
};

}  // namespace test
