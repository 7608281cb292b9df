// The inline frame object: another page or site shown inside the page in an
// iframe element.
#pragma once

#include "objects/TessaraObject.h"

class CWebInlineFrame : public CTessaraObject
{
public:
    CWebInlineFrame();
    explicit CWebInlineFrame(const wxRect& rect);

    wxString GetTypeName() override { return wxS("InlineFrame"); }
    int GetType() override { return 17; }

    // "URL": the address shown in the frame.
    wxString m_url;
    // "Name": the frame's name attribute, a target for links.
    wxString m_frameName;

private:
    wxDECLARE_DYNAMIC_CLASS(CWebInlineFrame);
};
