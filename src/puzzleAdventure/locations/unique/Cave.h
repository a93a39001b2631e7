#pragma once
// The cave: its card holder taken plays the cave's film with the remark after it; its first
// opening is an award.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/CardHolderFilm.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Cave : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Cave";
    static constexpr const char* VIDEO_ID_1 = "vCave_01";

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    StorySteps steps_{*this};
    CardHolderFilm card_{steps_, *this};
};

}  // namespace puzzleAdventure::locations::unique
