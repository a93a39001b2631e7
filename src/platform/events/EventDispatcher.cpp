#include "platform/events/EventDispatcher.h"

#include <algorithm>

#include "platform/core/UncaughtErrors.h"

namespace platform {

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(const std::string& type, Handler handler, bool useCapture, int priority) {
    if (!handler) return;
    bool had = hasAny(type);
    Slot& slot = listeners_[useCapture ? 1 : 0][type];
    for (auto e = slot.entries.begin(); e != slot.entries.end(); ++e) {
        if ((*e)->removed || (*e)->handler != handler) continue;
        if ((*e)->handler.alive()) return;
        // A dead owner's entry: a new owner at the same address must not be mistaken for it.
        (*e)->removed = true;
        slot.entries.erase(e);
        break;
    }
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), priority, nextOrder_++});
    auto pos = std::find_if(slot.entries.begin(), slot.entries.end(),
                            [&](const std::shared_ptr<Entry>& e) { return e->priority < priority; });
    slot.entries.insert(pos, std::move(entry));
    if (!had) listenersChanged(type, true);
}

ListenerHandle EventDispatcher::listen(const std::string& type, const Trackable& owner, Handler::Fn fn, bool useCapture,
                                       int priority) {
    return ListenerHandle::connect(
        Handler::owned(owner, std::move(fn)), lifetime(),
        [&](const Handler& h) { addEventListener(type, h, useCapture, priority); },
        [this, type, useCapture](const Handler& h) { removeEventListener(type, h, useCapture); });
}

void EventDispatcher::removeEventListener(const std::string& type, const Handler& handler, bool useCapture) {
    removeEventListener(type, handler.key(), useCapture);
}

void EventDispatcher::removeEventListener(const std::string& type, const HandlerKey& key, bool useCapture) {
    auto& table = listeners_[useCapture ? 1 : 0];
    auto it = table.find(type);
    if (it == table.end()) return;
    bool had = hasAny(type);
    auto& entries = it->second.entries;
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        if ((*e)->handler.key() == key) {
            (*e)->removed = true;  // a dispatch in progress holds its own copy of the list
            entries.erase(e);
            break;
        }
    }
    if (entries.empty()) table.erase(it);
    if (had && !hasAny(type)) listenersChanged(type, false);
}

void EventDispatcher::removeListenersOf(const void* object) {
    for (auto& table : listeners_) {
        for (auto it = table.begin(); it != table.end();) {
            std::string type = it->first;
            auto& entries = it->second.entries;
            for (auto e = entries.begin(); e != entries.end();) {
                if ((*e)->handler.key().object == object) {
                    (*e)->removed = true;
                    e = entries.erase(e);
                } else {
                    ++e;
                }
            }
            if (entries.empty()) {
                it = table.erase(it);
                if (!hasAny(type)) listenersChanged(type, false);
            } else {
                ++it;
            }
        }
    }
}

bool EventDispatcher::hasAny(const std::string& type) const {
    for (const auto& table : listeners_) {
        auto it = table.find(type);
        if (it != table.end() && !it->second.entries.empty()) return true;
    }
    return false;
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return hasAny(type); }

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->propagationParent())
        if (d->hasAny(type)) return true;
    return false;
}

void EventDispatcher::prune(Slot& slot) {
    auto& entries = slot.entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::shared_ptr<Entry>& e) { return !e->handler.alive(); }),
                  entries.end());
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
    auto& table = listeners_[capturePhase ? 1 : 0];
    auto it = table.find(event.type());
    if (it == table.end()) return;
    std::string type = event.type();
    // Copy: listeners may change the list while we walk it.
    std::vector<std::shared_ptr<Entry>> snapshot = it->second.entries;
    bool sawDead = false;
    std::weak_ptr<const void> self = lifetime().watch();
    for (auto& entry : snapshot) {
        if (entry->removed) continue;
        if (!entry->handler.alive()) {
            sawDead = true;
            continue;
        }
        event.currentTarget_ = this;
        UncaughtErrors::guard([&] { entry->handler(event); });
        if (self.expired()) return;  // a handler destroyed this source
        if (event.immediatePropagationStopped()) break;
    }
    if (sawDead) {
        auto again = table.find(type);
        if (again != table.end()) {
            prune(again->second);
            if (again->second.entries.empty()) {
                table.erase(again);
                if (!hasAny(type)) listenersChanged(type, false);
            }
        }
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.stopped_ = event.stoppedImmediate_ = false;

    // Each object on the path with a watch on its life: one that is not shared (a member, a
    // unique one) can't be kept alive, and once a listener has destroyed it, it is passed over.
    struct OnPath {
        EventDispatcher* dispatcher;
        std::weak_ptr<const void> alive;
        bool gone() const { return alive.expired(); }
    };
    std::vector<OnPath> ancestors;
    for (EventDispatcher* p = propagationParent(); p; p = p->propagationParent())
        ancestors.push_back({p, p->lifetime().watch()});
    const OnPath self{this, lifetime().watch()};
    // Keep every object on the path alive while its listeners run.
    std::vector<std::shared_ptr<Object>> keepAlive;
    keepAlive.reserve(ancestors.size() + 1);
    auto hold = [&](EventDispatcher* d) {
        if (auto w = d->weak_from_this().lock()) keepAlive.push_back(std::move(w));
    };
    hold(this);
    for (const auto& a : ancestors) hold(a.dispatcher);

    event.phase_ = EventPhase::Capturing;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped(); ++it)
        if (!it->gone()) it->dispatcher->invokeListeners(event, true);

    if (!event.propagationStopped() && !self.gone()) {
        event.phase_ = EventPhase::AtTarget;
        invokeListeners(event, false);
    }

    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (const auto& a : ancestors) {
            if (event.propagationStopped()) break;
            if (!a.gone()) a.dispatcher->invokeListeners(event, false);
        }
    }
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

}  // namespace platform
