#pragma once
// The analytics log of the desktop native library: one JSON object a line,
// {"time":<ms since start>,"id":"<identifier>","param":"<text>"|null}.
//
// Implemented: [x] writing a line with JSON string escaping, [x] reading one back.
// Missing:     [ ] JSON beyond flat records of texts, numbers and null (nothing else is written).

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct AnalyticsEvent {
    double timeMs = 0;
    std::string id;
    std::optional<std::string> param;
};

/// The line for one event, without its end-of-line; the time is written in whole milliseconds.
std::string analyticsLine(const AnalyticsEvent& event);

/// Reads a line of that form (any JSON spacing, keys in any order); none when it is not one.
std::optional<AnalyticsEvent> parseAnalyticsLine(std::string_view line);

/// A JSON string literal, quotes included.
std::string jsonQuote(std::string_view text);

}  // namespace platform
