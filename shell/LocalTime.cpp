/*
 * Converts between local date-times and fixed-width text of 19 characters. The parser checks the
 * shape first, then the digits, then the ranges, so each step can rely on the one before.
 */
#include "shell/LocalTime.h"

#include "engine/runtime/WallClock.h"

#include <charconv>
#include <cstdio>

using namespace std::chrono;

LocalDateTime LocalNow() {
    return engine::WallClock::LocalNow();
}

std::string FormatLocalDateTime(LocalDateTime t) {
    // Rounding down, not towards zero, keeps the time of day from going negative for dates before
    // 1970.
    local_days date = floor<days>(t);
    year_month_day ymd{date};
    hh_mm_ss clock{t - date};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

namespace {

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t width) {
    int value = 0;
    const char* first = text.data() + pos;
    auto [end, error] = std::from_chars(first, first + width, value);
    if (error != std::errc{} || end != first + width) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LocalDateTime> ParseLocalDateTime(std::string_view text) {
    // The length is tested first, which makes the fixed indexes below valid.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    // from_chars accepts a minus sign, so "-1" would otherwise pass as a two-digit field.
    for (size_t i : {0u, 5u, 8u, 11u, 14u, 17u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;  // no sign in front
    auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // ok() knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. A leap
    // second, :60, is refused.
    if (!ymd.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return local_days{ymd} + hours{*h} + minutes{*mi} + seconds{*s};
}
