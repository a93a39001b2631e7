#include "puzzleAdventure/minigames/doorLock/Figure.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"

namespace puzzleAdventure::minigames::doorLock {

namespace {
// To the nearest whole number, halves upward.
double roundHalfUp(double v) { return std::floor(v + 0.5); }
constexpr double HALF = SIZE_SQUARE / 2;
}  // namespace

Figure::Figure(std::shared_ptr<platform::MovieClip> clip, std::string name, int number)
    : content(std::move(clip)), nameFigure(std::move(name)), numFigure(number) {
    if (number >= 1 && number <= FIGURES) {
        const FigureShape& shape = SHAPES[number - 1];
        for (int i = 0; i < shape.count; ++i) aSquare.push_back(shape.squares[i]);
        const StartPlace& start = START_POSITION[number - 1];
        widthSquares = start.width;
        heightSquares = start.height;
        currentX = start.column;
        currentY = start.row;
    }
    figureWidth = widthSquares * square;
    figureHight = heightSquares * square;
    if (content) {
        startPosX = content->x();
        startPosY = content->y();
    }
    startX = static_cast<int>(std::lround(startPosX));
    startY = static_cast<int>(std::lround(startPosY));
}

Figure::~Figure() = default;

bool Figure::inside(double x, double y, double w, double h) {
    return x > FIELD_X - HALF && x < FIELD_X + FIELD_WIDTH + HALF - w && y > FIELD_Y - HALF &&
           y < FIELD_Y + FIELD_HEIGHT + HALF - h;
}

void Figure::checkPosition() {
    if (!content) return;
    const double x = content->x(), y = content->y();
    if (inside(x, y, figureWidth, figureHight)) {
        content->setPosition(FIELD_X + square * roundHalfUp((x - FIELD_X) / square),
                             FIELD_Y + square * roundHalfUp((y - FIELD_Y) / square));
    } else {
        content->setPosition(startX, startY);
    }
    currentX = static_cast<int>(std::trunc((content->x() - FIELD_X) / square));
    currentY = static_cast<int>(std::trunc((content->y() - FIELD_Y) / square));
}

void Figure::addListeners() {
    removeListeners();
    auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(content.get());
    auto image = holder ? holder->getChildByName(IMAGE) : nullptr;
    if (!image) return;
    using platform::MouseEvent;
    listeners_.push_back(image->listen(MouseEvent::MOUSE_DOWN, *this, [this](platform::Event& e) {
        auto* press = dynamic_cast<MouseEvent*>(&e);
        startDragFigure(press ? platform::Point{press->stageX, press->stageY} : platform::Point{});
    }));
    listeners_.push_back(image->listen(MouseEvent::ROLL_OVER, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::FOUND_ITEM);
    }));
    listeners_.push_back(image->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }));
}

void Figure::removeListeners() { listeners_.clear(); }

void Figure::startDragFigure(platform::Point stagePoint) {
    if (!content) return;
    startX = static_cast<int>(std::lround(content->x()));
    startY = static_cast<int>(std::lround(content->y()));
    pressPoint = stagePoint;
    tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    tools::CursorController::hideCursor();
    platform::Event drag(START_DRAG);
    dispatchEvent(drag);
}

}  // namespace puzzleAdventure::minigames::doorLock
