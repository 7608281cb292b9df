// The master page object: its geometry, its two output parts, its record,
// and master pages that show themselves.
#include "document/WebMasterPage.h"
#include "../objects/ObjectTestSite.h"
#include "PageRecordSupport.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/layout/WebPageFooter.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace
{

// A shown object whose body HTML names it.
template <typename Base> class Named : public Base
{
public:
    explicit Named(const wxRect& rect) : Base(rect) {}
    wxString GetHTML(bool, bool) override { return wxS("[") + this->m_name + wxS("]"); }
    bool HasWrapper() override { return false; }
};

struct MasterSite
{
    MasterSite()
    {
        master = site.AddItem(wxS("master"));
        page = site.AddItem(wxS("page"));
        object = site.Place(page, new CWebMasterPage(wxRect(0, 0, 100, 100)), wxS("MasterPage1"));
        object->m_page = CTessaraDoc::MakePageLink(master->m_pageId);
    }

    ObjectTestSite site;
    CTessaraPageItem* master = nullptr;
    CTessaraPageItem* page = nullptr;
    CWebMasterPage* object = nullptr;
};

void Draw(CTessaraObject& object)
{
    wxBitmap bitmap(200, 200, 24);
    wxMemoryDC dc(bitmap);
    object.Draw(dc);
}

} // namespace

TEST(WebMasterPage, SpansThePageWidthFromTheTopAndFollowsTheContentHeight)
{
    MasterSite s;
    s.site.Place(s.master, new Named<CTessaraObject>(wxRect(30, 0, 100, 150)), wxS("a"));
    s.site.Place(s.master, new Named<CTessaraObject>(wxRect(500, 100, 100, 200)), wxS("b"));
    s.object->SetRect(wxRect(40, 50, 10, 10), nullptr);
    EXPECT_EQ(s.object->m_rect, wxRect(0, 0, 994, 300));

    s.site.Place(s.master, new Named<CTessaraObject>(wxRect(0, -20, 10, 10)), wxS("c"));
    s.object->SetRect(wxRect(40, 50, 10, 10), nullptr);
    EXPECT_EQ(s.object->m_rect, wxRect(0, -20, 994, 320));
}

TEST(WebMasterPage, IsNeverALayerAndCannotBeHitOrEdited)
{
    MasterSite s;
    EXPECT_FALSE(s.object->m_isLayer);
    EXPECT_FALSE(s.object->HasWrapper());
    EXPECT_EQ(s.object->HitTest(wxPoint(10, 10), false), 0);
    EXPECT_FALSE(s.object->IntersectsRect(wxRect(0, 0, 500, 500)));
    EXPECT_EQ(s.object->GetTypeName(), wxS("MasterPage"));
    EXPECT_EQ(s.object->GetType(), 38);
}

TEST(WebMasterPage, ObjectsBoundToTheWindowAreWrittenInTheOuterPartOnly)
{
    MasterSite s;
    Named<CWebLayer>* sticky = s.site.Place(s.master, new Named<CWebLayer>(wxRect(0, 0, 10, 10)), wxS("sticky"));
    sticky->m_LayerMode = CWebLayer::ModeSticky;
    s.site.Place(s.master, new Named<CWebLayer>(wxRect(0, 0, 10, 10)), wxS("plain"));
    s.site.Place(s.master, new Named<CTessaraObject>(wxRect(0, 0, 10, 10)), wxS("text"));
    Named<CWebCarousel>* carousel =
        s.site.Place(s.master, new Named<CWebCarousel>(wxRect(0, 0, 10, 10)), wxS("carousel"));
    carousel->m_type = CWebCarousel::TypeFullWidth;
    carousel->m_LayerMode = CWebLayer::ModeFloating;
    Named<CWebLayer>* right = s.site.Place(s.master, new Named<CWebLayer>(wxRect(0, 0, 10, 10)), wxS("right"));
    right->m_Right = wxS("10px");
    s.site.Place(s.master, new Named<CWebPageFooter>(wxRect(0, 0, 10, 10)), wxS("footer"));

    s.object->m_outerPart = true;
    const wxString outer = s.object->GetHTML(true, false);
    s.object->m_outerPart = false;
    const wxString inner = s.object->GetHTML(true, false);
    EXPECT_EQ(outer, wxS("[sticky][right][footer]"));
    EXPECT_EQ(inner, wxS("[plain][text][carousel]"));
}

TEST(WebMasterPage, IsVisibleAfterReadingWhateverWasStored)
{
    MasterSite s;
    s.object->m_visible = false;
    const std::string bytes = page_test::RecordBytes(s.page->m_page);
    CTessaraPageItem* copy = s.site.AddItem(wxS("copy"));
    ASSERT_TRUE(page_test::ReadRecord(copy->m_page, bytes));
    ASSERT_EQ(copy->m_page.GetObjectCount(), 1u);
    CTessaraObject* read = copy->m_page.GetObject(0);
    ASSERT_TRUE(read->IsKindOf(wxCLASSINFO(CWebMasterPage)));
    EXPECT_TRUE(read->m_visible);
    EXPECT_EQ(static_cast<CWebMasterPage*>(read)->m_page, s.object->m_page);
}

TEST(WebMasterPage, self_referencing_master_page_does_not_crash)
{
    ObjectTestSite site;
    CTessaraPageItem* a = site.AddItem(wxS("a"));
    CTessaraPageItem* b = site.AddItem(wxS("b"));
    site.Place(a, new Named<CTessaraObject>(wxRect(0, 0, 50, 40)), wxS("text"));
    CWebMasterPage* self = site.Place(a, new CWebMasterPage(wxRect(0, 0, 100, 100)), wxS("Self"));
    self->m_page = CTessaraDoc::MakePageLink(a->m_pageId);
    CWebMasterPage* toB = site.Place(a, new CWebMasterPage(wxRect(0, 0, 100, 100)), wxS("ToB"));
    toB->m_page = CTessaraDoc::MakePageLink(b->m_pageId);
    CWebMasterPage* backToA = site.Place(b, new CWebMasterPage(wxRect(0, 0, 100, 100)), wxS("ToA"));
    backToA->m_page = CTessaraDoc::MakePageLink(a->m_pageId);

    EXPECT_EQ(self->GetEmbeddedPage(), nullptr);
    for (CWebMasterPage* object : {self, toB, backToA})
    {
        CountingView view;
        view.pageItem = object->m_pageItem;
        object->m_view = &view;
        Draw(*object);
        object->SetRect(wxRect(0, 0, 10, 10), &view);
        object->m_outerPart = false;
        object->GetHTML(false, false);
        object->GetScript();
        object->GetCSS();
        object->UsesFeature(wxS("x"));
        object->HasCartButtons();
        object->Invalidate();
        wxArrayString files;
        object->GetScriptFiles(files);
        object->m_view = nullptr;
    }
    // A's own text is written once through B's object, which shows A.
    EXPECT_EQ(toB->GetHTML(true, false), wxString());
    EXPECT_EQ(backToA->GetHTML(true, false), wxS("[text]"));
    EXPECT_EQ(site.document.m_currentPageItem, nullptr);
}
