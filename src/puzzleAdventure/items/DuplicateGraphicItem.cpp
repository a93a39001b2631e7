/*
 * Splits a "room.item" source name when parsing and, when a clip is bound, stops that clip on the
 * label the source item currently shows.
 */
#include "puzzleAdventure/items/DuplicateGraphicItem.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "puzzleAdventure/items/ItemWorld.h"

namespace puzzleAdventure::items {

void DuplicateGraphicItem::parseParams(pugi::xml_node xml) {
    LabeledItem::parseParams(xml);
    const std::string source = xml.child("source").text().get();
    // The first dot separates: "study.portrait" gives study and portrait, "a.b.c" gives a and b.c.
    // Without a dot the item name stays empty and setContent() copies nothing.
    const std::size_t dot = source.find('.');
    sourceRoom_ = dot == std::string::npos ? source : source.substr(0, dot);
    sourceItem_ = dot == std::string::npos ? std::string() : source.substr(dot + 1);
    if (sourceItem_.empty()) LogError("Item \"" + name + "\": source \"" + source + "\" names no room and item.");
}

void DuplicateGraphicItem::setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) {
    LabeledItem::setContent(std::move(clip));
    auto movie = std::dynamic_pointer_cast<platform::MovieClip>(content_);
    auto* flow = world();
    if (!movie || sourceItem_.empty() || !flow) return;
    auto room = flow->room(sourceRoom_);
    auto* source = room ? dynamic_cast<ItemBase*>(room->getItem(sourceItem_).get()) : nullptr;
    if (!source) return;
    const std::string label = source->getCurrentLabelName();
    const auto& labels = movie->currentLabels();
    // The label is checked first because the two clips may have different labels; without a match
    // the clip is left as it is.
    if (std::any_of(labels.begin(), labels.end(), [&](const platform::FrameLabel& l) { return l.name == label; }))
        movie->gotoAndStop(label);
}

}  // namespace puzzleAdventure::items
