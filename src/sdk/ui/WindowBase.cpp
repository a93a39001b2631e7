/*
 * Binds a window object to its display content and stands between event sources and the window's
 * callbacks. Watched callbacks live in the window's own tables, while sources and the bus hold
 * only its dispatchers, which look the callbacks up at delivery. While the window is inactive, a
 * casual delivery is dropped and a permanent one is cloned into a queue that `setEnabled(true)`
 * replays in order. `Destroy` marks the window first, then lets go of content, tables and bus,
 * announces DESTROYED and ends the lifetime last. The static helpers at the end build the display
 * object and fill in its properties.
 */
#include "sdk/ui/WindowBase.h"

#include <algorithm>

#include "sdk/events/WindowEvent.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/utils/CommonUtils.h"

namespace sdk::ui {

using events::WindowEvent;
using platform::DisplayObject;
using platform::Event;
using platform::EventDispatcher;
using platform::Handler;
using platform::KeyboardEvent;
using platform::Value;
using utils::CommonUtils;

namespace {

// The content's back reference: it names the window without keeping it alive.
class HolderRef : public platform::Object {
public:
    HolderRef(WindowBase* window, std::weak_ptr<const void> alive) : window(window), alive(std::move(alive)) {}
    std::string className() const override { return "HolderRef"; }
    WindowBase* window;
    std::weak_ptr<const void> alive;
};

// An instance of the symbol: across every loaded package, or from the named one.
std::shared_ptr<DisplayObject> instantiate(const std::string& name, const std::string& library) {
    auto& libs = managers::LibraryMgr::GetInstance();
    if (library.empty()) return libs.GetDefinitionFromLibrary(name).create();
    auto package = libs.GetLibrary(library);
    return package && package->hasSymbol(name) ? package->instantiate(name) : nullptr;
}

}  // namespace

// Looks at this node alone, not at its parents. The weak watch is tested before `window` is
// followed, because that raw pointer may outlive the window it names.
WindowBase* WindowBase::holderWindowOf(const DisplayObject* node) {
    if (!node) return nullptr;
    auto ref = node->prop(CONTENT_HOLDER_WINDOW).objectAs<HolderRef>();
    if (!ref || ref->alive.expired() || ref->window->destroyed()) return nullptr;
    return ref->window;
}

WindowBase::WindowBase(Content content, const Value& params)
    : globalEventMgr_(&managers::GlobalEventMgr::GetInstance()) {
    // Four dispatchers are made: slots 0 and 1 take window events (casual, permanent), slots 2 and
    // 3 key events (casual, permanent). The kind is fixed in the captured flag, so a dispatcher
    // knows which callbacks are its own.
    for (bool permanent : {false, true}) {
        dispatchers_[permanent ? 1 : 0] = Handler::owned(*this, [this, permanent](Event& e) {
            // Source and phase are read while the source is delivering. A held event is replayed
            // later by this window, not by the source, so the queue has to carry them along.
            Delivery at{e.currentTarget(), e.eventPhase() == platform::EventPhase::Capturing, permanent};
            if (permanent) onWindowEventPermanent(e, at);
            else onWindowEventCasual(e, at);
        });
        dispatchers_[permanent ? 3 : 2] = Handler::owned(*this, [this, permanent](Event& e) {
            auto* key = e.as<KeyboardEvent>();
            if (!key) return;
            if (permanent) onInputEventPermanent(*key);
            else onInputEventCasual(*key);
        });
    }
    if (!content) throw core::ArgumentError("Wrong \"content\" param: a window needs a display container");
    created_ = CommonUtils::getFieldSafe(params, "createdImmediately", false).truthy();
    // The content must end up in some parent: the one given, or else the one it already has.
    // Content already in the given parent is not added again, so its place among the siblings is
    // kept.
    auto parent = CommonUtils::getFieldSafe(params, "parentContent").objectAs<platform::DisplayObjectContainer>();
    if (parent) {
        if (content->parent() != parent.get()) parent->addChild(content);
    } else if (!content->parent()) {
        throw core::ArgumentError("Can't create window - parent container is undefined");
    }
    // Applied only after the content has its parent, since the index counts among that parent's
    // children.
    if (params.isRecord() && params.has("childIndex"))
        content->parent()->setChildIndex(content.get(), params.get("childIndex").asInt());
    // `content` is empty after this move, so the steps that use it stand above.
    visualContent_ = std::move(content);
    visualContent_->setProp(CONTENT_HOLDER_WINDOW, std::make_shared<HolderRef>(this, lifetime().watch()));
    stateEnabled_ = true;
    // With `createdImmediately` the event goes out inside this constructor, before the constructor
    // body of a derived class has run. Otherwise it waits for the content's first frame.
    if (created_) {
        dispatchEvent(WindowEvent(WindowEvent::CREATED));
    } else {
        visualContent_->addEventListener(Event::ENTER_FRAME, Handler::of(this, &WindowBase::onFirstEnterFrame));
        firstFrameListening_ = true;
    }
}

// Does its work only for a window dropped without `Destroy`, which would have emptied
// `visualContent_`. The mark is compared first: if another window has taken over the content
// since, its mark must stay.
WindowBase::~WindowBase() {
    if (visualContent_) {
        visualContent_->removeListenersOf(this);
        if (holderWindowOf(visualContent_.get()) == this) visualContent_->removeProp(CONTENT_HOLDER_WINDOW);
    }
}

void WindowBase::onFirstEnterFrame(Event&) {
    if (visualContent_)
        visualContent_->removeEventListener(Event::ENTER_FRAME, Handler::of(this, &WindowBase::onFirstEnterFrame));
    // Cleared along with the listener, so `Destroy` does not try to remove it a second time.
    firstFrameListening_ = false;
    if (created_ || destroyed_) return;
    created_ = true;
    dispatchEvent(WindowEvent(WindowEvent::CREATED));
}

// ---- state ----

bool WindowBase::visible() const { return visualContent_ && visualContent_->visible(); }

void WindowBase::setVisible(bool value) {
    if (visualContent_) visualContent_->setVisible(value);
}

void WindowBase::setEnabled(bool value) {
    // The flag and the mouse switches are set before the replay, so callbacks of held events see
    // the window in its new state.
    stateEnabled_ = value;
    if (visualContent_) {
        visualContent_->setMouseEnabled(value);
        visualContent_->setMouseChildren(value);
    }
    if (value) processEventsQueue();
}

std::optional<Value> WindowBase::property(const std::string& name) const {
    if (name == "enabled") return Value(enabled());
    // A virtual call, so a derived class can answer differently: Window gives the visibility asked
    // for, even while its content is still hidden.
    if (name == "visible") return Value(visible());
    return BaseObject::property(name);
}

bool WindowBase::setProperty(const std::string& name, const Value& value) {
    if (name == "enabled") setEnabled(value.truthy());
    else if (name == "visible") setVisible(value.truthy());
    else return BaseObject::setProperty(name, value);
    return true;
}

// ---- window events ----

WindowBase::SourceListeners* WindowBase::findSource(const EventDispatcher* source) {
    // Drops dead sources on the way to the match. Expiry is tested before the address, or a new
    // source placed at an old address would inherit the callbacks of the dead one. The pointer
    // returned leads into `eventListeners_`, so use it before entries are added or erased.
    for (auto it = eventListeners_.begin(); it != eventListeners_.end();) {
        if (it->alive.expired()) {
            it = eventListeners_.erase(it);  // the source is gone; its address may be reused
            continue;
        }
        if (it->source == source) return &*it;
        ++it;
    }
    return nullptr;
}

void WindowBase::AddWindowEventListener(EventDispatcher& source, const std::string& type, Handler callback,
                                        bool watchActiveState, bool sinkIfInactive, int priority, bool useCapture) {
    if (!callback) return;
    // An unwatched callback goes straight to the source: it is not entered in the window's table,
    // so the window's state does not hold it back.
    if (!watchActiveState) {
        source.addEventListener(type, std::move(callback), useCapture, 0);
        return;
    }
    SourceListeners* entry = findSource(&source);
    if (!entry) {
        eventListeners_.push_back(SourceListeners{&source, source.lifetime().watch(), {}});
        entry = &eventListeners_.back();
    }
    // The first index is 1 for the capture phase and 0 otherwise. `sinkIfInactive` is stored
    // inverted: true makes a casual callback, whose events are lost while the window is inactive;
    // false makes a permanent one, whose events are held.
    entry->byType[useCapture ? 1 : 0][type][priority].push_back({std::move(callback), !sinkIfInactive});
    // The source's registration is the window's dispatcher, once per source, type, phase and kind.
    source.addEventListener(type, windowDispatcher(!sinkIfInactive), useCapture, 0);
}

void WindowBase::RemoveWindowEventListener(EventDispatcher& source, const std::string& type, const Handler& callback,
                                           bool watchActiveState, bool sinkIfInactive, bool useCapture) {
    if (!watchActiveState) {
        source.removeEventListener(type, callback, useCapture);
        return;
    }
    SourceListeners* entry = findSource(&source);
    // Both phases are looked at, so a type registered only in the other phase is not reported; the
    // erasing below then finds nothing to do.
    bool known = entry && (entry->byType[0].count(type) || entry->byType[1].count(type));
    if (!known) {
        LogError("Window event listener [" + source.className() + "," + type + "," + (useCapture ? "true" : "false") +
                 "] not found. Remove failed.");
        return;
    }
    auto& phase = entry->byType[useCapture ? 1 : 0];
    auto typeIt = phase.find(type);
    bool permanent = !sinkIfInactive;
    bool modeLeft = false;
    if (typeIt != phase.end()) {
        // The callback is taken out at every priority: registered at 0 and at 5, both entries go.
        // `modeLeft` is gathered from what remains at all priorities, because one dispatcher
        // serves them all.
        for (auto p = typeIt->second.begin(); p != typeIt->second.end();) {
            auto& list = p->second;
            list.erase(
                std::remove_if(list.begin(), list.end(), [&](const Callback& c) { return c.handler == callback; }),
                list.end());
            for (const Callback& c : list) modeLeft |= c.permanent == permanent;
            p = list.empty() ? typeIt->second.erase(p) : std::next(p);
        }
        // Emptied types must go, since the `known` test above asks only whether the type has an
        // entry.
        if (typeIt->second.empty()) phase.erase(typeIt);
    }
    // Other callbacks of the same kind keep hearing the source.
    if (!modeLeft) source.removeEventListener(type, windowDispatcher(permanent), useCapture);
}

platform::ListenerHandle WindowBase::ListenWindowEvent(EventDispatcher& source, const std::string& type,
                                                       Handler::Fn callback, bool watchActiveState, bool sinkIfInactive,
                                                       int priority, bool useCapture) {
    // Unwatched, the registration is the source's alone, and goes even after this window's Destroy.
    return platform::ListenerHandle::connect(
        Handler::owned(*this, std::move(callback)), watchActiveState ? lifetime() : source.lifetime(),
        [&](const Handler& h) {
            AddWindowEventListener(source, type, h, watchActiveState, sinkIfInactive, priority, useCapture);
        },
        [this, source = &source, alive = source.lifetime().watch(), type, watchActiveState, sinkIfInactive,
         useCapture](const Handler& h) {
            // `source` is a raw pointer here, so its watch has to be asked before it is used.
            if (alive.expired()) return;
            // This branch works with captured values alone and returns before a member is read,
            // because the handle is tied to the source and may act after the window has ended.
            if (!watchActiveState) {
                source->removeEventListener(type, h, useCapture);
                return;
            }
            // A destroyed window has let go of its watched registrations already.
            if (!destroyed_) RemoveWindowEventListener(*source, type, h, watchActiveState, sinkIfInactive, useCapture);
        });
}

// An event arriving while the window is inactive is dropped here, with no later replay.
void WindowBase::onWindowEventCasual(Event& event, const Delivery& at) {
    if (active()) processWindowEvent(event, at);
}

void WindowBase::onWindowEventPermanent(Event& event, const Delivery& at) {
    // Tested before the queue is considered, so a destroyed window does not start holding events
    // again after its queue was cleared.
    if (destroyed_) return;
    if (active()) processWindowEvent(event, at);
    else pushEventToQueue(event, at, false);
}

void WindowBase::processWindowEvent(Event& event, const Delivery& at) {
    if (destroyed_) return;
    // Callbacks are looked up at the time of the call, not when the event was held. If the source
    // has died or its callbacks were removed in between, the event ends here silently.
    SourceListeners* entry = findSource(at.source);
    if (!entry) return;
    auto& phase = entry->byType[at.capture ? 1 : 0];
    auto typeIt = phase.find(event.type());
    if (typeIt == phase.end()) return;
    // A copy: callbacks add and remove registrations, or close the window.
    std::vector<Handler> calls;
    // Takes only the callbacks of the delivering dispatcher's kind. With one casual and one
    // permanent callback on a type, the source calls both dispatchers; without this filter each
    // callback would run twice.
    for (const auto& [priority, list] : typeIt->second)
        for (const Callback& c : list)
            if (c.permanent == at.permanent) calls.push_back(c.handler);
    // The watch is a local, so it can still be asked after a callback has let the window be
    // deleted. It must come before `destroyed_`, which is a member and would then be gone.
    auto alive = lifetime().watch();
    for (const Handler& h : calls) {
        if (alive.expired() || destroyed_) return;
        h(event);
    }
}

// ---- key events ----

void WindowBase::AddInputEventListener(unsigned keyCode, const Value& modifiers, Handler callback,
                                       const std::string& eventType, bool watchActiveState, bool sinkIfInactive) {
    // Checked before `GetInputEventID` and the bus see the value; a wrong type is logged and
    // nothing is registered.
    if (!(modifiers.isNone() || modifiers.isNumber() || modifiers.isList())) {
        LogError("Wrong \"modifiers\" param type: expected a list of key codes or a single key code");
        return;
    }
    if (!callback) return;
    if (!watchActiveState) {
        globalEventMgr_->AddInputEventListener(keyCode, modifiers, std::move(callback), eventType);
        return;
    }
    std::string id = globalEventMgr_->GetInputEventID(keyCode, modifiers);
    // The indexing creates the entry when this event type or key combination is new; callbacks for
    // the same combination share one entry.
    auto& listeners = inputListeners_[eventType][id];
    bool permanent = !sinkIfInactive;
    // Has to be worked out before the new callback is pushed, or it would be true each time. Two
    // casual callbacks and then a permanent one give two bus registrations: the first casual and
    // the first permanent.
    bool had = std::any_of(listeners.callbacks.begin(), listeners.callbacks.end(),
                           [&](const Callback& c) { return c.permanent == permanent; });
    listeners.keyCode = keyCode;
    listeners.modifiers = modifiers;
    listeners.callbacks.push_back({std::move(callback), permanent});
    // The bus calls a handler once per registration: register the dispatcher once.
    if (!had) globalEventMgr_->AddInputEventListener(keyCode, modifiers, keyDispatcher(permanent), eventType);
}

void WindowBase::RemoveInputEventListener(unsigned keyCode, const Value& modifiers, const Handler& callback,
                                          const std::string& eventType, bool watchActiveState, bool sinkIfInactive) {
    if (!(modifiers.isNone() || modifiers.isNumber() || modifiers.isList())) {
        LogError("Wrong \"modifiers\" param type: expected a list of key codes or a single key code");
        return;
    }
    if (!watchActiveState) {
        globalEventMgr_->RemoveInputEventListener(keyCode, modifiers, callback, eventType);
        return;
    }
    std::string id = globalEventMgr_->GetInputEventID(keyCode, modifiers);
    auto kind = inputListeners_.find(eventType);
    auto it = kind == inputListeners_.end() ? decltype(kind->second.end()){} : kind->second.find(id);
    // The event type is tested first: when it is unknown, `it` is only a default-made iterator and
    // must not be compared with a real end.
    if (kind == inputListeners_.end() || it == kind->second.end()) {
        std::string mods;
        if (modifiers.isList()) {
            for (const Value& code : modifiers.list()->items()) mods += (mods.empty() ? "" : ",") + code.asString();
        } else {
            mods = modifiers.asString();
        }
        LogError("Input event listener [" + std::to_string(keyCode) + "," + mods + ",function," + eventType +
                 "] not found. Remove failed.");
        return;
    }
    auto& list = it->second.callbacks;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Callback& c) { return c.handler == callback; }),
               list.end());
    bool permanent = !sinkIfInactive;
    // Counted after the erasing, per kind: if a permanent callback remains but no casual one,
    // removing a casual callback takes only the casual dispatcher off the bus.
    bool modeLeft = std::any_of(list.begin(), list.end(), [&](const Callback& c) { return c.permanent == permanent; });
    if (!modeLeft) globalEventMgr_->RemoveInputEventListener(keyCode, modifiers, keyDispatcher(permanent), eventType);
    // `list` lives inside this entry, so the entry may go only after the last use of `list`.
    // Without it, a later removal would find an empty entry instead of logging "not found".
    if (list.empty()) kind->second.erase(it);
}

