// Prefs, the process-wide settings, and where their file lives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/DefaultPrefsFile.h"
#include "engine/prefs/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;
using engine::PrefsStore;
using prefs_test::PrefsFileTest;

// The installed store is process-wide state, so each test here has to leave none behind for the
// next.
class PrefsFacadeTest : public PrefsFileTest {
protected:
    // Runs even when a failed assertion ends a test early, so no pointer to a test's local store
    // stays installed.
    void TearDown() override { Prefs::Install(nullptr); }
};

TEST_F(PrefsFacadeTest, WithoutAnInstalledStoreCallsWorkInMemory) {
    Prefs::SetInt("Coin", 5);
    Prefs::SetFloat("Volume", 0.25f);
    Prefs::SetString("name", "小明");
    // With no file behind it, saving must leave the values as they are, which the reads below
    // check.
    Prefs::Save();
    EXPECT_EQ(Prefs::GetInt("Coin"), 5);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("name"), "小明");
    Prefs::DeleteKey("Coin");
    EXPECT_FALSE(Prefs::HasKey("Coin"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_FALSE(Prefs::Store().persistent());
}

TEST_F(PrefsFacadeTest, CallsGoToTheInstalledStoreUntilItIsUninstalled) {
    {
        PrefsStore store(file);
        Prefs::Install(&store);
        Prefs::SetInt("Coin", 500);
        Prefs::Save();
        // A second store on the same file sees the value while the first is still open, so Save
        // has reached the file and not just memory.
        EXPECT_EQ(PrefsStore(file).GetInt("Coin"), 500);
        // Has to come before the block ends: Prefs was given a plain pointer, which would dangle
        // once the store is destroyed.
        Prefs::Install(nullptr);
        // Calls are back on the in-memory fallback, which never saw this key, while the
        // uninstalled store keeps its value.
        EXPECT_FALSE(Prefs::HasKey("Coin"));
        EXPECT_EQ(store.GetInt("Coin"), 500);
    }
}

// Sets or clears an environment variable for one test, restoring it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may not survive the change
        // that Apply makes. An old_ left empty records that the variable was not set.
        if (const char* old = std::getenv(name)) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // No value means unset, which differs from set to an empty string.
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

using DefaultPrefsFileTest = PrefsFileTest;

TEST_F(DefaultPrefsFileTest, TheGivenFolderWinsThenXdgDataHomeThenHome) {
    struct Case {
        const char* what;
        std::optional<fs::path> dataDir;
        std::optional<std::string> xdg;
        fs::path expectedDir;
    };
    const fs::path home = dir / "home";
    const fs::path xdg = dir / "xdg";
    // Ordered by precedence: each case takes away or spoils the source that won before it, so the
    // next one has to answer.
    const std::vector<Case> cases{
        {"--data-dir", dir / "given", xdg.string(), dir / "given"},
        {"XDG_DATA_HOME", std::nullopt, xdg.string(), xdg / "pocket-arcade"},
        {"relative XDG_DATA_HOME is ignored", std::nullopt, "relative/xdg",
         home / ".local/share/pocket-arcade"},
        {"HOME", std::nullopt, std::nullopt, home / ".local/share/pocket-arcade"},
    };
    // Set for every case, so the first two also show that HOME loses to the other sources.
    const ScopedEnv homeEnv("HOME", home.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(engine::DefaultPrefsFile(c.dataDir), c.expectedDir / "settings.db");
        // The test makes none of these folders itself, so DefaultPrefsFile must have. The last
        // case shares its folder with the one before.
        EXPECT_TRUE(fs::is_directory(c.expectedDir));
    }
}

}  // namespace
