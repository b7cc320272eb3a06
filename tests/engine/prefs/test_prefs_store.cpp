// PrefsStore: values, types, commits and the sets it refuses.
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::PrefsError;
using engine::PrefsStore;
using engine::PrefValue;
using prefs_test::PrefsFileTest;

// One key with the value to store under it. The type held by the variant decides which setter
// writes it and which getter reads it back, so 2.0f and 2 are different cases here.
struct Entry {
    std::string key;
    PrefValue value;
};

// Values at the edges of each type, and keys that would break careless storage.
const std::vector<Entry>& EdgeEntries() {
    using F = std::numeric_limits<float>;
    // Built once and handed out by reference, so the writing loop and the later reading loops walk
    // the same entries. The keys must stay distinct: the reopen test compares their count with the
    // number of settings in the file, and a repeated key would make the two differ.
    static const std::vector<Entry> entries{
        {"int.zero", 0},
        {"int.min", std::numeric_limits<int32_t>::min()},
        {"int.max", std::numeric_limits<int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.negative_zero", -0.0f},
        {"float.integral", 2.0f},
        {"float.max", F::max()},
        {"float.smallest_subnormal", F::denorm_min()},
        {"float.infinity", F::infinity()},
        {"float.minus_infinity", -F::infinity()},
        {"float.nan", F::quiet_NaN()},
        {"string.empty", std::string()},
        {"string.lines", std::string("first\nsecond\r\n")},
        {"string.nul", std::string("a\0b", 3)},
        {"string.cjk", std::string("帅帅的我")},
        {"string.largest", std::string(PrefsStore::kMaxStringBytes, 'x')},
        {"帅帅的我", 520},
        {"", std::string("empty key")},
        {"key\nwith a newline", 1.5f},
        {"'); DROP TABLE prefs; --", 1},
        {std::string(PrefsStore::kMaxKeyBytes, 'k'), 1024},
    };
    return entries;
}

void Put(PrefsStore& store, const Entry& entry) {
    // A variant holds one alternative at a time, so these tests exclude each other and an entry
    // reaches a single setter.
    if (const auto* i = std::get_if<int32_t>(&entry.value)) store.SetInt(entry.key, *i);
    if (const auto* f = std::get_if<float>(&entry.value)) store.SetFloat(entry.key, *f);
    if (const auto* s = std::get_if<std::string>(&entry.value)) store.SetString(entry.key, *s);
}

void ExpectHolds(const PrefsStore& store, const Entry& entry) {
    // Cut to 40 bytes because one key is kMaxKeyBytes long and would swamp a failure message.
    SCOPED_TRACE("key \"" + entry.key.substr(0, 40) + "\"");
    EXPECT_TRUE(store.HasKey(entry.key));
    if (const auto* i = std::get_if<int32_t>(&entry.value)) {
        // The defaults passed to the getters here (-1, -1 and "default") are not values of any
        // entry, so a lost or retyped setting cannot pass by returning its default.
        EXPECT_EQ(store.GetInt(entry.key, -1), *i);
    }
    if (const auto* f = std::get_if<float>(&entry.value)) {
        // The bits are compared because == is wrong at both ends: NaN differs from itself, while
        // -0.0f equals 0.0f although their bits are 0x80000000 and 0.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(entry.key, -1)),
                  std::bit_cast<uint32_t>(*f));
    }
    if (const auto* s = std::get_if<std::string>(&entry.value)) {
        EXPECT_EQ(store.GetString(entry.key, "default"), *s);
    }
}

using PrefsStoreTest = PrefsFileTest;

TEST_F(PrefsStoreTest, EdgeValuesAndKeysReadBackBitExactAfterReopen) {
    {
        PrefsStore store(file);
        // Without a file behind the store the reopening below would prove nothing, so the test
        // stops here.
        ASSERT_TRUE(store.persistent());
        for (const Entry& entry : EdgeEntries()) Put(store, entry);
        // Reading starts after the last write, so a key that overwrites another one shows up as a
        // wrong value, not just a wrong count.
        for (const Entry& entry : EdgeEntries()) ExpectHolds(store, entry);
        store.Commit();
    }
    PrefsStore reopened(file);
    for (const Entry& entry : EdgeEntries()) ExpectHolds(reopened, entry);
    // The loop above finds each expected key; the count adds that no extra one came into being,
    // for instance from a key split at its newline.
    EXPECT_EQ(reopened.All().size(), EdgeEntries().size());
}

