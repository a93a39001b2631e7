/*
 * Adapts the cutscene player to the splash-video interface by forwarding to a player it holds by
 * reference, so that player must outlive it.
 */
#include "puzzleAdventure/locations/CutsceneSplashVideo.h"

#include "puzzleAdventure/tools/video/VideoList.h"

namespace puzzleAdventure::locations {

void CutsceneSplashVideo::attachVideo(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                                      const std::string& videoId, std::function<void()> onEnd, int useFadeEffects) {
    player_.attachVideo(container, videoId, true, 1, 1, useFadeEffects, std::move(onEnd));
}

bool CutsceneSplashVideo::hasVideo(const std::string& videoId) const {
    auto entry = tools::video::VideoList::find(videoId);
    // False covers two cases: an id the list lacks, and a listed video whose path fails the check.
    return entry && tools::video::VideoList::isSafePath(entry->flvPath);
}

}  // namespace puzzleAdventure::locations
