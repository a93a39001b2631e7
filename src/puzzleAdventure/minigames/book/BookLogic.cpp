/*
 * Takes in the page and goal events of the journal, records new ids in the profile and runs the
 * journal screen from opening to close. The bus listeners set in setParams last until destroy,
 * while whatever initGraphics hooks up for the screen is dropped at each close. A new diary
 * document sets diaryPending_ and starts a timer that asks the flow to open the journal.
 * initGraphics then picks the documents tab and asks for the film, and showView holds the view
 * back until playback starts. closeView first passes an ordinary close to the flow and tears down
 * only on a call that need not go there.
 */
#include "puzzleAdventure/minigames/book/BookLogic.h"

#include "platform/text/TextField.h"
#include "platform/time/Timer.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/gamePanel/TutorialMgr.h"
#include "puzzleAdventure/gamePanel/hiddenObject/HiddenItemsList.h"
#include "puzzleAdventure/items/CustomCursor4Item.h"
#include "puzzleAdventure/items/ItemBase.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/SplashVideoPlayer.h"
#include "puzzleAdventure/minigames/book/BookView.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/GameProbe.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "puzzleAdventure/tools/TweenerBase.h"
#include "sdk/data/KeyCode.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/SoundMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/ButtonInscribed.h"
#include "sdk/utils/NameList.h"

namespace puzzleAdventure::minigames::book {

using platform::Value;
using sdk::ui::controls::ButtonInscribed;

namespace {
// An event of another class, or one whose data is not a string, reads as empty text. idsOf drops
// empty entries, so such an event changes nothing in the profile.
std::string textOf(platform::Event& event) {
    auto* trans = dynamic_cast<sdk::events::EventTrans*>(&event);
    return trans && trans->data().isString() ? trans->data().asString() : std::string();
}

// The cap counts per call, not per event: a goal text with a bar is split in two halves, and each
// half may bring up to MAX_IDS ids.
std::vector<std::string> idsOf(const std::string& text) {
    return sdk::utils::NameList::split(text, {.keepEmpty = false, .maxCount = BookLogic::MAX_IDS});
}

// Anything but a list gives an empty result, and entries that are not strings are skipped, so
// positions in the result may differ from those in the record. At most 100 * 10 = 1000 entries are
// taken.
std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> out;
    if (auto* items = list.list())
        for (const Value& v : items->items())
            if (v.isString() && out.size() < BookLogic::MAX_IDS * 10) out.push_back(v.asString());
    return out;
}

// The label fields of a tab, nested or not; a tab holds a few.
void collectTextFields(platform::DisplayObjectContainer& clip, int depth,
                       std::vector<std::shared_ptr<platform::TextField>>& out) {
    // The limit of 16 counts fields over the whole walk, since the recursion shares one output
    // list, and containers are followed at most four levels below the starting clip. These bounds
    // matter because refreshTabTexts repeats the walk for both tabs on every frame.
    for (int i = 0; i < clip.numChildren() && out.size() < 16; ++i) {
        auto child = clip.getChildAt(i);
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(child)) out.push_back(field);
        else if (auto inner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(child); inner && depth < 4)
            collectTextFields(*inner, depth + 1, out);
    }
}

// Sends a yes/no event on the global bus; BOOK_OPENED goes out with true at the end of
// initGraphics and with false from closeView.
void announce(const char* type, bool data) {
    sdk::events::EventTrans event(type, data);
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}
}  // namespace

// Opened over a scene, the journal keeps the scene's panel content: a find list stays a find list.
BookLogic::BookLogic() { bUpdatePanelContentClass = false; }
// The timer's callback captures this, so the timer has to end with the object even if destroy was
// not called first.
BookLogic::~BookLogic() { stopDiaryTimer(); }

// onAddGoal casts the minigame's save back to BookData to set its goals flag, so the type made
// here must stay that one.
std::unique_ptr<data::LocationData> BookLogic::getNewSave() const { return std::make_unique<data::BookData>(); }

void BookLogic::setParams(const std::string& newId, const std::string& path, const std::string& viewClass) {
    MinigameBase::setParams(newId, path, viewClass);
    // In free mode the journal does not listen to the bus, so page and goal events leave the
    // profile as it is.
    if (freeMode) return;
    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    pages_ = bus.listen(ADD_PAGE, *this, [this](platform::Event& e) { onAddPage(textOf(e)); });
    goals_ = bus.listen(ADD_GOAL, *this, [this](platform::Event& e) { onAddGoal(textOf(e)); });
}

