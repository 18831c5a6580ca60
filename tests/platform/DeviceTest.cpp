/*
 * Checks the desktop services against a real data folder: preferences, files, the lock, the
 * device's identity, options, addresses, ping and notifications. Tests damage or rearrange the
 * folder with plain std::filesystem calls, act through the services, then look at what is on disk.
 * Restart gives the game an orderly end, while RestartAfterPowerCut loses what had not been
 * written yet, so the choice between them decides what a test proves. Variable, FileSizeLimit and
 * NoPermissionOverride change state of the process or thread and restore it when destroyed, so
 * their scopes should hold just the calls meant to feel it.
 */
#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <thread>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <openssl/sha.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "platform/Ping.h"
#include "platform/Preferences.h"
#include "platform/SignIn.h"
#include "platform/desktop/DesktopFiles.h"
#include "support/platform/PlatformTest.h"

namespace Orvane::Platform {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Sets or removes an environment variable for as long as it lives.
class Variable {
public:
    // The old value is copied before Set runs, since setenv may invalidate the pointer that getenv
    // returned. Only the pointer to the name is kept, so the name must outlive the object, as a
    // literal does.
    Variable(const char* name, const std::optional<std::string>& value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    ~Variable() { Set(_old); }

private:
    // No value removes the variable, while an empty string leaves it set but empty; programs may
    // tell the two apart.
    void Set(const std::optional<std::string>& value) { value ? setenv(_name, value->c_str(), 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _old;
};

/// Holds the files that this process writes to `bytes` for as long as it lives: a write past that fails.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. It is ignored before the limit is set, so a write that
    // goes too far returns an error instead.
    explicit FileSizeLimit(rlim_t bytes) : _signal(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // limit again, and the destructor would fail to restore it.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the signal handler returns; the other way round, a write in
    // between could end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_old);
        signal(SIGXFSZ, _signal);
    }
    // A copy would restore the limit a second time, perhaps in the middle of another object's
    // life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _old{};
    sighandler_t _signal;
};

class DeviceTest : public PlatformTest {
protected:
    static IFiles& Files() { return Service<IFiles>::Get(); }
    static IDevice& Device() { return Service<IDevice>::Get(); }
    static INotifications& Notifications() { return Service<INotifications>::Get(); }

    // Returns the id of the notification. Handing that id to a later call replaces the earlier
    // reminder instead of adding one. Registering the channel here each time spares every test
    // from doing so.
    static int Remind(const std::string& title, int minutes, std::optional<int> id = {}) {
        Notifications().RegisterChannel({.id = "reminders"});
        return Notifications().Schedule(
            {.id = id, .channel = "reminders", .title = title, .fireTime = Clock::Now().AddMinutes(minutes)});
    }
    // Moves the clock in one jump and then steps frames, since what fell due is noticed only as
    // frames run.
    void PassMinutes(int minutes) {
        TestClock().Advance(TimeSpan::FromMinutes(minutes));
        StepFrames();
    }
    /// Why `write` fails; Other when it does not.
    static FileProblem ProblemOf(const std::function<void()>& write) {
        try {
            write();
        } catch (const FileError& error) {
            return error.Problem();
        }
        // The same value stands for a write that succeeded, so a test has to compare with a
        // specific problem to prove a failure.
        return FileProblem::Other;
    }
};

TEST_F(DeviceTest, PreferencesKeepTypeCaseAndEveryValueOverARestart) {
    // Seven bytes: three for the Korean syllable, then a newline, a quote, a NUL and an x. Without
    // the length the text would end at the NUL.
    const std::string text("한\n\"\0x", 7);
    Prefs::SetInt("count", std::numeric_limits<int>::min());
    // Differs from "count" only in case and holds a float, so the two must stay apart, and asking
    // for "Count" as an int has to give the default of -1.
    Prefs::SetFloat("Count", 3);
    // JSON has no number for infinity, so the file must carry it in some other form.
    Prefs::SetFloat("far", std::numeric_limits<float>::infinity());
    Prefs::SetString("text", text);
    // The first two bytes of a three-byte character, hence no valid UTF-8. Such a text must not
    // spoil the file for the other keys, and its key must survive.
    Prefs::SetString("cut", "a\xED\x95");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Prefs::GetInt("count"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetFloat("Count"), 3);
    EXPECT_EQ(Prefs::GetInt("Count", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("far"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_TRUE(Prefs::HasKey("cut"));
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(DeviceTest, PreferencesReachTheDiskWithoutASave) {
    Prefs::SetInt("unsaved", 1);
    // Shows that a value set just before a power cut is lost. The checks below would prove nothing
    // if this restart saved on its way out.
    RestartAfterPowerCut();
    ASSERT_FALSE(Prefs::HasKey("unsaved"));

    // The value changes in each of the sixty frames, so a save that waited for a quiet moment
    // would never come.
    for (int frame = 1; frame <= 60; ++frame) {
        Prefs::SetInt("busy", frame);
        StepFrames();
    }
    RestartAfterPowerCut();
    EXPECT_TRUE(Prefs::HasKey("busy"));

    // The value is set while the pause is being announced, so the save made at a pause must come
    // after the handlers have run.
    const ScopedConnection handler = FrameLoop::OnPause().Connect([](bool) { Prefs::SetInt("paused", 1); });
    FrameLoop::SetPaused(true);
    StepFrames();
    RestartAfterPowerCut();
    EXPECT_TRUE(Prefs::HasKey("paused"));

    // The save fails, and nothing is set afterwards. The value reaches the disk only if the failed
    // save stays pending and is tried again within the six seconds.
    Fail(Facility::Files);
    Prefs::SetInt("retried", 1);
    Prefs::Save();
    Mend(Facility::Files);
    StepSeconds(6);
    RestartAfterPowerCut();
    EXPECT_TRUE(Prefs::HasKey("retried"));
}

// The damages are an empty file, JSON cut off, and sound JSON with a number where an object
// belongs. In the last, "a" could be read, yet the file is refused whole. Each round finds its own
// bytes under the one name, so newer damage takes the place of older.
TEST_F(DeviceTest, ADamagedPreferenceFileIsSetAside) {
    for (const char* damage : {"", R"({"integers": {"a": 1)", R"({"integers": {"a": 1}, "floats": 7})"}) {
        Files().Write(DataFolder() / "preferences.json", damage);
        Restart();
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_EQ(Files().Read(DataFolder() / "preferences.json.damaged", 1 << 20), damage);
    }
}

TEST_F(DeviceTest, AFileIsReplacedWholeOrNotAtAll) {
    // Options are read when the platform starts, so a change needs the Restart that follows.
    options.syncWrites = true;
    Restart();
    const fs::path file = DataFolder() / "a/b/save";
    Files().Write(file, "a long first version");
    // Opened before the second write and read after it. It still sees the old text because the new
    // file takes over the name; a file rewritten in place would show "second" here.
    std::ifstream earlierReader(file);
    Files().Write(file, "second");
    std::string seen;
    std::getline(earlierReader, seen);
    EXPECT_EQ(seen, "a long first version");

    // A write cut off half-way, here by the largest file that the process may write, leaves the old content whole.
    {
        // "third" has five bytes and two may be written, so the write breaks off in the middle.
        const FileSizeLimit limit(2);
        EXPECT_THROW(Files().Write(file, "third"), FileError);
    }
    EXPECT_EQ(Files().Read(file, 1 << 20), "second");

    // What an interrupted write leaves beside a name is not a save, and List must not offer it as
    // one.
    std::ofstream(DataFolder() / "a/b/other.unfinished") << "cut off";
    EXPECT_THAT(Files().List(file.parent_path()), ElementsAre(file));
    EXPECT_THROW(Files().Read(DataFolder() / "a", 1 << 20), FileError);
    EXPECT_THROW(Files().Read(DataFolder() / "missing", 1 << 20), FileError);
}

TEST_F(DeviceTest, FilesWrittenTogetherAreReplacedAllOrNone) {
    const fs::path one = DataFolder() / "a/one", two = DataFolder() / "b/two";
    // The two files get different endings, "1" and "2", so mixed-up contents would show as well as
    // a group only half replaced.
    const auto write = [](const fs::path& first, const fs::path& second, std::string_view text) {
        Files().WriteTogether(
            std::vector<FileContent>{{first, std::string(text) + "1"}, {second, std::string(text) + "2"}});
    };
    write(one, two, "old");
    // A file where a folder should be is set aside for one, and the group lands whole.
    std::ofstream(DataFolder() / "c") << "where a folder should be";
    write(one, DataFolder() / "c/three", "new");
    EXPECT_EQ(Files().Read(one, 1 << 20), "new1");
    EXPECT_EQ(Files().Read(DataFolder() / "c/three", 1 << 20), "new2");
    EXPECT_EQ(Files().Read(DataFolder() / "c.damaged", 1 << 20), "where a folder should be");
    // Appending with += adds to the file name without a separator, and does so on a temporary,
    // leaving the path itself as it was.
    EXPECT_FALSE(fs::exists(fs::path(one) += ".unfinished"));
    write(one, two, "old");

    // A name that a folder has taken fails the group before anything changes, and the groups after it go on.
    fs::remove(two);
    // A folder with something in it cannot be replaced by renaming a file over it, so this name is
    // blocked for good.
    fs::create_directories(two / "in the way");
    EXPECT_THROW(write(one, two, "new"), FileError);
    EXPECT_EQ(Files().Read(one, 1 << 20), "old1");
    // A journal left behind would have the failed group tried again later.
    EXPECT_FALSE(fs::exists(DataFolder() / "commit.journal"));
    write(one, DataFolder() / "b/three", "new");
    EXPECT_EQ(Files().Read(one, 1 << 20), "new1");
    EXPECT_EQ(Files().Read(DataFolder() / "b/three", 1 << 20), "new2");
}

TEST_F(DeviceTest, NoSaveIsWrittenThroughALink) {
    const fs::path outside = TempFolder() / "outside", elsewhere = outside / "elsewhere";
    fs::create_directories(outside);
    std::ofstream(elsewhere) << "not the game's";
    const fs::path single = DataFolder() / "notes.json", one = DataFolder() / "r/one", two = DataFolder() / "r/two";
    const auto write = [&](std::string_view text) {
        Files().Write(single, text);
        Files().WriteTogether(std::vector<FileContent>{{one, std::string(text)}, {two, std::string(text)}});
    };
    write("old");

    // A link where a file is written beside its name is dropped, not written through, and the save goes on.
    for (const fs::path& beside : {single, one, DataFolder() / "commit.journal"}) {
        SCOPED_TRACE(beside);
        fs::create_symlink(elsewhere, fs::path(beside) += ".unfinished");
        write("new");
        EXPECT_EQ(Files().Read(single, 1 << 20), "new");
        EXPECT_EQ(Files().Read(one, 1 << 20), "new");
        EXPECT_EQ(Files().Read(elsewhere, 1 << 20), "not the game's");
        // Asks about the link itself. A plain exists follows links, and would call one that leads
        // nowhere absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(beside) += ".unfinished")));
        // Goes back to the old text, so that "new" in the next round has to come from that round's
        // own write.
        write("old");
    }

    // A folder swapped for a link to another, which reads go through, becomes a folder of the game's own with what the
    // link led to: the save lands there, and nothing is written, set aside or removed where the link led.
    fs::rename(DataFolder() / "r", outside / "r");
    fs::create_directory_symlink(outside / "r", DataFolder() / "r");
    Files().Write(one, "new");
    Files().WriteTogether(std::vector<FileContent>{{single, "new"}, {two, "new"}});
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(DataFolder() / "r")));
    EXPECT_TRUE(fs::is_symlink(DataFolder() / "r.damaged"));
    EXPECT_EQ(Files().Read(one, 1 << 20), "new");
    EXPECT_EQ(Files().Read(two, 1 << 20), "new");
    // Move and Remove now act on the game's own copy. The listing below shows that both names
    // still stand where the link had led.
    Files().Move(one, DataFolder() / "r/one.damaged");
    Files().Remove(two);
    std::vector<fs::path> there;
    for (const auto& entry : fs::directory_iterator(outside / "r")) there.push_back(entry.path().filename());
    // A directory is listed in no particular order, while ElementsAre compares by position.
    std::ranges::sort(there);
    EXPECT_THAT(there, ElementsAre("one", "two"));
    EXPECT_EQ(Files().Read(outside / "r/one", 1 << 20), "old");
    EXPECT_EQ(Files().Read(outside / "r/two", 1 << 20), "old");
    EXPECT_FALSE(fs::exists(DataFolder() / "commit.journal"));
}

TEST_F(DeviceTest, AFolderOfRecordsThatIsNoFolderBecomesOneAndReadsAndWritesAgree) {
    const fs::path records = DataFolder() / "records", outside = TempFolder() / "outside", moved = outside / "moved";
    struct Case {
        const char* what;
        std::function<void()> make;
        /// What was read in the folder before, and is to be read in the folder made.
        std::vector<std::pair<fs::path, std::string>> kept;
    };
    const std::vector<Case> cases{
        {"a file", [&] { std::ofstream(records) << "x"; }, {}},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(records.c_str(), S_IRUSR | S_IWUSR), 0); }, {}},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", records); }, {}},
        {"a link to a folder moved to another disk",
         [&] {
             fs::create_directories(moved / "deeper");
             std::ofstream(moved / "kept") << "mine";
             std::ofstream(moved / "deeper/file") << "deep";
             // Opening a pipe to read it can block without a writer, so the copy must get past it.
             // It is left out of `kept` because it holds no record to carry over.
             ASSERT_EQ(mkfifo((moved / "pipe").c_str(), S_IRUSR | S_IWUSR), 0);
             fs::create_directory_symlink(moved, records);
         },
         {{"kept", "mine"}, {"deeper/file", "deep"}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // On a link, remove_all removes the link and not what it leads to, which is why the
        // outside folder is cleared on its own.
        fs::remove_all(records);
        fs::remove_all(outside);
        fs::remove_all(fs::path(records) += ".damaged");
        fs::create_directories(outside);
        each.make();
        Restart();
        // Read before the first write, and again after the folder was made and the game restarted,
        // so nothing may go missing at either step.
        for (const auto& [file, bytes] : each.kept) EXPECT_EQ(Files().Read(records / file, 1 << 20), bytes);
        Files().Write(records / "a", "new");
        Files().WriteTogether(std::array{FileContent{records / "b", "new"}, FileContent{records / "c", "new"}});
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(records)));
        // Whatever stood in the folder's place is kept under another name, even a link, hence the
        // question about the link itself.
        EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(records) += ".damaged")));
        Restart();
        for (const char* file : {"a", "b", "c"}) EXPECT_EQ(Files().Read(records / file, 1 << 20), "new");
        for (const auto& [file, bytes] : each.kept) EXPECT_EQ(Files().Read(records / file, 1 << 20), bytes);
        EXPECT_FALSE(fs::exists(moved / "a")) << "nothing is written where the link led";
    }

    // Tries the same small write each time and gives only the kind of failure, so the steps below
    // differ just in what `records` is.
    const auto problem = [&] { return ProblemOf([&] { Files().Write(records / "a", "new"); }); };
    // A link to a disk that is not plugged in stays as it is, and the write fails for it: the records there are the
    // player's all the same, once the disk is back.
    fs::remove_all(records);
    fs::remove_all(outside);
    fs::create_directories(moved);
    std::ofstream(moved / "kept") << "mine";
    // Renaming the folder above the target leaves the link leading nowhere, as it would with the
    // disk unplugged.
    fs::rename(outside, TempFolder() / "unplugged");
    fs::create_directory_symlink(moved, records);
    EXPECT_EQ(problem(), FileProblem::UnusableLink);
    EXPECT_TRUE(fs::is_symlink(records));
    fs::rename(TempFolder() / "unplugged", outside);
    Files().Write(records / "a", "new");
    EXPECT_EQ(Files().Read(records / "kept", 1 << 20), "mine");

    // A copy that the disk has no room for is told as a full disk.
    fs::remove_all(records);
    fs::create_directories(moved);
    // One file of 4096 bytes against a limit of 1024: the copy must fail part of the way, and
    // count as NoSpace rather than as a link that cannot be used.
    std::ofstream(moved / "kept") << std::string(4096, 'x');
    fs::create_directory_symlink(moved, records);
    {
        const FileSizeLimit limit(1024);
        EXPECT_EQ(problem(), FileProblem::NoSpace);
    }
    // The link is set aside only once the copy is whole, so a failed copy leaves the player's
    // records reachable.
    EXPECT_TRUE(fs::is_symlink(records));

    // A link to far more than a player's records, such as the whole disk, is no record folder, and stays as it is.
    fs::remove_all(records);
    fs::remove_all(outside);
    fs::create_directories(moved);
    // Five thousand files are too many to count as records, while the four thousand of a later
    // test are copied. The bound lies somewhere between.
    for (int file = 0; file < 5000; ++file) std::ofstream(moved / std::to_string(file));
    fs::create_directory_symlink(moved, records);
    EXPECT_EQ(problem(), FileProblem::UnusableLink);
    EXPECT_TRUE(fs::is_symlink(records));
    // A copy that was given up must not stay: as the crash case below shows, a folder under this
    // name can be taken for a finished copy.
    EXPECT_FALSE(fs::exists(fs::path(records) += ".unfinished"));
    EXPECT_FALSE(fs::exists(moved / "a"));

    // A crash between setting the link aside and putting the copy in its place, where the file system cannot swap the
    // two at once, leaves the whole copy beside the name, and the next write puts it there.
    fs::remove(records);
    // Builds the state by hand: nothing under the name itself, and the complete copy still under
    // its temporary one.
    fs::create_directories(fs::path(records) += ".unfinished");
    std::ofstream(fs::path(records) += ".unfinished/kept") << "mine";
    Files().Write(records / "a", "new");
    EXPECT_EQ(Files().Read(records / "kept", 1 << 20), "mine");
    EXPECT_FALSE(fs::exists(fs::path(records) += ".unfinished"));
}

