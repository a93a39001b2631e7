/*
 * Plays one segment of a clip or jumps to its end, and runs the segment's callback in either case.
 * Starting binds the callback to the end frame, and deactivate() must clear that slot before the
 * clip is used for another segment.
 */
#include "puzzleAdventure/tools/AnimationLabel.h"

#include <stdexcept>

#include "platform/core/Value.h"
#include "sdk/managers/AnimationMgr.h"

namespace puzzleAdventure::tools {

using sdk::managers::AnimationMgr;

void AnimationLabel::activate(int animType, double rate) {
    fps = rate;
    if (animType == LABEL_START) {
        if (movieFuncType == FUNC_PLAY) {
            auto params = platform::Value::newRecord();
            // Clip frames count from 1 but scriptFrame from 0: frameNum 5 and scriptFrame 9 give
            // "5..10".
            params.set("frames", std::to_string(frameNum) + ".." + std::to_string(scriptFrame + 1));
            params.set("fps", fps);
            AnimationMgr::GetInstance().Play(content, params);
        } else {
            content->gotoAndStop(frameNum);
        }
        // Only the first of two labels on one frame ends before it starts.
        if (scriptFrame < frameNum - 1) {
            // With frameNum 5 and scriptFrame 3 the end lies before the start, so the callback
            // runs at once.
            if (scriptFunc) scriptFunc();
        } else {
            content->addFrameScript(scriptFrame + 1, scriptFunc);
        }
    } else if (animType == LABEL_END) {
        content->gotoAndStop(scriptFrame + 1);
        if (scriptFunc) scriptFunc();
    } else {
        throw std::invalid_argument("puzzleAdventure.gamePanel.CLabel::activate, Wrong anim type");
    }
}

void AnimationLabel::deactivate() {
    if (!content) return;
    // The slot is cleared even when no animation is left.
    content->addFrameScript(scriptFrame + 1, nullptr);
    // A segment that played to its end has no animation left to stop.
    if (AnimationMgr::IsAnimation(*content)) AnimationMgr::GetInstance().Stop(content);
}

void AnimationLabel::pause(bool paused) { AnimationMgr::GetInstance().Pause(content, paused); }

}  // namespace puzzleAdventure::tools
