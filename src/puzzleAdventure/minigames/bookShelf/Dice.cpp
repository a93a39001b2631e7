/*
 * Keeps the die's net and its clip in step. A roll has two separate halves: startAnim() slides the
 * clip under a rolling overlay, while changeDice() turns the net and redraws the faces. rolled()
 * and isDieNet() work on nets alone and need no clip. A move count shared by startAnim() and
 * forceStopAnimation() decides whether the end of a tween still counts.
 */
#include "puzzleAdventure/minigames/bookShelf/Dice.h"

#include <set>

#include "platform/display/MovieClip.h"
#include "platform/events/InputEvents.h"
#include "puzzleAdventure/tools/CursorController.h"
#include "puzzleAdventure/tools/CursorType.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace puzzleAdventure::minigames::bookShelf {

namespace {
// Where each side stands in the net.
constexpr int FAR_R = 0, FAR_C = 1, NEAR_R = 2, NEAR_C = 1, LEFT_R = 1, LEFT_C = 0, RIGHT_R = 1, RIGHT_C = 2;

// Frame 1 is where the overlay rests while hidden; an unknown word falls back to it.
int animFrame(const std::string& direction) {
    if (direction == Dice::LEFT) return 2;
    if (direction == Dice::UP) return 3;
    if (direction == Dice::RIGHT) return 4;
    if (direction == Dice::DOWN) return 5;
    return 1;
}

// Flood fill from the start net: a net is queued only when insert() finds it new, so each is
// expanded once and the loop ends.
std::set<Net> allDieNets() {
    std::set<Net> seen{START_COMBINATION};
    std::vector<Net> open{START_COMBINATION};
    while (!open.empty()) {
        const Net net = open.back();
        open.pop_back();
        for (const char* way : {Dice::LEFT, Dice::RIGHT, Dice::UP, Dice::DOWN}) {
            const Net next = Dice::rolled(net, way);
            if (seen.insert(next).second) open.push_back(next);
        }
    }
    return seen;
}
}  // namespace

Dice::Dice(std::shared_ptr<platform::MovieClip> clip, MinigameServices& services)
    : content(std::move(clip)), services_(&services) {
    if (content) {
        anim = std::dynamic_pointer_cast<platform::MovieClip>(content->getChildByName("anim"));
        for (int i = 0; i < 4; ++i)
            if (auto border = std::dynamic_pointer_cast<platform::MovieClip>(
                    content->getChildByName("border" + std::to_string(i))))
                borders.push_back(border);
            else LogError("The die has no side \"border" + std::to_string(i) + "\"; its sides show less.");
    }
    if (anim) {
        anim->gotoAndStop(1);
        anim->setVisible(false);
    }
    restart();
    if (!content) return;
    using platform::MouseEvent;
    listeners_.push_back(content->listen(MouseEvent::ROLL_OVER, *this, [this](platform::Event&) {
        if (enable) tools::CursorController::setCursorByType(tools::CursorType::HAND_TOUCH);
    }));
    listeners_.push_back(content->listen(MouseEvent::ROLL_OUT, *this, [](platform::Event&) {
        tools::CursorController::setCursorByType(tools::CursorType::DEFAULT);
    }));
    // A click on the die itself does nothing.
    listeners_.push_back(content->listen(MouseEvent::CLICK, *this, [](platform::Event&) {}));
}

Dice::~Dice() = default;

