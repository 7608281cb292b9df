#include "core/records/ResponsiveStyle.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CResponsiveStyle, CStyle);

CResponsiveStyle::CResponsiveStyle() = default;

CResponsiveStyle::CResponsiveStyle(const CResponsiveStyle& other)
    : CStyle(), BreakpointWidth(other.BreakpointWidth), Orientation(other.Orientation)
{
    CStyle::operator=(other);
}

CResponsiveStyle::CResponsiveStyle(const CStyle& style)
{
    CStyle::operator=(style);
}

CResponsiveStyle& CResponsiveStyle::operator=(const CResponsiveStyle& other)
{
    if (this != &other)
    {
        CStyle::operator=(other);
        BreakpointWidth = other.BreakpointWidth;
        Orientation = other.Orientation;
    }
    return *this;
}

CResponsiveStyle::~CResponsiveStyle() = default;

bool CResponsiveStyle::Serialize(wxSerialize& archive)
{
    SerializeStyle(archive, true);
    if (archive.IsStoring())
        archive << BreakpointWidth << Orientation;
    else
        archive >> BreakpointWidth >> Orientation;
    return archive.IsOk();
}

CResponsiveStyle* wxObjectArrayTraitsForCResponsiveStyleArray::Clone(const CResponsiveStyle& item)
{
    return new CResponsiveStyle(item);
}

void wxObjectArrayTraitsForCResponsiveStyleArray::Free(CResponsiveStyle* item)
{
    delete item;
}
