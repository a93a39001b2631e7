#pragma once
// A game flow over room packages written to a scratch folder, as the running game
// builds it: the rules' names, the profile's record, the room list, then the flow
// started in a layer of the stage. Tests write the packages and put the documents
// ("inventory", "gameConfig", one room file per room) before `start()`.

#include <memory>
#include <string>

#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
#include "puzzleAdventure/tools/ItemDrag.h"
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
        fw.stage->addChild(layer);
    }
    ~RoomsGame() {
        if (puzzleAdventure::tools::GameFlowMgr::exists()) puzzleAdventure::tools::GameFlowMgr::getInstance().destroy();
    }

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
            puzzleAdventure::tools::GameFlowMgr::getInstance().parseParams(
                sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData("gameConfig")), record);
        });
        while (queue.size() > 0) queue.step();
        puzzleAdventure::tools::GameFlowMgr::getInstance().startFlow(layer);
        fw.run(1000);
    }
    static std::shared_ptr<puzzleAdventure::locations::LocationBase> room(const std::string& id) {
        return puzzleAdventure::tools::GameFlowMgr::getInstance().getRoom(id);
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
        puzzleAdventure::tools::ItemDrag::getInstance().start(tool);
    }
    /// A tap on the room's view at a stage point, the carried picture moved under it first, as
    /// the pointer would have brought it; answers the item that took it, or "none".
    std::string tap(double x = 120, double y = 120, const std::string& roomId = "hall") {
        const auto& picture = puzzleAdventure::tools::ItemDrag::getInstance().getMouseItemContent();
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
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<puzzleAdventure::data::FullSave> record;
    std::shared_ptr<puzzleAdventure::items::ItemBase> tool;
};

}  // namespace test
