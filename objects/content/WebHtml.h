// The raw HTML object: code of the user's own, placed in a positioned
// element, inserted at another point of the page, or written as CSS.
#pragma once

#include "objects/TessaraObject.h"

class CWebHtml : public CTessaraObject
{
public:
    CWebHtml();
    explicit CWebHtml(const wxRect& rect);

    wxString GetTypeName() override { return wxS("Html"); }
    int GetType() override { return 15; }
    // Type 1 writes its own positioned element.
    bool HasWrapper() override { return false; }

    // "Type": 0 Do not use <div>, 1 Use <div> to set position and size of
    // the HTML, 2 Start of Page, 3 Between <head></head> tags, 4 Inside <body>
    // tag, 5 After <body> tag, 6 Before </body>, 7 End of page, 8 Inside
    // <html> tag, 9 CSS in media query, 10 ondocumentready (jQuery).
    int m_type = 1;
    wxString m_html;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebHtml);
};
