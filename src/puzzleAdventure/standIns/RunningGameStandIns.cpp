#include "puzzleAdventure/standIns/RunningGameStandIns.h"

#include "platform/events/InputEvents.h"
#include "platform/time/TimeSource.h"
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
