// The end of the game: leaving or completing it, the outro, the quiz prompt and the quiz.

#include "GameContainer.h"

#include <exception>

#include "basegame/script/CutsceneVideos.h"
#include "basegame/script/Game.h"
#include "basegame/script/MiniGameLoader.h"
#include "basegame/script/events/GameContainerEvent.h"
#include "basegame/script/events/MiniGameLoaderEvent.h"
#include "basegame/script/managers/GameDialogMgr.h"
#include "basegame/script/managers/GameSettingsMgr.h"
#include "basegame/script/ui/dialogs/ConfirmDlg.h"
#include "basegame/script/utils/Strings.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/minigames/quiz/QuizMG.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/OnFrameFuncCaller.h"
#include "puzzleAdventure/tools/PropertyChanger.h"
#include "sdk/core/ClassRegistry.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"

using basegame::script::events::GameContainerEvent;
using basegame::script::managers::GameSettingsMgr;
using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::managers::DataMgr;

// Abandons the game for the menu. The quiz and the map go first, while the game screen still
// exists, because closeQuiz has to give the Escape listener back to it. The chapter flag is
// cleared before the menu is created.
void GameContainer::finishGame() {
    closeQuiz();
    closeMap();
    destroyGameScreen();
    closeStrategyGuide();
    GameSettingsMgr::GetInstance().isExtraGame = false;
    createStartScreen();
}

void GameContainer::finishGameComplete() {
    closeQuiz();
    closeMap();
    closeStrategyGuide();
    // With a base game ending, the flag set by endStory is still on when onOutroPlaybackFinished
    // announces this request, so the game screen survives until the prompt is answered or the quiz
    // closes. After the chapter the flag is off and the game is destroyed here.
    if (showQuiz_) return;  // the game stays behind the prompt and the quiz
    destroyGameScreen();
    GameSettingsMgr::GetInstance().isExtraGame = false;
}

void GameContainer::endStory() {
    // Setting the flag after this call is early enough: both the normal end and the failure path
    // of playOutro reach onOutroPlaybackFinished through callLater, so it is read only once
    // endStory has returned.
    playOutro();
    // Only the base game's ending offers the quiz.
    if (!GameSettingsMgr::GetInstance().isExtraGame) setShowQuiz(true);
}

void GameContainer::playOutro() {
    const char* id = GameSettingsMgr::GetInstance().isExtraGame ? OUTRO_BW_ID : OUTRO_ID;
    Log(std::string("Outro \"") + id + "\" starts.");
    auto& videos = basegame::script::cutscenePlayer();
    // Listening starts before the video is attached, so an end announced early is not missed. The
    // handle also serves as the mark of a running outro: stopOutro does nothing unless it is
    // connected.
    outro_ = videos.listen(puzzleAdventure::tools::video::CutscenePlayer::PLAYBACK_FINISHED, *this,
                           [this](platform::Event&) {
                               outro_.reset();
                               // After the player's own call has returned.
                               platform::callLater(
                                   0, [this] { onOutroPlaybackFinished(); }, lifetime());
                           });
    try {
        videos.attachVideo(std::static_pointer_cast<platform::DisplayObjectContainer>(content()), id, false, 1, 1,
                           puzzleAdventure::tools::video::CutscenePlayer::NO_FADE_EFFECTS);
    } catch (const std::exception& e) {
        // The ending goes on without its video.
        LogError(std::string("The outro does not play: ") + e.what());
        // The listener goes before the end is scheduled by hand, so that a late announcement of
        // the player can't run the ending a second time.
        outro_.reset();
        platform::callLater(
            0, [this] { onOutroPlaybackFinished(); }, lifetime());
    }
}

void GameContainer::stopOutro() {
    // The cutscene player is shared, so without a running outro the video it may be showing is
    // left alone.
    if (!outro_.connected()) return;
    // Disconnected before the unloading, so that an end announced by unloadVideo would not
    // continue to the titles or the quiz.
    outro_.reset();
    auto& videos = basegame::script::cutscenePlayer();
    if (videos.isVideoAttached()) videos.unloadVideo();
}

// Decides what follows the outro. The finish request is announced first and may destroy the game
// screen through finishGameComplete, which is why gameScreen is tested again right after it. Then
// either the titles are requested or the quiz prompt opens.
void GameContainer::onOutroPlaybackFinished() {
    outro_.reset();
    if (gameScreen && puzzleAdventure::tools::Auxx::isInGame()) announce(GameContainerEvent::GAME_FINISH_COMPLETE);
    if (!gameScreen) {
        // The tweens the game drove stop, each with its completion call.
        platform::DisplayObject* node = content().get();
        while (node && node->parent()) node = node->parent();
        // The loop has climbed from the game layer to the topmost parent, so the tweens are
        // unregistered for the whole display tree and not just for this layer.
        if (node) puzzleAdventure::tools::PropertyChanger::getInstance().unregisterEvents(*node);
    }
    if (!showQuiz_) {
        announce(GameContainerEvent::SHOW_TITRES);
        return;
    }
    showPreQuizDlg();
    // Cleared only now, because finishGameComplete reads it during the announcement above. From
    // here on a finish request takes the game down as usual.
    showQuiz_ = false;
}

