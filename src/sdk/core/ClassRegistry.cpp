/*
 * Keeps one shared map from class names to factories; `add` fills it, and `make` looks a name up
 * for the typed `create`.
 */
#include "sdk/core/ClassRegistry.h"

#include "sdk/core/SingleInstance.h"

namespace sdk::core {

ClassRegistry& ClassRegistry::instance() { return sdk::core::SingleInstances::of<ClassRegistry>(); }

void ClassRegistry::add(const std::string& className, Factory factory) {
    if (className.empty() || !factory) {
        LogError("A class needs a name and a factory to be registered.");
        return;
    }
    factories_[className] = std::move(factory);
}

std::shared_ptr<sdk::core::BaseObject> ClassRegistry::make(const std::string& className) const {
    auto it = factories_.find(className);
    if (it == factories_.end()) {
        LogError("Class \"" + className + "\" is not known to the program; skipped.");
        return nullptr;
    }
    // A factory that returns null makes `create` return null without a log line, since its kind
    // check needs an object.
    return it->second();
}

}  // namespace sdk::core
