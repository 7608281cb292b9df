// Templates (.cvlt) with their embedded files, and page previews.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/wxSerialize.h"
#include "document/TemplateServices.h"
#include "document/TessaraPageItem.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include <wx/wfstream.h>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An object with one file field. With `crafted` records set it writes those
// records as they stand instead (name, size, data or no data record), as a
// hostile or older template would hold them.
class CFileBox : public CTessaraObject
{
public:
    struct Record
    {
        wxString name;
        int size;
        bool withData;
        std::string data;
    };

    CFileBox() = default;
    explicit CFileBox(const wxRect& rect) : CTessaraObject(rect) {}

    void SerializeFiles(wxSerialize& archive) override
    {
        if (!archive.IsStoring())
        {
            for (wxString& path : m_paths)
                path = m_document->ReadTemplateFile(archive);
            return;
        }
        if (m_crafted.empty())
        {
            for (const wxString& path : m_paths)
                m_document->WriteTemplateFile(archive, path);
            return;
        }
        for (const Record& record : m_crafted)
        {
            archive.WriteString(record.name);
            archive.WriteInt(record.size);
            if (record.withData)
            {
                wxMemoryBuffer data;
                data.AppendData(record.data.data(), record.data.size());
                archive.WriteRecord(data);
            }
        }
    }

    // Two file fields, as a class has a fixed number of them.
    wxString m_paths[2];
    std::vector<Record> m_crafted;

private:
    wxDECLARE_DYNAMIC_CLASS(CFileBox);
};
wxIMPLEMENT_DYNAMIC_CLASS(CFileBox, CTessaraObject);

std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

size_t CountOf(const std::string& haystack, const std::string& needle)
{
    size_t count = 0;
    for (size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        ++count;
    return count;
}

// Points the user data folder at a scratch folder while it lives.
struct UserData
{
    UserData()
    {
        m_previous = CAppContext::Get().GetUserDataFolder();
        CAppContext::Get().SetUserDataFolder(scratch.MakeFolder("userdata"));
    }
    ~UserData() { CAppContext::Get().SetUserDataFolder(m_previous); }
    wxString TemplateData(const wxString& name) const { return scratch.File("userdata/templatedata/" + name); }

    ScratchFolder scratch;

private:
    wxString m_previous;
};

// Every file below the folder, with its path relative to the folder.
std::vector<wxString> FilesBelow(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<wxString> relative;
    for (const wxString& file : files)
        relative.push_back(file.Mid(folder.length() + 1));
    return relative;
}

// A document to load a template into, as the template commands prepare it.
std::unique_ptr<CTessaraDoc> NewDocument(const wxString& title)
{
    auto document = std::make_unique<CTessaraDoc>();
    document->m_detached = true;
    document->SetTitle(title);
    return document;
}
} // namespace

