#pragma once
// What the stand-ins of the running game share: their captions.

#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace puzzleAdventure::standIns {

/// A centred caption of the stand-ins, `width` wide at (`x`, `y`), that takes no clicks.
std::shared_ptr<platform::TextField> standInLabel(const std::string& text, double size, std::uint32_t color, double x,
                                                  double y, double width);

}  // namespace puzzleAdventure::standIns
