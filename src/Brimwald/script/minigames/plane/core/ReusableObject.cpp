/*
 * Keeps an object either live or not live and refuses a call that does not fit its present state.
 * `init` lets the subclass read its arguments, then marks the object live and gives it a new
 * dispatcher; `destroy` drops the dispatcher and makes another `init` possible. The static helpers
 * turn positional arguments into typed ones and throw `ArgumentError` for what does not fit.
 */
#include "Brimwald/script/minigames/plane/core/ReusableObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"

namespace Brimwald::script::minigames::plane {

void ReusableObject::init(const Params& params) {
    validInitialization(ID_INIT_METHOD);
    // The arguments are checked before the flag is set, so a throw here leaves the object not live
    // and `init` may be called again.
    readAndValidateParams(params);
    inited = true;
    dispatcher_ = std::make_unique<platform::EventDispatcher>();
}

void ReusableObject::destroy() {
    validInitialization(ID_OTHER_METHOD);
    // Listeners added in this life go with the dispatcher; the next `init` starts with none.
    dispatcher_.reset();
    inited = false;
}

void ReusableObject::validInitialization(int kind) const {
    if (kind == ID_INIT_METHOD && inited) throw IllegalOperationError(MSG_ILLEGAL_CALL_METHOD_INIT);
    if (kind == ID_OTHER_METHOD && !inited) throw IllegalOperationError(MSG_ILLEGAL_CALL_OTHER_METHOD);
}

platform::ListenerHandle ReusableObject::addEventListener(const std::string& type, const platform::Trackable& owner,
                                                          platform::Handler::Fn fn) {
    validInitialization(ID_OTHER_METHOD);
    return dispatcher_->listen(type, owner, std::move(fn));
}

bool ReusableObject::dispatchEvent(platform::Event& event) {
    validInitialization(ID_OTHER_METHOD);
    return dispatcher_->dispatchEvent(event);
}

bool ReusableObject::hasEventListener(const std::string& type) const {
    validInitialization(ID_OTHER_METHOD);
    return dispatcher_->hasEventListener(type);
}

bool ReusableObject::willTrigger(const std::string& type) const {
    validInitialization(ID_OTHER_METHOD);
    return dispatcher_->willTrigger(type);
}

void ReusableObject::requireParams(const Params& params) {
    if (params.empty()) throw sdk::core::ArgumentError(MSG_EMPTY_ARGUMENTS);
}

namespace {
std::string at(const std::string& name, size_t index) { return name + " (" + std::to_string(index) + ") argument"; }
}  // namespace

// An index past the end reads as null. Null gives a null result when the clip is optional and
// throws when it is required; anything else that is not a container throws either way.
std::shared_ptr<platform::DisplayObjectContainer> ReusableObject::clipArg(const Params& params, size_t index,
                                                                          const std::string& name, bool required) {
    const Arg none;
    const Arg& arg = index < params.size() ? params[index] : none;
    const std::string message = at(name, index) + (required ? " must be non-null" : "") + " (type MovieClip)";
    if (std::holds_alternative<std::monostate>(arg)) {
        if (required) throw sdk::core::ArgumentError(message);
        return nullptr;
    }
    const auto* clip = std::get_if<std::shared_ptr<platform::DisplayObject>>(&arg);
    auto container = clip ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(*clip) : nullptr;
    if (!container) {
        // A clip argument that holds a null pointer counts as null too.
        if (!required && clip && !*clip) return nullptr;
        throw sdk::core::ArgumentError(message);
    }
    return container;
}

std::shared_ptr<ReusableObject> ReusableObject::objectArg(const Params& params, size_t index, const std::string& name,
                                                          bool required) {
    const Arg none;
    const Arg& arg = index < params.size() ? params[index] : none;
    const std::string message = at(name, index) + (required ? " must be non-null" : "") + " (type Object)";
    const auto* object = std::get_if<std::shared_ptr<ReusableObject>>(&arg);
    if (object && *object) return *object;
    // A non-null object has been returned already, so `object` here means a held null pointer.
    if (!required && (std::holds_alternative<std::monostate>(arg) || object)) return nullptr;
    throw sdk::core::ArgumentError(message);
}

// The number must be whole and fit in 32 bits: 3.0 gives 3, while 2.5, -1, NaN and a missing
// argument throw. The checks come before the cast, which is undefined for a double out of range.
unsigned ReusableObject::uintArg(const Params& params, size_t index, const std::string& name) {
    const Arg none;
    const Arg& arg = index < params.size() ? params[index] : none;
    const auto* number = std::get_if<double>(&arg);
    if (!number || !std::isfinite(*number) || *number < 0 || *number != std::floor(*number) || *number > 4294967295.0)
        throw sdk::core::ArgumentError(at(name, index) + " must be non-null (type uint)");
    return static_cast<unsigned>(*number);
}

}  // namespace Brimwald::script::minigames::plane
