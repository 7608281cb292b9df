// The base output of objects, smart links resolved to page addresses and
// scripts, links rewritten inside HTML, and linked local files copied into a
// real output folder.
#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/text/WebText.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// index, about (with the sub-page team), the folder blog with post1 and
// post2, and contact (a PHP page).
struct LinkSite : public ObjectTestSite
{
    LinkSite()
    {
        index = AddItem(wxS("index"));
        about = AddItem(wxS("about"));
        team = AddItem(wxS("team"), about);
        blog = AddItem(wxS("blog"), nullptr, true);
        post1 = AddItem(wxS("post1"), blog);
        post2 = AddItem(wxS("post2"), blog);
        contact = AddItem(wxS("contact"));
        contact->m_page.m_fileExtension = wxS("php");
    }

    CTessaraObject* On(CTessaraPageItem* item)
    {
        return Place(item, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Link") + item->m_name);
    }

    CTessaraPageItem* index;
    CTessaraPageItem* about;
    CTessaraPageItem* team;
    CTessaraPageItem* blog;
    CTessaraPageItem* post1;
    CTessaraPageItem* post2;
    CTessaraPageItem* contact;
};

wxString PageLink(const CTessaraPageItem* item)
{
    return wxString::Format(wxS("smartlink://page%05d"), item->m_pageId);
}

// Publishes files of the object's asset folder there, PDF files into "docs"
// and everything else into the page folder.
class PublishFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        CAppContext::Get().SetPublishFolderProvider(
            [](const wxString& path, const CTessaraObject* object)
            {
                if (object && !object->m_assetFolder.empty())
                    return object->m_assetFolder;
                return GetFileExtension(path) == "pdf" ? wxString(wxS("docs")) : wxString();
            });
        char pattern[] = "/tmp/corvela-output-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = wxString::FromUTF8(pattern);
        source = root + wxS("/source");
        output = root + wxS("/site/out");
        ASSERT_TRUE(MakeDirectory(source));
        ASSERT_TRUE(MakeDirectory(output));
        WriteFile(source + wxS("/a.pdf"), "%PDF-1.4 a");
        WriteFile(source + wxS("/b.png"), "not really a picture");
        WriteFile(source + wxS("/c.txt"), "c");
    }

    void TearDown() override
    {
        CAppContext::Get().SetPublishFolderProvider(nullptr);
        if (!root.empty())
            wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
    }

    static void WriteFile(const wxString& path, const char* text)
    {
        wxFFile file(path, wxS("wb"));
        file.Write(text, strlen(text));
    }

    static wxString ReadFile(const wxString& path)
    {
        wxString text;
        wxFFile file(path, wxS("rb"));
        if (file.IsOpened())
            file.ReadAll(&text);
        return text;
    }

    // Every file below the folder, relative to it, sorted.
    static wxArrayString ListFiles(const wxString& folder)
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files);
        for (wxString& file : files)
            file = file.Mid(folder.length() + 1);
        files.Sort();
        return files;
    }

    wxString root;
    wxString source;
    wxString output;
};

} // namespace

TEST(TessaraObjectOutput, BaseOutputIsEmpty)
{
    CTessaraObject object;
    EXPECT_TRUE(object.GetHTML(false, false).empty());
    EXPECT_TRUE(object.GetHeadExtraHTML().empty());
    EXPECT_TRUE(object.GetHeadHTML().empty());
    EXPECT_TRUE(object.GetPHPHeader().empty());
    EXPECT_TRUE(object.GetExtraHTML().empty());
    EXPECT_TRUE(object.GetValidationScript().empty());
    EXPECT_TRUE(object.GetValidationPHP().empty());
    EXPECT_TRUE(object.GetScript().empty());
    EXPECT_TRUE(object.GetPageScript().empty());
    EXPECT_TRUE(object.GetCSS().empty());
    EXPECT_FALSE(object.UsesValidation());
    wxString list = wxS("before");
    object.AppendPageScript(list);
    EXPECT_EQ(list, "before");
}

