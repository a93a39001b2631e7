/*
 * Builds the game's model, neighbour rule and view over the room clip and joins them: the table
 * goes into the model, and the view shows it and reports the positions after a release. The win
 * event goes out from here only when those positions are all 7. `init` must come before the table
 * is read or set, and `destroy` before another `init`.
 */
#include "Brimwald/script/minigames/plane/game/GameLogic.h"

#include "Brimwald/script/minigames/plane/game/controller/Controllers.h"
#include "Brimwald/script/minigames/plane/game/model/Models.h"
#include "Brimwald/script/minigames/plane/game/view/Views.h"
#include "Brimwald/script/minigames/plane/utils/CopyObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "sdk/events/EventTrans.h"

namespace Brimwald::script::minigames::plane {

using platform::Value;

const Value& GameLogic::START_POSITION() {
    static const Value table = [] {
        const int positions[NUM_SLIDERS] = {1, 1, 1, 0, 3, 1, 4, 0};
        Value t = Value::newRecord();
        for (unsigned k = 0; k < NUM_SLIDERS; ++k) {
            Value slider = Value::newRecord();
            slider.set("position", Value(positions[k]));
            slider.set("enabled", true);
            t.set("s" + std::to_string(k), slider);
        }
        return t;
    }();
    return table;
}

void GameLogic::readAndValidateParams(const Params& params) {
    requireParams(params);
    room = clipArg(params, 0, "room");
}

void GameLogic::init(const Params& params) {
    ReusableObject::init(params);
    try {
        model = std::make_shared<GameLogicModel>();
        model->init();
        // The highest place and the count go in before the view is built, as its `init` makes as
        // many sliders as the model says.
        model->setMaxPos(MAX_POS);
        model->setNumSliders(NUM_SLIDERS);
        // A copy, because moves write into the table they work on and the start table must stay as
        // it is.
        model->setSliderStates(copyObject(START_POSITION()));
        controller = std::make_shared<GameChangeNeighborController>();
        controller->init({model});
        view = std::make_shared<GameView>(sounds_);
        view->init({model, controller, std::shared_ptr<platform::DisplayObject>(room)});
    } catch (...) {
        view.reset(), controller.reset(), model.reset(), room.reset();
        // Back to not live, so `init` can be called again after a failure.
        ReusableObject::destroy();
        throw;
    }
    viewWin_ = view->addEventListener(WIN_GAME, *this, [this](platform::Event& e) {
        auto* trans = dynamic_cast<sdk::events::EventTrans*>(&e);
        const Value positions = trans ? trans->data() : Value();
        if (!positions.isList() || positions.list()->size() != NUM_SLIDERS) return;
        // One slider short is enough to stop: 7, 7, 7, 7, 7, 7, 7, 6 returns at the last entry.
        for (const Value& p : positions.list()->items())
            if (p.asInt() != static_cast<int>(MAX_POS)) return;
        dispatchEvent(platform::Event(WIN_GAME));
    });
}

void GameLogic::destroy() {
    // Throws when the object is not live, before the null members below would be used.
    ReusableObject::destroy();
    viewWin_.reset();
    view->destroy();
    controller->destroy();
    model->destroy();
    view.reset(), controller.reset(), model.reset(), room.reset();
}

const Value& GameLogic::state() const {
    validInitialization(ID_OTHER_METHOD);
    return model->sliderStates();
}

void GameLogic::setState(Value table) {
    validInitialization(ID_OTHER_METHOD);
    model->setSliderStates(std::move(table));
}

void GameLogic::replay() {
    validInitialization(ID_OTHER_METHOD);
    // Letting go a held knob may win, and a win listener may destroy this object; the local
    // reference keeps the view alive until its `replay` returns.
    auto keep = view;
    keep->replay();
}

}  // namespace Brimwald::script::minigames::plane
