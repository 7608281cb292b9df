// A responsive variant of a named style: the style's values at one page
// breakpoint, identified by the breakpoint's width and orientation. A
// variant carries its parent's name and has no variants of its own.
#pragma once

#include "core/records/Style.h"

class CResponsiveStyle : public CStyle
{
public:
    CResponsiveStyle();
    CResponsiveStyle(const CResponsiveStyle& other);
    // The style part of a style (its variants are not copied).
    explicit CResponsiveStyle(const CStyle& style);
    CResponsiveStyle& operator=(const CResponsiveStyle& other);
    using CStyle::operator=;
    ~CResponsiveStyle() override;

    // The style's record followed by the breakpoint width and orientation.
    bool Serialize(wxSerialize& archive) override;

    // Width of the page breakpoint the variant belongs to.
    int BreakpointWidth = 0;
    // 0 none, 1 landscape, 2 portrait.
    int Orientation = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CResponsiveStyle);
};
