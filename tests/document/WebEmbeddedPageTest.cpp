// The embedded page object: resolving its page, fitting, drawing, its record,
// copying, and the output operations it answers for the objects it shows.
#include "document/WebEmbeddedPage.h"
#include "../objects/ObjectTestSite.h"
#include "PageRecordSupport.h"
#include "objects/layout/WebPageHeader.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace
{

// A shown object that reports what it sees while the host asks it.
class ProbeObject : public CTessaraObject
{
public:
    explicit ProbeObject(const wxRect& rect) : CTessaraObject(rect) {}

    wxString GetCSS() override
    {
        seenItem = m_pageItem;
        seenCurrent = m_document ? m_document->m_currentPageItem : nullptr;
        seenLayout = GetPage() ? GetPage()->m_activeBreakpoint : -2;
        if (CTessaraPageItem* own = ownItem)
            seenShownLayout = own->m_page.m_activeBreakpoint;
        return wxS("#") + m_name + wxS("{}");
    }
    wxString GetHeadHTML() override { return head; }
    wxString GetScript() override
    {
        if (fail)
            throw std::runtime_error("failed");
        return wxString();
    }
    wxString GetHTML(bool, bool) override
    {
        seenShift = m_outputShift;
        return wxS("<p>") + m_name + wxS("</p>");
    }
    bool WriteFiles(const wxString&, bool) override
    {
        ++writes;
        return writeResult;
    }
    bool HasCartButtons() override { return cart; }
    bool UsesMouseEffect(int effect) override { return effect == MouseEffectTilt && tilt; }

    CTessaraPageItem* ownItem = nullptr;
    CTessaraPageItem* seenItem = nullptr;
    CTessaraPageItem* seenCurrent = nullptr;
    int seenLayout = -2;
    int seenShownLayout = -2;
    wxPoint seenShift = wxPoint(-1, -1);
    wxString head;
    int writes = 0;
    bool writeResult = true;
    bool cart = false;
    bool tilt = false;
    bool fail = false;
};

struct EmbeddedSite
{
    EmbeddedSite()
    {
        shown = site.AddItem(wxS("shown"));
        host = site.AddItem(wxS("host"));
        embedded = site.Place(host, new CWebEmbeddedPage(wxRect(100, 40, 10, 10)), wxS("Embed"));
        embedded->m_page = CTessaraDoc::MakePageLink(shown->m_pageId);
        view.pageItem = host;
    }

    // Sets the rectangle as the canvas does while the host page is shown.
    void Fit(const wxRect& rect) { embedded->SetRect(rect, &view); }

    ProbeObject* AddProbe(const wxString& name, const wxRect& rect = wxRect(10, 10, 50, 20))
    {
        ProbeObject* probe = site.Place(shown, new ProbeObject(rect), name);
        probe->ownItem = shown;
        return probe;
    }

    ObjectTestSite site;
    CTessaraPageItem* shown = nullptr;
    CTessaraPageItem* host = nullptr;
    CWebEmbeddedPage* embedded = nullptr;
    CountingView view;
};

CBreakPoint MakeBreakpoint(int width, int orientation)
{
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = width;
    breakpoint.m_orientation = orientation;
    return breakpoint;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Draws the object on a white bitmap and returns the picture.
wxImage DrawObject(CTessaraObject& object, const wxSize& size)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        object.Draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool HasDarkPixel(const wxImage& image, const wxRect& area)
{
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x)
            if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128)
                return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Resolving

TEST(WebEmbeddedPage, ResolvesPageLinksByIdAndOtherTextsByName)
{
    ObjectTestSite site;
    CTessaraPageItem* host = site.AddItem(wxS("host"));
    for (int i = 0; i < 5; ++i)
        site.AddItem(wxString::Format(wxS("page%d"), i));
    CTessaraPageItem* seven = site.AddItem(wxS("seven")); // page id 7
    ASSERT_EQ(seven->m_pageId, 7);
    CTessaraPageItem* named = site.AddItem(wxS("smartlink://page00099"));
    CWebEmbeddedPage* embedded = site.Place(host, new CWebEmbeddedPage(wxRect(0, 0, 10, 10)), wxS("Embed"));

    struct Case
    {
        const wchar_t* reference;
        CTessaraPageItem* expected;
    } cases[] = {
        {L"smartlink://page00007", seven},
        {L"smartlink://page00007#top", seven},
        {L"seven", seven},
        {L"SEVEN", seven},
        // An id that no page has is not tried as a name.
        {L"smartlink://page00099", nullptr},
        {L"", nullptr},
        {L"nowhere", nullptr},
        // An object never shows the page it sits on.
        {L"host", nullptr},
    };
    for (const Case& c : cases)
    {
        embedded->SetLink(0, c.reference);
        EXPECT_EQ(embedded->GetEmbeddedPage(), c.expected) << wxString(c.reference);
    }
    (void)named;
}

TEST(WebEmbeddedPage, GetLinkGivesThePageUrlForNamesAndTheReferenceOtherwise)
{
    EmbeddedSite s;
    EXPECT_EQ(s.embedded->GetLink(0), CTessaraDoc::MakePageLink(s.shown->m_pageId));
    s.embedded->SetLink(0, wxS("shown"));
    EXPECT_EQ(s.embedded->GetLink(0), wxS("./shown.html"));
    s.embedded->SetLink(0, wxString());
    EXPECT_EQ(s.embedded->GetLink(0), wxString());
}

// ---------------------------------------------------------------------------
// Geometry

TEST(WebEmbeddedPage, FitsItsRectangleToTheShownTopLevelContent)
{
    EmbeddedSite s;
    s.AddProbe(wxS("a"), wxRect(-20, 10, 100, 50));
    s.Fit(wxRect(100, 100, 10, 10));
    EXPECT_EQ(s.embedded->m_rect, wxRect(80, 100, 100, 60));

    // Hidden objects and objects in containers do not count.
    ProbeObject* hidden = s.AddProbe(wxS("hidden"), wxRect(0, 0, 900, 900));
    hidden->m_visible = false;
    s.AddProbe(wxS("contained"), wxRect(0, 0, 800, 800))->m_containerId = 77;
    s.Fit(wxRect(100, 100, 10, 10));
    EXPECT_EQ(s.embedded->m_rect, wxRect(80, 100, 100, 60));
}

TEST(WebEmbeddedPage, KeepsTheGivenRectangleWithoutShownContent)
{
    EmbeddedSite s;
    s.Fit(wxRect(5, 6, 70, 80));
    EXPECT_EQ(s.embedded->m_rect, wxRect(5, 6, 70, 80));
    s.embedded->SetLink(0, wxString());
    s.Fit(wxRect(1, 2, 3, 4));
    EXPECT_EQ(s.embedded->m_rect, wxRect(1, 2, 3, 4));
}

TEST(WebEmbeddedPage, ContentExtentCoversTopLevelObjects)
{
    EmbeddedSite s;
    EXPECT_EQ(s.embedded->GetContentExtent(), wxPoint(0, 0));
    s.AddProbe(wxS("a"), wxRect(10, 20, 100, 50));
    s.AddProbe(wxS("b"), wxRect(200, 0, 10, 10));
    s.AddProbe(wxS("inner"), wxRect(0, 0, 999, 999))->m_containerId = 5;
    EXPECT_EQ(s.embedded->GetContentExtent(), wxPoint(209, 69));
}

TEST(WebEmbeddedPage, FittingMeasuresTheShownPageInTheHostsLayoutAndRestoresIt)
{
    EmbeddedSite s;
    ProbeObject* probe = s.AddProbe(wxS("a"), wxRect(0, 0, 100, 50));
    CBreakPoint narrow = MakeBreakpoint(768, 0);
    narrow.AddState(probe->m_id, true, wxRect(0, 0, 300, 200), probe->m_style);
    s.shown->m_page.m_breakpoints.Add(narrow);
    s.host->m_page.m_breakpoints.Add(MakeBreakpoint(768, 0));
    s.host->m_page.SelectBreakpoint(0, false, false, false);

    s.Fit(wxRect(0, 0, 10, 10));
    EXPECT_EQ(s.embedded->m_rect.GetSize(), wxSize(300, 200));
    EXPECT_EQ(s.shown->m_page.m_activeBreakpoint, -1);
    EXPECT_EQ(probe->m_rect, wxRect(0, 0, 100, 50));
}

// ---------------------------------------------------------------------------
// Drawing

TEST(WebEmbeddedPage, WithoutAPageDrawsTheSelectPageBox)
{
    ObjectTestSite site;
    CTessaraPageItem* host = site.AddItem(wxS("host"));
    CWebEmbeddedPage* embedded = site.Place(host, new CWebEmbeddedPage(wxRect(10, 10, 200, 60)), wxS("Embed"));
    const wxImage image = DrawObject(*embedded, wxSize(240, 100));
    EXPECT_EQ(PixelAt(image, 10, 40), wxColour(201, 201, 201));
    EXPECT_EQ(PixelAt(image, 209, 40), wxColour(201, 201, 201));
    EXPECT_TRUE(HasDarkPixel(image, wxRect(11, 11, 198, 58)));
    EXPECT_FALSE(HasDarkPixel(image, wxRect(0, 0, 240, 9)));
}

TEST(WebEmbeddedPage, DrawsShownObjectsMovedAndGivesTheirRectanglesBack)
{
    EmbeddedSite s;
    s.embedded->m_rect = wxRect(100, 40, 200, 100);
    CWebPageHeader* header = s.site.Place(s.shown, new CWebPageHeader(wxRect(0, 0, 80, 30)), wxS("Header"));
    ProbeObject* probe = s.AddProbe(wxS("a"), wxRect(10, 50, 50, 20));
    const wxImage image = DrawObject(*s.embedded, wxSize(320, 160));
    // The header of the shown page is drawn as a red box at the moved place.
    EXPECT_EQ(PixelAt(image, 100, 55), wxColour(255, 0, 0));
    EXPECT_EQ(header->m_rect, wxRect(0, 0, 80, 30));
    EXPECT_EQ(probe->m_rect, wxRect(10, 50, 50, 20));
    EXPECT_EQ(s.shown->m_page.m_activeBreakpoint, -1);
    EXPECT_EQ(s.site.document.m_availableWidthOverride, -1);
}

TEST(WebEmbeddedPage, pages_showing_each_other_draw_one_level_and_end)
{
    ObjectTestSite site;
    CTessaraPageItem* a = site.AddItem(wxS("a"));
    CTessaraPageItem* b = site.AddItem(wxS("b"));
    CTessaraPageItem* c = site.AddItem(wxS("c"));
    CWebEmbeddedPage* toB = site.Place(a, new CWebEmbeddedPage(wxRect(0, 0, 50, 50)), wxS("toB"));
    toB->m_page = CTessaraDoc::MakePageLink(b->m_pageId);
    site.Place(b, new CWebEmbeddedPage(wxRect(0, 0, 50, 50)), wxS("toC"))->m_page =
        CTessaraDoc::MakePageLink(c->m_pageId);
    site.Place(c, new CWebEmbeddedPage(wxRect(0, 0, 50, 50)), wxS("toB2"))->m_page =
        CTessaraDoc::MakePageLink(b->m_pageId);
    CountingView view;
    view.pageItem = a;
    toB->m_view = &view;
    DrawObject(*toB, wxSize(60, 60));
    toB->SetRect(wxRect(0, 0, 50, 50), nullptr);
    EXPECT_EQ(toB->GetHTML(false, false), wxString());
    EXPECT_FALSE(toB->UsesFeature(wxS("anything")));
    toB->Invalidate();
}

// ---------------------------------------------------------------------------
// Record and copying

TEST(WebEmbeddedPage, RecordKeepsReferenceAndLayerFlagAndIsReadBackByClassName)
{
    EmbeddedSite s;
    s.embedded->m_isLayer = false;
    s.embedded->GetEmbeddedPage();
    const std::string bytes = page_test::RecordBytes(s.host->m_page);
    CTessaraPageItem* copy = s.site.AddItem(wxS("copy"));
    ASSERT_TRUE(page_test::ReadRecord(copy->m_page, bytes));
    ASSERT_EQ(copy->m_page.GetObjectCount(), 1u);
    CTessaraObject* read = copy->m_page.GetObject(0);
    ASSERT_TRUE(read->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)));
    CWebEmbeddedPage* embedded = static_cast<CWebEmbeddedPage*>(read);
    EXPECT_EQ(embedded->m_page, s.embedded->m_page);
    EXPECT_FALSE(embedded->m_isLayer);
    EXPECT_EQ(embedded->m_embeddedPageItem, nullptr);
}