void GameContainer::showPreQuizDlg() {
    using basegame::script::ui::dialogs::ConfirmDlg;
    confirmQuizDlg = basegame::script::managers::GameDialogMgr::GetInstance().CreateConfirmDlgByKey(
        "QuizConfirm", "question", Value(ConfirmDlg::TYPE_YES_NO), this);
    if (!confirmQuizDlg) {
        // Without the box (logged) the player still reaches the titles.
        platform::callLater(
            1, [this] { onQuizAnswer(""); }, lifetime());
        return;
    }
    // Escape answers the question (No), it does not pause the game behind it.
    if (gameScreen) gameScreen->enableEscapeListener(false);
    // The answer travels as the data of the box's REMOVE event. The box is forgotten and Escape
    // returned to the game before the answer is handled, since the answer may destroy the game
    // screen.
    quizPromptClosed_ = confirmQuizDlg->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event& e) {
        auto* removing = dynamic_cast<sdk::events::WindowEvent*>(&e);
        Value answer = removing ? removing->data() : Value();
        confirmQuizDlg.reset();
        if (gameScreen) gameScreen->enableEscapeListener(true);
        // Data that is not a string becomes an empty answer, which onQuizAnswer treats like No.
        onQuizAnswer(answer.isString() ? answer.stringRef() : std::string());
    });
}

void GameContainer::onQuizAnswer(const std::string& answer) {
    using basegame::script::ui::dialogs::ConfirmDlg;
    // Only the Yes button's name starts the quiz. Anything else, including the empty answer used
    // when the box could not be created, leads to the titles and ends the game.
    if (answer == ConfirmDlg::BTN_YES_NAME) {
        startQuiz();
        return;
    }
    announce(GameContainerEvent::SHOW_TITRES);
    destroyGameScreen();
    GameSettingsMgr::GetInstance().isExtraGame = false;
}

// Creates the loader and the quiz object separately: the loader brings the package and the room
// document, and onQuizLoaded joins them with the object. The game screen stays up until
// onMinigameClosed or a finish request removes it.
void GameContainer::startQuiz() {
    using basegame::script::events::MiniGameLoaderEvent;
    using puzzleAdventure::minigames::quiz::QuizMG;
    const std::string packagePath = std::string(QUIZ_PACKAGE_PATH) + sdk::managers::LibraryMgr::PACKAGE_EXTENSION;
    // Both records carry the same name, and onQuizLoaded later asks DataMgr for the room document
    // under that name.
    quizLoader_ = std::make_unique<basegame::script::MiniGameLoader>(
        platform::record({{"name", QUIZ_ID}, {"url", packagePath}}),
        platform::record({{"name", QUIZ_ID}, {"url", QUIZ_DOCUMENT_PATH}}));
    minigameQuiz = sdk::core::ClassRegistry::instance().create<QuizMG>(QUIZ_CLASS_NAME);
    if (!minigameQuiz) {
        // Logged by the registry: the player goes on to the titles.
        dropQuizLoader();
        onMinigameClosed();
        return;
    }
    minigameQuiz->setParams(QUIZ_ID, packagePath);
    quizLoaded_ = quizLoader_->listen(MiniGameLoaderEvent::COMPLETE, *this, [this](Event& e) { onQuizLoaded(e); });
    quizLoadFailed_ = quizLoader_->listen(MiniGameLoaderEvent::ERROR, *this, [this](Event& e) { onQuizLoadFailed(e); });
}

void GameContainer::dropQuizLoader() {
    if (!quizLoader_) return;
    // The listeners go at once, so a loader that is being dropped can no longer report success or
    // failure to this window.
    quizLoaded_.reset();
    quizLoadFailed_.reset();
    // It may be announcing right now.
    platform::callLater(1, [gone = std::shared_ptr<basegame::script::MiniGameLoader>(std::move(quizLoader_))] {});
}

