#pragma once
// Stand-in for the laboratory's story script, only its one step that the main table waits for:
// when the cable device starts its third segment, the main table's final animation moves from
// its first waiting state on to the one the player clicks. Everything else is a plain location.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"

namespace puzzleAdventure::standIns {

class LaboratoryEnding : public locations::LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.standIns.LaboratoryEnding";
    static constexpr const char* MAIN_TABLE_ID = "pfMainTable";

    void initGraphics() override;
    void closeView() override;

private:
    void releaseFinalAnim();

    platform::ListenerHandle cableStarted_;
};

}  // namespace puzzleAdventure::standIns
