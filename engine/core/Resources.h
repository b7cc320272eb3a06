// Text resources by name: "<assets>/<name>.txt", UTF-8, a leading byte-order mark removed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Resources {
    // The folder resources are read from (the build's assets/ folder unless set).
    static void SetAssetDir(std::filesystem::path dir);
    static const std::filesystem::path& assetDir();
    // Nothing when the resource is missing or unreadable (logged); names may not leave the folder.
    static std::optional<std::string> LoadText(std::string_view name);
};

}  // namespace engine