void GameContainer::onQuizLoaded(Event& event) {
    auto* loaded = dynamic_cast<basegame::script::events::MiniGameLoaderEvent*>(&event);
    auto packageContent =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(loaded ? loaded->data().object() : nullptr);
    // The package content was taken out of the event first; the shared pointer keeps it alive
    // after the loader has been let go.
    dropQuizLoader();
    if (!minigameQuiz) return;
    minigameQuiz->initializeItems(DataMgr::GetInstance().GetData(QUIZ_ID), false);
    // The weak pointer identifies the quiz this content was loaded for. If that quiz has closed
    // and another has taken its place by the time the request runs, the comparison fails and the
    // old content is not shown.
    std::weak_ptr<puzzleAdventure::minigames::quiz::QuizMG> quiz = minigameQuiz;
    // addRequest is given no lifetime, so the lambda watches the window itself. That check has to
    // come first in the condition, because reading minigameQuiz needs a living window.
    auto alive = lifetime().watch();
    puzzleAdventure::tools::OnFrameFuncCaller::getInstance().addRequest([this, alive, quiz, packageContent] {
        // The game may have ended meanwhile.
        if (alive.expired() || !minigameQuiz || quiz.lock() != minigameQuiz) return;
        showQuizView(packageContent);
    });
}

void GameContainer::showQuizView(const std::shared_ptr<platform::DisplayObjectContainer>& packageContent) {
    if (!packageContent) {
        LogError(std::string("The quiz package has no content to show; the titles follow."));
        onMinigameClosed();
        return;
    }
    std::shared_ptr<sdk::ui::WindowBase> view;
    try {
        view = CreateChildWindow<sdk::ui::WindowBase>(Value(packageContent), {}, {},
                                                      platform::record({{"name", QUIZ_ID}}));
    } catch (const std::exception& e) {
        LogError(std::string("The quiz can't be shown: ") + e.what() + "; the titles follow.");
        onMinigameClosed();
        return;
    }
    puzzleAdventure::minigames::quiz::QuizMG::Services services;
    services.getString = [](const std::string& section, const std::string& key) {
        return basegame::script::utils::getString(section, key);
    };
    services.confirmYesNo = [this](const std::string& message) -> std::shared_ptr<sdk::ui::WindowBase> {
        return basegame::script::managers::GameDialogMgr::GetInstance().CreateConfirmDlg(
            message, Value(basegame::script::ui::dialogs::ConfirmDlg::TYPE_YES_NO), this);
    };
    // The quiz runs over the free-mode panel, which it hides while its questions are up.
    services.showPanel = [this](bool visible) {
        if (auto panel = getGamePanelForFreeMode()) panel->setVisible(visible);
    };
    // The services are in place and the closing listener is connected before attachView, so the
    // quiz can use the one and report the other from the moment it has its view.
    minigameQuiz->setServices(std::move(services));
    quizClosed_ = minigameQuiz->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) { onMinigameClosed(); });
    minigameQuiz->attachView(view);
}

void GameContainer::onQuizLoadFailed(Event& event) {
    auto* failed = dynamic_cast<basegame::script::events::MiniGameLoaderEvent*>(&event);
    // The error text is read from the event before the loader that announced it is dropped.
    LogError("The quiz could not be loaded (" + (failed ? failed->data().asString() : std::string()) +
             "); the titles follow.");
    dropQuizLoader();
    onMinigameClosed();
}

// The common end of the quiz, reached when it closes by itself, when its class, package or view is
// missing, and when loading fails. It therefore has to cope with a missing quiz object, and it
// requests the titles last, after the game and the free-mode panel are gone.
void GameContainer::onMinigameClosed() {
    if (minigameQuiz) {
        // The quiz keeps itself alive while it announces.
        auto quiz = std::move(minigameQuiz);
        // The member is already empty and the listener disconnected when destroy runs, so a REMOVE
        // event sent from there can't bring control back into this method.
        quizClosed_.reset();
        quiz->destroy();
    }
    destroyGameScreen();
    GameSettingsMgr::GetInstance().isExtraGame = false;
    destroyGamePanel();
    announce(GameContainerEvent::SHOW_TITRES);
}

// Used when the game is being left, so nothing here announces the titles. Each object is moved out
// of its member and its listener dropped before it is taken down, which keeps the closing from
// being taken for an answer or a result.
void GameContainer::closeQuiz() {
    if (confirmQuizDlg) {
        auto box = std::move(confirmQuizDlg);
        quizPromptClosed_.reset();
        if (!box->destroyed()) box->Destroy();
        // The prompt's own listener would have done this, but it was disconnected two lines above.
        if (gameScreen) gameScreen->enableEscapeListener(true);
    }
    dropQuizLoader();
    if (!minigameQuiz) return;
    auto quiz = std::move(minigameQuiz);
    quizClosed_.reset();
    // The view is hidden first, then the quiz is cleaned, closed and destroyed, in that order.
    if (auto* view = quiz->getView(); view && view->content()) view->content()->setVisible(false);
    quiz->clean();
    quiz->closeView();
    quiz->destroy();
    // Reached only when a quiz object existed; closing the prompt alone leaves the free-mode panel
    // untouched.
    destroyGamePanel();
}