// Ids that start with "page" go to the story pages, others to the documents: "page3" is a story
// page, "vDiary2" a document that also makes a diary wait. Without a profile record nothing is
// taken in.
bool BookLogic::onAddPage(const std::string& pages) {
    data::FullSave* record = profileRecord();
    if (!record) return false;
    bool added = false;
    for (const std::string& id : idsOf(pages)) {
        if (id.rfind("page", 0) == 0) {
            // The record is called before the old flag is tested; the other way round, || would
            // skip each id after the first new one.
            added = record->addBookPage(id) || added;
        } else if (record->addDocPage(id)) {
            added = true;
            // Reached only when the record reports the document as new, so a repeated diary id
            // does not make the journal open by itself again.
            if (id.rfind(DIARY_PREFIX, 0) == 0) diaryPending_ = true;
        }
    }
    if (added) {
        Log("Journal: pages " + pages + ".");
        if (auto* panel = runningPanel()) panel->setBookButton(true);
    }
    if (diaryPending_) startDiaryTimer();
    return added;
}

bool BookLogic::onAddGoal(const std::string& goals) {
    data::FullSave* record = profileRecord();
    if (!record) return false;
    // Goals before the bar are recorded with false, those after it with true. For "g1|g2" the bar
    // is at 2, so substr(0, 2) gives "g1" and substr(3) gives "g2". Without a bar, find returns
    // npos, the first loop takes the whole text and the second is skipped.
    const size_t bar = goals.find('|');
    bool changed = false;
    for (const std::string& goal : idsOf(goals.substr(0, bar))) changed = record->addBookGoal(goal, false) || changed;
    if (bar != std::string::npos)
        for (const std::string& goal : idsOf(goals.substr(bar + 1)))
            changed = record->addBookGoal(goal, true) || changed;
    if (!changed) return false;
    Log("Journal: goals " + goals + ".");
    if (auto* panel = runningPanel()) panel->setBookButton(true);
    // This flag belongs to the journal's own save, while the goals themselves were written to the
    // profile record above.
    if (auto* book = dynamic_cast<data::BookData*>(getSaveData())) book->setShowGoals(true);
    return true;
}

// One timer at most: every page event while a diary waits starts the wait again.
void BookLogic::startDiaryTimer() {
    stopDiaryTimer();
    diaryTimer_ = std::make_shared<tools::GameTimer>(DIARY_DELAY, 1);
    diaryTick_ = diaryTimer_->listen(platform::TimerEvent::TIMER, *this, [this](platform::Event&) { onDiaryTimer(); });
    // The tick listener is attached before the start, so the single tick cannot come before anyone
    // hears it.
    diaryTimer_->start();
}

// Leaves diaryPending_ alone: if the wait is cut short, the next opening still goes to the
// documents tab and plays the diary. Resetting the pointer is what makes diaryTimerRunning answer
// false.
void BookLogic::stopDiaryTimer() {
    diaryTick_.reset();
    if (diaryTimer_) diaryTimer_->stop();
    diaryTimer_.reset();
}

bool BookLogic::diaryTimerRunning() const { return diaryTimer_ != nullptr; }

// If the journal is already open the tick does nothing, and diaryPending_ stays set for the next
// opening. Otherwise the panel is told first, then the flow, in the same order as when Enter
// closes the journal.
void BookLogic::onDiaryTimer() {
    stopDiaryTimer();
    auto* flow = registry();
    if (!flow || flow->isBookOpen()) return;
    if (auto* panel = runningPanel()) panel->setBookDisplaying(true);
    flow->setBookActive(true);
}

unsigned BookLogic::getAnimationFlags() const {
    return MinigameBase::getAnimationFlags() | tools::TweenerBase::FLAG_BOOK;
}

void BookLogic::playOpeningSound() { sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND14); }

// Null when there is no view or it is of another class, so callers test the result. The pointer is
// borrowed from the view and should not be kept.
BookView* BookLogic::bookView() const { return dynamic_cast<BookView*>(getView().get()); }

