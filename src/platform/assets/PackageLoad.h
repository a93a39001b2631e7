#pragma once
// A package read on a thread of its own, so that a slow disk never holds up a frame.
// [X] the file's reading, unpacking and manifest on the reading thread; nothing else runs there
// [X] the package, or the reading's error, handed to whoever takes it (on the main thread)
// [X] the file's size for the progress report
// [ ] cancelling a read: it runs to its end; what it made is let go with the handle
// The reading thread touches no game state: it makes a package nobody else sees until taken.

#include <cstdint>
#include <future>
#include <memory>
#include <string>

namespace platform {

class AssetPackage;

class PackageLoad {
public:
    /// Starts reading `path` (as AssetPackage::load takes it, a "?query" ignored).
    explicit PackageLoad(std::string path);
    /// Waits for a read still running: its thread never outlives the handle.
    ~PackageLoad();
    PackageLoad(const PackageLoad&) = delete;
    PackageLoad& operator=(const PackageLoad&) = delete;

    /// Whether the read has ended (take() no longer waits).
    bool ready() const;
    /// Waits for the end of the read; the package, or rethrows its error (PackageError and
    /// the like). Once only.
    std::shared_ptr<AssetPackage> take();
    /// The file's size in bytes, 1 when unknown (a folder); valid once ready.
    double fileSize() const { return fileSize_; }

private:
    std::future<std::shared_ptr<AssetPackage>> result_;
    double fileSize_ = 1;
};

}  // namespace platform
