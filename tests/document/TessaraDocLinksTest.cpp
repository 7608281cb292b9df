// Page links resolved into URLs relative to the page that holds them.
#include "document/DocumentServices.h"
#include "document/LinkDisplayText.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/layout/WebLayer.h"
#include "objects/media/WebInlineFrame.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/frame.h>

namespace
{
// index, about                    (root)
// a/                              folder
//   a/b/                          folder
//     deep                        page in a/b/
//       below                     page below a page: also in a/b/
//   mid                           page in a/
// c/                              folder
//   side                          page in c/
struct LinkSite
{
    LinkSite()
    {
        index = Add(wxS("index"));
        about = Add(wxS("about"));
        a = Add(wxS("a"), -1, true);
        b = Add(wxS("b"), a, true);
        deep = Add(wxS("deep"), b);
        below = Add(wxS("below"), deep);
        mid = Add(wxS("mid"), a);
        c = Add(wxS("c"), -1, true);
        side = Add(wxS("side"), c);
        document.FindPageById(side)->m_page.m_fileExtension = wxS("php");
    }
    int Add(const wxString& name, int parent = -1, bool folder = false)
    {
        return folder ? document.AddFolder(name, parent) : document.AddPage(name, parent);
    }
    CTessaraPageItem* Item(int id) { return document.FindPageById(id); }

    CTessaraDoc document;
    int index, about, a, b, deep, below, mid, c, side;
};
} // namespace

TEST(TessaraDocLinks, PageLinksBecomeRelativeUrls)
{
    LinkSite site;
    const struct
    {
        int target;
        int from; // -1: no from page
        const char* url;
    } cases[] = {
        {site.about, site.index, "./about.html"},
        {site.about, -1, "/about.html"},
        {site.about, site.about, "about.html"},
        {site.deep, site.index, "a/b/deep.html"},
        {site.index, site.deep, "../../index.html"},
        {site.deep, -1, "/a/b/deep.html"},
        {site.below, site.index, "a/b/below.html"},
        // A page below the from page shares its folder.
        {site.below, site.deep, "below.html"},
        {site.deep, site.below, "./deep.html"},
        {site.mid, site.deep, "../mid.html"},
        {site.deep, site.mid, "b/deep.html"},
        {site.side, site.deep, "../../c/side.php"},
        {site.deep, site.side, "../a/b/deep.html"},
    };
    for (const auto& entry : cases)
    {
        const wxString link = CTessaraDoc::MakePageLink(site.Item(entry.target)->m_pageId);
        CTessaraPageItem* from = entry.from < 0 ? nullptr : site.Item(entry.from);
        EXPECT_EQ(site.document.ResolveSmartLink(link, from), wxString::FromUTF8(entry.url))
            << site.Item(entry.target)->m_name << " from " << (from ? from->m_name : wxString("root"));
    }
}

TEST(TessaraDocLinks, OnlyPageLinksThatNameAPageAreResolved)
{
    LinkSite site;
    CTessaraPageItem* from = site.Item(site.index);
    // Text around the page link is not kept.
    EXPECT_EQ(site.document.ResolveSmartLink(CTessaraDoc::MakePageLink(site.about) + wxS("#team"), from),
              "./about.html");
    EXPECT_EQ(site.document.ResolveSmartLink(wxS("smartlink://page00099"), from), "smartlink://page00099");
    EXPECT_EQ(site.document.ResolveSmartLink(wxS("https://example.com/"), from), "https://example.com/");
    EXPECT_EQ(site.document.ResolveSmartLink(wxS("smartlink://parent"), from), "smartlink://parent");
    // An empty File Extension leaves the dot.
    site.Item(site.about)->m_page.m_fileExtension.clear();
    EXPECT_EQ(site.document.ResolveSmartLink(CTessaraDoc::MakePageLink(site.about), from), "./about.");
}

namespace
{
wxString Entries(const wxChoice& choice)
{
    wxString text;
    for (unsigned i = 0; i < choice.GetCount(); ++i)
        text += wxS("[") + choice.GetString(i) + wxS("]");
    return text;
}
} // namespace

