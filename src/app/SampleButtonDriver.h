#pragma once
// Temporary: makes a clip with the labels "up", "over" and "down" follow the
// pointer until the real button class exists. Logs each change.

#include <memory>

#include "platform/display/MovieClip.h"

namespace app {

class SampleButtonDriver {
public:
    /// Listens to the clip's pointer events for as long as the clip lives.
    static void attach(const std::shared_ptr<platform::MovieClip>& clip);
};

}  // namespace app
