#include "sdk/managers/SaveMgr.h"

#include <stdexcept>

#include "sdk/core/ArgumentError.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/XmlMgr.h"
#include "sdk/utils/RecordText.h"
#include "sdk/utils/RecordTree.h"

namespace sdk::managers {

using platform::Value;

SaveMgr& SaveMgr::GetInstance() { return core::SingleInstances::of<SaveMgr>(); }

std::string SaveMgr::storeFor(const std::string& storeName) const {
    if (!storeName.empty()) return storeName;
    if (dataStorage_ && !dataStorage_->empty()) return *dataStorage_;
    throw std::logic_error("Data storage is undefined.");
}

bool SaveMgr::SaveData(unsigned type, const Value& record, const std::string& storeName,
                       const std::vector<std::string>& removedStores) {
    std::string store = storeFor(storeName);
    auto element = XmlMgr::GetInstance().ObjectToXML(record, "data");
    return PlayerInteractionMgr::GetInstance().SaveData(store, type, utils::RecordText::write(element->node()),
                                                        removedStores);
}

int SaveMgr::LoadData(unsigned type, const Value& target, const std::string& storeName) {
    std::string store = storeFor(storeName);
    if (target.isNone()) throw core::ArgumentError("The \"data\" param can't be null.");
    if (!target.isRecord()) throw core::ArgumentError::wrong("data", "must be a record");
    std::optional<std::string> text = PlayerInteractionMgr::GetInstance().LoadData(store, type);
    if (!text || text->empty() || *text == PlayerInteractionMgr::DATA_LOADING_RESPONSE_EMPTY) return LOAD_DATA_EMPTY;
    if (*text == PlayerInteractionMgr::DATA_LOADING_RESPONSE_ERROR) return LOAD_DATA_CORRUPT;
    std::string error;
    auto doc = utils::RecordText::read(*text, &error);
    if (!doc) {
        LogError("Record " + std::to_string(type) + " of \"" + store + "\" is damaged: " + error + ".");
        return LOAD_DATA_CORRUPT;
    }
    utils::RecordTree::fill(doc->document_element(), target, [&](const std::string& problem) {
        LogError("Record " + std::to_string(type) + " of \"" + store + "\": " + problem);
    });
    return LOAD_DATA_OK;
}

void SaveMgr::RemoveDataStorage(const std::string& storeName) {
    if (storeName.empty()) throw core::ArgumentError("The \"storageName\" param can't be null.");
    PlayerInteractionMgr::GetInstance().RemoveDataFile(storeName);
}

bool SaveMgr::HasDataStorage(const std::string& storeName) {
    if (storeName.empty()) throw core::ArgumentError("The \"storageName\" param can't be null.");
    return PlayerInteractionMgr::GetInstance().HasData(storeName);
}

}  // namespace sdk::managers
