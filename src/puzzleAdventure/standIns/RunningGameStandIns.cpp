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
    // The format is set before the text because a default format governs text that is put in
    // afterwards.
    field->setDefaultTextFormat(format);
    field->setWidth(width);
    // The height follows the font size and leaves some room around a single line: size 20 gives
    // 32.
    field->setHeight(size * 1.6);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    field->setPosition(x, y);
    return field;
}

}  // namespace puzzleAdventure::standIns
