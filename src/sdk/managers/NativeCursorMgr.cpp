/*
 * Turns a cursor symbol into bitmaps, registers them with the platform's cursor backend under a
 * name made from the id, and switches cursors by that name. cursorsList_ maps ids to registered
 * names, and customCursor_ holds the selected name, or nothing while the system's arrow is in use.
 * AddCursor has to come before SetCursor for an id, and removal deselects a cursor before it
 * unregisters it.
 */
#include "sdk/managers/NativeCursorMgr.h"

#include <cmath>

#include "platform/app/CursorBackend.h"
#include "platform/display/MovieClip.h"
#include "platform/time/TimeSource.h"
#include "sdk/core/SingleInstance.h"
#include "sdk/managers/CustomCursorMgr.h"

namespace sdk::managers {

using platform::Value;

namespace {
constexpr int kCursorSize = 32;

std::shared_ptr<platform::BitmapData> drawFrame(const platform::DisplayObject& image) {
    // Starts fully transparent, so whatever the image leaves uncovered stays see-through.
    auto bitmap = std::make_shared<platform::BitmapData>(kCursorSize, kCursorSize, true, 0x00000000);
    // In the image's own coordinates: its position and scale play no part.
    bitmap->draw(image);
    return bitmap;
}

// A record answers from its own fields alone, even when its image has a property of that name. For
// a class name or a display object the image's properties are asked.
Value field(const Value& cursor, const std::shared_ptr<platform::DisplayObject>& image, const char* name) {
    if (cursor.isRecord()) return cursor.get(name);
    return image ? image->prop(name) : Value();
}
}  // namespace

NativeCursorMgr& NativeCursorMgr::GetInstance() { return core::SingleInstances::of<NativeCursorMgr>(); }

int NativeCursorMgr::AddCursor(const Value& cursor) {
    auto image = cursorImage(cursor);
    platform::CursorData data;
    Value fps = field(cursor, image, "fps");
    // Used when the cursor gives no positive fps: the stage's own rate, or 25 while the parent is
    // missing or not on a stage.
    double stageRate =
        cursorContainerParent_ && cursorContainerParent_->stage() ? cursorContainerParent_->stage()->frameRate() : 25;
    data.frameRate = fps.isNumber() && fps.asNumber() > 0 ? fps.asNumber() : stageRate;
    Value hotSpot = field(cursor, image, "hotSpot");
    if (hotSpot.isRecord()) {
        data.hotSpot = {hotSpot.get("x").asNumber(), hotSpot.get("y").asNumber()};
    } else if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(image.get())) {
        if (auto spot = container->getChildByName("hotSpot")) data.hotSpot = {spot->x(), spot->y()};
    }
    auto* clip = dynamic_cast<platform::MovieClip*>(image.get());
    if (clip && clip->totalFrames() > 1) {
        // Clip frames count from 1, so a clip of 3 frames is stopped at 1, 2 and 3 and gives three
        // bitmaps. The clip is left standing on its last frame.
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            data.frames.push_back(drawFrame(*clip));
        }
    } else {
        data.frames.push_back(drawFrame(*image));
    }
    int id = nextId();
    std::string name = "cursor" + std::to_string(id);
    platform::cursorBackend().registerCursor(name, std::move(data));
    cursorsList_[id] = name;
    return id;
}

void NativeCursorMgr::RemoveCursor(int id) {
    auto it = cursorsList_.find(id);
    if (it == cursorsList_.end()) return;
    // Copied, because erasing the entry destroys the string it refers to.
    std::string name = it->second;
    cursorsList_.erase(it);
    forgotOne();
    // Runs before the name is unregistered, so the backend is never left with a selected cursor it
    // no longer knows.
    if (name == customCursor_ || cursorsList_.empty()) SetCursor(STANDARD_CURSOR);
    platform::cursorBackend().unregisterCursor(name);
}

void NativeCursorMgr::SetCursor(int id, bool) {
    ShowCursor();
    if (id == STANDARD_CURSOR) {
        // Back to the system's arrow, so no cursor about to be unregistered stays selected.
        customCursor_.clear();
        platform::cursorBackend().setCursor("", platform::nowMs());
        return;
    }
    auto it = cursorsList_.find(id);
    // An unknown id leaves the current cursor selected, although ShowCursor has already run.
    if (it == cursorsList_.end()) {
        LogError("Can't load a cursor with Id " + std::to_string(id) + ".");
        return;
    }
    customCursor_ = it->second;
    platform::cursorBackend().setCursor(customCursor_, platform::nowMs());
}

std::string NativeCursorMgr::cursorName(int id) const {
    auto it = cursorsList_.find(id);
    return it == cursorsList_.end() ? std::string() : it->second;
}

void NativeCursorMgr::Destroy() {
    for (const auto& [id, name] : cursorsList_) platform::cursorBackend().unregisterCursor(name);
    cursorsList_.clear();
    customCursor_.clear();
    BaseCursorMgr::Destroy();
}

}  // namespace sdk::managers
