#pragma once
// The dialogs layer and the modal dialog stack: index 0 is the bottom, the
// last entry the top, and only the top is enabled. The stack keeps its dialogs
// alive while they are on it.
//
//   auto dlg = DialogMgr::GetInstance().CreateDialogWindow<OptionsDlg>("OptionsDlg");

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "sdk/managers/BaseMgr.h"
#include "sdk/ui/WindowBase.h"

namespace sdk::managers {

class DialogMgr : public BaseMgr {
public:
    static DialogMgr& GetInstance();

    /// Takes `params.dialogsContainer` and starts with an empty stack.
    void Init(const platform::Value& params) override;

    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return dialogsContainer_; }
    size_t queueLength() const { return dialogsQueue_.size(); }

    /// WindowBase::CreateWindow with `parentContent` = the dialogs layer written into `params`.
    template <class W, class... Extra>
    std::shared_ptr<W> CreateDialogWindow(const platform::Value& wndDisplay, platform::Value params = {},
                                          const platform::Value& windowProps = {},
                                          const platform::Value& displayProps = {}, Extra&&... extra);

    /// The first window from the bottom whose content has that name, or none.
    ui::WindowBase* GetWindowByContentName(const std::string& name) const;
    bool IsWindowInQueue(const ui::WindowBase* window) const { return GetWindowIndexInQueue(window) >= 0; }
    /// −1 when absent.
    int GetWindowIndexInQueue(const ui::WindowBase* window) const;
    /// The window at that place of the stack (0 the bottom), or none.
    ui::WindowBase* GetWindowAt(int index) const {
        return index >= 0 && index < static_cast<int>(dialogsQueue_.size()) ? dialogsQueue_[index].get() : nullptr;
    }
    /// A negative index counts from the end. Below the top the window is disabled and its content
    /// shown beneath the dialog it goes under; on top it disables the former top.
    void AddWindowToQueue(std::shared_ptr<ui::WindowBase> window, int index);
    /// None means the top. When the top leaves, the new top is enabled.
    void RemoveWindowFromQueue(const ui::WindowBase* window = nullptr);

private:
    std::shared_ptr<platform::DisplayObjectContainer> dialogsContainer_;
    std::vector<std::shared_ptr<ui::WindowBase>> dialogsQueue_;
};

template <class W, class... Extra>
std::shared_ptr<W> DialogMgr::CreateDialogWindow(const platform::Value& wndDisplay, platform::Value params,
                                                 const platform::Value& windowProps,
                                                 const platform::Value& displayProps, Extra&&... extra) {
    if (!params.isRecord()) params = platform::Value::newRecord();
    params.set("parentContent", dialogsContainer_);
    return ui::WindowBase::CreateWindow<W>(wndDisplay, params, windowProps, displayProps,
                                           std::forward<Extra>(extra)...);
}

}  // namespace sdk::managers

namespace sdk::ui {

template <class W, class... Extra>
std::shared_ptr<W> WindowBase::CreateDialogWindow(const platform::Value& wndDisplay, platform::Value params,
                                                  const platform::Value& windowProps,
                                                  const platform::Value& displayProps, Extra&&... extra) {
    return managers::DialogMgr::GetInstance().CreateDialogWindow<W>(wndDisplay, std::move(params), windowProps,
                                                                    displayProps, std::forward<Extra>(extra)...);
}

}  // namespace sdk::ui
