#pragma once
// A lamp of the final game: it stands on one cell, lights (frame 2) when a branch of the beam
// ends in it and counts that branch as a hit of the laser.

#include <memory>

#include "Brimwald/script/minigames/finalgame/game/fieldobj/GameField.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class MovieClip;
}

namespace Brimwald::script::minigames::finalgame {

class Lamp : public Barrier {
public:
    static constexpr const char* OUT_OF_BARRIER = "Point is out of barrier!";
    static constexpr const char* SOUND_LIGHT = "SND456";

    /// `services` plays the lighting sound; none plays nothing.
    explicit Lamp(puzzleAdventure::minigames::MinigameServices* services = nullptr) : services_(services) {}

    void init(int x, int y, std::shared_ptr<platform::MovieClip> clip);
    void turnLight(bool on);
    bool isLit() const { return lit_; }

    bool reflectRay(Laser& laser) override;
    unsigned getLocalPointValue(const Vector2D& cell, const std::string& name = "") const override;
    void insertYourself() override;
    void deleteYourself() override;
    void destroy() override;

private:
    std::shared_ptr<platform::MovieClip> clip_;
    puzzleAdventure::minigames::MinigameServices* services_;
    puzzleAdventure::minigames::HeldSound sound_;
    bool lit_ = false;
};

}  // namespace Brimwald::script::minigames::finalgame
