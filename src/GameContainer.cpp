#include "GameContainer.h"

#include "Container.h"
#include "app/SampleApp.h"
#include "basegame/script/managers/GameHighScoresMgr.h"
#include "basegame/script/managers/GameMgrContainer.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/managers/GameUsersMgr.h"
#include "platform/core/FileRead.h"
#include "platform/display/Shape.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/SaveMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/managers/XmlMgr.h"

namespace {
GameContainer* g_instance = nullptr;
}

GameContainer::GameContainer(platform::Runtime& runtime, Container& parentContent, int childIndex,
                             const std::string& dataDir) {
    g_instance = this;
    using namespace basegame::script::managers;
    loadVersionDocument(dataDir);
    GameMgrContainer::GetInstance().Init(platform::record({{"mgrContainer", platform::Value()}}));
    restoreSettings();
    content_ = std::make_shared<platform::Sprite>();
    content_->setName("game");
    parentContent.addChildAt(content_, childIndex);
    // The per-frame work queue and the property tweens run on the root's frame tick.
    frameSource_ = parentContent.self();
    puzzleAdventure::tools::OnFrameFuncCaller::getInstance().registerEvents(parentContent);
    puzzleAdventure::tools::PropertyChanger::getInstance().registerEvents(parentContent);
    sample_ = std::make_unique<app::SampleApp>(runtime, content_, dataDir);
}

// Only `Destroy` stores: a program that ends another way keeps what was stored last.
GameContainer::~GameContainer() {
    if (auto source = frameSource_.lock()) {
        puzzleAdventure::tools::OnFrameFuncCaller::getInstance().unregisterEvents(*source);
        puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*source);
    }
    sample_.reset();
    if (content_ && content_->parent()) content_->parent()->removeChild(content_.get());
    if (g_instance == this) g_instance = nullptr;
}

GameContainer* GameContainer::GetInstance() { return g_instance; }

void GameContainer::loadVersionDocument(const std::string& dataDir) {
    // Stand-in for the container phase, which loads the version document with the others.
    const std::string path = dataDir + "/" + VERSION_DOCUMENT;
    std::string why;
    std::optional<std::string> text = platform::readFileText(path, &why);
    if (!text) {
        sdk::managers::SaveMgr::GetInstance().LogError("No version document \"" + path + "\": " + why);
        return;
    }
    std::string error;
    auto document = sdk::data::Xml::parse(*text, &error);
    if (!document) {
        sdk::managers::SaveMgr::GetInstance().LogError("The version document \"" + path + "\" is broken: " + error);
        return;
    }
    sdk::managers::DataMgr::GetInstance().SetData("version", document);
}

void GameContainer::restoreSettings() {
    using namespace basegame::script::managers;
    using sdk::managers::SaveMgr;
    GameSettingsMgr& settings = GameSettingsMgr::GetInstance();
    GameUsersMgr& users = GameUsersMgr::GetInstance();
    platform::Value record = platform::Value::newRecord();
    int loaded = SaveMgr::GetInstance().LoadData(GameSettingsMgr::SAVE_TYPE_SETTINGS, record, GAME_NAME);
    if (loaded == SaveMgr::LOAD_DATA_OK) {
        settings.RestoreData(record);
        currentUserDamaged_ = users.RestoreData(record, damagedUsers_);
    } else {
        using sdk::managers::DataMgr;
        using sdk::managers::SettingsMgr;
        auto config = sdk::data::Xml::from(DataMgr::GetInstance().GetData(SettingsMgr::CONFIG_STORAGE_NAME));
        pugi::xml_node node = config ? config->node().select_node("params/defaults/settings").node() : pugi::xml_node();
        platform::Value defaults = platform::Value::newRecord();
        if (node) sdk::managers::XmlMgr::GetInstance().XMLToObject(config->wrap(node), defaults);
        settings.InitData(defaults);
        if (loaded == SaveMgr::LOAD_DATA_CORRUPT) {
            settingsDamaged_ = true;
            users.RestoreAfterFail();
        }
    }
    // Stand-in for the damaged-saves boxes: the report is the log, and storing is not held back.
    if (settingsDamaged_) SaveMgr::GetInstance().LogError("The settings record is damaged; the profiles were rebuilt.");
    for (const std::string& name : damagedUsers_)
        SaveMgr::GetInstance().LogError("The progress of profile \"" + name + "\" is damaged.");
}

bool GameContainer::storeSettings() {
    using namespace basegame::script::managers;
    platform::Value record = platform::Value::newRecord();
    GameSettingsMgr::GetInstance().StoreData(record);
    GameUsersMgr::GetInstance().StoreData(record);
    if (sdk::managers::SaveMgr::GetInstance().SaveData(GameSettingsMgr::SAVE_TYPE_SETTINGS, record, GAME_NAME))
        return true;
    sdk::managers::SaveMgr::GetInstance().LogError("The settings were not stored; the next store tries again.");
    return false;
}

void GameContainer::storeScores() {
    using namespace basegame::script::managers;
    platform::Value record = platform::Value::newRecord();
    GameHighScoresMgr::GetInstance().StoreData(record);
    sdk::managers::SaveMgr::GetInstance().SaveData(GameSettingsMgr::SAVE_TYPE_SCORE, record, GAME_NAME);
}

void GameContainer::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    storeSettings();
    storeScores();
    sample_.reset();
    if (content_ && content_->parent()) content_->parent()->removeChild(content_.get());
}
