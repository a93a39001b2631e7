/*
 * Builds a small window with two bold text fields taken from its clip and a bordered output line
 * centred under it. The constructor binds the fields by name, adds the output line hidden, and
 * attaches three listeners to the global event bus through which other code shows, hides and fills
 * that line. Both setters go through setBoth, so either one reapplies the bold format to both
 * fields. Destroy lets go of listeners and fields before the window's own teardown.
 */
#include "puzzleAdventure/locations/HiddenObjectInfoPanel.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "sdk/events/EventTrans.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::locations {

HiddenObjectInfoPanel::Content HiddenObjectInfoPanel::makeContent() {
    // The cast gives null both for a missing clip and for one that is no container; an empty
    // MovieClip then stands in, so WindowBase still gets a clip.
    auto made = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(SYMBOL, LIBRARY).create());
    return made ? made : std::make_shared<platform::MovieClip>();
}

HiddenObjectInfoPanel::HiddenObjectInfoPanel(Content content, const platform::Value& params)
    : WindowBase(content ? content : makeContent(), params) {
    if (this->content()->name().empty()) this->content()->setName(SYMBOL);
    // The parameter hides the base's content(), hence this->content() above. A clip handed in by
    // the caller is not checked against the package.
    if (!content && !sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(SYMBOL, LIBRARY))
        LogError(std::string("The package \"") + LIBRARY + "\" has no \"" + SYMBOL + "\"; the panel is empty.");
    oDefaultTextFormat.bold = true;
    txtID = bindField(TXT_ID);
    txtDisplayName = bindField(TXT_DISPLAY_NAME);

    // Measured before the output line is added, because that child could change the content's
    // size.
    const double width = this->content()->width(), height = this->content()->height();
    cheatOutFld = std::make_shared<platform::TextField>();
    cheatOutFld->setName("cheatOutFld");
    cheatOutFld->setWidth(OUT_WIDTH);
    cheatOutFld->setHeight(OUT_HEIGHT);
    cheatOutFld->setBorder(true);
    cheatOutFld->setBorderColor(0x000000);
    cheatOutFld->setBackground(true);
    cheatOutFld->setBackgroundColor(0xFFFFFF);
    cheatOutFld->setMouseEnabled(false);
    // A clip 500 wide puts the line at x = 100; one 200 wide gives -50, so it stays centred and
    // sticks out on both sides.
    cheatOutFld->setPosition((width - OUT_WIDTH) / 2, height);
    cheatOutFld->setVisible(false);
    this->content()->addChild(cheatOutFld);

    auto& bus = sdk::managers::GlobalEventMgr::GetInstance();
    showText_ = bus.listen(EVENT_SHOW_CHEAT_TEXT, *this, [this](platform::Event&) {
        if (cheatOutFld) cheatOutFld->setVisible(true);
    });
    hideText_ = bus.listen(EVENT_HIDE_CHEAT_TEXT, *this, [this](platform::Event&) {
        if (cheatOutFld) cheatOutFld->setVisible(false);
    });
    updateText_ = bus.listen(EVENT_UPDATE_CHEAT_TEXT, *this, [this](platform::Event& e) {
        auto* trans = e.as<sdk::events::EventTrans>();
        // An event of another type, or one whose data is no record, leaves the present text
        // standing.
        if (!cheatOutFld || !trans || !trans->data().isRecord()) return;
        cheatOutFld->setText(trans->data().get("text").asString());
    });
}

HiddenObjectInfoPanel::~HiddenObjectInfoPanel() = default;

std::shared_ptr<platform::TextField> HiddenObjectInfoPanel::bindField(const char* name) const {
    auto field = std::dynamic_pointer_cast<platform::TextField>(content()->getChildByName(name));
    if (!field) LogError(std::string("\"") + SYMBOL + "\" has no text field \"" + name + "\"; it is left out.");
    return field;
}

// A null pointer means "leave this text alone", while an empty string is a real text and clears
// the field.
void HiddenObjectInfoPanel::setBoth(const std::string* id, const std::string* displayName) {
    if (id && txtID) txtID->setText(*id);
    if (displayName && txtDisplayName) txtDisplayName->setText(*displayName);
    // A new text takes the field's own format: bold again, on both.
    for (const auto& field : {txtID, txtDisplayName})
        if (field) field->setTextFormat(oDefaultTextFormat);
}

void HiddenObjectInfoPanel::setId(const std::string& text) { setBoth(&text, nullptr); }

void HiddenObjectInfoPanel::setDisplayName(const std::string& text) { setBoth(nullptr, &text); }

void HiddenObjectInfoPanel::Destroy() {
    showText_.reset();
    hideText_.reset();
    updateText_.reset();
    txtID.reset();
    txtDisplayName.reset();
    cheatOutFld.reset();
    if (content()) WindowBase::Destroy();
}

}  // namespace puzzleAdventure::locations
