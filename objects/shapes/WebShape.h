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

private:
    wxDECLARE_DYNAMIC_CLASS(CWebShape);
};
