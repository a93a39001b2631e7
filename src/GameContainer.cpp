#include "GameContainer.h"

#include "Container.h"
#include "app/SampleApp.h"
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
    using namespace sdk::managers;
    // Restore the settings record, or start from the configuration's defaults.
    SaveMgr& save = SaveMgr::GetInstance();
    save.SetDataStorage(SETTINGS_STORE);
    int loaded = save.LoadData(SETTINGS_RECORD, settings_);
    if (loaded != SaveMgr::LOAD_DATA_OK) {
        auto config = sdk::data::Xml::from(DataMgr::GetInstance().GetData(SettingsMgr::CONFIG_STORAGE_NAME));
        pugi::xml_node defaults =
            config ? config->node().select_node("params/defaults/settings").node() : pugi::xml_node();
        if (defaults) XmlMgr::GetInstance().XMLToObject(config->wrap(defaults), settings_);
    }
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

bool GameContainer::storeSettings() {
    sdk::managers::SaveMgr& save = sdk::managers::SaveMgr::GetInstance();
    save.SetDataStorage(SETTINGS_STORE);
    return save.SaveData(SETTINGS_RECORD, settings_);
}

void GameContainer::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    storeSettings();
    sample_.reset();
    if (content_ && content_->parent()) content_->parent()->removeChild(content_.get());
}
