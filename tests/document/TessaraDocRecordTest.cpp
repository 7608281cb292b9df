// The project file: its first bytes, a round trip of a whole site, older
// versions through their gates, refused and damaged projects, and the
// conversion of stored file paths.
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/shapes/WebShape.h"
#include "objects/text/WebText.h"
#include "tests/document/ProjectFileSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <functional>

wxIMPLEMENT_DYNAMIC_CLASS(CTestFileObject, CTessaraObject);

using namespace project_test;

namespace
{
std::string Int(int value)
{
    std::string bytes = "i";
    bytes += char(4);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((unsigned(value) >> shift) & 0xFF);
    return bytes;
}

std::string Text(const std::string& ascii)
{
    std::string bytes = "s";
    const unsigned size = unsigned(ascii.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((size >> shift) & 0xFF);
    for (char c : ascii)
        bytes += std::string(1, '\0') + c;
    return bytes;
}

std::string Bool(bool value)
{
    return std::string("b") + char(value ? 1 : 0);
}

std::string PageRecordBytes(CTessaraPage& page)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        archive.SetDocument(page.m_document);
        page.Serialize(archive);
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes.substr(8);
}

// A project archive of an older version written field by field, as that
// version's program wrote it: no page items, no hyperlink or named styles.
std::string OldProject(int version, const std::function<void(wxSerialize&)>& gatedRows = nullptr)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        ar << version << wxString("kept text") << 0 << 0;
        ar << 2 << wxString("t1") << wxString("Home FTP") << wxString("t2") << wxString("t3");
        ar << true << true << wxString("https://old.example/") << 7 << 8;
        ar << 0;
        ar << wxString() << true << wxString("idx.js") << 2 << true;
        if (gatedRows)
            gatedRows(ar);
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

bool ReadProject(CTessaraDoc& document, const std::string& bytes)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize archive(in);
    return document.Serialize(archive);
}

std::string WriteProject(CTessaraDoc& document)
{
    wxMemoryOutputStream out;
    document.SaveObject(out);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}
} // namespace

TEST(ProjectFile, NewSiteStartsWithTheRecordFieldsInOrder)
{
    ServicesScope services;
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_EQ(document.m_pageItems.size(), 1u);
    CTessaraPageItem* index = document.m_pageItems[0];

    const std::string bytes = WriteProject(document);
    std::string expected("\0\0\0\0\0\0\0\1", 8); // header: empty text, archive version 1
    expected += Int(1310) + Text("");            // file version, project text
    expected += Int(1);                          // one top-level item
    expected += Text("index") + Int(0) + Bool(false) + Bool(false) + Text("") + Int(0); // item record
    expected += PageRecordBytes(index->m_page);                                         // the page's own record
    expected += Int(0);                                                                 // no hyperlink styles
    expected += Int(0) + Text("") + Text("") + Text("") + Text("");                     // publish scope, texts
    expected += Bool(false) + Bool(false) + Text("https://www.example.com/") + Int(5) + Int(4);
    expected += Int(7); // the seven named styles follow
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
}

