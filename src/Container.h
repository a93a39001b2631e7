#pragma once
// The application root: the one display container on the stage. It runs the start-up
// (native library, language folder, configuration, resource archive, managers, scaling of
// the 1024 × 768 layout space, the top-level game window, the preload phase), stays the
// access point for the console log, analytics and the native library, and ends the
// program on "exit".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "basegame/script/AppShell.h"
#include "platform/core/Value.h"
#include "platform/display/Shape.h"
#include "platform/events/ListenerHandle.h"

namespace platform {
class EventDispatcher;
class Runtime;
class TextField;
class ZipArchive;
}  // namespace platform
namespace sdk::data {
class Xml;
}

class GameContainer;
namespace preloader {
class PreloadPhase;
}

class Container : public platform::Sprite, public basegame::script::AppShell {
public:
    /// What the desktop hands the program at launch.
    struct Launch {
        std::string dataDir;      // the application's own files ("config.xml" and the content)
        std::string userDataDir;  // saves and logs
        /// The start-up variables, by the keys the program knows ("resources_path_prefix").
        platform::Value startupVariables = platform::Value::newRecord();
        /// A local zip standing for the device's expansion archive; empty: none.
        std::string expansionFile;
    };

    static constexpr double LAYOUT_WIDTH = 1024, LAYOUT_HEIGHT = 768;
    static constexpr const char* PRELOAD_COMPLETE = "preload_complete";
    static constexpr const char* LOGOTYPES_DISPLAY_END = "logotypes_display_end";
    static constexpr int MAX_ERRORS_LOGGED = 10;

    Container(platform::Runtime& runtime, Launch launch);
    ~Container() override;
    std::string className() const override { return "Container"; }

    /// The root; none before it is made and after it is gone.
    static Container* instance();

    /// "" for English, "FR/" or "DE/".
    const std::string& getLocalizationPrefix() const override { return languagePrefix_; }
    /// One line of the console log (the native library's); nothing before the bridge exists.
    void logConsoleMessage(const std::string& text) override;
    void reportGameEvent(const std::string& eventId, const std::optional<std::string>& param = std::nullopt) override;
    /// A per-language hook for the start screen's texts; nothing to do for EN, FR and DE.
    void processTextField(platform::TextField&) {}
    /// Scales the layout space to `width` × `height` under a mask.
    void alignContent(unsigned width, unsigned height);
    /// Takes the game down without storing anything, while the loop's runtime still exists:
    /// the program's end by any other way than "exit".
    void close();

    // The native library, as the screens use it.
    std::string getAppVersion();
    void showPellacordSupport() override;
    void showPellacordTerms() override;
    void showPellacordPrivacy() override;
    void showMoreGames() override;
    /// Forwarded only where the manufacturer text names "Android".
    void startAds() override;
    void stopAds() override;
    bool isNewsletterSent() override;
    void showNewsletter() override;
    bool canShowMainMenuRateButton() override;
    void mainMenuRateApp() override;
    void mainMenuGiveFeedback() override;
    void userDidSignificantEvent();
    void launchStrategyGuide(const std::string& wrapId);
    void logMemoryUse();
    bool isExpansionFileNeeded();
    bool isNetworkReachable() override;
    std::string getMainObbExpansionFilePath();
    std::string getExternalStoragePath();
    void showSideloader();
    /// False on "Android" whatever the library says.
    bool canShowForum() override;
    /// The game's forum.
    void showForum() override;
    double getVideoVolume();
    void setVideoVolume(double volume);
    bool hasExternalVideoPlayer();
    void setExternalVideoViewport(double x1, double y1, double x2, double y2);
    void playExternalVideo(const std::string& path);
    double getExternalVideoTime();
    void seekExternalVideo(double seconds);
    void pauseExternalVideo();
    void stopExternalVideo();
    bool isExternalVideoCompleted();

    /// Merges a loaded external configuration document named `name` into the first section of
    /// `resources` whose `externals` named so still lists entries; false (nothing changed) when none does.
    static bool mergeExternalDocument(pugi::xml_node resources, const std::string& name, pugi::xml_node document);

    GameContainer* gameContainer() const { return gameContainer_.get(); }
    const std::shared_ptr<platform::Sprite>& dialogsLayer() const { return dialogsLayer_; }
    /// Uncaught errors so far, written or not.
    std::uint64_t uncaughtErrors() const { return errorsSeen_; }
    /// A start-up that cannot go on (a broken installation): the reason on standard error, in the
    /// log and in a message box over the window, then the program ends with exit code 1.
    void fail(const std::string& reason) override;

private:
    void onAddedToStage();
    void onColdStart();
    void onSideloaderCompleted();
    void onSideloaderQuit();
    void loadConfiguration();
    void loadArchive(const std::string& path);
    void initManagers();
    void onNativeResolutionChecked(bool result);
    void startFlow();
    void loadExternals();
    void loadNextExternal(size_t index);
    void startPreload();
    void onStageResized();
    void onExit();
    void onUncaughtError(const std::string& text, bool isError);
    void reportDroppedErrors();

    platform::Runtime& runtime_;
    Launch launch_;
    std::shared_ptr<platform::EventDispatcher> pellacordEventDispatcher_;
    std::string languagePrefix_;
    std::shared_ptr<sdk::data::Xml> config_;
    std::shared_ptr<platform::ZipArchive> zip_;
    std::shared_ptr<platform::Sprite> dialogsLayer_;
    std::shared_ptr<platform::Shape> contentMask_;
    std::unique_ptr<GameContainer> gameContainer_;
    std::unique_ptr<preloader::PreloadPhase> preload_;
    /// The external configuration documents, {name, url}, in document order.
    std::vector<std::pair<std::string, std::string>> externals_;
    bool started_ = false;
    std::uint64_t errorsSeen_ = 0;
    std::uint64_t errorsReported_ = 0;  // of the ones past the first ten, already counted in a line
    bool droppedLinePending_ = false;

    platform::ListenerHandle addedToStage_;
    std::vector<platform::ListenerHandle> bridgeListeners_;
    platform::ListenerHandle resolutionChecked_;
    platform::ListenerHandle stageResized_;
    platform::ListenerHandle exitRequested_;
};
