// PrefsStore on files it cannot use: moved aside, never overwritten, never a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/Sqlite.h"

namespace {

namespace fs = std::filesystem;
using engine::PrefsStore;
using prefs_test::LogCapture;
using prefs_test::Names;
using prefs_test::PrefsFileTest;
using prefs_test::ReadBytes;
using prefs_test::WriteBytes;
using testing::HasSubstr;

// The path is taken by value, so += extends a copy. It appends without a separator: "settings.db"
// and "-wal" give "settings.db-wal", where / would name a file inside a folder.
fs::path WithSuffix(fs::path path, const char* suffix) {
    return path += suffix;
}

// Runs SQL on the file with plain SQLite, the way another program would.
void RunSql(const fs::path& file, const std::string& sql) {
    // The temporary connection closes at the end of this statement, so it holds no lock when a
    // store opens the file next.
    engine::sqlite::Connection(file).Exec(sql.c_str());
}

// Counts what the file itself holds, past the store and its filtering of rows; -1 stands for a
// query that gave no row.
int64_t CountRows(const fs::path& file) {
    engine::sqlite::Connection db(file, engine::sqlite::OpenMode::ReadOnly);
    engine::sqlite::Statement count(db, "SELECT count(*) FROM prefs");
    return count.Next() ? count.Int(0) : -1;
}

size_t Occurrences(const std::string& text, std::string_view part) {
    size_t count = 0;
    // Moves on by one character after each match, so overlapping matches count too: "aa" occurs
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

bool AllDigits(std::string_view text) {
    // Empty text is refused, or all_of would accept it and a name ending in a bare "-" would pass.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether `name` is "settings.db.corrupt-YYYYMMDD-HHMMSS", maybe with "-N" after it.
bool IsAsideName(std::string_view name) {
    constexpr std::string_view kPrefix = "settings.db.corrupt-";
    // 15 is the length of the stamp: 8 digits, a dash and 6 digits. Checking it first keeps the
    // substr calls and name[8] below within the name.
    if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + 15) return false;
    name.remove_prefix(kPrefix.size());
    // What follows the stamp: "" or "-2" passes, while "-wal" fails because its letters are not
    // digits. That keeps the moved logs out of the count.
    const std::string_view rest = name.substr(15);
    return AllDigits(name.substr(0, 8)) && name[8] == '-' && AllDigits(name.substr(9, 6)) &&
           (rest.empty() || (rest[0] == '-' && AllDigits(rest.substr(1))));
}

// The moved-aside copies of settings.db in a folder (not their -wal and -shm).
std::vector<std::string> AsideNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const std::string& name : Names(dir)) {
        if (IsAsideName(name)) names.push_back(name);
    }
    return names;
}

// One way for a file to be unusable. The folder must exist before make is called, since make
// writes only the file and, in one case, its log.
struct BadFile {
    const char* what;
    std::function<void(const fs::path& file)> make;
};

const std::vector<BadFile>& BadFiles() {
    static const std::vector<BadFile> files{
        {"garbage bytes with a garbage log",
         [](const fs::path& file) {
             WriteBytes(file, std::string(3000, '\x9c') + "not a database\n");
             // A log beside the bad file, to show that the two are moved together under matching
             // names.
             WriteBytes(WithSuffix(file, "-wal"), "no log either");
         }},
        {"another program's database",
         [](const fs::path& file) {
             // A sound SQLite database without the prefs table, so it is refused for its contents
             // and not for damage.
             RunSql(file,
                    "CREATE TABLE scores (name TEXT, points INT);"
                    "INSERT INTO scores VALUES ('ann', 12);");
         }},
        {"a schema version this build does not know",
         [](const fs::path& file) {
             RunSql(file, "CREATE TABLE prefs (key TEXT); PRAGMA user_version = 2;");
         }},
        {"a damaged page",
         [](const fs::path& file) {
             {
                 PrefsStore store(file);
                 // 300 values of 100 bytes come to about 30 KB, enough for the file to reach well
                 // past the 8192 bytes that the overwrite below needs.
                 for (int i = 0; i < 300; ++i) {
                     store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                 }
             }
             std::string bytes = ReadBytes(file);
             // Overwrites bytes 4096 to 8191, the second page at SQLite's default page size. The
             // header at the start stays whole, so the file still looks like a database when
             // opened.
             bytes.replace(4096, 4096, std::string(4096, '\x5a'));
             WriteBytes(file, bytes);
         }},
    };
    return files;
}

using PrefsRecoveryTest = PrefsFileTest;

