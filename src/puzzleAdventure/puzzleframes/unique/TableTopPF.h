#pragma once
// The table top in the tycoon's mind: black paint, white paint and a brush are put on it, then
// the brush is carried as the pointer inside the frame, dipped into a pot and four areas are
// painted, one black and three white. The fourth area wins it. The dipped colour stays with
// the brush until the program ends; everything else is set up at each opening.

#include <array>
#include <memory>
#include <string>

#include "platform/events/ListenerHandle.h"
#include "platform/time/Scheduler.h"
#include "puzzleAdventure/puzzleframes/PuzzleFrameBase.h"
#include "puzzleAdventure/puzzleframes/unique/CloseUpPointer.h"
#include "sdk/managers/SoundMgr.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
}  // namespace platform
namespace puzzleAdventure::items {
class StatedItem;
}

namespace puzzleAdventure::puzzleframes::unique {

class TableTopPF : public PuzzleFrameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.puzzleframes.unique.TableTopPF";
    static constexpr const char* MIND = "tycoonsMind2";
    static constexpr const char* BLACK = "black";
    static constexpr const char* WHITE = "white";
    /// Where the brush may be carried, in the picture's coordinates (y moves with the offset).
    static constexpr double BRUSH_LEFT = 341, BRUSH_RIGHT = 941, BRUSH_TOP = 146, BRUSH_BOTTOM = 596;
    static constexpr double MOBILE_OFFSET_X = -60, MOBILE_OFFSET_Y = -20;
    static constexpr double HINT_X = 515, HINT_Y = 310;
    static constexpr size_t AREAS = 4;

    void initGraphics() override;
    void onEnabledHintClick() override;
    bool canDoAnything() const override;
    void closeView() override;

    // --- what it holds (read by tests) ---
    const std::string& brushLabel() const { return brushLabel_; }
    bool brushCarried() const { return onFrame_.connected(); }
    bool painting() const { return painting_; }
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }
    const std::shared_ptr<platform::Sprite>& hitArea(size_t index) const { return areas_[index].hit; }
    const CloseUpPointer& pointer() const { return hintPointer_; }

private:
    struct Area {
        std::string item;
        std::string colour;
        std::string sound;
        std::shared_ptr<items::StatedItem> stated;
        std::shared_ptr<platform::Sprite> hit;
        platform::ListenerHandle press, early, ended, soundEnd;
        sdk::managers::SoundMgr::SoundRecord channel;
    };

    std::shared_ptr<platform::MovieClip> pictureChild(const std::string& name) const;
    void createHitAreas();
    void useAllItem();
    void onBrush();
    void onMoveBrush();
    void dip(const std::string& colour, bool withSound);
    void startPainting(size_t index);
    void endPainting(size_t index);
    void showHintMsg(const std::string& message);
    bool containersPlaced() const;
    void playOnce(sdk::managers::SoundMgr::SoundRecord& channel, platform::ListenerHandle& end,
                  const std::string& sound);

    /// The brush's frame label since it became usable; kept for the whole run.
    std::string brushLabel_;
    bool painting_ = false;
    double offsetX_ = 0, offsetY_ = 0;
    std::array<Area, AREAS> areas_;
    std::shared_ptr<platform::MovieClip> brushCursor_, brushOnTable_, blackPot_, whitePot_;
    sdk::managers::SoundMgr::SoundRecord dipChannel_;
    CloseUpPointer hintPointer_;
    platform::Scheduler::CallId pending_ = 0;
    platform::ListenerHandle cacheChanged_, brushOver_, brushOut_, brushClick_, blackPress_, whitePress_, onFrame_,
        dipEnd_;
};

}  // namespace puzzleAdventure::puzzleframes::unique