TEST(TessaraDocTemplates, RoundTripCarriesThePagesAndTheirFiles)
{
    UserData user;
    const wxString picture = user.scratch.Write("assets/photo.png", "UNIQUE-PHOTO");
    const wxString logo = user.scratch.Write("assets/logo.jpg", "UNIQUE-LOGO");

    ObjectTestSite site;
    CTessaraPageItem* home = site.AddItem("index");
    CTessaraPageItem* folder = site.AddItem("blog", nullptr, true);
    CTessaraPageItem* post = site.AddItem("post", folder);
    home->m_page.m_style.BackgroundImage[0] = picture;
    post->m_page.m_style.BackgroundImage[0] = picture;
    post->m_page.m_title = "A post";
    auto* first = site.Place(home, new CFileBox(wxRect(10, 10, 50, 50)), "First");
    first->m_paths[0] = logo;
    first->m_paths[1] = "{";
    auto* second = site.Place(home, new CFileBox(wxRect(70, 10, 50, 50)), "Second");
    second->m_paths[0] = logo;

    const wxString path = user.scratch.File("userdata/templates/Shop.cvlt");
    wxMkdir(user.scratch.File("userdata/templates"));
    user.scratch.Write("userdata/templates/Shop.jpg", "old picture");
    ASSERT_TRUE(site.document.WriteTemplate(path));
    EXPECT_FALSE(wxFileExists(user.scratch.File("userdata/templates/Shop.jpg")));

    const std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\0\0\0\0\1", 8));
    // Once per page that uses it, once per page however often it is used.
    EXPECT_EQ(CountOf(bytes, "UNIQUE-PHOTO"), 2u);
    EXPECT_EQ(CountOf(bytes, "UNIQUE-LOGO"), 1u);

    auto loaded = NewDocument("Portfolio.cvl");
    ASSERT_TRUE(loaded->LoadFromTemplate(path));
    ASSERT_EQ(loaded->m_pageItems.size(), 2u);
    EXPECT_EQ(loaded->m_pageItems[0]->m_name, "index");
    ASSERT_EQ(loaded->m_pageItems[1]->m_children.size(), 1u);
    CTessaraPageItem* loadedPost = loaded->m_pageItems[1]->m_children[0];
    EXPECT_EQ(loadedPost->m_page.m_title, "A post");

    const wxString extracted = user.TemplateData("Portfolio");
    EXPECT_EQ(loadedPost->m_page.m_style.BackgroundImage[0], extracted + "/photo.png");
    EXPECT_EQ(ReadBytes(extracted + "/photo.png"), "UNIQUE-PHOTO");
    CTessaraPage& page = loaded->m_pageItems[0]->m_page;
    ASSERT_EQ(page.GetObjectCount(), 2u);
    auto* loadedFirst = wxDynamicCast(page.GetObject(0), CFileBox);
    auto* loadedSecond = wxDynamicCast(page.GetObject(1), CFileBox);
    ASSERT_TRUE(loadedFirst && loadedSecond);
    EXPECT_EQ(loadedFirst->m_paths[0], extracted + "/logo.jpg");
    EXPECT_EQ(loadedFirst->m_paths[1], "{");
    EXPECT_EQ(loadedSecond->m_paths[0], extracted + "/logo.jpg");
    EXPECT_EQ(loadedSecond->m_paths[1], "");
    EXPECT_EQ(ReadBytes(extracted + "/logo.jpg"), "UNIQUE-LOGO");
}

TEST(TessaraDocTemplates, crafted_names_extract_nothing_outside_the_template_folder)
{
    UserData user;
    ObjectTestSite site;
    CTessaraPageItem* home = site.AddItem("index");
    auto* box = site.Place(home, new CFileBox(wxRect(0, 0, 10, 10)), "Box");
    box->m_crafted = {
        {"../x.png", 4, true, "EVIL"},
        {"/etc/passwd", 4, true, "EVIL"},
        {"a/b.png", 4, true, "GOOD"},
        {"", 4, true, "EVIL"},
        {"..", 4, true, "EVIL"},
        {"..\\..\\y.png", 4, true, "EVIL"},
        {"/tmp/corvela-template-escape.png", 4, true, "EVIL"},
        {"{", 0, false, ""},
        {"empty.png", 0, true, ""},   // an older writer's empty file
        {"README", 5, true, "HELLO"}, // an older writer's name without "."
        {"last.png", 4, true, "LAST"},
    };
    const wxString path = user.scratch.File("evil.cvlt");
    ASSERT_TRUE(site.document.WriteTemplate(path));

    // Read the records back the way the object would, field by field.
    auto loaded = NewDocument("Evil.cvl");
    wxFileInputStream stream(path);
    wxSerialize archive(stream);
    archive.SetDocument(loaded.get());
    ASSERT_TRUE(loaded->Serialize(archive));
    loaded->ClearTemplateWrittenPaths();
    LogCapture log;
    std::vector<wxString> results;
    results.push_back(loaded->ReadTemplateFile(archive)); // the page's background image
    for (size_t i = 0; i < box->m_crafted.size(); ++i)
        results.push_back(loaded->ReadTemplateFile(archive));
    EXPECT_TRUE(archive.IsOk());

    const wxString folder = user.TemplateData("Evil");
    const std::vector<wxString> expected = {"",
                                            folder + "/x.png",
                                            "",
                                            folder + "/b.png",
                                            "",
                                            "",
                                            folder + "/y.png",
                                            folder + "/corvela-template-escape.png",
                                            "{",
                                            folder + "/empty.png",
                                            "README",
                                            folder + "/last.png"};
    EXPECT_EQ(results, expected);
    EXPECT_EQ(ReadBytes(folder + "/last.png"), "LAST");
    EXPECT_EQ(ReadBytes(folder + "/b.png"), "GOOD");
    EXPECT_FALSE(wxFileExists(user.scratch.File("userdata/templatedata/x.png")));
    EXPECT_FALSE(wxFileExists(user.scratch.File("userdata/x.png")));
    EXPECT_FALSE(wxFileExists("/tmp/corvela-template-escape.png"));
    // Nothing lands anywhere but in the template's folder.
    std::vector<wxString> everything = FilesBelow(user.scratch.Path());
    for (const wxString& file : everything)
        EXPECT_TRUE(file == "evil.cvlt" || file.StartsWith("userdata/templatedata/Evil/")) << file;
}

