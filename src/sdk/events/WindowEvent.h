#pragma once
// The events of a window's life, and the text change its texts announce.

#include "sdk/events/EventTrans.h"

namespace sdk::events {

class WindowEvent : public EventTrans {
public:
    /// On the window, when it becomes created (its content's first frame tick).
    static constexpr const char* CREATED = "window_created";
    /// On the window, by RemoveWindow before its teardown; data: the result given.
    static constexpr const char* REMOVE = "window_removing";
    /// On the window, as the last step of its teardown.
    static constexpr const char* DESTROYED = "window_destroyed";
    /// On the parent of a text field whose text WindowUtils::setText changed; data: the field.
    static constexpr const char* CHILD_TEXT_CHANGE = "child_text_changed";

    using EventTrans::EventTrans;
    std::unique_ptr<platform::Event> clone() const override { return std::make_unique<WindowEvent>(*this); }
};

}  // namespace sdk::events
