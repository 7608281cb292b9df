// The shape object: a vector outline drawn from a design box into the
// object's rectangle. Base of the clip-art object.
#pragma once

#include "objects/TessaraObject.h"

#include <wx/graphics.h>

class CWebShape : public CTessaraObject
{
public:
    CWebShape();
    explicit CWebShape(const wxRect& rect);

    wxString GetTypeName() override { return wxS("Shape"); }
    int GetType() override { return 4; }

    // Selects a shape type (0 the rectangle) and rebuilds the outline.
    virtual void SetShapeType(int type);
    // Builds the outline path and the design box of the current shape type
    // from the shape catalogue (blobs from type 1000 on). Until the
    // catalogue is part of the program the outline stays empty.
    void BuildOutline();

    // The outline in design-box coordinates; null until built.
    const wxGraphicsPath& GetOutlinePath() const { return m_outlinePath; }

    int m_shapeType = 0;
    wxGraphicsPath m_outlinePath;
    // Size of the box in which the outline is drawn.
    int m_designWidth = 100;
    int m_designHeight = 100;

    // --- added by STYLE1: drawing of the rectangle shapes that render
    // background pictures (WebShapeDraw.cpp).
    // Fills the outline (shape type 1 a rectangle rounded by the corner
    // radius, any other type the rectangle) laid into the rectangle with the
    // fill type, then strokes the border inside it.
    void DrawShape(wxGraphicsContext* gc, const wxRect& rect);
    // 0 solid colour, 1 two-colour gradient, 2 image, 3 hatch pattern (the
    // pattern index in the background colour on the gradient colour), 4
    // multi-colour gradient, 5 and above no fill. The values are those of
    // state 0 of the embedded style.
    int m_fillType = 0;
    // Border pen: 0 solid, 1 dashed, 2 dotted.
    int m_penStyle = 0;
    // --- end STYLE1

private:
    wxDECLARE_DYNAMIC_CLASS(CWebShape);
};
