// Objects on pages: ids, group numbers and names kept right by the page's
// index when other code changes them, hit tests, and the change passed on to
// the pages that show a page.
#include "core/AppContext.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebBadge.h"
#include "objects/layout/WebLayer.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

namespace
{
class Plain : public CTessaraObject
{
public:
    explicit Plain(const wxString& type = wxS("Text")) : m_type(type) {}
    wxString GetTypeName() override { return m_type; }

private:
    wxString m_type;
};

struct Site
{
    Site()
    {
        page = document.FindPageById(document.AddPage(wxS("index")));
        other = document.FindPageById(document.AddPage(wxS("other")));
    }
    CTessaraObject* Add(CTessaraObject* object, CTessaraPageItem* item = nullptr)
    {
        document.AddObjectToPage(item ? item : page, object, false);
        return object;
    }

    CTessaraDoc document;
    CTessaraPageItem* page = nullptr;
    CTessaraPageItem* other = nullptr;
};
} // namespace

TEST(TessaraDocObjects, IdsComeFreeAgainAfterARemoval)
{
    Site site;
    std::vector<CTessaraObject*> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(site.Add(new Plain()));
    EXPECT_EQ(objects[3]->m_id, 3);
    EXPECT_EQ(objects[3]->m_name, "Text4");

    site.document.RemoveObjectFromPage(site.page, objects[1]);
    EXPECT_EQ(site.document.FindObjectById(site.page, 1), nullptr);
    EXPECT_EQ(site.document.GetFreeObjectId(site.page), 1);
    CTessaraObject* again = site.Add(new Plain());
    EXPECT_EQ(again->m_id, 1);
    EXPECT_EQ(again->m_name, "Text2");
    EXPECT_EQ(site.document.FindObjectById(site.page, 1), again);
    // The removed object is the caller's; it keeps its id and name.
    EXPECT_EQ(objects[1]->m_id, 1);
    delete objects[1];
}

TEST(TessaraDocObjects, IndexFollowsIdsRaisedAndRestoredForAMasterFrame)
{
    Site site;
    std::vector<CTessaraObject*> objects;
    for (int i = 0; i < 5; ++i)
        objects.push_back(site.Add(new Plain()));
    ASSERT_EQ(site.document.FindObjectById(site.page, 2), objects[2]);

    for (CTessaraObject* object : objects)
        object->m_id += CTessaraDoc::MasterFrameIdOffset;
    EXPECT_EQ(site.document.FindObjectById(site.page, 2), nullptr);
    EXPECT_EQ(site.document.FindObjectById(site.page, 25002), objects[2]);
    EXPECT_EQ(site.document.GetFreeObjectId(site.page), 0);

    for (CTessaraObject* object : objects)
        object->m_id -= CTessaraDoc::MasterFrameIdOffset;
    EXPECT_EQ(site.document.FindObjectById(site.page, 25002), nullptr);
    EXPECT_EQ(site.document.FindObjectById(site.page, 2), objects[2]);
    EXPECT_EQ(site.document.GetFreeObjectId(site.page), 5);
}

TEST(TessaraDocObjects, IndexFollowsAnIdChangedInTheMiddleOfThePage)
{
    Site site;
    std::vector<CTessaraObject*> objects;
    for (int i = 0; i < 5; ++i)
        objects.push_back(site.Add(new Plain()));
    ASSERT_EQ(site.document.FindObjectById(site.page, 2), objects[2]);

    // A hit is checked against the object's own id.
    objects[2]->m_id = 40;
    EXPECT_EQ(site.document.FindObjectById(site.page, 2), nullptr);
    EXPECT_EQ(site.document.FindObjectById(site.page, 40), objects[2]);
    EXPECT_EQ(site.document.GetFreeObjectId(site.page), 2);

    // An edit that changes an id directly marks its page.
    objects[3]->m_id = 2;
    site.document.SetPageModified(site.page);
    EXPECT_EQ(site.document.FindObjectById(site.page, 2), objects[3]);
    EXPECT_EQ(site.document.GetFreeObjectId(site.page), 3);
}

TEST(TessaraDocObjects, FindByIdReturnsTheFirstInListOrder)
{
    Site site;
    CTessaraObject* first = site.Add(new Plain());
    CTessaraObject* second = site.Add(new Plain());
    second->m_id = first->m_id;
    site.page->InvalidateObjectIndex();
    EXPECT_EQ(site.document.FindObjectById(site.page, first->m_id), first);
    site.document.RemoveObjectFromPage(site.page, first);
    EXPECT_EQ(site.document.FindObjectById(site.page, second->m_id), second);
    delete first;
}

TEST(TessaraDocObjects, ObjectRenamedRightAfterPlacingFreesItsName)
{
    Site site;
    CTessaraObject* header = site.Add(new Plain());
    ASSERT_EQ(header->m_name, "Text1");
    header->m_name = wxS("Header");
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text1");
    // A name taken directly by the last object is seen as used.
    CTessaraObject* last = site.Add(new Plain());
    last->m_name = wxS("Text3");
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text2");
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text4");
}

TEST(TessaraDocObjects, NamesComeFreeAgainAfterARemoval)
{
    Site site;
    CTessaraObject* a = site.Add(new Plain());
    site.Add(new Plain());
    site.document.RemoveObjectFromPage(site.page, a);
    delete a;
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text1");
    EXPECT_EQ(site.Add(new Plain(wxS("Image")))->m_name, "Image1");
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text3");
}

