#pragma once
// Base of every screen element with logic: a logic object bound to one display
// container (its content). It creates child and dialog windows, owns event and
// key listeners scoped to its state (created, enabled), and closes by
// RemoveWindow, which announces "window_removing" with the result.
//
//   auto dlg = owner.CreateChildWindow<MyPanel>("PanelSymbol");   // the caller owns the window
//   AddWindowEventListener(*dlg, WindowEvent::REMOVE, Handler::of(this, &Owner::onPanelClosed));
//
// Ownership: CreateWindow answers a shared pointer that the caller keeps (dialogs
// are also kept by the dialog stack while they are on it). The content refers
// back to its window through its "holderWindow" slot without keeping it alive
// (holderWindowOf). An owner drops its reference on the child's "window_removing".
//
// Watched registrations are delivered through the window: casual ones only while
// it is created and enabled, permanent ones held until the next `enabled = true`.
// Once destroyed, a window is never called back: its dispatchers still registered
// on sources, and calls guarded by its lifetime, are dropped.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/InputEvents.h"
#include "sdk/core/ArgumentError.h"
#include "sdk/core/BaseObject.h"

namespace sdk::managers {
class GlobalEventMgr;
}

namespace sdk::ui {

class WindowBase : public core::BaseObject {
public:
    using Content = std::shared_ptr<platform::DisplayObjectContainer>;

    static constexpr const char* CONTENT_HOLDER_WINDOW = "holderWindow";

    /// params (a record or none): createdImmediately, parentContent, childIndex.
    /// Throws ArgumentError when the content has no parent and none is given.
    WindowBase(Content content, const platform::Value& params = {});
    ~WindowBase() override;

    /// Builds a window of class W on a symbol name (text, looked up across the library manager's
    /// packages), a display container, or a record {name, library}; assigns `displayProps` to the display object and
    /// `windowProps` to the window after its construction. Throws ArgumentError for a symbol no package holds or a
    /// `wndDisplay` of another kind. `extra` goes to W's constructor after the content and the params.
    template <class W, class... Extra>
    static std::shared_ptr<W> CreateWindow(const platform::Value& wndDisplay, const platform::Value& params = {},
                                           const platform::Value& windowProps = {},
                                           const platform::Value& displayProps = {}, Extra&&... extra);

    /// The live window a display object is the content of, or none.
    static WindowBase* holderWindowOf(const platform::DisplayObject* node);

    virtual void onFirstEnterFrame(platform::Event& event);
    /// Teardown; derived classes release their own registrations and children, then call the base.
    void Destroy() override;
    /// Teardown that leaves the content on its parent when `removeContent` is false.
    void Destroy(bool removeContent);
    /// None after Destroy.
    virtual const Content& content() const { return visualContent_; }
    virtual bool visible() const;
    virtual void setVisible(bool value);
    virtual bool enabled() const { return stateEnabled_; }
    /// Switches pointer input of the content tree; true also replays the held events.
    virtual void setEnabled(bool value);

    /// `modifiers`: a list of key codes, one key code, or none. `eventType`: "keyDown" or "keyUp".
    virtual void AddInputEventListener(unsigned keyCode, const platform::Value& modifiers, platform::Handler callback,
                                       const std::string& eventType = "keyUp", bool watchActiveState = true,
                                       bool sinkIfInactive = true);
    virtual void RemoveInputEventListener(unsigned keyCode, const platform::Value& modifiers,
                                          const platform::Handler& callback, const std::string& eventType = "keyUp",
                                          bool watchActiveState = true, bool sinkIfInactive = true);
    /// Watched: delivered through the window (casual with `sinkIfInactive`, else permanent);
    /// unwatched: straight on the source. The source never keeps the window alive.
    virtual void AddWindowEventListener(platform::EventDispatcher& source, const std::string& type,
                                        platform::Handler callback, bool watchActiveState = true,
                                        bool sinkIfInactive = true, int priority = 0, bool useCapture = false);
    virtual void RemoveWindowEventListener(platform::EventDispatcher& source, const std::string& type,
                                           const platform::Handler& callback, bool watchActiveState = true,
                                           bool sinkIfInactive = true, bool useCapture = false);
    /// AddWindowEventListener of a callback of this window, removed when the answered handle goes.
    [[nodiscard]] platform::ListenerHandle ListenWindowEvent(platform::EventDispatcher& source, const std::string& type,
                                                             platform::Handler::Fn callback,
                                                             bool watchActiveState = true, bool sinkIfInactive = true,
                                                             int priority = 0, bool useCapture = false);
    /// AddInputEventListener of a callback of this window, removed when the answered handle goes.
    [[nodiscard]] platform::ListenerHandle ListenInputEvent(unsigned keyCode, const platform::Value& modifiers,
                                                            platform::Handler::Fn callback,
                                                            const std::string& eventType = "keyUp",
                                                            bool watchActiveState = true, bool sinkIfInactive = true);

    /// CreateWindow with `parentContent` = this window's content written into `params`.
    template <class W, class... Extra>
    std::shared_ptr<W> CreateChildWindow(const platform::Value& wndDisplay, platform::Value params = {},
                                         const platform::Value& windowProps = {},
                                         const platform::Value& displayProps = {}, Extra&&... extra);
    /// Sends "window_removing" with `data`, then Destroy of the most derived class.
    virtual void RemoveWindow(const platform::Value& data = {}, bool removeContent = true);

    bool created() const { return created_; }
    bool destroyed() const { return destroyed_; }
    /// Held events waiting for the next `enabled = true`.
    size_t queuedEvents() const { return eventsQueue_.size(); }

