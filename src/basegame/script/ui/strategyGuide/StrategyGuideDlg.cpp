/*
 * Runs the guide dialog from its opening announcement to the unloading of its package. The
 * constructor connects buttons and keys, reads the chapter names and builds the page turner, and
 * setAvailablePages then gives sheet and turner the same page list and restores the saved spread.
 * Clicks inside the book arrive as one global event, which onBookClick sorts into chapter jumps,
 * enlarged pictures and the layout editor. The turner, the editor and the picture frame may each
 * be absent, so the handlers test for them. Destroy saves the spread before it lets the turner go.
 */
#include "basegame/script/ui/strategyGuide/StrategyGuideDlg.h"

#include <algorithm>

#include "basegame/script/AppShell.h"
#include "basegame/script/Game.h"
#include "basegame/script/GameWindow.h"
#include "basegame/script/events/GameEvent.h"
#include "basegame/script/managers/GameVersionMgr.h"
#include "basegame/script/ui/strategyGuide/GuideSpinningPages.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/FullSave.h"
#include "puzzleAdventure/locations/GameFlowMgr.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/sound/PlayersMgr.h"
#include "puzzleAdventure/tools/Auxx.h"
#include "puzzleAdventure/tools/SoundConstants.h"
#include "sdk/data/KeyCode.h"
#include "sdk/data/Xml.h"
#include "sdk/events/SpinEvent.h"
#include "sdk/events/WindowEvent.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/GlobalEventMgr.h"
#include "sdk/managers/LibraryMgr.h"
#include "sdk/ui/controls/ButtonEvent.h"
#include "sdk/ui/controls/WindowClass.h"

namespace basegame::script::ui::strategyGuide {

using platform::Event;
using platform::Value;
using puzzleAdventure::minigames::book::SpinPages;
using sdk::data::KeyCode;
using sdk::ui::controls::ButtonEvent;

namespace {

void playSound(const char* name) { puzzleAdventure::sound::PlayersMgr::instance().playSound(name); }

void announce(const char* type, Value data) {
    events::GameEvent event(type, std::move(data));
    sdk::managers::GlobalEventMgr::GetInstance().dispatchEvent(event);
}

// The returned node is only a handle into the document that `holder` owns, so a caller must keep
// `holder` for as long as it uses the node. Without a document the node is empty; its child
// lookups find nothing and loops over them run zero times.
pugi::xml_node guideText(std::shared_ptr<sdk::data::Xml>& holder) {
    holder =
        sdk::data::Xml::from(sdk::managers::DataMgr::GetInstance().GetData(StrategyGuideDlg::STRINGS_STORAGE_NAME));
    return holder ? holder->node() : pugi::xml_node();
}

// The text of an element, markup left out; comments are not part of the document.
std::string textOf(pugi::xml_node node) {
    std::string out;
    // The recursion joins nested text in document order: "The <b>old</b> mill" gives "The old
    // mill".
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        else if (child.type() == pugi::node_element) out += textOf(child);
    }
    return out;
}

}  // namespace

