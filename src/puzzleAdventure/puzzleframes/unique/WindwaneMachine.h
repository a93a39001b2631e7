#pragma once
// The loft's windvane machine, visited twice. First a spring and a gear mend it; it then closes
// by itself and the loft's machine runs. After the windvane minigame the sun part is completed
// with its piece and the circle, and the sun taken from it wins it. The loft's sun follows the
// sun part, and the sun part and the face complete each other: the sun part's arrival moves the
// face on, and the finished face finishes the sun part.

#include <memory>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"

namespace puzzleAdventure::items {
class IDynamicItem;
class StatedItem;
}  // namespace puzzleAdventure::items

namespace puzzleAdventure::puzzleframes::unique {

class WindwaneMachine : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.WindwaneMachine";
    static constexpr const char* LOFT = "loft";
    static constexpr const char* HOT_SPOT = "toWindwaneMachinePF";
    static constexpr const char* CIRCLE = "circle";

    void initGraphics() override;
    void closeView() override;

private:
    using Stated = std::shared_ptr<items::StatedItem>;
    void onFrame();
    void onChangedPartSun();
    void onChangedPartFace();
    void onActivatedPartFace();
    void onLabelActivated();
    /// The sun part has arrived: the loft's sun shows it and the face follows.
    void linkParts();
    void keepLoftSunInStep();
    void hideHotSpot();

    Stated sunPart_, face_, cache_;
    bool faceEnabled_ = true;
    platform::ListenerHandle sunChanged_, faceChanged_, faceActivated_, cacheActivated_, frame_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
