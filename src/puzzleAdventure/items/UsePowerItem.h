#pragma once
// A patient of the brain device: a stated lock whose waiting state names a power ("power1") as
// its activator. Tapped with an empty hand while the profile owns that power, it starts the
// treatment (or opens its target minigame and goes on once that closes solved); without the
// power it clicks locked and voices "noPower" of the section "power". At the start of "act_2"
// the scene zooms on it (×3 towards `approx`'s coords in 500 ms); the brain-device button
// pulses the power it waits for.
//
//   <item name="tycoon" class="puzzleAdventure.items.UsePowerItem" showHint="false">
//     <approx coords="-666;-836"/>
//     <state label="initial" nextStateActivator="power1"/> ...

#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/items/StatedItemWithMessagesAndSound.h"

namespace puzzleAdventure::items {

class UsePowerItem : public StatedItemWithMessagesAndSound {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.UsePowerItem";
    static constexpr const char* POWER_EFFECT = "powerEffect";
    static constexpr const char* NO_POWER = "noPower";
    static constexpr const char* MESSAGES_SECTION = "power";
    static constexpr double ZOOM_SCALE = 3;
    static constexpr double ZOOM_TIME = 500;

    /// A state's activator names a power when it begins with "power".
    static bool isPowerName(const std::string& name) { return name.rfind("power", 0) == 0; }

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    void onNoItemUsed() override;
    void onLocationWasClosed() override;

    /// Whether the current state waits for a power the profile owns.
    bool waitsForOwnedPower() const;
    /// Whether the profile owns one of the comma-separated names as a power.
    bool ownsAnyPower(const std::string& names) const;
    const std::string& getTargetName() const { return targetName; }
    std::optional<platform::Point> getCoords() const { return coords; }
    const std::string& getCurrentPowerActivator() const { return currentActivator; }

protected:
    /// A power the profile owns answers too.
    bool acceptsActivator(const std::string& names, const data::InventoryData* held) const override {
        return StatedItemWithMessagesAndSound::acceptsActivator(names, held) || ownsAnyPower(names);
    }
    void parseParams(pugi::xml_node xml) override;
    void playLockedSound() override;
    void setRollOverCursor() override;
    void onLabelActivated(platform::Event& event) override;
    void onLabelChanged(platform::Event& event) override;

private:
    bool ownsPower(const std::string& name) const;
    /// The panel while it has the brain-device button; none otherwise.
    ItemPanel* powerButton() const;
    void openTarget();

    std::string targetName;
    std::optional<platform::Point> coords;
    std::string currentActivator;
    std::string targetLocation;
    platform::ListenerHandle targetClosed_;
};

}  // namespace puzzleAdventure::items
