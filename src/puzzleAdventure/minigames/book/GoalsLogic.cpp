/*
 * Fills the note's container with one text clip for each open goal whose text the string table
 * knows. The constructor does all the work: it filters the stored records, looks up their texts,
 * adds the clips and then stacks them from the last one back to the first. Destroy takes the clips
 * off again, and the destructor calls it too.
 */
#include "puzzleAdventure/minigames/book/GoalsLogic.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::minigames::book {

// The first item with the id wins. A missing table, an unknown id and an item without a
// display_name all give an empty string, which the constructor takes as "leave this goal out".
std::string GoalsLogic::goalText(const std::string& goalId, bool chapter) {
    auto xml =
        sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(chapter ? "goalsStringBW" : "goalsString"));
    if (!xml) return "";
    for (pugi::xml_node item : xml->node().child("goals").children("item"))
        if (goalId == item.attribute("id").value()) return item.attribute("display_name").value();
    return "";
}

GoalsLogic::GoalsLogic(const std::shared_ptr<platform::DisplayObjectContainer>& note, const platform::Value& goals,
                       bool chapter, ClipMaker makeClip) {
    container_ =
        note ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(note->getChildByName(CONTAINER)) : nullptr;
    if (!container_) return;
    if (!makeClip)
        makeClip = [] {
            return std::dynamic_pointer_cast<platform::MovieClip>(
                sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(SYMBOL, LIBRARY).create());
        };
    const auto* list = goals.list();
    if (!list) return;
    for (const platform::Value& goal : list->items()) {
        // The cap counts clips made, not records read, so finished goals and goals without a text
        // do not use it up.
        if (texts_.size() >= MAX_GOALS) break;
        if (!goal.isRecord() || data::FullSave::flagOf(goal.get("goalState"))) continue;
        const std::string text = goalText(data::FullSave::textOf(goal.get("goalId")), chapter);
        if (text.empty()) continue;
        auto clip = makeClip();
        if (!clip) continue;
        if (auto field = std::dynamic_pointer_cast<platform::TextField>(clip->getChildByName("txt"))) {
            // The field must fit its text before the stacking below, which reads each clip's
            // height.
            field->setAutoSize(platform::TextFieldAutoSize::Left);
            tools::Auxx::setText(*field, "\u2022 " + text);
        }
        container_->addChild(clip);
        texts_.push_back(clip);
    }
    // The newest stays at the origin; each older one stands 5 px below the one after it.
    for (size_t i = texts_.size(); i-- > 1;) {
        // With heights 20, 30 and 25 in stored order and the last clip at y 0, the middle one goes
        // to 0 + 25 + 5 = 30 and the first to 30 + 30 + 5 = 65.
        const auto& next = texts_[i];
        texts_[i - 1]->setY(next->y() + next->height() + GAP);
    }
}

GoalsLogic::~GoalsLogic() { Destroy(); }

void GoalsLogic::Destroy() {
    // A clip that has since moved to another parent is left there. A second call finds the list
    // empty and does nothing.
    for (const auto& clip : texts_)
        if (container_ && clip->parent() == container_.get()) container_->removeChild(clip.get());
    texts_.clear();
}

}  // namespace puzzleAdventure::minigames::book
