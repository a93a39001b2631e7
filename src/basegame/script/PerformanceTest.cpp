/*
 * Measures the frame rate of an open room to find the clips that slow it down, writing its results
 * through the host. It first samples the whole room; while the rate stays low it hides one
 * candidate clip per room reload and samples again. The position in that sequence, the rates and
 * the heavy names live in the counters, held by reference, so that an object built after a reload
 * can resume from them. Long item animations are then played one after another, each sample's
 * callback starting the next, before the verdict is written.
 */
#include "basegame/script/PerformanceTest.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/time/TimeSource.h"
#include "puzzleAdventure/items/StatedItem.h"
#include "puzzleAdventure/locations/LocationBase.h"
#include "puzzleAdventure/locations/LocationViewBase.h"
#include "puzzleAdventure/tools/FPSTest.h"
#include "sdk/managers/AnimationMgr.h"

namespace basegame::script {

using platform::MovieClip;

PerformanceTest::PerformanceTest(const std::shared_ptr<puzzleAdventure::locations::LocationViewBase>& view,
                                 Counters& counters, Host host)
    : counters_(counters), host_(std::move(host)) {
    auto* location = view ? view->getParams() : nullptr;
    locationMov_ = view ? view->getLocationMov() : nullptr;
    if (!location || !locationMov_) {
        LogError("The location audit needs an open location with a room clip; it does nothing.");
        return;
    }
    id_ = location->getId();
    std::vector<const platform::DisplayObject*> itemClips;
    // Item clips are gathered before the room's children are walked, so that the candidates can
    // exclude them. Items with a long enough animation are tested separately in the stated phase.
    for (const auto& item : location->getItemsArrInstant()) {
        if (item->content()) itemClips.push_back(item->content().get());
        auto* stated = dynamic_cast<puzzleAdventure::items::StatedItem*>(item.get());
        auto clip = stated ? std::dynamic_pointer_cast<MovieClip>(stated->content()) : nullptr;
        if (clip && clip->totalFrames() > STATED_ITEM_FRAMES) statedClips_.push_back(clip);
    }
    // The room clip's own animated children, item clips left out.
    for (const auto& child : locationMov_->children())
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child);
            clip && std::find(itemClips.begin(), itemClips.end(), clip.get()) == itemClips.end())
            candidates_.push_back(clip);
    run();
}

// The sample callbacks capture a raw pointer to this object, so its samplers are cleaned up and
// released with it.
PerformanceTest::~PerformanceTest() { clean(); }

void PerformanceTest::clean() {
    if (sampler_) sampler_->clean();
    sampler_.reset();
    retired_.reset();
    candidates_.clear();
    statedClips_.clear();
    statedRates_.clear();
}

void PerformanceTest::sample(int seconds, std::function<void(unsigned)> result) {
    // The sampler that reports may be the one running: it lives on until the next sample.
    retired_ = std::move(sampler_);
    sampler_ = std::make_shared<puzzleAdventure::tools::FPSTest>(locationMov_, std::move(result), std::max(seconds, 0));
}

void PerformanceTest::run() {
    int longest = 0;
    for (const auto& clip : candidates_)
        if (clip->visible()) longest = std::max(longest, clip->totalFrames());
    // The sample lasts about one pass of the longest visible candidate, rounded to whole seconds;
    // with no visible candidate it is 0.
    const int seconds = static_cast<int>(std::lround(longest / static_cast<double>(GAME_FPS)));
    if (counters_.countTest == 0) {
        host_.write("---------- " + id_ + " ----------");
        counters_.heavyTest = false;
        sample(seconds, [this](unsigned rate) {
            host_.write("CURRENT FPS : " + std::to_string(rate));
            afterClipSample(rate);
        });
        return;
    }
    // Step 0 is the untouched room, so step 1 hides candidate 0 and step 3 hides candidate 2.
    const std::size_t at = static_cast<std::size_t>(counters_.countTest - 1);
    if (at >= candidates_.size()) {
        afterClipSample(0);
        return;
    }
    auto hidden = candidates_[at];
    hidden->setVisible(false);
    sample(seconds, [this, hidden](unsigned rate) {
        host_.write("CURRENT FPS WITHOUT ITEM " + quoted(hidden->name()) + " : " + std::to_string(rate));
        // The comparison is with the sample taken just before, since this rate is appended only in
        // afterClipSample. After 12, a rate of 15 lists the hidden clip; a following 14 does not
        // list the next one.
        if (!counters_.rates.empty() && static_cast<int>(rate) > counters_.rates.back())
            counters_.dataHeavyAnim.push_back(hidden->name());
        afterClipSample(rate);
    });
}

