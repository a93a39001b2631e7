#pragma once
// The boy's mind: its first opening plays the boy's memory; each of the three statues given its
// object plays its own film and opens the next; the third opens the door, and the memory plays
// again. A game left during a statue's film keeps the statue done (and the third's award).

#include <array>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class BoysMind : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.BoysMind";
    static constexpr const char* VIDEO_ID_1 = "vBoysMind_01";
    static constexpr int STATUES = 3;
    /// Each statue's film, in the statues' order.
    static constexpr std::array<const char*, STATUES> STATUE_VIDEOS = {"vBoysMind_02", "vBoysMind_03", "vBoysMind_04"};

    void initGraphics() override;
    void closeView() override;
    /// The statue whose film plays, 1 to 3; 0 for none.
    int statueVideoInProgress() const { return statueVideo_; }
    const StorySteps& steps() const { return steps_; }

private:
    void playOpeningVideo();
    void onStatueActivated(int index);
    /// The statue done, with what its film leads to; `closing` leaves out the remarks.
    void finishStatue(int index, bool closing);
    StorySteps steps_{*this};
    StorySteps::Stated door;
    std::array<StorySteps::Stated, STATUES> statues;
    std::array<platform::ListenerHandle, STATUES> statueActivated_;
    platform::ListenerHandle doorChanged_;
    int statueVideo_ = 0;
};

}  // namespace puzzleAdventure::locations::unique