TEST_F(PrefsRecoveryTest, AnUnusableFileIsMovedAsideWithItsLogAndTheStoreStartsEmpty) {
    for (std::size_t i = 0; i < BadFiles().size(); ++i) {
        const BadFile& bad = BadFiles()[i];
        SCOPED_TRACE(bad.what);
        const fs::path caseDir = dir / std::to_string(i);
        const fs::path caseFile = caseDir / "settings.db";
        fs::create_directories(caseDir);
        bad.make(caseFile);
        // Taken before the store opens the file, so the copy moved aside can be compared byte for
        // byte.
        const std::string original = ReadBytes(caseFile);
        const bool hadLog = fs::exists(WithSuffix(caseFile, "-wal"));
        const std::string originalLog = ReadBytes(WithSuffix(caseFile, "-wal"));

        LogCapture log;
        {
            PrefsStore store(caseFile);
            EXPECT_TRUE(store.persistent());
            EXPECT_TRUE(store.All().empty());
            // Not committed here: the store saves it on closing, and the reopened store below must
            // find it.
            store.SetInt("fresh", 1);
        }
        const std::vector<std::string> aside = AsideNames(caseDir);
        ASSERT_EQ(aside.size(), 1u) << testing::PrintToString(Names(caseDir));
        const fs::path moved = caseDir / aside[0];
        EXPECT_EQ(ReadBytes(moved), original);
        if (hadLog) {
            EXPECT_EQ(ReadBytes(WithSuffix(moved, "-wal")), originalLog);
        }
        EXPECT_THAT(log.text(), HasSubstr("[warning]"));
        EXPECT_THAT(log.text(), HasSubstr(moved.string()));

        PrefsStore reopened(caseFile);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        // Still one copy: the fresh file was accepted on the second start and not moved aside in
        // turn.
        EXPECT_EQ(AsideNames(caseDir).size(), 1u);
    }
}

TEST_F(PrefsRecoveryTest, ASecondBadFileNeverOverwritesTheFirstMovedAside) {
    for (const std::string bytes : {"first bad file", "second bad file"}) {
        // The second round overwrites the fresh file that the first round's store left in place.
        // Both rounds can fall within one second, and the two copies must get different names even
        // then.
        WriteBytes(file, std::string(2048, '\x01') + bytes);
        PrefsStore store(file);
    }
    const std::vector<std::string> aside = AsideNames(dir);
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents;
    for (const std::string& name : aside) contents.push_back(ReadBytes(dir / name));
    EXPECT_THAT(contents, testing::UnorderedElementsAre(testing::EndsWith("first bad file"),
                                                        testing::EndsWith("second bad file")));
}

TEST_F(PrefsRecoveryTest, ABadFileThatCannotBeMovedIsLeftAsItIsAndTheStoreRunsInMemory) {
    const std::string garbage(4096, '\x7f');
    WriteBytes(file, garbage);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    // The folder is read-only to anyone but root, so the child drops root first.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first, since a process that has given up root may no longer change its
        // group. Exit code 2 tells this failure from a wrong result, which is 1.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        bool ok;
        {
            PrefsStore store(file);
            // The child gathers its verdict in a flag and passes it on as the exit code, because a
            // failed expectation in a forked process would not reach the parent's test result.
            ok = !store.persistent() && store.All().empty();
            store.SetInt("Coin", 5);
            store.Commit();
            ok = ok && store.GetInt("Coin") == 5;
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rights come back before the assertions on the exit status, which could end the test while
    // the folder is still read-only.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(file), garbage);
    // The bad file stands alone: no copy, no log and no half-made replacement beside it.
    EXPECT_EQ(Names(dir), std::vector<std::string>{"settings.db"});
}

TEST_F(PrefsRecoveryTest, AFileLockedByAnotherProcessIsNotMovedAside) {
    // The temporary store closes at the end of the statement, which saves the value without a
    // Commit.
    PrefsStore(file).SetInt("Coin", 7);
    {
        engine::sqlite::Connection holder(file);
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode is
        // what shuts the store out completely.
        holder.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
        LogCapture log;
        PrefsStore store(file);
        EXPECT_FALSE(store.persistent());
        EXPECT_THAT(log.text(), HasSubstr("[error]"));
    }
    // A busy file is not a damaged one: it stays in place, and its value is there once the holder
    // has closed.
    EXPECT_TRUE(AsideNames(dir).empty());
    EXPECT_EQ(PrefsStore(file).GetInt("Coin"), 7);
}

TEST_F(PrefsRecoveryTest, AFailedCommitKeepsItsChangesForTheNextCommit) {
    PrefsStore store(file);
    store.SetInt("deleted", 1);
    store.Commit();
    {
        engine::sqlite::Connection writer(file);
        // Takes the write lock and leaves readers alone, so the commit below fails while another
        // store can still read the file.
        writer.Exec("BEGIN IMMEDIATE");
        // One addition and one deletion, since both kinds of change have to survive the failed
        // commit.
        store.SetInt("added", 2);
        store.DeleteKey("deleted");
        LogCapture log;
        store.Commit();
        EXPECT_THAT(log.text(), HasSubstr("[error]"));
        // The failed commit changed nothing in the file, so the deleted key is still there for a
        // new reader.
        EXPECT_EQ(PrefsStore(file).GetInt("deleted"), 1);
    }
    // No setter is called after the failure, so this commit can write only what the store kept
    // pending.
    store.Commit();
    PrefsStore reader(file);
    EXPECT_EQ(reader.GetInt("added"), 2);
    EXPECT_FALSE(reader.HasKey("deleted"));
}

TEST_F(PrefsRecoveryTest, BadRowsAreDroppedAndToldTheGoodOnesKeptAndTheFileCopiedFirst) {
    {
        PrefsStore store(file);
        store.SetInt("Coin", 4321);
        store.SetFloat("volume", 0.5f);
        store.SetString("name", "小明");
    }
    struct BadRow {
        const char* row;
        const char* key;
        const char* why;
    };
    // The second column is the kind: 0 for an integer, 1 for a float, 2 for a string. 5000000000
    // is a valid SQLite integer but lies beyond 2147483647, the largest 32-bit one.
    const std::vector<BadRow> bad = {
        {"('big', 0, 5000000000)", "big", "the integer 5000000000 does not fit in 32 bits"},
        {"('nothing', 0, NULL)", "nothing", "it should hold an integer but holds NULL"},
        {"('strange', 7, 1)", "strange", "its kind 7 is none this store knows"},
        {"('spelled', 0, 'one')", "spelled", "it should hold an integer but holds a text"},
        {"('blank', 2, NULL)", "blank", "it should hold a string but holds NULL"},
        {"('worded', 1, 'half')", "worded", "it should hold a float but holds a text"},
    };
    for (const BadRow& row : bad) RunSql(file, std::string("INSERT INTO prefs VALUES ") + row.row);
    // Read after the bad rows are in and every connection is closed, so the file is whole without
    // its log and the copy can be compared with it.
    const std::string original = ReadBytes(file);

    {
        LogCapture log;
        PrefsStore store(file);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.GetInt("Coin"), 4321);
        EXPECT_EQ(store.GetFloat("volume"), 0.5f);
        EXPECT_EQ(store.GetString("name"), "小明");
        EXPECT_EQ(store.All().size(), 3u);
        for (const BadRow& row : bad) {
            EXPECT_THAT(log.text(), HasSubstr("\"" + std::string(row.key) + "\" of " +
                                              file.string() + ": " + row.why));
        }
        const std::vector<std::string> aside = AsideNames(dir);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(dir / aside[0]), original);
        EXPECT_THAT(log.text(), HasSubstr("dropped settings included, is kept as " +
                                          (dir / aside[0]).string()));
    }
    // Nine rows went in, three good and six bad. Counting them in the file shows that the bad ones
    // were removed there too, not just skipped on reading.
    EXPECT_EQ(CountRows(file), 3);

    // The file was repaired: the next start has nothing to say.
    LogCapture log;
    PrefsStore again(file);
    EXPECT_EQ(again.All().size(), 3u);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(AsideNames(dir).size(), 1u);
}