/// Lets permissions stop this thread, and the threads that it starts, even as root, for as long as it lives.
class NoPermissionOverride {
public:
    NoPermissionOverride() {
        // Version 3 of the interface splits the capabilities over two 32-bit words, hence the
        // array of two. Both capabilities dropped here are in the first word.
        syscall(SYS_capget, &_header, _old.data());
        std::array<__user_cap_data_struct, 2> bare = _old;
        // Only the effective set is cleared. The permitted set stays as it was, and that is what
        // lets the destructor raise the capabilities again.
        bare[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &_header, bare.data());
    }
    ~NoPermissionOverride() { syscall(SYS_capset, &_header, _old.data()); }
    NoPermissionOverride(const NoPermissionOverride&) = delete;
    NoPermissionOverride& operator=(const NoPermissionOverride&) = delete;

private:
    // A pid of 0 means the calling thread. The object must therefore be destroyed on the thread
    // that made it, or the wrong thread is restored.
    __user_cap_header_struct _header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> _old{};
};

// A verdict is remembered, so a hopeless copy is not begun anew at each write, but it must lapse
// as soon as the link or its target is another one.
TEST_F(DeviceTest, ALinkToAFolderThatTheGameCannotUseIsJudgedOnceForAsLongAsItStaysTheSame) {
    const fs::path records = DataFolder() / "records", outside = TempFolder() / "outside";
    const fs::path large = outside / "large", unfinished = fs::path(records) += ".unfinished";
    const auto problem = [&] { return ProblemOf([&] { Files().Write(records / "a", "new"); }); };
    fs::create_directories(large);
    for (int file = 0; file < 5000; ++file) std::ofstream(large / std::to_string(file));
    fs::create_directory_symlink(large, records);
    EXPECT_EQ(problem(), FileProblem::UnusableLink);
    // The next write fails at once, touching nothing: a copy would begin by removing what stands under its name.
    fs::create_directories(unfinished / "left");
    for (int write = 0; write < 3; ++write) EXPECT_EQ(problem(), FileProblem::UnusableLink);
    EXPECT_TRUE(fs::exists(unfinished / "left"));
    EXPECT_TRUE(fs::is_symlink(records));

    // The same link to another folder in the same place, and another link there, are judged afresh.
    fs::remove_all(large);
    // Path and link are the same as before, yet the folder is new. A verdict remembered by path
    // alone would still refuse it.
    fs::create_directories(large);
    std::ofstream(large / "kept") << "mine";
    Files().Write(records / "a", "new");
    EXPECT_EQ(Files().Read(records / "kept", 1 << 20), "mine");
    EXPECT_FALSE(fs::exists(unfinished));
    fs::remove_all(records);
    // The thing set aside is the link itself, so a plain remove is enough and leaves the target
    // alone.
    fs::remove(fs::path(records) += ".damaged");
    for (int file = 0; file < 5000; ++file) std::ofstream(large / std::to_string(file));
    fs::create_directory_symlink(large, records);
    EXPECT_EQ(problem(), FileProblem::UnusableLink);
    // Now the target stays and the link changes: the new one leads to a small folder under the
    // same name, and must be judged for itself.
    fs::remove(records);
    fs::create_directories(outside / "small");
    std::ofstream(outside / "small/kept") << "small";
    fs::create_directory_symlink(outside / "small", records);
    Files().Write(records / "a", "new");
    EXPECT_EQ(Files().Read(records / "kept", 1 << 20), "small");

    // What the link leads to cannot be read, as another user's folder: it is the link that the game cannot use, and it
    // stays as it is.
    struct Case {
        const char* what;
        fs::path locked;
    };
    // With the outer folder locked, nothing can be listed at all. With the inner one locked, the
    // copy may already have begun, so it must also clear up after itself.
    for (const Case& each :
         {Case{"the folder", outside / "theirs"}, Case{"a folder in it", outside / "theirs/inner"}}) {
        SCOPED_TRACE(each.what);
        fs::remove_all(records);
        fs::remove(fs::path(records) += ".damaged");
        fs::create_directories(outside / "theirs/inner");
        std::ofstream(outside / "theirs/inner/file") << "theirs";
        fs::create_directory_symlink(outside / "theirs", records);
        // Without the read permission a folder cannot be listed, though names in it can still be
        // reached.
        fs::permissions(each.locked, fs::perms::owner_write | fs::perms::owner_exec);
        {
            // Root would read the folder in spite of its permissions, and the test would then
            // prove nothing. The scope ends before the permissions are given back.
            const NoPermissionOverride asAnotherUser;
            EXPECT_EQ(problem(), FileProblem::UnusableLink);
        }
        fs::permissions(each.locked, fs::perms::owner_all);
        EXPECT_TRUE(fs::is_symlink(records));
        EXPECT_FALSE(fs::exists(unfinished));
        fs::remove_all(outside / "theirs");
    }
}

