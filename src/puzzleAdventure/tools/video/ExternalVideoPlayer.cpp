/*
 * Forwards the video player's requests one to one to the `native::Pellacord` instance, which is
 * asked for anew at each call, so the bridge object keeps no state of its own. Values pass
 * unchanged in both directions, with no range check or caching, which leaves units and limits to
 * the caller.
 */
#include "puzzleAdventure/tools/video/ExternalVideoPlayer.h"

#include "native/Pellacord.h"

namespace puzzleAdventure::tools::video {

namespace {
native::Pellacord& bridge() { return native::Pellacord::getInstance(); }
}  // namespace

bool NativeVideoBridge::hasExternalVideoPlayer() { return bridge().hasExternalVideoPlayer(); }
void NativeVideoBridge::setExternalVideoViewport(double left, double top, double width, double height) {
    bridge().setExternalVideoViewport(left, top, width, height);
}
void NativeVideoBridge::playExternalVideo(const std::string& path) { bridge().playExternalVideo(path); }
void NativeVideoBridge::pauseExternalVideo() { bridge().pauseExternalVideo(); }
void NativeVideoBridge::stopExternalVideo() { bridge().stopExternalVideo(); }
void NativeVideoBridge::seekExternalVideo(double seconds) { bridge().seekExternalVideo(seconds); }
double NativeVideoBridge::getExternalVideoTime() { return bridge().getExternalVideoTime(); }
bool NativeVideoBridge::isExternalVideoCompleted() { return bridge().isExternalVideoCompleted(); }
double NativeVideoBridge::getVideoVolume() { return bridge().getVideoVolume(); }
void NativeVideoBridge::setVideoVolume(double volume) { bridge().setVideoVolume(volume); }
// The one call with another name on the far side: console text goes to `logMessage`.
void NativeVideoBridge::logConsoleMessage(const std::string& text) { bridge().logMessage(text); }

}  // namespace puzzleAdventure::tools::video
