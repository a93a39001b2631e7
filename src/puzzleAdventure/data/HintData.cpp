#include "puzzleAdventure/data/HintData.h"

#include "puzzleAdventure/locations/LocationBase.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::data {

void HintData::setLocation(locations::LocationBase* location) {
    location_.reset();
    if (!location) return;
    if (auto self = location->weak_from_this().lock())
        location_ = std::static_pointer_cast<locations::LocationBase>(self);
}

std::shared_ptr<HintData> HintData::from(const platform::Value& value) { return value.objectAs<HintData>(); }

void HintData::send(const std::shared_ptr<HintData>& hint) {
    if (!hint) return;
    sdk::events::EventTrans event(SHOW_HINT, platform::Value(hint));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

}  // namespace puzzleAdventure::data
