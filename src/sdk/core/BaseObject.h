#pragma once
// Base of every framework object with logic: an event source, the one shared
// reference to the manager registry, and log lines tagged with its class.

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

namespace sdk::managers {
class MgrContainer;
}

namespace sdk::core {

class BaseObject : public platform::EventDispatcher {
public:
    BaseObject() = default;
    ~BaseObject() override = default;

    /// The class tag ("sdk.managers::XmlMgr"); see ClassTag.h.
    std::string className() const override { return classTag(); }
    const std::string& classTag() const;

    /// Plain line of the class-tagged log; with a tag, the line is tagged "<class tag> <tag>".
    void Log(const std::string& message, const std::string& tag = {}) const;
    void LogError(const std::string& message, const std::string& tag = {}) const;
    /// Dumps the free entries of a record under a title.
    void LogObject(const platform::Value& object, const std::string& title = {}, const std::string& tag = {}) const;

    /// Declared properties that the generic object copy moves besides free entries.
    virtual std::vector<std::string> alloted() const { return {}; }
    /// A declared readable property by name; none when the class declares no such property.
    virtual std::optional<platform::Value> property(const std::string& name) const { return std::nullopt; }
    /// Writes a declared property, converting the value to its type; false when there is none.
    virtual bool setProperty(const std::string& name, const platform::Value& value) { return false; }

    /// Teardown: releases every listener and shortcut this object registered on the bus.
    /// Derived classes release their own parts first, then call this.
    virtual void Destroy();

    /// The registry shared by every object; none before the registry's Init.
    static managers::MgrContainer* mgrContainer() { return mgrContainer_; }

protected:
    static void setMgrContainer(managers::MgrContainer* container) { mgrContainer_ = container; }
    /// Identities under which this object's handlers are registered (Handler::of and Handler::owned).
    std::vector<const void*> handlerOwners() const;

private:
    std::string fullTag(const std::string& tag) const;

    static inline managers::MgrContainer* mgrContainer_ = nullptr;
    mutable std::string classTag_;
    mutable const std::type_info* classTagType_ = nullptr;
};

}  // namespace sdk::core
