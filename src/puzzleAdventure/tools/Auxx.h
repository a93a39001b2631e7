#pragma once
// Small helpers the game shares: time text, frame labels, display trees,
// bitmap limits, random numbers and delayed calls that stand still during a pause.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "puzzleAdventure/tools/GameTimer.h"
#include "sdk/data/TimeSimple.h"
#include "sdk/data/Xml.h"

namespace puzzleAdventure::tools {

class Auxx {
public:
    static constexpr double RADIANS_TO_DEGREES = 57.29578;
    static constexpr unsigned MAX_BITMAP_DIMENSION = 8191;
    static constexpr unsigned MAX_BITMAP_SIZE = 16777215;

    /// "HH:MM:SS", each unit with a leading 0 below 10; a missing time throws std::runtime_error.
    static std::string formatTime(const sdk::data::TimeSimple* time);

    /// Frame (from 1) of the first label of that name; −1 when none.
    static int getIndexFrameByLabel(const platform::MovieClip& clip, const std::string& label);
    /// A whole number (sign allowed, within ±100000) and nothing else; none otherwise.
    static std::optional<int> wholeNumber(const std::string& text);
    /// For the last label of that name: the frame before the next label, or the last frame; −1 when none.
    static int getLastFrameWithLabel(const platform::MovieClip& clip, const std::string& label);
    /// Stops (or plays) every timeline clip of the tree, depth first; a missing container is ignored.
    static void setAllChildrenStoped(platform::DisplayObject* container, bool stop = true);
    /// Children named prefix + first, prefix + first + 1, … up to the first missing number.
    static std::vector<std::shared_ptr<platform::DisplayObject>> findDisplayObjectsByName(
        const platform::DisplayObjectContainer& container, const std::string& prefix, int first = 0);
    /// False for a 0 side, a side above 8191 or an area above 16777215.
    static bool areProperBitmapParams(double width, double height);

    /// An integer between the bounds, nearest to max − r·(max − min); a when a equals b.
    static double GetRndNumberFromRange(double a, double b);
    /// Calls `fn` after `ms` of game time; at once (and no timer) for 0. The returned timer may be stopped.
    static std::shared_ptr<GameTimer> callFunctionAfterInterval(std::function<void()> fn, double ms);
    /// A new record giving the pointer press the sound "button_mouse_click" (button sounds, type 4).
    static platform::Value getDefaultButtonEventSoundList();
    /// Whether a stage point lies on the object's drawn shape and on a pixel of it that is not transparent.
    static bool checkHitTest(const platform::DisplayObject& object, platform::Point stagePoint);

    /// The framework's text setter: a blank for "", URL-unescaped, the field's first format kept.
    static void setText(platform::TextField& field, const std::string& text);
    /// Shows the pieces after each separator (the lead-in dropped), alternately bold
    /// and size 20; a text without the separator goes through `setText` unchanged.
    static void insertFormatting(platform::TextField& field, const std::string& text, const std::string& separator);

    /// A running game exists and has not finished.
    static bool isInGame();
    /// The general record's key of the game-complete flag (the profile record's own).
    static constexpr const char* GAME_COMPLETE_KEY = "gcoml";
    /// Whether the current profile finished the base game; every failure reads false.
    /// The probes name the store they read and leave the record store's current store alone.
    static bool isGameComplete();
    static bool isExtraGameComplete();
    /// Whether the current profile has a record of the Brimwald chapter.
    static bool isExtraSaves();

    /// The guide layout document stored under "strategyGuide"; none when absent.
    static std::shared_ptr<sdk::data::Xml> getStrategyGuideXML();
    /// Pages and paragraphs a page read from "strategyGuideStrings" at most; the rest is left out.
    static constexpr int MAX_GUIDE_PAGES = 500;
    static constexpr int MAX_GUIDE_PARAGRAPHS = 200;
    /// A `book` of `CONTENTS` and `PAGE_0`, `PAGE_1`, … built from "strategyGuideStrings": each
    /// page's `title` and one `li` a paragraph of all its lists, holding the paragraph's nodes.
    static std::shared_ptr<sdk::data::Xml> getStrategyGuideStringsXML();
    /// "CONTENTS", then one "PAGE_k" per page of every chapter.
    static std::vector<std::string> getStrategyGuidePages();
};

/// Cuts a list into consecutive batches of n; an empty list gives one empty batch.
template <class T>
std::vector<std::vector<T>> splitArray(const std::vector<T>& list, std::size_t n) {
    std::vector<std::vector<T>> batches;
    if (list.empty() || n == 0) return {list};
    for (std::size_t i = 0; i < list.size(); i += n)
        batches.emplace_back(list.begin() + i, list.begin() + std::min(list.size(), i + n));
    return batches;
}

/// Throws std::runtime_error("assertion error: " + text) when the pointer is null.
void assertNotNull(const void* value, const std::string& text);

}  // namespace puzzleAdventure::tools
