// Navigation refreshes gathered while a site is built: the menus end up with
// the same items, and the ids with the same values, as when every change
// refreshes at once.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Rebuilds its items from the pages tree, as a menu that follows the Site
// Manager does: names indented by depth, depth first.
class SiteMenu : public CTessaraObject
{
public:
    void SynchronizeItems(int kind, bool) override
    {
        ++calls;
        if (kind != 0 && kind != -1)
            return;
        items.clear();
        Collect(m_document->m_pageItems, 0);
    }
    std::vector<wxString> items;
    int calls = 0;

private:
    void Collect(const std::vector<CTessaraPageItem*>& level, int depth)
    {
        for (const CTessaraPageItem* item : level)
        {
            items.push_back(wxString(' ', depth) + item->m_name + wxString::Format(wxS("#%d"), item->m_pageId));
            Collect(item->m_children, depth + 1);
        }
    }
};

struct BuiltSite
{
    CTessaraDoc document;
    std::vector<SiteMenu*> menus;
    std::vector<int> ids;
};

// Pages, folders and an external file, a deletion half-way (its id comes
// back) and a menu on every third page, also on pages added after others.
void Build(BuiltSite& site)
{
    CTessaraDoc& document = site.document;
    const int folder = document.AddFolder(wxS("docs"));
    site.ids.push_back(folder);
    for (int i = 0; i < 12; ++i)
    {
        const int id = document.AddPage(i % 4 == 3 ? wxString() : wxString::Format(wxS("p%d"), i), i % 2 ? folder : -1);
        site.ids.push_back(id);
        if (i % 3 == 0)
        {
            auto* menu = new SiteMenu();
            document.AddObjectToPage(document.FindPageById(id), menu, false);
            site.menus.push_back(menu);
        }
        if (i == 6)
        {
            EXPECT_TRUE(document.DeletePage(site.ids[3]));
            site.ids.push_back(document.AddPage(wxS("again"), folder));
        }
    }
    site.ids.push_back(document.AddExternalFile(wxS("/tmp/leaflet.pdf"), folder));
}
} // namespace

TEST(SiteNavigationBatch, BatchedBuildEndsWithTheSameNavigationAndIds)
{
    BuiltSite single;
    Build(single);
    BuiltSite batched;
    {
        CTessaraDoc::NavigationBatch batch(batched.document);
        Build(batched);
        for (const SiteMenu* menu : batched.menus)
            EXPECT_EQ(menu->calls, 0) << "refreshed inside the batch";
    }
    EXPECT_EQ(batched.ids, single.ids);
    ASSERT_EQ(batched.menus.size(), single.menus.size());
    for (size_t i = 0; i < single.menus.size(); ++i)
    {
        EXPECT_FALSE(single.menus[i]->items.empty());
        EXPECT_EQ(batched.menus[i]->items, single.menus[i]->items) << "menu " << i;
        EXPECT_EQ(batched.menus[i]->calls, 1) << "menu " << i;
    }
}

TEST(SiteNavigationBatch, NestedBatchesRefreshOnceEachKindWhenTheOutermostEnds)
{
    CTessaraDoc document;
    auto* menu = new SiteMenu();
    document.AddObjectToPage(document.FindPageById(document.AddPage(wxS("index"))), menu, false);
    menu->calls = 0;
    {
        CTessaraDoc::NavigationBatch outer(document);
        {
            CTessaraDoc::NavigationBatch inner(document);
            document.AddPage(wxS("a"));
            document.UpdateSiteNavigation(2, nullptr, true);
        }
        EXPECT_EQ(menu->calls, 0);
        document.AddPage(wxS("b"));
        document.UpdateSiteNavigation(2, nullptr, true);
        // A single page's refresh is not held back.
        document.UpdateSiteNavigation(1, document.FindPageByName(wxS("index")), false);
        EXPECT_EQ(menu->calls, 1);
    }
    // Kind 0 (pages) and kind 2 (bookmarks) once each.
    EXPECT_EQ(menu->calls, 3);
    EXPECT_EQ(menu->items, (std::vector<wxString>{wxS("index#0"), wxS("a#1"), wxS("b#2")}));
    // Without a batch every change refreshes again.
    document.AddPage(wxS("c"));
    EXPECT_EQ(menu->calls, 4);
}
