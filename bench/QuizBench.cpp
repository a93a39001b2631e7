// The end quiz's frame, reached in the real game as a player reaches it (sample content, fresh
// user data, a fake clock): the story ended, the outro played, Yes to the question, the first
// question up on its panel over the backdrop, the free-mode panel hidden. Per iteration the game's
// frame tick runs and the quiz's scene is drawn into a layout-sized frame; beside it, the same
// picture drawn with cairo alone (its floor: the shapes filled and stroked anew, the texts laid
// out once beforehand). The target is at most 1.3 times the floor.
// Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameContainer.h"
#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "puzzleAdventure/minigames/quiz/QuizMG.h"
#include "sdk/ui/WindowBase.h"

namespace {

using bench::StartedGame;
using puzzleAdventure::minigames::quiz::QuizMG;

// The package's places (content/sample/packages/.../quiz/package.xml), in the picture "room".
constexpr double kFieldX = 240, kFieldY = 140;

/// The quiz's scene with its first question up, or null when the game does not get there.
std::shared_ptr<platform::DisplayObject> openQuiz(StartedGame& game) {
    if (!game.reachMenu() || !game.reachRoom()) return nullptr;
    GameContainer* window = game.root().gameContainer();
    if (!window) return nullptr;
    // As the story's final location ends it: the outro, then the question whether to play.
    window->endStory();
    bool asked = false;
    for (int waited = 0; waited < 40000 && !asked; waited += 100) {
        game.runtime().advance(100);
        asked = window->getQuizPrompt() && game.runtime().stage().findByPath("root.game.ConfirmDlgYesNo.btnClose0.hit");
    }
    if (!asked) return nullptr;
    game.runtime().advance(600);
    if (!game.clickNode("root.game.ConfirmDlgYesNo.btnClose0.hit")) return nullptr;
    for (int waited = 0; waited < 20000; waited += 100) {
        game.runtime().advance(100);
        QuizMG* quiz = window->getQuiz();
        auto scene = quiz && quiz->getView() ? quiz->getView()->content() : nullptr;
        if (scene && scene->stage() && game.runtime().stage().findByPath("root.game.mgQuiz.room.gameField.closeBtn")) {
            game.runtime().advance(1000);
            return scene;
        }
    }
    return nullptr;
}

void BM_QuizFrame_renderer(benchmark::State& state) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-quiz-bench");
    auto scene = openQuiz(game);
    if (!scene) {
        state.SkipWithError("the quiz did not open");
        return;
    }
    bench::timeFrames(state, game, *scene);
}

// The quiz's picture with cairo alone, in the scene's coordinates (the picture moved 128 to the
// left from the art space into the layout).
class RawQuiz {
public:
    RawQuiz() : c_(bench::kFrameWidth, bench::kFrameHeight) {
        caption_ = c_.label("Story quiz", 32, true, 760, 0xf2c14e);
        question_ = c_.label("Who wrote the letter?", 24, false, 760);
        left_ = c_.leftLabel("The gardener", 20, false);
        right_ = c_.leftLabel("The owner", 20, false);
        hint_ = c_.label("Choose the right answer.", 16, false, 760, 0xd8c7a0);
        close_ = c_.label("CLOSE", 18, false, 200);
    }

    void drawFrame() {
        namespace P = bench::raw;
        cairo_t* cr = c_.begin();
        cairo_translate(cr, -QuizMG::SHIFT_X, 0);
        cairo_rectangle(cr, 0, -16, 1280, 800);
        P::fill(cr, 0x2b1d3a);
        cairo_translate(cr, kFieldX, kFieldY);
        P::roundRect(cr, 0, 0, 800, 480, 16);
        P::fillStroke(cr, 0x3b2a4f, 0xf2c14e, 3);
        P::show(cr, caption_, 20, 20);
        P::show(cr, question_, 20, 110);
        P::show(cr, left_, 80, 244);
        P::show(cr, right_, 460, 244);
        // The two answers' buttons, unchecked, each with its hit area over its text.
        for (double x : {40.0, 420.0}) {
            P::circle(cr, x + 16, 240 + 16, 15);
            P::fillStroke(cr, 0x3a6ea5, 0x1d3752, 2);
            cairo_rectangle(cr, x, 240, 340, 60);
            P::fill(cr, 0x000000, 0.01);
        }
        P::show(cr, hint_, 20, 340);
        P::roundRect(cr, 300, 400, 200, 50, 10);
        P::fillStroke(cr, 0x7a3a3a, 0x2b1c1c, 2);
        P::show(cr, close_, 300, 412);
        cairo_rectangle(cr, 300, 400, 200, 50);
        P::fill(cr, 0x000000, 0.01);
        c_.end(cr);
    }
    const unsigned char* pixels() const { return c_.pixels(); }

private:
    bench::raw::Canvas c_;
    bench::raw::Label caption_, question_, left_, right_, hint_, close_;
};

void BM_QuizFrame_raw_cairo(benchmark::State& state) {
    RawQuiz raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_QuizFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuizFrame_raw_cairo)->Unit(benchmark::kMillisecond);