    std::optional<platform::Value> property(const std::string& name) const override;
    bool setProperty(const std::string& name, const platform::Value& value) override;

protected:
    /// DialogMgr::CreateDialogWindow with the same arguments.
    template <class W, class... Extra>
    std::shared_ptr<W> CreateDialogWindow(const platform::Value& wndDisplay, platform::Value params = {},
                                          const platform::Value& windowProps = {},
                                          const platform::Value& displayProps = {}, Extra&&... extra);

    /// Where a received event was registered: its source, its phase, and the dispatcher it came by.
    struct Delivery {
        const platform::EventDispatcher* source = nullptr;
        bool capture = false;
        bool permanent = false;
    };

    virtual void onInputEventPermanent(platform::KeyboardEvent& event);
    virtual void onInputEventCasual(platform::KeyboardEvent& event);
    virtual void onWindowEventPermanent(platform::Event& event, const Delivery& at);
    virtual void onWindowEventCasual(platform::Event& event, const Delivery& at);
    /// Calls the callbacks of the received key combination.
    virtual void processInputEvent(platform::KeyboardEvent& event, bool permanent);
    /// Calls the callbacks registered at the delivery's source, type and phase.
    virtual void processWindowEvent(platform::Event& event, const Delivery& at);
    virtual void pushEventToQueue(const platform::Event& event, const Delivery& at, bool isKey);
    /// Replays held events in arrival order while the window is created and enabled.
    virtual void processEventsQueue();
    /// Runs once right after construction by CreateWindow, before `windowProps` (dialogs join the stack here).
    virtual void onConstructed() {}

    /// True while watched registrations deliver.
    bool active() const { return created_ && stateEnabled_ && !destroyed_; }
    /// Whether Destroy was asked to take the content off its parent.
    bool removeContentOnDestroy() const { return removeContent_; }

    managers::GlobalEventMgr* globalEventMgr_;

private:
    template <class W, class... Extra>
    friend std::shared_ptr<W> makeWindow(const Content&, const platform::Value&, const platform::Value&, Extra&&...);

    struct Callback {
        platform::Handler handler;
        bool permanent;
    };
    using PriorityLists = std::map<int, std::vector<Callback>, std::greater<int>>;
    struct SourceListeners {
        const platform::EventDispatcher* source;
        std::weak_ptr<const void> alive;
        std::map<std::string, PriorityLists> byType[2];  // [0] not capturing, [1] capturing
    };
    struct KeyListeners {
        unsigned keyCode;
        platform::Value modifiers;
        std::vector<Callback> callbacks;
    };
    struct HeldEvent {
        std::unique_ptr<platform::Event> event;
        Delivery at;
        bool isKey;
    };

    static platform::Value::Kind modifiersKind(const platform::Value& modifiers, bool& valid);
    SourceListeners* findSource(const platform::EventDispatcher* source);
    /// The window's own dispatchers: each is registered once per source, type, phase and kind.
    const platform::Handler& windowDispatcher(bool permanent) const { return dispatchers_[permanent ? 1 : 0]; }
    const platform::Handler& keyDispatcher(bool permanent) const { return dispatchers_[permanent ? 3 : 2]; }
    static std::shared_ptr<platform::DisplayObject> resolveDisplay(const platform::Value& wndDisplay,
                                                                   const platform::Value& displayProps);
    static void assignDisplayProps(platform::DisplayObject& display, const platform::Value& displayProps);
    void assignWindowProps(const platform::Value& windowProps);

    Content visualContent_;
    platform::Handler dispatchers_[4];  // casual and permanent window events, then keys
    bool stateEnabled_ = true;
    std::vector<SourceListeners> eventListeners_;
    std::deque<HeldEvent> eventsQueue_;
    std::map<std::string, std::map<std::string, KeyListeners>> inputListeners_;  // kind → id → listeners
    bool created_ = false;
    bool destroyed_ = false;
    bool removeContent_ = true;
    bool firstFrameListening_ = false;
};

// ---- creation ----

template <class W, class... Extra>
std::shared_ptr<W> makeWindow(const WindowBase::Content& content, const platform::Value& params,
                              const platform::Value& windowProps, Extra&&... extra) {
    auto window = std::make_shared<W>(content, params, std::forward<Extra>(extra)...);
    WindowBase& base = *window;
    base.onConstructed();
    base.assignWindowProps(windowProps);
    return window;
}

template <class W, class... Extra>
std::shared_ptr<W> WindowBase::CreateWindow(const platform::Value& wndDisplay, const platform::Value& params,
                                            const platform::Value& windowProps, const platform::Value& displayProps,
                                            Extra&&... extra) {
    static_assert(std::is_base_of_v<WindowBase, W>, "a window class derives from WindowBase");
    auto display = resolveDisplay(wndDisplay, displayProps);
    auto content = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(display);
    if (!content) throw core::ArgumentError("Wrong \"wndDisplay\" value - the display object is not a container");
    return makeWindow<W>(content, params, windowProps, std::forward<Extra>(extra)...);
}

template <class W, class... Extra>
std::shared_ptr<W> WindowBase::CreateChildWindow(const platform::Value& wndDisplay, platform::Value params,
                                                 const platform::Value& windowProps,
                                                 const platform::Value& displayProps, Extra&&... extra) {
    if (!params.isRecord()) params = platform::Value::newRecord();
    params.set("parentContent", content());
    return CreateWindow<W>(wndDisplay, params, windowProps, displayProps, std::forward<Extra>(extra)...);
}

}  // namespace sdk::ui
