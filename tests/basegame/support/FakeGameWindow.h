/*
 * Stands in for the game window and its shell, so that a screen can be tested on its own. A test
 * sets the public fields to decide what the screen is told, lets the screen act, and then reads
 * the shell's call list and the window's counters. Nothing happens behind the calls: no screen is
 * built, no setting is stored and no panel is destroyed.
 */
#pragma once
// A game window for screen tests that do not need the whole window: it answers with what
// the test gives it and counts what the screens ask of it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basegame/script/AppShell.h"
#include "basegame/script/GameWindow.h"
#include "platform/display/DisplayObjectContainer.h"

namespace testsupport {

/// Records every call as its name (and argument, "reportGameEvent:logOptionsShown").
class FakeShell : public basegame::script::AppShell {
public:
    // Commands are listed in the order they arrive, so a test can check sequence as well as
    // content. Queries answer from the fields below and leave no entry.
    std::vector<std::string> calls;
    std::string prefix;
    bool forum = false, newsletterSent = false, network = true, rate = false;

    const std::string& getLocalizationPrefix() const override { return prefix; }
    void logConsoleMessage(const std::string& text) override { calls.push_back("console:" + text); }
    // Only the id is kept; the optional second argument does not appear in the list.
    void reportGameEvent(const std::string& id, const std::optional<std::string>&) override {
        calls.push_back("reportGameEvent:" + id);
    }
    void startAds() override { calls.push_back("startAds"); }
    void stopAds() override { calls.push_back("stopAds"); }
    void showMoreGames() override { calls.push_back("showMoreGames"); }
    bool isNewsletterSent() override { return newsletterSent; }
    void showNewsletter() override { calls.push_back("showNewsletter"); }
    bool isNetworkReachable() override { return network; }
    bool canShowMainMenuRateButton() override { return rate; }
    void mainMenuRateApp() override { calls.push_back("mainMenuRateApp"); }
    void mainMenuGiveFeedback() override { calls.push_back("mainMenuGiveFeedback"); }
    bool canShowForum() override { return forum; }
    void showForum() override { calls.push_back("showForum"); }
    // This entry and the next two use shorter names than their methods, so tests have to look for
    // showSupport, showTerms and showPrivacy.
    void showPellacordSupport() override { calls.push_back("showSupport"); }
    void showPellacordTerms() override { calls.push_back("showTerms"); }
    void showPellacordPrivacy() override { calls.push_back("showPrivacy"); }
    void fail(const std::string& reason) override { calls.push_back("fail:" + reason); }
};

class FakeGameWindow : public basegame::script::GameWindow {
public:
    FakeShell fakeShell;
    std::shared_ptr<platform::DisplayObjectContainer> layer;
    std::shared_ptr<puzzleAdventure::data::FullSave> save;
    // Plain pointers without ownership: the test has to keep the objects alive for as long as the
    // screen may ask for them. Null stands for a window that has none.
    basegame::script::Game* game = nullptr;
    basegame::script::ui::dialogs::StartScreen* startScreen = nullptr;
    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> freeModePanel;
    // Each counter goes up once per call and is never reset here, so a test that reuses the window
    // compares differences.
    int settingsStored = 0, storiesEnded = 0, introsForgotten = 0, startScreensBuilt = 0, panelsAsked = 0,
        panelsDestroyed = 0;

    // Reports success every time, so a screen's reaction to failed storing cannot be reached
    // through this class.
    bool storeSettings() override {
        ++settingsStored;
        return true;
    }
    // Null until the test supplies a record, which is how a window without a current game is
    // represented.
    std::shared_ptr<puzzleAdventure::data::FullSave> getCurSave() override { return save; }
    std::shared_ptr<platform::DisplayObjectContainer> gameLayer() const override { return layer; }
    basegame::script::Game* getGame() const override { return game; }
    basegame::script::ui::dialogs::StartScreen* getStartScreen() const override { return startScreen; }
    void endStory() override { ++storiesEnded; }
    void createStartScreen() override { ++startScreensBuilt; }
    void unreferenceIntroScreen() override { ++introsForgotten; }
    // Counts the request even when there is no panel to return.
    std::shared_ptr<puzzleAdventure::gamePanel::GamePanelLogic> getGamePanelForFreeMode() override {
        ++panelsAsked;
        return freeModePanel;
    }
    void destroyGamePanel() override { ++panelsDestroyed; }
    basegame::script::AppShell& shell() override { return fakeShell; }
};

}  // namespace testsupport
