// End-to-end: the data folder as two copies of the app and a disk that fills up meet it.
#include "ScriptRunner.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The program name is not included; whoever starts the binary adds it. The final "-" makes the
// driver read its commands from standard input.
std::vector<std::string> DriverArgs(const std::filesystem::path& dir) {
    return {"--headless", "--host", "record", "--data-dir", dir.string(), "--drive", "-"};
}

// A copy of the app under the driver that runs until it is killed.
class RunningCopy {
public:
    // Joins the app's standard input and output to two pipes. If a pipe or the fork fails, pid_
    // stays at -1, which the test checks before going on.
    explicit RunningCopy(const std::filesystem::path& dir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // The originals go once they are duplicated: a child that kept the write end of its
            // own input would never see that input end.
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            std::vector<std::string> args = DriverArgs(dir);
            std::vector<char*> argv{const_cast<char*>(POCKET_ARCADE_BIN)};
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(POCKET_ARCADE_BIN, argv.data());
            // Reached only if execv fails. _exit ends the child without running the test program's
            // own cleanup a second time.
            _exit(127);
        }
        // With the child's ends closed here, a read gets end of file when the app dies instead of
        // waiting forever.
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~RunningCopy() {
        Kill();
        close(in_);
        close(out_);
    }

    pid_t pid() const { return pid_; }

    // Sends one driver line and waits for its answer.
    std::string Ask(const std::string& line) {
        const std::string sent = line + "\n";
        if (write(in_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return {};
        std::string answer;
        // Reads byte by byte to stop right at the newline. If the app is gone the answer stays
        // empty, which the test takes as failure.
        for (char c; read(out_, &c, 1) == 1 && c != '\n';) answer += c;
        return answer;
    }

    void Kill() {
        // Makes a second call harmless, and keeps -1 away from kill, which would signal every
        // process the user may signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Reaps the child, so the process is really gone before the next copy starts on the
        // folder.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

// The folder belongs to one process at a time: a second copy must exit with 3, without answering,
// and name the first one's process. A subfolder counts as a different folder.
TEST(DataFolder, ASecondCopyOnTheSameFolderIsRefusedAndAKilledFirstOneBlocksNothing) {
    const auto dir = e2e::ScratchDir("second-copy");
    RunningCopy first(dir);
    ASSERT_GT(first.pid(), 0);
    ASSERT_NE(first.Ask(R"({"cmd":"set_pref","key":"Coin","int":5000})"), "");
    ASSERT_NE(first.Ask(R"({"cmd":"frames","n":1})"), "");  // the frame commits the grant

    const auto second = e2e::RunBinary(DriverArgs(dir), R"({"cmd":"prefs"})"
                                                        "\n");
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_TRUE(second.answers.empty());
    EXPECT_NE(second.stderrText.find("Another copy of Pocket Arcade (process " +
                                     std::to_string(first.pid()) +
                                     ") is running on the data "
                                     "folder " +
                                     dir.string()),
              std::string::npos)
        << second.stderrText;
    EXPECT_NE(second.stderrText.find("--data-dir"), std::string::npos);

    const auto elsewhere = e2e::RunBinary(DriverArgs(dir / "other"), R"({"cmd":"quit"})"
                                                                     "\n");
    EXPECT_EQ(elsewhere.exitCode, 0) << elsewhere.stderrText;

    // SIGKILL leaves the app no chance to clean up, so its claim on the folder has to end with the
    // process, and the grant must already be stored.
    first.Kill();
    const auto after = e2e::RunBinary(DriverArgs(dir), R"({"cmd":"prefs"})"
                                                       "\n");
    ASSERT_EQ(after.exitCode, 0) << after.stderrText;
    ASSERT_EQ(after.answers.size(), 1u);
    EXPECT_EQ(after.answers[0]["prefs"]["Coin"], 5000);
}

// A file size limit stands in for a full disk: every write past it fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limit = before_;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again
        // without privileges. The app started meanwhile inherits the limit.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Ignored signals stay ignored across exec: the app sees EFBIG instead of dying.
        previous_ = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit before_{};
    sighandler_t previous_;
};

// Sixteen values of 8 KiB make 128 KiB, twice the 64 KiB limit, so they can't all be saved. All 17
// commands are still answered; the failure shows in the exit code.
TEST(DataFolder, AHeadlessRunWhoseLastSaveFailsEndsWithANonZeroExit) {
    const auto dir = e2e::ScratchDir("last-save");
    std::string script;
    for (int i = 0; i < 16; ++i) {
        script += R"({"cmd":"set_pref","key":"k)" + std::to_string(i) + R"(","string":")" +
                  std::string(8 * 1024, 'x') + "\"}\n";
    }
    script += R"({"cmd":"quit"})"
              "\n";
    e2e::Run run;
    {
        // The inner block ends the limit right after the run, as it also binds the test process.
        const FileSizeLimit limit(64 * 1024);
        run = e2e::RunBinary(DriverArgs(dir), script);
    }
    EXPECT_EQ(run.exitCode, 4) << run.stderrText;
    EXPECT_EQ(run.answers.size(), 17u);
    EXPECT_NE(run.stderrText.find("the last changes could not be saved"), std::string::npos)
        << run.stderrText;

    // The same script without the limit ends with 0, so the failure above came from the limit.
    const auto roomy = e2e::RunBinary(DriverArgs(dir), script);
    EXPECT_EQ(roomy.exitCode, 0) << roomy.stderrText;
}

}  // namespace
