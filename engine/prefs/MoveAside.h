// MoveAside: puts an unusable settings file out of the way without losing a byte of it.
#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// Renames `file`, and its "-wal" and "-shm" companions when present, to
// "<file>.corrupt-YYYYMMDD-HHMMSS" (local time) beside it, adding "-2", "-3", ... when that name
// is taken, so that nothing is ever overwritten. Returns the new name of the file, or nothing
// with `error` set when a rename failed.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::error_code& error);

}  // namespace engine
