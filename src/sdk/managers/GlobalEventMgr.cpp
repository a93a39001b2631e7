#include "sdk/managers/GlobalEventMgr.h"

#include <algorithm>

#include "platform/text/TextField.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/InputTextFieldEvent.h"
#include "sdk/events/PlayerStateEvent.h"

namespace sdk::managers {

using platform::Handler;
using platform::Value;

GlobalEventMgr& GlobalEventMgr::GetInstance() { return core::SingleInstances::of<GlobalEventMgr>(); }

GlobalEventMgr::GlobalEventMgr() {
    addEventListener(events::PlayerStateEvent::FOCUS_CHANGE, Handler::of(this, &GlobalEventMgr::onFocusChange));
}

void GlobalEventMgr::Init(const Value& params) {
    BaseMgr::Init(params);
    if (stage_) {
        stage_->removeListenersOf(this);
    }
    stage_ = params.get("stage").objectAs<platform::Stage>();
    if (!stage_) return;
    if (!isEditable_) {
        // The text layer's input fields (the native text input among them) are the editable ones.
        isEditable_ = [](const platform::DisplayObject& node) {
            auto* field = dynamic_cast<const platform::TextField*>(&node);
            return field && field->editable();
        };
    }
    // The stage keeps no focus rectangle of its own, so there is nothing to switch off here.
    stage_->addEventListener(platform::KeyboardEvent::KEY_UP, Handler::of(this, &GlobalEventMgr::onKeyUp));
    stage_->addEventListener(platform::KeyboardEvent::KEY_DOWN, Handler::of(this, &GlobalEventMgr::onKeyDown));
    stage_->addEventListener(platform::FocusEvent::FOCUS_IN, Handler::of(this, &GlobalEventMgr::onFocusIn));
    // A press anywhere moves the focus by mouse; hear it before the pressed object does,
    // so a field that takes the focus on its own press stays active.
    stage_->addEventListener(platform::MouseEvent::MOUSE_DOWN, Handler::of(this, &GlobalEventMgr::onMouseFocusMove),
                             true);
    stage_->addEventListener(platform::MouseEvent::MOUSE_DOWN, Handler::of(this, &GlobalEventMgr::onMouseFocusMove));
}

bool GlobalEventMgr::validModifiers(const Value& modifiers) {
    return modifiers.isNone() || modifiers.isNumber() || modifiers.isList();
}

std::string GlobalEventMgr::modifiersText(const Value& modifiers) {
    if (!modifiers.isList()) return modifiers.asString();
    std::string text;
    for (const Value& code : modifiers.list()->items()) {
        if (!text.empty()) text += ",";
        text += code.asString();
    }
    return text;
}

std::string GlobalEventMgr::GetInputEventID(unsigned keyCode, const Value& modifiers) const {
    char digits[3] = {'0', '0', '0'};
    std::vector<Value> codes;
    if (modifiers.isList()) codes = modifiers.list()->items();
    else if (modifiers.isNumber()) codes.push_back(modifiers);
    for (const Value& code : codes) {
        switch (code.asInt(-1)) {
            case 18:
                digits[ALT] = '1';
                if (codes.size() == 1) {
                    // Alt alone clashes with the system's own Alt combinations.
                    digits[CTRL] = '1';
                    Log("Alt alone in a shortcut of key " + std::to_string(keyCode) +
                        ": Ctrl has been added to the combination");
                }
                break;
            case 17: digits[CTRL] = '1'; break;
            case 16: digits[SHIFT] = '1'; break;
            default: break;  // other keys are no modifiers
        }
    }
    return std::to_string(keyCode) + std::string(digits, 3);
}

std::string GlobalEventMgr::GetReceivedInputEventID(const platform::KeyboardEvent& event) {
    std::string id = std::to_string(event.keyCode);
    id += event.altKey ? '1' : '0';
    id += event.ctrlKey ? '1' : '0';
    id += event.shiftKey ? '1' : '0';
    return id;
}

GlobalEventMgr::Table& GlobalEventMgr::table(const std::string& kind) { return kind == KEY_DOWN ? keyDown_ : keyUp_; }

const GlobalEventMgr::Table* GlobalEventMgr::findTable(const std::string& kind) const {
    return kind == KEY_DOWN ? &keyDown_ : &keyUp_;
}

void GlobalEventMgr::AddInputEventListener(unsigned keyCode, const Value& modifiers, Handler handler,
                                           const std::string& kind) {
    if (!validModifiers(modifiers)) {
        LogError("Wrong \"modifiers\" param type: expected a list of key codes or a single key code");
        return;
    }
    if (!handler) return;
    table(kind)[GetInputEventID(keyCode, modifiers)].push_back(std::move(handler));
}

void GlobalEventMgr::RemoveInputEventListener(unsigned keyCode, const Value& modifiers, const Handler& handler,
                                              const std::string& kind) {
    if (!validModifiers(modifiers)) {
        LogError("Wrong \"modifiers\" param type: expected a list of key codes or a single key code");
        return;
    }
    Table& t = table(kind);
    auto it = t.find(GetInputEventID(keyCode, modifiers));
    if (it == t.end()) {
        LogError("Input event listener [" + std::to_string(keyCode) + "," + modifiersText(modifiers) + ",function," +
                 kind + "] not found. Remove failed.");
        return;
    }
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), handler), list.end());
}

