/*
 * Places one spark at each point parsed from a text and makes it twinkle by running its opacity up
 * and down between MIN_ALPHA and 1. getPositionsFromString has to run before init, because the
 * number of points becomes the particle count. initParticle then gives each spark its point, speed
 * and scale limits, and update moves opacity, rotation and scale on one step. An opacity at or
 * below 0 is the dark part of the cycle, so a single signed value holds both brightness and
 * waiting time.
 */
#include "puzzleAdventure/tools/effects/particles/Sparks.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/time/Random.h"

namespace puzzleAdventure::tools::effects::particles {

namespace {
// Reads the leading number and ignores what follows it, so "12px" gives 12. Text without a number
// gives 0, as do infinity and NaN, which keeps coordinates finite.
double numberOf(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    return std::isfinite(v) ? v : 0;
}
}  // namespace

void Sparks::getPositionsFromString(const std::string& coords) {
    std::vector<std::string> values;
    std::size_t from = 0;
    while (true) {
        const std::size_t cut = coords.find(';', from);
        values.push_back(coords.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    positions_.clear();
    // An odd count leaves the last point without its y: it shows at y 0.
    for (std::size_t i = 0; i < values.size(); i += 2) {
        // The bound is tested before the push, so exactly MAX_POSITIONS points are accepted
        // without a log line.
        if (positions_.size() >= MAX_POSITIONS) {
            LogError("Sparks \"" + coords.substr(0, 40) + "...\": more than " + std::to_string(MAX_POSITIONS) +
                     " points; the rest are left out.");
            break;
        }
        // "77;-35;140;10" gives (77, -35) and (140, 10).
        positions_.push_back({numberOf(values[i]), i + 1 < values.size() ? numberOf(values[i + 1]) : 0});
    }
    positionsSet_ = true;
}

void Sparks::init(const std::shared_ptr<platform::DisplayObjectContainer>& parent, unsigned, double maxScale,
                  std::optional<platform::Rectangle> area, std::shared_ptr<platform::DisplayObject> mask,
                  std::optional<platform::Point> maskPos, unsigned updateKind, double timerDelay) {
    if (!positionsSet_ || positions_.empty())
        throw std::logic_error("Error! \"_positions\" MUST be inited before init() call!");
    if (particleName_.empty()) particleName_ = SPARK_NAME;
    ParticleEffectBase::init(parent, static_cast<unsigned>(positions_.size()), maxScale, area, std::move(mask), maskPos,
                             updateKind, timerDelay);
}

std::shared_ptr<platform::DisplayObject> Sparks::getParticleContent() {
    return createSymbol(particleName_, PARTICLES_LIBRARY_NAME);
}

// Negative opacity counts as 0 here, so a dark spark rests at minScale. With limits 0.2 and 1, an
// opacity of 0.5 gives a scale of 0.6.
void Sparks::fitScale(Star& spark) {
    spark.setScale(spark.minScale + (spark.alpha() > 0 ? spark.alpha() : 0) * (spark.maxScale - spark.minScale));
}

void Sparks::initParticle(std::size_t index) {
    auto& spark = static_cast<Star&>(*particles_[index]);
    // The count follows the positions, but an index beyond them never reads past the end.
    const platform::Point at = index < positions_.size() ? positions_[index] : platform::Point{0, 0};
    spark.setX(at.x);
    spark.setY(at.y);
    // The lit part covers 2 units of opacity, 0 to 1 and back, in 1200 to 1800 ms. At an update
    // delay of 20 ms the step is therefore between 40/1800 = 0.022 and 40/1200 = 0.033.
    spark.alphaStep = updateDelay() * 2 / (1200 + platform::Random::next() * 600);
    // Starting values spread over -2 to 1, so the sparks do not light up together.
    spark.setAlpha(MIN_ALPHA + platform::Random::next() * 3);
    spark.minScale = 0.2;
    spark.maxScale = 1 - platform::Random::next() * 0.2;
    fitScale(spark);
}

void Sparks::update() {
    bool anyLit = false;
    Star* darkest = nullptr;
    double lowest = 1;
    for (auto& particle : particles_) {
        auto& spark = static_cast<Star&>(*particle);
        const double a = spark.alpha();
        if (a <= 0) {
            // The turn happens only after the limit is passed, and the reversed step added below
            // brings the opacity back inside in the same update.
            if (a < MIN_ALPHA) spark.alphaStep = -spark.alphaStep;
            if (a < lowest) {
                lowest = a;
                darkest = &spark;
            }
        } else {
            anyLit = true;
            if (a > 1) spark.alphaStep = -spark.alphaStep;
        }
        spark.setAlpha(a + spark.alphaStep);
        spark.setRotation(spark.rotation() + 1);
        fitScale(spark);
    }
    // The darkest spark restarts just above 0 with a rising step, whichever way it was going.
    // darkest is null when there are no particles.
    if (anyLit || !darkest) return;
    darkest->alphaStep = std::abs(darkest->alphaStep);
    darkest->setAlpha(darkest->alphaStep);
    fitScale(*darkest);
}

}  // namespace puzzleAdventure::tools::effects::particles
