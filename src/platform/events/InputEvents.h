#pragma once
// Pointer, wheel, keyboard, text and focus events of the display tree.

#include <string>

#include "platform/events/Event.h"

namespace platform {

class DisplayObject;

class MouseEvent : public Event {
public:
    static constexpr const char* CLICK = "click";
    static constexpr const char* DOUBLE_CLICK = "doubleClick";
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* RIGHT_MOUSE_DOWN = "rightMouseDown";
    static constexpr const char* RIGHT_MOUSE_UP = "rightMouseUp";
    static constexpr const char* RIGHT_CLICK = "rightClick";
    /// Sent on the stage when the pointer leaves the window.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";

    MouseEvent(std::string type, bool bubbles = true) : Event(std::move(type), bubbles, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<MouseEvent>(*this); }

    double stageX = 0, stageY = 0;  // stage coordinates
    double localX = 0, localY = 0;  // in the target's own coordinates
    bool buttonDown = false;
    bool altKey = false, ctrlKey = false, shiftKey = false;
    /// A wheel's notch, in the lines the delta counts.
    static constexpr int WHEEL_LINES_PER_NOTCH = 3;
    int delta = 0;  // wheel lines, positive away from the user
    /// For over/out: the object the pointer came from or went to (may be none).
    DisplayObject* relatedObject = nullptr;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned keyCode = 0, bool bubbles = true)
        : Event(std::move(type), bubbles, false), keyCode(keyCode) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<KeyboardEvent>(*this); }

    unsigned keyCode = 0;   // key codes of the game's key table (letters 65–90, ...)
    unsigned charCode = 0;  // Unicode code point of the typed character, 0 for none
    bool altKey = false, ctrlKey = false, shiftKey = false;
};

/// Text typed into the focused text input (after key handling).
class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    TextEvent(std::string type, std::string text, bool bubbles = true)
        : Event(std::move(type), bubbles, true), text(std::move(text)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<TextEvent>(*this); }

    std::string text;
};

class FocusEvent : public Event {
public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type) : Event(std::move(type), true, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(*this); }

    DisplayObject* relatedObject = nullptr;
};

/// The on-screen keyboard of a native text input opens or closes (sent on the input).
class SoftKeyboardEvent : public Event {
public:
    static constexpr const char* SOFT_KEYBOARD_ACTIVATING = "softKeyboardActivating";
    static constexpr const char* SOFT_KEYBOARD_ACTIVATE = "softKeyboardActivate";
    static constexpr const char* SOFT_KEYBOARD_DEACTIVATE = "softKeyboardDeactivate";

    explicit SoftKeyboardEvent(std::string type) : Event(std::move(type), false, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<SoftKeyboardEvent>(*this); }
};

/// Two-finger zoom; on the desktop, ctrl + wheel.
class GestureEvent : public Event {
public:
    static constexpr const char* GESTURE_ZOOM = "gestureZoom";

    explicit GestureEvent(std::string type) : Event(std::move(type), true, false) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<GestureEvent>(*this); }

    double stageX = 0, stageY = 0;
    double scaleX = 1, scaleY = 1;
};

}  // namespace platform
