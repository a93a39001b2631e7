#pragma once
// A location's hint engine behind the panel's hint button, the mirror. Each open location
// owns one from its view's attaching to its closing. It turns an admissible mirror click
// into "hntClk" on itself (the location answers it), chooses what to point at when asked
// (a thing to take, an item usable now, a minigame with work, a hidden-object scene with
// work, else the first step of the way to the nearest room with work), asks the message bar
// for a remark and shows a marker over the target (one hint) or a direction arrow (free).
// The count lives in the profile's record with the play time at which it fell to 0, from
// which the panel recharges it.
//
//   logic->onAttachView(view, location);     // the location, as its view attaches
//   logic->startHighlightByHintOnLocation();  // the location, on "hntClk"
//   logic->onCloseView();                      // the location, late in its closing

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/gamePanel/PanelHintLogic.h"
#include "puzzleAdventure/items/ItemWorld.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace puzzleAdventure::data {
class FullSave;
class InventoryData;
}  // namespace puzzleAdventure::data
namespace puzzleAdventure::items {
class IDynamicItem;
class ItemBase;
}  // namespace puzzleAdventure::items

namespace puzzleAdventure::gamePanel {
class GamePanelLogic;
}
namespace puzzleAdventure::locations::hint {

class HintedLocation;

class HintLogic : public sdk::core::BaseObject, public gamePanel::PanelHintLogic {
public:
    static constexpr const char* HINT_CLICKED = "hntClk";
    static constexpr const char* GAME_DIFFICULT_CHANGED = "game_difficult_changed";
    static constexpr double SHOW_HINT_TIME = 300;
    static constexpr const char* HINT_MOVIE_NAME = "hintMarker";
    static constexpr const char* NAV_HINT_CONTENT_NAME = "content";
    static constexpr const char* MARKER_SYMBOL = "mc_itemHO_hint_eff_01";
    static constexpr const char* ARROW_SYMBOL = "mc_navigationHintEffect_01";
    static constexpr const char* PANEL_LIBRARY = "gamePanel";
    static constexpr const char* MESSAGES_SECTION = "locationHintMessages";
    static constexpr const char* BOOK_ID = items::ItemWorld::BOOK_ID;
    /// Where a target named "back" is pointed at, in the art's coordinates.
    static constexpr double BACK_HINT_X = 640, BACK_HINT_Y = 625;
    /// The location layer's offset in the game window (layout 1024 x 768 against art 1280 x 800).
    static constexpr double LAYER_OFFSET_X = -128, LAYER_OFFSET_Y = -32;

    HintLogic();
    ~HintLogic() override;

    /// Starts the logic for the location that is opening: bus listeners, the mirror's clicks
    /// (not in hardcore), counting on, the marker and the arrow made hidden. The view is kept
    /// weakly: the logic stands while it lives.
    void onAttachView(const std::shared_ptr<void>& view, HintedLocation& location);
    /// Early in the location's closing: off the bus, marker and arrow off the display.
    void cleanAttach();
    /// Late in the location's closing: hides, drops marker, arrow, view and the mirror's clicks.
    virtual void onCloseView();

    /// The marker into the layer above the game window (true) or the game window's content.
    void reattachHint(bool upper);
    void showHint();
    void showNavHint(const std::string& direction = "forward");
    /// Fades marker and arrow out; the arguments of the original callers are not read.
    void hideHint() override;
    /// The marker or the arrow shows, fading out included.
    bool isHintShowed() const;
    /// Runs one hint: the target, the remark, the marker or arrow, the count.
    void startHighlightByHintOnLocation();
    /// A remark of the location-hint section, replacing the line on show.
    void showMessage(const std::string& id);

    // --- the mirror and the count ---
    void changeMirrorEnable(bool countHints, bool enableMirror = true);
    /// Shows the mirror, enables it as asked and re-reads the count.
    void updateMirror();
    bool mustEnableMirror() const { return bMustEnableMirror; }
    /// Whether a click needs and spends a hint.
    bool mustShowHintsLeftText() const override { return bMustShowText; }
    /// The minigames' logic, whose caption shows a question mark.
    bool forMinigame() const override { return false; }
    double getHintsCount() const override;
    /// Ignored in hardcore mode. A change between none and some stores the play time (none
    /// left) or clears it (some left) as the recharge's start, then refreshes the panel.
    void setHintsCount(double count) override;

    // --- what tests and the developer panel read ---
    const std::shared_ptr<platform::MovieClip>& marker() const { return hintEffect; }
    const std::shared_ptr<platform::MovieClip>& arrow() const { return navigationHintEffect; }
    items::ItemBase* lastTarget() const { return hintItem; }

protected:
    /// The four passes over the items, each answering its first match (or none).
    items::ItemBase* checkTItem();
    items::ItemBase* checkPSItem();
    items::ItemBase* checkMGItem();
    items::ItemBase* checkHOItem();
    /// The target of a hint, by the passes and then the way to the nearest room with work.
    items::ItemBase* chooseTarget();
    void onPause();
    void onFocusChanged(platform::Event& event);
    void onBookOpenedEvent(platform::Event& event);
    void place(platform::MovieClip& clip, platform::DisplayObjectContainer& into, platform::Point at);
    void fadeOut(const std::shared_ptr<platform::MovieClip>& clip);
    std::shared_ptr<platform::DisplayObjectContainer> gameWindowContent() const;
    std::shared_ptr<platform::DisplayObjectContainer> upperLayer() const;
    /// A clip of the panel's package, named after its symbol; none without the symbol.
    static std::shared_ptr<platform::MovieClip> makePanelClip(const char* symbol);
    /// The stage point of a point of the location layer.
    platform::Point stagePointOf(platform::Point locationPoint) const;
    /// The running game's panel and the top location, as its location answers them; none for a
    /// location made on its own.
    gamePanel::GamePanelLogic* panel() const;
    HintedLocation* topLocation() const;
    bool topIsMinigame() const;

    std::weak_ptr<void> locationView;
    HintedLocation* location_ = nullptr;
    /// The location it was last attached to, which owns it: kept after its view closes.
    HintedLocation* owner_ = nullptr;
    std::shared_ptr<platform::MovieClip> mcGamePanelHint;
    std::shared_ptr<platform::MovieClip> hintEffect;
    std::shared_ptr<platform::MovieClip> navigationHintEffect;
    items::ItemBase* hintItem = nullptr;
    bool bMustShowText = true;
    bool bMustEnableMirror = true;
    bool isItemAnimPlaying = false;

private:
    /// A tutorial bubble lets the mirror's click through (or there is none).
    bool tutorialLetsTheClickThrough();
    bool admitsMirrorClick();
    void onMirrorClick();
    void onDifficultyChanged(platform::Event& event);
    void listenToMirror();
    void noTarget();
    /// The point a target is marked at, in the art's coordinates.
    std::optional<platform::Point> targetPoint(items::ItemBase& target, const std::optional<std::string>& needed) const;
    void fadeIn(const std::shared_ptr<platform::MovieClip>& clip);
    void listenToTarget();
    data::FullSave* save() const;
    const data::InventoryData* bag() const;

    unsigned mode_;
    double localCount_ = 0;  // without a profile's record
    platform::ListenerHandle difficulty_;
    platform::ListenerHandle mirrorClick_;
    platform::ListenerHandle pause_, bookOpened_, screenChanged_, focus_;
    platform::ListenerHandle targetClick_, bookWhileShown_, arrowBack_;
};

}  // namespace puzzleAdventure::locations::hint
