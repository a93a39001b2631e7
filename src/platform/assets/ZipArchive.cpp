/*
 * Reads and writes zip archives through libzip, turning its failures into PackageError. Both ways
 * of opening build a ZipReader that owns the libzip handle, then check and list the entry names
 * before the caller gets it; reads look entries up by name afterwards. Writing goes to a temporary
 * file beside the target, which is renamed over it after libzip has closed the archive.
 */
#include "platform/assets/ZipArchive.h"

#include <zip.h>

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/assets/ManifestReader.h"
#include "platform/assets/PackageError.h"

namespace platform {

namespace {
// Bigger entries are refused rather than inflated (a damaged or hostile archive).
constexpr zip_uint64_t kMaxEntrySize = 256ull * 1024 * 1024;

// The text belongs to the error object, so it is copied out before zip_error_fini releases it.
std::string zipErrorText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Only `s` is lowered, so `tail` must be lower case: "Logo.PNG" ends with ".png". The cast matters
// because tolower is undefined for negative char values.
bool endsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
    return true;
}
}  // namespace

ZipReader::ZipReader(zip_t* z, std::string origin, std::unique_ptr<Bytes> bytes)
    : zip_(z), origin_(std::move(origin)), bytes_(std::move(bytes)) {}

ZipReader::~ZipReader() {
    // Runs before the members are destroyed, so the bytes behind a memory archive still exist
    // while libzip lets go of them.
    if (zip_) zip_discard(zip_);
}

std::unique_ptr<ZipReader> ZipReader::openFile(const std::string& path) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) throw PackageError(path + ": cannot open as a zip archive: " + zipErrorText(code));
    // The reader owns the handle from here on, so a throw from listEntries() still closes the
    // archive.
    std::unique_ptr<ZipReader> r(new ZipReader(z, path, nullptr));
    r->listEntries();
    return r;
}

std::unique_ptr<ZipReader> ZipReader::openBytes(Bytes bytes, const std::string& origin) {
    // libzip reads this buffer in place (the 0 below means it does not free it), so the bytes need
    // an address that stays fixed for the reader's life.
    auto owned = std::make_unique<Bytes>(std::move(bytes));
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(owned->data(), owned->size(), 0, &err);
    if (!src) {
        std::string text = zip_error_strerror(&err);
        zip_error_fini(&err);
        throw PackageError(origin + ": cannot read the bytes: " + text);
    }
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) {
        std::string text = zip_error_strerror(&err);
        zip_error_fini(&err);
        // The archive takes over the source only when the open succeeds; on failure it is still
        // ours to free.
        zip_source_free(src);
        throw PackageError(origin + ": not a zip archive: " + text);
    }
    zip_error_fini(&err);
    std::unique_ptr<ZipReader> r(new ZipReader(z, origin, std::move(owned)));
    r->listEntries();
    return r;
}

void ZipReader::listEntries() {
    zip_int64_t count = zip_get_num_entries(zip_, 0);
    std::vector<std::string> unsafe;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* n = zip_get_name(zip_, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!n) continue;
        std::string name = n;
        std::string file = name;
        // A folder entry such as "img/" is checked as "img", but listed with its slash.
        if (!file.empty() && file.back() == '/') file.pop_back();
        if (!isSafeEntryName(file)) unsafe.push_back(origin_ + ": entry \"" + name + "\" leaves the archive (absolute or \"..\")");
        names_.push_back(name);
    }
    if (!unsafe.empty()) throw PackageError(unsafe);
}

bool ZipReader::has(const std::string& name) const {
    // The match is case-sensitive: "Img/a.png" does not find "img/a.png".
    return zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_GUESS) >= 0;
}

std::optional<Bytes> ZipReader::read(const std::string& name) const {
    zip_int64_t index = zip_name_locate(zip_, name.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip_, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        throw PackageError(origin_ + ": entry \"" + name + "\": cannot read its size");
    // Checked before the buffer is allocated. The limit is 268435456 bytes, and an entry of
    // exactly that size still passes.
    if (st.size > kMaxEntrySize) throw PackageError(origin_ + ": entry \"" + name + "\" is too large");
    zip_file_t* f = zip_fopen_index(zip_, zip_uint64_t(index), 0);
    if (!f) throw PackageError(origin_ + ": entry \"" + name + "\": " + zip_strerror(zip_));
    Bytes out(st.size);
    zip_uint64_t got = 0;
    // zip_fread may return less than asked, so it is called until the buffer is full. An empty
    // entry skips the loop and gives an empty buffer, unlike the nullopt of an absent one.
    while (got < st.size) {
        zip_int64_t n = zip_fread(f, out.data() + got, st.size - got);
        if (n <= 0) break;
        got += zip_uint64_t(n);
    }
    // Fetched before zip_fclose, which frees the handle holding the text.
    std::string problem = got == st.size ? "" : zip_file_strerror(f);
    zip_fclose(f);
    if (got != st.size) throw PackageError(origin_ + ": entry \"" + name + "\" is damaged: " + problem);
    return out;
}

void writeZip(const std::string& path, const std::map<std::string, Bytes>& entries) {
    // 1 January 2000, 00:00, in DOS form.
    constexpr zip_uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;
    // The date above packs years since 1980 from bit 9, the month from bit 5 and the day below:
    // 10240 + 32 + 1 = 10273.
    constexpr zip_uint16_t kDosTime = 0;
    // Placed in the target's own folder, so the rename at the end does not cross file systems.
    std::string temp = path + ".part";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    int code = 0;
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z) throw PackageError(path + ": cannot create: " + zipErrorText(code));
    // Does not return: the code after each call relies on the throw. Callers build `problem` from
    // zip_strerror(z) before the handle is discarded here.
    auto failWith = [&](const std::string& problem) {
        zip_discard(z);
        std::filesystem::remove(temp, ec);
        throw PackageError(path + ": " + problem);
    };
    for (const auto& [name, data] : entries) {  // std::map: sorted by name
        // The data is not copied and libzip reads it only in zip_close, so `entries` must stay
        // unchanged until then.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        if (!src) failWith("cannot add \"" + name + "\": " + zip_strerror(z));
        zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(src);
            failWith("cannot add \"" + name + "\": " + zip_strerror(z));
        }
        // PNG and JPEG data is already compressed; deflating it again would cost time for little
        // gain.
        bool packed = endsWith(name, ".png") || endsWith(name, ".jpg") || endsWith(name, ".jpeg");
        zip_set_file_compression(z, zip_uint64_t(index), packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, packed ? 0 : 9);
        zip_file_set_dostime(z, zip_uint64_t(index), kDosTime, kDosDate, 0);
        // The upper 16 bits carry the Unix mode, here a regular file with permissions 0644.
        zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(0100644) << 16);
    }
    if (zip_close(z) != 0) failWith(std::string("cannot write: ") + zip_strerror(z));
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw PackageError(path + ": cannot replace: " + ec.message());
    }
}

}  // namespace platform
