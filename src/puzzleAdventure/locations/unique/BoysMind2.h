#pragma once
// The boy's mind, second scene: the big book solved plays the mind's last film, after which the
// player is back on the second floor. A film left unfinished comes again at the next opening.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class BoysMind2 : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.BoysMind2";
    static constexpr const char* VIDEO_ID = "vBoysMind2_01";
    static constexpr const char* BIG_BOOK_PF = "pfBigBook";
    static constexpr const char* SECOND_FLOOR = "secondFloor";
    static constexpr double TIMING = 200;

    void initGraphics() override;
    void closeView() override;
    const StorySteps& steps() const { return steps_; }

private:
    void onBigBookWon();
    StorySteps steps_{*this};
    std::shared_ptr<LocationBase> bigBook;
    platform::ListenerHandle bigBookWon_;
};

}  // namespace puzzleAdventure::locations::unique