TEST(TessaraDocTemplates, TitleThatLeadsElsewhereExtractsIntoTheTemplateDataFolder)
{
    UserData user;
    const wxString base = user.scratch.File("userdata/templatedata");
    for (const char* title : {"../../Outside.cvl", "..", "", "a/../../b.cvl"})
    {
        const wxString folder = NewDocument(title)->GetTemplateDataFolder();
        EXPECT_TRUE(folder == base || folder.StartsWith(base + "/")) << title << " " << folder;
    }
    EXPECT_EQ(NewDocument("Business.cvl")->GetTemplateDataFolder(), user.TemplateData("Business"));
}

TEST(TessaraDocTemplates, MissingOrDamagedTemplateIsRefusedWithAnError)
{
    UserData user;
    LogCapture log;
    auto document = NewDocument("Site.cvl");
    EXPECT_FALSE(document->LoadFromTemplate(user.scratch.File("missing.cvlt")));
    EXPECT_NE(log.Last().find("could not be opened for reading"), std::string::npos);

    ObjectTestSite site;
    site.AddItem("index")->m_page.m_style.BackgroundImage[0] = user.scratch.Write("a.png", std::string(4000, 'x'));
    const wxString path = user.scratch.File("good.cvlt");
    ASSERT_TRUE(site.document.WriteTemplate(path));
    const std::string bytes = ReadBytes(path);
    for (size_t cut : {size_t(3), bytes.size() / 2, bytes.size() - 10})
    {
        const wxString damaged = user.scratch.Write("damaged.cvlt", bytes.substr(0, cut));
        auto target = NewDocument("Site.cvl");
        EXPECT_FALSE(target->LoadFromTemplate(damaged)) << cut;
    }
}

TEST(TessaraDocTemplates, unwritable_template_keeps_the_previous_file)
{
    UserData user;
    ObjectTestSite site;
    site.AddItem("index");
    LogCapture log;
    EXPECT_FALSE(site.document.WriteTemplate(user.scratch.File("no/such/folder/x.cvlt")));
    EXPECT_NE(log.Messages().front().find("could not be opened for writing"), std::string::npos);

    const wxString path = user.scratch.Write("kept.cvlt", "previous");
    ::chmod(user.scratch.Path().fn_str(), 0500);
    const bool written = site.document.WriteTemplate(path);
    ::chmod(user.scratch.Path().fn_str(), 0700);
    if (::geteuid() != 0)
    {
        EXPECT_FALSE(written);
    }
    if (!written)
    {
        EXPECT_EQ(ReadBytes(path), "previous");
    }
}

