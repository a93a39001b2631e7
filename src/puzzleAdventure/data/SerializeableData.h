#pragma once
// A small record stored as one line of text: its declared fields converted in
// declaration order and joined by "%%" (list elements by "#"). Texts that
// would shift later fields (holding "%" or, in lists, "#" or nothing) are
// refused with a log line, so a written line always reads back field by field.
//
//   ItemData item;                // "0%%0%%0"
//   item.setFound(true);
//   store(item.serialize());      // "1%%0%%0"
//   other.restore("1");           // found, the rest false

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace puzzleAdventure::data {

class SerializeableData {
public:
    static constexpr int TP_NUMBER = 0;
    static constexpr int TP_STRING = 1;
    static constexpr int TP_ARRAY = 2;
    static constexpr int TP_BOOL = 3;
    static constexpr const char* DATA_DELIMITER = "%%";
    static constexpr const char* ARR_DELIMITER = "#";

    virtual ~SerializeableData() = default;

    virtual std::string serialize() const;
    /// Lowers the changed flag; none or "" then leaves every field as it was. Missing
    /// trailing parts read as "", parts beyond the fields are ignored.
    virtual void restore(const std::optional<std::string>& text);

    /// The field's value; none for a name that is not declared.
    virtual platform::Value getData(const std::string& name) const;
    /// Stores and raises the changed flag; a value that cannot be written is refused with a log line.
    virtual void setData(const std::string& name, const platform::Value& value);
    virtual bool isDataChanged() const { return bDataChanged; }
    /// Told of every later change of a field (not of a restore): the record that holds this
    /// one writes it with the next save, whoever made the change.
    void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
    virtual void destroy();

protected:
    virtual void initData(const std::string& name, int type, const platform::Value& value);

    virtual std::string makeForvardConversion(int type, const platform::Value& value) const;
    virtual std::string numberToString(const platform::Value& value) const;
    virtual std::string stringToString(const platform::Value& value) const;
    virtual std::string boolToString(const platform::Value& value) const;
    virtual std::string arrayToString(const platform::Value& value) const;
    virtual platform::Value makeReverseConversion(int type, const std::string& part) const;
    virtual platform::Value stringToNumber(const std::string& part) const;
    virtual platform::Value stringToBool(const std::string& part) const;
    virtual platform::Value stringToArray(const std::string& part) const;

    /// Why a value cannot be written in a field of this type; empty when it can.
    static std::string unwritable(int type, const platform::Value& value);

    struct Field {
        std::string name;
        int type;
    };
    std::vector<Field> dataToSave;
    platform::Value storedData = platform::Value::newRecord();
    bool bDataChanged = false;
    void changed() {
        bDataChanged = true;
        if (onChange_) onChange_();
    }

private:
    std::function<void()> onChange_;
    const Field* field(const std::string& name) const;
};

class ItemData : public SerializeableData {
public:
    ItemData();
    bool getFound() const { return getData("found").asBool(); }
    void setFound(bool value) { setData("found", value); }
    bool getHint() const { return getData("hint").asBool(); }
    void setHint(bool value) { setData("hint", value); }
    bool getPostersTaked() const { return getData("postersTaked").asBool(); }
    void setPostersTaked(bool value) { setData("postersTaked", value); }
};

class StatedItemData : public ItemData {
public:
    StatedItemData();
    double getState() const { return getData("state").asNumber(); }
    void setState(double value) { setData("state", value); }
};

class ActivatedItemData : public ItemData {
public:
    ActivatedItemData();
    /// Appends an item number (as text); refused like setData.
    void addActivator(const std::string& id);
    /// The held list of item numbers (texts).
    platform::Value getActivators() const { return getData("activators"); }
};

}  // namespace puzzleAdventure::data
