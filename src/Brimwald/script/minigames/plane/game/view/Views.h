#pragma once
// The kit's views: `GameView` holds the eight sliders and relays their moves to the ring rule;
// a `SliderUI` is one slider (its model, its two-step rule and `SliderViewComponent`, the knob
// that the player drags along its track).

#include <memory>
#include <vector>

#include "Brimwald/script/minigames/plane/core/ViewComponent.h"
#include "puzzleAdventure/minigames/MinigameServices.h"

namespace platform {
class Event;
}

namespace Brimwald::script::minigames::plane {

class GameLogicModel;
class GameChangeNeighborController;
class SliderModel;
class SliderDoubleChangeController;

class SliderViewComponent : public ViewComponent {
public:
    static constexpr const char* GADGET = "gadget";
    static constexpr const char* LIMITER = "limiter";
    static constexpr const char* MOVE_SOUND = "SND453_propeller_samolet";

    /// `sounds` plays the move sound; none plays nothing.
    explicit SliderViewComponent(puzzleAdventure::minigames::MinigameServices* sounds = nullptr) : sounds_(sounds) {}

    /// [model, controller, slider clip, room clip].
    void init(const Params& params = {}) override;
    void destroy() override;
    void update() override;
    /// A knob still held is let go where it stands.
    void replay() override { onMouseLeave(); }
    void onMouseLeave();

    // The pointer, in the room's stage coordinates; the listeners call them, tests too.
    void press(double stageX, double stageY);
    void move(double stageX, double stageY);
    void release();

    bool isDraged() const { return isDraged_; }
    double widthLimiter() const { return widthLimiter_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& knob() const { return gadget_; }

protected:
    void readAndValidateParams(const Params& params) override;

private:
    void endDrag();
    SliderModel* sliderModel() const;

    puzzleAdventure::minigames::MinigameServices* sounds_;
    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::shared_ptr<platform::DisplayObjectContainer> gadget_;
    std::shared_ptr<platform::DisplayObject> limiter_;
    double widthLimiter_ = 0;
    bool isDraged_ = false;
    double grabDx_ = 0;
    double left_ = 0, right_ = 0, top_ = 0;
    puzzleAdventure::minigames::HeldSound moveSound_;
    std::vector<platform::ListenerHandle> listeners_;
    platform::ListenerHandle move_, leave_;
};

class SliderUI : public ReusableObject {
public:
    static constexpr const char* POSITION_CHANGED = "posCnchd";
    static constexpr const char* PREFIX = "slider";

    explicit SliderUI(puzzleAdventure::minigames::MinigameServices* sounds = nullptr) : sounds_(sounds) {}

    /// [room clip, number].
    void init(const Params& params = {}) override;
    void destroy() override;
    void replay();
    bool enabled() const;
    void setEnabled(bool v);
    unsigned position() const;
    void setPosition(unsigned v);
    unsigned maxPosition() const;
    void setMaxPosition(unsigned v);
    unsigned num() const;

    const std::shared_ptr<SliderViewComponent>& getView() const { return view; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getContent() const { return content; }

protected:
    void readAndValidateParams(const Params& params) override;

private:
    puzzleAdventure::minigames::MinigameServices* sounds_;
    std::shared_ptr<platform::DisplayObjectContainer> room;
    unsigned num_ = 0;
    std::shared_ptr<platform::DisplayObjectContainer> content;
    std::shared_ptr<SliderModel> model;
    std::shared_ptr<SliderDoubleChangeController> controller;
    std::shared_ptr<SliderViewComponent> view;
    platform::ListenerHandle activated_;
};

class GameView : public ViewComponent {
public:
    explicit GameView(puzzleAdventure::minigames::MinigameServices* sounds = nullptr) : sounds_(sounds) {}

    /// [model, controller, room clip].
    void init(const Params& params = {}) override;
    void destroy() override;
    /// Every slider from the table.
    void update() override;
    void replay() override;

    const std::vector<std::shared_ptr<SliderUI>>& sliderList() const { return sliderList_; }

protected:
    void readAndValidateParams(const Params& params) override;

private:
    void onPositionChanged(unsigned num);
    GameLogicModel* gameModel() const;

    puzzleAdventure::minigames::MinigameServices* sounds_;
    std::shared_ptr<platform::DisplayObjectContainer> room_;
    std::vector<std::shared_ptr<SliderUI>> sliderList_;
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace Brimwald::script::minigames::plane