bool GlobalEventMgr::HasInputEventListener(unsigned keyCode, const Value& modifiers, const std::string& kind) const {
    const Table* t = findTable(kind);
    auto it = t->find(GetInputEventID(keyCode, modifiers));
    return it != t->end() && !it->second.empty();
}

void GlobalEventMgr::deliver(const std::string& kind, platform::KeyboardEvent& event) {
    Table& t = table(kind);
    const std::string id = GetReceivedInputEventID(event);
    auto it = t.find(id);
    if (it == t.end() || it->second.empty()) return;
    // Handlers add and remove shortcuts while we call them (a window closing on
    // Escape): walk a copy, and call each only while it is still registered.
    HandlerList snapshot = it->second;
    size_t position = 0;
    for (const Handler& handler : snapshot) {
        ++position;
        auto now = t.find(id);
        if (now == t.end()) return;
        // Count occurrences so that a handler added twice and still there runs twice.
        size_t seen = std::count(snapshot.begin(), snapshot.begin() + position, handler);
        if (static_cast<size_t>(std::count(now->second.begin(), now->second.end(), handler)) < seen) continue;
        if (handler.alive()) handler(event);
    }
}

void GlobalEventMgr::onKeyUp(platform::KeyboardEvent& event) { deliver(KEY_UP, event); }

void GlobalEventMgr::onKeyDown(platform::KeyboardEvent& event) {
    if (event.keyCode == data::KeyCode::TAB) dropActiveInputField();  // Tab moves the focus by keyboard
    deliver(KEY_DOWN, event);
}

void GlobalEventMgr::onMouseFocusMove(platform::MouseEvent& event) {
    // The capture listener hears presses on children; this one also hears presses on the stage itself.
    if (event.eventPhase() != platform::EventPhase::Capturing && event.target() != stage_.get()) return;
    // A press on the active field itself moves no focus.
    auto field = activeInputField_.lock();
    if (field && event.target() == field.get()) return;
    dropActiveInputField();
}

void GlobalEventMgr::onFocusIn(platform::FocusEvent& event) {
    auto* target = dynamic_cast<platform::DisplayObject*>(event.target());
    if (target && isEditable_ && isEditable_(*target)) {
        activeInputField_ = target->self();
        events::InputTextFieldEvent activated(events::InputTextFieldEvent::ACTIVATE);
        target->dispatchEvent(activated);
    }
    // No object keeps the keyboard focus, so every key reaches the stage and its shortcuts.
    if (stage_) stage_->setFocus(nullptr);
}

void GlobalEventMgr::onFocusChange(platform::Event& event) {
    auto* change = event.as<events::EventTrans>();
    if (change && change->data().isBool() && !change->data().asBool()) dropActiveInputField();
}

void GlobalEventMgr::dropActiveInputField() {
    auto field = activeInputField_.lock();
    activeInputField_.reset();
    if (!field) return;
    events::InputTextFieldEvent deactivated(events::InputTextFieldEvent::DEACTIVATE);
    field->dispatchEvent(deactivated);
}

void GlobalEventMgr::releaseListenersOf(const void* owner) {
    removeListenersOf(owner);
    for (Table* t : {&keyUp_, &keyDown_}) {
        for (auto& [id, list] : *t)
            list.erase(
                std::remove_if(list.begin(), list.end(), [owner](const Handler& h) { return h.key().object == owner; }),
                list.end());
    }
}

}  // namespace sdk::managers
