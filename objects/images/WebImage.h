// The image object: one picture file (a local file or an http(s) address)
// shown on the page, with its alternate text and its own link.
#pragma once

#include "objects/TessaraObject.h"

class CWebImage : public CTessaraObject
{
public:
    CWebImage();
    explicit CWebImage(const wxRect& rect);

    wxString GetTypeName() override { return wxS("Image"); }
    int GetType() override { return 3; }

    // "Filename": the path or http(s) address of the picture.
    wxString m_fileName;
    // "Description": the alternate text.
    wxString m_altText;

    // --- added by C1: the position correction of the per-breakpoint CSS.
    // When one of the image's own offset options is set: two reference
    // points, computed for the rectangle the image has at a breakpoint,
    // whose difference moves its left and top there. False when none is set.
    virtual bool GetOffsetReferencePoints(const wxRect& rect, wxPoint& from, wxPoint& to) { return false; }
    // --- end of C1's additions.

private:
    wxDECLARE_DYNAMIC_CLASS(CWebImage);
};
