// The pages tree: ids and default names of new items, searches, deleting
// with sub-items, page dependencies and the Site Manager's tree.
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

namespace
{
// Counts the navigation refreshes it is asked for.
class SyncCounter : public CTessaraObject
{
public:
    void SynchronizeItems(int kind, bool flag) override
    {
        ++calls;
        lastKind = kind;
        lastFlag = flag;
    }
    int calls = 0;
    int lastKind = -1;
    bool lastFlag = true;
};

CTessaraPageItem* Item(CTessaraDoc& document, int id)
{
    return document.FindPageById(id);
}

std::vector<wxString> Names(const std::vector<CTessaraPageItem*>& items)
{
    std::vector<wxString> names;
    for (const CTessaraPageItem* item : items)
        names.push_back(item->m_name);
    return names;
}
} // namespace

TEST(TessaraDocPages, NewItemsTakeTheSmallestFreeIdAnywhereInTheTree)
{
    CTessaraDoc document;
    const int index = document.AddPage(wxS("index"));
    const int folder = document.AddFolder(wxS("docs"));
    const int nested = document.AddPage(wxS("nested"), folder);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(folder, 1);
    EXPECT_EQ(nested, 2);
    // Ids 0, 1 and 3 in use: the next ones are 2, then 4.
    Item(document, nested)->m_pageId = 3;
    EXPECT_EQ(document.AddPage(wxString()), 2);
    EXPECT_EQ(document.AddExternalFile(wxS("/tmp/x.pdf"), folder), 4);
    // Ids of deleted items come back.
    ASSERT_TRUE(document.DeletePage(0));
    EXPECT_EQ(document.GetFreePageId(), 0);
}

TEST(TessaraDocPages, AddedPagesAreLinkedNamedAndMarkModified)
{
    CTessaraDoc document;
    const int folder = document.AddFolder(wxString());
    document.Modify(false);
    const int id = document.AddPage(wxS("about"), folder);
    CTessaraPageItem* item = Item(document, id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Item(document, folder)->m_name, "folder1");
    EXPECT_TRUE(Item(document, folder)->m_folder);
    EXPECT_EQ(document.FindParentItem(item), Item(document, folder));
    EXPECT_EQ(item->m_page.m_document, &document);
    EXPECT_EQ(item->m_page.m_pageItem, item);
    EXPECT_EQ(item->m_page.m_menuName, "about");
    EXPECT_TRUE(item->m_page.IsModified());
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(item->IsPage());
}

TEST(TessaraDocPages, DefaultNamesSkipEveryNameInTheTreeWhateverItsCase)
{
    CTessaraDoc document;
    const int folder = document.AddFolder(wxS("page1"));
    document.AddPage(wxS("PAGE2"), folder);
    EXPECT_EQ(document.MakeUniquePageName(), "page3");
    EXPECT_EQ(document.AddPage(wxString()), 2);
    EXPECT_EQ(Item(document, 2)->m_name, "page3");
    EXPECT_EQ(document.MakeUniqueFolderName(), "folder1");
}

TEST(TessaraDocPages, ExternalFilesAreNamedAfterTheFileAndKeepThePath)
{
    CTessaraDoc document;
    const int folder = document.AddFolder(wxS("news"));
    CTessaraPageItem* item = Item(document, document.AddExternalFile(wxS("/Users/a/docs/report.pdf"), folder));
    EXPECT_EQ(item->m_name, "report.pdf");
    EXPECT_EQ(item->m_externalPath, "/Users/a/docs/report.pdf");
    EXPECT_TRUE(item->m_externalFile);
    EXPECT_FALSE(item->m_folder);
    EXPECT_EQ(CTessaraDoc::GetSiteManagerIcon(item), 4);
}

TEST(TessaraDocPages, SearchesByNameAndLink)
{
    CTessaraDoc document;
    const int index = document.AddPage(wxS("index"));
    const int folder = document.AddFolder(wxS("docs"));
    const int inner = document.AddPage(wxS("Index"), folder);
    // Depth first, an item before its sub-items: the top-level one first.
    EXPECT_EQ(document.FindPageByName(wxS("INDEX")), Item(document, index));
    // Below an item: only its descendants.
    EXPECT_EQ(document.FindPageByName(wxS("index"), Item(document, folder)), Item(document, inner));
    EXPECT_EQ(document.FindPageByName(wxS("docs"), Item(document, folder)), nullptr);
    EXPECT_EQ(document.FindPageByName(wxS("none")), nullptr);

    while (document.GetFreePageId() <= 12)
        document.AddPage(wxString());
    const struct
    {
        const char* link;
        int id;
    } cases[] = {
        {"smartlink://page00012", 12},
        {"smartlink://page12", 12},
        {"smartlink://page00012#top", 12},
        {"smartlink://page00002", 2},
        {"smartlink://page00099", -1},
        {"about.html", -1},
        {"", -1},
    };
    for (const auto& entry : cases)
    {
        CTessaraPageItem* found = document.FindPageByLink(wxString::FromUTF8(entry.link));
        EXPECT_EQ(found ? found->m_pageId : -1, entry.id) << entry.link;
    }
    EXPECT_EQ(CTessaraDoc::MakePageLink(12), "smartlink://page00012");
}

