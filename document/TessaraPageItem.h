// A node of the document's pages tree: a page, a folder or an external file.
// Every item carries a page, so that folders and external files go through
// the same code as pages.
#pragma once

#include "document/TessaraPage.h"

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class CTessaraPageItem : public wxObject
{
public:
    CTessaraPageItem();
    // Deletes the sub-items first, then the page.
    ~CTessaraPageItem() override;

    CTessaraPageItem(const CTessaraPageItem&) = delete;
    CTessaraPageItem& operator=(const CTessaraPageItem&) = delete;

    // Owned sub-items, in Site Manager order.
    std::vector<CTessaraPageItem*> m_children;
    // The item's page; empty in folders and external files.
    CTessaraPage m_page;
    // The name in the Site Manager; for a page also its file name without
    // extension.
    wxString m_name;
    // Unique in the document, 0 or more; the number of "smartlink://page%05d".
    int m_pageId = 0;
    bool m_folder = false;
    bool m_externalFile = false;
    // Full path of an external file.
    wxString m_externalPath;
    // Links to the page are written without the page's extension.
    bool m_linkWithoutExtension = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CTessaraPageItem);
};