// Copying thousands of files would hold up the picture. In real time PrepareToWrite therefore
// answers false while the copy is under way, and the caller asks again until it is true.
TEST_F(DeviceTest, WhileFramesAreShownALinkedFolderIsCopiedOnAThreadOfItsOwn) {
    const fs::path records = DataFolder() / "records", moved = TempFolder() / "moved";
    fs::create_directories(moved);
    for (int file = 0; file < 4000; ++file) std::ofstream(moved / std::to_string(file)) << file;
    fs::create_directory_symlink(moved, records);
    FrameLoop::SetRealTime(true);
    // Puts test time back however the test ends, so the tests after it do not run in real time.
    const ScopeExit inTestTime([] { FrameLoop::SetRealTime(false); });
    // A write that would have to wait fails at once, and writes nothing through the link.
    EXPECT_FALSE(Files().PrepareToWrite(records));
    EXPECT_THROW(Files().Write(records / "a", "new"), FileError);
    EXPECT_TRUE(fs::is_symlink(records));
    EXPECT_FALSE(fs::exists(moved / "a"));
    while (!Files().PrepareToWrite(records)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // With PrepareToWrite having said true, the write has nothing left to wait for and must
    // succeed at the first try.
    Files().Write(records / "a", "new");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(records)));
    // Each file holds its own number, so this checks the contents of a copied file and not just
    // its presence.
    EXPECT_EQ(Files().Read(records / "3999", 1 << 20), "3999");
    EXPECT_EQ(Files().Read(records / "a", 1 << 20), "new");
    EXPECT_FALSE(fs::exists(moved / "a"));
}

