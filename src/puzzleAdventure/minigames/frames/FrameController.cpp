/*
 * Turns clicks on the shift buttons into cyclic moves of a 3 x 3 table of frames. A click closes
 * the lock and starts a shift, which updates the shared table at once while the pictures glide
 * after it; the finish event of the incoming frame then opens the lock again and tells the
 * listeners. The frame pushed out becomes the next spare, so the ten Frame objects keep trading
 * places. init has to succeed first, and refresh then opens the lock for the first click.
 */
#include "puzzleAdventure/minigames/frames/FrameController.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/minigames/frames/Frame.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::frames {

FrameController::~FrameController() = default;

// Anchors are collected before the rest is stored: when one is missing, the table and the spare
// stay null, and refresh and onButtonClick test both before they touch the board. The anchor
// number splits by five, so "p7" becomes anchors_[1][2].
bool FrameController::init(platform::DisplayObjectContainer& container, std::shared_ptr<Table> frames,
                           std::vector<std::shared_ptr<platform::MovieClip>> buttons, std::shared_ptr<Frame> spare) {
    for (int i = 0; i < NUM_POINTS; ++i) {
        auto point = container.getChildByName("p" + std::to_string(i));
        if (!point) {
            LogError("The frames' board has no anchor \"p" + std::to_string(i) + "\"; no frame can move.");
            return false;
        }
        anchors_[i / 5][i % 5] = point;
    }
    frames_ = std::move(frames);
    spare_ = std::move(spare);
    buttons_ = std::move(buttons);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) continue;
        using platform::MouseEvent;
        // The index is the place in the vector, gaps included, so a missing button does not
        // renumber those after it.
        const int index = static_cast<int>(i);
        buttonListeners_.push_back(
            buttons_[i]->listen(MouseEvent::CLICK, *this, [this, index](platform::Event&) { onButtonClick(index); }));
        buttonListeners_.push_back(buttons_[i]->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
        }));
        buttonListeners_.push_back(buttons_[i]->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
            tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
        }));
    }
    return true;
}

void FrameController::refresh(const Layout& layout) {
    if (!frames_ || !spare_ || !anchors_[0][0]) return;
    // A move under way is abandoned where it stands: nothing of it is reported.
    entered_.reset();
    entering_.reset();
    for (auto& row : *frames_)
        for (auto& frame : row)
            if (frame) frame->abandonMove();
    // Parks the spare outside the anchors' grid; the next shift puts it on its starting anchor.
    spare_->setX(-200);
    spare_->setY(-200);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            Frame& frame = *(*frames_)[r][c];
            frame.setState(layout[r][c]);
            frame.setX(anchor(r + 1, c + 1)->x());
            frame.setY(anchor(r + 1, c + 1)->y());
        }
    btnsEnabled_ = true;
}

// The table is turned as soon as a shift starts, so during a glide this gives the layout the move
// will end in.
Layout FrameController::layout() const {
    Layout out{};
    if (!frames_) return out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r][c] = (*frames_)[r][c] ? (*frames_)[r][c]->state() : 0;
    return out;
}

void FrameController::onButtonClick(int index) {
    if (index < 0 || index >= 12) return;
    if (btnsEnabled_ && frames_ && spare_ && anchors_[0][0]) {
        btnsEnabled_ = false;
        spare_->setVisible(true);
        shift(index / 3, index % 3);
    }
    moveSound_.play(*services_, MOVE_SOUND);
}

// Kinds: 0 row left, 1 row right, 2 column up, 3 column down. A line's places run from the
// outer anchor before its first cell (0) through its cells (1..3) to the one after (4).
void FrameController::shift(int kind, int line) {
    const bool isRow = kind < 2;
    const bool towardStart = kind == 0 || kind == 2;
    auto cellOf = [&](int i) -> std::shared_ptr<Frame>& { return isRow ? (*frames_)[line][i] : (*frames_)[i][line]; };
    auto place = [&](int k) -> const platform::DisplayObject& {
        return isRow ? *anchor(line + 1, k) : *anchor(k, line + 1);
    };
    // Copies of the pointers are needed because cellOf yields references into the table, which the
    // assignments further down overwrite.
    std::array<std::shared_ptr<Frame>, 3> old = {cellOf(0), cellOf(1), cellOf(2)};
    std::shared_ptr<Frame> entering = spare_;
    const platform::DisplayObject& start = place(towardStart ? 4 : 0);
    entering->setX(start.x());
    entering->setY(start.y());
    entering->setState(towardStart ? old[0]->state() : old[2]->state());
    // Toward the start the cells go to places 0, 1 and 2 and the spare from 4 to 3; the other way
    // they go to 2, 3 and 4 and the spare from 0 to 1.
    for (int i = 0; i < 3; ++i) old[i]->moveTo(place(towardStart ? i : i + 2));
    entering->moveTo(place(towardStart ? 3 : 1));
    if (towardStart) {
        cellOf(0) = old[1], cellOf(1) = old[2], cellOf(2) = entering;
        spare_ = old[0];
    } else {
        cellOf(0) = entering, cellOf(1) = old[0], cellOf(2) = old[1];
        spare_ = old[2];
    }
    entering_ = entering;
    entered_ = entering->listen(Frame::FINISH_POSITION_TWEEN, *this, [this](platform::Event&) { onFinish(); });
}

// The lock opens before the event goes out, so a listener that finds the board solved can close it
// again; opened afterwards, it would undo that.
void FrameController::onFinish() {
    entered_.reset();
    entering_.reset();
    if (spare_) spare_->setVisible(false);
    btnsEnabled_ = true;
    platform::Event changed(FRAME_STATE_CHANGED);
    dispatchEvent(changed);
}

void FrameController::destroy() {
    buttonListeners_.clear();
    entered_.reset();
    entering_.reset();
    moveSound_.release();
    frames_.reset();
    spare_.reset();
    buttons_.clear();
    for (auto& row : anchors_) row.fill(nullptr);
}

}  // namespace puzzleAdventure::minigames::frames
