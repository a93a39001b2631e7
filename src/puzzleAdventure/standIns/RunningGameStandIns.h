#pragma once
// Stand-ins for the parts of the running game that are not built yet, all in one
// place: the story's end (a button).

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace puzzleAdventure::standIns {

/// A centred caption of the stand-ins, `width` wide at (`x`, `y`), that takes no clicks.
std::shared_ptr<platform::TextField> standInLabel(const std::string& text, double size, std::uint32_t color, double x,
                                                  double y, double width);

/// A button over the running game that ends the story as its final location will
/// (`endStory`), so the end can be walked before the story scripts exist. Answers the button,
/// which its maker takes down again.
std::shared_ptr<platform::Sprite> endOfStoryButton(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                                   std::function<void()> endStory);

}  // namespace puzzleAdventure::standIns