TEST(ProjectFile, SiteRoundTripGivesIdenticalBytes)
{
    ServicesScope services;
    ScratchFolder folder;
    const wxString picture = folder.Write("site/pictures/photo.png", "png");
    const wxString external = folder.Write("site/files/terms.pdf", "pdf");

    CTessaraDoc document;
    document.m_projectPath = folder.File("site/shop.cvl");
    CTessaraPageItem* home = AddItem(document, "index", 0);
    CTessaraPageItem* products = AddItem(document, "products", 1, nullptr, true);
    CTessaraPageItem* shoes = AddItem(document, "shoes", 2, products);
    AddItem(document, "boots", 3, products);
    CTessaraPageItem* file = AddItem(document, "terms", 4, products);
    file->m_externalFile = true;
    file->m_externalPath = external;
    for (CTessaraPageItem* item : {home, shoes})
    {
        document.AddObjectToPage(item, new CWebText(wxRect(10, 10, 200, 40)), false);
        document.AddObjectToPage(item, new CWebShape(wxRect(10, 60, 100, 100)), false);
        auto* image = new CTestFileObject;
        image->m_file = picture;
        document.AddObjectToPage(item, image, false);
    }
    home->m_page.m_title = wxString::FromUTF8("Startseite – Übersicht 😀");
    CHyperLinkStyle link;
    link.Name = "menu";
    document.m_hyperlinkStyles.Add(link);
    document.SiteUrl = "https://shop.example/";
    document.MobileViewWidth = 480;
    document.FontAwesomeVersion = 0;
    document.SiteVariables.Add("$COMPANY$|Shoes & more");
    document.RecentColors[3] = wxColour(1, 2, 3);

    const std::string first = WriteProject(document);
    const wxString path = folder.File("site/shop.cvl");
    WriteAll(path, first);

    CTessaraDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path));
    EXPECT_EQ(WriteProject(reread), first);

    ASSERT_EQ(reread.m_pageItems.size(), 2u);
    CTessaraPageItem* readFolder = reread.m_pageItems[1];
    EXPECT_TRUE(readFolder->m_folder);
    ASSERT_EQ(readFolder->m_children.size(), 3u);
    EXPECT_EQ(readFolder->m_children[2]->m_externalPath, external);
    EXPECT_EQ(readFolder->m_children[0]->m_page.m_pageItem, readFolder->m_children[0]);
    EXPECT_EQ(readFolder->m_children[0]->m_page.m_document, &reread);
    ASSERT_EQ(readFolder->m_children[0]->m_page.GetObjectCount(), 3u);
    auto* readImage = dynamic_cast<CTestFileObject*>(readFolder->m_children[0]->m_page.GetObject(2));
    ASSERT_NE(readImage, nullptr);
    EXPECT_EQ(readImage->m_file, picture);
    EXPECT_EQ(reread.m_pageItems[0]->m_page.m_title, home->m_page.m_title);
    EXPECT_EQ(reread.SiteUrl, "https://shop.example/");
    EXPECT_EQ(reread.MobileViewWidth, 480);
    EXPECT_EQ(reread.m_styles.GetCount(), 7u);
    EXPECT_EQ(reread.m_hyperlinkStyles.GetCount(), 1u);
    EXPECT_EQ(reread.RecentColors[3], wxColour(1, 2, 3));
    EXPECT_EQ(reread.m_fileVersion, 1310);

    // The file stores the paths relative to the project.
    EXPECT_NE(first.find(std::string("p\0i\0c\0t\0u\0r\0e\0s\0/\0p\0h\0o\0t\0o", 27)), std::string::npos);
}

TEST(ProjectFile, OptimizedStorageWritesAndReadsTheSameBytes)
{
    ServicesScope services;
    CTessaraDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    const std::string plain = WriteProject(document);
    CDocumentServices::Get().OptimizedStorage = true;
    EXPECT_EQ(WriteProject(document), plain);
    CTessaraDoc reread;
    wxMemoryInputStream in(plain.data(), plain.size());
    reread.LoadObject(in);
    EXPECT_TRUE(in.IsOk() || in.GetLastError() == wxSTREAM_EOF);
    EXPECT_EQ(reread.m_pageItems.size(), 1u);
}