TEST_F(PrefsStoreTest, AReadOfAnotherTypeGivesTheDefaultAlsoAfterReopen) {
    {
        PrefsStore store(file);
        store.SetInt("int", 2);
        store.SetFloat("float", 2.0f);
        store.SetString("string", "2");
        // The second set of the same key replaces the type along with the value: GetInt then gives
        // its default and GetString the new text.
        store.SetInt("retyped", 1);
        store.SetString("retyped", "now a string");
    }
    // The first store closed without a Commit, so both values and types have to come from what
    // closing wrote.
    PrefsStore store(file);
    // The stored 2.0f and "2" could both be converted to the int 2, yet a getter of another type
    // must give -7 and not convert.
    EXPECT_EQ(store.GetInt("float", -7), -7);
    EXPECT_EQ(store.GetInt("string", -7), -7);
    EXPECT_EQ(store.GetInt("retyped", -7), -7);
    EXPECT_EQ(store.GetInt("missing", -7), -7);
    EXPECT_EQ(store.GetFloat("int", -7.5f), -7.5f);
    EXPECT_EQ(store.GetFloat("string", -7.5f), -7.5f);
    EXPECT_EQ(store.GetString("int", "def"), "def");
    EXPECT_EQ(store.GetString("float", "def"), "def");
    EXPECT_EQ(store.GetString("retyped", "def"), "now a string");
}

TEST_F(PrefsStoreTest, ChangesReachTheFileOnCommitOrWhenTheStoreCloses) {
    // Held by pointer so that reset() can pick the moment of closing while other stores open the
    // same file.
    auto writer = std::make_unique<PrefsStore>(file);
    writer->SetInt("committed", 1);
    writer->Commit();
    writer->SetInt("pending", 2);
    writer->DeleteKey("committed");
    {
        // A second store on the same file sees the last commit: "committed" is still 1 although
        // the writer has already deleted it, and "pending" is absent.
        PrefsStore reader(file);
        EXPECT_EQ(reader.GetInt("committed"), 1);
        EXPECT_FALSE(reader.HasKey("pending"));
    }
    // Closing writes the deletion as well as the new value, which the next reader checks one by
    // one.
    writer.reset();
    PrefsStore reader(file);
    EXPECT_FALSE(reader.HasKey("committed"));
    EXPECT_EQ(reader.GetInt("pending"), 2);
}

TEST_F(PrefsStoreTest, DeleteAllClearsTheFileAndKeepsLaterSetsOfTheSameCommit) {
    {
        PrefsStore store(file);
        store.SetInt("old", 1);
        store.SetString("older", "x");
        store.Commit();
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("old"));
        // These changes follow DeleteAll with no commit between, so their order matters: "new"
        // must survive the clearing, and "old", set again and then deleted, must stay gone.
        store.SetInt("new", 2);
        store.SetInt("old", 3);
        store.DeleteKey("old");
    }
    PrefsStore store(file);
    EXPECT_EQ(store.All(), (std::vector<std::pair<std::string, PrefValue>>{{"new", 2}}));
}

TEST_F(PrefsStoreTest, AllListsEverySettingSortedByKeyWithItsType) {
    // Capitals come before small letters in byte order, hence "Volume" before "name". The sets
    // below run in exactly the reverse order, so insertion order cannot pass for sorting.
    const std::vector<std::pair<std::string, PrefValue>> expected{
        {"Coin", 500}, {"Volume", 0.5f}, {"name", std::string("小明")}, {"uiType", 1}};
    {
        PrefsStore store(file);
        store.SetInt("uiType", 1);
        store.SetString("name", "小明");
        store.SetFloat("Volume", 0.5f);
        store.SetInt("Coin", 500);
        EXPECT_EQ(store.All(), expected);
    }
    EXPECT_EQ(PrefsStore(file).All(), expected);
}

TEST_F(PrefsStoreTest, ARefusedSetThrowsAndChangesNothing) {
    // One byte over each limit; EdgeEntries covers the sizes exactly at the limits, which are
    // accepted.
    const std::string longKey(PrefsStore::kMaxKeyBytes + 1, 'k');
    const std::string longText(PrefsStore::kMaxStringBytes + 1, 'x');
    const std::vector<std::pair<const char*, std::function<void(PrefsStore&)>>> refused{
        {"SetInt with a long key", [&](PrefsStore& s) { s.SetInt(longKey, 1); }},
        {"SetFloat with a long key", [&](PrefsStore& s) { s.SetFloat(longKey, 1); }},
        {"SetString with a long key", [&](PrefsStore& s) { s.SetString(longKey, "x"); }},
        {"SetString with a long text", [&](PrefsStore& s) { s.SetString("kept", longText); }},
    };
    {
        PrefsStore store(file);
        store.SetString("kept", "old");
    }
    // Each case opens its own store, so a leftover from one refusal would be found in the file
    // before the next begins.
    for (const auto& [what, set] : refused) {
        SCOPED_TRACE(what);
        {
            PrefsStore store(file);
            const auto before = store.All();
            EXPECT_THROW(set(store), PrefsError);
            EXPECT_EQ(store.All(), before);
        }
        // The temporary store reads what the closed one left behind. The last case aims at the
        // existing key "kept", so a set that wrote before checking the length would show here as a
        // changed value.
        EXPECT_EQ(PrefsStore(file).All(),
                  (std::vector<std::pair<std::string, PrefValue>>{{"kept", std::string("old")}}));
    }
}

TEST(PrefsStoreInMemory, KeepsValuesWithoutAFile) {
    PrefsStore store;
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.file().empty());
    store.SetInt("a", 1);
    // With no file to write to, Commit must still be callable and leave the value readable.
    store.Commit();
    EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
