#include "core/SafeFileWriter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/ffile.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

using filebytes::ReadAll;
bool WriteText(const wxString& path, const std::string& text, wxString* error = nullptr)
{
    return CSafeFileWriter::Write(
        path,
        [&](wxOutputStream& stream)
        {
            // Small pieces, as the archive writes them.
            for (size_t i = 0; i < text.size(); i += 7)
                stream.Write(text.data() + i, std::min<size_t>(7, text.size() - i));
            return stream.IsOk();
        },
        error);
}

// The names in the folder, hidden ones included.
int EntryCount(const wxString& folder)
{
    wxDir dir(folder);
    wxString name;
    int count = 0;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        ++count;
    return count;
}

struct FailureInjection
{
    explicit FailureInjection(long long bytes) { CSafeFileWriter::SetWriteFailureAfterForTesting(bytes); }
    ~FailureInjection() { CSafeFileWriter::SetWriteFailureAfterForTesting(-1); }
};
} // namespace

TEST(SafeFileWriter, WritesNewFileWithUmaskModeAndLeavesNoTemporaryFile)
{
    ScratchFolder folder;
    const wxString path = folder.File("site.cvl");
    const std::string content(600000, 'a'); // more than one buffer
    ASSERT_TRUE(WriteText(path, content));
    EXPECT_EQ(ReadAll(path), content);
    EXPECT_EQ(EntryCount(folder.Path()), 1);

    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info;
    ASSERT_EQ(::stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(SafeFileWriter, ReplacementKeepsThePermissionsOfTheOldFile)
{
    ScratchFolder folder;
    const wxString path = folder.Write("site.cvl", "old");
    ::chmod(path.fn_str(), 0640);
    ASSERT_TRUE(WriteText(path, "new content"));
    EXPECT_EQ(ReadAll(path), "new content");
    struct stat info;
    ASSERT_EQ(::stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SafeFileWriter, WriteFailingHalfWayLeavesThePreviousFileIntact)
{
    ScratchFolder folder;
    const wxString path = folder.Write("site.cvl", "the previous project");
    for (long long failAfter : {0LL, 5LL, 300000LL})
    {
        FailureInjection failure(failAfter);
        wxString error;
        EXPECT_FALSE(WriteText(path, std::string(700000, 'b'), &error)) << failAfter;
        EXPECT_NE(error.Find("could not be written"), wxNOT_FOUND) << error;
        EXPECT_NE(error.Find("No space left"), wxNOT_FOUND) << error;
        EXPECT_EQ(ReadAll(path), "the previous project");
        EXPECT_EQ(EntryCount(folder.Path()), 1) << "temporary file left behind";
    }
}

TEST(SafeFileWriter, AbandonedOrUncommittedWriteChangesNothing)
{
    ScratchFolder folder;
    const wxString path = folder.Write("site.cvl", "kept");
    wxString error;
    EXPECT_FALSE(CSafeFileWriter::Write(
        path,
        [](wxOutputStream& stream)
        {
            stream.Write("partial", 7);
            return false;
        },
        &error));
    EXPECT_FALSE(error.empty());
    {
        CSafeFileWriter writer(path);
        ASSERT_TRUE(writer.Open());
        writer.GetStream().Write("never committed", 15);
    }
    EXPECT_EQ(ReadAll(path), "kept");
    EXPECT_EQ(EntryCount(folder.Path()), 1);
}

TEST(SafeFileWriter, MissingFolderFailsWithReason)
{
    ScratchFolder folder;
    wxString error;
    EXPECT_FALSE(WriteText(folder.File("missing/site.cvl"), "x", &error));
    EXPECT_NE(error.Find("could not be created"), wxNOT_FOUND) << error;
}

// A real small file system (tmpfs of 64 KiB) in a private mount namespace of
// a child process: a save that fills it, and a save into it once it was made
// read-only, both leave the previous file as it was. Skipped where the
// system allows no private mount namespace.
TEST(SafeFileWriter, FullOrReadOnlyFileSystemKeepsThePreviousFile)
{
    ScratchFolder folder;
    const std::string mountPoint = folder.MakeFolder("fs").utf8_string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid == 0)
        {
            if (::unshare(CLONE_NEWNS) != 0)
                ::_exit(77);
        }
        else
        {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                ::_exit(77);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        const wxString path = wxString::FromUTF8(mountPoint) + "/site.cvl";
        if (!WriteText(path, "previous"))
            ::_exit(1);
        wxString error;
        if (WriteText(path, std::string(200000, 'c'), &error))
            ::_exit(2);
        if (ReadAll(path) != "previous" || EntryCount(wxString::FromUTF8(mountPoint)) != 1)
            ::_exit(3);
        if (error.Find("No space left") == wxNOT_FOUND)
            ::_exit(4);
        if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            ::_exit(77);
        if (WriteText(path, "new", &error))
            ::_exit(5);
        if (ReadAll(path) != "previous")
            ::_exit(6);
        if (error.Find("Read-only") == wxNOT_FOUND)
            ::_exit(7);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A process killed while it writes leaves the previous file whole; at most
// its hidden temporary file remains.
TEST(SafeFileWriter, ProcessKilledMidSaveLosesNothing)
{
    ScratchFolder folder;
    const wxString path = folder.Write("site.cvl", "the previous project");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        CSafeFileWriter::Write(path,
                               [&](wxOutputStream& stream)
                               {
                                   const std::string block(1 << 20, 'x');
                                   stream.Write(block.data(), block.size());
                                   (void)!::write(ready[1], "w", 1);
                                   ::pause(); // killed here, half-way through the save
                                   return true;
                               });
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(ReadAll(path), "the previous project");
    // The next save still works and replaces the file.
    ASSERT_TRUE(WriteText(path, "saved again"));
    EXPECT_EQ(ReadAll(path), "saved again");
}

// Generated output skips the syncs but not the all-or-nothing replacement.
TEST(SafeFileWriter, ReplaceableOutputIsStillReplacedWholeOrNotAtAll)
{
    ScratchFolder folder;
    const wxString path = folder.Write("index.html", "old page");
    ::chmod(path.fn_str(), 0604);
    const auto write = [&path](const std::string& text, wxString* error)
    {
        return CSafeFileWriter::Write(
            path,
            [&text](wxOutputStream& stream)
            {
                stream.Write(text.data(), text.size());
                return stream.IsOk();
            },
            error, CSafeFileWriter::Durability::Replaceable);
    };
    {
        FailureInjection failure(1000);
        wxString error;
        EXPECT_FALSE(write(std::string(400000, 'p'), &error));
        EXPECT_NE(error.Find("No space left"), wxNOT_FOUND) << error;
    }
    EXPECT_EQ(ReadAll(path), "old page");
    EXPECT_EQ(EntryCount(folder.Path()), 1) << "temporary file left behind";

    ASSERT_TRUE(write("new page", nullptr));
    EXPECT_EQ(ReadAll(path), "new page");
    EXPECT_EQ(EntryCount(folder.Path()), 1);
    struct stat info;
    ASSERT_EQ(::stat(path.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);

    const wxString copy = folder.File("copy.html");
    ASSERT_TRUE(CSafeFileWriter::CopyFile(path, copy, nullptr, CSafeFileWriter::Durability::Replaceable));
    EXPECT_EQ(ReadAll(copy), "new page");
}

// Only durable saves pay for the trip to the disk: the file and its folder
// entry for a durable save, nothing for generated output.
TEST(SafeFileWriter, OnlyDurableSavesForceTheFileAndFolderToTheDisk)
{
    ScratchFolder folder;
    const wxString source = folder.Write("source.txt", "content");
    const struct
    {
        const char* name;
        CSafeFileWriter::Durability durability;
        long long syncs;
    } cases[] = {
        {"durable", CSafeFileWriter::Durability::Durable, 2},
        {"replaceable", CSafeFileWriter::Durability::Replaceable, 0},
    };
    for (const auto& c : cases)
    {
        const long long before = CSafeFileWriter::GetDiskSyncCountForTesting();
        ASSERT_TRUE(CSafeFileWriter::CopyFile(source, folder.File(wxString("copy-") + c.name), nullptr, c.durability))
            << c.name;
        EXPECT_EQ(CSafeFileWriter::GetDiskSyncCountForTesting() - before, c.syncs) << c.name;
    }
}
