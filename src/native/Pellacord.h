#pragma once
// The single-instance wrapper over the publisher's native service library.
// Each operation calls the library by its native name with the arguments in
// order and converts the answer (an answer of another type gives false, the
// empty text or 0). Without the library every operation answers its default
// and no status event ever arrives.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class NativeExtension;
}

namespace native {

class Pellacord : public platform::EventDispatcher {
public:
    /// Takes the platform's installed extension, if any. Throws std::logic_error while an instance exists.
    Pellacord();
    ~Pellacord() override;

    /// The single instance, made by the first call.
    static Pellacord& getInstance();

    std::string className() const override { return "Pellacord"; }

    /// Status events are re-sent there as PellacordEvent; dropped while none is named.
    void setEventDispatcher(std::shared_ptr<platform::EventDispatcher> dispatcher);

    /// The library answers with "onColdStart" later.
    void initialize();
    /// "EN" without the library.
    std::string getDeviceLanguage();
    /// "0.0" without the library.
    std::string getAppVersion();
    void logMessage(const std::string& message);
    /// No parameter reaches the library as none.
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param = std::nullopt);
    void showSupport();
    void showTerms();
    void showPrivacy();
    void showMoreGames();
    void startAds();
    void stopAds();
    bool isNewsletterSent();
    void showNewsletter();
    bool canShowMainMenuRateButton();
    void mainMenuRateApp();
    void mainMenuGiveFeedback();
    void userDidSignificantEvent();
    void launchStrategyGuide(const std::string& wrapId);
    void logMemoryUse();
    bool isExpansionFileNeeded();
    bool isNetworkReachable();
    std::string getMainObbExpansionFilePath();
    std::string getExternalStoragePath();
    /// The library shows its download screen and later sends "onSideloaderCompleted" or "onSideloaderQuit".
    void showSideloader();
    bool canShowForum();
    void showForum(const std::string& forumName);
    /// 0 to 1; 1 without the library.
    double getVideoVolume();
    void setVideoVolume(double volume);
    bool hasExternalVideoPlayer();
    void setExternalVideoViewport(double x1, double y1, double x2, double y2);
    void playExternalVideo(const std::string& path);
    /// Seconds.
    double getExternalVideoTime();
    void seekExternalVideo(double seconds);
    void pauseExternalVideo();
    void stopExternalVideo();
    bool isExternalVideoCompleted();

private:
    void onStatus(const std::string& code, const std::string& level);
    platform::Value call(const char* name, const std::vector<platform::Value>& args = {});
    bool flag(const char* name);
    std::string text(const char* name, const char* fallback);
    double number(const char* name, double fallback);

    static Pellacord* mInstance;
    std::shared_ptr<platform::NativeExtension> context_;
    std::shared_ptr<platform::EventDispatcher> mEventDispatcher;
};

}  // namespace native
