// The clip-art object: a shape whose outline comes from a clip-art record
// (an icon-font glyph, a built-in blob or a built-in shape) instead of the
// shape catalogue. Other parts of the program build short-lived clip-art
// objects only to turn a record into an outline path.
#pragma once

#include "objects/shapes/ClipArt.h"
#include "objects/shapes/WebShape.h"

class CWebClipArt : public CWebShape
{
public:
    // Library "Font Awesome", glyph 0, shape type 20; the outline is built
    // by the first SetClipArt.
    CWebClipArt();
    explicit CWebClipArt(const wxRect& rect);

    wxString GetTypeName() override { return wxS("ClipArt"); }
    int GetType() override { return 103; }

    // Choosing another shape type does nothing for a clip art.
    void SetShapeType(int type) override {}

    // Replaces the record (points are kept only for libraries other than
    // "Blobs" and "Shapes", whose outline comes from the catalogue) and
    // rebuilds the outline.
    virtual void SetClipArt(const std::vector<wxPoint>& points, const std::vector<int>& types, const wxString& library,
                            int glyphCode);
    void SetClipArt(const CClipArt& clipArt);

    // Rebuilds the outline path and the shape type from the record.
    void RebuildOutline();

    CClipArt m_clipArt;

private:
    void InitClipArtDefaults();

    wxDECLARE_DYNAMIC_CLASS(CWebClipArt);
};
