/*
 * Ties a registration to a token that only the handle owns. The connect call gives the handler a
 * weak guard on that token, so resetting the token silences each copy of the handler at once,
 * before the remove callback has even run. Moving into a handle first drops the registration it
 * held.
 */
#include "platform/events/ListenerHandle.h"

#include <utility>

namespace platform {

ListenerHandle::ListenerHandle(ListenerHandle&& other) noexcept
    : token_(std::move(other.token_)),
      source_(std::move(other.source_)),
      handler_(std::move(other.handler_)),
      remove_(std::move(other.remove_)) {
    other.token_.reset();
}

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& other) noexcept {
    if (this == &other) return *this;
    reset();
    token_ = std::move(other.token_);
    source_ = std::move(other.source_);
    handler_ = std::move(other.handler_);
    remove_ = std::move(other.remove_);
    other.token_.reset();
    return *this;
}

ListenerHandle ListenerHandle::connect(Handler handler, const Lifetime& source, const Register& add, Register remove) {
    ListenerHandle handle;
    handle.token_ = std::make_shared<char>(0);
    // Must come before the copy below and before add: both then carry the guard, and the handler's
    // key stays the same, so remove can match it.
    handler.guard(handle.token_);
    handle.source_ = source.watch();
    handle.handler_ = handler;
    handle.remove_ = std::move(remove);
    add(handler);
    return handle;
}

void ListenerHandle::reset() {
    if (!token_) return;
    // Taken out first: removing may run code that resets or reassigns this handle.
    token_.reset();
    Handler handler = std::move(handler_);
    Register remove = std::move(remove_);
    handler_ = Handler();
    remove_ = nullptr;
    if (!source_.expired() && remove) remove(handler);
    source_.reset();
}

}  // namespace platform