StrategyGuideDlg::StrategyGuideDlg(Content content, Value params, GameWindow& window, EditParamsDlg::Writer writer)
    : GameDialog(std::move(content), params, needStageScale), window_(window), writer_(std::move(writer)) {
    if (window.getGame() && window.gameLayer()) window.gameLayer()->addChild(this->content());
    editMode_ = false;
    // The counterpart, BOOK_CLOSE, is sent by onCloseClick and not by Destroy, so a listener that
    // pairs the two relies on the dialog being closed through onCloseClick.
    announce(events::GameEvent::BOOK_OPENED, true);
    playSound(puzzleAdventure::tools::SoundConstants::SND14);

    btnClose_ = createButton("btnClose");
    btnHome_ = createButton("btnHome");
    // The close button and the keys are connected before the turner is built, so a guide whose
    // turner fails can still be closed.
    if (btnClose_) closeClick_ = ListenWindowEvent(*btnClose_, ButtonEvent::CLICK, [this](Event&) { onCloseClick(); });
    if (btnHome_)
        homeClick_ = ListenWindowEvent(*btnHome_, ButtonEvent::CLICK, [this](Event&) {
            if (turner_) turner_->setCurrentIndex(0);
        });
    escape_ = ListenInputEvent(KeyCode::ESCAPE, Value(), [this](Event& e) { onCloseKey(e); });
    enter_ = ListenInputEvent(KeyCode::ENTER, Value(), [this](Event& e) { onCloseKey(e); });
    if (managers::GameVersionMgr::isCheatModeIfLoaded())
        f1_ = ListenInputEvent(KeyCode::F1, Value(), [this](Event&) {
            editMode_ = !editMode_;
            Log(std::string("Guide edit mode ") + (editMode_ ? "on." : "off."));
        });
    bookClick_ = ListenWindowEvent(sdk::managers::GlobalEventMgr::GetInstance(),
                                   events::GameEvent::BOOK_PICTURE_CLICKED, [this](Event& e) { onBookClick(e); });

    std::shared_ptr<sdk::data::Xml> text;
    pugi::xml_node root = guideText(text);
    for (pugi::xml_node li : root.child("toc").child("ul").children("li")) {
        // Names are stored in the order of the contents list, and a chapter button's number is an
        // index into this vector. Entries past the limit are not read, so a button for one of them
        // leads to the contents.
        if (chapterNames_.size() >= size_t(puzzleAdventure::tools::Auxx::MAX_GUIDE_PAGES)) break;
        chapterNames_.push_back(textOf(li));
    }

    auto clip =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(this->content()->getChildByName("spinPages"));
    if (!clip) {
        LogError("The guide has no \"spinPages\".");
        return;
    }
    // A failure to build the turner is logged and leaves turner_ empty. The dialog stays open, and
    // paging, chapter jumps and picture taps then do nothing.
    try {
        turner_ = CreateWindow<SpinPages>(
            Value(clip),
            platform::record(
                {{"spinningContent",
                  platform::record({{"logicClass", sdk::ui::controls::WindowClass::of<GuideSpinningPages>()},
                                    {"additionalParams",
                                     platform::record({{"prefix", window.shell().getLocalizationPrefix()}})}})}}));
    } catch (const std::exception& e) {
        LogError(std::string("The page turner can't be built: ") + e.what());
        return;
    }
    // Unwatched: the spread follows the turner whatever the dialog's state.
    spread_ = ListenWindowEvent(
        *turner_, sdk::events::SpinEvent::VALUE_CHANGE, [this](Event& e) { onSpread(e); }, false);
    // Comes after the VALUE_CHANGE listener, so that moving to the remembered spread can also
    // update the home button through onSpread.
    setAvailablePages(puzzleAdventure::tools::Auxx::getStrategyGuidePages());
}

// Looks the sheet up through the turner on each call instead of keeping a pointer. The result is
// null without a turner, with spinning content of another type, or when the spread has no sheet.
GuidePages* StrategyGuideDlg::sheet() const {
    auto* spread = turner_ ? dynamic_cast<GuideSpinningPages*>(turner_->spinningContent().get()) : nullptr;
    return spread ? spread->guideSheet() : nullptr;
}

void StrategyGuideDlg::setAvailablePages(const std::vector<std::string>& pages) {
    // The copy is kept even without a turner; onBookClick later searches it to turn a chapter into
    // an index.
    pages_ = pages;
    if (!turner_) return;
    // The sheet gets its list before the turner gets its range, so it already knows the pages when
    // an index is set below.
    if (auto* spread = dynamic_cast<GuideSpinningPages*>(turner_->spinningContent().get()))
        spread->setAvailablePages(pages);
    // The range ends at the last index: five pages give 0 to 4. An empty list gives 0 to 0 rather
    // than a negative end.
    turner_->SetRange(0, std::max(0, int(pages.size()) - 1));
    auto save = window_.getCurSave();
    std::optional<double> remembered = save ? save->getGuideCurIndex() : std::nullopt;
    // No record and a record of 0 both mean the contents. The turner is not moved in that case, so
    // the home button is disabled here directly.
    if (remembered && *remembered != 0) {
        // Beyond the last spread (a shorter guide) the last one; below the first, the contents.
        double last = double(turner_->range().list()->size()) - 1;
        // With five entries in the range, a remembered 9 becomes 4 and a remembered -2 becomes 0.
        turner_->setCurrentIndex(int(std::clamp(*remembered, 0.0, last)));
    } else if (btnHome_) {
        btnHome_->setEnabled(false);
    }
}

