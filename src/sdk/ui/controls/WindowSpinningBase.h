#pragma once
// The content window of a spinner: it hears every "spin_value_changed" of the
// spinner it shows (params.spinAttached) and shows the value.

#include "sdk/ui/WindowBase.h"

namespace sdk::ui::controls {

class SpinBase;

class WindowSpinningBase : public WindowBase {
public:
    /// params.spinAttached: the spinner (a SpinBase).
    WindowSpinningBase(Content content, const platform::Value& params = {});

    void Destroy() override;
    using WindowBase::Destroy;

    SpinBase* spinAttached() const { return spin_; }

protected:
    /// Does nothing here; subclasses show the event's value.
    virtual void onSpinValueChange(platform::Event& event);

private:
    void onSpinValueChangeEvent(platform::Event& event) { onSpinValueChange(event); }

    SpinBase* spin_ = nullptr;
};

/// Shows each value as the frame label of that name, playing from there; the text of a
/// number names a frame number. A label the clip lacks is logged.
class WindowSpinningSequenced : public WindowSpinningBase {
public:
    using WindowSpinningBase::WindowSpinningBase;

protected:
    void onSpinValueChange(platform::Event& event) override;
};

}  // namespace sdk::ui::controls
