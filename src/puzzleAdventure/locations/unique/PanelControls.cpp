/*
 * Finds the panel's control layer by name and changes its opacity, at once or as a fade, and
 * passes input switching on to the panel. Nothing is cached: each call asks the location for its
 * panel again, so a panel that appears or goes between calls is handled. The location is held by
 * reference and must outlive this object.
 */
#include "puzzleAdventure/locations/unique/PanelControls.h"

#include "platform/display/DisplayObjectContainer.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::locations::unique {

namespace {
constexpr const char* CONTROL_LAYER = "hidingContent";
}

bool PanelControls::hasPanel() const { return location_.gamePanel() != nullptr; }

std::shared_ptr<platform::DisplayObject> PanelControls::layer() const {
    auto* panel = location_.gamePanel();
    auto content = panel ? panel->content() : nullptr;
    return content ? content->getChildByName(CONTROL_LAYER) : nullptr;
}

void PanelControls::setShown(bool shown) const {
    auto controls = layer();
    if (!controls) return;
    // A fade still running would go on writing alpha and override the value set next.
    tools::PropertyChanger::getInstance().stopAnimation(controls);
    controls->setAlpha(shown ? 1 : 0);
}

void PanelControls::fade(double alpha, double ms) const {
    auto controls = layer();
    if (!controls) return;
    auto& tweens = tools::PropertyChanger::getInstance();
    // Ends an earlier fade first, so that two animations do not pull the same alpha in different
    // directions.
    tweens.stopAnimation(controls);
    tweens.startAnimation(controls, {"alpha"}, {alpha}, ms, 0, nullptr, tools::TweenerBase::FLAG_UNPAUSED);
}

void PanelControls::setInput(bool on) const {
    if (auto* panel = location_.gamePanel()) panel->setEnabled(on);
}

}  // namespace puzzleAdventure::locations::unique
