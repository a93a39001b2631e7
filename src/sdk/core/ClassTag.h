#pragma once
// Class tags of the log: the folder path of a class under the source root with
// "." between folders, "::", then the class name. Namespaces mirror folders, so
// the tag follows from the namespace-qualified name:
//   sdk::managers::XmlMgr -> "sdk.managers::XmlMgr";  GameContainer -> "GameContainer".

#include <string>
#include <string_view>
#include <typeinfo>

namespace sdk::core {

/// Tag of a namespace-qualified class name; anonymous namespaces are skipped.
std::string classTagFromQualifiedName(std::string_view qualified);

/// Namespace-qualified name of a type, as the compiler spells it.
std::string qualifiedTypeName(const std::type_info& type);

/// Tag of a type.
inline std::string classTagOf(const std::type_info& type) { return classTagFromQualifiedName(qualifiedTypeName(type)); }

}  // namespace sdk::core
