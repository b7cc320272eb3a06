// PrefsStore on the files a broken machine or a hostile user leaves in the settings file's place.
// A file that reads is read whatever can be written; only a damaged one is moved aside; what
// cannot be read is left alone. Every case runs as an ordinary user, as a player would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/Sqlite.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using prefs_test::AsOrdinaryUser;
using prefs_test::GiveRightsBack;
using prefs_test::LogCapture;
using prefs_test::Names;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;
using testing::HasSubstr;

constexpr const char* kStored = "Coin=4321 name=小明";

fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

// What the store holds, as "key=value ...", sorted by key.
std::string Contents(const PrefsStore& store) {
    std::string text;
    for (const auto& [key, value] : store.All()) {
        if (!text.empty()) text += ' ';
        text += key + "=";
        if (const auto* i = std::get_if<int32_t>(&value)) text += std::to_string(*i);
        if (const auto* f = std::get_if<float>(&value)) text += std::to_string(*f) + "f";
        if (const auto* s = std::get_if<std::string>(&value)) text += *s;
    }
    return text;
}

void MakeStored(const fs::path& file) {
    PrefsStore store(file);
    store.SetInt("Coin", 4321);
    store.SetString("name", "小明");
}

void ReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

void ReadOnlyFolder(const fs::path& dir) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
}

// What lies at a path: its kind, and a digest of its bytes when it is a regular file.
std::string Snapshot(const fs::path& path) {
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status)) return "missing";
    if (fs::is_fifo(status)) return "a named pipe";
    if (fs::is_directory(status)) return "a folder";
    const std::string bytes = ReadBytes(path);
    return "a file of " + std::to_string(bytes.size()) + " bytes, digest " +
           std::to_string(std::hash<std::string>{}(bytes));
}

bool IsAside(const std::string& name) {
    return name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
           !name.ends_with("-shm");
}

enum class After {
    LeftAsItWas,  // same kind and bytes; with the rights given back it reads as stored
    MovedAside,   // renamed beside it, bytes intact; a fresh file in its place
    Made,         // a new file where there was none
};

struct OddFile {
    const char* what;
    // Makes the case in `dir` (as root when the test runs as root) and gives the file to open.
    std::function<fs::path(const fs::path& dir)> make;
    // Takes rights away, once what the path holds has been noted; may be empty.
    std::function<void(const fs::path& dir)> restrict;
    const char* reads;  // what the store starts with
    bool persistent;
    const char* says;  // in the log; empty for a quiet start
    size_t lines;      // warnings and errors logged: each cause is told once
    After after;
};

const std::vector<OddFile>& OddFiles() {
    static const std::vector<OddFile> files{
        {"a read-only file",
         [](const fs::path& dir) {
             MakeStored(dir / "settings.db");
             return dir / "settings.db";
         },
         [](const fs::path& dir) { ReadOnly(dir / "settings.db"); }, kStored, false,
         "cannot be written (the file is read-only)", 1, After::LeftAsItWas},
        {"a read-only folder",
         [](const fs::path& dir) {
             MakeStored(dir / "settings.db");
             return dir / "settings.db";
         },
         ReadOnlyFolder, kStored, false, "cannot be written (its folder is read-only", 1,
         After::LeftAsItWas},
        {"a read-only folder whose read-only log holds the commits",
         [](const fs::path& dir) {
             // A process killed after its commits leaves them in the -wal only.
             if (const pid_t child = fork(); child == 0) {
                 PrefsStore store(dir / "settings.db");
                 store.SetInt("Coin", 4321);
                 store.SetString("name", "小明");
                 store.Commit();
                 _exit(0);
             } else {
                 waitpid(child, nullptr, 0);
             }
             return dir / "settings.db";
         },
         [](const fs::path& dir) {
             for (const char* suffix : {"", "-wal", "-shm"}) {
                 ReadOnly(WithSuffix(dir / "settings.db", suffix));
             }
             ReadOnlyFolder(dir);
         },
         kStored, false, "cannot be written", 1, After::LeftAsItWas},
        {"a read-only file with a row this store never writes",
         [](const fs::path& dir) {
             MakeStored(dir / "settings.db");
             engine::sqlite::Connection(dir / "settings.db")
                 .Exec("INSERT INTO prefs VALUES ('big', 0, 5000000000)");
             return dir / "settings.db";
         },
         [](const fs::path& dir) { ReadOnly(dir / "settings.db"); }, kStored, false,
         "dropped the setting \"big\"", 2, After::LeftAsItWas},
        {"an unreadable file",
         [](const fs::path& dir) {
             MakeStored(dir / "settings.db");
             return dir / "settings.db";
         },
         [](const fs::path& dir) { fs::permissions(dir / "settings.db", fs::perms::none); }, "",
         false, "it cannot be read: Permission denied", 1, After::LeftAsItWas},
        {"a named pipe",
         [](const fs::path& dir) {
             mkfifo((dir / "settings.db").c_str(), 0644);
             return dir / "settings.db";
         },
         nullptr, "", false, "it is a named pipe, not a regular file", 1, After::LeftAsItWas},
        {"a folder in its place",
         [](const fs::path& dir) {
             fs::create_directory(dir / "settings.db");
             return dir / "settings.db";
         },
         nullptr, "", false, "it is a folder, not a regular file", 1, After::LeftAsItWas},
        {"a named pipe in its log's place",
         [](const fs::path& dir) {
             MakeStored(dir / "settings.db");
             mkfifo((dir / "settings.db-wal").c_str(), 0644);
             return dir / "settings.db";
         },
         nullptr, "", false, "settings.db-wal is a named pipe", 1, After::LeftAsItWas},
        {"not a database",
         [](const fs::path& dir) {
             WriteBytes(dir / "settings.db", std::string(3000, '\x9c') + "no database");
             return dir / "settings.db";
         },
         nullptr, "", true, "(not a database file); moved it to", 1, After::MovedAside},
        {"failing its integrity check",
         [](const fs::path& dir) {
             {
                 PrefsStore store(dir / "settings.db");
                 for (int i = 0; i < 300; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
             }
             std::string bytes = ReadBytes(dir / "settings.db");
             bytes.replace(4096, 4096, std::string(4096, '\x5a'));
             WriteBytes(dir / "settings.db", bytes);
             return dir / "settings.db";
         },
         nullptr, "", true, "moved it to", 1, After::MovedAside},
        {"a missing folder",
         [](const fs::path& dir) { return dir / "new" / "deeper" / "settings.db"; }, nullptr, "",
         true, "", 0, After::Made},
        {"a missing folder that cannot be made",
         [](const fs::path& dir) { return dir / "new" / "settings.db"; }, ReadOnlyFolder, "", false,
         "cannot make the folder", 1, After::LeftAsItWas},
    };
    return files;
}

std::vector<std::string> AsideNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const std::string& name : Names(dir)) {
        if (IsAside(name)) names.push_back(name);
    }
    return names;
}

