#pragma once
// A kit view: a model to show, a controller to ask and the clip it draws in.

#include <memory>

#include "Brimwald/script/minigames/plane/core/ReusableObject.h"

namespace Brimwald::script::minigames::plane {

class ViewComponent : public ReusableObject, public IUpdatable {
public:
    void destroy() override;
    void update() override { validInitialization(ID_OTHER_METHOD); }
    void replay() override {}

protected:
    /// [model, controller or null, content clip or null].
    void readAndValidateParams(const Params& params) override;

    std::shared_ptr<ReusableObject> model;
    std::shared_ptr<ReusableObject> controller;
    std::shared_ptr<platform::DisplayObjectContainer> content;
};

}  // namespace Brimwald::script::minigames::plane