TEST(WebEmbeddedPage, CloneKeepsIdentityAndStartsUnresolved)
{
    EmbeddedSite s;
    s.embedded->GetEmbeddedPage();
    s.embedded->m_locked = true;
    s.embedded->m_groupId = 4;
    s.embedded->m_visible = false;
    std::unique_ptr<CTessaraObject> copy(s.embedded->Clone(nullptr, nullptr));
    ASSERT_TRUE(copy->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)));
    CWebEmbeddedPage* clone = static_cast<CWebEmbeddedPage*>(copy.get());
    EXPECT_EQ(clone->m_page, s.embedded->m_page);
    EXPECT_EQ(clone->m_id, s.embedded->m_id);
    EXPECT_EQ(clone->m_name, wxS("Embed"));
    EXPECT_TRUE(clone->m_locked);
    EXPECT_FALSE(clone->m_visible);
    EXPECT_EQ(clone->m_groupId, 4);
    EXPECT_EQ(clone->m_embeddedPageItem, nullptr);
}

// ---------------------------------------------------------------------------
// Output forwarding

TEST(WebEmbeddedPageOutput, LendsTheHostItemAndMatchesTheLayoutForTheCallOnly)
{
    EmbeddedSite s;
    ProbeObject* probe = s.AddProbe(wxS("a"));
    s.shown->m_page.m_breakpoints.Add(MakeBreakpoint(480, 0));
    s.shown->m_page.m_breakpoints.Add(MakeBreakpoint(768, 0));
    s.host->m_page.m_breakpoints.Add(MakeBreakpoint(768, 0));
    s.host->m_page.SelectBreakpoint(0, false, false, false);

    EXPECT_EQ(s.embedded->GetCSS(), wxS("#a{}"));
    EXPECT_EQ(probe->seenItem, s.host);
    EXPECT_EQ(probe->seenCurrent, s.shown);
    EXPECT_EQ(probe->seenShownLayout, 1);
    // Everything is given back.
    EXPECT_EQ(probe->m_pageItem, s.shown);
    EXPECT_EQ(s.site.document.m_currentPageItem, nullptr);
    EXPECT_EQ(s.shown->m_page.m_activeBreakpoint, -1);
}