TEST_F(DeviceTest, AJournalCutOffByACrashIsFinishedInsideTheDataFolderOnly) {
    const fs::path outside = TempFolder() / "outside";
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, DataFolder() / "link");
    // Leaves what a crash in the middle of a group leaves: new bytes beside the name, and a line
    // in the journal. The journal is opened for appending, so the calls add up to one journal.
    const auto plant = [&](const fs::path& file, std::string_view line) {
        std::ofstream(fs::path(file) += ".unfinished") << "planted";
        std::ofstream(DataFolder() / "commit.journal", std::ios::app) << line << '\n';
    };
    struct Case {
        const char* why;
        fs::path file;
        std::string line;
        bool replaced;
    };
    Files().Write(DataFolder() / "a/new", "old");
    Files().Write(DataFolder() / "a/old", "old");
    const std::vector<Case> cases{
        {"a name relative to the data folder", DataFolder() / "a/new", "a/new", true},
        {"an absolute name inside it, as older games wrote", DataFolder() / "a/old", (DataFolder() / "a/old").string(),
         true},
        {"an absolute name outside it", outside / "absolute", (outside / "absolute").string(), false},
        {"a name that climbs out", outside / "climbs", "a/../../outside/climbs", false},
        {"a folder that leads out", outside / "linked", "link/linked", false},
    };
    // Good and bad lines share one journal, so refusing a line must not undo the others.
    for (const Case& each : cases) {
        std::ofstream(each.file) << "old";
        plant(each.file, each.line);
    }
    Restart();
    for (const Case& each : cases)
        EXPECT_EQ(Files().Read(each.file, 1 << 20), each.replaced ? "planted" : "old") << each.why;
    // The journal goes even though some of its lines were refused; otherwise each start would meet
    // them again.
    EXPECT_FALSE(fs::exists(DataFolder() / "commit.journal"));

    // A file whose name a folder has taken since is given up, once, and the saves after it go on.
    const fs::path one = DataFolder() / "a/one", two = DataFolder() / "b/two";
    // The folder is not empty, so no rename can put the planted file in its place. Only this line
    // is given up: the other file in the same journal is still finished.
    fs::create_directories(two / "in the way");
    plant(one, "a/one");
    plant(two, "b/two");
    Restart();
    EXPECT_EQ(Files().Read(one, 1 << 20), "planted");
    EXPECT_FALSE(fs::exists(DataFolder() / "commit.journal"));
    EXPECT_TRUE(WasLogged("no longer a file"));
    Files().WriteTogether(std::vector<FileContent>{{one, "new1"}, {DataFolder() / "b/three", "new2"}});
    EXPECT_EQ(Files().Read(one, 1 << 20), "new1");
}

