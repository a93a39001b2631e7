#pragma once
// Case folding of UTF-8 text by the C library's Unicode tables (the "C.UTF-8"
// locale), so "ÄRGER" and "ärger" compare equal. ASCII, the Latin-1 capitals, Œ and Ÿ
// fold by our own table, so English, French and German names fold even where that
// locale is missing; other letters then stay as they are.

#include <string>

namespace platform {

std::string lowerCaseText(const std::string& text);

}  // namespace platform