TEST(ProjectFile, OlderVersionsPassTheirGates)
{
    ServicesScope services;
    CDocumentServices& app = CDocumentServices::Get();
    app.FileTypes.Clear();
    app.FileTypes.Add("jpg,png|images");
    app.DefaultIncludePageNameInID = true;
    app.DefaultExternalStyleSheet = true;
    app.DefaultUseCSS3Gradients = false;
    struct Restore
    {
        ~Restore()
        {
            CDocumentServices::Get().DefaultIncludePageNameInID = false;
            CDocumentServices::Get().DefaultExternalStyleSheet = false;
            CDocumentServices::Get().DefaultUseCSS3Gradients = true;
        }
    } restore;

    // Versions outside 100..32000 are read as 100: nothing after row 23.
    for (int version : {50, 40000, 100})
    {
        CTessaraDoc document;
        document.RecentColors[0] = wxColour(9, 9, 9);
        EXPECT_TRUE(ReadProject(document, OldProject(version))) << version;
        EXPECT_EQ(document.m_loadedFileVersion, 100);
        EXPECT_EQ(document.m_fileVersion, 1310);
        EXPECT_EQ(document.m_projectText, "kept text");
        EXPECT_EQ(document.PublishScope, 2);
        EXPECT_EQ(document.LastPublishLocation, "Home FTP");
        EXPECT_EQ(document.FurtherInt1, 7);
        EXPECT_EQ(document.SearchIndexFile, "idx.js");
        EXPECT_EQ(document.RecentColors[0], wxColour(9, 9, 9)) << "row 24 is not in version 100";
        EXPECT_TRUE(document.IncludePageNameInID);
        EXPECT_TRUE(document.ExternalStyleSheet);
        EXPECT_FALSE(document.UseCSS3Gradients);
        EXPECT_EQ(document.FurtherInt3, 0);
        EXPECT_FALSE(document.SyncMySqlSettings);
        ASSERT_EQ(document.FileTypeFolders.GetCount(), 1u);
        EXPECT_EQ(document.FileTypeFolders[0], "jpg,png|images");
    }

    // Version 1000: rows up to 61; FontAwesomeVersion and the rows of 1280
    // keep their values, SyncMySqlSettings becomes false.
    const auto rowsTo1000 = [](wxSerialize& ar)
    {
        wxColour colour(10, 20, 30);
        for (int i = 0; i < 16; ++i)
            SerializeColor(ar, colour);
        ar << true << wxString("https://base.example/");
        wxArrayString fonts;
        SerializeStringArray(ar, fonts);
        ar << false << true << false << true << false << true << true << 2 << true; // rows 28-36; row 34 true
        ar << true << false;                                                        // 290
        wxArrayString variables;
        variables.Add("$A$|1");
        SerializeStringArray(ar, variables);
        ar << true << true << 2 << 3 << 1; // 400
        ar << true << true << true;        // 480
        ar << true;                        // 580
        wxArrayString roles;
        roles.Add("Owner");
        SerializeStringArray(ar, roles);
        ar << 9 << true;
        ar << true; // 680
        wxArrayString types;
        types.Add("pdf|docs");
        SerializeStringArray(ar, types);
        ar << wxString("shoes");
        ar << true;                                                   // 780
        ar << true << 1 << true << true << wxString("1|2|3|4|5|6|7"); // 880
        ar << 1;                                                      // 980
    };
    CTessaraDoc document;
    document.FontAwesomeVersion = 0;
    document.MobileViewWidth = 333;
    document.CustomHtmlComments = false;
    ASSERT_TRUE(ReadProject(document, OldProject(1000, rowsTo1000)));
    EXPECT_EQ(document.RecentColors[15], wxColour(10, 20, 30));
    EXPECT_EQ(document.WebsiteAddress, "https://base.example/");
    EXPECT_FALSE(document.SyncMySqlSettings);
    EXPECT_EQ(document.FontAwesomeVersion, 0);
    EXPECT_EQ(document.MobileViewWidth, 333);
    EXPECT_FALSE(document.CustomHtmlComments);
    EXPECT_EQ(document.HtmlFormatting, 2) << "read from row 42, not the old row 34";
    ASSERT_EQ(document.UserRoles.GetCount(), 1u);
    EXPECT_EQ(document.UserRoles[0], "Owner");
    EXPECT_EQ(document.FurtherInt3, 9);
    EXPECT_EQ(document.LastPageName, "shoes");
    EXPECT_EQ(document.EcommerceSettings, "1|2|3|4|5|6|7");
    EXPECT_EQ(document.DarkColorScheme, 1);
    ASSERT_EQ(document.FileTypeFolders.GetCount(), 1u);
    EXPECT_EQ(CDocumentServices::Get().FileTypes[0], "pdf|docs") << "the project's list becomes the application's";

    // Version 300: row 34 gives the HTML formatting.
    CTessaraDoc v300;
    ASSERT_TRUE(ReadProject(v300, OldProject(300,
                                             [](wxSerialize& ar)
                                             {
                                                 wxColour colour(1, 1, 1);
                                                 for (int i = 0; i < 16; ++i)
                                                     SerializeColor(ar, colour);
                                                 ar << true << wxString("https://base.example/");
                                                 wxArrayString fonts;
                                                 SerializeStringArray(ar, fonts);
                                                 ar << false << true << false << true << false << true << true << 2
                                                    << true;
                                                 ar << true << false;
                                             })));
    EXPECT_EQ(v300.HtmlFormatting, 1);
    EXPECT_TRUE(v300.SyncMySqlSettings == false);
}

TEST(ProjectFile, NewerVersionIsRefusedWithTheRequiredVersion)
{
    const struct
    {
        int version;
        const char* shown;
    } cases[] = {{1311, "13.11"}, {1400, "14"}, {1420, "14.2"}};
    for (const auto& c : cases)
    {
        ServicesScope services;
        CTessaraDoc document;
        ASSERT_TRUE(document.OnNewDocument());
        const int before = document.MobileViewWidth;
        EXPECT_FALSE(ReadProject(document, OldProject(c.version)));
        EXPECT_TRUE(document.m_pageItems.empty());
        EXPECT_EQ(document.MobileViewWidth, before);
        EXPECT_EQ(document.m_fileVersion, 1310);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0],
                  wxString::Format("Unsupported Project Format: This project was created in a newer version of "
                                   "Corvela.\r\n\r\nThe required version is %s or higher.",
                                   c.shown));
    }
}