TEST(TessaraDocObjects, NamesUsedOnAShownPageChangeWithIt)
{
    Site site;
    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    embedded->m_page = CTessaraDoc::MakePageLink(site.other->m_pageId);
    site.Add(embedded);
    CTessaraObject* shownText = site.Add(new Plain(), site.other);
    ASSERT_EQ(shownText->m_name, "Text1");
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text2");
    site.document.RemoveObjectFromPage(site.other, shownText);
    delete shownText;
    EXPECT_EQ(site.Add(new Plain())->m_name, "Text1");
}

TEST(TessaraDocObjects, PageNameInIdsIsTheGeneratedPagesWhileOneIsWritten)
{
    Site site;
    site.document.IncludePageNameInID = true;
    EXPECT_EQ(site.Add(new Plain())->m_name, "indexText1");
    site.document.m_generatingPageName = wxS("about");
    EXPECT_EQ(site.document.MakeUniqueObjectName(site.page, wxS("Text")), "aboutText1");
}

TEST(TessaraDocObjects, GroupNumbersFollowTheGroupCommand)
{
    Site site;
    std::vector<CTessaraObject*> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(site.Add(new Plain()));
    EXPECT_EQ(site.document.GetFreeGroupId(site.page), 0);
    // The Group command numbers the selection, then marks the page.
    objects[1]->m_groupId = objects[2]->m_groupId = site.document.GetFreeGroupId(site.page);
    site.document.SetPageModified(site.page);
    EXPECT_EQ(site.document.GetFreeGroupId(site.page), 1);
    objects[0]->m_groupId = 1;
    EXPECT_EQ(site.document.GetFreeGroupId(site.page), 2);
}

TEST(TessaraDocObjects, ClicksFindBadgesFirstThenInsideTheTopmostContainer)
{
    Site site;
    auto* badge = new CWebBadge(wxRect(10, 10, 20, 20));
    site.Add(badge);
    auto* text = new CWebText(wxRect(0, 0, 100, 100));
    site.Add(text);
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(15, 15)), badge);
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(50, 50)), text);
    badge->m_visible = false;
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(15, 15)), text);

    auto* layer = new CWebLayer(wxRect(200, 0, 100, 100));
    site.Add(layer);
    auto* child = new CWebText(wxRect(210, 10, 20, 20));
    site.Add(child);
    child->m_containerId = layer->m_id;
    layer->AddChild(child->m_id);
    // An object that is no container lying above the layer.
    auto* above = new CWebText(wxRect(205, 5, 40, 40));
    site.Add(above);
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(215, 15)), child);
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(280, 80)), layer);
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(500, 500)), nullptr);
    child->m_visible = false;
    EXPECT_EQ(site.document.FindObjectAt(site.page, wxPoint(215, 15)), above);
}

TEST(TessaraDocObjects, ChangesReachThePagesThatShowThePage)
{
    Site site;
    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    embedded->m_page = CTessaraDoc::MakePageLink(site.page->m_pageId);
    site.Add(embedded, site.other);
    CTessaraObject* text = site.Add(new Plain());
    site.other->m_page.SetModified(false);
    site.document.Modify(false);

    site.document.RemoveObjectFromPage(site.page, text);
    delete text;
    EXPECT_TRUE(site.document.IsModified());
    EXPECT_TRUE(site.page->m_page.IsModified());
    EXPECT_TRUE(site.other->m_page.IsModified());

    // A page that nothing shows passes nothing on.
    site.page->m_page.SetModified(false);
    site.document.SetPageModified(site.other);
    EXPECT_FALSE(site.page->m_page.IsModified());
}

TEST(TessaraDocObjects, StoredSizeOfAnEmbeddedPageFollowsTheShownPage)
{
    Site site;
    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    embedded->m_page = CTessaraDoc::MakePageLink(site.page->m_pageId);
    site.Add(embedded, site.other);
    // The embedding page has a breakpoint that the shown page lacks, with a
    // state for the embedded page.
    CBreakPoint breakpoint;
    breakpoint.m_deviceWidth = 480;
    breakpoint.AddState(embedded->m_id, true, wxRect(1, 1, 10, 10), embedded->m_style);
    site.other->m_page.m_breakpoints.Add(breakpoint);

    site.Add(new CWebText(wxRect(20, 30, 100, 50)));
    const CBreakPointState& state = site.other->m_page.m_breakpoints[0].m_states[0];
    EXPECT_EQ(state.m_rect.width, 120);
    EXPECT_EQ(state.m_rect.height, 80);
}

TEST(TessaraDocObjects, DetachedDocumentsNeverRefreshTheObjectManager)
{
    int refreshes = 0;
    CAppContext::Get().SetObjectManagerRefresher([&refreshes](bool forced) { refreshes += forced ? 1 : 100; });
    Site site;
    CTessaraObject* placed = site.Add(new Plain());
    EXPECT_EQ(refreshes, 0);
    site.document.AddObjectToPage(site.page, new Plain(), true);
    EXPECT_EQ(refreshes, 1);
    site.document.RemoveObjectFromPage(site.page, placed);
    EXPECT_EQ(refreshes, 2);

    Site detached;
    detached.document.m_detached = true;
    CTessaraObject* object = new Plain();
    detached.document.AddObjectToPage(detached.page, object, true);
    detached.document.RemoveObjectFromPage(detached.page, object);
    EXPECT_EQ(refreshes, 2);
    CAppContext::Get().SetObjectManagerRefresher(nullptr);
    delete placed;
    delete object;
}
