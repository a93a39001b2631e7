/*
 * Makes plain clips act as buttons; the listener handles are the only state, so clearing them ends
 * the clicks and cursor changes alike.
 */
#include "puzzleAdventure/puzzleframes/unique/ClipPresses.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "sdk/core/BaseObject.h"

namespace puzzleAdventure::puzzleframes::unique {

using tools::CursorController;
using tools::CursorType;

void ClipPresses::enable(const sdk::core::BaseObject& owner, const Clips& clips, std::function<void(size_t)> onClick) {
    // Old handles go first, so enabling twice does not make one click call back twice.
    disable();
    for (size_t i = 0; i < clips.size(); ++i) {
        const auto& clip = clips[i];
        // A missing clip still uses up its index: in a list of a, null, c, a click on c reports 2.
        if (!clip) continue;
        clip->setMouseEnabled(true);
        listeners_.push_back(
            clip->listen(platform::MouseEvent::CLICK, owner, [onClick, i](platform::Event&) { onClick(i); }));
        listeners_.push_back(clip->listen(platform::MouseEvent::ROLL_OVER, owner, [](platform::Event&) {
            CursorController::setCursorByType(CursorType::HAND_TOUCH);
        }));
        listeners_.push_back(clip->listen(platform::MouseEvent::ROLL_OUT, owner, [](platform::Event&) {
            CursorController::setCursorByType(CursorType::DEFAULT);
        }));
    }
}

void ClipPresses::disable() { listeners_.clear(); }

}  // namespace puzzleAdventure::puzzleframes::unique
