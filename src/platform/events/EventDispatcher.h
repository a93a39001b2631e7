#pragma once
// An event source. Listeners are kept per type and phase, ordered by priority
// (higher first) and then by registration. Listeners may be added or removed
// while an event is being dispatched: one added during a dispatch does not hear
// that dispatch, one removed during it is not called any more. A listener whose
// owner has been destroyed is skipped and dropped.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/events/Event.h"
#include "platform/events/Handler.h"
#include "platform/events/ListenerHandle.h"

namespace platform {

class EventDispatcher : public Object, public Trackable {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    std::string className() const override { return "EventDispatcher"; }

    /// Adding the same handler again for the same type and phase does nothing.
    void addEventListener(const std::string& type, Handler handler, bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const Handler& handler, bool useCapture = false);
    /// Adds `fn` as a listener of `owner` (guarded by its lifetime) that the answered handle removes.
    [[nodiscard]] ListenerHandle listen(const std::string& type, const Trackable& owner, Handler::Fn fn,
                                        bool useCapture = false, int priority = 0);
    void removeEventListener(const std::string& type, const HandlerKey& key, bool useCapture = false);
    /// Drops every listener whose handler belongs to the given object.
    void removeListenersOf(const void* object);
    bool hasEventListener(const std::string& type) const;
    /// True when this object or one of its ancestors listens to the type.
    bool willTrigger(const std::string& type) const;

    /// Sends the event; answers false when a listener prevented its default.
    virtual bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// Parent in the propagation chain (the display tree); none for plain sources.
    virtual EventDispatcher* propagationParent() const { return nullptr; }
    /// Called when the first listener of a type is added or the last one removed.
    virtual void listenersChanged(const std::string& type, bool hasAny) { (void)type, (void)hasAny; }

    /// Calls this object's listeners of the event's type for one phase.
    void invokeListeners(Event& event, bool capturePhase);

private:
    struct Entry {
        Handler handler;
        int priority;
        unsigned long long order;
        bool removed = false;
        bool indexed = false;  // in byKey: added by handler, so found again by it
    };
    struct KeyHash {
        size_t operator()(const HandlerKey& key) const;
    };
    /// The entries in call order (priority, then registration). Those added by handler are also
    /// kept by its key (at most one a key); a handle's own listener is found by its place in the
    /// order. Neither adding nor removing walks the list: a removed entry is marked and stays in
    /// place until removed ones are half the list, so a room taking down thousands of listeners
    /// does not move the rest each time.
    struct Slot {
        std::vector<std::shared_ptr<Entry>> entries;
        std::unordered_map<HandlerKey, Entry*, KeyHash> byKey;
        std::size_t removedInPlace = 0;

        void insert(std::shared_ptr<Entry> entry);
        /// The entry of that priority and order; none when it is gone.
        Entry* find(int priority, unsigned long long order) const;
        void erase(Entry* entry);
        bool empty() const { return entries.size() == removedInPlace; }
        /// Drops the marked entries and those `drop` answers true for (which it marks removed).
        template <class Drop>
        void sweep(Drop drop);
    };
    std::map<std::string, Slot> listeners_[2];  // [0] bubble/target, [1] capture
    unsigned long long nextOrder_ = 0;

    bool hasAny(const std::string& type) const;
    void prune(Slot& slot);
    void addEntry(const std::string& type, Handler handler, bool useCapture, int priority, unsigned long long order,
                  bool indexed);
    void removeEntry(const std::string& type, bool useCapture, int priority, unsigned long long order);
};

}  // namespace platform
