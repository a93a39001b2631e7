#pragma once
// What the video player asks of the native library: its own video player, the video volume
// and the console. The running game hands the bridge's (`NativeVideoBridge`); tests a fake.

#include <string>

namespace puzzleAdventure::tools::video {

class ExternalVideoPlayer {
public:
    virtual ~ExternalVideoPlayer() = default;
    virtual bool hasExternalVideoPlayer() = 0;
    /// Left, top, width and height in device pixels (the library names them x1, y1, x2, y2).
    virtual void setExternalVideoViewport(double left, double top, double width, double height) = 0;
    virtual void playExternalVideo(const std::string& path) = 0;
    virtual void pauseExternalVideo() = 0;
    virtual void stopExternalVideo() = 0;
    virtual void seekExternalVideo(double seconds) = 0;
    virtual double getExternalVideoTime() = 0;
    virtual bool isExternalVideoCompleted() = 0;
    /// 0 to 1.
    virtual double getVideoVolume() = 0;
    virtual void setVideoVolume(double volume) = 0;
    virtual void logConsoleMessage(const std::string& text) = 0;
};

/// The native library through its bridge (`native::Pellacord`), whose console is also the log.
class NativeVideoBridge : public ExternalVideoPlayer {
public:
    bool hasExternalVideoPlayer() override;
    void setExternalVideoViewport(double left, double top, double width, double height) override;
    void playExternalVideo(const std::string& path) override;
    void pauseExternalVideo() override;
    void stopExternalVideo() override;
    void seekExternalVideo(double seconds) override;
    double getExternalVideoTime() override;
    bool isExternalVideoCompleted() override;
    double getVideoVolume() override;
    void setVideoVolume(double volume) override;
    void logConsoleMessage(const std::string& text) override;
};

}  // namespace puzzleAdventure::tools::video
