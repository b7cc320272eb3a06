// UserDirs: where this user's folders are, for the files the app keeps (settings, shared
// pictures).
#pragma once

#include <filesystem>

namespace engine {

// $HOME; without it (services, some containers) the account's home folder; else the working
// folder.
std::filesystem::path HomeDir();
// The folder named by the XDG variable `name` when it is set to an absolute path (the XDG rules
// say a relative one is invalid and must be ignored); empty otherwise.
std::filesystem::path XdgDir(const char* name);

}  // namespace engine