platform::ListenerHandle WindowBase::ListenInputEvent(unsigned keyCode, const Value& modifiers, Handler::Fn callback,
                                                      const std::string& eventType, bool watchActiveState,
                                                      bool sinkIfInactive) {
    // Unlike `ListenWindowEvent`, the handle is tied to this window's lifetime in both modes, so
    // `this` needs no separate watch in the removal.
    return platform::ListenerHandle::connect(
        Handler::owned(*this, std::move(callback)), lifetime(),
        [&](const Handler& h) {
            AddInputEventListener(keyCode, modifiers, h, eventType, watchActiveState, sinkIfInactive);
        },
        [this, keyCode, modifiers, eventType, watchActiveState, sinkIfInactive](const Handler& h) {
            // Nothing is left to remove by then: `Destroy` has cleared the table, and the base
            // teardown has taken the window's listeners off the bus.
            if (destroyed_) return;
            RemoveInputEventListener(keyCode, modifiers, h, eventType, watchActiveState, sinkIfInactive);
        });
}

void WindowBase::onInputEventCasual(KeyboardEvent& event) {
    if (active()) processInputEvent(event, false);
}

void WindowBase::onInputEventPermanent(KeyboardEvent& event) {
    if (destroyed_) return;
    // Key callbacks are found by event type and key combination, so the held record needs no
    // source; `true` marks it for the key path on replay.
    if (active()) processInputEvent(event, true);
    else pushEventToQueue(event, Delivery{nullptr, false, true}, true);
}

