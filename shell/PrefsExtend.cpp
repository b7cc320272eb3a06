/*
 * Keeps arrays in Prefs as one string per key. Writers format each element, join the pieces with a
 * separator and store the text; readers split it and parse each piece. Numbers and booleans use
 * '|', while string arrays use a line feed or the caller's separator, which must be the same for
 * writing and reading. Setters return false when nothing was stored.
 */
#include "shell/PrefsExtend.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

using engine::Prefs;

namespace {

constexpr char kNumberSeparator = '|';
constexpr char kLineFeed = '\n';

// Turns a PrefsError into a log line and false, so callers of the setters need not catch it.
bool Store(std::string_view key, const std::string& text) {
    try {
        Prefs::SetString(key, text);
        return true;
    } catch (const engine::PrefsError& e) {
        engine::log::Error("array under \"{}\" not stored: {}", key, e.what());
        return false;
    }
}

template <class T, class Format>
bool Join(std::string_view key, const std::vector<T>& values, char separator, Format format) {
    // An empty array is refused before Prefs is touched, so the key keeps whatever it held. False
    // therefore means either an empty array or a failed write.
    if (values.empty()) return false;
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += separator;
        text += format(values[i]);
    }
    return Store(key, text);
}

// Yields one piece more than there are separators: "a||b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        // On the last piece end is npos, and substr cuts the oversized length to the end of the
        // text.
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// A piece as the log shows it: a damaged value may be long, or hold line breaks.
std::string Excerpt(std::string_view piece) {
    constexpr size_t kShown = 40;
    std::string shown;
    for (char c : piece.substr(0, kShown)) {
        // Made unsigned so that UTF-8 bytes from 0x80 up are not negative and do not count as
        // control characters. A line feed is shown as \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xf];
        } else {
            shown += c;
        }
    }
    if (piece.size() > kShown) shown += "...";
    return shown;
}

// Parses every piece of the stored array, or gives nothing when the key is missing. A piece
// that is not of the type (only a damaged file holds one) reads as zero, told in one line for
// the whole array; the array's next write stores the zero and so repairs it.
template <class T, class Parse>
std::vector<T> Read(std::string_view key, Parse parse, std::string_view what,
                    std::string_view zero = "0") {
    std::vector<T> out;
    if (!Prefs::HasKey(key)) return out;
    size_t malformed = 0;
    std::string first;
    for (const std::string& piece : Split(Prefs::GetString(key), kNumberSeparator)) {
        const std::optional<T> value = parse(piece);
        // The counter goes up for each bad piece, but only the first is kept for the log. The zero
        // still takes its place, so "1|x|3" reads as 1, 0, 3 and later indexes do not shift.
        if (!value && malformed++ == 0) first = Excerpt(piece);
        out.push_back(value.value_or(T{}));
    }
    if (malformed) {
        engine::log::Warn(
            "stored array \"{}\": {} of its {} pieces are not {} (the first: \"{}\"); they read "
            "as {}",
            key, malformed, out.size(), what, first, zero);
    }
    return out;
}

template <class T>
std::optional<T> ParseNumber(std::string_view piece) {
    T value{};
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece must be used up: "12a" and "5 " fail, as does 2147483648 for a 32-bit
    // integer, which is out of range.
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size())
        return std::nullopt;
    return value;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::optional<bool> ParseBool(std::string_view piece) {
    auto is = [&](std::string_view word) {
        // The four-iterator form of equal also compares lengths, so "tru" or "true1" does not
        // match.
        return std::equal(piece.begin(), piece.end(), word.begin(), word.end(),
                          [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::string FormatFloat(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;  // 32 characters hold every float's shortest form
    return std::string(text, end);
}

}  // namespace

bool PrefsExtend::SetIntArray(std::string_view key, const std::vector<int32_t>& intArray) {
    return Join(key, intArray, kNumberSeparator, [](int32_t v) { return std::to_string(v); });
}

std::vector<int32_t> PrefsExtend::GetIntArray(std::string_view key) {
    return Read<int32_t>(key, ParseNumber<int32_t>, "32-bit integers");
}

// The defaults apply only when the key is missing. A stored array comes back at its own length,
// even if that differs from defaultSize; the float, bool and string versions work alike.
std::vector<int32_t> PrefsExtend::GetIntArray(std::string_view key, int32_t defaultValue,
                                              size_t defaultSize) {
    if (!Prefs::HasKey(key)) return std::vector<int32_t>(defaultSize, defaultValue);
    return GetIntArray(key);
}

bool PrefsExtend::SetFloatArray(std::string_view key, const std::vector<float>& floatArray) {
    return Join(key, floatArray, kNumberSeparator, FormatFloat);
}

std::vector<float> PrefsExtend::GetFloatArray(std::string_view key) {
    return Read<float>(key, ParseNumber<float>, "numbers");
}

std::vector<float> PrefsExtend::GetFloatArray(std::string_view key, float defaultValue,
                                              size_t defaultSize) {
    if (!Prefs::HasKey(key)) return std::vector<float>(defaultSize, defaultValue);
    return GetFloatArray(key);
}

bool PrefsExtend::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    // Written with a capital letter; ParseBool ignores case when reading.
    return Join(key, boolArray, kNumberSeparator,
                [](bool v) { return std::string(v ? "True" : "False"); });
}

std::vector<bool> PrefsExtend::GetBoolArray(std::string_view key) {
    return Read<bool>(key, ParseBool, "True or False", "False");
}

std::vector<bool> PrefsExtend::GetBoolArray(std::string_view key, bool defaultValue,
                                            size_t defaultSize) {
    if (!Prefs::HasKey(key)) return std::vector<bool>(defaultSize, defaultValue);
    return GetBoolArray(key);
}

// Stored as an ordinary float array, so 1, 2.5, -3 becomes "1|2.5|-3" and GetFloatArray can read
// it too.
bool PrefsExtend::SetVector3(std::string_view key, float x, float y, float z) {
    return SetFloatArray(key, {x, y, z});
}

engine::Vector3 PrefsExtend::GetVector3(std::string_view key) {
    std::vector<float> v = GetFloatArray(key);
    // A missing key gives an empty array and ends here as well. Values after the third are
    // ignored.
    if (v.size() < 3) return {0, 0, 0};
    return {v[0], v[1], v[2]};
}

// Strings are joined as they are, without escaping, so none may contain the separator: "a|b"
// stored with '|' reads back as two strings.
bool PrefsExtend::SetStringArray(std::string_view key, char separator,
                                 const std::vector<std::string>& stringArray) {
    return Join(key, stringArray, separator, [](const std::string& s) { return s; });
}

bool PrefsExtend::SetStringArray(std::string_view key,
                                 const std::vector<std::string>& stringArray) {
    return SetStringArray(key, kLineFeed, stringArray);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key, char separator) {
    // Needed because Split would turn the text of a missing key into at least one piece, not an
    // empty array.
    if (!Prefs::HasKey(key)) return {};
    return Split(Prefs::GetString(key), separator);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key) {
    return GetStringArray(key, kLineFeed);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key, char separator,
                                                     std::string_view defaultValue,
                                                     size_t defaultSize) {
    // A stored value wins over the default, even when it holds a single empty string.
    if (!Prefs::HasKey(key))
        return std::vector<std::string>(defaultSize, std::string(defaultValue));
    return GetStringArray(key, separator);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key,
                                                     std::string_view defaultValue,
                                                     size_t defaultSize) {
    return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}
