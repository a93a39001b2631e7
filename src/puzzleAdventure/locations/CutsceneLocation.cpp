/*
 * Gives derived cutscene locations the steps they assemble into a scene: read the captions, wire
 * hidden buttons, show text while the clip plays, then close and clean up. The helpers look up the
 * room clip's children afresh at each call, so a missing clip or child turns into a false, a null
 * or a skipped step. Caption labels come from the room file, while their texts come from a
 * separate strings document, joined by location id and label name. A skip press ends in closeView,
 * and afterCutscene holds the steps that follow the close.
 */
#include "puzzleAdventure/locations/CutsceneLocation.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/gamePanel/GamePanelLogic.h"
#include "puzzleAdventure/locations/LocationPresentation.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/AnimationMgr.h"
#include "sdk/managers/DataMgr.h"

namespace puzzleAdventure::locations {

void CutsceneLocation::readCaptions() {
    captions_.clear();
    if (!roomFile_) return;
    // The strings document groups texts under a node named after the location id. If the document
    // or that node is missing, the labels are still listed, with empty texts.
    auto strings = sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(ANIM_STRINGS));
    pugi::xml_node texts = strings ? strings->node().child(id.c_str()) : pugi::xml_node();
    for (pugi::xml_node label : roomFile_->node().child("labels").children("label")) {
        // Tested before the push, so the list stops at exactly MAX_CAPTIONS entries and the error
        // is logged once.
        if (captions_.size() == MAX_CAPTIONS) {
            LogError("Location \"" + id + "\": more than " + std::to_string(MAX_CAPTIONS) +
                     " caption labels; the rest are left out.");
            break;
        }
        CTextInfo entry;
        entry.label = label.attribute("name").value();
        if (!entry.label.empty() && texts) entry.text = texts.child(entry.label.c_str()).text().get();
        captions_.push_back(std::move(entry));
    }
}

void CutsceneLocation::setMusic(double factor) { sound::PlayersMgr::duckMusic(factor); }

bool CutsceneLocation::hasCaptionHolder() const {
    auto room = roomClip();
    return room && room->getChildByName("text");
}

bool CutsceneLocation::showCaption(const std::string& text, double bandHeight) {
    auto room = roomClip();
    auto holder =
        room ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(room->getChildByName("text")) : nullptr;
    if (!holder) return false;
    auto field = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("message"));
    if (!field) {
        LogError("Location \"" + id + "\": the caption holder \"text\" has no text field \"message\".");
        // True here means that the holder exists, not that the text was shown; only a missing
        // holder gives false.
        return true;
    }
    tools::Auxx::setText(*field, text);
    if (!text.empty()) Log("Location \"" + id + "\" shows the caption \"" + text + "\".");
    // Auto-size must be on before the height is read, so that the height follows the new text.
    // With a band of 100 and a field 40 high, y becomes 50 - 20 = 30.
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    field->setY(bandHeight / 2 - field->height() / 2);
    return true;
}

std::shared_ptr<platform::DisplayObject> CutsceneLocation::wireButton(const std::string& name,
                                                                      std::function<void()> onPress,
                                                                      platform::ListenerHandle& press) {
    auto room = roomClip();
    auto button = room ? room->getChildByName(name) : nullptr;
    // Dropped before the early return, so a missing button leaves no earlier press in the caller's
    // handle.
    press.reset();
    if (!button) return nullptr;
    press = button->listen(platform::MouseEvent::MOUSE_DOWN, *this,
                           [onPress = std::move(onPress)](platform::Event&) { onPress(); });
    button->setVisible(false);
    return button;
}

void CutsceneLocation::setButtonsVisible(const std::vector<std::shared_ptr<platform::DisplayObject>>& buttons,
                                         bool visible) {
    for (const auto& button : buttons)
        if (button) button->setVisible(visible);
}

void CutsceneLocation::setPanelVisible(bool visible) const {
    if (freeMode) return;
    if (auto* panel = runningPanel()) panel->setVisible(visible);
}

bool CutsceneLocation::continueAllowed(const platform::MovieClip& clip, const std::string& segment, int delta) {
    if (segment.empty()) return false;
    const int start = sdk::managers::AnimationMgr::GetAnimationFrameByLabel(clip, segment);
    const int skip = sdk::managers::AnimationMgr::GetAnimationFrameByLabel(clip, segment + ANIM_LABEL_SKIP_SUFFIX);
    // The comparison is strict: with the segment starting at frame 10 and a delta of 5, frame 15
    // is refused and frame 16 accepted.
    return skip > 0 && clip.currentFrame() > start + delta;
}

void CutsceneLocation::skipCutscene() {
    sound::PlayersMgr::instance().playSound(tools::SoundConstants::SND15);
    closeView();
}

void CutsceneLocation::afterCutscene() {
    if (!freeMode) {
        setPanelVisible(true);
        presentation().showMessageOnClose();
        presentation().addBookPageOnLocationClosed();
    }
    // Stands outside the free-mode test, because the music has to come back in both modes.
    setMusic(1);
}

}  // namespace puzzleAdventure::locations
