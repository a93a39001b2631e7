/*
 * Gives framework objects their log tag, their log lines and their release from the event bus. The
 * log calls build the tag from the object's dynamic type and go through the shared registry, so a
 * line is dropped silently while there is no registry or log manager.
 */
#include "sdk/core/BaseObject.h"

#include <typeinfo>

#include "sdk/core/ClassTag.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LogMgr.h"
#include "sdk/managers/MgrContainer.h"

namespace sdk::core {

const std::string& BaseObject::classTag() const {
    // Kept per dynamic type: a line logged from a base class's constructor sees
    // only that base, and must not fix the tag for the finished object.
    const std::type_info& type = typeid(*this);
    if (classTagType_ != &type) {
        classTag_ = classTagOf(type);
        classTagType_ = &type;
    }
    return classTag_;
}

std::string BaseObject::fullTag(const std::string& tag) const {
    return tag.empty() ? classTag() : classTag() + " " + tag;
}

void BaseObject::Log(const std::string& message, const std::string& tag) const {
    if (auto* log = mgrContainer_ ? mgrContainer_->GetLogMgr() : nullptr) log->Log(message, fullTag(tag));
}

void BaseObject::LogError(const std::string& message, const std::string& tag) const {
    if (auto* log = mgrContainer_ ? mgrContainer_->GetLogMgr() : nullptr) log->LogError(message, fullTag(tag));
}

void BaseObject::LogObject(const platform::Value& object, const std::string& title, const std::string& tag) const {
    if (auto* log = mgrContainer_ ? mgrContainer_->GetLogMgr() : nullptr) log->LogObject(object, title, fullTag(tag));
}

std::vector<const void*> BaseObject::handlerOwners() const {
    // With multiple inheritance the `Trackable` part can lie at another address than the complete
    // object, so both addresses are needed to find every handler.
    return {dynamic_cast<const void*>(this), static_cast<const platform::Trackable*>(this)};
}

void BaseObject::Destroy() {
    auto& bus = managers::GlobalEventMgr::GetInstance();
    // The bus must not release listeners from itself during its own teardown.
    if (&bus == this) return;
    for (const void* owner : handlerOwners()) bus.releaseListenersOf(owner);
}

}  // namespace sdk::core
