#pragma once
// Snowfall with wind gusts over a location's picture. The first live snowfall owns
// the wind: calm for 10 to 15 s, gusts of 5 to 10 s (with the "wind" sound), and so on,
// announced as "wind_changed". A later snowfall follows the one created just before it,
// by the direction it was given.

#include <string>
#include <vector>

#include "puzzleAdventure/tools/effects/particles/ParticleEffectBase.h"
#include "sdk/managers/SoundMgr.h"

namespace puzzleAdventure::tools::effects::particles {

class Snowfall : public ParticleEffectBase {
public:
    static constexpr const char* SNOWFLAKE_NAME = "mc_snowflake_01";
    static constexpr unsigned DEFAULT_FLAKES_NUMBER = 80;
    static constexpr const char* WIND_CHANGED = "wind_changed";
    static constexpr double SCALES[4] = {1, 0.85, 0.7, 0.55};
    static constexpr double STEPS[4] = {2, 1.5, 1, 0.5};
    static constexpr double MIN_QUIET_TIME = 10000, MAX_QUIET_TIME = 15000;
    static constexpr double MIN_WIND_TIME = 5000, MAX_WIND_TIME = 10000;
    static constexpr double BREAK_STEP = 0.075;
    static constexpr double WIND_SOUND_FADE_OUT_TIME = 3000;
    static constexpr double MAX_X_SPEED = 12;

    /// direction: "" follows the previous snowfall's wind, "right" or "left" only its strength.
    explicit Snowfall(std::string direction = "");
    ~Snowfall() override;

    double wind = 0;

    std::shared_ptr<platform::DisplayObject> getParticleContent() override;
    void createParticles(unsigned count) override;
    void initParticle(std::size_t index) override;
    void update() override;
    void dispose() override;
    /// Whether this instance drives the wind (it had no previous instance).
    bool ownsWind() const { return windTimer_ != nullptr; }

protected:
    std::unique_ptr<Particle> newParticle(std::shared_ptr<platform::DisplayObject> clip) override {
        return std::make_unique<Snowflake>(std::move(clip));
    }
    void pause() override;
    void unpause() override;

private:
    void onWindTimer();
    void followWind(double leading);
    void setFlakesPlaying(bool playing);
    void leaveList();

    std::string direction_;
    Snowfall* previous_ = nullptr;
    bool listed_ = false;
    std::shared_ptr<GameTimer> windTimer_;
    platform::ListenerHandle windTick_;
    platform::ListenerHandle following_;
    sdk::managers::SoundMgr::SoundRecord windSound_;
};

}  // namespace puzzleAdventure::tools::effects::particles
