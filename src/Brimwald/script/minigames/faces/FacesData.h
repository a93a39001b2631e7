#pragma once
// The faces' record: the two-stage minigame's keys and, under "facesDt", the face's current
// frame of each part in face-part order.

#include "puzzleAdventure/data/LocationData.h"

namespace Brimwald::script::minigames::faces {

class FacesData : public puzzleAdventure::data::ActivatingMinigameData {
public:
    static constexpr const char* DT_FACES = "facesDt";
    static constexpr const char* CURRENT_FRAMES = "currentFrames";

    void setPosition(const platform::Value& position) { setData(DT_FACES, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(DT_FACES); }
    void parseSaveData(const platform::Value& stored) override;
};

}  // namespace Brimwald::script::minigames::faces