void StrategyGuideDlg::onSpread(Event& event) {
    auto* e = event.as<sdk::events::EventTrans>();
    if (!e || e->data().isNone() || !turner_) return;
    if (btnHome_) btnHome_->setEnabled(turner_->currentIndex() != 0);
}

int StrategyGuideDlg::chapterIndex(const std::string& name, const std::vector<std::string>& pages) {
    std::shared_ptr<sdk::data::Xml> text;
    pugi::xml_node root = guideText(text);
    // Counts the pages of the chapters already passed, which is the number in the page name of the
    // next chapter's first page. With chapters of 1, 3 and 2 pages, the third one starts at
    // "PAGE_4".
    int k = 0;
    for (pugi::xml_node chapter : root.child("guide").children("chapter")) {
        if (textOf(chapter.child("h2")) == name) {
            // The result is a position in `pages`, not the page's own number: in the list PAGE_0,
            // PAGE_2, PAGE_4 the page "PAGE_4" has index 2. A first page that is not in the list
            // leads to the contents.
            auto at = std::find(pages.begin(), pages.end(), "PAGE_" + std::to_string(k));
            return at == pages.end() ? 0 : int(at - pages.begin());
        }
        for (pugi::xml_node page = chapter.child("page"); page; page = page.next_sibling("page")) ++k;
    }
    return 0;
}

void StrategyGuideDlg::onBookClick(Event& event) {
    auto* e = event.as<sdk::events::EventTrans>();
    auto clip = e ? e->data().objectAs<platform::DisplayObject>() : nullptr;
    if (!clip || !turner_) return;
    const std::string name = clip->name();
    if (name.rfind(GuidePages::NAME_CHAPTER_BTN, 0) == 0) {
        // The number is what follows the first underscore, so a button name ending in "_2", with
        // no earlier underscore, selects chapterNames_[2].
        const std::string number = name.substr(name.find('_') + 1);
        auto n = puzzleAdventure::tools::Auxx::wholeNumber(number);
        std::string chapter = n && *n >= 0 && size_t(*n) < chapterNames_.size() ? chapterNames_[size_t(*n)] : "";
        // The title from the contents list must match the chapter's heading exactly. A number that
        // can't be read, is negative or is past the last name goes to index 0.
        int index = n && *n >= 0 && size_t(*n) < chapterNames_.size() ? chapterIndex(chapter, pages_) : 0;
        turner_->setCurrentIndex(index);
        return;
    }
    GuidePages* pages = sheet();
    // Clips that the sheet does not know as one of its pictures are ignored.
    if (!pages || !pages->inlineGraphicsOf(clip.get())) return;
    if (editMode_) {
        // While the editor is open, further taps in edit mode do nothing; they neither open a
        // second editor nor enlarge the picture.
        if (!editor_) openEditor(clip);
        return;
    }
    showPicture(pages->pictureNumberOf(clip.get()));
}

// Uses the sheet without a null check, so a caller must first make sure that sheet() gives one, as
// onBookClick does.
void StrategyGuideDlg::openEditor(const std::shared_ptr<platform::DisplayObject>& picture) {
    GuidePages* pages = sheet();
    try {
        editor_ = CreateChildWindow<EditParamsDlg>(Value(EditParamsDlg::SYMBOL),
                                                   platform::record({{"pageId", pages->currentPage()}}), {}, {}, *pages,
                                                   pages->inlineGraphicsOf(picture.get()), writer_);
    } catch (const std::exception& e) {
        LogError(std::string("The layout editor can't open: ") + e.what());
        return;
    }
    // onCloseClick refuses to close the guide while editor_ is set, so the pointer has to be
    // cleared when the editor's window goes.
    editorRemoved_ = editor_->listen(sdk::events::WindowEvent::REMOVE, *this, [this](Event&) {
        editorRemoved_.reset();
        editor_.reset();
    });
}