// Four faces move round and the two on the roll's axis stay. With top 1, left 3, right 4 and
// bottom 6, a roll to the right gives top 3, right 1, bottom 4 and left 6; far and near keep their
// faces.
Net Dice::rolled(const Net& net, const std::string& direction) {
    Net out = net;
    const int top = net[1][1], bottom = net[3][1];
    const int farSide = net[FAR_R][FAR_C], nearSide = net[NEAR_R][NEAR_C];
    const int left = net[LEFT_R][LEFT_C], right = net[RIGHT_R][RIGHT_C];
    int newTop = top, newBottom = bottom;
    if (direction == UP) {
        newTop = nearSide;
        out[FAR_R][FAR_C] = top;
        out[NEAR_R][NEAR_C] = bottom;
        newBottom = farSide;
    } else if (direction == DOWN) {
        newTop = farSide;
        out[FAR_R][FAR_C] = bottom;
        out[NEAR_R][NEAR_C] = top;
        newBottom = nearSide;
    } else if (direction == RIGHT) {
        newTop = left;
        out[LEFT_R][LEFT_C] = bottom;
        out[RIGHT_R][RIGHT_C] = top;
        newBottom = right;
    } else if (direction == LEFT) {
        newTop = right;
        out[LEFT_R][LEFT_C] = top;
        out[RIGHT_R][RIGHT_C] = bottom;
        newBottom = left;
    } else {
        return net;
    }
    out[1][1] = newTop;
    out[3][1] = newBottom;
    // The bottom face stands in the net twice. Only [3][1] is read above, but isDieNet() compares
    // whole nets, so both cells must be kept equal.
    out[1][3] = newBottom;
    return out;
}

bool Dice::isDieNet(const Net& net) {
    static const std::set<Net> nets = allDieNets();
    return nets.count(net) != 0;
}

void Dice::showTop() {
    if (content) content->gotoAndStop(top(combination));
}

void Dice::changeDice(const std::string& direction) {
    const Net next = rolled(combination, direction);
    // The face coming up shows first, then the sides follow the new net.
    if (content) content->gotoAndStop(top(next));
    combination = next;
    checkBorders();
}

void Dice::checkBorders() {
    // Same order as border0 to border3; a face's number is also the frame that shows it.
    const int faces[4] = {combination[FAR_R][FAR_C], combination[NEAR_R][NEAR_C], combination[LEFT_R][LEFT_C],
                          combination[RIGHT_R][RIGHT_C]};
    for (size_t i = 0; i < borders.size() && i < 4; ++i) borders[i]->gotoAndStop(faces[i]);
}

void Dice::startAnim(double x, double y, const std::string& direction) {
    if (!content) return;
    if (anim) {
        anim->setVisible(true);
        anim->gotoAndStop(animFrame(direction));
    }
    moving_ = true;
    const unsigned move = ++move_;
    std::weak_ptr<const void> alive = lifetime().watch();
    services_->tweens().startAnimation(content, {"x", "y"}, {x, y}, MOVE_TIME, 0, [this, alive, move] {
        // The lifetime check must come first, because move_ can only be read while the die exists.
        // A tween that was stopped or followed by a newer move finds another count and sends no
        // event.
        if (alive.expired() || move != move_) return;
        stopAnim();
    });
}

void Dice::stopAnim() {
    // The die is put to rest before the event goes out, so a listener sees isMoving() false and
    // may start the next move.
    moving_ = false;
    if (anim) {
        anim->stop();
        anim->setVisible(false);
        anim->gotoAndStop(1);
    }
    platform::Event end(STOP_ANIMATION);
    dispatchEvent(end);
}

void Dice::forceStopAnimation() {
    ++move_;
    moving_ = false;
    if (content) services_->tweens().stopAnimation(content.get());
    if (anim) {
        anim->stop();
        anim->setVisible(false);
        anim->gotoAndStop(1);
    }
}

void Dice::restart() {
    combination = START_COMBINATION;
    showTop();
    checkBorders();
}

// Redraws the side faces only; the clip's own frame, which shows the top, stays as it is.
void Dice::loadGame(const Net& saved) {
    combination = saved;
    checkBorders();
}

void Dice::setVisible(bool visible) {
    if (content) content->setVisible(visible);
}

void Dice::clean() {
    borders.clear();
    // Must run while content is still held, since the tween is stopped through it.
    forceStopAnimation();
    combination = Net{};
    listeners_.clear();
    anim.reset();
    content.reset();
}

}  // namespace puzzleAdventure::minigames::bookShelf
