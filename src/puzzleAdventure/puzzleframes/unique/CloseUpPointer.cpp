/*
 * Keeps one marker clip on a picture, hidden until `show` places it at a point and plays it; the
 * next click on the picture hides it again. `create` has to come before `show`, because it
 * supplies both the clip and the picture whose clicks are heard. The clip is held strongly and the
 * picture weakly, so the pointer alone does not keep a picture alive.
 */
#include "puzzleAdventure/puzzleframes/unique/CloseUpPointer.h"

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/data/HintData.h"
#include "sdk/core/BaseObject.h"
#include "sdk/managers/LibraryMgr.h"

namespace puzzleAdventure::puzzleframes::unique {

CloseUpPointer::CloseUpPointer() = default;
CloseUpPointer::~CloseUpPointer() { remove(); }

void CloseUpPointer::create(const sdk::core::BaseObject& owner,
                            const std::shared_ptr<platform::DisplayObjectContainer>& picture) {
    // A repeated `create` takes the earlier marker off its parent first, so markers do not pile
    // up.
    remove();
    picture_ = picture;
    auto definition = sdk::managers::LibraryMgr::GetInstance().GetDefinitionFromLibrary(SYMBOL, LIBRARY);
    clip_ = definition ? std::dynamic_pointer_cast<platform::MovieClip>(definition.create()) : nullptr;
    if (!clip_ || !picture) {
        if (picture)
            owner.LogError(std::string("No symbol \"") + SYMBOL + "\" in the package \"" + LIBRARY +
                           "\": the close-up's pointer shows nothing.");
        clip_.reset();
        return;
    }
    // The marker lies on top of the picture's items; with its mouse off, clicks at its point are
    // not caught by it.
    clip_->setMouseEnabled(false);
    clip_->setMouseChildren(false);
    picture->addChild(clip_);
    clip_->setVisible(false);
    clip_->gotoAndStop(1);
}

void CloseUpPointer::show(const sdk::core::BaseObject& owner, double x, double y) {
    auto picture = picture_.lock();
    if (clip_) {
        clip_->setAlpha(1);
        clip_->setPosition(x, y);
        clip_->setVisible(true);
        clip_->gotoAndPlay(1);
    }
    // The click is awaited even when there is no clip, so `showing()` depends on the picture
    // alone.
    if (picture)
        click_ = picture->listen(platform::MouseEvent::CLICK, owner, [this](platform::Event&) {
            click_.reset();
            if (clip_) {
                clip_->setVisible(false);
                clip_->gotoAndStop(1);
            }
        });
    auto hint = std::make_shared<data::HintData>();
    hint->type = data::HintData::SIMPLE_MESSAGE;
    hint->msgID = MESSAGE;
    hint->loc = SECTION;
    hint->skipCurrent = true;
    data::HintData::send(hint);
}

void CloseUpPointer::remove() {
    click_.reset();
    if (clip_ && clip_->parent()) clip_->parent()->removeChild(clip_.get());
    clip_.reset();
    picture_.reset();
}

}  // namespace puzzleAdventure::puzzleframes::unique
