/*
 * Turns a C++ type into its log tag: the type name is demangled, then split at "::" and joined
 * again with dots between the namespaces.
 */
#include "sdk/core/ClassTag.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

namespace sdk::core {

std::string classTagFromQualifiedName(std::string_view qualified) {
    // Template arguments are not part of a class's place in the layout.
    if (auto angle = qualified.find('<'); angle != std::string_view::npos) qualified = qualified.substr(0, angle);
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t sep = qualified.find("::", start);
        std::string_view part =
            qualified.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
        if (!part.empty() && part != "(anonymous namespace)") parts.push_back(part);
        if (sep == std::string_view::npos) break;
        start = sep + 2;
    }
    if (parts.empty()) return std::string(qualified);
    std::string tag;
    // The last part is the class and stays out of this loop: "a::b::C<x::Y>" is cut to "a::b::C",
    // giving "a.b" here and "a.b::C" at the end.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (i) tag += '.';
        tag += parts[i];
    }
    if (!tag.empty()) tag += "::";
    tag += parts.back();
    return tag;
}

std::string qualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so `std::free` must release it; on failure
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace sdk::core