void PerformanceTest::afterClipSample(unsigned rate) {
    counters_.rates.push_back(static_cast<int>(rate));
    if (static_cast<int>(rate) > SLOW_FPS) {
        statedPhase(0);
        return;
    }
    // With three candidates the reloads happen at counts 0, 1 and 2, giving four samples in all;
    // at count 3 the code falls through to the combined test. The counter must be raised before
    // the reload, or the same step would be repeated.
    if (counters_.countTest < static_cast<int>(candidates_.size())) {
        ++counters_.countTest;
        host_.reloadLocation(id_);
        return;
    }
    // Every clip tried: the heavy ones hidden together.
    counters_.heavyTest = true;
    hideHeavy();
    std::string names;
    for (const auto& name : counters_.dataHeavyAnim) names += quoted(name) + ", ";
    sample(1, [this, names](unsigned heavyRate) {
        host_.write("CURRENT FPS WITHOUT HEAVY ITEMS : " + names + " : " + std::to_string(heavyRate));
        statedPhase(0);
    });
}

// Matches by name because the list holds only names, which still apply to clips of a reloaded
// room. Candidates sharing a listed name are all hidden.
void PerformanceTest::hideHeavy() {
    for (const auto& clip : candidates_)
        if (std::find(counters_.dataHeavyAnim.begin(), counters_.dataHeavyAnim.end(), clip->name()) !=
            counters_.dataHeavyAnim.end())
            clip->setVisible(false);
}

void PerformanceTest::statedPhase(std::size_t index) {
    if (index >= statedClips_.size()) {
        finish();
        return;
    }
    hideHeavy();
    auto clip = statedClips_[index];
    // The animation's end handler holds the clip weakly, so it does not keep the clip alive by
    // itself; if the clip still exists, it is put back on frame 1.
    std::weak_ptr<MovieClip> weak = clip;
    sdk::managers::AnimationMgr::GetInstance().Play(
        clip, platform::record({{"frames", "1.." + std::to_string(clip->totalFrames())}}), [weak](const auto&) {
            if (auto played = weak.lock()) played->gotoAndStop(1);
        });
    const int seconds = static_cast<int>(std::lround(clip->totalFrames() / static_cast<double>(GAME_FPS)));
    sample(seconds, [this, clip, index](unsigned rate) {
        host_.write("FPS WITH STATED ITEM " + quoted(clip->name()) + " : " + std::to_string(rate));
        // Here a drop marks the clip as heavy, because the clip was added to the load rather than
        // removed. Rates of 40, 35 and 38 list only the second clip; the first has nothing to be
        // compared with.
        if (!statedRates_.empty() && static_cast<int>(rate) < statedRates_.back())
            counters_.dataHeavyAnim.push_back(clip->name());
        statedRates_.push_back(static_cast<int>(rate));
        statedPhase(index + 1);
    });
}

// The list holds names from both the hiding steps and the stated phase, so one entry from either
// is enough for the heavy verdict.
void PerformanceTest::finish() {
    std::string lines;
    for (const auto& name : counters_.dataHeavyAnim) lines += "HEAVY MOVIE CLIPS : " + name + "\n";
    lines += counters_.dataHeavyAnim.empty() ? "LOCATION SUCCESS\n" : "LOCATION HAS HEAVY ANIMATIONS\n";
    lines += "--------------------";
    host_.write(lines);
    sampler_.reset();
    // Copied so that the delayed call does not reach the host through this object; an empty
    // function ends the sequence here.
    auto next = host_.nextLocation;
    platform::callLater(
        2000,
        [next] {
            if (next) next();
        },
        lifetime());
}

}  // namespace basegame::script