// A refused (newer) or damaged project fails to open, leaves the document
// bound to no file, and a later save cannot write over it.
TEST(ProjectFile, refused_project_is_never_overwritten)
{
    ServicesScope services;
    ScratchFolder folder;
    CTessaraDoc good;
    ASSERT_TRUE(good.OnNewDocument());
    const std::string valid = WriteProject(good);

    const std::string newer = OldProject(1400);
    const std::string truncated = valid.substr(0, valid.size() / 2);
    std::string wrongType = valid;
    wrongType[8] = 's'; // the file version is no int
    const std::string cases[] = {newer, truncated, wrongType};
    for (const std::string& bytes : cases)
    {
        const wxString path = folder.File("site.cvl");
        WriteAll(path, bytes);
        LogCapture log;
        CTessaraDoc document;
        document.SetFilename(folder.File("earlier.cvl"));
        EXPECT_FALSE(document.OnOpenDocument(path));
        EXPECT_TRUE(document.GetFilename().empty());
        EXPECT_TRUE(document.m_projectPath.empty());
        EXPECT_FALSE(document.OnSaveDocument(document.GetFilename()));
        document.Modify(true);
        EXPECT_FALSE(document.OnSaveDocument(document.GetFilename()));
        EXPECT_EQ(ReadAll(path), bytes);
        if (&bytes != &cases[0])
        {
            ASSERT_FALSE(log.Messages().empty());
            EXPECT_NE(log.Last().find("damaged"), std::string::npos) << log.Last();
        }
    }
    EXPECT_EQ(services.messages.size(), 1u) << "only the newer project shows the version message";
}

TEST(ProjectFile, StoredPathsConvertBetweenRelativeAndAbsolute)
{
    ServicesScope services;
    ScratchFolder folder;
    const wxString logo = folder.Write("site/images/logo.png", "x");
    const wxString asset = folder.Write("site/shop/banner.jpg", "x");
    CTessaraDoc document;
    document.m_projectPath = folder.File("site/shop.cvl");

    const auto store = [&](wxString path)
    {
        wxMemoryOutputStream out;
        {
            wxSerialize archive(out);
            document.SerializeFilePath(archive, path);
        }
        wxMemoryInputStream in(out);
        wxSerialize reader(in);
        wxString stored;
        reader >> stored;
        return stored;
    };
    const auto load = [&](const wxString& stored)
    {
        wxMemoryOutputStream out;
        {
            wxSerialize archive(out);
            archive << stored;
        }
        wxMemoryInputStream in(out);
        wxSerialize reader(in);
        wxString path = "unchanged";
        EXPECT_TRUE(document.SerializeFilePath(reader, path));
        return path;
    };

    EXPECT_EQ(store(logo), "images/logo.png");
    EXPECT_EQ(store("{"), "{");
    EXPECT_EQ(store("https://cdn.example/a.png"), "https://cdn.example/a.png");
    EXPECT_EQ(load("images/logo.png"), logo);
    EXPECT_EQ(load("images\\logo.png"), logo);
    EXPECT_EQ(load("{"), "{");
    EXPECT_EQ(load("HTTPS://cdn.example/a.png"), "HTTPS://cdn.example/a.png");
    // Found by its bare name in the asset folder.
    EXPECT_EQ(load("C:\\Old Site\\pictures\\banner.jpg"), asset);
    // Not found anywhere, but inside the folder: kept as stored.
    EXPECT_EQ(load("images/missing.png"), "images/missing.png");
}

// A received project cannot make the program publish files from outside
// its folder: such references are dropped with a warning.
TEST(ProjectFile, received_project_paths_outside_its_folder_are_dropped)
{
    ServicesScope services;
    ScratchFolder folder;
    folder.Write("secret.txt", "secret");
    CTessaraDoc document;
    document.m_projectPath = folder.File("site/shop.cvl");
    folder.MakeFolder("site");
    const auto load = [&](const wxString& stored)
    {
        wxMemoryOutputStream out;
        {
            wxSerialize archive(out);
            archive << stored;
        }
        wxMemoryInputStream in(out);
        wxSerialize reader(in);
        wxString path = "unchanged";
        document.SerializeFilePath(reader, path);
        return path;
    };
    LogCapture log;
    for (const wxString& stored : {wxString("../secret.txt"), wxString("/etc/hosts"), wxString("/etc/passwd"),
                                   wxString("images/../../secret.txt"), wxString("~/secret.txt")})
        EXPECT_EQ(load(stored), "") << stored;
    EXPECT_GE(log.Messages().size(), 5u);

    // The external file of a page item as well.
    CTessaraDoc sender;
    sender.m_projectPath = folder.File("other/site.cvl");
    CTessaraPageItem* item = AddItem(sender, "leak", 0);
    item->m_externalFile = true;
    item->m_externalPath = "/etc/passwd";
    const std::string bytes = WriteProject(sender);
    const wxString path = folder.File("site/shop.cvl");
    WriteAll(path, bytes);
    CTessaraDoc receiver;
    ASSERT_TRUE(receiver.OnOpenDocument(path));
    ASSERT_EQ(receiver.m_pageItems.size(), 1u);
    EXPECT_EQ(receiver.m_pageItems[0]->m_externalPath, "");
}
