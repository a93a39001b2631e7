#pragma once
// A window that works along one direction; no behaviour of its own.

#include "sdk/ui/WindowBase.h"

namespace sdk::ui::controls {

class WindowDirected : public WindowBase {
public:
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* HORIZONTAL = "horizontal";

    using WindowBase::WindowBase;
};

}  // namespace sdk::ui::controls
