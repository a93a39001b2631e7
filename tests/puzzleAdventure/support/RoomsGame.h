#pragma once
// A game flow over room packages written to a scratch folder, as the running game
// builds it: the rules' names, the profile's record, the room list, then the flow
// started in a layer of the stage. Tests write the packages and put the documents
// ("inventory", "gameConfig", one room file per room) before `start()`; `withPanel()`
// before it gives the game its panel (the sample's art) in a game window above the layer.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "basegame/script/managers/GameUsersMgr.h"
#include "basegame/script/ui/controls/ButtonPower.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/ItemInfoDlg.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/HintMgr.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/items/ItemDrag.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/minigames/book/JournalTriggers.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/support/FakeVideoPlayer.h"
#include "puzzleAdventure/support/RunningRegistry.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "puzzleAdventure/tools/PropertyChangerByArray.h"
#include "puzzleAdventure/tools/UniqueIDGenerator.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/support/Framework.h"

namespace test {

class RoomsGame {
public:
    RoomsGame() {
        puzzleAdventure::items::registerItemClasses();
        sdk::core::ClassRegistry::instance().add(puzzleAdventure::locations::LocationBase::CLASS_NAME, [] {
            return std::make_shared<puzzleAdventure::locations::LocationBase>();
        });
        basegame::script::managers::GameUsersMgr::GetInstance().AddUser("player");
        sdk::managers::SaveMgr::GetInstance().RemoveDataStorage("settings0");
        sdk::managers::LibraryMgr::GetInstance().setPackageRoot(dir.path().string());
        puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(*fw.stage);
        puzzleAdventure::tools::PropertyChangerByArray::getInstance().registerEvents(*fw.stage);
        // As in the game: a room opens over frames, one queued step each.
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(*fw.stage);
        fw.stage->addChild(layer);
    }
    ~RoomsGame() {
        if (puzzleAdventure::locations::GameFlowMgr::exists())
            puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
    }

    /// The panel of the running game, made by `start()` before the flow opens its first room:
    /// the game window (`gameWindow`, the message bar's holder) holds the screen, which holds
    /// the panel and the locations' layer.
    void withPanel() {
        std::filesystem::copy_file(HOPA_SAMPLE_CONTENT "/gamePanel.zip", dir / "gamePanel.zip");
        sdk::managers::LibraryMgr::GetInstance().Load(
            platform::record({{"name", "gamePanel"}, {"url", "gamePanel.zip"}}));
        fw.run(50);
        fw.stage->removeChild(layer.get());
        fw.stage->addChild(gameWindow);
        gameWindow->addChild(gameScreen);
        gameScreen->addChild(layer);
        wantsPanel_ = true;
    }

    /// With `withPanel()`: the panel gets its brain-device button, over the profile's record.
    void withPowerButton() { wantsPower_ = true; }
    /// With `withPanel()`: the language folder the panel is told the game runs in.
    std::string language;
    /// With `withPanel()`: the panel's Yes/No box, as the running game would hand it.
    std::function<std::shared_ptr<sdk::ui::WindowBase>(const std::string& message)> confirm;

