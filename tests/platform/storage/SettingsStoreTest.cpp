/*
 * Exercises a store of int, float and bool settings held in memory and saved as one JSON file, and
 * what becomes of that file when it is bad, too large, unwritable or cut off by a kill. Most tests
 * open the store on a fresh folder, set values, flush, and read them back through a second store,
 * since that one can only know what reached the disk. Failures are judged by the returned bool,
 * the captured warnings and the names left in the folder. Tests about permissions, kills and rival
 * writers fork children that answer by exit status or pipe, because a gtest check failing in a
 * child would not reach the parent.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "../assets/TestFolder.h"
#include "platform/base/EventLog.h"
#include "support/FileText.h"

namespace platform {
namespace {

using testsupport::LogCapture;
using testsupport::TestFolder;
namespace fs = std::filesystem;

// Directory iteration gives names in no fixed order, so they are sorted to let a test compare the
// whole folder with an exact list. A stray temporary or a second file then fails the comparison.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The store starts without a folder: a test that wants a file must call open() itself, and some
// leave it closed on purpose. Members are destroyed in reverse order, so the store goes before the
// folder it writes to.
class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStore& store() { return store_; }
    std::string settingsFile() const { return folder_.file(SettingsStore::kFileName); }

    TestFolder folder_;
    SettingsStore store_;
};

TEST_F(SettingsStoreTest, KeysNeverWrittenReadAsZeroFalseOrTheGivenDefault) {
    ASSERT_TRUE(store().open(folder_.path()));
    EXPECT_EQ(store().intForKey("highscore"), 0);
    EXPECT_EQ(store().floatForKey("Scale_Ratio"), 0.0f);
    EXPECT_FALSE(store().boolForKey("Ad_Gravity_Bottom"));
    EXPECT_EQ(store().intForKey("highscore", 7), 7);
    EXPECT_EQ(store().floatForKey("Scale_Ratio", 1.5f), 1.5f);
    EXPECT_TRUE(store().boolForKey("Ad_Gravity_Bottom", true));
    // Reading, with or without a default, must not create the file.
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(SettingsStoreTest, EveryTypeSurvivesFlushAndReopen) {
    ASSERT_TRUE(store().open(folder_.path()));
    store().setBoolForKey("Ad_Gravity_Bottom", true);
    store().setBoolForKey("isAdColonyAdAvailable", false);
    store().setIntForKey("Best_basket", 42);
    // Written as a subtraction because 2147483648 does not fit an int; this gives the smallest
    // int, the lower edge of what the file may hold.
    store().setIntForKey("negative", -2147483647 - 1);
    store().setFloatForKey("Scale_Ratio", 0.8734f);
    store().setFloatForKey("whole", 1.0f);
    ASSERT_TRUE(store().flush());

    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(folder_.path()));
    EXPECT_TRUE(reopened.boolForKey("Ad_Gravity_Bottom"));
    // A stored false must differ from a key never written: the default passed next is true, so a
    // lost key would read true and be caught.
    EXPECT_TRUE(reopened.hasKey("isAdColonyAdAvailable"));
    EXPECT_FALSE(reopened.boolForKey("isAdColonyAdAvailable", true));
    EXPECT_EQ(reopened.intForKey("Best_basket"), 42);
    EXPECT_EQ(reopened.intForKey("negative"), -2147483647 - 1);
    // Compared for exact equality on purpose. 0.8734 has no exact binary form, so the file has to
    // carry enough digits to give back the very same float.
    EXPECT_EQ(reopened.floatForKey("Scale_Ratio"), 0.8734f);
    EXPECT_EQ(reopened.floatForKey("whole"), 1.0f);
    // The file keeps the types: the whole float stays a float.
    auto document = nlohmann::json::parse(fileText(settingsFile()));
    EXPECT_TRUE(document["whole"].is_number_float());
    EXPECT_TRUE(document["Best_basket"].is_number_integer());
    // The settings file is alone in the folder, so a flush that succeeds leaves no temporary
    // behind.
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{SettingsStore::kFileName});
}

TEST_F(SettingsStoreTest, ReopeningItsOwnFolderRereadsTheFile) {
    ASSERT_TRUE(store().open(folder_.path()));
    store().setIntForKey("highscore", 12);
    ASSERT_TRUE(store().flush());
    // folder() is a reference into the store that open() resets first.
    ASSERT_TRUE(store().open(store().folder()));
    EXPECT_EQ(store().folder(), folder_.path());
    EXPECT_EQ(store().intForKey("highscore"), 12);
}

// No folder is opened here: conversion happens on the values in memory and needs no file.
TEST_F(SettingsStoreTest, ValuesReadAsAnotherTypeConvert) {
    store().setFloatForKey("f", 2.75f);
    store().setFloatForKey("negative", -2.75f);
    store().setFloatForKey("huge", 1e20f);
    store().setIntForKey("i", 3);
    store().setBoolForKey("b", true);
    store().setIntForKey("zero", 0);

    // Fractions are cut towards zero: 2.75 gives 2 and -2.75 gives -2, where rounding down would
    // give -3. 1e20 is past the int range and stops at the largest int; a plain cast of it would
    // be undefined behaviour.
    EXPECT_EQ(store().intForKey("f"), 2);
    EXPECT_EQ(store().intForKey("negative"), -2);
    EXPECT_EQ(store().intForKey("huge"), 2147483647);
    EXPECT_TRUE(store().boolForKey("f"));
    EXPECT_EQ(store().floatForKey("i"), 3.0f);
    EXPECT_TRUE(store().boolForKey("i"));
    // The default is true, so the false can only come from the stored 0.
    EXPECT_FALSE(store().boolForKey("zero", true));
    EXPECT_EQ(store().intForKey("b"), 1);
    EXPECT_EQ(store().floatForKey("b"), 1.0f);
}

// JSON has no way to write NaN or infinity, and the JSON library writes null for them. A null
// value makes the whole file count as bad (the NullValue case below), so one such float would cost
// every setting. The setter therefore refuses it with a warning and the earlier 1.0 stays.
TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    ASSERT_TRUE(store().open(folder_.path()));
    store().setFloatForKey("Scale_Ratio", 1.0f);
    LogCapture log;
    store().setFloatForKey("Scale_Ratio", std::nanf(""));
    store().setFloatForKey("Scale_Ratio", INFINITY);
    EXPECT_EQ(log.warnings().size(), 2u);
    EXPECT_EQ(store().floatForKey("Scale_Ratio"), 1.0f);
    ASSERT_TRUE(store().flush());
    SettingsStore reopened;
    EXPECT_TRUE(reopened.open(folder_.path()));
    EXPECT_EQ(reopened.floatForKey("Scale_Ratio"), 1.0f);
}

TEST_F(SettingsStoreTest, SetsAndFlushesEmitEvents) {
    ASSERT_TRUE(store().open(folder_.path()));
    // The event log is shared by the whole process, so keeping is switched on after open() for the
    // steps under test and off again at the end.
    EventLog::shared().setKeeping(true);
    store().setIntForKey("highscore_egg", 12);
    store().setBoolForKey("Ad_Gravity_Bottom", false);
    store().setFloatForKey("Scale_Ratio", 0.5f);
    store().flush();

    auto stores = EventLog::shared().eventsOfType("store");
    ASSERT_EQ(stores.size(), 3u);
    EXPECT_EQ(stores[0]["key"], "highscore_egg");
    EXPECT_EQ(stores[0]["value"], 12);
    EXPECT_EQ(stores[1]["value"], false);
    EXPECT_EQ(stores[2]["value"], 0.5);
    EXPECT_EQ(EventLog::shared().eventsOfType("flush").size(), 1u);
    EventLog::shared().setKeeping(false);
}

// Reset drops the folder along with the values, so the store must be opened again before a flush
// can succeed.
TEST_F(SettingsStoreTest, ResetForgetsEverythingInMemory) {
    ASSERT_TRUE(store().open(folder_.path()));
    store().setIntForKey("highscore", 5);
    store().reset();
    EXPECT_FALSE(store().hasKey("highscore"));
    EXPECT_EQ(store().folder(), "");
}

// What a bad settings file is, told apart well enough to see that the one set aside is the same.
std::string fingerprint(const std::string& path) {
    // symlink_status looks at the link itself. Following it would make a link to a missing file
    // look like nothing at all. The type is settled before any reading, because reading a named
    // pipe with no writer would block.
    const auto status = fs::symlink_status(path);
    if (fs::is_symlink(status)) return "a link to " + fs::read_symlink(path).string();
    if (fs::is_directory(status)) return "a folder holding " + ::testing::PrintToString(filesIn(path));
    if (fs::is_fifo(status)) return "a named pipe";
    if (!fs::is_regular_file(status)) return "nothing";
    const auto size = fs::file_size(path);
    if (size <= SettingsStore::kMaxFileBytes) return "a file of " + std::to_string(size) + " bytes: " + fileText(path);
    // A huge one by its ends, without reading it all.
    std::ifstream in(path, std::ios::binary);
    std::string head(64, '\0'), tail(64, '\0');
    in.read(head.data(), 64);
    in.seekg(-64, std::ios::end);
    in.read(tail.data(), 64);
    return "a file of " + std::to_string(size) + " bytes: " + head + "..." + tail;
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
// The function gets the path of the settings file and puts the bad thing there.
struct BadFileCase {
    const char* label;
    std::function<void(const std::string& path)> make;
};

// The contents are captured by value because the function runs long after this call has returned.
BadFileCase holding(const char* label, std::string contents) {
    return {label, [contents](const std::string& path) { std::ofstream(path, std::ios::binary) << contents; }};
}

// Takes the parameter through WithParamInterface, since the fixture already derives from
// testing::Test and TestWithParam would bring that base in twice.
class BadSettingsFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSettingsFileTest, IsSetAsideWithOneWarningAndTheNextFlushSaves) {
    GetParam().make(settingsFile());
    // Taken before open(), which moves the bad file away; afterwards there is nothing left under
    // this path to compare with.
    const std::string before = fingerprint(settingsFile());
    LogCapture log;

    // A false from open() reports the bad file but leaves the store usable. The file is taken
    // whole or not at all: TruncatedJson and StringValue both begin with a readable highscore of
    // 12, yet the key must be missing.
    EXPECT_FALSE(store().open(folder_.path()));
    EXPECT_EQ(store().intForKey("highscore"), 0);
    EXPECT_FALSE(store().hasKey("highscore"));
    const std::string setAside = settingsFile() + ".corrupt-1";
    EXPECT_EQ(fingerprint(setAside), before) << "set aside as it was, never deleted";
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find(setAside), std::string::npos) << log.warnings()[0];

    // The store works on: the next flush writes a fresh file beside the one set aside.
    store().setIntForKey("highscore", 3);
    ASSERT_TRUE(store().flush());
    // The reopened store finds a good file and adds no warning, so the copy set aside is not
    // reported a second time.
    SettingsStore reopened;
    EXPECT_TRUE(reopened.open(folder_.path()));
    EXPECT_EQ(reopened.intForKey("highscore"), 3);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// The numeric cases sit at the edges of the types. 2147483648 and -2147483649 are one step past
// the int range on either side, 18446744073709551615 is the largest unsigned 64-bit value and
// would turn into -1 if cast to a signed one, and 1e300 is a fine double but far past the largest
// float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSettingsFileTest,
    ::testing::Values(
        holding("Garbage", "\x01\x02garbage\xff"),
        holding("Empty", ""),
        holding("TruncatedJson", "{\"highscore\": 12, \"Best_basket\": "),
        holding("NotAnObject", "[1, 2, 3]"),
        holding("StringValue", "{\"highscore\": 12, \"Scale_Ratio\": \"wide\"}"),
        holding("NullValue", "{\"highscore\": null}"),
        holding("NestedValue", "{\"highscore\": {\"a\": 1}}"),
        holding("IntegerOutOfRange", "{\"highscore\": 99999999999}"),
        holding("LargestUnsigned", "{\"highscore\": 18446744073709551615}"),
        holding("UnsignedPastInt", "{\"highscore\": 2147483648}"),
        holding("NegativePastInt", "{\"highscore\": -2147483649}"),
        holding("FloatOutOfRange", "{\"Scale_Ratio\": 1e300}"),
        // 100 MB that starts as a settings file: refused by its size, unread (sparse, made at once).
        BadFileCase{"Huge",
                    [](const std::string& path) {
                        std::ofstream(path, std::ios::binary) << "{\"highscore\": 12, \"pad\": \"";
                        // Growing the file fills it with zero bytes up to 104,857,600, so the
                        // string opened above never closes.
                        fs::resize_file(path, 100u << 20);
                    }},
        BadFileCase{"FolderInItsPlace",
                    [](const std::string& path) {
                        fs::create_directory(path);
                        // fingerprint() lists what a folder holds, so this file shows that the
                        // folder was moved with its contents.
                        std::ofstream(path + "/inside.txt") << "kept";
                    }},
        // Opened for reading it would block the launch until something writes into it.
        BadFileCase{"NamedPipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        BadFileCase{"LinkToNothing", [](const std::string& path) { fs::create_symlink("missing.json", path); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, ASecondCorruptFileIsSetAsideUnderTheNextNumber) {
    folder_.write(SettingsStore::kFileName, "first");
    EXPECT_FALSE(store().open(folder_.path()));
    folder_.write(SettingsStore::kFileName, "second");
    LogCapture log;
    // The first open() moved its file away, which frees the name for this second one. Number 1 is
    // taken by now, so the second goes to number 2 and the first is not replaced.
    EXPECT_FALSE(store().open(folder_.path()));
    EXPECT_EQ(fileText(settingsFile() + ".corrupt-1"), "first");
    EXPECT_EQ(fileText(settingsFile() + ".corrupt-2"), "second");
}

TEST_F(SettingsStoreTest, AFileThatCannotBeSetAsideIsNeverWrittenOver) {
    // Takes every number the store may use, so that no name is left to move the bad file to.
    for (int n = 1; n <= SettingsStore::kMostSetAside; ++n)
        folder_.write(std::string(SettingsStore::kFileName) + ".corrupt-" + std::to_string(n), std::to_string(n));
    folder_.write(SettingsStore::kFileName, "{\"highscore\": 12,");
    LogCapture log;

    EXPECT_FALSE(store().open(folder_.path()));
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].find("nothing is saved over it"), std::string::npos) << log.warnings()[0];
    store().setIntForKey("highscore", 3);
    // The flush has to fail here, because saving would destroy the only copy of the bad file. The
    // new value stays in memory and is still marked as unsaved.
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(log.warnings().size(), 2u) << "the failed flush is said";
    EXPECT_TRUE(store().hasUnsavedChanges());
    EXPECT_EQ(fileText(settingsFile()), "{\"highscore\": 12,");
    EXPECT_EQ(fileText(settingsFile() + ".corrupt-1000"), "1000");
    // The numbered files plus the settings file itself: the refused flush added nothing.
    EXPECT_EQ(filesIn(folder_.path()).size(), SettingsStore::kMostSetAside + 1u);
}

TEST_F(SettingsStoreTest, TheFileIsCompactSoWhatTheReaderTookItTakesAgain) {
    // Close to the limit, as a settings file of many keys can get: indented it would not fit.
    nlohmann::json big = nlohmann::json::object();
    // A five-digit key takes 41 bytes in compact form. Indenting adds 4 bytes to each entry (a
    // line break, two spaces and one after the colon), some 100,000 over 25,000 keys. The two
    // assertions below hold the test to its premise: compact it comes within 50,000 bytes of the
    // limit, indented it passes it.
    for (int key = 0; key < 25000; ++key) big["level_" + std::to_string(key) + "_best_time_of_the_day"] = key;
    ASSERT_GT(big.dump().size(), SettingsStore::kMaxFileBytes - 50000);
    ASSERT_GT(big.dump(2).size(), SettingsStore::kMaxFileBytes);
    folder_.write(SettingsStore::kFileName, big.dump());
    ASSERT_TRUE(store().open(folder_.path()));
    store().setIntForKey("highscore", 7);
    ASSERT_TRUE(store().flush());

    LogCapture log;
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(folder_.path()));
    EXPECT_EQ(reopened.intForKey("highscore"), 7);
    EXPECT_EQ(reopened.intForKey("level_3_best_time_of_the_day"), 3);
    EXPECT_TRUE(log.warnings().empty());
}

TEST_F(SettingsStoreTest, AFlushThatWouldPassTheReadLimitKeepsTheLastSavedFile) {
    ASSERT_TRUE(store().open(folder_.path()));
    store().setIntForKey("highscore", 12);
    ASSERT_TRUE(store().flush());
    const std::string saved = fileText(settingsFile());

    LogCapture log;
    // About 26 bytes an entry, some 1.5 million in all, which is well past the limit. Written out,
    // such a file would be refused at the next open and the good one lost with it.
    for (int key = 0; key < 60000; ++key) store().setIntForKey("key_" + std::to_string(key) + "_of_many", key);
    EXPECT_FALSE(store().flush());
    EXPECT_FALSE(store().flush());
    ASSERT_EQ(log.warnings().size(), 2u) << "each of the first two failures is said";
    for (const auto& warning : log.warnings())
        EXPECT_NE(warning.find(std::to_string(SettingsStore::kMaxFileBytes)), std::string::npos) << warning;
    EXPECT_EQ(fileText(settingsFile()), saved);
    EXPECT_EQ(store().intForKey("key_59999_of_many"), 59999) << "kept in memory";
    EXPECT_EQ(filesIn(folder_.path()), std::vector<std::string>{SettingsStore::kFileName});

    SettingsStore reopened;
    EXPECT_TRUE(reopened.open(folder_.path()));
    EXPECT_EQ(reopened.intForKey("highscore"), 12);
}

TEST_F(SettingsStoreTest, OpenRemovesTemporariesOfDeadProgramsOnly) {
    pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    // The child ends at once and is waited for, so its id belongs to no running process. _exit
    // skips the destructors and exit handlers that the child copied from the parent.
    if (dead == 0) _exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string prefix = std::string(SettingsStore::kFileName) + ".tmp-";
    const std::string deadOne = prefix + std::to_string(dead) + "-1";
    // The parent of the test program stands for another living program, whose temporary may still
    // be in use and must stay.
    const std::string living = prefix + std::to_string(::getppid()) + "-1";
    // The last two names must stay as well: one belongs to another file, the other has no number
    // where the process id goes.
    for (const std::string& name : {deadOne, living, std::string("notes.tmp-1-1"), prefix + "x-1"})
        folder_.write(name, "{\"highscore\": ");

    ASSERT_TRUE(store().open(folder_.path()));
    auto expected = std::vector<std::string>{"notes.tmp-1-1", living, prefix + "x-1"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(folder_.path()), expected);
}

// Root ignores permission bits: the flush runs in a child that gives up root for nobody's ids.
int flushAsNobodyInAFolderItCannotList(const std::string& folder) {
    pid_t child = ::fork();
    if (child == 0) {
        // The order matters: chown needs root, and the group must change before the user, since
        // setuid gives up the right to change it. Owning the folder lets the child chmod it
        // afterwards.
        if (::geteuid() == 0) {
            if (::chown(folder.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(10);
        }
        // Files can be made and renamed, but the folder cannot be opened to be synced.
        if (::chmod(folder.c_str(), S_IWUSR | S_IXUSR) != 0) _exit(11);
        LogCapture log;
        SettingsStore store;
        store.open(folder);
        store.setIntForKey("highscore", 31);
        const bool flushed = store.flush();
        bool warned = log.warnings().size() == 1 && log.warnings()[0].find("cannot be synced") != std::string::npos;
        // Exit codes: 0 is saved with the one expected warning, 1 a failed flush, 2 a wrong or
        // missing warning, 10 root not given up, 11 chmod refused.
        _exit(flushed ? (warned ? 0 : 2) : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), S_IRWXU);
    // A child killed by a signal has no exit code; -1 matches none of those above, so the caller's
    // check for 0 still fails.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SettingsStoreTest, AFlushWhoseFolderCannotBeSyncedHasSavedAndSaysSo) {
    const int status = flushAsNobodyInAFolderItCannotList(folder_.path());
    ASSERT_NE(status, 10) << "cannot give up root";
    ASSERT_NE(status, 11);
    EXPECT_EQ(status, 0) << (status == 1 ? "the flush reported failure" : "not one warning about the sync");
    SettingsStore reopened;
    EXPECT_TRUE(reopened.open(folder_.path()));
    EXPECT_EQ(reopened.intForKey("highscore"), 31);
}

// A folder below a regular file can be neither made nor written, even by root, who ignores
// permission bits. Each failed flush is counted, the log gets the 1st, 2nd, 4th... failure.
TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeCountsEveryFailedFlushInAFewLines) {
    folder_.write("plain file", "x");
    const std::string unwritable = folder_.file("plain file/data");
    // Opening succeeds although the folder cannot exist: a missing file just means no settings
    // yet, and the trouble shows at the first flush.
    ASSERT_TRUE(store().open(unwritable));
    LogCapture log;

    for (int highscore = 1; highscore <= 100; ++highscore) {
        store().setIntForKey("highscore", highscore);
        EXPECT_FALSE(store().flush());
    }
    EXPECT_EQ(store().intForKey("highscore"), 100);
    EXPECT_TRUE(store().hasUnsavedChanges());
    ASSERT_EQ(log.warnings().size(), 7u);  // failures 1, 2, 4, 8, 16, 32 and 64
    for (const auto& warning : log.warnings()) EXPECT_NE(warning.find(unwritable), std::string::npos) << warning;
    EXPECT_NE(log.warnings()[6].find("64 flushes in a row have failed"), std::string::npos) << log.warnings()[6];

    // Once the folder can be made, the next flush makes it and saves.
    fs::remove(folder_.file("plain file"));
    EXPECT_TRUE(store().flush());
    EXPECT_FALSE(store().hasUnsavedChanges());
    ASSERT_FALSE(log.infos().empty());
    // The count takes in all 100 failures, not just the 7 that were logged.
    EXPECT_NE(log.infos().back().find("after 100 failed flushes"), std::string::npos) << log.infos().back();
    SettingsStore reopened;
    EXPECT_TRUE(reopened.open(unwritable));
    EXPECT_EQ(reopened.intForKey("highscore"), 100);
    EXPECT_EQ(log.warnings().size(), 7u);
}

// Root ignores permission bits: as root the flushes run in a child that gives up root for nobody's ids.
int flushAsNobodyIntoAReadOnlyFolder(const std::string& folder) {
    pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            if (::chown(folder.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(10);
        }
        // Readable but not writable: open() can look for the file, while the flush cannot create
        // one.
        if (::chmod(folder.c_str(), S_IRUSR | S_IXUSR) != 0) _exit(11);
        LogCapture log;
        SettingsStore store;
        store.open(folder);
        store.setIntForKey("highscore", 9);
        // Flushed twice because failures 1 and 2 are both logged, which gives the two warnings
        // counted below.
        const bool first = store.flush(), second = store.flush();
        if (first || second) _exit(1);
        const bool named = log.warnings().size() == 2 && log.warnings()[0].find(folder) != std::string::npos;
        _exit(named ? 0 : 2);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), S_IRWXU);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SettingsStoreTest, AFolderWithoutWritePermissionFailsTheFlush) {
    const int status = flushAsNobodyIntoAReadOnlyFolder(folder_.path());
    ASSERT_NE(status, 10) << "cannot give up root";
    ASSERT_NE(status, 11);
    EXPECT_EQ(status, 0) << (status == 1 ? "a flush reported success" : "not one warning a failure, naming the folder");
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(SettingsStoreTest, AFlushWithoutAnOpenFolderReportsFailure) {
    LogCapture log;
    store().setIntForKey("highscore", 1);
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(store().intForKey("highscore"), 1);
    EXPECT_EQ(log.warnings().size(), 1u);
}

// The child sets "a" = n and "b" = 2n, flushes, then reports n on a pipe, for ever. Killed at a
// random moment, it must leave a file that parses and holds a consistent pair no older than the
// last flush it reported done (nothing acknowledged is lost) and at most one step newer.
[[noreturn]] void flushForever(const std::string& folder, int reportFd) {
    SettingsStore store;
    store.open(folder);
    // Goes on from the pair in the file, so the numbers keep rising from one killed child to the
    // next.
    int start = store.intForKey("a");
    for (int n = start + 1;; ++n) {
        store.setIntForKey("a", n);
        store.setIntForKey("b", 2 * n);
        if (!store.flush()) _exit(3);
        // Reported only after flush() has returned true, so a number on the pipe is never ahead of
        // the file.
        if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
        EventLog::shared().clear();
    }
}

// Reads until the pipe ends, which needs every write end closed: the child's by its death, the
// parent's by hand before this call. A child killed before its first report leaves the fallback as
// the answer.
int lastReported(int readFd, int fallback) {
    int value = fallback, n = 0;
    while (::read(readFd, &n, sizeof n) == sizeof n) value = n;
    return value;
}

TEST_F(SettingsStoreTest, AKillDuringFlushLeavesTheOldOrTheNewContents) {
    std::mt19937 random(20240501);
    int acknowledged = 0;
    for (int round = 0; round < 60; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            flushForever(folder_.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Sleeps between 0 and just under 20 ms, so kills fall at different points, from start-up
        // to the middle of a flush. The seed is fixed, but where the child has got to by then
        // still varies.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by itself had a flush (3) or a pipe write (4) fail, which is not the
        // kill this test is about.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
        acknowledged = lastReported(pipeFds[0], acknowledged);
        ::close(pipeFds[0]);

        // No file is fine only while no flush has been reported done, that is when each child so
        // far died before its first save.
        if (!fs::exists(settingsFile())) {
            ASSERT_EQ(acknowledged, 0) << "round " << round;
            continue;
        }
        auto document = nlohmann::json::parse(fileText(settingsFile()), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << "round " << round << ": " << fileText(settingsFile());
        // A missing pair reads as -1 and -1, which fails the next check because twice -1 is -2.
        int a = document.value("a", -1), b = document.value("b", -1);
        ASSERT_EQ(b, 2 * a) << "round " << round;
        ASSERT_GE(a, acknowledged) << "round " << round;
        // One step newer is allowed: a child that reported 7, saved 8 and died before reporting it
        // leaves 8 in the file.
        ASSERT_LE(a, acknowledged + 1) << "round " << round;
        // The next child starts from what the file holds, so that value becomes the new lower
        // bound.
        acknowledged = a;
    }
    EXPECT_GT(acknowledged, 0) << "no flush ever completed: the test proved nothing";
}

// Two programs on one data folder flush over and over, each its own consistent pair. The file is
// always whole and from one of them, and neither flush fails for the other's sake.
[[noreturn]] void flushRounds(const std::string& folder, int writer, int rounds) {
    SettingsStore store;
    store.open(folder);
    // The padding makes each save longer, which gives the reader more chance to catch a
    // half-written file.
    for (int key = 0; key < 400; ++key) store.setIntForKey("padding" + std::to_string(key), key);
    int failed = 0;
    for (int n = 1; n <= rounds; ++n) {
        store.setIntForKey("writer", writer);
        store.setIntForKey("a", n);
        store.setIntForKey("b", 2 * n);
        failed += !store.flush();
    }
    // An exit status keeps just 8 bits, so the count is capped; 256 failures would otherwise read
    // as 0.
    _exit(std::min(failed, 100));
}

TEST_F(SettingsStoreTest, TwoProgramsFlushingIntoOneFolderNeverLeaveATornFile) {
    // A valid pair is saved before the writers start, so the very first read already has something
    // whole to find.
    ASSERT_TRUE(store().open(folder_.path()));
    store().setIntForKey("a", 0);
    store().setIntForKey("b", 0);
    ASSERT_TRUE(store().flush());

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        // flushRounds never returns, so the child cannot fall back into this loop and fork writers
        // of its own.
        if (writers[w] == 0) flushRounds(folder_.path(), w + 1, 200);
    }
    int reads = 0, torn = 0, statuses[2] = {0, 0};
    bool ended[2] = {false, false};
    std::string lastTorn;
    while (!(ended[0] && ended[1]) || reads == 0) {
        // WNOHANG makes the wait return at once, so reading goes on while the writers work. A
        // writer already collected is skipped, because its id can be waited for only once.
        for (int w = 0; w < 2; ++w)
            if (!ended[w]) ended[w] = ::waitpid(writers[w], &statuses[w], WNOHANG) == writers[w];
        const std::string text = fileText(settingsFile());
        auto document = nlohmann::json::parse(text, nullptr, false);
        ++reads;
        if (document.is_discarded() || document.value("b", -1) != 2 * document.value("a", -1)) {
            ++torn;
            lastTorn = text.substr(0, 80);
        }
    }
    for (int w = 0; w < 2; ++w)
        EXPECT_TRUE(WIFEXITED(statuses[w]) && WEXITSTATUS(statuses[w]) == 0)
            << "writer " << w + 1 << " saw " << WEXITSTATUS(statuses[w]) << " flushes fail";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads; the last: " << lastTorn;
    auto last = nlohmann::json::parse(fileText(settingsFile()), nullptr, false);
    ASSERT_FALSE(last.is_discarded());
    // Both writers finish on round 200, so whichever saved last leaves a at 200.
    EXPECT_EQ(last.value("a", -1), 200);
}

} // namespace
} // namespace platform
