#pragma once
// A callback that can be compared with another one, so it can be removed the
// way it was added, and that knows whether its owner still exists.
//
//   dispatcher.addEventListener("click", Handler::of(this, &Panel::onClick));
//   dispatcher.removeEventListener("click", Handler::of(this, &Panel::onClick));
//
// A handler made from a member of a Trackable object is skipped once that
// object is destroyed. Lambdas get a fresh identity each; one that must be
// removed early is registered through a ListenerHandle.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/events/Event.h"

namespace platform {

struct HandlerKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    unsigned long long serial = 0;

    bool operator==(const HandlerKey& o) const {
        return object == o.object && method == o.method && serial == o.serial;
    }
    bool operator!=(const HandlerKey& o) const { return !(*this == o); }
};

template <class Arg>
class BasicHandler {
public:
    using Fn = std::function<void(Arg&)>;

    BasicHandler() = default;

    /// A member function of an object; tracked when the object is Trackable.
    template <class T, class E>
    static BasicHandler of(T* object, void (T::*method)(E&)) {
        static_assert(std::is_base_of_v<std::remove_cv_t<std::remove_reference_t<Arg>>, E> || std::is_same_v<E, Arg>,
                      "handler argument must derive from the dispatched type");
        BasicHandler h;
        h.fn_ = [object, method](Arg& arg) {
            if constexpr (std::is_same_v<E, Arg>) {
                (object->*method)(arg);
            } else if (auto* typed = dynamic_cast<E*>(&arg)) {
                (object->*method)(*typed);
            }
        };
        h.key_.object = object;
        static_assert(sizeof(method) <= sizeof(h.key_.method), "member pointer too large");
        std::memcpy(h.key_.method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Trackable, T>) h.track(object->lifetime());
        return h;
    }

    /// A free callback with its own identity; keep the handler to remove it later.
    static BasicHandler fn(Fn f) {
        BasicHandler h;
        h.fn_ = std::move(f);
        h.key_.serial = nextSerial();
        return h;
    }

    /// A free callback of an owner, with its own identity: the owner's lifetime guards it,
    /// and the owner's teardown (removeListenersOf) finds it.
    static BasicHandler owned(const Trackable& owner, Fn f) {
        BasicHandler h = fn(std::move(f));
        h.key_.object = &owner;
        h.track(owner.lifetime());
        return h;
    }

    /// Guards the handler by a lifetime: it never runs after that lifetime ends.
    BasicHandler& track(const Lifetime& life) {
        life_ = life.watch();
        tracked_ = true;
        return *this;
    }
    /// A second guard, besides the tracked lifetime (a ListenerHandle's).
    BasicHandler& guard(std::weak_ptr<const void> token) {
        guard_ = std::move(token);
        guarded_ = true;
        return *this;
    }

    bool alive() const { return fn_ && (!tracked_ || !life_.expired()) && (!guarded_ || !guard_.expired()); }
    void operator()(Arg& arg) const {
        if (alive()) fn_(arg);
    }
    const HandlerKey& key() const { return key_; }
    bool operator==(const BasicHandler& o) const { return key_ == o.key_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    static unsigned long long nextSerial() {
        static unsigned long long serial = 1ull << 40;
        return ++serial;
    }

    Fn fn_;
    HandlerKey key_;
    std::weak_ptr<const void> life_;
    std::weak_ptr<const void> guard_;
    bool tracked_ = false;
    bool guarded_ = false;
};

using Handler = BasicHandler<Event>;

}  // namespace platform