void BookLogic::initGraphics() {
    MinigameBase::initGraphics();
    // The scene's own sounds wait while the journal is open; its music goes on.
    sdk::managers::SoundMgr::GetInstance().PauseTypeSounds(true, Value(double(tools::SoundConstants::GAME_SOUND_TYPE)));
    enterKey_ =
        listenKey(sdk::data::KeyCode::ENTER, {}, sdk::managers::GlobalEventMgr::KEY_UP, [this] { onEnterKey(); });
    data::FullSave* record = profileRecord();
    auto* panel = runningPanel();
    BookView* bv = bookView();
    if (bv && record) {
        // The strings go in before the page lists: BookPages::openPage reads them while it fills a
        // page, so a page opened earlier would keep its second text as drawn.
        if (panel)
            bv->setStrings(
                [panel](const std::string& section, const std::string& key) { return panel->getString(section, key); });
        // The stored index counts spreads, not pages; closeView writes back the same measure from
        // getCurrentStoryPageIndex.
        bv->setAvailableStoryPages(textsOf(record->getBookPages()), record->getBookCurIndex());
        bv->setAvailableDocsPages(textsOf(record->getDocsPages()));
        bv->setGameTimeDisplay(BookView::formatGameTime(record->getGameTime()));
        // Each listener holds a raw pointer to its page, so releaseScreen must clear videoButtons_
        // before the spreads go. The page id is read at the press, so the film follows whatever
        // page is shown at that moment.
        if (auto* spread = bv->docsSpread())
            for (BookPages* page : {spread->left(), spread->right()})
                if (page)
                    videoButtons_.push_back(
                        page->listen(BookPages::SHOW_VIDEO_CLICKED, *this,
                                     [this, page](platform::Event&) { playDocument(page->pageId(), false); }));
    }
    auto room = view ? view->getLocationMov() : nullptr;
    auto scene = view ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(view->content()) : nullptr;
    // The location's clip is searched before the view's content, and the first "bgBW" movie clip
    // found ends the search. Frame 2 is for a running chapter, frame 1 for the rest.
    for (const auto& holder : {std::shared_ptr<platform::DisplayObjectContainer>(room), scene})
        if (auto bg =
                std::dynamic_pointer_cast<platform::MovieClip>(holder ? holder->getChildByName("bgBW") : nullptr)) {
            bg->gotoAndStop(tools::GameProbe::get().playingChapter() ? 2 : 1);
            break;
        }
    if (room) {
        // A missing clip gives a null button, which showTab, refreshTabTexts and releaseScreen all
        // allow for. The click handle is passed by reference so that it lands in a member and
        // outlives this method.
        auto makeTab = [&](const char* name, const char* key, platform::ListenerHandle& click, bool story) {
            auto clip = room->getChildByName(name);
            if (!clip) return std::shared_ptr<ButtonInscribed>();
            auto button = sdk::ui::WindowBase::CreateWindow<ButtonInscribed>(
                Value(clip), platform::record({{"eventSoundsList", tools::Auxx::getDefaultButtonEventSoundList()},
                                               {"createdImmediately", true}}));
            if (panel) button->setText(panel->getString("Book", key));
            click = button->listen(sdk::ui::controls::ButtonEvent::CLICK, *this,
                                   [this, story](platform::Event&) { story ? onStoryClick() : onDocsClick(); });
            return button;
        };
        btnStory_ = makeTab("btn_story", "btnStory", storyClick_, true);
        btnDocs_ = makeTab("btn_docs", "btnDocs", docsClick_, false);
        // A tab's frames may bring fresh label fields: every frame writes the labels again.
        tabTexts_ = room->listen(platform::Event::ENTER_FRAME, *this, [this](platform::Event&) { refreshTabTexts(); });
        // Writes the labels at once instead of leaving the drawn ones until the first frame event.
        refreshTabTexts();
    }
    // The way out stands above the pages and carries the language's label.
    if (auto close = getItem("btnClose"); close && close->content()) {
        const auto& clip = close->content();
        if (auto* parent = clip->parent()) parent->setChildIndex(clip.get(), parent->numChildren() - 1);
        std::vector<std::shared_ptr<platform::TextField>> fields;
        collectTextFields(*clip, 0, fields);
        if (panel)
            for (const auto& field : fields) field->setText(panel->getString("Book", "btnClose"));
    }
    const std::vector<std::string> docs = record ? textsOf(record->getDocsPages()) : std::vector<std::string>();
    // The test for an empty list guards back(); a diary that waits with no document recorded falls
    // through to the story tab.
    if (diaryPending_ && !docs.empty()) {
        showTab(false);
        playDocument(docs.back(), true);
    } else {
        showTab(true);
    }
    if (panel) {
        auto* content = panel->getPanelContent();
        auto clip = content ? content->getContent() : nullptr;
        // Must be read before the next line hides the clip, since closeView uses it to decide
        // whether to bring the inventory back. While a diary waits the clip stays visible, and the
        // end of the film hides it.
        contentWasVisible_ = clip && clip->visible();
        if (clip && !diaryPending_) clip->setVisible(false);
        panel->enableControls(false);
        // Comes after the controls are switched off, so that the book button ends up enabled while
        // the journal is open.
        panel->enableBook(true);
    }
    if (customCursor) customCursor->setGameDefaultCursor();
    announce(BOOK_OPENED, true);
}

