#pragma once
// The dining room: the card holder's document text, its film when the card is taken with the
// remark and the tutorial's steps around it; the nurse on the stairs stirs at every tap until
// she sleeps.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/CardHolderFilm.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class DiningRoom : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.DiningRoom";
    static constexpr const char* VIDEO_ID_1 = "vDiningRoom_01";

    void initGraphics() override;
    void closeView() override;
    /// The remark that follows the film.
    void showHint();
    const StorySteps& steps() const { return steps_; }

private:
    void onPageChanged();
    StorySteps steps_{*this};
    CardHolderFilm card_{steps_, *this};
    StorySteps::Stated stairsHint;
    platform::ListenerHandle stairsClick_;
};

}  // namespace puzzleAdventure::locations::unique