TEST_F(DeviceTest, AFileLargerThanItsKindAllowsIsNotRead) {
    const fs::path file = DataFolder() / "big";
    Files().Write(file, std::string(1000, 'x'));
    // The limit itself is allowed: 1000 bytes pass a limit of 1000 and fail one of 999.
    EXPECT_EQ(Files().Read(file, 1000).size(), 1000);
    EXPECT_THROW(Files().Read(file, 999), FileTooLarge);

    // The shared readers of JSON files set such a file aside as damaged, however well it is formed.
    Files().Write(DataFolder() / "preferences.json",
                  R"({"integers":{"count":8},"floats":{},"texts":{"pad":")" + std::string(5 << 20, 'x') + "\"}}");
    RestartAfterPowerCut();
    // The file says 8, but its padding alone takes five mebibytes. It is refused as a whole, so
    // the key falls back to the default.
    EXPECT_EQ(Prefs::GetInt("count"), 0);
    EXPECT_TRUE(fs::exists(DataFolder() / "preferences.json.damaged"));
}

TEST_F(DeviceTest, ADataFolderServesOneGameAndOneIdentity) {
    // The fixture's own platform already runs on this folder, so a second one with the same
    // options has to be turned away.
    EXPECT_THROW(DesktopPlatform{options}, DataFolderInUse);

    const std::string id = Device().UniqueId();
    RestartAfterPowerCut();
    EXPECT_EQ(Device().UniqueId(), id);
    options.dataFolder = TempFolder() / "other";
    Restart();
    EXPECT_NE(Device().UniqueId(), id);
}