size_t CountLines(const std::string& log, const char* level) {
    size_t count = 0;
    for (size_t at = log.find(level); at != std::string::npos; at = log.find(level, at + 1)) {
        ++count;
    }
    return count;
}

using PrefsOddFileTest = prefs_test::PrefsFileTest;

TEST_F(PrefsOddFileTest, EachIsReadWhenItCanBeAndNeverLosesWhatItHolds) {
    for (size_t i = 0; i < OddFiles().size(); ++i) {
        const OddFile& odd = OddFiles()[i];
        SCOPED_TRACE(odd.what);
        const fs::path caseDir = dir / std::to_string(i);
        fs::create_directories(caseDir);
        const fs::path caseFile = odd.make(caseDir);
        const std::string before = Snapshot(caseFile);
        if (odd.restrict) odd.restrict(caseDir);

        // The run changes a value: a file it may not write must not see the change.
        const std::string report = AsOrdinaryUser(caseDir, [&] {
            LogCapture log;
            std::string text;
            {
                PrefsStore store(caseFile);
                text = std::string(store.persistent() ? "persistent" : "in memory") + "|" +
                       Contents(store) + "|";
                store.SetInt("Coin", 1);
                store.Commit();
            }
            return text + log.text();
        });
        GiveRightsBack(caseDir);
        const size_t first = report.find('|');
        const size_t second = report.find('|', first + 1);
        ASSERT_NE(second, std::string::npos) << report;
        const std::string log = report.substr(second + 1);
        EXPECT_EQ(report.substr(0, first), odd.persistent ? "persistent" : "in memory");
        EXPECT_EQ(report.substr(first + 1, second - first - 1), odd.reads) << log;
        EXPECT_THAT(log, HasSubstr(odd.says));
        EXPECT_EQ(CountLines(log, "[warning]") + CountLines(log, "[error]"), odd.lines) << log;

        switch (odd.after) {
            case After::LeftAsItWas:
                EXPECT_EQ(Snapshot(caseFile), before);
                EXPECT_THAT(AsideNames(caseDir), testing::IsEmpty());
                // Once the rights are fixed, the player's values are all there.
                if (before.starts_with("a file") &&
                    !fs::is_fifo(fs::symlink_status(WithSuffix(caseFile, "-wal")))) {
                    EXPECT_EQ(Contents(PrefsStore(caseFile)), kStored);
                }
                break;
            case After::MovedAside: {
                const std::vector<std::string> aside = AsideNames(caseDir);
                ASSERT_EQ(aside.size(), 1u) << testing::PrintToString(Names(caseDir));
                EXPECT_EQ(Snapshot(caseDir / aside[0]), before);
                EXPECT_THAT(log, HasSubstr((caseDir / aside[0]).string()));
                EXPECT_EQ(PrefsStore(caseFile).GetInt("Coin"), 1);
                break;
            }
            case After::Made:
                EXPECT_EQ(PrefsStore(caseFile).GetInt("Coin"), 1);
                break;
        }
    }
}

}  // namespace
