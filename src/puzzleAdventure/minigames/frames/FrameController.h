#pragma once
// The frames' shift mechanics: twelve buttons each shift one row or column by one cell,
// cyclically, the frame pushed off one edge coming back at the other on the spare frame, which
// slides in from outside the board. The lock keeps a second shift from starting while one runs;
// a click on a locked board still sounds. After each completed move it sends "frameStateChanged".

#include <array>
#include <memory>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/minigames/frames/FramesLayout.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace puzzleAdventure::minigames::frames {

class Frame;

class FrameController : public sdk::core::BaseObject {
public:
    static constexpr const char* FRAME_STATE_CHANGED = "frameStateChanged";
    static constexpr int NUM_POINTS = 25;
    static constexpr const char* MOVE_SOUND = "SND355";
    using Table = std::array<std::array<std::shared_ptr<Frame>, 3>, 3>;

    explicit FrameController(MinigameServices& services) : services_(&services) {}
    ~FrameController() override;

    /// Takes the container's 25 anchors "p0".."p24", the shared frame table, the buttons in index
    /// order and the spare; false when an anchor is missing.
    bool init(platform::DisplayObjectContainer& container, std::shared_ptr<Table> frames,
              std::vector<std::shared_ptr<platform::MovieClip>> buttons, std::shared_ptr<Frame> spare);
    /// Lays a layout out at once, abandoning a move under way, and opens the lock.
    void refresh(const Layout& layout);
    bool btnsEnabled() const { return btnsEnabled_; }
    void setBtnsEnabled(bool enabled) { btnsEnabled_ = enabled; }
    /// A click on shift button i: the shift when the lock is open, the sound either way.
    void onButtonClick(int index);
    /// The board's states now.
    Layout layout() const;
    void destroy();

private:
    void shift(int kind, int line);
    void onFinish();
    const std::shared_ptr<platform::DisplayObject>& anchor(int row, int column) const { return anchors_[row][column]; }

    MinigameServices* services_;
    std::array<std::array<std::shared_ptr<platform::DisplayObject>, 5>, 5> anchors_{};
    std::shared_ptr<Table> frames_;
    std::shared_ptr<Frame> spare_;
    std::shared_ptr<Frame> entering_;
    std::vector<std::shared_ptr<platform::MovieClip>> buttons_;
    std::vector<platform::ListenerHandle> buttonListeners_;
    platform::ListenerHandle entered_;
    bool btnsEnabled_ = false;
    HeldSound moveSound_;
};

}  // namespace puzzleAdventure::minigames::frames
