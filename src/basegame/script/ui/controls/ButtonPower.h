#pragma once
// The brain-device button of the game panel: hidden until the save holds a power, it shows
// the five powers ("power1" to "power5"), makes the one a patient waits for pulse, and in a
// location whose name holds "mind" plays its device animation "activeBrain" with one looping
// device sound. Its roll-out plays the label "out"; a roll-over restarts "liquid" once that is
// past its middle. The panel makes it through its maker and handles its tooltip and click.
//
//   auto power = WindowBase::CreateWindow<ButtonPower>(Value(clip), params, {}, {}, saveGetter);
//   power->addPower("brain");
//   power->checkBrain("tycoonsMind");   // the device sound loops until another room is entered

#include <functional>
#include <memory>
#include <string>

#include "puzzleAdventure/gamePanel/IButtonPower.h"
#include "sdk/ui/controls/ButtonBase.h"

namespace puzzleAdventure::data {
class FullSave;
}

namespace basegame::script::ui::controls {

class ButtonPower : public sdk::ui::controls::ButtonBase, public puzzleAdventure::gamePanel::IButtonPower {
public:
    static constexpr const char* POWER_NAME = "power";
    static constexpr const char* BRAIN = "activeBrain";
    static constexpr const char* LIQUID = "liquid";
    static constexpr const char* ATTENTION_LABEL = "attention";
    static constexpr const char* DISABLED_LABEL = "disabled";
    static constexpr const char* ENABLED_LABEL = "enabled";
    static constexpr const char* OUT_LABEL = "out";
    static constexpr int POWERS_COUNT = 5;
    static constexpr const char* OVER_SOUND = "device_over";
    static constexpr const char* DEVICE_SOUND = "device_effect";

    using SaveGetter = std::function<std::shared_ptr<puzzleAdventure::data::FullSave>()>;

    /// params: those of the button. `save` gives the current profile's progress (none: no powers).
    ButtonPower(Content content, const platform::Value& params, SaveGetter save);

    void addPower(const std::string& name, bool flag = true) override;
    void addAllPowers(bool flag = true) override;
    bool isPower(const std::string& name) const override;
    void playPowerAnim(const std::string& name) override;
    void stopPowerAnim(const std::string& name) override;
    void checkBrain(const std::string& locationName) override;
    sdk::managers::SoundMgr::SoundRecord getSoundEffect() const override { return soundEffect_; }
    sdk::ui::controls::ButtonBase& button() override { return *this; }

    /// Stops the device sound, then the button's teardown.
    void Destroy() override;
    using sdk::ui::WindowBase::Destroy;

protected:
    void onMouseOverEvent(platform::Event& event) override;
    void onMouseOutEvent(platform::Event& event) override;
    /// Starts the looping device sound; hooks so tests can hear it.
    virtual sdk::managers::SoundMgr::SoundRecord playDeviceSound();
    /// Stops it at once and drops it.
    virtual void stopDeviceSound();

private:
    std::shared_ptr<platform::MovieClip> childClip(const std::string& name) const;

    SaveGetter save_;
    std::shared_ptr<platform::MovieClip> brain_;
    sdk::managers::SoundMgr::SoundRecord soundEffect_;
};

}  // namespace basegame::script::ui::controls
