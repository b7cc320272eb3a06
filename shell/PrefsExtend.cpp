#include "shell/PrefsExtend.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <charconv>
#include <system_error>

using engine::Prefs;

namespace {

constexpr char kNumberSeparator = '|';
constexpr char kLineFeed = '\n';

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
    if (values.empty()) return false;
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += separator;
        text += format(values[i]);
    }
    return Store(key, text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

[[noreturn]] void Malformed(std::string_view key, std::string_view piece, std::string_view what) {
    throw PrefsFormatError("stored array \"" + std::string(key) + "\" holds \"" +
                           std::string(piece) + "\", which is not " + std::string(what));
}

// Parses every piece of the stored array, or gives nothing when the key is missing.
template <class T, class Parse>
std::vector<T> Read(std::string_view key, Parse parse) {
    std::vector<T> out;
    if (!Prefs::HasKey(key)) return out;
    for (const std::string& piece : Split(Prefs::GetString(key), kNumberSeparator))
        out.push_back(parse(key, piece));
    return out;
}

template <class T>
T ParseNumber(std::string_view key, std::string_view piece, std::string_view what) {
    T value{};
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size())
        Malformed(key, piece, what);
    return value;
}

int32_t ParseInt(std::string_view key, std::string_view piece) {
    return ParseNumber<int32_t>(key, piece, "a 32-bit integer");
}

float ParseFloat(std::string_view key, std::string_view piece) {
    return ParseNumber<float>(key, piece, "a number");
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool ParseBool(std::string_view key, std::string_view piece) {
    auto is = [&](std::string_view word) {
        return std::equal(piece.begin(), piece.end(), word.begin(), word.end(),
                          [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    Malformed(key, piece, "True or False");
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
    return Read<int32_t>(key, ParseInt);
}

std::vector<int32_t> PrefsExtend::GetIntArray(std::string_view key, int32_t defaultValue,
                                              size_t defaultSize) {
    if (!Prefs::HasKey(key)) return std::vector<int32_t>(defaultSize, defaultValue);
    return GetIntArray(key);
}

bool PrefsExtend::SetFloatArray(std::string_view key, const std::vector<float>& floatArray) {
    return Join(key, floatArray, kNumberSeparator, FormatFloat);
}

std::vector<float> PrefsExtend::GetFloatArray(std::string_view key) {
    return Read<float>(key, ParseFloat);
}

std::vector<float> PrefsExtend::GetFloatArray(std::string_view key, float defaultValue,
                                              size_t defaultSize) {
    if (!Prefs::HasKey(key)) return std::vector<float>(defaultSize, defaultValue);
    return GetFloatArray(key);
}

bool PrefsExtend::SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
    return Join(key, boolArray, kNumberSeparator,
                [](bool v) { return std::string(v ? "True" : "False"); });
}

std::vector<bool> PrefsExtend::GetBoolArray(std::string_view key) {
    return Read<bool>(key, ParseBool);
}

std::vector<bool> PrefsExtend::GetBoolArray(std::string_view key, bool defaultValue,
                                            size_t defaultSize) {
    if (!Prefs::HasKey(key)) return std::vector<bool>(defaultSize, defaultValue);
    return GetBoolArray(key);
}

bool PrefsExtend::SetVector3(std::string_view key, float x, float y, float z) {
    return SetFloatArray(key, {x, y, z});
}

engine::Vector3 PrefsExtend::GetVector3(std::string_view key) {
    std::vector<float> v = GetFloatArray(key);
    if (v.size() < 3) return {0, 0, 0};
    return {v[0], v[1], v[2]};
}

bool PrefsExtend::SetStringArray(std::string_view key, char separator,
                                 const std::vector<std::string>& stringArray) {
    return Join(key, stringArray, separator, [](const std::string& s) { return s; });
}

bool PrefsExtend::SetStringArray(std::string_view key,
                                 const std::vector<std::string>& stringArray) {
    return SetStringArray(key, kLineFeed, stringArray);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key, char separator) {
    if (!Prefs::HasKey(key)) return {};
    return Split(Prefs::GetString(key), separator);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key) {
    return GetStringArray(key, kLineFeed);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key, char separator,
                                                     std::string_view defaultValue,
                                                     size_t defaultSize) {
    if (!Prefs::HasKey(key))
        return std::vector<std::string>(defaultSize, std::string(defaultValue));
    return GetStringArray(key, separator);
}

std::vector<std::string> PrefsExtend::GetStringArray(std::string_view key,
                                                     std::string_view defaultValue,
                                                     size_t defaultSize) {
    return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}
