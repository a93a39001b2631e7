#pragma once
// The laboratory: the device cable drives the main table's close-up; the table solved locks the
// room and plays the laboratory's film, during which the profile resumes in the agent's mind,
// and the mind opens after it. Its first visit is an award.

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/unique/StorySteps.h"

namespace puzzleAdventure::locations::unique {

class Laboratory : public LocationBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.locations.unique.Laboratory";
    static constexpr const char* VIDEO_ID_1 = "vLaboratory_01";
    static constexpr const char* ROOM_ID_AGENTS_MIND = "agentsMind";
    static constexpr const char* NAME_MAIN_TABLE_BTN = "toMainTablePF";
    static constexpr double TIMING = 400;

    void initGraphics() override;
    void closeView() override;
    void playVideo(const std::string& videoId);
    const StorySteps& steps() const { return steps_; }

private:
    /// The table's close-up is solved: the room locks and the cable runs to its last state.
    void onMainTableComplete();
    void onCableChanged();
    StorySteps steps_{*this};
    StorySteps::Stated containerDeviceCable;
    LocationBase::Item pfMainTableBtn;
    platform::ListenerHandle cableChanged_, cableActivated_, tableComplete_;
};

}  // namespace puzzleAdventure::locations::unique
