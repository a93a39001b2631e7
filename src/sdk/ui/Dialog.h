#pragma once
// A window on the modal dialog stack, centred on the layout space. Only the
// top dialog of the stack is enabled. Create dialogs through CreateDialogWindow
// (or DialogMgr::CreateDialogWindow): the stack keeps them from their creation
// to their Destroy.

#include "sdk/ui/Window.h"

namespace sdk::ui {

class Dialog : public Window {
public:
    /// params: those of Window (a `childIndex` entry is deleted from the caller's record) and `indexInQueue`.
    Dialog(Content content, platform::Value params = {}, bool needStageAlign = false);

    /// Leaves the bus and the stack (the dialog beneath may become enabled), then the Window teardown.
    void Destroy() override;
    using WindowBase::Destroy;

protected:
    /// The 1280 × 800 art centred on the layout space, or on the stage with stage alignment.
    virtual void align();
    /// A bus listener, never held back by the dialog's state.
    void addContextListener(const std::string& type, platform::Handler callback, bool useCapture = false,
                            int priority = 0, bool nonOwning = false);
    void removeContextListener(const std::string& type, const platform::Handler& callback, bool useCapture = false);
    /// Sends the event on the bus; answers the bus's dispatch result.
    bool dispatch(platform::Event& event);

    /// Joins the stack, aligns and hears "GAME_RESIZED".
    void onConstructed() override;

    bool m_needStageAlign;

private:
    static platform::Value withoutChildIndex(platform::Value params);
    void onGameResized(platform::Event& event);

    platform::Value indexInQueue_;
};

}  // namespace sdk::ui