TEST(TessaraDocPages, DeletingWithoutTheFlagLeavesTheItemToTheCaller)
{
    CTessaraDoc document;
    const int folder = document.AddFolder(wxS("docs"));
    document.AddPage(wxS("a"), folder);
    const int b = document.AddPage(wxS("b"), folder);
    document.AddPage(wxS("c"), folder);
    document.AddPage(wxS("b-child"), b);
    CTessaraPageItem* taken = Item(document, b);

    ASSERT_TRUE(document.DeletePage(b, nullptr, false));
    EXPECT_EQ(Names(Item(document, folder)->m_children), (std::vector<wxString>{wxS("a"), wxS("c")}));
    EXPECT_EQ(document.FindPageById(b), nullptr);
    // The caller still owns the item with its sub-item.
    ASSERT_EQ(taken->m_children.size(), 1u);
    EXPECT_EQ(taken->m_children[0]->m_name, "b-child");
    delete taken;

    // With the flag the whole subtree goes.
    ASSERT_TRUE(document.DeletePage(folder));
    EXPECT_TRUE(document.m_pageItems.empty());
}

TEST(TessaraDocPages, DeletingAnUnknownIdChangesNothing)
{
    CTessaraDoc document;
    document.AddPage(wxS("index"));
    document.Modify(false);
    EXPECT_FALSE(document.DeletePage(42));
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(document.m_pageItems.size(), 1u);
}

TEST(TessaraDocPages, TreeChangesRefreshTheNavigationOfEveryPage)
{
    CTessaraDoc document;
    const int folder = document.AddFolder(wxS("docs"));
    CTessaraPageItem* inner = Item(document, document.AddPage(wxS("inner"), folder));
    auto* counter = new SyncCounter();
    document.AddObjectToPage(inner, counter, false);

    document.AddPage(wxS("more"));
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lastKind, 0);
    EXPECT_FALSE(counter->lastFlag);
    document.UpdateSiteNavigation(2, nullptr, true);
    EXPECT_EQ(counter->calls, 2);
    EXPECT_EQ(counter->lastKind, 2);
    EXPECT_TRUE(counter->lastFlag);
    document.DeletePage(document.AddPage(wxS("gone")));
    EXPECT_EQ(counter->calls, 4);
}

TEST(TessaraDocPages, PageUsesPageThroughItsMasterFrameOrAnEmbeddedPage)
{
    CTessaraDoc document;
    CTessaraPageItem* master = Item(document, document.AddPage(wxS("master")));
    CTessaraPageItem* user = Item(document, document.AddPage(wxS("user")));
    CTessaraPageItem* shown = Item(document, document.AddPage(wxS("shown")));

    EXPECT_FALSE(document.PageUsesPage(master, user));
    EXPECT_FALSE(document.PageUsesPage(master, master));
    EXPECT_FALSE(document.PageUsesPage(master, nullptr));

    // The Enable Master Page option is not consulted.
    user->m_page.m_masterPage = CTessaraDoc::MakePageLink(master->m_pageId);
    EXPECT_TRUE(document.PageUsesPage(master, user));
    user->m_page.m_masterPageType = 1;
    EXPECT_FALSE(document.PageUsesPage(master, user));

    auto* embedded = new CWebEmbeddedPage(wxRect(0, 0, 10, 10));
    embedded->m_page = CTessaraDoc::MakePageLink(shown->m_pageId);
    document.AddObjectToPage(user, embedded, false);
    EXPECT_TRUE(document.PageUsesPage(shown, user));
    EXPECT_FALSE(document.PageUsesPage(user, shown));
}

TEST(TessaraDocPages, SiteManagerIcons)
{
    CTessaraPageItem page;
    CTessaraPageItem folder;
    folder.m_folder = true;
    EXPECT_EQ(CTessaraDoc::GetSiteManagerIcon(&page), 1);
    EXPECT_EQ(CTessaraDoc::GetSiteManagerIcon(&folder), 2);
    page.m_page.m_excludeFromPublish = true;
    folder.m_page.m_excludeFromPublish = true;
    EXPECT_EQ(CTessaraDoc::GetSiteManagerIcon(&page), 3);
    EXPECT_EQ(CTessaraDoc::GetSiteManagerIcon(&folder), 5);
}

