// The rich-text object. Its HTML carries no wrapper of its own: the id sits
// on the element that the page generator (or, inside layout and flex
// containers, the text itself) puts around it.
#pragma once

#include "objects/TessaraObject.h"

#include <wx/richtext/richtextbuffer.h> // added by I1

class CWebText : public CTessaraObject
{
public:
    CWebText();
    explicit CWebText(const wxRect& rect);

    bool HasWrapper() override { return false; }

    // --- added by I1: rich text filled by the HTML page import
    // (WebTextImport.cpp).
    // Replaces the object's rich text by the text as plain text (every line
    // end starts a paragraph) in the page's default font and text colour.
    // Builds fonts and reads system colours: main thread only.
    static void ImportHtml(CWebText* object, const wxString& text, CTessaraDoc* document,
                           CTessaraPageItem* pageItem);
    // Lays the rich text out for the width and keeps the height, with the
    // top and bottom padding, in m_ContentHeight. Returns that height, with
    // the left and right padding (at least 2) as width.
    virtual wxSize GetTextHeight(wxDC& dc, int width);
    wxRichTextBuffer m_Buffer;
    int m_ContentHeight = 0;
    // --- end of I1's additions.
    // --- added by C1: read by the per-breakpoint CSS.
    // "Overflow": 0 none, 1 hidden, 2 scroll, 3 auto.
    int m_Overflow = 0;
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebText);
};
