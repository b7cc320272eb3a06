// DataFolderLock: one process a data folder, released by the operating system however the
// holder ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "PrefsTestSupport.h"
#include "engine/prefs/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;
using Outcome = DataFolderLock::Outcome;

using DataFolderLockTest = prefs_test::PrefsFileTest;

// Both locks live in the inner block, so the check after it runs once their destructors have let
// the folder go.
TEST_F(DataFolderLockTest, TheFirstHoldsTheFolderAndASecondLearnsWhoUntilItIsLetGo) {
    {
        const DataFolderLock first(dir);
        ASSERT_EQ(first.outcome(), Outcome::Held);
        EXPECT_EQ(first.file(), dir / "instance.lock");
        // flock binds an open file, not a process: a second open here meets the first.
        const DataFolderLock second(dir);
        EXPECT_EQ(second.outcome(), Outcome::InUse);
        // Both locks belong to this process, so the holder reported to the second is the test's
        // own pid.
        EXPECT_EQ(second.holder(), getpid());
    }
    EXPECT_EQ(DataFolderLock(dir).outcome(), Outcome::Held);
}

// The child takes the lock and reports over a pipe, and the parent then kills it, so the lock has
// to be released without any destructor running.
TEST_F(DataFolderLockTest, AKilledHolderNeverKeepsTheNextStartOut) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const DataFolderLock lock(dir);
        const char held = lock.outcome() == Outcome::Held ? 'y' : 'n';
        // The byte goes out only after the lock attempt, so the parent's blocking read cannot
        // return before the child has its outcome.
        if (write(ready[1], &held, 1) != 1) _exit(1);
        // Keeps the child alive, and the folder locked, until the parent's SIGKILL arrives.
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(held, 'y');
    {
        const DataFolderLock whileItLives(dir);
        EXPECT_EQ(whileItLives.outcome(), Outcome::InUse);
        EXPECT_EQ(whileItLives.holder(), child);
    }
    kill(child, SIGKILL);
    // kill() only sends the signal. Waiting until the child has ended makes sure its descriptors
    // are closed, and the flock with them, before the folder is locked again.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataFolderLock(dir).outcome(), Outcome::Held);
}

TEST_F(DataFolderLockTest, AReadOnlyFolderIsLockedThroughALockFileLeftThereAndElseSaysWhy) {
    // The first folder gets its lock file from a lock taken and dropped while it is still
    // writable; the second stays empty.
    const fs::path withFile = dir / "with a lock file";
    const fs::path bare = dir / "bare";
    fs::create_directories(withFile);
    fs::create_directories(bare);
    { const DataFolderLock earlier(withFile); }
    // Read and execute without write: a file already there can be opened, but no new one can be
    // created.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(withFile, readOnly);
    fs::permissions(bare, readOnly);
    // Root ignores permission bits, so the attempts run as an ordinary user and their outcomes
    // come back as one string.
    const std::string report = prefs_test::AsOrdinaryUser(dir, [&] {
        const DataFolderLock there(withFile);
        const DataFolderLock none(bare);
        const DataFolderLock unmade(bare / "new");
        return std::to_string(static_cast<int>(there.outcome())) + " " +
               std::to_string(static_cast<int>(none.outcome())) + " " + none.why() + " | " +
               std::to_string(static_cast<int>(unmade.outcome())) + " " + unmade.why();
    });
    prefs_test::GiveRightsBack(dir);
    const std::string held = std::to_string(static_cast<int>(Outcome::Held));
    const std::string unlockable = std::to_string(static_cast<int>(Outcome::Unlockable));
    // The parts follow the order of the three attempts. The last one fails a step earlier, at
    // making "new" inside the read-only folder, hence its longer reason.
    EXPECT_EQ(report, held + " " + unlockable + " Permission denied | " + unlockable +
                          " the folder cannot be made: Permission denied");
}

}  // namespace
