/*
 * Loads a package on its own thread and passes the result, or the exception the load threw,
 * through a future to take().
 */
#include "platform/assets/PackageLoad.h"

#include <filesystem>

#include "platform/assets/AssetPackage.h"

namespace platform {

namespace fs = std::filesystem;

PackageLoad::PackageLoad(std::string path) {
    // The size is written before the result is set, so ready() makes it visible.
    result_ = std::async(std::launch::async, [this, path = std::move(path)] {
        // "ui.zip?v=2" becomes "ui.zip"; without a "?", rfind gives npos and substr keeps the
        // whole path.
        std::string plain = path.substr(0, path.rfind('?'));
        std::error_code ec;
        if (fs::is_regular_file(plain, ec)) {
            auto size = fs::file_size(plain, ec);
            if (!ec) fileSize_ = static_cast<double>(size);
        }
        return AssetPackage::load(path);
    });
}

PackageLoad::~PackageLoad() {
    if (result_.valid()) result_.wait();
}

bool PackageLoad::ready() const {
    // take() leaves the future invalid, so a handle already emptied also counts as ready.
    return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<AssetPackage> PackageLoad::take() { return result_.get(); }

}  // namespace platform
