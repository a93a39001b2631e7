#pragma once
// Zip archives through libzip. Reading (here): the resource archive kept whole
// in memory, an archive file on disk (the expansion archive), asset packages.
// Writing: ZipWriter.h.
//
// Implemented features:
//  [X] opening from a byte block (kept for the archive's life) or from a file
//  [X] entry lookup by exact name as listed (case and separators as stored; old code-page
//      names as libzip converts them to UTF-8)
//  [X] entry sizes, entry names in stored order
//  [X] real decompression of an entry when it is read (stored and deflate; whatever libzip knows),
//      stopped at the declared size and refused above kMaxEntryBytes
//  [X] listing entry names that leave the archive ("..", absolute), for callers that refuse such archives
//  [X] writing deterministic archives: sorted entries, fixed timestamps, images stored, the rest
//      deflated; the file is replaced only once complete
// Missing features:
//  [ ] encrypted entries, zip64 writing, streaming reads

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

using Bytes = std::vector<std::uint8_t>;

/// Larger than any entry the game ships; an entry declaring more is refused unread.
inline constexpr std::uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;

/// Whether a stored name stays inside the archive: relative, no "..", no backslash, no drive letter.
bool isSafeEntryName(const std::string& name);

/// An Object, so the open archive can travel in a Value (the registry's "zip" parameter).
class ZipArchive : public Object {
public:
    ~ZipArchive() override;
    std::string className() const override { return "ZipArchive"; }

    /// Opens an archive held in memory; none when the bytes are not a readable zip (reason in `error`).
    static std::unique_ptr<ZipArchive> fromBytes(Bytes bytes, std::string* error = nullptr);
    static std::unique_ptr<ZipArchive> fromBytes(const std::string& bytes, std::string* error = nullptr);
    /// Opens an archive file; none when it is missing or not a readable zip.
    static std::unique_ptr<ZipArchive> fromFile(const std::string& path, std::string* error = nullptr);

    /// True when an entry has exactly this name, as names() lists it.
    bool has(const std::string& name) const;
    /// Uncompressed size of the entry, or none when there is no such entry.
    std::optional<std::uint64_t> size(const std::string& name) const;
    /// The entry's uncompressed bytes; none when missing, declared above kMaxEntryBytes, inflating
    /// to another size than declared or failing its checksum (reason, naming the entry, in `error`).
    std::optional<std::string> read(const std::string& name, std::string* error = nullptr) const;
    /// Every entry name (UTF-8), directories included, in archive order.
    std::vector<std::string> names() const;
    /// Stored names (as in names()) that leave the archive when extracted; empty for a safe archive.
    std::vector<std::string> unsafeEntryNames() const;

private:
    struct Impl;
    explicit ZipArchive(std::unique_ptr<Impl> impl);
    std::optional<std::uint64_t> find(const std::string& name) const;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
