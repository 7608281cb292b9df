// An object that shows another page of the site inside the current one (an
// embedded page, or a master page). Lookups by ID search the objects of the
// page it shows.
#pragma once

#include "objects/TessaraObject.h"

class CWebEmbeddedPage : public CTessaraObject
{
public:
    CWebEmbeddedPage();
    explicit CWebEmbeddedPage(const wxRect& rect);

    // The page item that the object shows; null without a document or when
    // the page does not exist.
    CTessaraPageItem* GetEmbeddedPage() const;

    // The page shown, as "smartlink://page" followed by five digits.
    wxString m_page;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebEmbeddedPage);
};
