// A process killed outright keeps every committed setting, and only those.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using prefs_test::PrefsFileTest;

using PrefsCrashTest = PrefsFileTest;

TEST_F(PrefsCrashTest, SigkillRightAfterACommitLosesNothingCommitted) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        PrefsStore store(file);
        store.SetInt("Coin", 500);
        store.SetString("name", "帅帅的我");
        store.Commit();
        store.SetInt("uncommitted", 1);
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The commit lives only in the log the dead process left; reopening must replay it.
    ASSERT_TRUE(fs::exists(fs::path(file) += "-wal"));

    PrefsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.GetInt("Coin"), 500);
    EXPECT_EQ(store.GetString("name"), "帅帅的我");
    EXPECT_FALSE(store.HasKey("uncommitted"));
    EXPECT_EQ(prefs_test::Names(dir).front(), "settings.db");  // nothing was moved aside
}

}  // namespace
