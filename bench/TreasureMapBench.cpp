// The treasure map minigame's frame, open over the pit in the real game (sample content, fresh
// user data, a fake clock): its pieces laid and its dice out of the chest, the board in play
// with its 53 tiles, the five dice, the token on green 1, the three monsters, the start button
// and the way back. Per iteration the game's frame tick runs and the scene is drawn into a
// layout-sized frame; beside it, the same picture drawn with cairo alone (its floor: the shapes
// filled and stroked anew, the texts laid out once beforehand). The target is at most 1.3 times
// the floor. A second case measures frames of a run: the token walking its tiles, the visited
// ones lit. Counters: `tick_ms` and `draw_ms`, the mean of each half of the renderer's frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MinigameFrame.h"
#include "MinigameRaw.h"
#include "puzzleAdventure/data/LocationData.h"
#include "puzzleAdventure/data/SerializeableData.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapLayout.h"
#include "puzzleAdventure/minigames/treasureMap/TreasureMapMG.h"

namespace {

using namespace bench::raw;

using bench::StartedGame;
namespace tmap = puzzleAdventure::minigames::treasureMap;

// The art's places (scripts/sample_treasure_map.py): the tiles' rows, the dice's slots, the
// monsters' mouths, the start button, the chest and the way back, in the room clip.
constexpr int kTile = 40, kPitch = 52, kRow = 11, kLeft = 80;
constexpr int kGreenY[3] = {90, 160, 230};
constexpr int kRedY = 320, kYellowY = 400;
constexpr int kSlotY = 478, kSlotX = 90, kSlotPitch = 100, kDie = 70;
constexpr double kMouths[3][2] = {{770, 235}, {820, 320}, {800, 415}};
constexpr unsigned kTrack[3] = {0x229954, 0xc0392b, 0xd4ac0d};
constexpr unsigned kDice[5] = {0x2471a3, 0x7d3c98, 0x17a589, 0xca6f1e, 0x5d6d7e};

std::pair<double, double> tilePlace(int track, int k) {
    if (track == 0) {
        int row = (k - 1) / kRow, i = (k - 1) % kRow;
        if (row % 2) i = kRow - 1 - i;
        return {kLeft + kPitch * i, kGreenY[row]};
    }
    return {kLeft + kPitch * (k - 1), track == 1 ? kRedY : kYellowY};
}

/// The game on the treasure map in play: its scene clip, or null when it does not get there.
std::shared_ptr<platform::DisplayObject> openMap(StartedGame& game) {
    bench::Opening o;
    o.id = "mgTreasureMap";
    o.prepare = [](puzzleAdventure::locations::LocationBase& mg) {
        if (!bench::containersFilled(mg)) return false;
        const std::pair<const char*, int> finals[] = {{"map", 1},           {"mapAnim", 2},       {"diceAnim", 2},
                                                      {"map0Container", 2}, {"map1Container", 2}, {"map2Container", 2},
                                                      {"map3Container", 2}, {"map4Container", 2}, {"cacheMaps", 5}};
        for (const auto& [name, state] : finals)
            if (auto item = std::dynamic_pointer_cast<puzzleAdventure::items::StatedItem>(mg.getItem(name)))
                if (auto* data = dynamic_cast<puzzleAdventure::data::StatedItemData*>(item->getSaveData()))
                    data->setState(state);
        return true;
    };
    return bench::openMinigame(game, o).scene;
}

void runFrames(benchmark::State& state, bool running) {
    StartedGame game(std::filesystem::temp_directory_path() / "hopa-treasuremap-bench");
    auto scene = openMap(game);
    auto mg = std::dynamic_pointer_cast<tmap::TreasureMapMG>(
        puzzleAdventure::locations::GameFlowMgr::getInstance().getActiveRoom());
    if (!scene || !mg || mg->dices.size() != tmap::DICES || !mg->getStartButton() || !mg->getStartButton()->visible()) {
        state.SkipWithError("the treasure map did not open in play");
        return;
    }
    bench::timeFrames(state, game, *scene, [&] {
        // A run lasts about eight seconds; a new one starts once the board has reset.
        if (running && !mg->isRunning()) mg->onStartClick();
    });
}

void BM_TreasureMapFrame_renderer(benchmark::State& state) { runFrames(state, false); }
void BM_TreasureMapRunFrame_renderer(benchmark::State& state) { runFrames(state, true); }

// The board's picture with cairo alone, in the scene's coordinates (drawn for 1280 x 800, the
// layout's window starting at 128, 32, where its room stands).
class RawMap {
public:
    RawMap() : p_(bench::kFrameWidth, bench::kFrameHeight) {
        for (int n = 1; n <= tmap::TILES_GREEN_COUNT; ++n)
            numbers_.push_back(p_.label(std::to_string(n), 14, true, kTile));
        const char letters[] = {'G', 'R', 'Y'};
        for (const auto& j : tmap::NEXT_TILES)
            badges_.push_back(p_.label("\u2192" + std::string(1, letters[j.targetType]) + std::to_string(j.targetIndex),
                                       12, true, 44, 0x1b1d20));
        for (int i = 0; i < tmap::DICES; ++i) {
            values_.push_back(p_.label(std::to_string(tmap::DICES_START[i][0]), 34, true, kDie));
            others_.push_back(p_.label("\u21bb " + std::to_string(tmap::DICES_START[i][1]), 12, false, kDie, 0xe8e8e8));
            slots_.push_back(p_.label(std::to_string(i + 1) + ".", 12, true, 40, 0xc8a96e));
        }
        start_ = p_.label("START", 24, true, 200);
        startMark_ = p_.label("\u25b6", 14, true, 60, 0x1b1d20);
        goal_ = p_.label("\u2605", 16, true, 60, 0x6e2c00);
        count_ = p_.label("\u25a6 5 / 5", 18, true, 220, 0xf2c14e);
        back_ = p_.label("Back", 15, true, 90);
    }

