#pragma once
// What the game window and its screens ask of the application root: the language folder,
// the console log, analytics, the publisher's services of the native library and the end
// of a start-up that cannot go on. The root implements it; a screen reaches it through its
// game window (GameWindow::shell), the window through its constructor, never by including
// the root.

#include <optional>
#include <string>

namespace basegame::script {

class AppShell {
public:
    virtual ~AppShell() = default;

    /// "" for English, "FR/" or "DE/".
    virtual const std::string& getLocalizationPrefix() const = 0;
    virtual void logConsoleMessage(const std::string& text) = 0;
    virtual void reportGameEvent(const std::string& eventId,
                                 const std::optional<std::string>& param = std::nullopt) = 0;

    virtual void startAds() = 0;
    virtual void stopAds() = 0;
    virtual void showMoreGames() = 0;
    virtual bool isNewsletterSent() = 0;
    virtual void showNewsletter() = 0;
    virtual bool isNetworkReachable() = 0;
    virtual bool canShowMainMenuRateButton() = 0;
    virtual void mainMenuRateApp() = 0;
    virtual void mainMenuGiveFeedback() = 0;
    virtual bool canShowForum() = 0;
    virtual void showForum() = 0;
    virtual void showPellacordSupport() = 0;
    virtual void showPellacordTerms() = 0;
    virtual void showPellacordPrivacy() = 0;

    /// A start-up that cannot go on (a broken installation): says why and ends the program.
    virtual void fail(const std::string& reason) = 0;
};

}  // namespace basegame::script