// A file that may not grow (a full disk, a file size limit) fails its saves until it can again.
TEST_F(PrefsRecoveryTest, EachCauseOfAFailedSaveIsToldOnceAndChangesLostAtCloseAreTold) {
    const std::string log = prefs_test::AsOrdinaryUser(dir, [&] {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG instead
        // Moves only the soft limit. An ordinary user could not raise a lowered hard limit again,
        // and the test needs the limit lifted later.
        auto limitFileSize = [](rlim_t bytes) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limit);
        };
        // Declared outside the store's block so that it outlives the store and also catches what
        // is logged on closing.
        LogCapture capture;
        {
            PrefsStore store(file);
            store.SetInt("Coin", 1);
            store.Commit();
            limitFileSize(64 * 1024);
            // 200 KB cannot fit in a file held to 64 KB, so all three commits below fail for one
            // cause, which may be told once.
            store.SetString("big", std::string(200 * 1024, 'b'));
            for (int i = 0; i < 3; ++i) store.Commit();
            {
                engine::sqlite::Connection writer(file);
                writer.Exec("BEGIN IMMEDIATE");
                // The lock is now a second cause, told once however often the commit is tried.
                for (int i = 0; i < 3; ++i) store.Commit();
            }
            // Back to the size limit. The cause has changed again, so it is told again, which
            // makes three messages from nine failed commits.
            for (int i = 0; i < 3; ++i) store.Commit();
            limitFileSize(RLIM_INFINITY);
            store.Commit();
            // This text holds none of the messages counted below, so the expectations fail and
            // print it.
            if (store.HasUnsavedChanges()) return std::string("the save did not recover");
            limitFileSize(64 * 1024);
            // Left for the closing store to save, which the limit prevents. That loss has a
            // message of its own and is not among the three counted below.
            store.SetString("bigger", std::string(400 * 1024, 'c'));
        }
        return capture.text();
    });
    EXPECT_EQ(Occurrences(log, "[error] Stored settings: cannot save"), 3u) << log;
    EXPECT_EQ(Occurrences(log, "database is locked"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "works again"), 1u) << log;
    EXPECT_EQ(Occurrences(
                  log, "the last changes could not be saved to " + file.string() + " and are lost"),
              1u)
        << log;
    // The save made while the limit was lifted is intact, although the later one at closing
    // failed.
    EXPECT_EQ(PrefsStore(file).GetString("big").size(), 200u * 1024);
}

}  // namespace
