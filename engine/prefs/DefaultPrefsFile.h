// DefaultPrefsFile: where the stored settings live on this machine.
#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// dataDir / "settings.db", dataDir being the given folder (--data-dir), else
// $XDG_DATA_HOME/pocket-arcade, else ~/.local/share/pocket-arcade. Creates the folder when
// missing; when that fails it logs and returns the path anyway (the store then runs in memory).
std::filesystem::path DefaultPrefsFile(const std::optional<std::filesystem::path>& dataDir);

}  // namespace engine
