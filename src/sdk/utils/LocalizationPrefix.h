#pragma once
// The language folder the program runs in: "" for English, "FR/" or "DE/".
// Read from the document manager, which the start-up code sets from the chosen
// language; the one place to change when the application root owns it.

#include <string>

namespace sdk::utils {

std::string currentLocalizationPrefix();

}  // namespace sdk::utils
