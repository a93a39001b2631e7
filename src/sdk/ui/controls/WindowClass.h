#pragma once
// A window class carried in a parameter record, for the controls that build
// their parts with a class the screen chooses (list rows, spinner buttons and
// content):
//
//   record({{"buttonLogicClass", WindowClass::of<ButtonBase>()}})

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "sdk/ui/WindowBase.h"

namespace sdk::ui::controls {

class WindowClass : public platform::Object {
public:
    using Factory = std::function<std::shared_ptr<WindowBase>(
        const platform::Value& display, const platform::Value& params, const platform::Value& displayProps)>;

    WindowClass(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}
    std::string className() const override { return "WindowClass(" + name_ + ")"; }

    /// The class W as a parameter value.
    template <class W>
    static platform::Value of(std::string name = {}) {
        return platform::Value(std::make_shared<WindowClass>(
            name.empty() ? typeid(W).name() : std::move(name),
            [](const platform::Value& display, const platform::Value& params, const platform::Value& displayProps) {
                return std::static_pointer_cast<WindowBase>(
                    WindowBase::CreateWindow<W>(display, params, {}, displayProps));
            }));
    }
    /// The class a parameter names, or none when the value is no window class.
    static std::shared_ptr<WindowClass> from(const platform::Value& value) { return value.objectAs<WindowClass>(); }

    /// Builds a window of this class (CreateWindow's rules).
    std::shared_ptr<WindowBase> create(const platform::Value& display, const platform::Value& params = {},
                                       const platform::Value& displayProps = {}) const {
        return factory_(display, params, displayProps);
    }

private:
    std::string name_;
    Factory factory_;
};

}  // namespace sdk::ui::controls
