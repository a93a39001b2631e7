/*
 * Reads and writes named fields alike on records, framework objects and display nodes.
 * getFieldSafe tries the three kinds in that order, and put is its writing counterpart, through
 * which copyObject fills its target. formatTemplateString stands apart and takes its replacement
 * texts from a record.
 */
#include "sdk/utils/CommonUtils.h"

#include "platform/display/DisplayObject.h"
#include "sdk/core/BaseObject.h"

namespace sdk::utils {

using platform::Value;

Value CommonUtils::getFieldSafe(const Value& object, const std::string& field, const Value& fallback) {
    if (auto* rec = object.record()) return rec->has(field) ? rec->get(field) : fallback;
    if (auto base = object.objectAs<core::BaseObject>()) {
        if (auto v = base->property(field)) return *v;
        return fallback;
    }
    if (auto node = object.objectAs<platform::DisplayObject>())
        return node->hasProp(field) ? node->prop(field) : fallback;
    return fallback;
}

namespace {
// A target of none of the three kinds takes nothing, and no error is raised.
void put(const Value& target, const std::string& key, const Value& value) {
    if (auto* rec = target.record()) rec->set(key, value);
    else if (auto base = target.objectAs<core::BaseObject>()) base->setProperty(key, value);
    else if (auto node = target.objectAs<platform::DisplayObject>()) node->setProp(key, value);
}
}  // namespace

Value CommonUtils::copyObject(const Value& source, const Value& target) {
    if (source.isNone()) return {};
    if (auto base = source.objectAs<core::BaseObject>()) {
        for (const auto& name : base->alloted())
            if (auto v = base->property(name)) put(target, name, *v);
    }
    if (auto* rec = source.record())
        for (const auto& [key, value] : rec->entries()) put(target, key, value);
    return target;
}

Value CommonUtils::copyObject(const Value& source, const std::function<Value()>& makeTarget) {
    // Tested before makeTarget is called, so that no object is made for a missing source.
    if (source.isNone()) return {};
    return copyObject(source, makeTarget ? makeTarget() : Value::newRecord());
}

std::string CommonUtils::formatTemplateString(std::string text, const Value& values) {
    auto* rec = values.record();
    if (!rec) return text;
    for (const auto& [key, value] : rec->entries()) {
        const std::string placeholder = "%%" + key + "%%";
        // The search covers the text as filled so far, so a placeholder brought in by an earlier
        // entry can be filled by a later one. With n = 3, "%%n%% of %%n%%" becomes "3 of %%n%%".
        auto at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), value.asString());
    }
    return text;
}

}  // namespace sdk::utils
