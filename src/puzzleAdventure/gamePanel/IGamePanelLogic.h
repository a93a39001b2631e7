#pragma once
// What fills the game panel's content area: the inventory bar, or a hidden-object scene's
// list. Every content is a window on the panel's one shared clip "inventoryAnim", which
// outlives it: a content leaves the clip in place when it goes and keeps no reference to
// the clip's children after `deactivate`.
//
//   panel.setPanelContentClass(PanelContentClass::of<HiddenItemsList>());
//   if (auto* list = dynamic_cast<HiddenItemsList*>(panel.getPanelContent())) ...
//
// The panel drives the calls: construction on the shared clip, `activate(label)`, `needHide`
// read once, then any number of `onPanelShow`, `setVisible`, `setEnabled`, `getContent`, and
// at the end `deactivate` (also when `activate` did not complete) and destruction.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/display/MovieClip.h"
#include "sdk/ui/WindowBase.h"

namespace puzzleAdventure::gamePanel {

class GamePanelLogic;
class PanelRooms;
class TutorialMgr;

/// What a content reaches of the panel that made it, handed when it is made: each none for a
/// content made on its own (tests hand what they need).
struct PanelContentServices {
    GamePanelLogic* panel = nullptr;
    std::shared_ptr<PanelRooms> rooms;
    /// The game's tutorial driver; none without one.
    std::function<TutorialMgr*()> tutorial;
};

class IGamePanelLogic : public sdk::ui::WindowBase {
public:
    using WindowBase::WindowBase;

    /// `label`: where the previous content's hide segment begins ("" for none); a content may
    /// play it out first or go straight to its own show segment.
    virtual void activate(const std::string& label) = 0;
    /// Stops its animations and releases what it made; answers where its hide segment begins.
    virtual std::string deactivate() = 0;
    /// The shared clip: callers hide, show and hit-test the whole content area through it.
    virtual std::shared_ptr<platform::DisplayObjectContainer> getContent() const { return content(); }
    /// Reports held inventory items to the tutorial; list contents do nothing.
    virtual void checkInventory() {}
    /// Never called by this panel, which never fades its controls out.
    virtual void onPanelHide() {}
    /// Each time the panel shows its controls fully.
    virtual void onPanelShow() {}
    /// True: the panel binds its toolbar controls to the clip (the inventory bar); false: it
    /// shows its controls fully and drops the lock box (every hidden-object list).
    virtual bool needHide() const = 0;

    /// Before `activate`: the panel's parts it may reach.
    void attach(PanelContentServices services) { services_ = std::move(services); }

protected:
    GamePanelLogic* panel() const { return services_.panel; }
    PanelRooms* rooms() const { return services_.rooms.get(); }
    const std::shared_ptr<PanelRooms>& sharedRooms() const { return services_.rooms; }
    TutorialMgr* tutorial() const { return services_.tutorial ? services_.tutorial() : nullptr; }

private:
    PanelContentServices services_;
};

/// A content class as the panel and the scenes name it: how to make one on the shared clip,
/// and whether a content is an instance of it (or of a class derived from it).
struct PanelContentClass {
    std::string name;
    std::function<std::shared_ptr<IGamePanelLogic>(std::shared_ptr<platform::DisplayObjectContainer> clip,
                                                   PanelContentServices services)>
        make;
    std::function<bool(const IGamePanelLogic&)> isInstance;

    explicit operator bool() const { return static_cast<bool>(make); }

    template <class T>
    static PanelContentClass of() {
        static_assert(std::is_base_of_v<IGamePanelLogic, T>, "a panel content implements IGamePanelLogic");
        return {typeid(T).name(),
                [](std::shared_ptr<platform::DisplayObjectContainer> clip,
                   PanelContentServices services) -> std::shared_ptr<IGamePanelLogic> {
                    auto content = sdk::ui::WindowBase::CreateWindow<T>(
                        platform::Value(clip), platform::record({{"createdImmediately", true}}));
                    content->attach(std::move(services));
                    return content;
                },
                [](const IGamePanelLogic& content) { return dynamic_cast<const T*>(&content) != nullptr; }};
    }
};

}  // namespace puzzleAdventure::gamePanel
