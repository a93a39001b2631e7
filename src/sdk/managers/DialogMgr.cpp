/*
 * Keeps the modal dialogs in a vector whose last entry is the top, and switches their enabled
 * state as entries come and go. Insertion below the top also reorders the contents on the dialogs
 * layer, so that drawing order follows the stack; removal leaves the layer alone.
 */
#include "sdk/managers/DialogMgr.h"

#include <algorithm>

#include "sdk/core/SingleInstance.h"

namespace sdk::managers {

DialogMgr& DialogMgr::GetInstance() { return core::SingleInstances::of<DialogMgr>(); }

void DialogMgr::Init(const platform::Value& params) {
    BaseMgr::Init(params);
    dialogsContainer_ = params.get("dialogsContainer").objectAs<platform::DisplayObjectContainer>();
    dialogsQueue_.clear();
}

ui::WindowBase* DialogMgr::GetWindowByContentName(const std::string& name) const {
    for (const auto& w : dialogsQueue_)
        if (w->content() && w->content()->name() == name) return w.get();
    return nullptr;
}

int DialogMgr::GetWindowIndexInQueue(const ui::WindowBase* window) const {
    for (size_t i = 0; i < dialogsQueue_.size(); ++i)
        if (dialogsQueue_[i].get() == window) return static_cast<int>(i);
    return -1;
}

void DialogMgr::AddWindowToQueue(std::shared_ptr<ui::WindowBase> window, int index) {
    if (!window) return;
    int length = static_cast<int>(dialogsQueue_.size());
    // With three dialogs, −1 becomes 2, just beneath the top, and −5 is clamped to 0. On an empty
    // stack it ends as 0, which is not below the length, so the window is pushed as the top.
    if (index < 0) index = std::max(0, index + length);
    if (index < length) {
        auto onLayer = [this](const ui::WindowBase& w) {
            return dialogsContainer_ && w.content() && w.content()->parent() == dialogsContainer_.get();
        };
        if (onLayer(*window)) {
            int childIndex = 0;
            // Looks from the insertion place downwards for a dialog whose content is on the layer
            // and takes over its child index; entries without content there are passed over. If
            // none is found, the content goes to the very back.
            for (int i = index; i >= 0; --i) {
                if (onLayer(*dialogsQueue_[i])) {
                    childIndex = dialogsContainer_->getChildIndex(dialogsQueue_[i]->content().get());
                    break;
                }
            }
            dialogsContainer_->setChildIndex(window->content().get(), childIndex);
        }
        window->setEnabled(false);
        dialogsQueue_.insert(dialogsQueue_.begin() + index, std::move(window));
        return;
    }
    if (!dialogsQueue_.empty()) dialogsQueue_.back()->setEnabled(false);
    dialogsQueue_.push_back(std::move(window));
}

void DialogMgr::RemoveWindowFromQueue(const ui::WindowBase* window) {
    // On an empty stack window stays null, so the call ends in the logged error.
    if (!window && !dialogsQueue_.empty()) window = dialogsQueue_.back().get();
    int index = window ? GetWindowIndexInQueue(window) : -1;
    if (index < 0) {
        LogError("Can't remove window from the queue - item not found.");
        return;
    }
    bool wasTop = index == static_cast<int>(dialogsQueue_.size()) - 1;
    auto keep = dialogsQueue_[index];  // released after the stack is consistent again
    dialogsQueue_.erase(dialogsQueue_.begin() + index);
    if (wasTop && !dialogsQueue_.empty()) dialogsQueue_.back()->setEnabled(true);
}

}  // namespace sdk::managers
