#include "platform/native/Capabilities.h"

#include <utility>

namespace platform {

namespace {
std::string& manufacturerText() {
    static std::string text = "Linux Desktop";
    return text;
}
}  // namespace

const std::string& Capabilities::manufacturer() { return manufacturerText(); }

void Capabilities::setManufacturer(std::string text) { manufacturerText() = std::move(text); }

}  // namespace platform
