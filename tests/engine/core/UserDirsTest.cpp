/*
 * Checks where user folders are looked up when environment variables are missing or unusable. Each
 * test sets its variable through ScopedEnv, which puts the old state back when it goes out of
 * scope.
 */
#include "engine/core/UserDirs.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // Keeps a copy of the old value, since setenv may invalidate what getenv returned, but only
    // the pointer to the name, which must outlive this object. A null value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDirs, WithoutHomeTheAccountsHomeFolderIsUsed) {
    ScopedEnv home("HOME", nullptr);
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(engine::HomeDir(), std::filesystem::path(user->pw_dir));
}

TEST(UserDirs, AnXdgFolderCountsOnlyWhenAbsolute) {
    struct Case {
        const char* value;
        const char* found;
    };
    for (const Case& c : {Case{"/srv/data", "/srv/data"}, Case{"relative/data", ""}, Case{"", ""},
                          Case{nullptr, ""}}) {
        ScopedEnv xdg("XDG_DATA_HOME", c.value);
        // Relative, empty and unset values all give an empty path.
        EXPECT_EQ(engine::XdgDir("XDG_DATA_HOME"), std::filesystem::path(c.found))
            << (c.value ? c.value : "(unset)");
    }
}

}  // namespace
