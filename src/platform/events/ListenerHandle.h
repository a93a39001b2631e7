#pragma once
// One listener registration, owned. The listener is removed when its handle goes
// or is reset, and from then on it never runs, not even later in a dispatch that
// is under way. Kept as a member of the listener's owner, no listener outlives it.
//
//   closed_ = dialog->listen(WindowEvent::REMOVE, *this, [this](Event&) { onDialogClosed(); });
//   closed_.reset();  // early, when the dialog is dropped first
//
// A handle is moved, never copied; assigning a new one removes the old listener.

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "platform/events/Handler.h"

namespace platform {

class ListenerHandle {
public:
    using Register = std::function<void(const Handler&)>;

    ListenerHandle() = default;
    ~ListenerHandle() { reset(); }
    ListenerHandle(ListenerHandle&& other) noexcept;
    ListenerHandle& operator=(ListenerHandle&& other) noexcept;
    ListenerHandle(const ListenerHandle&) = delete;
    ListenerHandle& operator=(const ListenerHandle&) = delete;

    /// Guards `handler` by a new handle and registers it with `add`; the handle runs
    /// `remove` with it once, when it goes, unless `source` has ended by then.
    [[nodiscard]] static ListenerHandle connect(Handler handler, const Lifetime& source, const Register& add,
                                                Register remove);

    /// Removes the listener now; nothing when there is none.
    void reset();
    bool connected() const { return token_ != nullptr; }

private:
    std::shared_ptr<char> token_;
    std::weak_ptr<const void> source_;
    Handler handler_;
    Register remove_;
};

}  // namespace platform
