#pragma once
// Class-level helpers: the safe read of optional parameters, the generic copy
// between records and objects with declared properties, callbacks with bound
// extra arguments, and placeholder filling of string-table texts.

#include <functional>
#include <string>
#include <utility>

#include "platform/core/Value.h"

namespace sdk::utils {

class CommonUtils {
public:
    /// The entry of a record (or a declared property of a framework object, or a free property of a
    /// display node) when it has one of that name, even when it holds none or false; else the fallback.
    static platform::Value getFieldSafe(const platform::Value& object, const std::string& field,
                                        const platform::Value& fallback = {});

    /// Copies the source's declared (`alloted`) properties, then its free entries, onto the target;
    /// answers the target, or none without a source.
    static platform::Value copyObject(const platform::Value& source, const platform::Value& target);
    /// The same onto a new object made by `makeTarget`.
    static platform::Value copyObject(const platform::Value& source,
                                      const std::function<platform::Value()>& makeTarget);

    /// A new callback that calls `handler` with its own arguments followed by `extra`.
    template <class F, class... Extra>
    static auto delegate(F handler, Extra... extra) {
        return [handler = std::move(handler), ... extra = std::move(extra)](auto&&... args) {
            return handler(std::forward<decltype(args)>(args)..., extra...);
        };
    }

    /// Replaces, for each entry of `values` in order, the first "%%key%%" by the entry's text.
    static std::string formatTemplateString(std::string text, const platform::Value& values);
};

}  // namespace sdk::utils