    void drawFrame() {
        namespace P = bench::raw;
        cairo_t* cr = p_.begin();
        P::dim(cr);
        P::roundRect(cr, 10, 10, 1004, 610, 16);
        P::fillStroke(cr, 0x3b2f25, 0xc8a96e, 4);
        P::roundRect(cr, 30, 60, 700, 380, 10);
        P::fillStroke(cr, 0xe8d8a8, 0x8a6a3a, 3);
        // The five pieces over the parchment.
        const double strip = 700 / 5.0;
        for (int k = 0; k < 5; ++k) {
            const double x = 33 + strip * k;
            cairo_rectangle(cr, x, 60, strip - 6, 380);
            P::fillStroke(cr, 0xe8d8a8, 0x8a6a3a, 2);
        }
        P::show(cr, count_, 750, 120);
        for (int track = 0; track < tmap::TRACKS; ++track)
            for (int k = 1; k <= tmap::TRACK_LENGTHS[track]; ++k) {
                const auto [x, y] = tilePlace(track, k);
                P::roundRect(cr, x - kTile / 2, y - kTile / 2, kTile, kTile, 6);
                P::fillStroke(cr, kTrack[track], 0x1b1d20, 2);
                P::show(cr, numbers_[k - 1], x - kTile / 2, y - 10);
                for (size_t j = 0; j < tmap::NEXT_TILES.size(); ++j)
                    if (tmap::NEXT_TILES[j].type == track && tmap::NEXT_TILES[j].index == k) {
                        P::roundRect(cr, x - 22, y - 38, 44, 16, 4);
                        P::fillStroke(cr, kTrack[tmap::NEXT_TILES[j].targetType], 0x1b1d20, 1);
                        P::show(cr, badges_[j], x - 22, y - 38);
                    }
            }
        P::show(cr, startMark_, kLeft - 30, kGreenY[0] - 38);
        const auto [gx, gy] = tilePlace(0, tmap::TILES_GREEN_COUNT);
        P::show(cr, goal_, gx - 30, gy + 22);
        for (int t = 0; t < tmap::TRACKS; ++t) {
            const double mx = kMouths[t][0], my = kMouths[t][1];
            cairo_new_path(cr);
            cairo_arc(cr, mx, my, 42, 0, 2 * M_PI);
            P::fillStroke(cr, kTrack[t], 0x1b1d20, 3);
            for (double dx : {-15.0, 15.0}) {
                cairo_arc(cr, mx + dx, my - 18, 7, 0, 2 * M_PI);
                P::fill(cr, 0xffffff);
                cairo_arc(cr, mx + dx, my - 18, 3, 0, 2 * M_PI);
                P::fill(cr, 0x000000);
            }
            P::roundRect(cr, mx - 20, my + 8, 40, 6, 3);
            P::fill(cr, 0x1b1d20);
        }
        P::roundRect(cr, 830, 510, 150, 70, 10);
        P::fillStroke(cr, 0x5a3a1b, 0xf2c14e, 3);
        for (int s = 0; s < tmap::DICES; ++s) {
            const double x = kSlotX + kSlotPitch * s;
            P::show(cr, slots_[s], x - 20, kSlotY + kDie / 2 + 2);
            P::roundRect(cr, x - kDie / 2, kSlotY - kDie / 2, kDie, kDie, 10);
            P::fillStroke(cr, kDice[s], 0xffffff, 3);
            P::show(cr, values_[s], x - kDie / 2, kSlotY - 31);
            P::show(cr, others_[s], x - kDie / 2, kSlotY + 16);
        }
        P::roundRect(cr, 540, 446, 200, 64, 12);
        P::fillStroke(cr, 0x3a6e3a, 0xf2c14e, 3);
        P::show(cr, start_, 540, 461);
        cairo_new_path(cr);
        cairo_arc(cr, kLeft, kGreenY[0], 13, 0, 2 * M_PI);
        P::fillStroke(cr, 0xffffff, 0x1b1d20, 4);
        cairo_arc(cr, kLeft, kGreenY[0], 5, 0, 2 * M_PI);
        P::fill(cr, 0xc0392b);
        P::back(cr, 330, back_, 920);
        p_.end(cr);
    }
    const unsigned char* pixels() const { return p_.pixels(); }

private:
    bench::raw::Canvas p_;
    std::vector<bench::raw::Label> numbers_, badges_, values_, others_, slots_;
    bench::raw::Label start_, startMark_, goal_, count_, back_;
};

void BM_TreasureMapFrame_raw_cairo(benchmark::State& state) {
    RawMap raw;
    bench::timeFloor(state, [&] {
        raw.drawFrame();
        return raw.pixels();
    });
}

}  // namespace

BENCHMARK(BM_TreasureMapFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreasureMapRunFrame_renderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreasureMapFrame_raw_cairo)->Unit(benchmark::kMillisecond);
