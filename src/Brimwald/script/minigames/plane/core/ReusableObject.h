#pragma once
// The base of the slider kit: an object brought to life by `init(params)` and taken down by
// `destroy()`, again and again, that checks its lifecycle on every call and carries its own
// event dispatcher while it lives. Arguments come by position and each class checks its own.

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Brimwald/script/minigames/plane/interfaces/Interfaces.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerHandle.h"
#include "sdk/core/ArgumentError.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

namespace Brimwald::script::minigames::plane {

class ReusableObject;

/// A call made in the wrong part of an object's life.
class IllegalOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One argument of `init`: null, a kit object, a clip or a number.
using Arg =
    std::variant<std::monostate, std::shared_ptr<ReusableObject>, std::shared_ptr<platform::DisplayObject>, double>;
using Params = std::vector<Arg>;

class IReusable {
public:
    virtual ~IReusable() = default;
    virtual void init(const Params& params = {}) = 0;
    virtual void destroy() = 0;
};

class ReusableObject : public IReusable, public platform::Trackable {
public:
    static constexpr int ID_INIT_METHOD = 0;
    static constexpr int ID_OTHER_METHOD = 1;
    static constexpr const char* MSG_ILLEGAL_CALL_METHOD_INIT = "You must destroy object first!";
    static constexpr const char* MSG_ILLEGAL_CALL_OTHER_METHOD = "You must init object first!";
    static constexpr const char* MSG_EMPTY_ARGUMENTS = "arguments array is empty or null";
    /// The model's change notification and its activation notification.
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ACTIVATE = "activate";

    ReusableObject() = default;
    ~ReusableObject() override = default;
    ReusableObject(const ReusableObject&) = delete;
    ReusableObject& operator=(const ReusableObject&) = delete;

    void init(const Params& params = {}) override;
    void destroy() override;
    bool isInited() const { return inited; }

    /// Forwarded to its own dispatcher; the listener is held by `owner`'s handle, never by this.
    [[nodiscard]] platform::ListenerHandle addEventListener(const std::string& type, const platform::Trackable& owner,
                                                            platform::Handler::Fn fn);
    bool dispatchEvent(platform::Event& event);
    bool dispatchEvent(platform::Event&& event) { return dispatchEvent(event); }
    bool hasEventListener(const std::string& type) const;
    bool willTrigger(const std::string& type) const;

protected:
    virtual void readAndValidateParams(const Params& params) { (void)params; }
    /// Throws when the object is in the wrong part of its life for that kind of call.
    void validInitialization(int kind) const;

    // The argument checks of `readAndValidateParams`.
    static void requireParams(const Params& params);
    static std::shared_ptr<platform::DisplayObjectContainer> clipArg(const Params& params, size_t index,
                                                                     const std::string& name, bool required = true);
    static std::shared_ptr<ReusableObject> objectArg(const Params& params, size_t index, const std::string& name,
                                                     bool required = true);
    static unsigned uintArg(const Params& params, size_t index, const std::string& name);

private:
    bool inited = false;
    std::unique_ptr<platform::EventDispatcher> dispatcher_;
};

}  // namespace Brimwald::script::minigames::plane
