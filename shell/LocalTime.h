// Local date-times as the lucky-draw timestamps store them: ISO 8601 local time without a zone,
// "2026-12-23T10:15:00", read back by the same parser.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

using LocalDateTime = std::chrono::local_seconds;

// The wall clock of this machine's time zone, to the second, as the frame reads it (a replay
// reads the recorded one: engine/runtime/WallClock.h).
LocalDateTime LocalNow();
std::string FormatLocalDateTime(LocalDateTime t);
// Exactly "YYYY-MM-DDTHH:MM:SS" naming a real date and time; anything else gives nothing.
std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text);
