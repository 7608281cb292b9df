// A small site for the object tests: a document whose pages tree is built
// item by item, and objects placed on its pages through the document.
#pragma once

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "objects/TessaraObject.h"

#include <vector>

struct ObjectTestSite
{
    // A page (or, with `folder`, a folder) named `name`, at the top level or
    // below `parent`; the page ids count up from 1.
    CTessaraPageItem* AddItem(const wxString& name, CTessaraPageItem* parent = nullptr, bool folder = false)
    {
        CTessaraPageItem* item = new CTessaraPageItem();
        item->m_name = name;
        item->m_pageId = ++lastPageId;
        item->m_folder = folder;
        item->m_page.m_document = &document;
        item->m_page.m_pageItem = item;
        if (parent)
            parent->m_children.push_back(item);
        else
            document.m_pageItems.push_back(item);
        return item;
    }

    // Places the object on the page and gives it the ID text.
    template <typename T> T* Place(CTessaraPageItem* item, T* object, const wxString& name, int containerId = -1)
    {
        document.AddObjectToPage(item, object, false);
        object->m_name = name;
        object->m_containerId = containerId;
        return object;
    }

    CTessaraDoc document;
    int lastPageId = 0;
};

// A view that shows one page and counts what objects ask of it.
struct CountingView : public CTessaraViewBase
{
    CTessaraPageItem* GetPageItem() const override { return pageItem; }
    bool IsBatchUpdate() const override { return batch; }
    void RefreshObject(CTessaraObject*) override { ++refreshes; }
    void UpdateAfterResize() override { ++resizes; }
    void ApplyStyleToBreakpoints(CTessaraObject*, const CTessaraStyle& before) override
    {
        ++styleCarries;
        styleBefore = before;
    }
    void OnDraw(wxDC*) override {}

    CTessaraPageItem* pageItem = nullptr;
    bool batch = false;
    int refreshes = 0;
    int resizes = 0;
    int styleCarries = 0;
    CTessaraStyle styleBefore;
};