TEST(TessaraObjectOutput, SmartLinksToPagesInFolders)
{
    LinkSite site;
    CTessaraObject* onIndex = site.On(site.index);
    CTessaraObject* onAbout = site.On(site.about);
    CTessaraObject* onTeam = site.On(site.team);
    CTessaraObject* onPost1 = site.On(site.post1);
    CTessaraObject* onPost2 = site.On(site.post2);
    CTessaraObject* onContact = site.On(site.contact);

    const struct
    {
        CTessaraObject* object;
        wxString link;
        const char* expected;
    } cases[] = {
        {onIndex, PageLink(site.post1), "./blog/post1.html"},
        {onPost1, PageLink(site.index), "./../index.html"},
        {onPost1, PageLink(site.post2), "./post2.html"},
        {onPost1, PageLink(site.contact), "./../contact.php"},
        {onTeam, PageLink(site.about), "./about.html"},
        {onIndex, wxS("smartlink://page00099"), "#"},
        {onPost1, wxS("smartlink://next"), "./post2.html"},
        {onPost2, wxS("smartlink://next"), "#"},
        {onPost2, wxS("smartlink://previous"), "./post1.html"},
        {onPost1, wxS("smartlink://previous"), "#"},
        {onContact, wxS("smartlink://next"), "#"},
        {onTeam, wxS("smartlink://parent"), "./about.html"},
        {onIndex, wxS("smartlink://parent"), "./index.html"},
        {onAbout, wxS("smartlink://child"), "./team.html"},
        {onIndex, wxS("smartlink://child"), "#"},
        {onIndex, wxS("x smartlink://back y"), "x javascript:history.back() y"},
        {onIndex, wxS("smartlink://close"), "javascript:window.open('','_parent','');window.close()"},
        {onIndex, wxS("smartlink://print"), "javascript:window.print()"},
        {onIndex, wxS("smartlink://reload"), "javascript:window.location.reload()"},
        {onIndex, wxS("smartlink://unknown"), "smartlink://unknown"},
        {onIndex, wxS("https://example.com/"), "https://example.com/"},
        {onPost1, wxS("javascript:popupwnd('") + PageLink(site.index) + wxS("','no','no')"),
         "javascript:popupwnd('./../index.html','no','no')"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.object->ResolveSmartLinks(c.link), c.expected) << c.link;

    site.about->m_linkWithoutExtension = true;
    EXPECT_EQ(onTeam->ResolveSmartLinks(PageLink(site.about)), "./about");
}

TEST(TessaraObjectOutput, AnchorOnTheOwnPage)
{
    LinkSite site;
    CTessaraObject* onIndex = site.On(site.index);
    CWebText* text = site.Place(site.index, new CWebText(wxRect(0, 0, 10, 10)), wxS("Text1"));
    site.Place(site.index, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Box1"));
    const wxString own = PageLink(site.index);

    // --- changed by TEXT1: a text carries its ID on its wrapper (CWebText::HasWrapperId).
    EXPECT_EQ(onIndex->ResolveSmartLinks(own + wxS("#Text1")), "./index.html#ts_Text1");
    CWebLayoutGridPro* grid = site.Place(site.index, new CWebLayoutGridPro(wxRect(0, 0, 10, 10)), wxS("Grid"));
    text->m_containerId = grid->m_id;
    EXPECT_EQ(onIndex->ResolveSmartLinks(own + wxS("#Text1")), "./index.html#ts_Text1");
    // Only text objects take the wrapper's id.
    EXPECT_EQ(onIndex->ResolveSmartLinks(own + wxS("#Box1")), "./index.html#Box1");
    // On another page the anchor is left as it is.
    CTessaraObject* onAbout = site.On(site.about);
    EXPECT_EQ(onAbout->ResolveSmartLinks(own + wxS("#Text1")), "./index.html#Text1");
}

TEST(TessaraObjectOutput, LinkTextForLists)
{
    LinkSite site;
    EXPECT_EQ(ResolveLinkText(wxS("smartlink://next"), &site.document, site.index), "Next Page");
    EXPECT_EQ(ResolveLinkText(wxS("https://example.com/"), &site.document, site.index), "https://example.com/");
    EXPECT_EQ(ResolveLinkText(PageLink(site.post1), &site.document, site.index), "./blog/post1.html");
    EXPECT_EQ(ResolveLinkText(wxS("javascript:popupwnd('") + PageLink(site.index) +
                                  wxS("','no','no','no','yes','yes','no','-1','-1','600','400')"),
                              &site.document, site.post2),
              "./../index.html");
}

TEST(TessaraObjectOutput, SmartLinksInsideHtml)
{
    LinkSite site;
    CTessaraObject* onPost1 = site.On(site.post1);
    wxString html = wxS("<a href=\"") + PageLink(site.index) + wxS("\">Home</a> <a href=\"smartlink://back\">Back</a>");
    onPost1->ResolveLinksInHtml(html, true);
    EXPECT_EQ(html, "<a href=\"./../index.html\">Home</a> <a href=\"javascript:history.back()\">Back</a>");

    wxString unchanged = wxS("<p>no links</p>");
    onPost1->ResolveLinksInHtml(unchanged, true);
    EXPECT_EQ(unchanged, "<p>no links</p>");

    // A link without a closing quote leaves the whole text as it was.
    wxString open = wxS("<a href=\"smartlink://back\">B</a><a href=\"smartlink://next>");
    const wxString before = open;
    onPost1->ResolveLinksInHtml(open, true);
    EXPECT_EQ(open, before);
}

TEST_F(PublishFolders, FileLinksInsideHtml)
{
    CTessaraObject object;
    wxString html = wxS("<a href=\"file:///home/u/a.pdf\">A</a><img src=\"file:///home/u/b.png\">"
                        "<a href=\"file://plain.pdf\">P</a>");
    object.ResolveLinksInHtml(html, false);
    EXPECT_EQ(html, "<a href=\"./docs/a.pdf\">A</a><img src=\"./b.png\"><a href=\"file://plain.pdf\">P</a>");

    object.m_assetFolder = wxS("media");
    wxString media = wxS("<a href=\"file:///home/u/a.pdf\">A</a>");
    object.ResolveLinksInHtml(media, false);
    EXPECT_EQ(media, "<a href=\"./media/a.pdf\">A</a>");

    // An asset folder that leaves the output counts as none.
    object.m_assetFolder = wxS("../outside");
    wxString escaping = wxS("<a href=\"file:///home/u/a.pdf\">A</a>");
    object.ResolveLinksInHtml(escaping, false);
    EXPECT_EQ(escaping, "<a href=\"./a.pdf\">A</a>");
}

TEST_F(PublishFolders, LinkedFileIsCopiedIntoTheOutput)
{
    CTessaraObject object;
    object.PublishLinkedFile(output, wxS("file://") + source + wxS("/a.pdf"));
    object.PublishLinkedFile(output, wxS("javascript:popupwnd('file://") + source +
                                         wxS("/b.png','no','no','no','yes','yes','no','-1','-1','600','400')"));
    // Missing files and links to other places are skipped.
    object.PublishLinkedFile(output, wxS("file://") + source + wxS("/missing.pdf"));
    object.PublishLinkedFile(output, wxS("https://example.com/a.pdf"));

    const wxArrayString files = ListFiles(output);
    ASSERT_EQ(files.GetCount(), 2u);
    EXPECT_EQ(files[0], "b.png");
    EXPECT_EQ(files[1], "docs/a.pdf");
    EXPECT_EQ(ReadFile(output + wxS("/docs/a.pdf")), "%PDF-1.4 a");

    object.m_assetFolder = wxS("media/files");
    object.PublishLinkedFile(output, wxS("file://") + source + wxS("/c.txt"));
    EXPECT_TRUE(wxFileExists(output + wxS("/media/files/c.txt")));
}

TEST_F(PublishFolders, asset_folder_outside_the_output_is_refused)
{
    for (const char* folder : {"../escape", "media/../../escape", "/tmp/corvela-absolute-asset", "~/assets", "."})
    {
        CTessaraObject object;
        object.m_assetFolder = wxString::FromUTF8(folder);
        object.PublishLinkedFile(output, wxS("file://") + source + wxS("/c.txt"));
        EXPECT_EQ(object.PrepareOutputFolder(output, wxS("c.txt")), "") << folder;
    }
    // Nothing was written beside the output folder or at the absolute path;
    // the file went to the page folder instead.
    EXPECT_FALSE(wxDirExists(root + wxS("/site/escape")));
    EXPECT_FALSE(wxDirExists(root + wxS("/escape")));
    EXPECT_FALSE(wxDirExists(wxS("/tmp/corvela-absolute-asset")));
    const wxArrayString files = ListFiles(output);
    ASSERT_EQ(files.GetCount(), 1u);
    EXPECT_EQ(files[0], "c.txt");
}

TEST_F(PublishFolders, AllLinkedFilesOfAText)
{
    CTessaraObject object;
    const wxString text = wxS("<a href=\"file://") + source + wxS("/a.pdf\">A</a>") +
                          wxS("<a onclick=\"popupwnd('file://") + source +
                          wxS("/b.png','no')\">B</a> and at the end file://") + source + wxS("/c.txt");
    object.PublishLinkedFiles(output, text);
    const wxArrayString files = ListFiles(output);
    ASSERT_EQ(files.GetCount(), 2u);
    EXPECT_EQ(files[0], "b.png");
    EXPECT_EQ(files[1], "docs/a.pdf");
}

TEST_F(PublishFolders, PrepareOutputFolder)
{
    CTessaraObject object;
    EXPECT_EQ(object.PrepareOutputFolder(output, wxS("a.pdf")), "docs");
    EXPECT_TRUE(wxDirExists(output + wxS("/docs")));
    EXPECT_EQ(object.PrepareOutputFolder(output, wxS("b.png")), "");
    object.m_assetFolder = wxS("media/deep");
    EXPECT_EQ(object.PrepareOutputFolder(output, wxS("b.png")), "media/deep");
    EXPECT_TRUE(wxDirExists(output + wxS("/media/deep")));
}

TEST_F(PublishFolders, WriteFilesOfTheBaseWritesNothing)
{
    CTessaraObject object;
    EXPECT_TRUE(object.WriteFiles(output, false));
    EXPECT_TRUE(ListFiles(output).empty());
}