TEST(WebEmbeddedPageOutput, temporary_changes_are_undone_when_a_shown_object_fails)
{
    EmbeddedSite s;
    ProbeObject* probe = s.AddProbe(wxS("a"));
    probe->fail = true;
    s.shown->m_page.m_breakpoints.Add(MakeBreakpoint(768, 0));
    s.host->m_page.m_breakpoints.Add(MakeBreakpoint(768, 0));
    s.host->m_page.SelectBreakpoint(0, false, false, false);
    CTessaraPageItem* outer = s.site.AddItem(wxS("outer"));
    s.site.document.m_currentPageItem = outer;

    EXPECT_THROW(s.embedded->GetScript(), std::runtime_error);
    EXPECT_EQ(probe->m_pageItem, s.shown);
    EXPECT_EQ(s.site.document.m_currentPageItem, outer);
    EXPECT_EQ(s.shown->m_page.m_activeBreakpoint, -1);
    // The page is not left marked as being shown: it is shown again.
    probe->fail = false;
    EXPECT_EQ(s.embedded->GetCSS(), wxS("#a{}"));
    s.site.document.m_currentPageItem = nullptr;
}

TEST(WebEmbeddedPageOutput, BodyHtmlShiftsObjectsForTheCallAndRestoresThem)
{
    EmbeddedSite s;
    ProbeObject* probe = s.AddProbe(wxS("a"));
    s.embedded->m_htmlBeforeTag = wxS("<!--before-->");
    s.embedded->m_htmlAfterTag = wxS("<!--after-->");
    const wxString html = s.embedded->GetHTML(false, false);
    EXPECT_TRUE(html.StartsWith(wxS("<!--before-->")));
    EXPECT_TRUE(html.EndsWith(wxS("<!--after-->")));
    EXPECT_TRUE(html.Contains(wxS("<p>a</p>")));
    EXPECT_EQ(probe->seenShift, wxPoint(-100, -40));
    EXPECT_EQ(probe->m_outputShift, wxPoint(0, 0));
    EXPECT_EQ(probe->m_pageItem, s.shown);
    EXPECT_FALSE(s.embedded->GetHTML(true, false).Contains(wxS("before")));
}