TEST_F(DeviceTest, ALockRemovedOrReplacedLetsNoSecondGameIn) {
    const fs::path lock = DataFolder() / "lock";
    // With the name gone, a second start could create and lock a new file without meeting the
    // first game. It must be refused all the same.
    fs::remove(lock);
    EXPECT_THROW(DesktopPlatform{options}, DataFolderInUse) << "its lock removed";

    // Something else in the lock's place is damage, and is set aside like any.
    fs::create_directory(lock);
    // With a file inside, the folder cannot simply be removed as empty, and its content has to
    // turn up again under the new name.
    std::ofstream(lock / "inside") << "x";
    Restart();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    EXPECT_TRUE(fs::exists(DataFolder() / "lock.damaged/inside"));
    EXPECT_THROW(DesktopPlatform{options}, DataFolderInUse);
    fs::remove(lock);
    fs::create_symlink(TempFolder() / "outside", lock);
    Restart();
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    // The name "lock.damaged" is still taken by the folder from before, so the link gets a number
    // instead of replacing it.
    EXPECT_TRUE(fs::is_symlink(DataFolder() / "lock.damaged-2"));
    // Opening the link to create a lock would have made this file, so its absence shows that the
    // link was not followed.
    EXPECT_FALSE(fs::exists(TempFolder() / "outside")) << "a link is not followed out of the folder";
    EXPECT_THROW(DesktopPlatform{options}, DataFolderInUse);

    // Nor does a folder where a start tries a new file of its own keep the game from starting.
    fs::create_directories(DataFolder() / "lock.unfinished/inside");
    Restart();
    EXPECT_FALSE(fs::exists(DataFolder() / "lock.unfinished"));
}

TEST_F(DeviceTest, ADataFolderRemovedUnderTheGameComesBackWithTheSameIdentity) {
    const std::string id = Device().UniqueId();
    const std::optional<std::string> account = Await(Service<ISignIn>::Get().Authenticate());
    fs::remove_all(DataFolder());
    // This first write after the loss has to bring back more than its own file: the folder, the
    // lock that the next line tests, and the identity that the restart reads.
    Files().Write(DataFolder() / "records/file", "saved");
    EXPECT_THROW(DesktopPlatform{options}, DataFolderInUse) << "the folder made again is the game's";

    Restart();
    EXPECT_EQ(Device().UniqueId(), id);
    EXPECT_EQ(Await(Service<ISignIn>::Get().Authenticate()), account);
    EXPECT_EQ(Files().Read(DataFolder() / "records/file", 1 << 20), "saved");
}

TEST_F(DeviceTest, ADataFolderRemovedUnderTheGameAndTakenByAnotherGameIsLeftToIt) {
    // Written as an id with a newline behind it, in the form in which the device's own file is
    // read back further down.
    const std::string theirs = "0123456789abcdef0123456789abcdef";
    const fs::path records = DataFolder() / "records";
    // Tries the three ways of changing the folder, a single write, a group and a removal, so that
    // none of them gets past the check on whose folder it is.
    const auto refused = [&] {
        const auto problem = ProblemOf;
        EXPECT_EQ(problem([&] { Files().Write(DataFolder() / "preferences.json", "{}"); }),
                  FileProblem::TakenByAnotherGame);
        EXPECT_EQ(problem([&] {
                      Files().WriteTogether(
                          std::array{FileContent{records / "a", "mine"}, FileContent{records / "b", "mine"}});
                  }),
                  FileProblem::TakenByAnotherGame);
        EXPECT_EQ(problem([&] { Files().Remove(DataFolder() / "device-id"); }), FileProblem::TakenByAnotherGame);
    };
    // In the first pass the other game still holds its lock. In the second it has quit and its
    // lock is gone, so its identity files alone must show that the folder is taken.
    for (const bool quitFirst : {false, true}) {
        SCOPED_TRACE(quitFirst ? "the other game has quit before the next write" : "the other game is running");
        const std::string mine = Device().UniqueId();
        fs::remove_all(DataFolder());
        // An optional, so the other game can be ended in the middle of a pass by reset.
        std::optional<DesktopFiles> other(std::in_place, DataFolder(), false, Switches());
        other->Write(DataFolder() / "device-id", theirs + "\n");
        other->Write(DataFolder() / "account", theirs + "\n");
        if (quitFirst) {
            other.reset();
            fs::remove(DataFolder() / "lock");
        }
        refused();
        // However long it is theirs, and once they have quit, it stays theirs: nothing of this game's goes there, not
        // its lock nor a line of its crash log.
        other.reset();
        // Asked again now that the other game has quit in both passes: a refusal must not wear off
        // when its lock is released.
        refused();
        Service<ICrashReporter>::Get().ReportNonFatal("not theirs");
        EXPECT_FALSE(fs::exists(records));
        EXPECT_FALSE(fs::exists(DataFolder() / "preferences.json"));
        EXPECT_FALSE(fs::exists(DataFolder() / "crashes.log"));
        // Checked only in the pass that removed the lock, where a new one could only have come
        // from this game.
        if (quitFirst) EXPECT_FALSE(fs::exists(DataFolder() / "lock"));
        EXPECT_EQ(Files().Read(DataFolder() / "device-id", 1 << 10), theirs + "\n");
        // Nor does this game keep it locked: the other player can start on it again.
        EXPECT_NO_THROW(DesktopFiles(DataFolder(), false, Switches()));
        Restart();
        // A new start goes by the identity it finds in the folder, so from here on it runs under
        // theirs.
        EXPECT_EQ(Device().UniqueId(), theirs);
        fs::remove_all(DataFolder());
        Restart();
        EXPECT_NE(Device().UniqueId(), mine);
    }
    // A folder made again without another game's identity, or with this game's, is this game's again.
    for (const bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "restored from a copy" : "made again empty");
        const std::string mine = Device().UniqueId();
        fs::remove_all(DataFolder());
        // Made by hand, without a lock, and with an identity only when restored. The write below
        // must then put the missing pieces back.
        fs::create_directories(DataFolder());
        if (restored) std::ofstream(DataFolder() / "device-id") << mine << "\n";
        Files().Write(records / "a", "mine");
        EXPECT_EQ(Files().Read(DataFolder() / "device-id", 1 << 10), mine + "\n");
        // The folder counts as this game's again only if it is locked again too.
        EXPECT_THROW(DesktopFiles(DataFolder(), false, Switches()), DataFolderInUse);
    }
}

