#include "puzzleAdventure/standIns/EndGameStandIns.h"

#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/standIns/RunningGameStandIns.h"
#include "sdk/data/Xml.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DialogMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::standIns {

using platform::Event;
using platform::Handler;
using platform::Value;
using sdk::events::WindowEvent;

// --- the quiz --------------------------------------------------------------------

QuizStandIn::~QuizStandIn() { releaseView(); }

void QuizStandIn::setParams(const std::string& id, const std::string& packagePath, const std::string& viewClass) {
    id_ = id;
    packagePath_ = packagePath;
    if (!viewClass.empty()) viewClass_ = viewClass;
}

void QuizStandIn::initializeItems(const Value& document, bool loadSave) {
    auto room = sdk::data::Xml::from(document);
    itemCount_ = 0;
    if (!room) {
        LogError("Quiz stand-in \"" + id_ + "\": no room file; it runs without items.");
        return;
    }
    for (pugi::xml_node item : room->node().child("items").children())
        if (item.type() == pugi::node_element) ++itemCount_;
    Log("Quiz stand-in \"" + id_ + "\": " + std::to_string(itemCount_) + " items" +
        (loadSave ? ", its record loaded." : ", no record loaded."));
}

void QuizStandIn::attachView(std::shared_ptr<LocationViewStandIn> view) {
    releaseView();
    view_ = std::move(view);
    if (!view_) return;
    view_->addEventListener(WindowEvent::REMOVE, Handler::of(this, &QuizStandIn::onViewRemoving));
    view_->show();
    Log("Quiz stand-in \"" + id_ + "\" started.");
}

void QuizStandIn::clean() {
    if (view_ && view_->content()) view_->content()->setVisible(false);
}

void QuizStandIn::closeView() {
    if (view_ && !view_->destroyed()) view_->RemoveWindow();
}

void QuizStandIn::destroy() { releaseView(); }

void QuizStandIn::onViewRemoving(Event&) {
    auto keep = shared_from_this();  // a listener may drop the quiz while it announces
    view_->removeEventListener(WindowEvent::REMOVE, Handler::of(this, &QuizStandIn::onViewRemoving));
    WindowEvent closing(WindowEvent::REMOVE);
    dispatchEvent(closing);
}

void QuizStandIn::releaseView() {
    if (!view_) return;
    auto view = std::move(view_);
    view->removeEventListener(WindowEvent::REMOVE, Handler::of(this, &QuizStandIn::onViewRemoving));
    if (!view->destroyed()) view->Destroy();
}

// --- the location's view ----------------------------------------------------------

LocationViewStandIn::LocationViewStandIn(Content content, const Value& params)
    : WindowBase(std::move(content), params) {}

void LocationViewStandIn::setParams(const std::shared_ptr<QuizStandIn>& location, std::function<bool()> takePanel) {
    location_ = location;
    takePanel_ = std::move(takePanel);
}

void LocationViewStandIn::show() {
    if (!content() || caption_) return;
    auto caption = standInLabel("Quiz stand-in", 32, 0xFFFFFF, 0, 300, 1024);
    caption->setName(CAPTION_NAME);
    caption_ = caption;
    content()->addChild(caption_);

    auto button = std::make_shared<platform::Sprite>();
    button->setName(CLOSE_BUTTON);
    auto face = std::make_shared<platform::Shape>();
    face->graphics().beginFill(0x3A6EA5, 1);
    face->graphics().drawRoundRect(0, 0, 240, 56, 12, 12);
    face->graphics().endFill();
    button->addChild(face);
    button->addChild(standInLabel("Close the quiz", 22, 0xFFFFFF, 0, 12, 240));
    button->setButtonMode(true);
    button->setPosition((1024 - 240) / 2.0, 420);
    closeButton_ = button;
    content()->addChild(closeButton_);
    closeClicked_ = ListenWindowEvent(*closeButton_, platform::MouseEvent::CLICK, [this](Event&) {
        if (auto location = location_.lock()) location->closeView();
    });

    // Minigames run on the game window's own panel while no game panel of theirs exists.
    if (!takePanel_ || !takePanel_()) LogError("Quiz stand-in: no game panel to run on.");
}

void LocationViewStandIn::Destroy() {
    if (destroyed()) return;
    for (auto* part : {&caption_, &closeButton_})
        if (auto node = std::move(*part); node && node->parent()) node->parent()->removeChild(node.get());
    WindowBase::Destroy();
}

// --- the free-mode game panel --------------------------------------------------------

namespace {
// The dialogs' 1280 × 800 art space; the bar lies along its bottom edge.
constexpr double kArtWidth = 1280, kArtHeight = 800, kBarHeight = 84;

std::shared_ptr<platform::Sprite> drawnPanel() {
    auto root = std::make_shared<platform::Sprite>();
    auto bar = std::make_shared<platform::Shape>();
    bar->graphics().lineStyle(2, 0xC8A96E, 1);
    bar->graphics().beginFill(0x1F2F47, 1);
    bar->graphics().drawRect(0, kArtHeight - kBarHeight, kArtWidth, kBarHeight);
    bar->graphics().endFill();
    root->addChild(bar);
    root->addChild(
        standInLabel("Game panel stand-in (free mode)", 20, 0xC8A96E, 0, kArtHeight - kBarHeight + 26, kArtWidth));
    return root;
}
}  // namespace

std::shared_ptr<FreeModePanelStandIn> FreeModePanelStandIn::open() {
    auto& libraries = sdk::managers::LibraryMgr::GetInstance();
    Value art = libraries.GetDefinitionFromLibrary(SYMBOL, LIBRARY)
                    ? platform::record({{"name", SYMBOL}, {"library", LIBRARY}})
                    : Value(drawnPanel());
    try {
        auto panel = sdk::managers::DialogMgr::GetInstance().CreateDialogWindow<FreeModePanelStandIn>(
            art, {}, {}, platform::record({{"name", CONTENT_NAME}}));
        panel->Log("Free-mode game panel stand-in opened.");
        return panel;
    } catch (const std::exception& e) {
        libraries.LogError(std::string("The free-mode game panel can't open: ") + e.what());
        return nullptr;
    }
}

FreeModePanelStandIn::FreeModePanelStandIn(Content content, Value params) : Dialog(std::move(content), params) {}

}  // namespace puzzleAdventure::standIns
