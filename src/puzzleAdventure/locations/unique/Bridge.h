#pragma once
// The bridge: its card holder gives the case file, whose taking plays the bridge's film with
// the remark after it.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/CardHolderFilm.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Bridge : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Bridge";
    static constexpr const char* VIDEO_ID_1 = "vBridge_01";
    static constexpr const char* DOCUMENT = "doc4";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    CardHolderFilm card_{steps_, *this};
};

}  // namespace puzzleAdventure::locations::unique