void BookLogic::refreshTabTexts() {
    auto* panel = runningPanel();
    if (!panel) return;
    // The French and German story labels are longer than the tab's drawn size allows.
    const std::string& language = panel->language();
    // No value means the drawn size stays. "FR/" sets the story label to 26 and "DE/" to 20; the
    // documents label is left alone in every language.
    const std::optional<double> storySize = language == "FR/"   ? std::optional<double>(26)
                                            : language == "DE/" ? std::optional<double>(20)
                                                                : std::nullopt;
    struct Tab {
        ButtonInscribed* button;
        const char* key;
        std::optional<double> size;
    };
    for (const Tab& tab : {Tab{btnStory_.get(), "btnStory", storySize}, Tab{btnDocs_.get(), "btnDocs", std::nullopt}}) {
        auto clip =
            tab.button ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(tab.button->content()) : nullptr;
        if (!clip) continue;
        const std::string text = panel->getString("Book", tab.key);
        std::vector<std::shared_ptr<platform::TextField>> fields;
        collectTextFields(*clip, 0, fields);
        for (const auto& field : fields) {
            // Text and size are written only when they differ, as this runs on every frame and
            // would otherwise set each field again and again.
            if (field->text() != text) field->setText(text);
            if (tab.size && field->getTextFormat().size != tab.size) {
                platform::TextFormat format;
                format.size = tab.size;
                field->setDefaultTextFormat(format);
                field->setTextFormat(format);
            }
        }
    }
}

// Both tabs switch here, which keeps storyShown_, the visible pages and the buttons in step. With
// story true, the story pages show and only the documents button can be pressed.
void BookLogic::showTab(bool story) {
    storyShown_ = story;
    if (BookView* bv = bookView()) {
        bv->showStoryPages(story);
        bv->showDocsPages(!story);
    }
    // The shown tab's button is the disabled one.
    if (btnStory_) btnStory_->setEnabled(!story);
    if (btnDocs_) btnDocs_->setEnabled(story);
}

void BookLogic::onEnterKey() {
    // While a film is attached Enter is ignored; otherwise it would close the journal underneath
    // the film.
    if (presentation().isVideoAttached() || !registry()) return;
    if (auto* panel = runningPanel()) panel->setBookDisplaying(false);
    registry()->setBookActive(false);
}

void BookLogic::onStoryClick() { showTab(true); }
void BookLogic::onDocsClick() { showTab(false); }

// The diary plays as the journal opens: the journal is seen from the film's first frame on.
void BookLogic::showView() {
    // diaryWaits_ is set by playDocument during initGraphics, so the hold works only if that has
    // run before this call. The request is remembered in showHeld_ and carried out by
    // onDiaryStarted.
    if (diaryWaits_) {
        showHeld_ = true;
        return;
    }
    MinigameBase::showView();
}

// Called when playback starts and again when the film is over; the second call finds showHeld_
// cleared and shows nothing. If the film starts before showView is called, diaryWaits_ is already
// false and the view shows in the usual way.
void BookLogic::onDiaryStarted() {
    diaryStarted_.reset();
    diaryWaits_ = false;
    if (!showHeld_) return;
    showHeld_ = false;
    if (view) view->show(false);
}

