#include "core/FileHelpers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include <string>
#include <unistd.h>

namespace
{

std::string S(const wxString& text)
{
    return text.utf8_string();
}

std::string ReadFile(const wxString& path)
{
    wxFFile file(path, "rb");
    if (!file.IsOpened())
        return "<missing>";
    std::string bytes(static_cast<size_t>(file.Length()), '\0');
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

// ---------------------------------------------------------------------------
// Paths and addresses

TEST(FileHelpers, file_names_and_extensions)
{
    EXPECT_EQ(S(GetFileName("http://example.org/img/photo.png?w=100")), "photo.png?w=100");
    EXPECT_EQ(S(GetFileName("/home/user/site/")), "");
    EXPECT_EQ(S(GetFileName("/home/user/index.html")), "index.html");
    EXPECT_EQ(S(GetFileName("plain.txt")), "plain.txt");

    EXPECT_EQ(S(GetFileExtension("/pictures/HOLIDAY.JPG")), "jpg");
    EXPECT_EQ(S(GetFileExtension("/home/user/.htaccess")), "");
    EXPECT_EQ(S(GetFileExtension("/folder.d/readme")), "");
    EXPECT_EQ(S(GetFileExtension("archive.tar.gz")), "gz");

    EXPECT_EQ(S(ChangeFileExtension("/site.v2/readme", "html")), "/site.html");
    EXPECT_EQ(S(ChangeFileExtension("readme", "html")), "readme");
    EXPECT_EQ(S(ChangeFileExtension("photo.jpeg", "webp")), "photo.webp");

    EXPECT_EQ(S(AddTrailingSlash("")), "/");
    EXPECT_EQ(S(AddTrailingSlash("/a/")), "/a/");
    EXPECT_EQ(S(AddTrailingSlash("/a")), "/a/");
    EXPECT_EQ(S(AddTrailingSlash("C:\\site\\")), "C:\\site\\/");
}

TEST(FileHelpers, address_kinds_and_video_ids)
{
    EXPECT_TRUE(IsHttpUrl("HTTPS://EXAMPLE.ORG"));
    EXPECT_TRUE(IsHttpUrl("see http://x.org"));
    EXPECT_FALSE(IsHttpUrl("ftp://x.org"));
    EXPECT_TRUE(IsFileUrl("file:///home/a.pdf"));
    EXPECT_FALSE(IsFileUrl("FILE:///home/a.pdf"));

    EXPECT_EQ(S(GetVideoId("https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=42")), "dQw4w9WgXcQ&t=42");
    EXPECT_EQ(S(GetVideoId("https://youtu.be/dQw4w9WgXcQ")), "dQw4w9WgXcQ");
    EXPECT_EQ(S(GetVideoId("https://www.youtube.com/embed/dQw4w9WgXcQ?rel=0")), "dQw4w9WgXcQ");
    EXPECT_EQ(S(GetVideoId("https://vimeo.com/76979871")), "76979871");
}

// ---------------------------------------------------------------------------
// Checked paths

TEST(FileHelpers, outside_paths_resolve_inside_their_folder)
{
    const struct
    {
        const char* relative;
        const char* expected; // null: refused
    } cases[] = {
        {"photo.png", "/data/import/photo.png"},
        {"img/photo.png", "/data/import/img/photo.png"},
        {"./img//photo.png", "/data/import/img/photo.png"},
        {"img/../photo.png", "/data/import/photo.png"},
        {"img\\photo.png", "/data/import/img/photo.png"},
        {"..", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"../photo.png", nullptr},
        {"img/../../photo.png", nullptr},
        {"..\\..\\.bashrc", nullptr},
        {"/etc/passwd", nullptr},
        {"\\etc\\passwd", nullptr},
        {"~/.ssh/id_rsa", nullptr},
        {"~root", nullptr},
    };
    for (const auto& c : cases)
    {
        wxString full = "untouched";
        const bool ok = ResolvePathInFolder("/data/import/", c.relative, full);
        if (c.expected)
        {
            EXPECT_TRUE(ok) << c.relative;
            EXPECT_EQ(S(full), c.expected) << c.relative;
        }
        else
        {
            EXPECT_FALSE(ok) << c.relative;
            EXPECT_EQ(S(full), "untouched") << c.relative;
        }
    }
    wxString full;
    EXPECT_FALSE(ResolvePathInFolder("", "photo.png", full));
    EXPECT_FALSE(ResolvePathInFolder("/data", wxString("a\0b", 3), full));
}

TEST(FileHelpers, downloaded_names_stay_in_the_cache_folder)
{
    wxString full;
    ASSERT_TRUE(GetFileNameInFolder("/cache", "http://example.org/a/photo.png?w=1", full));
    EXPECT_EQ(S(full), "/cache/photo.png?w=1");
    // A query string may hold "/" and make the last component "..".
    EXPECT_FALSE(GetFileNameInFolder("/cache", "http://example.org/a.png?x=/..", full));
    EXPECT_FALSE(GetFileNameInFolder("/cache", "http://example.org/folder/", full));
    EXPECT_FALSE(GetFileNameInFolder("/cache", "http://example.org/~", full));
}

TEST(FileHelpers, outside_file_links_must_lie_in_the_folder)
{
    wxString full;
    EXPECT_TRUE(GetLinkFilePathInFolder("file:///site/files/doc.pdf", "/site", full));
    EXPECT_EQ(S(full), "/site/files/doc.pdf");
    EXPECT_TRUE(GetLinkFilePathInFolder("javascript:popupwnd('file://files/doc.pdf','no','no','no','no','no','no',"
                                        "0,0,100,100)",
                                        "/site/", full));
    EXPECT_EQ(S(full), "/site/files/doc.pdf");

    EXPECT_FALSE(GetLinkFilePathInFolder("file:///home/user/.ssh/id_rsa", "/site", full));
    EXPECT_FALSE(GetLinkFilePathInFolder("file:///site/../home/user/.ssh/id_rsa", "/site", full));
    EXPECT_FALSE(GetLinkFilePathInFolder("file:///sitemap/x", "/site", full));
    EXPECT_FALSE(GetLinkFilePathInFolder("file:///site", "/site", full));
    EXPECT_FALSE(GetLinkFilePathInFolder("file://../x", "/site", full));
    EXPECT_FALSE(GetLinkFilePathInFolder("file://~/x", "/site", full));
    EXPECT_FALSE(GetLinkFilePathInFolder("https://example.org", "/site", full));
}

// ---------------------------------------------------------------------------
// Folders and files

TEST(FileHelpers, make_directory)
{
    ScratchFolder scratch;
    const wxString nested = scratch.File("a/b/c");
    EXPECT_TRUE(MakeDirectory(nested));
    EXPECT_TRUE(wxDirExists(nested));
    EXPECT_TRUE(MakeDirectory(nested)) << "an existing folder counts as success";

    scratch.Write("plain", "x");
    LogCapture log;
    EXPECT_FALSE(MakeDirectory(scratch.File("plain/sub")));
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_FALSE(MakeDirectory(""));
}

TEST(FileHelpers, delete_directory)
{
    EXPECT_FALSE(DeleteDirectory("/Users"));
    EXPECT_FALSE(DeleteDirectory("/tmp"));

    ScratchFolder scratch;
    EXPECT_FALSE(DeleteDirectory(scratch.File("missing-folder")));
    const wxString plain = scratch.Write("plain-file", "x");
    EXPECT_FALSE(DeleteDirectory(plain));
    EXPECT_TRUE(wxFileExists(plain));

    const wxString tree = scratch.MakeFolder("tree");
    scratch.Write("tree/a.txt", "a");
    scratch.Write("tree/.hidden", "h");
    scratch.Write("tree/sub/b.txt", "b");
    scratch.Write("tree/sub/.deep/c.txt", "c");
    scratch.Write("tree/.hiddenfolder/d.txt", "d");
    EXPECT_TRUE(DeleteDirectory(tree));
    EXPECT_FALSE(wxDirExists(tree));
    EXPECT_TRUE(wxFileExists(plain));
}

TEST(FileHelpers, delete_directory_leaves_symlink_targets_alone)
{
    ScratchFolder scratch;
    const wxString outsideFile = scratch.Write("outside/keep.txt", "keep");
    scratch.Write("outside/sub/keep2.txt", "keep");
    const wxString tree = scratch.MakeFolder("tree");
    scratch.Write("tree/own.txt", "own");
    ASSERT_EQ(symlink(scratch.File("outside").utf8_str(), scratch.File("tree/link-to-folder").utf8_str()), 0);
    ASSERT_EQ(symlink(outsideFile.utf8_str(), scratch.File("tree/link-to-file").utf8_str()), 0);

    EXPECT_TRUE(DeleteDirectory(tree));
    EXPECT_FALSE(wxDirExists(tree));
    EXPECT_EQ(ReadFile(outsideFile), "keep");
    EXPECT_TRUE(wxFileExists(scratch.File("outside/sub/keep2.txt")));
}

TEST(FileHelpers, copy_directory)
{
    ScratchFolder scratch;
    scratch.Write("src/a.txt", "new a");
    scratch.Write("src/b.txt", "new b");
    scratch.Write("src/.hidden", "hidden");
    scratch.Write("src/sub/c.txt", "new c");
    scratch.Write("dst/a.txt", "old a");

    LogCapture log;
    EXPECT_TRUE(CopyDirectory(scratch.File("src"), scratch.File("dst")));
    EXPECT_EQ(ReadFile(scratch.File("dst/a.txt")), "old a") << "existing files are never overwritten";
    EXPECT_EQ(ReadFile(scratch.File("dst/b.txt")), "new b");
    EXPECT_EQ(ReadFile(scratch.File("dst/.hidden")), "hidden");
    EXPECT_EQ(ReadFile(scratch.File("dst/sub/c.txt")), "new c");
    EXPECT_TRUE(log.Messages().empty());

    EXPECT_TRUE(CopyDirectory(scratch.File("src/"), scratch.File("fresh/new/")));
    EXPECT_EQ(ReadFile(scratch.File("fresh/new/sub/c.txt")), "new c");
}

TEST(FileHelpers, copy_directory_errors_are_logged)
{
    ScratchFolder scratch;
    {
        LogCapture log;
        EXPECT_FALSE(CopyDirectory(scratch.File("missing"), scratch.File("dst")));
        ASSERT_FALSE(log.Messages().empty());
        EXPECT_EQ(log.Last(), S(scratch.File("missing/")) + " does not exist!\r\nCan not copy directory");
    }
    scratch.Write("src/a.txt", "a");
    scratch.Write("blocker", "x");
    {
        LogCapture log;
        EXPECT_FALSE(CopyDirectory(scratch.File("src"), scratch.File("blocker/dst")));
        ASSERT_FALSE(log.Messages().empty());
        EXPECT_EQ(log.Last(), S(scratch.File("blocker/dst/")) + " could not be created!");
    }
    {
        // A file that cannot be read (here a dangling symbolic link) stops
        // the copy.
        const wxString dangling = scratch.File("src/dangling.txt");
        ASSERT_EQ(symlink(scratch.File("nowhere").utf8_str(), dangling.utf8_str()), 0);
        LogCapture log;
        EXPECT_FALSE(CopyDirectory(scratch.File("src"), scratch.File("dst2")));
        ASSERT_FALSE(log.Messages().empty());
        EXPECT_EQ(log.Last(), "Could not copy " + S(dangling) + " to " + S(scratch.File("dst2/dangling.txt")) + " !");
    }
}

TEST(FileHelpers, write_embedded_file)
{
    ScratchFolder scratch;
    const std::string script = "function f() { return 1; }\n";
    WriteEmbeddedFile("script.js", scratch.Path(), script.data(), script.size());
    EXPECT_EQ(ReadFile(scratch.File("script.js")), script);

    const unsigned char picture[] = {0x47, 0x49, 0x46, 0x00, 0xFF};
    WriteEmbeddedFile("script.js", scratch.Path() + "/", picture, sizeof(picture));
    EXPECT_EQ(ReadFile(scratch.File("script.js")), std::string("GIF\0\xFF", 5)) << "an existing file is replaced";

    scratch.MakeFolder("images");
    WriteEmbeddedFile("images/p.gif", scratch.Path(), picture, sizeof(picture));
    EXPECT_EQ(ReadFile(scratch.File("images/p.gif")), std::string("GIF\0\xFF", 5));

    WriteEmbeddedFile("empty.txt", scratch.Path(), nullptr, 0);
    EXPECT_EQ(ReadFile(scratch.File("empty.txt")), "");

    LogCapture log;
    WriteEmbeddedFile("x.js", scratch.File("no/such/folder"), script.data(), script.size());
    EXPECT_FALSE(wxFileExists(scratch.File("no/such/folder/x.js")));
    EXPECT_TRUE(log.Messages().empty()) << "fails silently";
}

TEST(FileHelpers, ftp_listing_lines)
{
    wxString name;
    bool folder = false;
    unsigned int mode = 0;
    long long size = -1;
    wxDateTime when;

    ParseFtpListLine("drwxr-xr-x   2 user  group     4096 Mar  5  2024 my  folder", name, folder, mode, size, when);
    EXPECT_EQ(S(name), "my folder");
    EXPECT_TRUE(folder);
    EXPECT_EQ(mode, 0x755u);
    EXPECT_EQ(size, 4096);
    ASSERT_TRUE(when.IsValid());
    EXPECT_EQ(when.GetYear(), 2024);
    EXPECT_EQ(when.GetMonth(), wxDateTime::Mar);
    EXPECT_EQ(when.GetDay(), 5);

    ParseFtpListLine("-rw-r----- 1 user group 123456789012 Jan 12 09:30 notes.txt", name, folder, mode, size, when);
    EXPECT_EQ(S(name), "notes.txt");
    EXPECT_FALSE(folder);
    EXPECT_EQ(mode, 0x640u);
    EXPECT_EQ(size, 123456789012LL);
    ASSERT_TRUE(when.IsValid());
    EXPECT_EQ(when.GetYear(), wxDateTime::GetCurrentYear());
    EXPECT_EQ(when.GetMonth(), wxDateTime::Jan);
    EXPECT_EQ(when.GetDay(), 12);
    EXPECT_EQ(when.GetHour(), 9);
    EXPECT_EQ(when.GetMinute(), 30);

    ParseFtpListLine("lrwxrwxrwx 1 user group 11 Feb 1 2023 www -> public_html", name, folder, mode, size, when);
    EXPECT_EQ(S(name), "www");
    EXPECT_TRUE(folder);
    EXPECT_EQ(mode, 0x777u);
}

TEST(FileHelpers, ftp_listing_lines_that_are_short_or_odd)
{
    wxString name;
    bool folder = true;
    unsigned int mode = 1;
    long long size = -1;
    wxDateTime when;

    ParseFtpListLine("total 12", name, folder, mode, size, when);
    EXPECT_EQ(S(name), "total 12");
    EXPECT_FALSE(folder);
    EXPECT_EQ(mode, 0u);
    EXPECT_EQ(size, 0);
    EXPECT_TRUE(when.IsValid()) << "an unreadable date gives the current time";

    ParseFtpListLine("", name, folder, mode, size, when);
    EXPECT_EQ(S(name), "");
    EXPECT_EQ(size, 0);

    ParseFtpListLine("-rw 1 u g big Xyz 99 77 ../../.bashrc", name, folder, mode, size, when);
    EXPECT_EQ(mode, 0x600u) << "positions past the field add nothing";
    EXPECT_EQ(size, 0);
    EXPECT_EQ(S(name), "../../.bashrc");
    wxString local;
    EXPECT_FALSE(ResolvePathInFolder("/home/user/downloads", name, local));
}

// ---------------------------------------------------------------------------
// Link values

TEST(FileHelpers, link_urls)
{
    const wxString popup = "javascript:popupwnd('http://example.org/page.html','no','no','no','yes','yes','no',"
                           "'10','20','640','480')";
    EXPECT_EQ(S(GetLinkUrl(popup)), "http://example.org/page.html");
    const wxString popup10 = "javascript:popupwnd('http://example.org/page.html','no','no','no','yes','yes','no',"
                             "'10','20','640')";
    EXPECT_EQ(GetLinkUrl(popup10), popup10);
    EXPECT_EQ(S(GetLinkUrl("javascript:displaylightbox('images/big.jpg',{title:'x'})")), "images/big.jpg");
    EXPECT_EQ(S(GetLinkUrl("https://example.org/a,b")), "https://example.org/a,b");
    EXPECT_EQ(S(GetLinkUrl("")), "");

    EXPECT_EQ(S(GetLinkFilePath("file:///home/user/doc.pdf")), "/home/user/doc.pdf");
    EXPECT_EQ(S(GetLinkFilePath("javascript:displaylightbox('file:///home/user/big.jpg',{})")), "/home/user/big.jpg");
    EXPECT_EQ(S(GetLinkFilePath("https://example.org/doc.pdf")), "");
}

TEST(FileHelpers, set_link_file_path)
{
    wxString link = "https://example.org/doc.pdf";
    SetLinkFilePath(link, "/home/user/doc.pdf");
    EXPECT_EQ(S(link), "file:///home/user/doc.pdf");

    link = "javascript:popupwnd('http://example.org/page.html','no','no','no','yes','yes','no','10','20','640',"
           "'480')";
    SetLinkFilePath(link, "/home/user/page.html");
    EXPECT_EQ(
        S(link),
        "javascript:popupwnd('file:///home/user/page.html','no','no','no','yes','yes','no','10','20','640','480')");
    EXPECT_EQ(S(GetLinkFilePath(link)), "/home/user/page.html");

    link = "javascript:displaylightbox('big.jpg',{})";
    SetLinkFilePath(link, "/pics/big.jpg");
    EXPECT_EQ(S(link), "javascript:displaylightbox('file:///pics/big.jpg',{})");

    link = "javascript:displaylightbox(";
    SetLinkFilePath(link, "/pics/big.jpg");
    EXPECT_EQ(S(link), "javascript:displaylightbox(file:///pics/big.jpg");
}

TEST(FileHelpers, collect_link_classes)
{
    wxArrayString classes;
    classes.Add("existing");
    CollectLinkClasses("<p><a href=\"a.html\" class=\"nav\">A</a> <a href=\"b.html\" class=\"existing\">B</a>"
                       "<a href=\"c.html\">C</a><a href=\"d.html\" class=\"\">D</a>"
                       "<a class=\"skipped\" href=\"e.html\">E</a><a href=\"f.html\" class=\"nav\">"
                       "<a href=\"g.html\" class=\"last\"",
                       classes);
    ASSERT_EQ(classes.size(), 3u);
    EXPECT_EQ(S(classes[0]), "existing");
    EXPECT_EQ(S(classes[1]), "nav");
    EXPECT_EQ(S(classes[2]), "last");

    CollectLinkClasses("", classes);
    CollectLinkClasses("<a href=", classes);
    EXPECT_EQ(classes.size(), 3u);
}

TEST(FileHelpers, file_references)
{
    wxString empty;
    wxString path = "/home/user/a.png";
    wxString link = "javascript:popupwnd('file:///home/user/b.html')";
    CFileReferenceList list;
    AddFileReference(&empty, list, false);
    AddFileReference(&path, list, false);
    AddFileReference(&path, list, true);
    AddFileReference(&link, list, true);
    AddFileReference(nullptr, list, false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], &path);
    EXPECT_EQ(list[1], &link);
    *list[0] = "rewritten";
    EXPECT_EQ(S(path), "rewritten");
}

// ---------------------------------------------------------------------------
// HTML attributes

TEST(FileHelpers, title_attributes)
{
    const struct
    {
        const char* value;
        const char* written;
    } cases[] = {
        {"", ""},
        {"Home", " title=\"Home\""},
        {"^Go home", " aria-label=\"Go home\""},
        {"Home^Go home^ignored", " title=\"Home\" aria-label=\"Go home\""},
        {"Tom's \"shop\" & <more>^caf\xC3\xA9", " title=\"Tom&apos;s &quot;shop&quot; &amp; &lt;more&gt;\" "
                                                "aria-label=\"caf&#233;\""},
    };
    for (const auto& c : cases)
    {
        wxString html = "<a";
        AppendHtmlTitleAttributes(html, wxString::FromUTF8(c.value));
        EXPECT_EQ(S(html), std::string("<a") + c.written) << c.value;
    }
}

TEST(FileHelpers, rel_and_size_attributes)
{
    const struct
    {
        int flags;
        const char* written;
    } cases[] = {
        {0, ""},
        {3, " rel=\"nofollow noopener\""},
        {31, " rel=\"nofollow noopener noreferrer sponsored ugc\""},
        {20, " rel=\"noreferrer ugc\""},
        {32, " rel=\"\""},
    };
    for (const auto& c : cases)
    {
        wxString html = "<a";
        AppendHtmlRelAttribute(html, c.flags);
        EXPECT_EQ(S(html), std::string("<a") + c.written) << c.flags;
    }

    wxString html = "<img";
    AppendHtmlSizeAttributes(html, 640, -1);
    EXPECT_EQ(S(html), "<img width=\"640\" height=\"-1\"");
}