    static void put(const std::string& name, const std::string& text) {
        sdk::managers::DataMgr::GetInstance().SetData(name, sdk::data::Xml::parse(text));
    }
    /// Builds the game from the documents put so far and opens the room list's default room.
    void start() {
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
        while (queue.size() > 0) queue.step();
        if (wantsPanel_ && !panel) makePanel();
        handGameParts(panel.get());
        puzzleAdventure::locations::GameFlowMgr::getInstance().startFlow(layer);
        fw.run(1000);
    }
    static std::shared_ptr<puzzleAdventure::locations::LocationBase> room(const std::string& id) {
        return puzzleAdventure::locations::GameFlowMgr::getInstance().getRoom(id);
    }
    /// Makes the room the active one, as the way to it does, and lets its opening play.
    template <class Room = puzzleAdventure::puzzleframes::PuzzleFrameBase>
    std::shared_ptr<Room> open(const std::string& id) {
        puzzleAdventure::locations::GameFlowMgr::getInstance().setActiveRoom(id);
        fw.run(1000);
        return std::dynamic_pointer_cast<Room>(room(id));
    }
    /// Closes the room as its way back does, and lets its closing play.
    void close(const std::string& id) {
        room(id)->closeView();
        fw.run(1500);
    }
    /// The game again from what it stored, as after a quit.
    void restart() {
        puzzleAdventure::locations::GameFlowMgr::getInstance().destroy();
        if (panel && !panel->destroyed()) panel->Destroy();
        panel.reset();
        start();
    }
    static std::shared_ptr<puzzleAdventure::items::StatedItem> item(const std::string& roomId,
                                                                    const std::string& name) {
        auto holder = room(roomId);
        return holder ? std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(holder->getItem(name)) : nullptr;
    }
    /// The item's current label; "(none)" without such a stated item.
    static std::string label(const std::string& roomId, const std::string& name) {
        auto stated = item(roomId, name);
        return stated ? stated->getCurrentLabelName() : "(none)";
    }
    /// Carries a tool named like an inventory item, with a small picture in the room's clip.
    void carry(const std::string& name, const std::string& roomId = "hall") {
        tool = std::make_shared<puzzleAdventure::items::ItemBase>();
        tool->setName(name);
        auto holder = room(roomId)->getView()->getLocationMov();
        auto picture = std::make_shared<platform::Sprite>();
        auto shape = std::make_shared<platform::Shape>();
        shape->graphics().beginFill(0x00ff00, 1);
        shape->graphics().drawRect(0, 0, 10, 10);
        shape->graphics().endFill();
        picture->addChild(shape);
        holder->addChild(picture);
        tool->setContent(picture);
        puzzleAdventure::items::ItemDrag::getInstance().start(tool);
    }
    /// A tap on the room's view at a stage point, the carried picture moved under it first, as
    /// the pointer would have brought it; answers the item that took it, or "none".
    std::string tap(double x = 120, double y = 120, const std::string& roomId = "hall") {
        const auto& picture = puzzleAdventure::items::ItemDrag::getInstance().getMouseItemContent();
        if (picture && picture->parent()) {
            const platform::Point at = picture->parent()->globalToLocal({x - 5, y - 5});
            picture->setPosition(at.x, at.y);
        }
        platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN);
        press.stageX = x, press.stageY = y;
        auto taken = room(roomId)->getView()->onContentClick(press);
        return taken ? taken->getName() : "none";
    }

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> gameWindow = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Sprite> gameScreen = std::make_shared<platform::Sprite>();
    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> panel;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<puzzleAdventure::data::FullSave> record;
    std::shared_ptr<puzzleAdventure::items::ItemBase> tool;

    /// The registry gets the panel's parts as the running game hands them; without a panel, the
    /// tutorial driver and the message bar a test makes on its own.
    static void handGameParts(puzzleAdventure::gamePanel::GamePanelLogic* panel) {
        using puzzleAdventure::locations::GameFlowMgr;
        if (panel) {
            auto parts = GameFlowMgr::GameParts::of(*panel);
            parts.video = &testSupport::FakeVideoPlayer::getInstance();
            GameFlowMgr::getInstance().setGameParts(std::move(parts));
            return;
        }
        GameFlowMgr::GameParts parts;
        parts.video = &testSupport::FakeVideoPlayer::getInstance();
        parts.tutorial = [] {
            using puzzleAdventure::gamePanel::TutorialMgr;
            return TutorialMgr::exists() ? &TutorialMgr::getInstance() : nullptr;
        };
        parts.hintBar = [] { return &puzzleAdventure::gamePanel::HintMgr::getInstance(); };
        GameFlowMgr::getInstance().setGameParts(std::move(parts));
    }

private:
    void makePanel() {
        auto art = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary("dlg_gamePanel", "gamePanel").create());
        puzzleAdventure::gamePanel::GamePanelLogic::Services services;
        services.getString = [](const std::string& section, const std::string& key) { return section + "." + key; };
        services.save = [this] { return record; };
        services.messageBarHolder = gameWindow;
        services.rooms = test::runningPanelRooms();
        services.journal = std::make_shared<puzzleAdventure::minigames::book::JournalTriggers>();
        services.video = &testSupport::FakeVideoPlayer::getInstance();
        services.confirm = confirm;
        services.language = language;
        if (wantsPower_)
            services.makeBtnPower = [this](std::shared_ptr<platform::DisplayObject> clip,
                                           const platform::Value& params) {
                return std::static_pointer_cast<puzzleAdventure::gamePanel::IButtonPower>(
                    sdk::ui::WindowBase::CreateWindow<basegame::script::ui::controls::ButtonPower>(
                        platform::Value(std::move(clip)), params, {}, {}, [this] { return record; }));
            };
        panel = sdk::ui::WindowBase::CreateWindow<puzzleAdventure::gamePanel::GamePanelLogic>(
            platform::Value(art), platform::record({{"parentContent", gameScreen}}), {}, {}, services);
    }
    bool wantsPanel_ = false;
    bool wantsPower_ = false;
};

}  // namespace test
