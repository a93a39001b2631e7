#pragma once
// The object a cursor manager drags: the object, its parent when the drag
// began, and the grab point in the object's own coordinates.

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace sdk::managers::data {

struct DraggedObjectData {
    std::shared_ptr<platform::DisplayObject> object;
    std::weak_ptr<platform::DisplayObject> parentObject;
    platform::Point dragPoint;
};

}  // namespace sdk::managers::data
