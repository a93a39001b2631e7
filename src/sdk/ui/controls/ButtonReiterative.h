#pragma once
// An inscribed button that repeats its click while it is held: after a press,
// one "button_clicked" every `params.delay` ms (default 100), then the click of
// the release. Any release of the pointer ends the repetition, also one away
// from the button (where no click comes); so does disabling the button.

#include <memory>

#include "platform/time/Timer.h"
#include "sdk/ui/controls/ButtonInscribed.h"

namespace sdk::ui::controls {

class ButtonReiterative : public ButtonInscribed {
public:
    static constexpr unsigned REITERATION_DELAY = 100;

    /// params: as an inscribed button's, and `delay` (ms).
    ButtonReiterative(Content content, const platform::Value& params = {});
    ~ButtonReiterative() override;

    /// The base setter; disabling also stops the repetition.
    void setEnabled(bool value) override;
    void Destroy() override;
    using ButtonInscribed::Destroy;
    /// Whether the button is repeating now.
    bool reiterating() const { return reiterationTimer_ && reiterationTimer_->running(); }

protected:
    ButtonReiterative(Content content, const platform::Value& params, DeferDraw);

    virtual void onReiterationTimer(platform::Event& event);
    void onMouseDownEvent(platform::Event& event) override;
    void onMouseClickEvent(platform::Event& event) override;

private:
    void stopReiteration();
    void onPointerReleased(platform::Event& event);
    void stopWatchingRelease();

    std::unique_ptr<platform::Timer> reiterationTimer_;
    std::weak_ptr<platform::Object> releaseWatch_;  // the stage, while a press is held
};

}  // namespace sdk::ui::controls