TEST(TessaraDocTemplates, PreviewIsScaledDownButNeverUp)
{
    ObjectTestSite site;
    wxBitmap bitmap;
    EXPECT_FALSE(site.document.RenderPagePreview(bitmap, 200, 200, nullptr, wxNullColour));

    CTessaraPageItem* tall = site.AddItem("tall");
    tall->m_page.m_width = 1000;
    tall->m_page.m_height = 2000;
    tall->m_page.m_style.BackgroundColor[0] = wxColour(10, 20, 30);
    ASSERT_TRUE(site.document.RenderPagePreview(bitmap, 200, 200, nullptr, wxNullColour));
    EXPECT_EQ(bitmap.GetWidth(), 100);
    EXPECT_EQ(bitmap.GetHeight(), 200);
    // The null colour previews on white.
    wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetRed(50, 100), 255);

    ASSERT_TRUE(site.document.RenderPagePreview(bitmap, 200, 200, tall, *wxBLACK));
    image = bitmap.ConvertToImage();
    EXPECT_NEAR(image.GetBlue(50, 100), 30, 2);

    CTessaraPageItem* small = site.AddItem("small");
    small->m_page.m_width = 150;
    small->m_page.m_height = 100;
    ASSERT_TRUE(site.document.RenderPagePreview(bitmap, 200, 200, small, wxNullColour));
    EXPECT_EQ(bitmap.GetWidth(), 150);
    EXPECT_EQ(bitmap.GetHeight(), 100);
}

TEST(TessaraDocTemplates, SaveAsTemplateGoesIntoTheTemplatesFolderByCategory)
{
    UserData user;
    ObjectTestSite site;
    site.AddItem("index");
    CTemplateServices& services = CTemplateServices::Get();
    const CTemplateServices::TemplateDialog previous = services.templateDialog;
    struct Case
    {
        const char* category;
        const char* name;
        const char* expected; // below the user data folder; empty: refused
    };
    const Case cases[] = {
        {"Default", "Shop", "templates/Shop.cvlt"},
        {"default", "Bakery", "templates/Bakery.cvlt"},
        {"Business", "Shop", "templates/Business/Shop.cvlt"},
        {"../../outside", "Shop", ""},
        {"Default", "../Escape", ""},
    };
    LogCapture log;
    for (const Case& c : cases)
    {
        services.templateDialog = [&c](CTessaraDoc*, wxString& category, wxString& name)
        {
            category = c.category;
            name = c.name;
            return true;
        };
        site.document.OnFileSaveAsTemplate();
        if (*c.expected)
        {
            EXPECT_TRUE(wxFileExists(user.scratch.File(wxString("userdata/") + c.expected))) << c.expected;
        }
    }
    services.templateDialog = previous;
    for (const wxString& file : FilesBelow(user.scratch.Path()))
        EXPECT_TRUE(file.StartsWith("userdata/templates/")) << file;
    EXPECT_EQ(FilesBelow(user.scratch.File("userdata/templates")).size(), 3u);
}

TEST(TessaraDocTemplates, largest_page_preview_needs_no_full_size_bitmap)
{
    // 32767 x 32767 would take 3 GB at full size.
    ObjectTestSite site;
    CTessaraPageItem* huge = site.AddItem("huge");
    huge->m_page.m_width = 32767;
    huge->m_page.m_height = 32767;
    huge->m_page.m_style.BackgroundColor[0] = wxColour(10, 20, 30);
    wxBitmap bitmap;
    ASSERT_TRUE(site.document.RenderPagePreview(bitmap, 300, 200, huge, *wxBLACK));
    EXPECT_EQ(bitmap.GetWidth(), 200);
    EXPECT_EQ(bitmap.GetHeight(), 200);
    EXPECT_NEAR(bitmap.ConvertToImage().GetBlue(100, 100), 30, 2);
}