TEST(WebEmbeddedPageOutput, HeadHtmlAddsASharedScriptOnce)
{
    EmbeddedSite s;
    s.AddProbe(wxS("a"))->head = wxS("<script src=\"x.js\"></script>\r\n");
    s.AddProbe(wxS("b"))->head = wxS("<script src=\"x.js\"></script>\r\n");
    s.AddProbe(wxS("c"))->head = wxS("<link rel=\"y\">\r\n");
    EXPECT_EQ(s.embedded->GetHeadHTML(), wxS("<script src=\"x.js\"></script>\r\n<link rel=\"y\">\r\n"));
}

TEST(WebEmbeddedPageOutput, ParallaxAndScrollAnimationsAddTheirScriptsOnce)
{
    EmbeddedSite s;
    s.AddProbe(wxS("a"))->m_style.BackgroundSize[0] = wxS("parallax");
    s.AddProbe(wxS("b"))->m_style.BackgroundSize[0] = wxS("parallax");
    s.AddProbe(wxS("c"))->m_style.BackgroundSize[0] = wxS("universal-parallax");
    wxArrayString files;
    s.embedded->GetScriptFiles(files);
    wxArrayString expected;
    expected.push_back(wxS("jquery-1.12.4.min.js"));
    expected.push_back(wxS("ts.parallax.min.js"));
    expected.push_back(wxS("universal-parallax.min.js"));
    EXPECT_EQ(files, expected);
}

