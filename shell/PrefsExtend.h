// PrefsExtend: arrays of integers, floats, booleans and strings kept in the stored settings as
// one delimited string under one key. Numbers and booleans are joined by "|" ("1|0|0|1"); strings
// by a separator character, a line feed unless told otherwise. Floats are written in the
// invariant shortest form that reads back to the same value ("0.1", "1e+20").
#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PrefsExtend {
public:
    PrefsExtend() = delete;

    // Every Set returns false, storing nothing, for an empty array or when the store refuses the
    // value (engine::PrefsError, logged). Every Get of a missing key gives an empty array, or
    // `defaultSize` copies of `defaultValue` for the forms that take them; Gets store nothing.
    // Only the Sets write these keys, so a piece not of its type means a damaged file: it reads
    // as 0 (False), with one warning naming the key, and the rest of the array reads as stored.
    static bool SetIntArray(std::string_view key, const std::vector<int32_t>& intArray);
    static std::vector<int32_t> GetIntArray(std::string_view key);
    static std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue,
                                            size_t defaultSize);

    static bool SetFloatArray(std::string_view key, const std::vector<float>& floatArray);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue,
                                            size_t defaultSize);

    // Written "True" / "False", read back in any letter case.
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue,
                                          size_t defaultSize);

    static bool SetVector3(std::string_view key, float x, float y, float z);
    // (0, 0, 0) unless at least three floats are stored.
    static engine::Vector3 GetVector3(std::string_view key);

    // Strings that hold the separator themselves read back as more elements than were stored;
    // empty pieces are kept.
    static bool SetStringArray(std::string_view key, char separator,
                               const std::vector<std::string>& stringArray);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                   std::string_view defaultValue,
                                                   size_t defaultSize);
    static std::vector<std::string> GetStringArray(std::string_view key,
                                                   std::string_view defaultValue,
                                                   size_t defaultSize);
};