void BookLogic::playDocument(const std::string& id, bool diary) {
    if (id.empty()) return;
    // For a document the player picked, the close button stays off until the film's callback turns
    // it on again. The diary leaves the button as it is.
    if (!diary) enableBtnClose(false);
    auto* videos = registry() ? registry()->videoPlayer() : nullptr;
    if (diary && videos) {
        diaryWaits_ = true;
        // Listening starts before the film is asked for, so a start reported during that call is
        // still heard. A start with another id is ignored.
        diaryStarted_ = videos->playbackEvents().listen(locations::VideoPlaybackEvent::PLAYBACK_STARTED, *this,
                                                        [this, id](platform::Event& e) {
                                                            auto* started = e.as<locations::VideoPlaybackEvent>();
                                                            if (!started || started->id == id) onDiaryStarted();
                                                        });
    }
    // Without a video player the view is not held back, yet the film is still requested here and
    // its callback does the rest.
    presentation().playSplashVideo(id, USE_BOTH_FADE_EFFECTS, nullptr, [this, diary] {
        if (diary) {
            // A film that never started still leaves the journal seen.
            onDiaryStarted();
            diaryPending_ = false;
            // The diary played over the panel's content; the journal's pages take its place now.
            if (auto* panel = runningPanel())
                if (auto* content = panel->getPanelContent())
                    if (auto clip = content->getContent()) clip->setVisible(false);
        } else {
            enableBtnClose(true);
        }
    });
}

void BookLogic::enableBtnClose(bool enabled) {
    if (auto close = getItem("btnClose")) close->setEnabled(enabled);
}

// Shared by closeView and destroy, and a repeated call finds only empty members. Click handles go
// before their buttons, and both waiting flags are cleared so that the next opening does not begin
// held back.
void BookLogic::releaseScreen() {
    videoButtons_.clear();
    tabTexts_.reset();
    diaryStarted_.reset();
    diaryWaits_ = showHeld_ = false;
    storyClick_.reset();
    docsClick_.reset();
    for (auto* button : {&btnStory_, &btnDocs_}) {
        if (*button) (*button)->Destroy(false);
        button->reset();
    }
}

void BookLogic::closeView() {
    // Read once so that all steps below agree. On a journal that was not open, the sounds, the
    // stored spread and the panel controls are left alone, while handles and the base class are
    // still dealt with.
    const bool wasOpen = isOpen();
    // Every way out goes through the flow, which tells the scenes below that the journal closed
    // (a film held for it plays then) and clears the tweens' book flag.
    if (auto* flow = registry(); wasOpen && flow) {
        // Once isClosingBook() is true the call passes on to the teardown; without that test it
        // would be handed to the flow again instead of closing. An ending flow, a finishing game
        // or a view in another state also skips the detour.
        if (!flow->isClosingBook() && !flow->isEnding() && !tools::GameProbe::get().gameFinishing() && view &&
            view->getState() == locations::LocationViewBase::STATE_NORMAL) {
            if (auto* panel = runningPanel()) panel->setBookDisplaying(false);
            flow->setBookActive(false);
            return;
        }
    }
    if (wasOpen) {
        sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND43);
        sdk::managers::SoundMgr::GetInstance().PauseTypeSounds(false,
                                                               Value(double(tools::SoundConstants::GAME_SOUND_TYPE)));
    }
    enterKey_.reset();
    stopDiaryTimer();
    data::FullSave* record = profileRecord();
    // Has to happen while the spinners exist, because BookView answers 0 once they are destroyed,
    // and the player's place would be lost.
    if (BookView* bv = bookView(); bv && record && wasOpen) record->setBookCurIndex(bv->getCurrentStoryPageIndex());
    releaseScreen();
    auto* panel = runningPanel();
    if (panel && wasOpen) {
        panel->enableControls(true);
        // The tutorial's skip button goes back to the panel.
        if (auto* tutorial = panel->tutorial()) tutorial->setBaseMovie(panel->content());
        // Content that was already hidden when the journal opened stays hidden.
        if (contentWasVisible_) {
            showInventory();
            // A hidden-object list takes no taps: its scene's items are found in the scene.
            auto* list = dynamic_cast<gamePanel::hiddenObject::HiddenItemsList*>(panel->getPanelContent());
            if (auto clip = list ? list->getContent() : nullptr) {
                clip->setMouseEnabled(false);
                clip->setMouseChildren(false);
            }
        }
    }
    if (wasOpen) announce(BOOK_OPENED, false);
    MinigameBase::closeView();
    if (panel) {
        panel->setBookDisplaying(false);
        panel->enableBook(true);
    }
}

// Unlike closeView, this also drops the bus listeners; a journal that is merely closed goes on
// taking in pages and goals.
void BookLogic::destroy() {
    stopDiaryTimer();
    enterKey_.reset();
    releaseScreen();
    pages_.reset();
    goals_.reset();
    MinigameBase::destroy();
}

}  // namespace puzzleAdventure::minigames::book
