#pragma once
// Stand-in of the inventory record (record type 1): it keeps the stored map as
// it was read and writes it back on every full save, so a profile's held
// items survive until the inventory model is built on it.

#include "puzzleAdventure/data/AbstractSave.h"

namespace puzzleAdventure::data {

class InventoryData : public AbstractSave {
public:
    static constexpr unsigned SN_INVENTORY = 1;
    explicit InventoryData(std::string storageName) : AbstractSave(SN_INVENTORY, std::move(storageName)) {}

    /// Written on every save, changed or not.
    void save() override {
        bDataSaved = false;
        AbstractSave::save();
    }
    platform::Value getSaveData() override { return saveData; }
    void parseSaveData(const platform::Value& stored) override {
        saveData = stored.isRecord() ? stored : platform::Value::newRecord();
    }
};

}  // namespace puzzleAdventure::data
