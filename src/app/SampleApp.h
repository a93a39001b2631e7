#pragma once
// What the binary shows today: the sample scene on a layout root of
// 1024 × 768 that is stretched to the stage, with 1280 × 800 art centred on it.

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"

namespace platform {
class Runtime;
}

namespace app {

class SampleApp {
public:
    static constexpr double LAYOUT_WIDTH = 1024, LAYOUT_HEIGHT = 768;

    /// Builds the scene on the runtime's stage from the content in `dataDir`.
    SampleApp(platform::Runtime& runtime, std::string dataDir);

    /// A layout point in stage coordinates.
    platform::Point layoutToStage(platform::Point p) const;
    const std::shared_ptr<platform::Sprite>& root() const { return root_; }

private:
    void fitToStage();

    platform::Runtime& runtime_;
    std::string dataDir_;
    std::shared_ptr<platform::Sprite> root_;
};

}  // namespace app
