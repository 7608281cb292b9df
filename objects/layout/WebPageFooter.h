// The page footer: the page header's band along the bottom edge of the page.
#pragma once

#include "objects/layout/WebPageHeader.h"

class CWebPageFooter : public CWebPageHeader
{
public:
    CWebPageFooter();
    explicit CWebPageFooter(const wxRect& rect);

    wxString GetTypeName() override { return wxS("PageFooter"); }
    int GetType() override { return 80; }

private:
    wxDECLARE_DYNAMIC_CLASS(CWebPageFooter);
};
