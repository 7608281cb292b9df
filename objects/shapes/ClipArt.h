// One clip-art glyph as a small value record: the icon library or icon font
// it comes from, the glyph, the glyph's outline as points with one type per
// point, and an anchor text. The clip-art object, the morphing icon, the
// clip-art picker and card items keep one each; the record only stores and
// copies, those who draw it build their own path from it.
//
// Points lie in a 1000 x 1000 design box, y growing downwards. Point types:
// 0 move to, 1 line to, 2 quadratic curve (two entries: control, end),
// 3 cubic curve (three entries: control, control, end); any other value
// closes the current contour. The built-in libraries "Blobs" and "Shapes"
// take their outline from the shape catalogue and normally carry no points.
#pragma once

#include <wx/gdicmn.h>
#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

class CClipArt : public wxObject
{
public:
    // Library "Wingdings", glyph 0, no points, no anchor.
    CClipArt();
    CClipArt(const CClipArt& other);
    CClipArt& operator=(const CClipArt& other);
    ~CClipArt() override;

    // A new heap copy, for owners of lists of records.
    CClipArt* Clone() const;
    // The copy behind the copy constructor and assignment.
    void CopyFrom(const CClipArt& source);
    // Drops the points and their types; library, glyph and anchor stay.
    void ClearPoints();

    // Reads or writes the record: library, glyph, point count, each point
    // followed by its type, anchor. There is no version gate. Reading never
    // sizes anything by the stored count: points are taken one by one while
    // the archive delivers them, so a damaged count cannot allocate more
    // than the archive holds. Returns whether the archive is still OK.
    virtual bool Serialize(wxSerialize& archive);

    int GetPointCount() const { return static_cast<int>(m_points.size()); }

    // The library or font name: "Font Awesome", "Material Icons", "Blobs",
    // "Shapes" or the name of an icon font.
    wxString m_fontName;
    // The glyph's character code; for "Blobs" and "Shapes" the number of
    // the built-in shape.
    int m_glyphCode = 0;
    // The outline; both lists always have the same length.
    std::vector<wxPoint> m_points;
    std::vector<int> m_pointTypes;
    // ID of a page object (decimal text) a morphing shape is tied to.
    wxString m_anchor;

private:
    wxDECLARE_DYNAMIC_CLASS(CClipArt);
};
