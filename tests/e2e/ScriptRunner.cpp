/*
 * Starts the game binary as a child process, feeds it text, collects both output streams and turns
 * its JSON output lines into answers that a script's expectations are checked against. RunScript
 * filters a script into commands, hands their text to RunBinary and compares answer i with command
 * i through Matches. That pairing holds only while the binary prints one JSON object line per
 * command, in order.
 */
#include "ScriptRunner.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace e2e {

std::filesystem::path ScratchDir(const std::string& name) {
    auto dir = std::filesystem::path(ARCADE_TEST_TMP) / "e2e" / name;
    // Emptying the folder first keeps a previous run's files out of the test, so two tests must
    // not share a name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

static std::string ReadAll(int fd) {
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
}

Run RunBinary(const std::vector<std::string>& args, const std::string& input) {
    int in[2], out[2], err[2];
    // Without pipes the caller gets a default Run, whose exit code of -1 is distinct from any real
    // exit status.
    if (pipe(in) || pipe(out) || pipe(err)) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // The child keeps only descriptors 0 to 2. If it held on to in[1], its own standard input
        // would never reach end of file.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> argv;
        std::string bin = POCKET_ARCADE_BIN;
        argv.push_back(bin.data());
        std::vector<std::string> copy = args;
        for (auto& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(bin.c_str(), argv.data());
        _exit(127);
    }
    // ReadAll ends only when every write end is closed, so the parent must drop its copies of the
    // child's ends.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Writing and reading run at the same time because pipes hold a limited amount: with one
    // thread, parent and child could each block on a full pipe. Closing in[1] afterwards signals
    // end of input.
    std::thread writer([&] {
        size_t done = 0;
        while (done < input.size()) {
            ssize_t n = write(in[1], input.data() + done, input.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(in[1]);
    });
    std::string errText;
    std::thread errReader([&] { errText = ReadAll(err[0]); });
    std::string outText = ReadAll(out[0]);
    writer.join();
    errReader.join();
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Run run;
    // A child killed by a signal reports 128 plus its number, as shells do: signal 11 gives 139.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.stderrText = errText;
    run.stdoutText = outText;
    std::istringstream lines(outText);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] == '{')
            run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
    return run;
}

bool Matches(const nlohmann::json& expected, const nlohmann::json& actual) {
    if (expected.is_object()) {
        if (!actual.is_object()) return false;
        for (auto& [key, value] : expected.items())
            if (!actual.contains(key) || !Matches(value, actual[key])) return false;
        return true;
    }
    if (expected.is_array()) {
        if (!actual.is_array()) return false;
        // Greedy search in order: [1,3] matches [1,2,3], while [3,1] fails because nothing is left
        // after the 3.
        size_t at = 0;
        for (auto& e : expected) {
            while (at < actual.size() && !Matches(e, actual[at])) ++at;
            if (at == actual.size()) return false;
            ++at;
        }
        return true;
    }
    if (expected.is_number() && actual.is_number())
        return std::abs(expected.get<double>() - actual.get<double>()) < 1e-3;
    return expected == actual;
}

std::vector<std::string> RunScript(const std::filesystem::path& script,
                                   const std::filesystem::path& dataDir,
                                   const std::vector<std::string>& extraArgs) {
    std::ifstream in(script);
    std::vector<nlohmann::json> commands;
    std::string text, line;
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        commands.push_back(nlohmann::json::parse(line));
        text += line + "\n";
    }
    // Scripts named desktop_* talk to the desktop host's screens; the others answer for the host.
    const bool desktop = script.stem().string().rfind("desktop_", 0) == 0;
    std::vector<std::string> args = {"--headless",     "--host",  desktop ? "desktop" : "record",
                                     "--seed",         "1",       "--data-dir",
                                     dataDir.string(), "--drive", "-"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    Run run = RunBinary(args, text);
    std::vector<std::string> problems;
    if (run.exitCode != 0)
        problems.push_back("exit code " + std::to_string(run.exitCode) + "\n" + run.stderrText);
    if (run.answers.size() != commands.size())
        problems.push_back("answered " + std::to_string(run.answers.size()) + " of " +
                           std::to_string(commands.size()) + " commands");
    for (size_t i = 0; i < commands.size() && i < run.answers.size(); ++i) {
        // A command without "expect" must still be answered with "ok" true.
        nlohmann::json expect = commands[i].value("expect", nlohmann::json{{"ok", true}});
        if (!Matches(expect, run.answers[i]))
            problems.push_back("line " + std::to_string(i + 1) + " " + commands[i].dump() +
                               "\n  answered " + run.answers[i].dump());
    }
    return problems;
}

}  // namespace e2e
