#pragma once
// The framework's sample scene, which the game window shows in place of the menu on
// request (`GameContainer::openSampleScene`, the scenario command "sample-scene"): the sample
// package's scene on a layout root of
// 1024 × 768 that is stretched to the stage, with its 1280 × 800 background
// centred on it, a clip that keeps playing, a button that follows the pointer
// and clicks when pressed, an arrow cursor that follows the pointer (an
// animated native hand over the button), and the button "btnControls" that
// opens the controls screen ("controls") above it.

#include <memory>
#include <string>
#include <vector>

#include "GameContainer.h"
#include "platform/core/Object.h"
#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"

namespace platform {
class AssetPackage;
class MovieClip;
class Runtime;
}  // namespace platform

namespace sdk::ui::controls {
class ButtonBase;
class ButtonInscribed;
}  // namespace sdk::ui::controls

namespace app {

class SampleControlsScreen;

class SampleApp : public platform::Trackable, public GameContainer::LayerScene {
public:
    static constexpr double LAYOUT_WIDTH = 1024, LAYOUT_HEIGHT = 768;

    /// The scene for `GameContainer::openSampleScene`.
    static std::unique_ptr<GameContainer::LayerScene> create(platform::Runtime& runtime,
                                                             const std::shared_ptr<platform::Sprite>& layer,
                                                             const std::string& dataDir) {
        return std::make_unique<SampleApp>(runtime, layer, dataDir);
    }

    /// Builds the scene in `layer` (in layout coordinates) from `dataDir`/sample.zip (or the
    /// authoring folder `dataDir`/packages/sample); without a package it logs why and shows nothing.
    SampleApp(platform::Runtime& runtime, std::shared_ptr<platform::Sprite> layer, std::string dataDir);
    /// Takes back the cursor holders it gave to cursor buttons.
    ~SampleApp() override;

    /// A layout point in stage coordinates.
    platform::Point layoutToStage(platform::Point p) const;
    const std::shared_ptr<platform::Sprite>& root() const { return root_; }

private:
    void buildScene();
    void setUpSound();
    void openControls();
    /// The custom arrow cursor, and the animated native hand over the button.
    void setUpCursors(platform::AssetPackage& pkg, const std::shared_ptr<platform::MovieClip>& button);

    platform::Runtime& runtime_;
    std::string dataDir_;
    std::shared_ptr<platform::Sprite> root_;
    std::shared_ptr<platform::AssetPackage> package_;
    std::shared_ptr<sdk::ui::controls::ButtonBase> startButton_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> controlsButton_;
    std::shared_ptr<SampleControlsScreen> controls_;
    std::vector<platform::ListenerHandle> listeners_;
    platform::ListenerHandle controlsClosed_;
};

}  // namespace app
