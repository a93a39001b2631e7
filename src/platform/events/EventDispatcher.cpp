/*
 * Keeps listeners in two tables, one for the capture phase and one for target and bubbling, each
 * mapping a type name to a slot of entries in call order. A dispatch fixes the path from the
 * target up through its propagation parents, then has each object on it call a snapshot of its
 * slot, so handlers can change the lists meanwhile. Removal marks an entry and may leave it in the
 * list for a later sweep; a running dispatch checks that mark. listenersChanged is told when a
 * type gains its first listener in either table or loses its last.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/core/UncaughtErrors.h"

namespace platform {

EventDispatcher::~EventDispatcher() = default;

size_t EventDispatcher::KeyHash::operator()(const HandlerKey& key) const {
    size_t h = std::hash<const void*>()(key.object);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    size_t word = 0;
    for (size_t at = 0; at < key.method.size(); at += sizeof word) {
        std::memcpy(&word, key.method.data() + at, sizeof word);
        mix(word);
    }
    mix(std::hash<unsigned long long>()(key.serial));
    return h;
}

namespace {
// Call order: a higher priority first, then the earlier registration.
template <class A, class B>
bool callsBefore(const A& a, const B& b) {
    // Priority 5 registered third runs before priority 0 registered first; two entries of priority
    // 0 run in the order they were added.
    return a.priority != b.priority ? a.priority > b.priority : a.order < b.order;
}
struct Place {
    int priority;
    unsigned long long order;
};
}  // namespace

void EventDispatcher::Slot::insert(std::shared_ptr<Entry> entry) {
    // byKey holds a bare pointer while entries owns the object, so an entry must leave byKey
    // before it leaves the list.
    if (entry->indexed) byKey[entry->handler.key()] = entry.get();
    // Mostly the new entry goes last.
    auto pos = entries.empty() || callsBefore(*entries.back(), *entry)
                   ? entries.end()
                   : std::upper_bound(entries.begin(), entries.end(), entry,
                                      [](const std::shared_ptr<Entry>& e, const std::shared_ptr<Entry>& in) {
                                          return callsBefore(*e, *in);
                                      });
    entries.insert(pos, std::move(entry));
}

// Binary search by place. It works with removed entries still in the list because they keep their
// sorted position; the removed test then rejects them.
EventDispatcher::Entry* EventDispatcher::Slot::find(int priority, unsigned long long order) const {
    const Place wanted{priority, order};
    auto pos = std::lower_bound(entries.begin(), entries.end(), wanted,
                                [](const std::shared_ptr<Entry>& e, const Place& w) { return callsBefore(*e, w); });
    return pos != entries.end() && (*pos)->priority == priority && (*pos)->order == order && !(*pos)->removed
               ? pos->get()
               : nullptr;
}

template <class Drop>
void EventDispatcher::Slot::sweep(Drop drop) {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this, &drop](const std::shared_ptr<Entry>& e) {
                                     // erase() already took this one out of byKey. Its key may
                                     // since belong to a newer entry, so it must not be erased
                                     // from there again.
                                     if (e->removed) return true;
                                     if (!drop(*e)) return false;
                                     // The mark also reaches a dispatch in progress, whose
                                     // snapshot shares this entry.
                                     e->removed = true;
                                     if (e->indexed) byKey.erase(e->handler.key());
                                     return true;
                                 }),
                  entries.end());
    removedInPlace = 0;
}

void EventDispatcher::Slot::erase(Entry* entry) {
    if (entry->removed) return;
    if (entry->indexed) byKey.erase(entry->handler.key());
    entry->removed = true;  // a dispatch in progress holds its own copy of the list
    ++removedInPlace;
    // Popping the marked tail makes the list truly empty once its last live entry goes, which
    // callers test to drop the slot. It may also free the entry, so it must not be used after this
    // call.
    while (!entries.empty() && entries.back()->removed) {
        entries.pop_back();
        --removedInPlace;
    }
    // Sweeping waits until marked entries are over half the list, which keeps single removals
    // cheap: 17 marked of 33 triggers it, 17 of 34 does not.
    if (removedInPlace > 16 && removedInPlace * 2 > entries.size()) sweep([](const Entry&) { return false; });
}

void EventDispatcher::addEventListener(const std::string& type, Handler handler, bool useCapture, int priority) {
    if (!handler) return;
    addEntry(type, std::move(handler), useCapture, priority, nextOrder_++, true);
}

void EventDispatcher::addEntry(const std::string& type, Handler handler, bool useCapture, int priority,
                               unsigned long long order, bool indexed) {
    Slot& slot = listeners_[useCapture ? 1 : 0][type];
    // Taken before the insertion and across both tables, so a type that already has a capture
    // listener is not announced again for a bubbling one.
    const bool had = !slot.empty() || hasAny(type);
    if (indexed)
        if (auto same = slot.byKey.find(handler.key()); same != slot.byKey.end()) {
            // Adding a live handler twice changes nothing: the first entry keeps its priority and
            // place.
            if (same->second->handler.alive()) return;
            // A dead owner's entry: a new owner at the same address must not be mistaken for it.
            slot.erase(same->second);
        }
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), priority, order});
    entry->indexed = indexed;
    slot.insert(std::move(entry));
    if (!had) listenersChanged(type, true);
}

ListenerHandle EventDispatcher::listen(const std::string& type, const Trackable& owner, Handler::Fn fn, bool useCapture,
                                       int priority) {
    // A fresh handler, so no other entry has its key: the handle finds its entry by its place.
    const unsigned long long order = nextOrder_++;
    // Both closures carry the same priority and order, so the second removes exactly the entry the
    // first added. The entry is not indexed, hence removal by key does not find it.
    return ListenerHandle::connect(
        Handler::owned(owner, std::move(fn)), lifetime(),
        [&](const Handler& h) { addEntry(type, h, useCapture, priority, order, false); },
        [this, type, useCapture, priority, order](const Handler&) { removeEntry(type, useCapture, priority, order); });
}

void EventDispatcher::removeEntry(const std::string& type, bool useCapture, int priority, unsigned long long order) {
    auto& table = listeners_[useCapture ? 1 : 0];
    auto it = table.find(type);
    if (it == table.end()) return;
    Slot& slot = it->second;
    Entry* entry = slot.find(priority, order);
    // The entry may already be gone, for instance through removeListenersOf, and then there is
    // nothing to do.
    if (!entry) return;
    slot.erase(entry);
    if (!slot.empty()) return;
    table.erase(it);
    if (!hasAny(type)) listenersChanged(type, false);
}

void EventDispatcher::removeEventListener(const std::string& type, const Handler& handler, bool useCapture) {
    removeEventListener(type, handler.key(), useCapture);
}

void EventDispatcher::removeEventListener(const std::string& type, const HandlerKey& key, bool useCapture) {
    auto& table = listeners_[useCapture ? 1 : 0];
    auto it = table.find(type);
    if (it == table.end()) return;
    bool had = hasAny(type);
    Slot& slot = it->second;
    if (auto found = slot.byKey.find(key); found != slot.byKey.end()) slot.erase(found->second);
    if (slot.empty()) table.erase(it);
    if (had && !hasAny(type)) listenersChanged(type, false);
}

void EventDispatcher::removeListenersOf(const void* object) {
    for (auto& table : listeners_) {
        for (auto it = table.begin(); it != table.end();) {
            // A copy, because erasing the table node destroys the key that is still needed for the
            // notice.
            std::string type = it->first;
            Slot& slot = it->second;
            slot.sweep([object](const Entry& e) { return e.handler.key().object == object; });
            if (slot.empty()) {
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
        if (it != table.end() && !it->second.empty()) return true;
    }
    return false;
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return hasAny(type); }

bool EventDispatcher::willTrigger(const std::string& type) const {
    // Asks the whole parent chain, whether or not an event of this type would bubble.
    for (const EventDispatcher* d = this; d; d = d->propagationParent())
        if (d->hasAny(type)) return true;
    return false;
}

void EventDispatcher::prune(Slot& slot) {
    slot.sweep([](const Entry& e) { return !e.handler.alive(); });
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
    auto& table = listeners_[capturePhase ? 1 : 0];
    auto it = table.find(event.type());
    if (it == table.end()) return;
    // The clean-up after the loop needs the name once handlers have run.
    std::string type = event.type();
    // Copy: listeners may change the list while we walk it.
    std::vector<std::shared_ptr<Entry>> snapshot = it->second.entries;
    bool sawDead = false;
    // Expires with this object, so the loop can tell that a handler destroyed it and return
    // without touching a member.
    std::weak_ptr<const void> self = lifetime().watch();
    for (auto& entry : snapshot) {
        // An entry removed by an earlier handler is skipped at once, while one added during the
        // walk is not in the snapshot and waits for the next dispatch.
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
        // Looked up anew, since handlers may have added or erased types and left the earlier
        // iterator invalid.
        auto again = table.find(type);
        if (again != table.end()) {
            prune(again->second);
            if (again->second.empty()) {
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
    // The path is settled before any listener runs, so moving the target in the tree meanwhile
    // does not alter who hears this event.
    for (EventDispatcher* p = propagationParent(); p; p = p->propagationParent())
        ancestors.push_back({p, p->lifetime().watch()});
    const OnPath self{this, lifetime().watch()};
    // Keep every object on the path alive while its listeners run.
    std::vector<std::shared_ptr<Object>> keepAlive;
    keepAlive.reserve(ancestors.size() + 1);
    auto hold = [&](EventDispatcher* d) {
        // The lock yields nothing for an object no shared_ptr owns; for that one the watch in
        // OnPath has to do.
        if (auto w = d->weak_from_this().lock()) keepAlive.push_back(std::move(w));
    };
    hold(this);
    for (const auto& a : ancestors) hold(a.dispatcher);

    event.phase_ = EventPhase::Capturing;
    // Ancestors are stored nearest first. For a target in P in R the list is P, R: capturing walks
    // it backwards as R, P, and bubbling forwards as P, R.
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped(); ++it)
        if (!it->gone()) it->dispatcher->invokeListeners(event, true);

    if (!event.propagationStopped() && !self.gone()) {
        event.phase_ = EventPhase::AtTarget;
        // The target uses its non-capture table alone, so a listener added to it with useCapture
        // is not called here.
        invokeListeners(event, false);
    }

    if (event.bubbles()) {
        event.phase_ = EventPhase::Bubbling;
        for (const auto& a : ancestors) {
            if (event.propagationStopped()) break;
            if (!a.gone()) a.dispatcher->invokeListeners(event, false);
        }
    }
    // From here on only the event is touched, as this object may no longer exist.
    event.phase_ = EventPhase::None;
    event.currentTarget_ = nullptr;
    return !event.isDefaultPrevented();
}

}  // namespace platform
