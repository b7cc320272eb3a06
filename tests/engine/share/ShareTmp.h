// A fresh scratch folder for one share test.
#pragma once

#include <filesystem>
#include <string_view>

inline std::filesystem::path FreshShareDir(std::string_view name) {
    const std::filesystem::path dir = std::filesystem::path(ARCADE_TEST_TMP) / "share" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
