#pragma once
// Stand-ins for the parts of the running game that are not built yet, all in one
// place: the story's end (a button) and a cutscene video (it shows the video's name
// for a few seconds; a click skips it).

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace puzzleAdventure::standIns {

/// A centred caption of the stand-ins, `width` wide at (`x`, `y`), that takes no clicks.
std::shared_ptr<platform::TextField> standInLabel(const std::string& text, double size, std::uint32_t color, double x,
                                                  double y, double width);

/// Stand-in for a cutscene video: a black screen naming the video over `holder` for
/// `seconds`, which a click ends early; `finished` runs once at the end. Destroying the
/// answer (or its holder) cancels it.
class StandInVideoPlayback;

class VideoStandIn {
public:
    VideoStandIn(const std::shared_ptr<platform::DisplayObjectContainer>& holder, const std::string& videoId,
                 std::function<void()> finished, double seconds = 3);
    ~VideoStandIn();

private:
    void finish();

    std::shared_ptr<platform::Sprite> screen_;
    std::unique_ptr<StandInVideoPlayback> playback_;  // a listed video's file, over the black screen
    std::function<void()> finished_;
    platform::Lifetime life_;
};

/// A button over the running game that ends the story as its final location will
/// (`endStory`), so the end can be walked before the story scripts exist. Answers the button,
/// which its maker takes down again.
std::shared_ptr<platform::Sprite> endOfStoryButton(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                                   std::function<void()> endStory);

}  // namespace puzzleAdventure::standIns
