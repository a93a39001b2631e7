#pragma once
// The brain minigames' records: the minigame's keys and, under a key of each minigame's own,
// { "savePosition": [the y of each strip's first copy, strip 1 first] }.

#include "puzzleAdventure/data/LocationData.h"

namespace puzzleAdventure::minigames::tycoonBrain {

class BrainStripsData : public data::ActivatingMinigameData {
public:
    void setPosition(const platform::Value& position) { setData(key_, position); }
    /// Nothing when it was never stored.
    platform::Value getPosition() { return getData(key_); }
    void parseSaveData(const platform::Value& stored) override;
    const char* key() const { return key_; }

protected:
    explicit BrainStripsData(const char* key) : key_(key) {}

private:
    const char* key_;
};

class TycoonBrainData : public BrainStripsData {
public:
    TycoonBrainData() : BrainStripsData(KEY) {}

private:
    static constexpr const char* KEY = "tycoonBrainDt";
};

class ActressBrainData : public BrainStripsData {
public:
    ActressBrainData() : BrainStripsData(KEY) {}

private:
    static constexpr const char* KEY = "actressBrainDt";
};

class BoyBrainData : public BrainStripsData {
public:
    BoyBrainData() : BrainStripsData(KEY) {}

private:
    static constexpr const char* KEY = "boyBrainDt";
};

class PharmaBrainData : public BrainStripsData {
public:
    PharmaBrainData() : BrainStripsData(KEY) {}

private:
    static constexpr const char* KEY = "pharmaBrainDt";
};

}  // namespace puzzleAdventure::minigames::tycoonBrain
