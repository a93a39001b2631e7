#pragma once
// The location's record: the profile's entry for it, or in free mode one registered nowhere;
// read once its items are loaded and written, with the profile's, as it closes. Each location
// owns one, made with it; the kind of record is the location's `getNewSave`.

#include <memory>

namespace puzzleAdventure::data {
class LocationData;
}

namespace puzzleAdventure::locations {

class LocationBase;

class LocationRecord {
public:
    explicit LocationRecord(LocationBase& location);
    ~LocationRecord();
    LocationRecord(const LocationRecord&) = delete;
    LocationRecord& operator=(const LocationRecord&) = delete;

    /// Takes the location's record: in free mode a fresh one, else the current profile's
    /// (registered there under the location's id on first use); none without a profile.
    void initLocationSave(bool freeMode);
    data::LocationData* data() const { return save_; }
    /// The items are loaded: the record gives them their states (not in free mode).
    void read();
    /// The profile and this record are written in one transaction as the location closes.
    void saveWithProfile();
    /// The record is a minigame's, and solved.
    bool solved() const;
    void drop();

private:
    LocationBase& location_;
    data::LocationData* save_ = nullptr;
    std::unique_ptr<data::LocationData> freeSave_;  // free mode: a record registered nowhere
};

}  // namespace puzzleAdventure::locations
