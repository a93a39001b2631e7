#pragma once
// The program-wide event bus and keyboard-shortcut router. Everything that goes
// up or across the ownership tree travels as a named event on it.
//
//   auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
//   bus.addEventListener("game_pause", Handler::of(this, &Game::onPause));
//   bus.AddInputEventListener(KeyCode::ESCAPE, {}, Handler::of(this, &Game::onEscape));
//
// A shortcut id is the key code followed by one digit each for Alt, Ctrl and
// Shift ("27000" Escape, "70001" Shift+F). A shortcut registered with Alt alone
// needs Alt and Ctrl held.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "sdk/managers/BaseMgr.h"

namespace sdk::managers {

class GlobalEventMgr : public BaseMgr {
public:
    static constexpr const char* KEY_UP = "keyUp";
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr int ALT = 0, CTRL = 1, SHIFT = 2;

    /// Exists from the first call; senders may use it before the registry's Init.
    static GlobalEventMgr& GetInstance();
    GlobalEventMgr();

    /// Starts hearing the stage's keys and focus moves.
    void Init(const platform::Value& params) override;

    /// `modifiers`: a list of key codes, one key code, or none; anything else logs an error
    /// and registers nothing. The same handler added twice is called twice.
    void AddInputEventListener(unsigned keyCode, const platform::Value& modifiers, platform::Handler handler,
                               const std::string& kind = KEY_UP);
    /// Removes every occurrence of the handler; an id never registered logs "not found".
    void RemoveInputEventListener(unsigned keyCode, const platform::Value& modifiers, const platform::Handler& handler,
                                  const std::string& kind = KEY_UP);
    bool HasInputEventListener(unsigned keyCode, const platform::Value& modifiers,
                               const std::string& kind = KEY_UP) const;
    /// Id of a registration; the modifiers are read as in AddInputEventListener.
    std::string GetInputEventID(unsigned keyCode, const platform::Value& modifiers = {}) const;
    /// Id of a received key event.
    static std::string GetReceivedInputEventID(const platform::KeyboardEvent& event);

    /// The editable text field that last gained focus, or none.
    std::shared_ptr<platform::DisplayObject> activeInputField() const { return activeInputField_.lock(); }
    /// Tells editable text fields from other focusable nodes (set by the text layer).
    void setEditableFieldTest(std::function<bool(const platform::DisplayObject&)> test) {
        isEditable_ = std::move(test);
    }

    /// Drops every bus listener and shortcut handler owned by `owner` (see BaseObject::Destroy).
    void releaseListenersOf(const void* owner);

private:
    using HandlerList = std::vector<platform::Handler>;
    using Table = std::unordered_map<std::string, HandlerList>;

    static bool validModifiers(const platform::Value& modifiers);
    static std::string modifiersText(const platform::Value& modifiers);
    Table& table(const std::string& kind);
    const Table* findTable(const std::string& kind) const;
    void deliver(const std::string& kind, platform::KeyboardEvent& event);

    void onKeyUp(platform::KeyboardEvent& event);
    void onKeyDown(platform::KeyboardEvent& event);
    void onFocusIn(platform::FocusEvent& event);
    void onMouseFocusMove(platform::MouseEvent& event);
    void onFocusChange(platform::Event& event);
    void dropActiveInputField();

    std::shared_ptr<platform::Stage> stage_;
    Table keyUp_, keyDown_;
    std::weak_ptr<platform::DisplayObject> activeInputField_;
    std::function<bool(const platform::DisplayObject&)> isEditable_;
};

}  // namespace sdk::managers
