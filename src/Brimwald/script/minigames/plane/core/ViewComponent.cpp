/*
 * Takes a view's model, controller and clip from its arguments and lets them go when the view is
 * taken down.
 */
#include "Brimwald/script/minigames/plane/core/ViewComponent.h"

#include "platform/display/DisplayObjectContainer.h"

namespace Brimwald::script::minigames::plane {

void ViewComponent::readAndValidateParams(const Params& params) {
    requireParams(params);
    auto m = objectArg(params, 0, "model");
    auto c = objectArg(params, 1, "controller", false);
    auto clip = clipArg(params, 2, "content", false);
    // The members are set only after all three checks pass, so a throw changes none of them.
    model = std::move(m), controller = std::move(c), content = std::move(clip);
}

void ViewComponent::destroy() {
    ReusableObject::destroy();
    model.reset();
    controller.reset();
    content.reset();
}

}  // namespace Brimwald::script::minigames::plane
