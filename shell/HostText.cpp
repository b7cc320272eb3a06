/*
 * Both parsers first trim the text and then accept it only as a whole, returning nullopt for
 * anything left over. A caller can thus tell a real false or 0 from an unreadable message.
 */
#include "shell/HostText.h"

#include <algorithm>
#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone ends here, since the length below needs a real first position. For " 12
    // " first is 1 and last is 2, giving length 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Folds only A to Z, so the result does not depend on the locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Given both ends, std::equal also compares the lengths, so "true1" does not match "true".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<bool> ParseHostBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int32_t> ParseHostInt(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but not a plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing may stop early without an error, as with "12abc", so the end must be reached too. A
    // number beyond 32 bits sets the error, and "+-5" fails because its plus was kept.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
