/*
 * Asks the manager registry for the document manager's language prefix; without a registry or that
 * manager the prefix is empty.
 */
#include "sdk/utils/LocalizationPrefix.h"

#include "sdk/core/BaseObject.h"
#include "sdk/managers/MgrContainer.h"
#include "sdk/managers/XmlMgr.h"

namespace sdk::utils {

std::string currentLocalizationPrefix() {
    auto* registry = core::BaseObject::mgrContainer();
    auto* xml = registry ? registry->GetXmlMgr() : nullptr;
    return xml ? xml->localizationPrefix() : std::string();
}

}  // namespace sdk::utils
