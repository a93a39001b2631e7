#pragma once
// Shows, in one room, the picture an item of another room has when this room opens: its
// clip stops on the frame label of the source item's current label. The source is named
// by a room id, a dot and an item name; it is read once per opening.
//
//   <item name="portraitCopy" class="puzzleAdventure.items.DuplicateGraphicItem">
//     <source>study.portrait</source>
//   </item>

#include <string>

#include "puzzleAdventure/items/LabeledItem.h"

namespace puzzleAdventure::items {

class DuplicateGraphicItem : public LabeledItem {
public:
    static constexpr const char* CLASS_NAME = "puzzleAdventure.items.DuplicateGraphicItem";

    void setContent(std::shared_ptr<platform::DisplayObjectContainer> clip) override;
    const std::string& sourceRoom() const { return sourceRoom_; }
    const std::string& sourceItem() const { return sourceItem_; }

protected:
    void parseParams(pugi::xml_node xml) override;

private:
    std::string sourceRoom_;
    std::string sourceItem_;
};

}  // namespace puzzleAdventure::items