void WindowBase::processInputEvent(KeyboardEvent& event, bool permanent) {
    if (destroyed_) return;
    auto kind = inputListeners_.find(event.type());
    if (kind == inputListeners_.end()) return;
    // The id computed from the received event has to match the one `AddInputEventListener` stored
    // under, which came from the key code and modifiers.
    auto it = kind->second.find(managers::GlobalEventMgr::GetReceivedInputEventID(event));
    if (it == kind->second.end()) return;
    // Copied for the same reason as in `processWindowEvent`: a callback may change the list being
    // walked. They run in the order they were added.
    std::vector<Handler> calls;
    for (const Callback& c : it->second.callbacks)
        if (c.permanent == permanent) calls.push_back(c.handler);
    auto alive = lifetime().watch();
    for (const Handler& h : calls) {
        if (alive.expired() || destroyed_) return;
        h(event);
    }
}

// ---- held events ----

void WindowBase::pushEventToQueue(const Event& event, const Delivery& at, bool isKey) {
    // The caller's event is only borrowed for the current delivery, so the queue keeps its own
    // clone.
    eventsQueue_.push_back(HeldEvent{event.clone(), at, isKey});
}

void WindowBase::processEventsQueue() {
    auto alive = lifetime().watch();
    while (!eventsQueue_.empty() && active() && !alive.expired()) {
        // Taken off the queue before it is handled, because a callback may enable the window again
        // and start a nested replay, which must not meet the same event. If the callback for A
        // makes the window inactive, B stays at the front for the next replay.
        HeldEvent held = std::move(eventsQueue_.front());
        eventsQueue_.pop_front();
        if (held.isKey) {
            if (auto* key = held.event->as<KeyboardEvent>()) onInputEventPermanent(*key);
        } else {
            onWindowEventPermanent(*held.event, held.at);
        }
    }
}

