// One call of an embedded (or master) page object on the page it shows: the
// page is resolved and entered into the chain of shown pages, and every
// temporary change made for the call (the shown page's layout, lent page
// items, output shifts, raised ids, moved rectangles, the document's current
// page item) is recorded with its undo. The undos run in the reverse order of
// setting when the scope ends, however the call ends.
#pragma once

#include "document/TessaraPage.h"
#include "document/WebEmbeddedPage.h"

#include <functional>
#include <memory>
#include <vector>

class CEmbeddedPageCall
{
public:
    // Resolves the shown page; Page() is null when nothing is shown or the
    // page is already being shown higher up the chain.
    explicit CEmbeddedPageCall(CWebEmbeddedPage* embedded, CTessaraPageItem* hostItem = nullptr);
    ~CEmbeddedPageCall();

    CEmbeddedPageCall(const CEmbeddedPageCall&) = delete;
    CEmbeddedPageCall& operator=(const CEmbeddedPageCall&) = delete;

    CTessaraPage* Page() const { return m_page; }
    CTessaraPageItem* Item() const { return m_item; }

    // Switches the shown page to the layout matching the host page's.
    void MatchLayout();
    // Lends the host page's item to the shown objects, except containers
    // (unless they are layer menus and `layerMenus` is set) and embedded
    // pages, which keep the shown page's item for their own lookups.
    void LendPageItems(bool layerMenus);
    // The document's current page item names the shown page.
    void SetCurrentPageItem();
    // Records an undo to run when the scope ends (before those recorded
    // earlier).
    void OnExit(std::function<void()> undo) { m_undo.push_back(std::move(undo)); }

private:
    CWebEmbeddedPage* m_embedded;
    CTessaraPageItem* m_item = nullptr;
    CTessaraPage* m_page = nullptr;
    std::unique_ptr<CWebEmbeddedPage::ShowScope> m_show;
    std::vector<std::function<void()>> m_undo;
};

// The HTML of the listed objects for the host page item, each placed at its
// rectangle moved by the offset: the registered writer of the page generator,
// else the objects' own HTML one after the other.
wxString WriteEmbeddedObjectsHtml(CTessaraDoc* document, CTessaraPageItem* hostItem, wxList& objects,
                                  const wxPoint& offset);

// Calls the visitor with each object of the page, in drawing order.
template <typename Visit> void ForEachShownObject(CTessaraPage* page, Visit visit)
{
    if (!page)
        return;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
        visit(static_cast<CTessaraObject*>(node->GetData()));
}
