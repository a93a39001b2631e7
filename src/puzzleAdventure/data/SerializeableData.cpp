/*
 * Turns a small set of declared fields into one delimited line and back. Constructors declare
 * fields through initData, and that order alone fixes each field's place in the line, as no names
 * are written. setData checks that a value can survive the trip before storing it, then raises the
 * changed flag and tells the owner. serialize and restore walk the same field list, converting
 * each part by its type.
 */
#include "puzzleAdventure/data/SerializeableData.h"

#include <cmath>
#include <cstdlib>
#include <regex>

#include "sdk/managers/LogMgr.h"

namespace puzzleAdventure::data {

using platform::Value;

namespace {

void logError(const std::string& message) {
    sdk::managers::LogMgr::GetInstance().LogError(message, "puzzleAdventure.data::SerializeableData");
}

// Even a single "%" is refused: "a%" followed by the delimiter gives "a%%%", which would split
// after "a" and leave a stray "%" on the next field.
bool fitsText(const std::string& text) { return text.find('%') == std::string::npos; }

}  // namespace

// The pointer goes into dataToSave, so it must not be kept across an initData or destroy call.
const SerializeableData::Field* SerializeableData::field(const std::string& name) const {
    for (const auto& f : dataToSave)
        if (f.name == name) return &f;
    return nullptr;
}

// The field is declared before its value is set, since setData refuses unknown names.
void SerializeableData::initData(const std::string& name, int type, const Value& value) {
    dataToSave.push_back({name, type});
    setData(name, value);
}

std::string SerializeableData::unwritable(int type, const Value& value) {
    if (type == TP_ARRAY) {
        if (!value.isList()) return "is not a list";
        for (const Value& element : value.list()->items()) {
            std::string text = element.asString();
            // A list holding one empty text would be written as "", which reads back as an empty
            // list.
            if (text.empty()) return "holds an empty element";
            if (!fitsText(text) || text.find('#') != std::string::npos) return "holds \"" + text + "\"";
        }
        return {};
    }
    // Numbers and flags skip the check because their conversions produce no "%".
    if (type != TP_NUMBER && type != TP_BOOL && !fitsText(value.asString()))
        return "holds \"" + value.asString() + "\"";
    return {};
}

Value SerializeableData::getData(const std::string& name) const { return storedData.get(name); }

void SerializeableData::setData(const std::string& name, const Value& value) {
    const Field* f = field(name);
    if (!f) {
        logError("No field \"" + name + "\"; nothing stored.");
        return;
    }
    // Checked before anything is touched, so a refusal keeps the old value and raises no flag.
    std::string why = unwritable(f->type, value);
    if (!why.empty()) {
        logError("Field \"" + name + "\" " + why + ", which its line can't hold; kept the old value.");
        return;
    }
    storedData.set(name, value);
    changed();
}

std::string SerializeableData::serialize() const {
    std::string out;
    for (size_t i = 0; i < dataToSave.size(); ++i) {
        if (i > 0) out += DATA_DELIMITER;
        out += makeForvardConversion(dataToSave[i].type, storedData.get(dataToSave[i].name));
    }
    return out;
}

void SerializeableData::restore(const std::optional<std::string>& text) {
    bDataChanged = false;
    if (!text || text->empty()) return;
    std::vector<std::string> parts;
    size_t from = 0;
    // The step of 2 is the length of DATA_DELIMITER and has to change with it.
    for (size_t at; (at = text->find(DATA_DELIMITER, from)) != std::string::npos; from = at + 2)
        parts.push_back(text->substr(from, at - from));
    parts.push_back(text->substr(from));
    for (size_t i = 0; i < dataToSave.size(); ++i) {
        // Short lines are padded with "", which reads as 0, false, an empty list or empty text.
        // Restoring "1" into three flags gives true, false, false.
        const std::string part = i < parts.size() ? parts[i] : std::string();
        // Written straight to storedData, bypassing setData, so the owner's callback isn't called
        // during a read.
        storedData.set(dataToSave[i].name, makeReverseConversion(dataToSave[i].type, part));
        bDataChanged = true;
    }
}

// Leaves no declared fields: afterwards setData refuses every name and serialize gives "".
void SerializeableData::destroy() {
    onChange_ = nullptr;
    dataToSave.clear();
    storedData = Value::newRecord();
}

std::string SerializeableData::makeForvardConversion(int type, const Value& value) const {
    switch (type) {
        case TP_NUMBER: return numberToString(value);
        case TP_ARRAY: return arrayToString(value);
        case TP_BOOL: return boolToString(value);
        default: return stringToString(value);
    }
}

std::string SerializeableData::numberToString(const Value& value) const {
    // Text held in a number field passes through the parser that restore uses, so it is written as
    // the number it would be read as.
    return Value::numberToString(value.isString() ? stringToNumber(value.stringRef()).asNumber() : value.asNumber(NAN));
}

std::string SerializeableData::stringToString(const Value& value) const { return value.asString(); }

std::string SerializeableData::boolToString(const Value& value) const { return value.truthy() ? "1" : "0"; }

std::string SerializeableData::arrayToString(const Value& value) const {
    std::string out;
    // A value that is no list is written as "", which reads back as an empty list.
    if (!value.isList()) return out;
    const auto& items = value.list()->items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ARR_DELIMITER;
        out += items[i].asString();
    }
    return out;
}

