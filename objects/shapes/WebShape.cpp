#include "objects/shapes/WebShape.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebShape, CTessaraObject);

CWebShape::CWebShape() = default;

CWebShape::CWebShape(const wxRect& rect) : CTessaraObject(rect) {}

void CWebShape::SetShapeType(int type)
{
    m_shapeType = type;
    BuildOutline();
}

void CWebShape::BuildOutline()
{
    m_outlinePath = wxGraphicsPath();
    const bool larger = m_shapeType >= 58 && m_shapeType < 1000;
    m_designWidth = larger ? 200 : 100;
    m_designHeight = larger ? 200 : 100;
}
