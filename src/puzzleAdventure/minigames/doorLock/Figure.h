#pragma once
// One piece of the door lock over its clip, whose position is the top left corner of the
// piece's box. A press on its child "image" announces "startDrag"; a drop snaps it to the grid
// or sends it back to where its drag began (`checkPosition`). It is never shown itself.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/events/ListenerHandle.h"
#include "puzzleAdventure/minigames/doorLock/DoorLockLayout.h"
#include "sdk/core/BaseObject.h"

namespace platform {
class MovieClip;
}

namespace puzzleAdventure::minigames::doorLock {

class Figure : public sdk::core::BaseObject {
public:
    static constexpr const char* START_DRAG = "startDrag";
    static constexpr const char* IMAGE = "image";
    static constexpr int FIELD_X = doorLock::FIELD_X;
    static constexpr int FIELD_Y = doorLock::FIELD_Y;
    static constexpr int FIELD_WIDTH = doorLock::FIELD_WIDTH;
    static constexpr int FIELD_HEIGHT = doorLock::FIELD_HEIGHT;

    /// `number` 1..7 picks the squares and the start cell of `START_POSITION`.
    Figure(std::shared_ptr<platform::MovieClip> clip, std::string name, int number);
    ~Figure() override;

    /// Whether a box of `w` x `h` pixels at (x, y) sticks out of the grid by less than half a
    /// square on every side.
    static bool inside(double x, double y, double w, double h);
    /// Snaps the clip to the nearest cell when inside, else puts it back at (`startX`,
    /// `startY`); then the anchor cell follows the clip.
    void checkPosition();
    void addListeners();
    void removeListeners();
    /// A press on the piece: remembers where the drag began and announces "startDrag".
    void startDragFigure(platform::Point stagePoint);

    std::shared_ptr<platform::MovieClip> content;
    std::string nameFigure;
    int numFigure = 0;
    /// Its squares, [row, column] from the anchor cell.
    std::vector<std::array<int, 2>> aSquare;
    int square = SIZE_SQUARE;
    int figureWidth = 0, figureHight = 0;
    int widthSquares = 1, heightSquares = 1;
    double startPosX = 0, startPosY = 0;
    int startX = 0, startY = 0;
    int currentX = 0, currentY = 0;
    /// The stage point of the press that began the current drag.
    platform::Point pressPoint;

private:
    std::vector<platform::ListenerHandle> listeners_;
};

}  // namespace puzzleAdventure::minigames::doorLock
