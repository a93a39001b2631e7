/*
 * Ties a window to the dialog stack and to the global event bus until it is destroyed. The
 * constructor only prepares; joining the stack waits for `onConstructed`, because
 * `shared_from_this` needs an owning shared pointer, which does not exist yet inside a
 * constructor. From then on a resize event centres the content again, until `Destroy` undoes both
 * ties ahead of the base teardown.
 */
#include "sdk/ui/Dialog.h"

#include <cmath>

#include "sdk/events/GameResizedEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/PlayerInteractionMgr.h"
#include "sdk/managers/SettingsMgr.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui {

using platform::Handler;
using platform::Value;

Value Dialog::withoutChildIndex(Value params) {
    // A dialog's display order follows the stack.
    if (auto* record = params.record()) record->remove("childIndex");
    return params;
}

// `withoutChildIndex` runs while the base is being initialised, so WindowBase finds no
// `childIndex` to apply. `indexInQueue` is read afterwards from the same record.
Dialog::Dialog(Content content, Value params, bool needStageAlign)
    : Window(std::move(content), withoutChildIndex(params)), m_needStageAlign(needStageAlign) {
    indexInQueue_ = utils::CommonUtils::getFieldSafe(params, "indexInQueue");
}

void Dialog::onConstructed() {
    auto& mgr = managers::DialogMgr::GetInstance();
    auto self = std::static_pointer_cast<WindowBase>(shared_from_this());
    // Without `indexInQueue` the current length is the index, so a dialog joining two others gets
    // 2.
    int index = indexInQueue_.isNone() ? static_cast<int>(mgr.queueLength()) : indexInQueue_.asInt();
    mgr.AddWindowToQueue(self, index);
    align();
    addContextListener(events::GameResizedEvent::GAME_RESIZED, Handler::of(this, &Dialog::onGameResized));
}

void Dialog::onGameResized(platform::Event&) { align(); }

void Dialog::align() {
    if (!content()) return;
    // A space of 1600 × 900 and art of 1280 × 800 give position 160, 50; a space smaller than the
    // art gives a negative offset.
    platform::Point art = managers::SettingsMgr::GetInstance().initialGameSize();
    platform::Point space = m_needStageAlign ? managers::PlayerInteractionMgr::GetInstance().stageSize()
                                             : managers::PlayerInteractionMgr::GetInstance().originalGameSize();
    // Halves round upward: −2.5 gives −2, 2.5 gives 3.
    content()->setPosition(std::floor((space.x - art.x) / 2 + 0.5), std::floor((space.y - art.y) / 2 + 0.5));
}

void Dialog::addContextListener(const std::string& type, Handler callback, bool useCapture, int priority, bool) {
    // Bus listeners never keep their owner alive here, so `nonOwning` changes nothing.
    globalEventMgr_->addEventListener(type, std::move(callback), useCapture, priority);
}

void Dialog::removeContextListener(const std::string& type, const Handler& callback, bool useCapture) {
    globalEventMgr_->removeEventListener(type, callback, useCapture);
}

bool Dialog::dispatch(platform::Event& event) { return globalEventMgr_->dispatchEvent(event); }

void Dialog::Destroy() {
    if (destroyed()) return;
    auto keep = weak_from_this().lock();  // the stack may hold the last reference
    // A handler made anew from the same object and method has to equal the one added in
    // `onConstructed` for this removal to match.
    removeContextListener(events::GameResizedEvent::GAME_RESIZED, Handler::of(this, &Dialog::onGameResized));
    managers::DialogMgr::GetInstance().RemoveWindowFromQueue(this);
    Window::Destroy();
}

}  // namespace sdk::ui
