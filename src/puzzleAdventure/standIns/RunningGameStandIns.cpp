#include "puzzleAdventure/standIns/RunningGameStandIns.h"

#include "platform/events/InputEvents.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/standIns/StandInVideoPlayback.h"
#include "sdk/data/Xml.h"
#include "sdk/managers/DataMgr.h"
#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::standIns {

std::shared_ptr<platform::TextField> standInLabel(const std::string& text, double size, std::uint32_t color, double x,
                                                  double y, double width) {
    auto field = std::make_shared<platform::TextField>();
    platform::TextFormat format;
    format.font = "DejaVu Sans";
    format.size = size;
    format.color = color;
    format.align = platform::TextFormatAlign::Center;
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    field->setHeight(size * 1.6);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    field->setPosition(x, y);
    return field;
}

namespace {
std::shared_ptr<platform::TextField> text(double size, std::uint32_t color, double x, double y, double width) {
    return standInLabel("", size, color, x, y, width);
}
}  // namespace

VideoStandIn::VideoStandIn(const std::shared_ptr<platform::DisplayObjectContainer>& holder, const std::string& videoId,
                           std::function<void()> finished, double seconds)
    : screen_(std::make_shared<platform::Sprite>()), finished_(std::move(finished)) {
    screen_->setName("videoScreen");
    auto back = std::make_shared<platform::Shape>();
    back->graphics().beginFill(0x000000, 1);
    back->graphics().drawRect(-128, -16, 1280, 800);
    back->graphics().endFill();
    screen_->addChild(back);
    auto name = text(28, 0xFFFFFF, 0, 360, 1024);
    name->setName("videoStandIn");
    name->setText("Video stand-in: " + videoId + " (click to skip)");
    screen_->addChild(name);
    screen_->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                              platform::Handler::fn([this](platform::Event&) { finish(); }).track(life_));
    if (holder) holder->addChild(screen_);
    sdk::managers::LogMgr::GetInstance().Log("Video stand-in \"" + videoId + "\" shows.", "Video");
    // A listed video plays its file and ends with it; the caption moves below the picture.
    playback_ = StandInVideoPlayback::start(holder, videoId, [this] { finish(); });
    if (playback_) {
        name->setY(700);
        return;
    }
    platform::callLater(
        seconds * 1000, [this] { finish(); }, life_);
}

VideoStandIn::~VideoStandIn() {
    life_.end();
    playback_.reset();
    if (screen_->parent()) screen_->parent()->removeChild(screen_.get());
}

void VideoStandIn::finish() {
    if (!finished_) return;
    auto done = std::move(finished_);
    finished_ = nullptr;
    done();
}

std::shared_ptr<platform::Sprite> endOfStoryButton(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                                   std::function<void()> endStory) {
    // What the story's final location does once it is solved, so the end can be walked.
    auto end = std::make_shared<platform::Sprite>();
    end->setName("btnEndOfStory");
    auto face = std::make_shared<platform::Shape>();
    face->graphics().beginFill(0x3A6EA5, 1);
    face->graphics().drawRoundRect(0, 0, 300, 48, 12, 12);
    face->graphics().endFill();
    end->addChild(face);
    auto caption = text(18, 0xFFFFFF, 0, 12, 300);
    caption->setText("End of story (stand-in)");
    end->addChild(caption);
    end->setButtonMode(true);
    end->setPosition(1024 - 300 - 24, 24);
    end->addEventListener(platform::MouseEvent::CLICK, platform::Handler::fn([endStory](platform::Event&) {
                              if (endStory) endStory();
                          }));
    parent->addChild(end);
    return end;
}

}  // namespace puzzleAdventure::standIns