TEST(WebEmbeddedPageOutput, write_files_reports_a_failure_of_a_shown_object)
{
    EmbeddedSite s;
    ProbeObject* failing = s.AddProbe(wxS("a"));
    failing->writeResult = false;
    ProbeObject* skipped = s.AddProbe(wxS("b"));
    skipped->m_skipFiles = true;
    ProbeObject* written = s.AddProbe(wxS("c"));
    EXPECT_FALSE(s.embedded->WriteFiles(wxS("/nonexistent"), false));
    EXPECT_EQ(failing->writes, 1);
    EXPECT_EQ(skipped->writes, 0);
    EXPECT_EQ(written->writes, 1);
    failing->writeResult = true;
    EXPECT_TRUE(s.embedded->WriteFiles(wxS("/nonexistent"), false));
    s.embedded->SetLink(0, wxString());
    EXPECT_TRUE(s.embedded->WriteFiles(wxS("/nonexistent"), false));
}

TEST(WebEmbeddedPageOutput, cart_and_mouse_effect_questions_look_into_the_shown_page)
{
    EmbeddedSite s;
    ProbeObject* probe = s.AddProbe(wxS("a"));
    probe->cart = true;
    probe->tilt = true;
    // Asked before anything resolved the page.
    EXPECT_TRUE(s.embedded->HasCartButtons());
    EXPECT_TRUE(s.embedded->UsesMouseEffect(CTessaraObject::MouseEffectTilt));
    EXPECT_FALSE(s.embedded->UsesMouseEffect(CTessaraObject::MouseEffectTracking));
    EXPECT_TRUE(s.host->m_page.HasCartButtons());
    EXPECT_TRUE(s.host->m_page.UsesMouseEffect(CTessaraObject::MouseEffectTilt));
}

TEST(WebEmbeddedPageOutput, BreakpointCssFollowsTheEmbeddedObjectsPositionThere)
{
    EmbeddedSite s;
    s.embedded->m_isLayer = false;
    ProbeObject* probe = s.AddProbe(wxS("a"));
    CBreakPoint shownBreakpoint = MakeBreakpoint(768, 0);
    shownBreakpoint.AddState(probe->m_id, true, wxRect(5, 6, 70, 30), probe->m_style);
    s.shown->m_page.m_breakpoints.Add(shownBreakpoint);
    CBreakPoint hostBreakpoint = MakeBreakpoint(768, 0);
    hostBreakpoint.AddState(s.embedded->m_id, true, wxRect(200, 300, 10, 10), s.embedded->m_style);
    s.host->m_page.m_breakpoints.Add(hostBreakpoint);
    CBreakPoint none = MakeBreakpoint(-1, 0);

    const wxString css = s.embedded->GetBreakpointCSS(0, 0, &s.host->m_page.m_breakpoints[0], &none, wxString());
    EXPECT_TRUE(css.Contains(wxS("205"))) << css;
    EXPECT_TRUE(css.Contains(wxS("306"))) << css;
    // The shown page's own record is unchanged.
    bool visible = false;
    wxRect rect;
    CTessaraStyle style;
    ASSERT_TRUE(s.shown->m_page.m_breakpoints[0].GetState(probe->m_id, visible, rect, style));
    EXPECT_EQ(rect, wxRect(5, 6, 70, 30));

    CBreakPoint other = MakeBreakpoint(320, 0);
    EXPECT_EQ(s.embedded->GetBreakpointCSS(0, 0, &other, &none, wxString()), wxString());
}

