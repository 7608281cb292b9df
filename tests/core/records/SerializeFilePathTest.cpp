#include "core/records/SerializeFilePath.h"
#include "tests/core/records/RecordArchiveBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace recordbytes;

namespace
{
// The item bytes that `fn` writes, without the archive header.
template <typename Fn> Bytes Items(Fn fn)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        fn(archive);
    }
    Bytes all(out.GetLength());
    out.CopyTo(all.data(), all.size());
    return Bytes(all.begin() + Header().size(), all.end());
}

// The text that SerializeFilePath stores for the path.
wxString StoredText(const wxString& path, const wxString& projectFolder)
{
    const Bytes items = Items(
        [&](wxSerialize& archive)
        {
            archive.SetProjectFolder(projectFolder);
            wxString copy = path;
            EXPECT_TRUE(SerializeFilePath(archive, copy));
            EXPECT_EQ(copy, path); // writing leaves the path in memory alone
        });
    Reader reader(items);
    wxString text;
    EXPECT_TRUE(reader.archive.ReadString(text));
    return text;
}

// What SerializeFilePath reads from a stored text.
wxString ReadBack(const wxString& stored, const wxString& projectFolder)
{
    Reader reader(Str(stored));
    reader.archive.SetProjectFolder(projectFolder);
    wxString path = "unchanged";
    EXPECT_TRUE(SerializeFilePath(reader.archive, path));
    return path;
}
} // namespace

TEST(SerializeFilePath, WritesLocalPathsRelativeToTheProjectFolder)
{
    const wxString folder = "/home/user/sites/demo";
    struct Case
    {
        const char* path;
        const char* stored;
    };
    const Case cases[] = {
        {"/home/user/sites/demo/images/logo.png", "images/logo.png"},
        {"/home/user/sites/demo/logo.png", "logo.png"},
        {"/home/user/pictures/a.jpg", "../../pictures/a.jpg"},
        {"http://example.com/a.png", "http://example.com/a.png"},
        {"HTTPS://example.com/a.png", "HTTPS://example.com/a.png"},
        {"images/already-relative.png", "images/already-relative.png"},
        {"/home/user/sites/demo/no-dot", "/home/user/sites/demo/no-dot"},
        {"<", "<"},
        {">", ">"},
        {"{", "{"},
        {"}", "}"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredText(c.path, folder), c.stored) << c.path;
}

TEST(SerializeFilePath, WritesPathsUnchangedWithoutProjectFolder)
{
    EXPECT_EQ(StoredText("/home/user/pictures/a.jpg", ""), "/home/user/pictures/a.jpg");
}

TEST(SerializeFilePath, ReadsExistingFilesAsAbsolutePaths)
{
    ScratchFolder project;
    const wxString logo = project.Write("images/logo.png", "png");
    const wxString photo = project.Write("photo.jpg", "jpg");
    struct Case
    {
        wxString stored;
        wxString path;
    };
    const Case cases[] = {
        {"images/logo.png", logo},
        {"images\\logo.png", logo},
        {"./images/../photo.jpg", photo},
        {logo, logo},
        // Files that are not there keep the stored text (with slashes).
        {"images\\missing.png", "images/missing.png"},
        // Addresses, markers and names without a dot stay as read.
        {"http://example.com/a\\b.png", "http://example.com/a\\b.png"},
        {"https://example.com/a.png", "https://example.com/a.png"},
        {"<", "<"},
        {"}", "}"},
        {"images\\logo", "images\\logo"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadBack(c.stored, project.Path()), c.path) << c.stored;
}

TEST(SerializeFilePath, ReadWithoutProjectFolderOnlyTurnsBackslashes)
{
    EXPECT_EQ(ReadBack("images\\logo.png", ""), "images/logo.png");
}

TEST(SerializeFilePath, AbsolutePathSurvivesWriteAndRead)
{
    ScratchFolder project;
    const wxString logo = project.Write("images/logo.png", "png");
    const Bytes items = Items(
        [&](wxSerialize& archive)
        {
            archive.SetProjectFolder(project.Path());
            wxString path = logo;
            SerializeFilePath(archive, path);
        });
    Reader reader(items);
    reader.archive.SetProjectFolder(project.Path());
    wxString path;
    EXPECT_TRUE(SerializeFilePath(reader.archive, path));
    EXPECT_EQ(path, logo);
    LogCapture log;
    int more = 0;
    EXPECT_FALSE(reader.archive.ReadInt(more)); // nothing left
}

TEST(SerializeFilePath, FailedReadLeavesThePath)
{
    LogCapture log;
    Reader reader(Int(5));
    wxString path = "keep.png";
    EXPECT_FALSE(SerializeFilePath(reader.archive, path));
    EXPECT_EQ(path, "keep.png");
}

TEST(SerializeFilePath, ItemIsAPlainStringWithoutProjectOrDocument)
{
    // No document and no project folder: a plain string both ways, with
    // backslashes kept.
    Reader reader(Str("a\\b.png"));
    wxString path;
    EXPECT_TRUE(SerializeFilePathItem(reader.archive, path));
    EXPECT_EQ(path, "a\\b.png");

    const Bytes written = Items(
        [](wxSerialize& archive)
        {
            archive.SetProjectFolder("/home/user/site");
            wxString image = "/home/user/site/a.png";
            SerializeFilePathItem(archive, image);
        });
    EXPECT_EQ(written, Str("a.png"));
}
