#pragma once
// A window that stays hidden for its first millisecond, then fills its texts
// from the active string table (the element named like its content) and shows
// itself as `visible` says.

#include "platform/time/Scheduler.h"
#include "sdk/ui/WindowBase.h"

namespace sdk::ui {

class Window : public WindowBase {
public:
    Window(Content content, const platform::Value& params = {});

    /// Cancels a completion still pending, then the base teardown.
    void Destroy() override;
    using WindowBase::Destroy;
    /// The asked visibility, also during the first millisecond while the content is still hidden.
    bool visible() const override { return stateVisible; }
    void setVisible(bool value) override;

protected:
    /// Runs 1 ms after construction: texts, then visibility.
    virtual void completeCreation();
    /// Fills the texts below `container` from the "strings" table's elements named like it.
    virtual void setWindowTexts(const Content& container);

    platform::Scheduler::CallId creationTimerId = 0;
    bool stateVisible = true;
};

}  // namespace sdk::ui
