#include "platform/archive/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <unordered_map>

namespace platform {

struct ZipArchive::Impl {
    std::vector<std::uint8_t> bytes;  // the archive reads from this block; it must outlive the handle
    zip_t* handle = nullptr;
    // Names as libzip lists them (old code-page names converted to UTF-8), so every
    // listed name finds its entry; libzip's own lookup compares other forms of the name.
    std::vector<std::string> names;
    std::unordered_map<std::string, zip_uint64_t> indexByName;
    ~Impl() {
        if (handle) zip_discard(handle);
    }
};

namespace {

std::string describe(zip_error_t* err) {
    std::string s = zip_error_strerror(err);
    zip_error_fini(err);
    return s;
}

std::optional<std::uint64_t> declaredSize(zip_t* z, zip_uint64_t index) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    return st.size;
}

}  // namespace

bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    zip_int64_t n = zip_get_num_entries(impl_->handle, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(impl_->handle, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!name) continue;
        impl_->names.emplace_back(name);
        impl_->indexByName.try_emplace(name, static_cast<zip_uint64_t>(i));  // the first of equal names wins
    }
}
ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::fromBytes(const std::string& bytes, std::string* error) {
    return fromBytes(Bytes(bytes.begin(), bytes.end()), error);
}

std::unique_ptr<ZipArchive> ZipArchive::fromBytes(Bytes bytes, std::string* error) {
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    zip_error_t err;
    zip_error_init(&err);
    // An empty block would make libzip treat the source as a new archive; refuse it.
    if (impl->bytes.empty()) {
        if (error) *error = "empty archive data";
        zip_error_fini(&err);
        return nullptr;
    }
    zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &err);
    if (!src) {
        if (error) *error = describe(&err);
        return nullptr;
    }
    // No ZIP_CHECKCONS: it refuses valid archives written as a stream (local header
    // and directory differ in their extra fields); damaged entries fail their CRC on read.
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &err);
    if (!z) {
        zip_source_free(src);
        if (error) *error = describe(&err);
        return nullptr;
    }
    zip_error_fini(&err);
    impl->handle = z;
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(impl)));
}

std::unique_ptr<ZipArchive> ZipArchive::fromFile(const std::string& path, std::string* error) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        if (error) {
            zip_error_t err;
            zip_error_init_with_code(&err, code);
            *error = describe(&err);
        }
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->handle = z;
    return std::unique_ptr<ZipArchive>(new ZipArchive(std::move(impl)));
}

std::optional<std::uint64_t> ZipArchive::find(const std::string& name) const {
    auto it = impl_->indexByName.find(name);
    if (it == impl_->indexByName.end()) return std::nullopt;
    return it->second;
}

bool ZipArchive::has(const std::string& name) const { return find(name).has_value(); }

std::optional<std::uint64_t> ZipArchive::size(const std::string& name) const {
    auto index = find(name);
    return index ? declaredSize(impl_->handle, *index) : std::nullopt;
}

std::optional<std::string> ZipArchive::read(const std::string& name, std::string* error) const {
    auto fail = [&](const std::string& problem) -> std::optional<std::string> {
        if (error) *error = "entry \"" + name + "\" " + problem;
        return std::nullopt;
    };
    auto index = find(name);
    if (!index) return fail("does not exist");
    auto declared = declaredSize(impl_->handle, *index);
    if (!declared) return fail("has no size in the directory");
    if (*declared > kMaxEntryBytes)
        return fail("declares " + std::to_string(*declared) + " bytes, more than the " +
                    std::to_string(kMaxEntryBytes) + " any entry may have");
    zip_file_t* f = zip_fopen_index(impl_->handle, *index, 0);
    if (!f) return fail(std::string("cannot be opened: ") + zip_strerror(impl_->handle));
    // Read one byte past the declared size at most: an entry that inflates further
    // (damaged, or built to exhaust memory) fails there instead of at its end.
    std::string out;
    char buf[16384];
    for (;;) {
        std::uint64_t room = *declared + 1 - out.size();
        zip_int64_t n = zip_fread(f, buf, static_cast<zip_uint64_t>(std::min<std::uint64_t>(sizeof buf, room)));
        if (n < 0) {
            std::string why = zip_file_strerror(f);
            zip_fclose(f);
            return fail("cannot be read: " + why);
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > *declared) {
            zip_fclose(f);
            return fail("inflates beyond its declared " + std::to_string(*declared) + " bytes");
        }
    }
    // libzip checks the CRC once the whole entry is read.
    if (zip_fclose(f) != 0) return fail("is damaged");
    if (out.size() != *declared)
        return fail("holds " + std::to_string(out.size()) + " bytes, not the declared " + std::to_string(*declared));
    return out;
}

std::vector<std::string> ZipArchive::names() const { return impl_->names; }

std::vector<std::string> ZipArchive::unsafeEntryNames() const {
    std::vector<std::string> out;
    for (const std::string& name : names()) {
        // A folder entry is judged without its trailing "/".
        std::string path = name;
        if (!path.empty() && path.back() == '/') path.pop_back();
        if (!isSafeEntryName(path)) out.push_back(name);
    }
    return out;
}

}  // namespace platform
