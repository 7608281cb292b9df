// The badge: a small label attached to another object of the page, which it
// names by that object's ID text.
#pragma once

#include "objects/TessaraObject.h"

class CWebBadge : public CTessaraObject
{
public:
    CWebBadge();
    explicit CWebBadge(const wxRect& rect);

    // ID text of the object the badge follows.
    wxString m_target;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebBadge);
};
