#pragma once
// A loose, dynamically typed value: the parameter records, free properties and
// stored value trees of the game are built from it. Lists and records have
// reference semantics (copies of a Value share the same list or record), so a
// record handed to a call can be written into and the caller sees the change.

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Object;

class Value {
public:
    enum class Kind { Undefined, Null, Bool, Number, String, List, Record, Object };

    class List;
    class Record;

    Value() = default;
    Value(std::nullptr_t) : kind_(Kind::Null) {}
    Value(bool b) : kind_(Kind::Bool), number_(b ? 1 : 0) {}
    Value(int n) : kind_(Kind::Number), number_(n) {}
    Value(unsigned n) : kind_(Kind::Number), number_(n) {}
    Value(long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(long long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(unsigned long n) : kind_(Kind::Number), number_(static_cast<double>(n)) {}
    Value(double n) : kind_(Kind::Number), number_(n) {}
    Value(const char* s) : kind_(Kind::String), string_(std::make_shared<std::string>(s)) {}
    Value(std::string s) : kind_(Kind::String), string_(std::make_shared<std::string>(std::move(s))) {}
    Value(std::shared_ptr<List> l);
    Value(std::shared_ptr<Record> r);
    Value(std::shared_ptr<Object> o);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Value(std::shared_ptr<T> o) : Value(std::static_pointer_cast<Object>(std::move(o))) {}

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }
    static Value newList();
    static Value newRecord();

    Kind kind() const { return kind_; }
    bool isUndefined() const { return kind_ == Kind::Undefined; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNone() const { return kind_ == Kind::Undefined || kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isList() const { return kind_ == Kind::List; }
    bool isRecord() const { return kind_ == Kind::Record; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// Truthiness: none, false, 0, NaN and "" are false; everything else is true.
    bool truthy() const;

    // Conversions with the usual loose rules; a value of another kind gives the fallback.
    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    /// Text form: numbers in shortest round-trip form, flags "true"/"false", none "".
    std::string asString() const;
    const std::string& stringRef() const;

    List* list() const { return kind_ == Kind::List ? list_.get() : nullptr; }
    Record* record() const { return kind_ == Kind::Record ? record_.get() : nullptr; }
    std::shared_ptr<List> listPtr() const { return kind_ == Kind::List ? list_ : nullptr; }
    std::shared_ptr<Record> recordPtr() const { return kind_ == Kind::Record ? record_ : nullptr; }
    std::shared_ptr<Object> object() const { return kind_ == Kind::Object ? object_ : nullptr; }
    template <class T>
    std::shared_ptr<T> objectAs() const {
        return std::dynamic_pointer_cast<T>(object());
    }

    /// Record entry, or undefined when this is not a record or has no such key.
    Value get(const std::string& key) const;
    /// Sets a record entry; does nothing when this is not a record.
    void set(const std::string& key, Value v) const;
    bool has(const std::string& key) const;

    /// Identity for lists, records and objects; value equality for the rest.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    /// Shortest text that reads back to the same double ("0.5", "1e+21", "NaN", "Infinity").
    static std::string numberToString(double n);

private:
    Kind kind_ = Kind::Undefined;
    double number_ = 0;
    std::shared_ptr<std::string> string_;
    std::shared_ptr<List> list_;
    std::shared_ptr<Record> record_;
    std::shared_ptr<Object> object_;
};

class Value::List {
public:
    List() = default;
    List(std::initializer_list<Value> items) : items_(items) {}
    std::vector<Value>& items() { return items_; }
    const std::vector<Value>& items() const { return items_; }
    size_t size() const { return items_.size(); }
    void push(Value v) { items_.push_back(std::move(v)); }
    Value at(size_t i) const { return i < items_.size() ? items_[i] : Value(); }

private:
    std::vector<Value> items_;
};

/// A record keeps its keys in insertion order, so walking it is deterministic.
/// Past a handful of keys it also keeps an index, so filling a large record is linear.
class Value::Record {
public:
    using Entry = std::pair<std::string, Value>;
    Record() = default;
    Record(std::initializer_list<Entry> entries);
    Value get(const std::string& key) const;
    bool has(const std::string& key) const;
    void set(const std::string& key, Value v);
    bool remove(const std::string& key);
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }

private:
    static constexpr size_t kIndexFrom = 16;
    static constexpr size_t npos = static_cast<size_t>(-1);
    size_t find(const std::string& key) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;  // empty below kIndexFrom keys
};

/// Builds a record value in one expression: record({{"loops", 2}, {"fps", 12}}).
Value record(std::initializer_list<Value::Record::Entry> entries = {});
Value list(std::initializer_list<Value> items = {});

}  // namespace platform
