// MoveAside: puts an unusable settings file out of the way without losing a byte of it, or keeps
// a copy of one about to be repaired.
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

// Copies `file`, and its "-wal" when present, under the name MoveAside would choose, leaving the
// file in place. Returns the copy's name, or nothing with `error` set (a partial copy removed).
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                               std::error_code& error);

}  // namespace engine
