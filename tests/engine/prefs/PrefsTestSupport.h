// Helpers shared by the stored-settings tests: a fresh folder per test, file bytes, captured logs.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace prefs_test {

namespace fs = std::filesystem;

// An empty folder of its own for the running test, in the system's temporary folder: the tests
// that drop to an ordinary user need every folder above it open to that user, which a checkout
// under a private folder (mktemp -d) is not.
inline fs::path FreshTestDir() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const fs::path dir =
        fs::temp_directory_path() / ("pocket-arcade-prefs-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder, sorted.
inline std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Routes the default spdlog logger into a string for as long as it lives.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_);
        sink->set_pattern("[%l] %v");
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("prefs-test", sink));
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return stream_.str(); }

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

// Runs `body` in a child process as an ordinary user and gives what it returned, or how the
// child failed. Root passes every permission check, so a read-only or unreadable file would not
// be what a player meets: as root the child becomes "nobody", and `dir` with all it holds is
// given to that user first (modes are kept, so they now bind the owner). Otherwise the child
// runs as the current user.
inline std::string AsOrdinaryUser(const fs::path& dir, const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        if (lchown(dir.c_str(), kNobody, kNobody) != 0) return "cannot give the folder away";
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return "cannot give a file";
        }
    }
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == -1) return "no fork";
    if (child == 0) {
        close(channel[0]);
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(2);
        }
        const std::string result = body();
        for (size_t sent = 0; sent < result.size();) {
            const ssize_t n = write(channel[1], result.data() + sent, result.size() - sent);
            if (n <= 0) _exit(3);
            sent += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(channel[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child failed with status " + std::to_string(status);
    }
    return result;
}

// Gives the owner every right on `dir` and what it holds again, so the test can look inside
// and the next run can clear it.
inline void GiveRightsBack(const fs::path& dir) {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        if (fs::is_directory(status)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        } else if (fs::is_regular_file(status)) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add);
        }
    }
}

// A test with a folder of its own and the settings file it would hold.
class PrefsFileTest : public testing::Test {
protected:
    const fs::path dir = FreshTestDir();
    const fs::path file = dir / "settings.db";
};

}  // namespace prefs_test