TEST(TessaraDocLinks, LinkDialogsListAnchorsOfThePageItsEmbeddedPagesAndItsMasterFrame)
{
    LinkSite site;
    CTessaraDoc& document = site.document;
    CTessaraPageItem* index = site.Item(site.index);
    CTessaraPageItem* about = site.Item(site.about);
    CTessaraPageItem* master = site.Item(site.mid);

    auto* layer = new CWebLayer(wxRect(0, 0, 50, 50));
    document.AddObjectToPage(index, layer, false);
    layer->m_name = wxS("Intro");
    auto* text = new CWebText(wxRect(0, 0, 10, 10));
    document.AddObjectToPage(index, text, false);
    auto* frame = new CWebInlineFrame(wxRect(0, 0, 10, 10));
    document.AddObjectToPage(index, frame, false);
    frame->m_frameName = wxS("viewer");
    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    embedded->m_page = CTessaraDoc::MakePageLink(site.about);
    document.AddObjectToPage(index, embedded, false);
    auto* aboutLayer = new CWebLayer(wxRect(0, 0, 50, 50));
    document.AddObjectToPage(about, aboutLayer, false);
    aboutLayer->m_name = wxS("Team");
    auto* masterLayer = new CWebLayer(wxRect(0, 0, 50, 50));
    document.AddObjectToPage(master, masterLayer, false);
    masterLayer->m_name = wxS("Menu");

    auto* window = new wxFrame(nullptr, wxID_ANY, wxS("Links"));
    auto* choice = new wxChoice(window, wxID_ANY);

    FillAnchorChoice(true, choice, index);
    EXPECT_EQ(Entries(*choice), "[ ][Intro][Team]");

    index->m_page.m_enableMasterPage = true;
    index->m_page.m_masterPage = CTessaraDoc::MakePageLink(site.mid);
    FillAnchorChoice(true, choice, index);
    EXPECT_EQ(Entries(*choice), "[ ][Intro][Team][Menu]");
    // A master page (type 1) adds nothing.
    index->m_page.m_masterPageType = 1;
    FillAnchorChoice(true, choice, index);
    EXPECT_EQ(Entries(*choice), "[ ][Intro][Team]");

    // With every object offered, the embedded page itself is not.
    CDocumentServices::Get().DisplayAllAnchors = true;
    choice->Clear();
    AddPageAnchors(choice, index);
    CDocumentServices::Get().DisplayAllAnchors = false;
    EXPECT_EQ(Entries(*choice), wxS("[Intro][") + text->m_name + wxS("][") + frame->m_name + wxS("]"));

    choice->Clear();
    FillAnchorChoice(false, choice, index);
    AddInlineFrameTargets(choice, nullptr);
    EXPECT_EQ(choice->GetCount(), 0u);
    AddInlineFrameTargets(choice, index);
    EXPECT_EQ(Entries(*choice), "[viewer]");
    window->Destroy();
}

TEST(TessaraDocLinks, PagesEmbeddingEachOtherListTheirAnchorsOnce)
{
    LinkSite site;
    CTessaraPageItem* index = site.Item(site.index);
    CTessaraPageItem* about = site.Item(site.about);
    for (CTessaraPageItem* item : {index, about})
    {
        auto* layer = new CWebLayer(wxRect(0, 0, 50, 50));
        site.document.AddObjectToPage(item, layer, false);
        layer->m_name = item->m_name;
        auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
        embedded->m_page = CTessaraDoc::MakePageLink(item == index ? site.about : site.index);
        site.document.AddObjectToPage(item, embedded, false);
    }
    auto* window = new wxFrame(nullptr, wxID_ANY, wxS("Links"));
    auto* choice = new wxChoice(window, wxID_ANY);
    AddPageAnchors(choice, index);
    EXPECT_EQ(Entries(*choice), "[index][about]");
    window->Destroy();
}

TEST(TessaraDocLinks, LinkDisplayTextNamesThePage)
{
    LinkSite site;
    const struct
    {
        const char* link;
        const char* text;
    } cases[] = {
        {"smartlink://page00001", "about"},
        {"smartlink://page00001#team", "about"},
        {"smartlink://page00099", "Page in this website"},
        {"smartlink://parent", "Parent Page"},
        {"https://example.com/", "https://example.com/"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(GetLinkDisplayText(wxString::FromUTF8(entry.link), &site.document), wxString::FromUTF8(entry.text))
            << entry.link;
    EXPECT_EQ(GetLinkDisplayText(wxS("smartlink://page00001"), nullptr), "Page in this website");
}
