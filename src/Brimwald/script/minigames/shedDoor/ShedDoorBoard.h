#pragma once
// The shed door's board as numbers: sixteen tiles row by row, each showing one of ten
// pictures. A centre tile turns its ring of eight one place clockwise; the four key pictures
// in the centre win.

#include <array>

namespace Brimwald::script::minigames::shedDoor {

constexpr int TILES_VLUE = 16;
constexpr int RING = 8;
constexpr int PICTURES = 10;
using Board = std::array<int, TILES_VLUE>;

/// The centre tiles, in the order their index (0..3) names them.
constexpr std::array<int, 4> ACTIVE_TILES = {5, 6, 9, 10};
constexpr Board START_POSITION = {7, 1, 3, 5, 10, 2, 9, 4, 3, 5, 1, 6, 6, 2, 4, 8};
constexpr std::array<int, 4> FIN_POSITION = {7, 8, 9, 10};
/// Each centre tile's ring, clockwise from its top left corner.
constexpr std::array<std::array<int, RING>, 4> RELATIONSHIP = {{
    {0, 1, 2, 6, 10, 9, 8, 4},
    {1, 2, 3, 7, 11, 10, 9, 5},
    {4, 5, 6, 10, 14, 13, 12, 8},
    {5, 6, 7, 11, 15, 14, 13, 9},
}};

/// Every picture of the ring one place on; the last wraps to the first place.
constexpr Board turnRing(Board board, int ring) {
    const auto& tiles = RELATIONSHIP[static_cast<size_t>(ring)];
    const int last = board[static_cast<size_t>(tiles[RING - 1])];
    for (int k = RING - 1; k > 0; --k)
        board[static_cast<size_t>(tiles[static_cast<size_t>(k)])] =
            board[static_cast<size_t>(tiles[static_cast<size_t>(k - 1)])];
    board[static_cast<size_t>(tiles[0])] = last;
    return board;
}

constexpr bool isKey(int frame) {
    for (int f : FIN_POSITION)
        if (f == frame) return true;
    return false;
}

constexpr bool isWin(const Board& board) {
    for (int tile : ACTIVE_TILES)
        if (!isKey(board[static_cast<size_t>(tile)])) return false;
    return true;
}

/// Whether a board holds the start board's pictures, each as often.
constexpr bool isPermutationOfStart(const Board& board) {
    std::array<int, PICTURES + 1> counts{};
    for (int f : START_POSITION) ++counts[static_cast<size_t>(f)];
    for (int f : board) {
        if (f < 1 || f > PICTURES) return false;
        --counts[static_cast<size_t>(f)];
    }
    for (int c : counts)
        if (c != 0) return false;
    return true;
}

}  // namespace Brimwald::script::minigames::shedDoor