Value SerializeableData::makeReverseConversion(int type, const std::string& part) const {
    switch (type) {
        case TP_NUMBER: return stringToNumber(part);
        case TP_ARRAY: return stringToArray(part);
        case TP_BOOL: return stringToBool(part);
        default: return Value(part);
    }
}

Value SerializeableData::stringToNumber(const std::string& part) const {
    if (part.empty()) return 0;
    // The pattern admits plain decimals such as "-1.5e3" and keeps out hexadecimal forms, spaces
    // and words that strtod alone would accept. "NaN" falls through to the last return.
    static const std::regex decimal(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    if (std::regex_match(part, decimal)) return std::strtod(part.c_str(), nullptr);
    if (part == "Infinity") return INFINITY;
    if (part == "-Infinity") return -INFINITY;
    return NAN;
}

// Goes through the number parser, so any nonzero number is true and "" is false without a log
// line. Words, "true" included, are logged and read as false.
Value SerializeableData::stringToBool(const std::string& part) const {
    double n = stringToNumber(part).asNumber(NAN);
    if (std::isnan(n)) {
        logError("Flag part \"" + part + "\" is not 1 or 0; read as false.");
        return false;
    }
    return n != 0;
}

Value SerializeableData::stringToArray(const std::string& part) const {
    Value list = Value::newList();
    // Without this, "" would give a list of one empty text.
    if (part.empty()) return list;
    size_t from = 0;
    for (size_t at; (at = part.find(ARR_DELIMITER, from)) != std::string::npos; from = at + 1)
        list.list()->push(part.substr(from, at - from));
    list.list()->push(part.substr(from));
    return list;
}

// The order is the stored format: a field inserted between these would shift the later parts of
// lines already saved.
ItemData::ItemData() {
    initData("found", TP_BOOL, false);
    initData("hint", TP_BOOL, false);
    initData("postersTaked", TP_BOOL, false);
}

// Base constructors run first, so the state is the fourth part: a found item in state 2 is
// "1%%0%%0%%2".
StatedItemData::StatedItemData() { initData("state", TP_NUMBER, 0); }

ActivatedItemData::ActivatedItemData() { initData("activators", TP_ARRAY, Value::newList()); }

// Tries the addition on a copy first, so an id such as "a#b" or "" is refused with the held list
// unchanged.
void ActivatedItemData::addActivator(const std::string& id) {
    Value grown = Value::newList();
    for (const Value& v : getActivators().list()->items()) grown.list()->push(v);
    grown.list()->push(id);
    std::string why = unwritable(TP_ARRAY, grown);
    if (!why.empty()) {
        logError("Activator \"" + id + "\" can't be stored; skipped.");
        return;
    }
    getActivators().list()->push(id);
    // The push goes around setData, so the change has to be announced by hand.
    changed();
}

}  // namespace puzzleAdventure::data
