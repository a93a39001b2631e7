#pragma once
// The journal ("mgBook"): built with every location at game start, it takes in the story pages,
// documents and goals that "add_book_page" and "add_book_goal" bring, keeps them in the
// profile's progress and lights the panel's book button. Opened, it shows them on its
// `BookView`; a new diary document opens it by itself a moment later on the documents tab.

#include <memory>
#include <string>
#include <vector>

#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/MinigameBase.h"

namespace puzzleAdventure::tools {
class GameTimer;
}
namespace sdk::ui::controls {
class ButtonInscribed;
}

namespace puzzleAdventure::minigames::book {

class BookView;

class BookLogic : public MinigameBase {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.book.BookLogic";
    static constexpr const char* ADD_PAGE = "add_book_page";
    static constexpr const char* ADD_GOAL = "add_book_goal";
    static constexpr const char* BOOK_OPENED = "book_opened";
    static constexpr int BOOK_AVAILABLE_STATE = 0;
    static constexpr const char* DIARY_PREFIX = "vDiary";
    static constexpr double DIARY_DELAY = 1000;
    static constexpr int USE_BOTH_FADE_EFFECTS = 3;
    /// At most this many ids of one event are taken in.
    static constexpr size_t MAX_IDS = 100;

    BookLogic();
    ~BookLogic() override;

    void setParams(const std::string& id, const std::string& swfPath, const std::string& viewClassName) override;
    void destroy() override;

    /// Takes in an "add_book_page" text; true when an id was new.
    bool onAddPage(const std::string& pages);
    /// Takes in an "add_book_goal" text ("added|done"); true when the goals changed.
    bool onAddGoal(const std::string& goals);
    bool diaryPending() const { return diaryPending_; }
    bool diaryTimerRunning() const;
    /// The view waits, hidden, for the diary film to start.
    bool viewWaitsForDiary() const { return showHeld_; }

    // --- the minigame's answers ---
    bool needHideInventory() const override { return false; }
    bool canShowSkipBtn() const override { return false; }
    bool isBtnReplay() const override { return false; }
    bool needPauseBackgroundAnim() const override { return true; }
    void playOpeningSound() override;
    /// Its fades run on while the game's own tweens are held.
    unsigned getAnimationFlags() const override;
    void checkAchievement() override {}
    void playMusicTracks() override {}

    // --- the screen ---
    void initGraphics() override;
    void showView() override;
    void closeView() override;
    void enableBtnClose(bool enabled = true);
    void onStoryClick();
    void onDocsClick();
    BookView* bookView() const;
    bool storyTabShown() const { return storyShown_; }

protected:
    std::unique_ptr<data::LocationData> getNewSave() const override;

private:
    void startDiaryTimer();
    void stopDiaryTimer();
    void onDiaryTimer();
    void showTab(bool story);
    void playDocument(const std::string& id, bool diary);
    void onDiaryStarted();
    void refreshTabTexts();
    void releaseScreen();
    void onEnterKey();

    platform::ListenerHandle pages_, goals_;
    bool diaryPending_ = false;
    std::shared_ptr<tools::GameTimer> diaryTimer_;
    platform::ListenerHandle diaryTick_;
    std::shared_ptr<sdk::ui::controls::ButtonInscribed> btnStory_, btnDocs_;
    platform::ListenerHandle storyClick_, docsClick_, enterKey_, tabTexts_, diaryStarted_;
    std::vector<platform::ListenerHandle> videoButtons_;
    bool storyShown_ = true;
    bool contentWasVisible_ = false;
    /// A diary film was asked for at opening and has not started yet.
    bool diaryWaits_ = false;
    /// The opening's showing of the view waits for that start.
    bool showHeld_ = false;
};

}  // namespace puzzleAdventure::minigames::book
