#include "puzzleAdventure/locations/LocationRecord.h"

#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SavePoints.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "sdk/managers/SaveMgr.h"

namespace puzzleAdventure::locations {

LocationRecord::LocationRecord(LocationBase& location) : location_(location) {}

LocationRecord::~LocationRecord() = default;

void LocationRecord::initLocationSave(bool freeMode) {
    if (freeMode) {
        freeSave_ = location_.getNewSave();
        save_ = freeSave_.get();
        return;
    }
    data::FullSave* record = location_.profileRecord();
    save_ = record ? record->getLocationData(location_.getId(), [this] { return location_.getNewSave(); }) : nullptr;
}

void LocationRecord::read() {
    if (save_ && !location_.isFreeMode()) save_->load();
}

void LocationRecord::saveWithProfile() {
    if (location_.isFreeMode()) return;
    data::FullSave* record = location_.profileRecord();
    data::SavePoints::markOwnSave("close " + location_.getId());
    // One transaction; this location's own record too, should its view have closed at
    // once and taken it off the stack already.
    sdk::managers::SaveMgr::Group together;
    if (record) record->saveDataAndOpenDialogs();
    if (record && save_) save_->save();
    // The queued records are written: the next close need not write them again.
    if (record && location_.registry()) location_.registry()->clearLocationsToSave();
}

bool LocationRecord::solved() const {
    auto* record = dynamic_cast<data::MinigameData*>(save_);
    return record && record->isSolved();
}

void LocationRecord::drop() {
    save_ = nullptr;
    freeSave_.reset();
}

}  // namespace puzzleAdventure::locations