TEST(WebEmbeddedPageOutput, QueriesByIdSearchTheShownPageExactly)
{
    EmbeddedSite s;
    CWebLayer* layer = s.site.Place(s.shown, new CWebLayer(wxRect(0, 0, 10, 10)), wxS("Modal"));
    layer->m_LayerMode = CWebLayer::ModeModal;
    layer->m_ModalMode = 1;
    EXPECT_TRUE(s.embedded->IsLayerOfModeById(wxS("Modal"), CWebLayer::ModeModal));
    EXPECT_TRUE(s.embedded->IsLayerOfModeById(wxS("Modal"), 66));
    EXPECT_FALSE(s.embedded->IsLayerOfModeById(wxS("modal"), CWebLayer::ModeModal));
    EXPECT_TRUE(s.embedded->IsObjectOfClassById(wxS("Modal"), wxCLASSINFO(CWebForm)));
    EXPECT_FALSE(s.embedded->IsObjectOfClassById(wxS("Nothing"), wxCLASSINFO(CWebForm)));
    EXPECT_TRUE(s.embedded->HasObjectOfClass(wxCLASSINFO(CWebLayer)));
}

TEST(WebEmbeddedPage, APendingFitIsMadeBeforeDrawingAndWriting)
{
    EmbeddedSite s;
    s.embedded->m_rect = wxRect(100, 40, 10, 10);
    s.embedded->GetEmbeddedPage();
    s.AddProbe(wxS("a"), wxRect(0, 0, 300, 200));
    s.embedded->m_needsRebuild = true;
    s.embedded->GetHTML(true, false);
    EXPECT_EQ(s.embedded->m_rect, wxRect(100, 40, 300, 200));
    EXPECT_FALSE(s.embedded->m_needsRebuild);

    s.AddProbe(wxS("b"), wxRect(0, 0, 400, 250));
    s.embedded->m_needsRebuild = true;
    wxBitmap bitmap(50, 50, 24);
    {
        wxMemoryDC dc(bitmap);
        s.embedded->Draw(dc);
    }
    EXPECT_EQ(s.embedded->m_rect, wxRect(100, 40, 400, 250));
}

TEST(WebEmbeddedPage, OffScreenTheFitWaitsForTheNextDrawingOrOutput)
{
    EmbeddedSite s;
    s.embedded->GetEmbeddedPage();
    s.AddProbe(wxS("a"), wxRect(0, 0, 300, 200));
    s.embedded->SetRect(wxRect(100, 40, 10, 10), nullptr);
    EXPECT_EQ(s.embedded->m_rect, wxRect(100, 40, 10, 10));
    EXPECT_TRUE(s.embedded->m_needsRebuild);
    s.embedded->FitIfPending();
    EXPECT_EQ(s.embedded->m_rect, wxRect(100, 40, 300, 200));
    EXPECT_FALSE(s.embedded->m_needsRebuild);
}

TEST(WebEmbeddedPage, ThePagePickerSetsTheReferenceAndCancelChangesNothing)
{
    EmbeddedSite s;
    CTessaraPageItem* other = s.site.AddItem(wxS("other"));
    s.embedded->GetEmbeddedPage();
    int preselected = -2;
    bool confirm = false;
    CWebEmbeddedPage::SetPagePicker(
        [&](CTessaraDoc*, CTessaraPageItem*, int preselect, int& chosen)
        {
            preselected = preselect;
            chosen = other->m_pageId;
            return confirm;
        });
    s.embedded->Edit();
    EXPECT_EQ(preselected, s.shown->m_pageId);
    EXPECT_EQ(s.embedded->m_page, CTessaraDoc::MakePageLink(s.shown->m_pageId));
    EXPECT_EQ(s.embedded->m_embeddedPageItem, s.shown);

    confirm = true;
    s.embedded->Edit();
    EXPECT_EQ(s.embedded->m_page, CTessaraDoc::MakePageLink(other->m_pageId));
    EXPECT_EQ(s.embedded->GetEmbeddedPage(), other);
    EXPECT_TRUE(s.host->m_page.IsModified());

    // A reference by name preselects nothing.
    s.embedded->SetLink(0, wxS("shown"));
    confirm = false;
    s.embedded->Edit();
    EXPECT_EQ(preselected, -1);
    CWebEmbeddedPage::SetPagePicker(nullptr);
}
