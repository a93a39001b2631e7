#pragma once
// What the program may ask about the device it runs on.
//
// Implemented: [x] the manufacturer text (settable, so scenarios can play another device).
//              [x] the device profile's low-effects wish (settable; off on the desktop).
// Missing:     [ ] screen density, operating system version.

#include <string>

namespace platform {

class Capabilities {
public:
    /// "Linux Desktop" unless set; callers look for "Android" or "iOS" in it.
    static const std::string& manufacturer();
    static void setManufacturer(std::string text);
    /// Whether the device profile asks for low effects; false unless set.
    static bool lowEffects();
    static void setLowEffects(bool low);
};

}  // namespace platform
