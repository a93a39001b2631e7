#pragma once
// A game flow over room packages written to a scratch folder, as the running game
// builds it: the rules' names, the profile's record, the room list, then the flow
// started in a layer of the stage. Tests write the packages and put the documents
// ("inventory", "gameConfig", one room file per room) before `start()`.

#include <memory>
#include <string>

#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/support/TempDir.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/InventoryData.h"
#include "puzzleAdventure/items/ItemClasses.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/GameFlowMgr.h"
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

    test::TempDir dir;
    test::Framework fw;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    std::shared_ptr<puzzleAdventure::data::FullSave> record;
};

}  // namespace test
