/*
 * Wraps a filled hint request in an event for the global bus and unwraps it again for the
 * receiver; a null request sends nothing.
 */
#include "puzzleAdventure/data/HintData.h"

#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"

namespace puzzleAdventure::data {

std::shared_ptr<HintData> HintData::from(const platform::Value& value) { return value.objectAs<HintData>(); }

void HintData::send(const std::shared_ptr<HintData>& hint) {
    if (!hint) return;
    sdk::events::EventTrans event(SHOW_HINT, platform::Value(hint));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

}  // namespace puzzleAdventure::data
