#pragma once
// Zip archives through libzip.
// [X] open from a file or from bytes in memory, stored or deflated entries
// [X] read an entry by its exact stored name
// [X] refuse archives whose entry names leave the archive ("..", absolute)
// [X] write deterministic archives (sorted entries, fixed timestamps)
// [ ] encryption, zip64 writing, streaming reads

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct zip zip_t;

namespace platform {

using Bytes = std::vector<unsigned char>;

class ZipReader {
public:
    /// Raises PackageError when the file is missing, not a zip, or holds an unsafe entry name.
    static std::unique_ptr<ZipReader> openFile(const std::string& path);
    static std::unique_ptr<ZipReader> openBytes(Bytes bytes, const std::string& origin);
    ~ZipReader();

    const std::string& origin() const { return origin_; }
    /// Stored names in archive order (folders included, ending in "/").
    const std::vector<std::string>& names() const { return names_; }
    bool has(const std::string& name) const;
    /// The entry's data, decompressed; none when absent. Raises PackageError on a damaged entry.
    std::optional<Bytes> read(const std::string& name) const;

private:
    ZipReader(zip_t* z, std::string origin, std::unique_ptr<Bytes> bytes);
    void listEntries();

    zip_t* zip_;
    std::string origin_;
    std::unique_ptr<Bytes> bytes_;  // backs a memory archive while it is open
    std::vector<std::string> names_;
};

/// Writes `entries` (name → data) to `path`: sorted by name, fixed timestamps,
/// images stored and everything else deflated, so equal input gives equal bytes.
/// Raises PackageError on failure; the file is replaced only once complete.
void writeZip(const std::string& path, const std::map<std::string, Bytes>& entries);

}  // namespace platform
