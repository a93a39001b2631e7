/*
 * Keeps a group's chosen volume apart from the one the mixer hears, so muting and ducking can come
 * and go without losing the chosen level. The setters clamp their input, store it, recompute the
 * live volume where it is affected and send CHANGE last, so listeners read finished state. Pausing
 * has its own event and leaves the transform alone. The string-keyed `property` and `setProperty`
 * lead to the same getters and setters, and hand unknown names to BaseObject.
 */
#include "sdk/managers/data/SoundType.h"

#include "sdk/events/SoundTypeEvent.h"

namespace sdk::managers::data {

using events::SoundTypeEvent;

namespace {
// A stored or given level outside its range would play too loud or reach the mixer's
// rounding as not-a-number: clamped, and not-a-number is the fresh type's value.
double within(double v, double low, double high, double fallback) {
    // Not-a-number is the one value unequal to itself. Both comparisons below are false for it, so
    // without this test it would come back unchanged.
    if (v != v) return fallback;
    return v < low ? low : (v > high ? high : v);
}
double level(double v, double fallback) { return within(v, 0, 1, fallback); }
}  // namespace

// The body runs once the in-class defaults (not muted, duck 1) are in place, and
// `updateLiveVolume` reads them. Volume 1.5 and pan -3 start as 1 and -1.
SoundType::SoundType(double volume, double pan) : realVolume_(level(volume, 1)) {
    updateLiveVolume();
    sndTransform_.pan = within(pan, -1, 1, 0);
}

void SoundType::Pause(bool paused) {
    pause_ = paused;
    dispatchEvent(SoundTypeEvent(SoundTypeEvent::PAUSE, paused));
}

// A chosen 0.8 with duck 0.25 gives a live 0.2; muted gives 0. `realVolume_` is only read here, so
// unmuting brings 0.2 back.
void SoundType::updateLiveVolume() { sndTransform_.volume = mute_ ? 0 : realVolume_ * duck_; }

void SoundType::setVolume(double v) {
    realVolume_ = level(v, 1);
    updateLiveVolume();
    changed();
}

void SoundType::setMuted(bool m) {
    if (m == mute_) return;
    mute_ = m;
    updateLiveVolume();
    changed();
}

void SoundType::setDuck(double factor) {
    // Clamping comes before the comparison: 5 on an unducked group becomes 1, equals `duck_` and
    // sends nothing.
    factor = level(factor, 1);
    if (factor == duck_) return;
    duck_ = factor;
    updateLiveVolume();
    changed();
}

void SoundType::setPan(double v) {
    sndTransform_.pan = within(v, -1, 1, 0);
    changed();
}
void SoundType::setLeftToLeft(double v) {
    sndTransform_.leftToLeft = level(v, 1);
    changed();
}
void SoundType::setLeftToRight(double v) {
    sndTransform_.leftToRight = level(v, 0);
    changed();
}
void SoundType::setRightToLeft(double v) {
    sndTransform_.rightToLeft = level(v, 0);
    changed();
}
void SoundType::setRightToRight(double v) {
    sndTransform_.rightToRight = level(v, 1);
    changed();
}

void SoundType::setSoundTransform(const platform::SoundTransform& t) {
    // Mute and duck stay in force: a muted group given volume 0.6 remains silent, and plays at 0.6
    // times the duck once unmuted. The fields are written directly, so six values cost one CHANGE.
    realVolume_ = level(t.volume, 1);
    sndTransform_.pan = within(t.pan, -1, 1, 0);
    sndTransform_.leftToLeft = level(t.leftToLeft, 1);
    sndTransform_.leftToRight = level(t.leftToRight, 0);
    sndTransform_.rightToLeft = level(t.rightToLeft, 0);
    sndTransform_.rightToRight = level(t.rightToRight, 1);
    updateLiveVolume();
    changed();
}

void SoundType::changed() { dispatchEvent(SoundTypeEvent(SoundTypeEvent::CHANGE)); }

std::vector<std::string> SoundType::alloted() const {
    std::vector<std::string> names = BaseObject::alloted();
    for (const char* n : {"muted", "leftToLeft", "leftToRight", "pan", "rightToLeft", "rightToRight", "volume"})
        names.push_back(n);
    return names;
}

std::optional<platform::Value> SoundType::property(const std::string& name) const {
    if (name == "muted") return platform::Value(muted());
    if (name == "volume") return platform::Value(volume());
    if (name == "pan") return platform::Value(pan());
    if (name == "leftToLeft") return platform::Value(leftToLeft());
    if (name == "leftToRight") return platform::Value(leftToRight());
    if (name == "rightToLeft") return platform::Value(rightToLeft());
    if (name == "rightToRight") return platform::Value(rightToRight());
    return BaseObject::property(name);
}

bool SoundType::setProperty(const std::string& name, const platform::Value& value) {
    if (name == "muted") setMuted(value.truthy());
    else if (name == "volume") setVolume(value.asNumber());
    else if (name == "pan") setPan(value.asNumber());
    else if (name == "leftToLeft") setLeftToLeft(value.asNumber());
    else if (name == "leftToRight") setLeftToRight(value.asNumber());
    else if (name == "rightToLeft") setRightToLeft(value.asNumber());
    else if (name == "rightToRight") setRightToRight(value.asNumber());
    else return BaseObject::setProperty(name, value);
    return true;
}

}  // namespace sdk::managers::data