TEST_F(DeviceTest, PreferencesComeBackAtAPauseOrQuitWhenTheDataFolderWasRemovedUnderTheGame) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "quit");
        Prefs::SetInt("kept", 7);
        // Saved before the folder goes, so no change is waiting to be written. A pause or quit
        // that looked only for unsaved changes would write nothing and lose the value.
        Prefs::Save();
        fs::remove_all(DataFolder());
        // Brings the folder back by writing another file, so the preferences have to notice on
        // their own that theirs is missing.
        Files().Write(DataFolder() / "records/file", "saved");
        if (pause) {
            FrameLoop::SetPaused(true);
            FrameLoop::SetPaused(false);
            // A power cut rather than a plain restart, so that only the pause can have written the
            // file; the other pass leaves the work to quitting.
            RestartAfterPowerCut();
        } else {
            Restart();
        }
        EXPECT_EQ(Prefs::GetInt("kept"), 7);
    }
}

TEST_F(DeviceTest, TheDeviceIdentityOutlivesAnyOneDamagedFile) {
    const std::string id = Device().UniqueId();
    const fs::path file = DataFolder() / "device-id", copy = DataFolder() / "device-id.copy";
    const std::vector<std::pair<const char*, std::string>> damages{
        {"empty", ""},
        {"garbled", "\xff\xfe\x01 not an id"},
        {"huge", std::string(1 << 20, 'a')},
        {"cut short", id.substr(0, 10)},
    };
    // The file is damaged in every way first, then the copy. By the second round the file must
    // have been mended from the copy, or the id would be lost there.
    for (const fs::path& damaged : {file, copy}) {
        for (const auto& [what, bytes] : damages) {
            // Overwrites the file in place, behind the game's back, and the restart has to recover
            // from the other one.
            std::ofstream(damaged) << bytes;
            Restart();
            EXPECT_EQ(Device().UniqueId(), id) << damaged << " " << what;
        }
        fs::remove(damaged);
        Restart();
        EXPECT_EQ(Device().UniqueId(), id) << damaged << " missing";
    }
    EXPECT_TRUE(fs::exists(fs::path(file) += ".damaged"));
    EXPECT_EQ(Files().Read(file, 1 << 20), id + "\n");
    EXPECT_EQ(Files().Read(copy, 1 << 20), id + "\n");
}

TEST_F(DeviceTest, ALostIdentityComesBackFromTheOnlyPlayersRecords) {
    const std::string id = Device().UniqueId();
    // A player's folder is named by the SHA-256 of the id in hex, 64 digits. That lets a folder
    // vouch for the id in its "owner" file.
    const auto folderOf = [](std::string_view text) {
        std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
        SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
        return Strings::ToHex({reinterpret_cast<const char*>(digest.data()), digest.size()});
    };
    // Removes both identity files, plants the given folders with their owners, and returns the id
    // that the next start settles on. The folders are removed afterwards so that one case does not
    // influence the next.
    const auto restartWithout = [&](const std::vector<std::pair<std::string, std::string>>& folders) {
        for (const char* name : {"device-id", "device-id.copy"}) fs::remove(DataFolder() / name);
        for (const auto& [folder, owner] : folders) Files().Write(DataFolder() / folder / "owner", owner + "\n");
        Restart();
        const std::string now = Device().UniqueId();
        for (const auto& [folder, owner] : folders) fs::remove_all(DataFolder() / folder);
        return now;
    };
    EXPECT_EQ(restartWithout({{folderOf(id), id}}), id);

    // A copy cut short that still reads as an id gives way to the one that names the records.
    Files().Write(DataFolder() / folderOf(id) / "owner", id + "\n");
    for (const char* name : {"device-id", "device-id.copy"}) {
        std::ofstream(DataFolder() / name) << id.substr(0, 10);
        Restart();
        EXPECT_EQ(Device().UniqueId(), id) << name;
        // The shortened file must be written anew in full; finding the right id for this run alone
        // is not enough.
        EXPECT_EQ(Files().Read(DataFolder() / name, 1 << 20), id + "\n") << name;
    }
    fs::remove_all(DataFolder() / folderOf(id));

    // The name has the right length but is not the digest of the id inside, so the folder proves
    // nothing and a new identity is made.
    EXPECT_NE(restartWithout({{std::string(64, 'a'), id}}), id) << "a folder that another id names";
    EXPECT_NE(restartWithout({{folderOf(id), id}, {folderOf("other"), "other"}}), id)
        << "with two players' records, neither is this device's for sure";
}

