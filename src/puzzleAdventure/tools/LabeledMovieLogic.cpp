#include "puzzleAdventure/tools/LabeledMovieLogic.h"

#include <utility>

#include "platform/events/Event.h"

namespace puzzleAdventure::tools {

LabeledMovieLogic::~LabeledMovieLogic() {
    // The clip may outlive the logic; its end callbacks must not, nor the segment it played
    // (released while a segment plays, by a listener of its own events).
    if (activeLabel_) activeLabel_->deactivate();
    for (auto& [name, label] : labels_)
        if (label->content) label->content->addFrameScript(label->scriptFrame + 1, nullptr);
}

void LabeledMovieLogic::setContent(std::shared_ptr<platform::MovieClip> clip) {
    content_ = std::move(clip);
    if (!content_) return;
    content_->stop();
    initLabels();
}

void LabeledMovieLogic::initLabels() {
    labels_.clear();
    scheduled_.reset();
    if (!content_) return;
    const auto& list = content_->currentLabels();
    std::weak_ptr<const void> alive = lifetime().watch();
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto label = std::make_shared<AnimationLabel>();
        label->name = list[i].name;
        label->frameNum = list[i].frame;
        int end = i + 1 < list.size() ? list[i + 1].frame - 1 : content_->totalFrames();
        if (end == label->frameNum) {
            label->movieFuncType = AnimationLabel::FUNC_STOP;
            label->scriptFrame = label->frameNum - 1;
        } else {
            label->movieFuncType = AnimationLabel::FUNC_PLAY;
            label->scriptFrame = end - 1;
        }
        label->scriptFunc = [this, alive] {
            if (!alive.expired()) stopAnim();
        };
        label->content = content_;
        // A repeated name: the later label wins.
        labels_[label->name] = std::move(label);
    }
}

bool LabeledMovieLogic::activateLabel(const std::string& name, int animType, double fps) {
    auto found = labels_.find(name);
    if (found == labels_.end()) return false;
    if (activeLabel_) {
        if (name != activeLabel_->name) scheduled_ = SchedulerParam{name, animType, fps};
        else scheduled_.reset();
        return true;
    }
    auto label = found->second;
    // A listener may release this player (its owner closing): nothing of it is touched then.
    std::weak_ptr<const void> alive = lifetime().watch();
    platform::Event activated(LABEL_ACTIVATED);
    dispatchEvent(activated);
    if (alive.expired()) return true;
    animPlay_ = true;
    activeLabel_ = label;
    label->activate(animType, fps);
    return true;
}

void LabeledMovieLogic::stopAnim(bool notify) {
    if (content_) content_->stop();
    if (!scheduled_) animPlay_ = false;
    if (notify) {
        // The listener may close the owner and release this player with it.
        std::weak_ptr<const void> alive = lifetime().watch();
        platform::Event changed(LABEL_CHANGED);
        dispatchEvent(changed);
        if (alive.expired()) return;
    }
    if (!activeLabel_) return;
    auto ended = std::move(activeLabel_);
    activeLabel_.reset();
    ended->deactivate();
    if (scheduled_) {
        SchedulerParam next = *scheduled_;
        scheduled_.reset();
        activateLabel(next.labelName, next.animType, next.fps);
    }
}

void LabeledMovieLogic::deleteLogic() {
    if (activeLabel_) {
        auto active = std::move(activeLabel_);
        activeLabel_.reset();
        active->deactivate();
    }
    scheduled_.reset();
    for (auto& [name, label] : labels_) {
        label->deactivate();
        label->scriptFunc = nullptr;
        label->content.reset();
    }
    labels_.clear();
    content_.reset();
}

}  // namespace puzzleAdventure::tools
