#pragma once
// Stand-ins for the end of the game until the location engine, the minigames and the
// game panel exist: the end quiz (a location made by its class name), the view it runs
// in, and the game panel that minigames outside a running game use. Enough for the game
// window to walk outro, quiz and titles; the quiz asks no questions.
//
//   // the game window registers the quiz's class with the class registry
//   auto quiz = ClassRegistry::instance().create<QuizStandIn>(QuizStandIn::CLASS_NAME);
//   quiz->setParams("mgQuiz", packagePath);
//   quiz->initializeItems(document, false);
//   quiz->attachView(layer.CreateChildWindow<LocationViewStandIn>(Value(packageContent)));

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "sdk/core/BaseObject.h"
#include "sdk/ui/Dialog.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::standIns {

class LocationViewStandIn;

/// Stand-in for the end quiz location: it keeps its id and package, counts the items of
/// its room file, shows its view and announces "window_removing" when that view closes.
class QuizStandIn : public sdk::core::BaseObject {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.minigames.quiz.QuizMG";

    ~QuizStandIn() override;

    /// `viewClass` replaces the view class only when given.
    void setParams(const std::string& id, const std::string& packagePath, const std::string& viewClass = {});
    /// The room file (the quiz's has no items); `loadSave`: read the location's record afterwards.
    void initializeItems(const platform::Value& document, bool loadSave = true);
    /// Binds and shows the view; the quiz starts on it.
    void attachView(std::shared_ptr<LocationViewStandIn> view);
    const std::string& getId() const { return id_; }
    const std::string& packagePath() const { return packagePath_; }
    LocationViewStandIn* getView() const { return view_.get(); }
    /// Items the room file listed.
    int itemCount() const { return itemCount_; }
    /// Drops the quiz logic and hides its field.
    void clean();
    /// Closes the view; "window_removing" follows on the quiz.
    void closeView();
    /// Releases the view without announcing anything.
    void destroy();

private:
    void onViewRemoving(platform::Event& event);
    void releaseView();

    std::string id_;
    std::string packagePath_;
    std::string viewClass_;
    int itemCount_ = 0;
    std::shared_ptr<LocationViewStandIn> view_;
};

/// Stand-in for a location's view: the loaded package's content with a caption naming
/// the stand-in and a close button that ends the location. It runs on the free-mode
/// game panel of the game window.
class LocationViewStandIn : public sdk::ui::WindowBase {
public:
    static constexpr const char* CAPTION_NAME = "txtQuizStandIn";
    static constexpr const char* CLOSE_BUTTON = "btnCloseQuiz";

    LocationViewStandIn(Content content, const platform::Value& params = {});

    /// Binds the view to its location; `takePanel` gives it the game panel it runs on (false: none).
    void setParams(const std::shared_ptr<QuizStandIn>& location, std::function<bool()> takePanel = nullptr);
    /// Adds the caption and the close button and takes the game panel.
    void show();
    void Destroy() override;
    using WindowBase::Destroy;

private:
    std::weak_ptr<QuizStandIn> location_;
    std::function<bool()> takePanel_;
    std::shared_ptr<platform::DisplayObject> caption_;
    std::shared_ptr<platform::DisplayObject> closeButton_;
    platform::ListenerHandle closeClicked_;
};

/// Stand-in for the game panel that minigames use outside a running game: a dialog on the
/// symbol "dlg_gamePanel" of the package "gamePanel" when that is loaded, else a plain bar
/// drawn here.
class FreeModePanelStandIn : public sdk::ui::Dialog {
public:
    static constexpr const char* SYMBOL = "dlg_gamePanel";
    static constexpr const char* LIBRARY = "gamePanel";
    static constexpr const char* CONTENT_NAME = "GamePanel";

    /// Opens the panel on the dialog stack; none (logged) when it can't.
    static std::shared_ptr<FreeModePanelStandIn> open();

    FreeModePanelStandIn(Content content, platform::Value params = {});
};

}  // namespace puzzleAdventure::standIns