TEST_F(DeviceTest, APlayersOptionsComeFromTheEnvironmentAndTheSettings) {
    // An empty LC_ALL counts as not set, and LC_MESSAGES is removed, so LANG alone decides the
    // language below, whatever the machine running the tests has set.
    const Variable home("HOME", "/home/ada"), all("LC_ALL", ""), messages("LC_MESSAGES", std::nullopt);
    // The XDG rules call for an absolute path. The relative "data" is therefore ignored, and the
    // folder falls back to the one under HOME.
    for (const auto& [base, folder] : {std::pair("/data", "/data/orvane"), {"data", "/home/ada/.local/share/orvane"}}) {
        const Variable data("XDG_DATA_HOME", base);
        EXPECT_EQ(DesktopOptions::ForPlayer().dataFolder, folder);
    }
    // The encoding after the dot and the modifier after the @ are dropped, and the "C" locale
    // names no language at all.
    for (const auto& [name, locale] :
         {std::pair<const char*, Locale>("pt_BR.UTF-8", {"pt", "BR"}), {"de@euro", {"de", ""}}, {"C.UTF-8", {}}}) {
        const Variable language("LANG", name);
        EXPECT_EQ(DesktopOptions::ForPlayer(DataFolder()).locale, locale) << name;
    }

    Files().Write(DataFolder() / "platform.json", R"({"backendFolder": "/srv/club"})");
    EXPECT_EQ(DesktopOptions::ForPlayer(DataFolder()).backendFolder, "/srv/club");
    // One unknown setting voids the whole file: "account" is well formed here and still does not
    // count.
    Files().Write(DataFolder() / "platform.json", R"({"account": "ada", "backend": "x"})");
    EXPECT_EQ(DesktopOptions::ForPlayer(DataFolder()).account, "");
    EXPECT_TRUE(WasLogged("no setting called backend"));
}

TEST_F(DeviceTest, OnlyWebMailAndStoreAddressesOpenAndNeverThroughAShell) {
    // Besides schemes that are not allowed, the list has a word that a program would take for an
    // option, a bare path, and a web address broken by a newline.
    for (const char* address : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:1", "https://a\nb"})
        EXPECT_FALSE(Device().OpenUrl(address)) << address;
    EXPECT_THAT(Recorded().openedUrls, IsEmpty());
    EXPECT_TRUE(Device().OpenUrl("market://details?id=x"));
    EXPECT_TRUE(Device().OpenUrl("https://example.invalid/terms"));

    const fs::path opener = TempFolder() / "xdg-open";
    // The script notes how many arguments it got and the first of them. It writes to a temporary
    // name and renames it, so the loop below never reads half an answer. mv is called by its full
    // path because PATH will hold only the test's folder.
    Files().Write(opener, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" \"$0.out\"\n");
    fs::permissions(opener, fs::perms::owner_all);
    const Variable path("PATH", TempFolder().string());
    options.useDesktop = true;
    Restart();
    // Full of characters that a shell would act on. The answer must be one argument, with $(id),
    // the space and the quote just as they stand here.
    const std::string address = "mailto:help@example.invalid?body=$(id); a b&subject='x";
    ASSERT_TRUE(Device().OpenUrl(address));
    const fs::path output = TempFolder() / "xdg-open.out";
    // The opener runs as a process of its own, so the test waits up to 3000 times 10 ms, thirty
    // seconds, for its answer.
    for (int i = 0; i < 3000 && !fs::exists(output); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files().Read(output, 1 << 20), "1|" + address);
}

// Time tells three outcomes apart: at least 1 for an answer, 0 for a failure while offline, and
// below zero while no answer has come.
TEST_F(DeviceTest, PingAnswersWithoutAFrameAndFollowsTheNetwork) {
    const auto echo = Service<IPing>::Get().Start("192.0.2.1");
    EXPECT_TRUE(echo->IsDone());
    EXPECT_GE(echo->Time(), 1);
    SetOnline(false);
    EXPECT_EQ(Service<IPing>::Get().Start("192.0.2.1")->Time(), 0);
    EXPECT_EQ(Device().InternetReachability(), Reachability::NotReachable);
    Stall(Facility::Ping);
    EXPECT_LT(Service<IPing>::Get().Start("192.0.2.1")->Time(), 0);
}

TEST_F(DeviceTest, DueNotificationsShowOnlyWhileMinimised) {
    // Nine hours away from UTC, so a due time compared with the wrong clock would fire far too
    // early or too late.
    TestClock().SetLocalOffset(TimeSpan::FromHours(9));
    std::vector<std::string> received;
    const ScopedConnection handler =
        Notifications().onReceived.Connect([&](const Notification& due) { received.push_back(due.title); });
    Remind("in front", 5);
    // The inner call runs first, and its id goes to the outer one: "replaced", due after 15
    // minutes, becomes "replacement", due after 20.
    Remind("replacement", 20, Remind("replaced", 15));
    Notifications().CancelScheduled(Remind("cancelled", 15));
    Remind("not allowed", 40);

    // At minute 10 "in front" is due with the game in view. Then it is minimised, and by minute 30
    // "replacement" is due. By minute 50 "not allowed" is due, without permission. All three are
    // received, but only the middle one is displayed.
    PassMinutes(10);
    FrameLoop::SetPaused(true);
    PassMinutes(20);
    Fail(Facility::NotificationPermission);
    PassMinutes(20);
    EXPECT_THAT(received, ElementsAre("in front", "replacement", "not allowed"));
    EXPECT_THAT(Recorded().displayedNotifications, ElementsAre(Field(&Notification::title, "replacement")));
}

TEST_F(DeviceTest, TheScheduleOutlastsARunButForWhatFellDueMeanwhile) {
    Remind("missed", 5);
    const int kept = Remind("kept", 60);
    // No frame is stepped here, so "missed" falls due without being noticed before the restart.
    TestClock().Advance(TimeSpan::FromMinutes(10));
    Restart();
    // Ids must go on from those of the stored schedule; counting from the start again could give
    // "new" the id of "kept" and replace it.
    EXPECT_GT(Remind("new", 600), kept);
    FrameLoop::SetPaused(true);
    StepFrames();
    // The clock now stands at minute 70: past the 60 of "kept", far short of "new", and "missed"
    // must not turn up late.
    PassMinutes(60);
    EXPECT_THAT(Recorded().displayedNotifications, ElementsAre(Field(&Notification::title, "kept")));
}

}  // namespace
}  // namespace Orvane::Platform