void StrategyGuideDlg::showPicture(int number) {
    // Only one picture is enlarged at a time: the previous frame and its listener go first.
    onClosePictureClick();
    auto symbol = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(PICTURE_FRAME);
    auto frame = symbol ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(symbol.create()) : nullptr;
    if (!frame) {
        LogError(std::string("The guide's package has no \"") + PICTURE_FRAME + "\".");
        return;
    }
    if (auto* image = dynamic_cast<platform::MovieClip*>(frame->getChildByName("image").get())) {
        // Frames count from 1, so of 12 frames the numbers 1 to 12 can be shown. Any other number
        // stops the clip where it stands, which keeps it from playing through the pictures.
        if (number >= 1 && number <= image->totalFrames()) image->gotoAndStop(number);
        else image->stop();
    }
    frame->setName(PICTURE_FRAME);
    if (auto close = frame->getChildByName("btnClose"))
        pictureFrameClose_ = ListenWindowEvent(*close, platform::MouseEvent::CLICK, [this](Event&) {
            // Once the click has been handled, not from inside the frame's own dispatch.
            onClosePictureClick();
        });
    pictureFrame_ = frame;
    content()->addChild(frame);
    Log("Picture " + std::to_string(number) + " enlarged.");
}

void StrategyGuideDlg::onClosePictureClick() {
    pictureFrameClose_.reset();
    // showPicture and Destroy call this whether or not a picture is open, so an empty frame is a
    // normal case.
    if (!pictureFrame_) return;
    if (pictureFrame_->parent()) pictureFrame_->parent()->removeChild(pictureFrame_.get());
    pictureFrame_.reset();
    Log("Enlarged picture closed.");
}

void StrategyGuideDlg::onCloseKey(Event&) { onCloseClick(); }

void StrategyGuideDlg::onCloseClick() {
    // closing_ lets the sequence run once: a second Escape or click would otherwise repeat the
    // sound and the announcement. An open editor blocks closing altogether.
    if (editor_ || closing_ || destroyed()) return;
    closing_ = true;
    playSound(puzzleAdventure::tools::SoundConstants::SND43);
    RemoveWindow();
    announce(events::GameEvent::BOOK_CLOSE, true);
    // Without a game or an active room there is nothing to resume. The decorations are resumed
    // separately from the room, and a room may have no view.
    if (auto* rooms = window_.getGame() ? window_.getGame()->rooms() : nullptr)
        if (auto room = rooms->getActiveRoom()) {
            if (room->getView()) room->getView()->pauseDecorations(false);
            room->pause(false);
        }
}

void StrategyGuideDlg::Destroy() {
    if (destroyed()) return;
    // Keeps the dialog alive to the end of this method, even if releasing a child or listener
    // below drops the last other reference.
    auto keep = weak_from_this().lock();
    escape_.reset(), enter_.reset(), f1_.reset();
    // Must run while turner_ still exists, because the index is read from it.
    if (auto save = window_.getCurSave(); save && turner_) save->setGuideCurIndex(turner_->currentIndex());
    if (turner_) Log("Guide closed on spread " + std::to_string(turner_->currentIndex()) + ".");
    bookClick_.reset();
    closeClick_.reset(), homeClick_.reset(), spread_.reset();
    for (auto* button : {&btnClose_, &btnHome_}) {
        if (*button) (*button)->Destroy();
        button->reset();
    }
    if (turner_) turner_->Destroy();
    turner_.reset();
    onClosePictureClick();
    editorRemoved_.reset();
    if (editor_) editor_->Destroy();
    editor_.reset();
    GameDialog::Destroy();
    // Comes last, once the picture frame, the editor and the dialog itself have been taken down.
    sdk::managers::LibraryMgr::GetInstance().Unload(Value(PACKAGE_NAME));
}

}  // namespace basegame::script::ui::strategyGuide
