#pragma once
// A group of sounds with one volume, mute, pan, channel mix and pause. Every
// change is announced ("data_changed"), so the mixer updates playing sounds at once.
// Levels are kept in their ranges (volume and mix 0 to 1, pan -1 to 1); not-a-number
// gives a fresh type's value (volume 1, pan 0, no cross mix).

#include "platform/sound/SoundTransform.h"
#include "sdk/core/BaseObject.h"

namespace sdk::managers::data {

class SoundType : public core::BaseObject {
public:
    explicit SoundType(double volume = 1, double pan = 0);

    /// Stores the flag and sends "type_paused" with it, changed or not.
    void Pause(bool paused);
    bool IsPaused() const { return pause_; }

    /// The level the player chose; while muted or ducked, the one to restore (writing it changes only that).
    double volume() const { return realVolume_; }
    void setVolume(double v);
    bool muted() const { return mute_; }
    /// An unchanged value does nothing.
    void setMuted(bool m);
    double pan() const { return sndTransform_.pan; }
    void setPan(double v);
    double leftToLeft() const { return sndTransform_.leftToLeft; }
    void setLeftToLeft(double v);
    double leftToRight() const { return sndTransform_.leftToRight; }
    void setLeftToRight(double v);
    double rightToLeft() const { return sndTransform_.rightToLeft; }
    void setRightToLeft(double v);
    double rightToRight() const { return sndTransform_.rightToRight; }
    void setRightToRight(double v);
    /// A passing factor on the live volume (a cutscene lowering the music), 0 to 1; 1 ends it.
    /// Never part of `volume()`, so a stored level is the player's own.
    void setDuck(double factor);
    double duck() const { return duck_; }
    /// The live transform (volume 0 while muted, the level times the duck factor otherwise).
    const platform::SoundTransform& soundTransform() const { return sndTransform_; }
    /// Replaces the transform; its volume becomes the one to restore.
    void setSoundTransform(const platform::SoundTransform& t);

    std::vector<std::string> alloted() const override;
    std::optional<platform::Value> property(const std::string& name) const override;
    bool setProperty(const std::string& name, const platform::Value& value) override;

private:
    void changed();
    void updateLiveVolume();

    platform::SoundTransform sndTransform_;
    double realVolume_;
    double duck_ = 1;
    bool mute_ = false;
    bool pause_ = false;
};

}  // namespace sdk::managers::data
