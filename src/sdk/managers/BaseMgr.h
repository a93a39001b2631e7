#pragma once
// Base of every manager: Init hands the configuration document to the
// manager's own reader; Destroy is its teardown.

#include <functional>
#include <string>

#include <pugixml.hpp>

#include "platform/core/Value.h"
#include "sdk/core/BaseObject.h"

namespace sdk::managers {

class BaseMgr : public core::BaseObject {
public:
    /// Reads `params.config` (an XML element value) through parseConfig when present.
    virtual void Init(const platform::Value& params);
    void Destroy() override { core::BaseObject::Destroy(); }

    /// Hears the start of every manager's Init (the start-up order, as tests see it); none when empty.
    static void setInitObserver(std::function<void(const BaseMgr&)> observer) { initObserver_ = std::move(observer); }

protected:
    /// The manager's configuration reader; does nothing here.
    virtual void parseConfig(const platform::Value& config) {}

    /// The `params/variables` element of a configuration document value; empty when missing.
    static pugi::xml_node configVariables(const platform::Value& config);
    /// First element of that name anywhere below `node`; empty when none.
    static pugi::xml_node findVariable(pugi::xml_node node, const char* name);

private:
    static inline std::function<void(const BaseMgr&)> initObserver_;
};

}  // namespace sdk::managers
