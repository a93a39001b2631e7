/*
 * Chooses the frame from which each "up" or "over" animation starts, so that a change of direction
 * continues from the picture on screen. The constructor measures both label segments once, the
 * pointer handlers set mouseOver_, and updateDisplay combines these with the current frame.
 */
#include "basegame/script/ui/controls/ButtonSmoothed.h"

namespace basegame::script::ui::controls {

namespace {
// First frame of the label's first occurrence, and last frame of its last segment.
void segmentOf(const platform::MovieClip& clip, const std::string& label, int& first, int& last) {
    first = last = -1;
    const auto& labels = clip.currentLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i].name != label) continue;
        if (first < 0) first = labels[i].frame;
        // With "up" at frame 1, "over" at 11 and 20 frames in all, "up" spans 1 to 10 and "over"
        // 11 to 20.
        last = i + 1 < labels.size() ? labels[i + 1].frame - 1 : clip.totalFrames();
    }
}
}  // namespace

ButtonSmoothed::ButtonSmoothed(Content content, const platform::Value& params)
    : ButtonInscribed(std::move(content), params, DeferDraw{}) {
    // The frames must be known before the first drawing, so the base is built with DeferDraw and
    // the drawing is done here; a virtual call from the base constructor would not reach this
    // class's updateDisplay.
    segmentOf(*clip_, LABEL_UP, upFrame_, upLastFrame_);
    segmentOf(*clip_, LABEL_OVER, overFrame_, overLastFrame_);
    updateDisplay(*clip_);
}

void ButtonSmoothed::onMouseOverEvent(platform::Event& event) {
    mouseOver_ = true;
    ButtonInscribed::onMouseOverEvent(event);
}

void ButtonSmoothed::onMouseOutEvent(platform::Event& event) {
    // Set before the base handler, so a drawing made inside it already counts as caused by the
    // pointer.
    mouseOver_ = true;
    ButtonInscribed::onMouseOutEvent(event);
}

void ButtonSmoothed::updateDisplay(platform::MovieClip& clip) {
    const int c = clip.currentFrame();
    const bool inClip = c < clip.totalFrames();
    if (currentLabelName_ == LABEL_OVER) {
        // With "up" at 1 to 10 and "over" at 11 to 20, entering at frame 4 gives 20 - (4 - 1) =
        // 17; leaving at 14 gives 10 - (14 - 11) = 7 below.
        if (inClip && c < upLastFrame_ && upFrame_ > 0 && overLastFrame_ > 0)
            clip.gotoAndPlay(overLastFrame_ - (c - upFrame_));
        else playFromLabel(clip, LABEL_OVER);
    } else if (currentLabelName_ == LABEL_UP) {
        if (upLastFrame_ < 0) {
            playFromLabel(clip, LABEL_UP);  // logged: the art lacks the label
        } else if (mouseOver_) {
            mouseOver_ = false;
            if (inClip && c < overLastFrame_ && overFrame_ > 0) clip.gotoAndPlay(upLastFrame_ - (c - overFrame_));
            else playFromLabel(clip, LABEL_UP);
        } else {
            clip.gotoAndStop(upLastFrame_);
        }
    } else {
        playFromLabel(clip, currentLabelName_);
    }
    updateInscription();
}

}  // namespace basegame::script::ui::controls
