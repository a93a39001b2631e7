/*
 * Keeps the device answers in function-local statics, made on first use and shared by the whole
 * process.
 */
#include "platform/native/Capabilities.h"

#include <utility>

namespace platform {

namespace {
std::string& manufacturerText() {
    static std::string text = "Linux Desktop";
    return text;
}
}  // namespace

// The reference is to the shared text itself, so a later setManufacturer shows through it.
const std::string& Capabilities::manufacturer() { return manufacturerText(); }

void Capabilities::setManufacturer(std::string text) { manufacturerText() = std::move(text); }

namespace {
bool& lowEffectsFlag() {
    static bool low = false;
    return low;
}
}  // namespace

bool Capabilities::lowEffects() { return lowEffectsFlag(); }

void Capabilities::setLowEffects(bool low) { lowEffectsFlag() = low; }

}  // namespace platform