namespace
{
// A Site Manager tree registered with the document services for one test.
struct SiteManagerFixture
{
    SiteManagerFixture()
    {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Site Manager"));
        tree = new wxTreeCtrl(frame, wxID_ANY);
        CDocumentServices& services = CDocumentServices::Get();
        services.SetSiteManagerTreeProvider([this] { return tree; });
        services.SetSiteManagerSearchProvider([this] { return search; });
        services.SetSiteManagerDocumentSetter([this](CTessaraDoc* document) { shownDocument = document; });
    }
    ~SiteManagerFixture()
    {
        CDocumentServices& services = CDocumentServices::Get();
        services.SetSiteManagerTreeProvider(nullptr);
        services.SetSiteManagerSearchProvider(nullptr);
        services.SetSiteManagerDocumentSetter(nullptr);
        frame->Destroy();
    }

    // The entry texts below the entry, each followed by its children in
    // brackets.
    wxString Outline(const wxTreeItemId& entry) const
    {
        wxString text;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(entry, cookie); child.IsOk();
             child = tree->GetNextChild(entry, cookie))
        {
            text += tree->GetItemText(child);
            if (tree->GetChildrenCount(child, false))
                text += wxS("[") + Outline(child) + wxS("]");
            text += wxS(" ");
        }
        return text.Trim();
    }

    wxFrame* frame = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxString search;
    CTessaraDoc* shownDocument = nullptr;
};
} // namespace

TEST(TessaraDocPages, SiteManagerListsTheTreeAndPassesFilteredChildrenUp)
{
    SiteManagerFixture fixture;
    CTessaraDoc document;
    document.SetFilename(wxS("/tmp/site.cvl"));
    document.AddPage(wxS("index"));
    const int news = document.AddFolder(wxS("news"));
    document.AddPage(wxS("Abc"), news);
    document.AddPage(wxS("other"), news);

    document.UpdateSiteManager();
    EXPECT_EQ(fixture.shownDocument, &document);
    const wxTreeItemId root = fixture.tree->GetRootItem();
    ASSERT_TRUE(root.IsOk());
    EXPECT_EQ(fixture.tree->GetItemText(root), "site.cvl");
    EXPECT_EQ(fixture.Outline(root), "index news[Abc other]");

    fixture.search = wxS("ab");
    document.UpdateSiteManager();
    EXPECT_EQ(fixture.Outline(fixture.tree->GetRootItem()), "Abc");
}

TEST(TessaraDocPages, DetachedDocumentsLeaveTheSiteManagerAlone)
{
    SiteManagerFixture fixture;
    CTessaraDoc shown;
    shown.AddPage(wxS("index"));
    shown.UpdateSiteManager();

    CTessaraDoc detached;
    detached.m_detached = true;
    detached.AddPage(wxS("preview"));
    detached.UpdateSiteManager();
    EXPECT_EQ(fixture.shownDocument, &shown);
    EXPECT_EQ(fixture.Outline(fixture.tree->GetRootItem()), "index");
}

TEST(TessaraDocPages, PagesTreeFollowsTheSiteManagerAfterAMove)
{
    SiteManagerFixture fixture;
    CTessaraDoc document;
    const int a = document.AddPage(wxS("a"));
    const int folder = document.AddFolder(wxS("f"));
    const int b = document.AddPage(wxS("b"), folder);
    document.UpdateSiteManager();

    // Move "a" below "b" in the tree control, as a drag would.
    wxTreeCtrl* tree = fixture.tree;
    wxTreeItemIdValue cookie;
    const wxTreeItemId aEntry = tree->GetFirstChild(tree->GetRootItem(), cookie);
    const wxTreeItemId folderEntry = tree->GetNextChild(tree->GetRootItem(), cookie);
    wxTreeItemIdValue inner;
    const wxTreeItemId bEntry = tree->GetFirstChild(folderEntry, inner);
    tree->AppendItem(bEntry, wxS("a"), 1, 1, new CTessaraTreeItemData(Item(document, a)));
    tree->Delete(aEntry);

    document.Modify(false);
    document.SyncPagesFromSiteManager();
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(Names(document.m_pageItems), std::vector<wxString>{wxS("f")});
    EXPECT_EQ(document.FindParentItem(Item(document, a)), Item(document, b));
    EXPECT_EQ(document.FindParentItem(Item(document, b)), Item(document, folder));
}

TEST(TessaraDocPages, filtered_site_manager_never_drops_pages)
{
    SiteManagerFixture fixture;
    CTessaraDoc document;
    document.AddPage(wxS("index"));
    const int news = document.AddFolder(wxS("news"));
    document.AddPage(wxS("Abc"), news);
    fixture.search = wxS("ab");
    document.UpdateSiteManager();
    ASSERT_EQ(fixture.Outline(fixture.tree->GetRootItem()), "Abc");

    document.Modify(false);
    document.SyncPagesFromSiteManager();
    EXPECT_EQ(Names(document.m_pageItems), (std::vector<wxString>{wxS("index"), wxS("news")}));
    EXPECT_EQ(Names(Item(document, news)->m_children), std::vector<wxString>{wxS("Abc")});
    EXPECT_FALSE(document.IsModified());
}
