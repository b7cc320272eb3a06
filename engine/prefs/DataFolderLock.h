// DataFolderLock: one running app per data folder. Two copies on one folder would each save
// their own view of the settings over the other's, and grants made in one would vanish.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    enum class Outcome {
        Held,        // this process holds the folder until the lock is destroyed
        InUse,       // another running process holds it
        Unlockable,  // the folder cannot carry a lock (cannot be made, read-only, no locks)
    };

    // Takes an exclusive flock on `folder`/"instance.lock" without waiting, making the folder
    // and the file when missing. The operating system drops the lock when the process ends, so
    // a killed copy never keeps the next one out.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();  // closing the file releases the lock
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return outcome_; }
    // The lock file.
    const std::filesystem::path& file() const { return file_; }
    // InUse: the process id the holder wrote into the lock file; 0 when it could not be read.
    long holder() const { return holder_; }
    // Unlockable: why, as a clause for a message.
    const std::string& why() const { return why_; }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unlockable;
    long holder_ = 0;
    std::string why_;
};

}  // namespace engine
