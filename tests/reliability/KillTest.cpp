// The kill test: the real binary runs headless on one data folder under a driver script that
// changes three stored values (a whole number, a float and a text) every frame; it is killed
// with SIGKILL at a random frame, restarted, and must hold the values of the last frame it
// finished (or a later one) — all three from the same frame, as the store commits a frame's
// changes in one transaction when the frame ends. ARCADE_KILLS sets the kills (`make fuzz`: 100).
#include "Probe.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using nlohmann::json;

// A run of the binary with its standard input and output as pipes, standard error dropped.
class Child {
public:
    explicit Child(const std::filesystem::path& dataDir) {
        int in[2], out[2];
        if (pipe(in) || pipe(out)) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            if (std::FILE* null = std::fopen("/dev/null", "w")) dup2(fileno(null), 2);
            for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
            const std::string dir = dataDir.string();
            execl(POCKET_ARCADE_BIN, POCKET_ARCADE_BIN, "--headless", "--host", "record", "--scene",
                  "GameStart1", "--data-dir", dir.c_str(), "--drive", "-", nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = fdopen(out[0], "r");
    }
    ~Child() {
        if (in_ >= 0) close(in_);
        if (out_) std::fclose(out_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Send(const std::string& lines) {
        for (size_t done = 0; done < lines.size();) {
            const ssize_t n = write(in_, lines.data() + done, lines.size() - done);
            if (n <= 0) return false;  // it is gone
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // The next answer; null at the end of its output.
    json Answer() {
        std::string line;
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_))
            line.push_back(static_cast<char>(c));
        return line.empty() ? json() : json::parse(line, nullptr, false);
    }
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    std::FILE* out_ = nullptr;
};

std::string SetFrame(long frame) {
    return json{{"cmd", "set_pref"}, {"key", "KillInt"}, {"int", frame}}.dump() + "\n" +
           json{{"cmd", "set_pref"}, {"key", "KillFloat"}, {"float", frame + 0.5}}.dump() + "\n" +
           json{{"cmd", "set_pref"},
                {"key", "KillText"},
                {"string", "frame " + std::to_string(frame)}}
               .dump() +
           "\n" + R"({"cmd":"frames","n":1})" + "\n";
}

// The frame the stored values name, checking that all three name the same one (0: none yet).
long StoredFrame(const json& prefs) {
    if (!prefs.contains("KillInt")) {
        EXPECT_FALSE(prefs.contains("KillFloat") || prefs.contains("KillText")) << prefs.dump();
        return 0;
    }
    const long frame = prefs["KillInt"].get<long>();
    EXPECT_DOUBLE_EQ(prefs.value("KillFloat", 0.0), static_cast<double>(frame) + 0.5)
        << prefs.dump();
    EXPECT_EQ(prefs.value("KillText", std::string()), "frame " + std::to_string(frame))
        << prefs.dump();
    return frame;
}

}  // namespace

TEST(Kill, EveryFinishedFramesValuesSurviveASigkill) {
    signal(SIGPIPE, SIG_IGN);  // writing to a killed run must fail, not end the test
    const uint64_t seed = reliability::Seed("kill");
    const long kills = reliability::Size("ARCADE_KILLS", 6);
    reliability::Noise noise(seed);
    // A folder of this process: a long run beside the bounded one must not share its file.
    const auto dir = std::filesystem::path(ARCADE_TEST_TMP) / "reliability" /
                     ("kill-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);

    long finished = 0;  // the last frame whose answer came back: committed
    long sent = 0;      // the last frame asked for: what may be committed at most
    for (long k = 0; k <= kills; ++k) {
        SCOPED_TRACE("run " + std::to_string(k) + ", seed " + std::to_string(seed));
        Child run(dir);
        ASSERT_TRUE(run.Send("{\"cmd\":\"prefs\"}\n"));
        const json prefs = run.Answer();
        ASSERT_TRUE(prefs.is_object() && prefs.value("ok", false)) << prefs.dump();
        const long stored = StoredFrame(prefs["prefs"]);
        ASSERT_GE(stored, finished) << "a finished frame's values were lost";
        ASSERT_LE(stored, sent) << "values of a frame never asked for";
        if (k == kills) break;
        finished = sent = stored;
        // Frames are asked for ahead, so the kill lands while the run is busy, not between
        // commands: it may be inside a frame, its commit, or a read of the next line.
        const long frames = 5 + static_cast<long>(noise.Below(60));
        const long killAt = stored + 1 + static_cast<long>(noise.Below(frames));
        std::string script;
        for (long f = stored + 1; f <= stored + frames; ++f) script += SetFrame(f);
        std::thread writer([&run, script] { run.Send(script); });
        sent = stored + frames;
        for (long f = stored + 1; f <= killAt; ++f) {
            for (int answer = 0; answer < 4; ++answer) {
                const json a = run.Answer();
                ASSERT_TRUE(a.is_object() && a.value("ok", false)) << a.dump();
            }
            finished = f;
        }
        run.Kill();
        writer.join();
    }
    std::cout << "kill: " << kills << " kills, the last at frame " << finished << std::endl;
    std::filesystem::remove_all(dir);
}
