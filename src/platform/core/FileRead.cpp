/*
 * Reads a whole regular file into a byte vector or a string through one shared template. The
 * checks run from cheapest to dearest: kind, size, opening, reading. The first that fails puts its
 * reason in `why` and gives nullopt.
 */
#include "platform/core/FileRead.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace platform {

namespace {

// `why` may be null; it is left untouched when the read succeeds.
void fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

template <typename Buffer>
std::optional<Buffer> readWhole(const std::string& path, std::string* why, std::uint64_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        fail(why, "no such file");
        return std::nullopt;
    }
    // Tested before the general check below so that a folder gets its own message.
    if (fs::is_directory(status)) {
        fail(why, "is a folder, not a file");
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        fail(why, "is not a regular file");
        return std::nullopt;
    }
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec) {
        fail(why, ec.message());
        return std::nullopt;
    }
    // A file of exactly `maxBytes` passes; refusing here comes before any memory is taken.
    if (size > maxBytes) {
        fail(why, "is too large (" + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes) + ")");
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        fail(why, std::strerror(errno));
        return std::nullopt;
    }
    Buffer out;
    out.resize(static_cast<std::size_t>(size));
    // An empty file skips fread, as data() may be null then, and returns an empty buffer rather
    // than nullopt.
    std::size_t got = size ? std::fread(out.data(), 1, out.size(), file.get()) : 0;
    if (got != out.size() || std::ferror(file.get())) {
        // A file that shrank since its size was taken reads short without necessarily setting
        // errno; EIO then stands in.
        fail(why, std::string("read failed: ") + std::strerror(errno ? errno : EIO));
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> readFileBytes(const std::string& path, std::string* why,
                                                       std::uint64_t maxBytes) {
    return readWhole<std::vector<std::uint8_t>>(path, why, maxBytes);
}

// The bytes are kept as they are: no line-end or encoding conversion.
std::optional<std::string> readFileText(const std::string& path, std::string* why, std::uint64_t maxBytes) {
    return readWhole<std::string>(path, why, maxBytes);
}

}  // namespace platform