// ---- close and teardown ----

void WindowBase::RemoveWindow(const Value& data, bool removeContent) {
    if (destroyed_) return;
    auto keep = weak_from_this().lock();  // the owner drops its reference on "window_removing"
    dispatchEvent(WindowEvent(WindowEvent::REMOVE, data));
    // A listener of "window_removing" may have destroyed the window itself; the choice about the
    // content made there then stands.
    if (destroyed_) return;
    Destroy(removeContent);
}

void WindowBase::Destroy(bool removeContent) {
    // Kept in a member because the virtual `Destroy()` takes no argument. Calling that one lets
    // the teardown of Dialog and Window run before the base reads the flag.
    removeContent_ = removeContent;
    Destroy();
}

void WindowBase::Destroy() {
    if (destroyed_) return;
    auto keep = weak_from_this().lock();
    // Set before anything is released, so a `Destroy` called again from within the teardown
    // returns at once and late deliveries are ignored.
    destroyed_ = true;
    if (visualContent_) {
        if (firstFrameListening_)
            visualContent_->removeEventListener(Event::ENTER_FRAME, Handler::of(this, &WindowBase::onFirstEnterFrame));
        firstFrameListening_ = false;
        // The mark goes while the content is still at hand; from then on the display object no
        // longer leads to this window, even if it stays on screen.
        visualContent_->removeProp(CONTENT_HOLDER_WINDOW);
        if (removeContent_ && visualContent_->parent()) visualContent_->parent()->removeChild(visualContent_.get());
        visualContent_.reset();
    }
    eventListeners_.clear();
    eventsQueue_.clear();
    inputListeners_.clear();
    core::BaseObject::Destroy();  // bus listeners and shortcuts of this window
    // Sent after the content and tables are gone but before the lifetime ends. `keep` holds a
    // shared window through this call, even if a listener drops the last outside reference.
    dispatchEvent(WindowEvent(WindowEvent::DESTROYED));
    // Whatever a derived class left registered (dispatchers on sources, calls
    // guarded by this window) is dropped from here on instead of calling back.
    lifetime_.end();
}

