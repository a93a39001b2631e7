#pragma once
// What the game below the running game asks of the panel's brain-device button. The button
// itself (`basegame::script::ui::controls::ButtonPower`) stands above this layer; the running
// game hands the panel a maker for it (`GamePanelLogic::Services::makeBtnPower`).
//
//   if (auto* power = panel->getBtnPower(); power && power->isPower("power1")) ...

#include <memory>
#include <string>

#include "sdk/managers/SoundMgr.h"

namespace sdk::ui::controls {
class ButtonBase;
}

namespace puzzleAdventure::gamePanel {

class IButtonPower {
public:
    virtual ~IButtonPower() = default;

    /// The save adds `name` once; the button shows. `flag` has no effect.
    virtual void addPower(const std::string& name, bool flag = true) = 0;
    /// "power1" to "power5", in this order.
    virtual void addAllPowers(bool flag = true) = 0;
    /// Whether the save's power list holds `name`.
    virtual bool isPower(const std::string& name) const = 0;
    /// The power clip `name` pulses, unless it shows "disabled".
    virtual void playPowerAnim(const std::string& name) = 0;
    virtual void stopPowerAnim(const std::string& name) = 0;
    /// The device animation and its looping sound in a location whose name holds "mind".
    virtual void checkBrain(const std::string& locationName) = 0;
    /// The device sound's channel, or none.
    virtual sdk::managers::SoundMgr::SoundRecord getSoundEffect() const = 0;
    /// The button window, whose events the panel follows.
    virtual sdk::ui::controls::ButtonBase& button() = 0;
};

}  // namespace puzzleAdventure::gamePanel
