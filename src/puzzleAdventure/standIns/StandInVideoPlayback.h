#pragma once
// Stand-in for the cutscene logic over the real playback paths, until the video player's
// cutscene side exists: a listed video plays its file through `tools::video::VideoMgr` (picture
// and sound), pauses and resumes with the game, and ends with its file, a missing file or a
// failed start. No fades, subtitles or buttons yet; one player per video, so the path is chosen
// at each video rather than once for the run.

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/tools/video/VideoMgr.h"

namespace puzzleAdventure::standIns {

class StandInVideoPlayback : public tools::video::Cutscene, public platform::Trackable {
public:
    /// A playback of the listed video `id`, or none when the list lacks it or its path is refused
    /// (logged). `ended` runs once, on a later turn, when the video is over.
    static std::unique_ptr<StandInVideoPlayback> start(const std::shared_ptr<platform::DisplayObjectContainer>& content,
                                                       const std::string& id, std::function<void()> ended);
    StandInVideoPlayback(const std::shared_ptr<platform::DisplayObjectContainer>& content, std::function<void()> ended);
    ~StandInVideoPlayback() override;

    void playbackStarted(bool first) override;
    void fileEnded() override;
    bool finished() const override { return finished_; }
    void streamNotFound(const std::string& error) override;
    void startFailed(const std::string& error) override;

    tools::video::VideoMgr& player() { return *player_; }

private:
    void end();

    std::weak_ptr<platform::DisplayObjectContainer> content_;
    std::function<void()> ended_;
    bool finished_ = false;
    std::unique_ptr<tools::video::VideoMgr> player_;
    platform::ListenerHandle gamePause_, focus_;
};

}  // namespace puzzleAdventure::standIns
