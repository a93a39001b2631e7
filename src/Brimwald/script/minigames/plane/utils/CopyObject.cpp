/*
 * Turns a data value into tagged bytes and back, which is how copyObject gets its deep copy. The
 * writer puts one tag byte before a value's payload and calls itself for list items and record
 * entries; Reader walks the same layout with one moving position. Both sides must change together,
 * since a size read differently shifts everything after it. Failure travels up as nullopt, which
 * is kept apart from a stored undefined, a real value.
 */
#include "Brimwald/script/minigames/plane/utils/CopyObject.h"

#include <cstring>
#include <string>

namespace Brimwald::script::minigames::plane {

using platform::Value;

namespace {
// The tag's number is the byte in the buffer, so a list holding just true is 6, 1, 0, 0, 0, 3:
// tag, four size bytes, item.
enum Tag : std::uint8_t { T_UNDEFINED, T_NULL, T_FALSE, T_TRUE, T_NUMBER, T_STRING, T_LIST, T_RECORD };

// Lowest byte first whatever the machine: 300 goes out as 44, 1, 0, 0, and Reader::size joins the
// bytes in the same order.
void putSize(std::vector<std::uint8_t>& out, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
}

void putText(std::vector<std::uint8_t>& out, const std::string& s) {
    putSize(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

void write(std::vector<std::uint8_t>& out, const Value& v, int depth) {
    // The outermost value has depth 0, so depth 32 is still written and depth 33 becomes null. The
    // limit also ends the descent into a list that contains itself.
    if (depth > MAX_COPY_DEPTH) {
        out.push_back(T_NULL);
        return;
    }
    switch (v.kind()) {
        case Value::Kind::Undefined: out.push_back(T_UNDEFINED); break;
        case Value::Kind::Bool: out.push_back(v.asBool() ? T_TRUE : T_FALSE); break;
        case Value::Kind::Number: {
            out.push_back(T_NUMBER);
            const double d = v.asNumber();
            std::uint8_t raw[sizeof d];
            // The double's own bytes, exact to the last bit but in this machine's byte order,
            // unlike the sizes.
            std::memcpy(raw, &d, sizeof d);
            out.insert(out.end(), raw, raw + sizeof d);
            break;
        }
        case Value::Kind::String:
            out.push_back(T_STRING);
            putText(out, v.stringRef());
            break;
        case Value::Kind::List:
            out.push_back(T_LIST);
            putSize(out, static_cast<std::uint32_t>(v.list()->size()));
            for (const Value& item : v.list()->items()) write(out, item, depth + 1);
            break;
        case Value::Kind::Record:
            out.push_back(T_RECORD);
            putSize(out, static_cast<std::uint32_t>(v.record()->size()));
            for (const auto& [key, item] : v.record()->entries()) {
                putText(out, key);
                write(out, item, depth + 1);
            }
            break;
        // Objects and nulls are not plain data: they copy as null.
        default: out.push_back(T_NULL); break;
    }
}

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool done() const { return pos_ == bytes_.size(); }

    std::optional<Value> read(int depth) {
        // One level more than the writer's limit, because the null that marks a cut value stands
        // at depth 33.
        if (depth > MAX_COPY_DEPTH + 1 || pos_ >= bytes_.size()) return std::nullopt;
        switch (bytes_[pos_++]) {
            case T_UNDEFINED: return Value();
            case T_NULL: return Value(nullptr);
            case T_FALSE: return Value(false);
            case T_TRUE: return Value(true);
            case T_NUMBER: {
                double d = 0;
                // pos_ never passes the end, so the subtraction cannot wrap.
                if (bytes_.size() - pos_ < sizeof d) return std::nullopt;
                std::memcpy(&d, bytes_.data() + pos_, sizeof d);
                pos_ += sizeof d;
                return Value(d);
            }
            case T_STRING: {
                auto s = text();
                if (!s) return std::nullopt;
                return Value(*s);
            }
            case T_LIST: {
                auto n = size();
                if (!n) return std::nullopt;
                Value list = Value::newList();
                for (std::uint32_t i = 0; i < *n; ++i) {
                    auto item = read(depth + 1);
                    // One broken item drops the whole list, so no half-filled value gets out.
                    if (!item) return std::nullopt;
                    list.list()->push(*item);
                }
                return list;
            }
            case T_RECORD: {
                auto n = size();
                if (!n) return std::nullopt;
                Value record = Value::newRecord();
                for (std::uint32_t i = 0; i < *n; ++i) {
                    auto key = text();
                    if (!key) return std::nullopt;
                    auto item = read(depth + 1);
                    if (!item) return std::nullopt;
                    record.set(*key, *item);
                }
                return record;
            }
            default: return std::nullopt;
        }
    }

private:
    std::optional<std::uint32_t> size() {
        if (bytes_.size() - pos_ < 4) return std::nullopt;
        std::uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        // Every entry takes at least one byte: a count beyond what is left is a broken buffer.
        if (n > bytes_.size() - pos_) return std::nullopt;
        return n;
    }
    std::optional<std::string> text() {
        auto n = size();
        if (!n) return std::nullopt;
        // size() has checked that this many bytes are left, so the range stays inside the buffer;
        // a size of 0 gives an empty text.
        std::string s(bytes_.begin() + static_cast<long>(pos_), bytes_.begin() + static_cast<long>(pos_ + *n));
        pos_ += *n;
        return s;
    }

    // Held by reference: the buffer must outlive the Reader.
    const std::vector<std::uint8_t>& bytes_;
    size_t pos_ = 0;
};
}  // namespace

std::vector<std::uint8_t> writeObject(const Value& value) {
    std::vector<std::uint8_t> out;
    write(out, value, 0);
    return out;
}

std::optional<Value> readObject(const std::vector<std::uint8_t>& bytes) {
    Reader reader(bytes);
    auto value = reader.read(0);
    // Leftover bytes are refused too: 3, 3 is a whole true and one byte more, so the result is
    // none.
    if (!value || !reader.done()) return std::nullopt;
    return value;
}

Value copyObject(const Value& value) {
    auto copy = readObject(writeObject(value));
    return copy ? *copy : Value();
}

}  // namespace Brimwald::script::minigames::plane