// ---- creation ----

std::shared_ptr<DisplayObject> WindowBase::resolveDisplay(const Value& wndDisplay, const Value& displayProps) {
    std::shared_ptr<DisplayObject> display;
    std::string name;
    // A plain name is searched in the loaded packages, a record may name one library, and a ready
    // display object is used as it is. A symbol that cannot be made throws instead of returning
    // null, so the code below can rely on `display`.
    if (wndDisplay.isString()) {
        name = wndDisplay.asString();
        display = instantiate(name, "");
        if (!display)
            throw core::ArgumentError("Wrong \"wndDisplay\" value - definition \"" + name + "\" was not found");
    } else if (auto object = wndDisplay.objectAs<DisplayObject>()) {
        display = object;
    } else if (wndDisplay.isRecord()) {
        name = wndDisplay.get("name").asString();
        std::string library = wndDisplay.get("library").asString();
        display = instantiate(name, library);
        if (!display)
            throw core::ArgumentError("Wrong \"wndDisplay\" value - definition \"" + name +
                                      "\" was not found in library \"" + library + "\"");
    } else {
        throw core::ArgumentError(
            "Wrong \"wndDisplay\" param type: expected a symbol name, a display object or a record {name, library}");
    }
    // Only an instance made from a symbol gets a default name: symbol "Panel" is named "Panel", or
    // "hud" when the properties say so. A ready object keeps its name unless the properties hold
    // one.
    if (!name.empty()) display->setName(displayProps.has("name") ? displayProps.get("name").asString() : name);
    assignDisplayProps(*display, displayProps);
    return display;
}

void WindowBase::assignDisplayProps(DisplayObject& display, const Value& displayProps) {
    // Anything but a record gives no pointer here, so absent properties change nothing.
    auto* record = displayProps.record();
    if (!record) return;
    for (const auto& [key, value] : record->entries()) {
        if (key == "name") display.setName(value.asString());
        else if (key == "x") display.setX(value.asNumber());
        else if (key == "y") display.setY(value.asNumber());
        else if (key == "alpha") display.setAlpha(value.asNumber());
        else if (key == "visible") display.setVisible(value.truthy());
        else if (key == "scaleX") display.setScaleX(value.asNumber());
        else if (key == "scaleY") display.setScaleY(value.asNumber());
        else if (key == "rotation") display.setRotation(value.asNumber());
        else display.setProp(key, value);
    }
}

void WindowBase::assignWindowProps(const Value& windowProps) {
    auto* record = windowProps.record();
    if (!record) return;
    // Goes through the virtual `setProperty`, so names a derived class adds work too. An unknown
    // name is logged and the remaining entries are still applied.
    for (const auto& [key, value] : record->entries())
        if (!setProperty(key, value)) LogError("Window has no property \"" + key + "\"; the value is ignored");
}

}  // namespace sdk::ui
