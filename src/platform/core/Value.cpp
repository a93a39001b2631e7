/*
 * Gives the dynamic value its conversions, comparison and record lookup. The kind decides which
 * member counts and is tested before a pointer is followed. Lists, records and objects sit behind
 * shared pointers, so a write through one copy shows in the others. A record stores its entries in
 * a vector in insertion order; find serves get, has, set and remove, by scanning at first and
 * through a hash index once the record has grown.
 */
#include "platform/core/Value.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/core/Object.h"

namespace platform {

// A null pointer becomes Null, so the switches below can follow the pointer of a List, Record or
// Object without a check.
Value::Value(std::shared_ptr<List> l) : kind_(l ? Kind::List : Kind::Null), list_(std::move(l)) {}
Value::Value(std::shared_ptr<Record> r) : kind_(r ? Kind::Record : Kind::Null), record_(std::move(r)) {}
Value::Value(std::shared_ptr<Object> o) : kind_(o ? Kind::Object : Kind::Null), object_(std::move(o)) {}

Value Value::newList() { return Value(std::make_shared<List>()); }
Value Value::newRecord() { return Value(std::make_shared<Record>()); }

bool Value::truthy() const {
    switch (kind_) {
        case Kind::Undefined:
        case Kind::Null: return false;
        case Kind::Bool: return number_ != 0;
        // NaN differs from 0, so it needs its own test.
        case Kind::Number: return number_ != 0 && !std::isnan(number_);
        case Kind::String: return !string_->empty();
        default: return true;
    }
}

bool Value::asBool(bool fallback) const {
    switch (kind_) {
        case Kind::Bool: return number_ != 0;
        case Kind::Number: return number_ != 0 && !std::isnan(number_);
        // Only these two exact words count; "1" gives the fallback.
        case Kind::String: return *string_ == "true" ? true : (*string_ == "false" ? false : fallback);
        default: return fallback;
    }
}

double Value::asNumber(double fallback) const {
    switch (kind_) {
        case Kind::Bool:
        case Kind::Number: return number_;
        case Kind::String: {
            const std::string& s = *string_;
            if (s.empty()) return fallback;
            char* end = nullptr;
            double d = std::strtod(s.c_str(), &end);
            // The whole text must be a number: "12" gives 12, while "12px" stops at the p and
            // gives the fallback.
            return (end && *end == '\0') ? d : fallback;
        }
        default: return fallback;
    }
}

int Value::asInt(int fallback) const {
    // NaN as the fallback marks a failed conversion, so text that is no number and a real NaN end
    // the same way. The cast below drops the fraction: -2.9 gives -2.
    double d = asNumber(std::nan(""));
    if (std::isnan(d) || std::isinf(d)) return fallback;
    return static_cast<int>(d);
}

std::string Value::numberToString(double n) {
    if (std::isnan(n)) return "NaN";
    if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which prints without a sign.
    if (n == 0) return "0";
    // Shortest round trip, then shaped like ECMAScript's Number#toString.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::scientific);
    // to_chars writes no terminating zero, so the end comes from res.ptr.
    std::string sci(buf, res.ptr);
    // sci is like "-1.2345e+05": split into sign, digits and exponent.
    bool negative = sci[0] == '-';
    std::string body = negative ? sci.substr(1) : sci;
    size_t ePos = body.find('e');
    std::string mantissa = body.substr(0, ePos);
    int exponent = std::atoi(body.c_str() + ePos + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    int k = static_cast<int>(digits.size());
    int point = exponent + 1;  // position of the decimal point relative to digits
    std::string out;
    // Whole numbers: 1500 is 1.5e+03, so digits is "15", point is 4 and two zeros follow.
    if (k <= point && point <= 21) {
        out = digits + std::string(point - k, '0');
    } else if (0 < point && point <= 21) {
        out = digits.substr(0, point) + "." + digits.substr(point);
    } else if (-6 < point && point <= 0) {
        // 0.00015 has digits "15" and point -3, hence three zeros after "0."; 1e-7 has point -6
        // and takes the exponent form.
        out = "0." + std::string(-point, '0') + digits;
    } else {
        int e = point - 1;
        std::string expo = (e >= 0 ? "+" : "-") + std::to_string(e >= 0 ? e : -e);
        out = digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + "e" + expo;
    }
    return negative ? "-" + out : out;
}

std::string Value::asString() const {
    switch (kind_) {
        case Kind::Undefined: return "";
        case Kind::Null: return "";
        case Kind::Bool: return number_ != 0 ? "true" : "false";
        case Kind::Number: return numberToString(number_);
        case Kind::String: return *string_;
        case Kind::List: {
            std::string out;
            // Items that are none leave an empty place: 1, null, 2 gives "1,,2".
            for (size_t i = 0; i < list_->size(); ++i) {
                if (i) out += ",";
                out += list_->items()[i].asString();
            }
            return out;
        }
        case Kind::Record: return "[object Object]";
        case Kind::Object: return "[object " + object_->className() + "]";
    }
    return "";
}

const std::string& Value::stringRef() const {
    static const std::string empty;
    return kind_ == Kind::String ? *string_ : empty;
}

Value Value::get(const std::string& key) const {
    // A missing key and a stored undefined look alike here; has tells them apart.
    return record_ && kind_ == Kind::Record ? record_->get(key) : Value();
}
// Can be const because the shared record changes, not this Value.
void Value::set(const std::string& key, Value v) const {
    if (kind_ == Kind::Record) record_->set(key, std::move(v));
}
bool Value::has(const std::string& key) const { return kind_ == Kind::Record && record_->has(key); }

bool Value::operator==(const Value& other) const {
    // Nothing is converted between kinds: 1 and "1" differ, and so do undefined and null.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Undefined:
        case Kind::Null: return true;
        case Kind::Bool:
        case Kind::Number: return number_ == other.number_;
        case Kind::String: return *string_ == *other.string_;
        case Kind::List: return list_ == other.list_;
        case Kind::Record: return record_ == other.record_;
        case Kind::Object: return object_ == other.object_;
    }
    return false;
}

Value::Record::Record(std::initializer_list<Entry> entries) {
    // Going through set, a repeated key keeps its first place and takes the last value.
    for (const auto& e : entries) set(e.first, e.second);
}

size_t Value::Record::find(const std::string& key) const {
    // A non-empty index covers each entry, so a miss there is final.
    if (!index_.empty()) {
        auto it = index_.find(key);
        return it == index_.end() ? npos : it->second;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return i;
    return npos;
}

Value Value::Record::get(const std::string& key) const {
    size_t i = find(key);
    return i == npos ? Value() : entries_[i].second;
}

bool Value::Record::has(const std::string& key) const { return find(key) != npos; }

void Value::Record::set(const std::string& key, Value v) {
    size_t i = find(key);
    if (i != npos) {
        entries_[i].second = std::move(v);
        return;
    }
    entries_.emplace_back(key, std::move(v));
    if (!index_.empty()) {
        index_.emplace(key, entries_.size() - 1);
    } else if (entries_.size() >= kIndexFrom) {
        // The 16th key builds the index from all entries; later keys are added one at a time.
        index_.reserve(entries_.size() * 2);
        for (size_t k = 0; k < entries_.size(); ++k) index_.emplace(entries_[k].first, k);
    }
}

bool Value::Record::remove(const std::string& key) {
    size_t i = find(key);
    if (i == npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!index_.empty()) {
        index_.erase(key);
        // Erasing moved the later entries down one place, so their positions follow: after
        // removing 2, 5 becomes 4.
        for (auto& [name, at] : index_)
            if (at > i) --at;
    }
    return true;
}

Value record(std::initializer_list<Value::Record::Entry> entries) {
    return Value(std::make_shared<Value::Record>(entries));
}

Value list(std::initializer_list<Value> items) { return Value(std::make_shared<Value::List>(items)); }

}  // namespace platform
