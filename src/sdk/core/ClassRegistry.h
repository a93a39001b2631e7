#pragma once
// The class names that data files write ("puzzleAdventure.items.StatedItem") mapped
// to factories compiled into the program. Data never brings code: a name that no
// class registered is logged and the object is skipped.
//
//   ClassRegistry::instance().add("puzzleAdventure.items.StatedItem",
//                                 [] { return std::make_shared<StatedItem>(); });
//   auto item = ClassRegistry::instance().create<ItemBase>(element.attribute("class").value());
//   if (!item) continue;   // logged

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/core/BaseObject.h"

namespace sdk::core {

class ClassRegistry : public sdk::core::BaseObject {
public:
    using Factory = std::function<std::shared_ptr<sdk::core::BaseObject>()>;

    static ClassRegistry& instance();

    /// Registers (or replaces) the factory of a fully qualified class name.
    void add(const std::string& className, Factory factory);
    bool has(const std::string& className) const { return factories_.count(className) != 0; }
    /// Why no object of `className` can be made ("it names no class.", "its class \"X\" is not
    /// known to the program."), for a document's log line; empty when it can.
    std::string missingReason(const std::string& className) const {
        if (className.empty()) return "it names no class.";
        return has(className) ? std::string() : "its class \"" + className + "\" is not known to the program.";
    }

    /// A new object of the class; none, with a log line naming the class, when no class of
    /// that name is registered or the object is not a T.
    template <class T = sdk::core::BaseObject>
    std::shared_ptr<T> create(const std::string& className) const {
        auto object = make(className);
        auto typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed) LogError("Class \"" + className + "\" is not of the kind asked for; skipped.");
        return typed;
    }

private:
    std::shared_ptr<sdk::core::BaseObject> make(const std::string& className) const;

    std::map<std::string, Factory> factories_;
};

}  // namespace sdk::core
