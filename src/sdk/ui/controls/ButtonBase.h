#pragma once
// A button: a window on a timeline clip whose frame labels "up", "over",
// "down" and "dis" draw its state. Pointer input on its hit zone (the clip's
// interactive child "hit", else the clip itself) changes the state, plays the
// event's sound when the screen gave one, and sends a ButtonEvent on the button:
//
//   auto btn = WindowBase::CreateWindow<ButtonBase>(Value(clip), record({{"eventSoundsList", sounds}}));
//   btn->addEventListener(ButtonEvent::CLICK, Handler::of(this, &Screen::onPlay));
//
// Pointer events count only while the button is created (its first frame tick,
// or `createdImmediately`) and enabled; none is held for later.
//
// Subclasses that redraw differently build their base with `DeferDraw` and draw
// the first state at the end of their own constructor, when their own
// `updateDisplay` is the one that runs.

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "sdk/ui/WindowBase.h"
#include "sdk/ui/controls/EventSoundData.h"

namespace sdk::managers {
class SoundMgr;
}

namespace sdk::ui::controls {

class ButtonBase : public WindowBase {
public:
    static constexpr const char* LABEL_UP = "up";
    static constexpr const char* LABEL_OVER = "over";
    static constexpr const char* LABEL_DOWN = "down";
    static constexpr const char* LABEL_DIS = "dis";
    static constexpr const char* HIT_NAME = "hit";

    /// Constructor tag: leave the first drawing to the subclass.
    struct DeferDraw {};

    /// params: the window's, and `eventSoundsList` (a record from pointer event type to
    /// EventSoundData). Throws ArgumentError when the content is not a timeline clip.
    ButtonBase(Content content, const platform::Value& params = {});

    void Destroy() override;
    using WindowBase::Destroy;
    /// Switches pointer input and draws "up" or "dis", on every call.
    void setEnabled(bool value) override;

    const std::string& currentLabelName() const { return currentLabelName_; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    /// None after Destroy.
    const std::shared_ptr<platform::InteractiveObject>& hitZone() const { return hitZone_; }
    /// The sound for a pointer event type ("mouseOver", "mouseOut", "mouseDown", "click"), or none.
    virtual std::shared_ptr<EventSoundData> GetEventSoundData(const std::string& kind) const;

protected:
    ButtonBase(Content content, const platform::Value& params, DeferDraw);

    /// Stores the label and redraws, unless it is the one shown.
    virtual void updateState(const std::string& label);
    /// Plays the clip from the current label.
    virtual void updateDisplay(platform::MovieClip& clip);
    virtual void playEventSound(const std::string& kind);

    virtual void onMouseOverEvent(platform::Event& event);
    virtual void onMouseOutEvent(platform::Event& event);
    virtual void onMouseDownEvent(platform::Event& event);
    virtual void onMouseClickEvent(platform::Event& event);

    /// Plays the clip from `label`; a label the clip lacks is logged and leaves the frame as it is.
    void playFromLabel(platform::MovieClip& clip, const std::string& label);
    /// Label change, the sound of `kind`, then the button event `type`.
    void react(const std::string& label, const std::string& kind, const char* type);

    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::InteractiveObject> hitZone_;
    std::string currentLabelName_ = LABEL_UP;
    platform::Value eventSoundsList_;
    managers::SoundMgr* soundMgr_ = nullptr;
};

}  // namespace sdk::ui::controls
