/*
 * Runs a level's logic without a running game: makeRoom draws its clips from the level tables,
 * FakeHost builds a level on that room, and FakeServices supplies the clock. A test makes a
 * FakeHost from a room, calls start, works on the level it returns and moves time with
 * services.advance. What the level asked for is then read from the host's counters and lists.
 */
#pragma once
// The final game's room for tests: "grid" with the 64 drop areas at their cells' drawing points
// (squares of two cells) and every mirror clip (a "hitMirror" square of the diamond's size), the
// lamp containers, "coverMask" and "finalLevelAnim"; and a host whose delayed calls run when the
// test says so.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Brimwald/script/minigames/finalgame/game/FinalGameHost.h"
#include "Brimwald/script/minigames/finalgame/game/GameLogic.h"
#include "Brimwald/script/minigames/finalgame/game/fieldobj/Mirror.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Timeline.h"
#include "puzzleAdventure/minigames/MinigameServices.h"
#include "puzzleAdventure/tools/PropertyChanger.h"

namespace finalgameTest {

namespace fg = Brimwald::script::minigames::finalgame;

inline std::shared_ptr<platform::MovieClip> framedClip(int frames, const std::string& name) {
    auto timeline = std::make_shared<platform::TimelineData>();
    timeline->totalFrames = frames;
    auto clip = std::make_shared<platform::MovieClip>(timeline);
    clip->setName(name);
    return clip;
}

// The rectangle is centred on the shape's own origin, so its position is its middle; half is half
// the side.
inline std::shared_ptr<platform::Shape> square(double half, const std::string& name) {
    auto shape = std::make_shared<platform::Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0xFFFFFF);
    shape->graphics().drawRect(-half, -half, 2 * half, 2 * half);
    shape->graphics().endFill();
    return shape;
}

inline std::shared_ptr<platform::MovieClip> makeRoom() {
    auto room = framedClip(1, "room");
    room->addChild(framedClip(3, "coverMask"));
    room->addChild(framedClip(5, "finalLevelAnim"));
    auto grid = framedClip(1, "grid");
    grid->setPosition(fg::GameLogicLevel::CANVAS_X, fg::GameLogicLevel::CANVAS_Y);
    for (int k = 0; k < 64; ++k) {
        auto area = square(21.25, "d" + std::to_string(k));
        const fg::Vector2D cell = fg::DraggedBarrier::calcPosByIndex(k);
        // The cell's first coordinate runs down and its second across, so they change places here:
        // cell {3, 5} is drawn at x 106.25, y 63.75.
        area->setPosition(21.25 * cell.y, 21.25 * cell.x);
        grid->addChild(area);
    }
    for (int level = 1; level <= 3; ++level)
        for (const auto& row : fg::GameLogicLevel::table(level).mirrors) {
            // A clip named in the tables of several levels is added once, so that a lookup by name
            // meets a single clip.
            if (grid->getChildByName(row.clip)) continue;
            auto clip = framedClip(1, row.clip);
            // The side is 106.25, five cells of 21.25.
            clip->addChild(square(53.125, "hitMirror"));
            grid->addChild(clip);
        }
    room->addChild(grid);
    for (int level = 1; level <= 3; ++level) {
        const auto& table = fg::GameLogicLevel::table(level);
        auto box = framedClip(1, table.container);
        for (const auto& lamp : table.lamps) box->addChild(framedClip(2, lamp.clip));
        room->addChild(box);
    }
    return room;
}

// The null and false answers stand for no panel, no profile and no running game.
class FakeServices : public puzzleAdventure::minigames::MinigameServices, public platform::Trackable {
public:
    std::shared_ptr<puzzleAdventure::locations::LocationBase> room(const std::string&) const override { return {}; }
    puzzleAdventure::gamePanel::GamePanelLogic* panel() const override { return nullptr; }
    Sound playSound(const std::string& id) override {
        sounds.push_back(id);
        return {};
    }
    puzzleAdventure::data::FullSave* profile() const override { return nullptr; }
    void addAchievement(int) override {}
    bool awardShowing() const override { return false; }
    void reportGameEvent(const std::string&, const std::optional<std::string>&) override {}
    bool gameRunning() const override { return false; }
    // The due time is absolute: 500 ms asked for at 200 falls due at 700. The guard is only
    // watched, so a waiting call does not keep its owner alive.
    void callLater(double delayMs, std::function<void()> fn, const platform::Lifetime& guard) override {
        later.push_back({now + delayMs, std::move(fn), guard.watch()});
    }
    puzzleAdventure::tools::PropertyChanger& tweens() override {
        return puzzleAdventure::tools::PropertyChanger::getInstance();
    }
    /// Moves the clock on, running the calls that fall due and whose guard lives.
    void advance(double ms) {
        // The clock jumps to the end before anything runs. A call due at 500 that runs in
        // advance(1000) and asks for 500 ms more gets 1500, so it waits for the next advance.
        now += ms;
        for (size_t i = 0; i < later.size();) {
            if (later[i].due <= now) {
                // The call leaves the list before it runs, because it may queue another and move
                // the vector's storage. The search then starts again from the front; due calls run
                // in list order, not by due time.
                auto call = std::move(later[i]);
                later.erase(later.begin() + static_cast<long>(i));
                if (!call.guard.expired()) call.fn();
                i = 0;
            } else {
                ++i;
            }
        }
    }

    struct Later {
        double due;
        std::function<void()> fn;
        std::weak_ptr<const void> guard;
    };
    std::vector<Later> later;
    std::vector<std::string> sounds;
    double now = 0;
};

/// A host that builds the levels as the minigame does, counts what it is asked and, at the end,
/// takes the level down at once as the minigame's closing does.
class FakeHost : public fg::FinalGameHost {
public:
    explicit FakeHost(std::shared_ptr<platform::MovieClip> r) : room_(std::move(r)) {}
    void setLevel(int value) override { level_ = value; }
    int level() const override { return level_; }
    void startSecondLevel() override { start(2); }
    void startThirdLevel() override { start(3); }
    void showLevelContent(int level, bool show) override {
        shows.push_back((show ? "+" : "-") + std::to_string(level));
    }
    void theEnd() override {
        ++ends;
        // The member is emptied first, so logic() is already null while destroy runs, and a second
        // call counts again but finds no level.
        if (auto logic = std::move(logic_)) logic->destroy();
    }
    std::shared_ptr<platform::DisplayObjectContainer> room() const override { return room_; }
    void playLevelAnim() override { ++anims; }
    puzzleAdventure::minigames::MinigameServices* hostServices() override { return &services; }

    // Any number but 2 or 3 gives the first level. The reference holds until the next start or
    // theEnd; level_ is not set here.
    fg::GameLogicLevel& start(int number) {
        switch (number) {
            case 2: logic_ = std::make_shared<fg::GameLogicSecondLevel>(*this); break;
            case 3: logic_ = std::make_shared<fg::GameLogicThirdLevel>(*this); break;
            default: logic_ = std::make_shared<fg::GameLogicFirstLevel>(*this); break;
        }
        // init comes after the assignment, so logic() already answers with the new level while it
        // sets itself up.
        logic_->init(room_);
        return *logic_;
    }
    fg::GameLogicLevel* logic() const { return logic_.get(); }

    // Declared before logic_, so a level still held when the host goes is released while the
    // services exist.
    FakeServices services;
    std::vector<std::string> shows;
    int ends = 0, anims = 0;

private:
    std::shared_ptr<platform::MovieClip> room_;
    std::shared_ptr<fg::GameLogicLevel> logic_;
    int level_ = 1;
};

}  // namespace finalgameTest
