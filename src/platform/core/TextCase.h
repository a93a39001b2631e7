#pragma once
// Case folding of UTF-8 text by the C library's Unicode tables (the "C.UTF-8"
// locale), so "ÄRGER" and "ärger" compare equal; ASCII only where that locale is missing.

#include <string>

namespace platform {

std::string lowerCaseText(const std::string& text);

}  // namespace platform
