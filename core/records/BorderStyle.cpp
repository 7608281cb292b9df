#include "core/records/BorderStyle.h"

#include "core/records/Border.h"
#include "core/wxSerialize.h"

wxString GetBorderStyleName(int style)
{
    static const char* const names[] = {"none",   "dotted", "dashed", "solid", "double",
                                        "groove", "ridge",  "inset",  "outset"};
    if (style < 0 || style >= int(sizeof(names) / sizeof(names[0])))
        return wxS("none");
    return wxString::FromAscii(names[style]);
}

CBorderStyle::CBorderStyle() = default;

CBorderStyle::~CBorderStyle() = default;

void CBorderStyle::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << BorderWidth << BorderStyle << BorderRadius;
        SerializeColor(archive, BorderColor);
        archive << BorderAlpha;
        for (int side = 0; side < 4; ++side)
        {
            archive << SideWidth[side];
            SerializeColor(archive, SideColor[side]);
            archive << SideAlpha[side] << SideStyle[side] << SideRadius[side];
        }
        return;
    }

    archive >> BorderWidth >> BorderStyle >> BorderRadius;
    SerializeColor(archive, BorderColor);
    archive >> BorderAlpha;
    for (int side = 0; side < 4; ++side)
    {
        archive >> SideWidth[side];
        SerializeColor(archive, SideColor[side]);
        archive >> SideAlpha[side] >> SideStyle[side] >> SideRadius[side];
    }
}

void CBorderStyle::FillBorder(CBorder& border) const
{
    enum
    {
        Left,
        Top,
        Right,
        Bottom
    };
    if (BorderStyle == 9)
    {
        border.SetWidths(SideWidth[Top], SideWidth[Right], SideWidth[Bottom], SideWidth[Left]);
        border.SetStyles(SideStyle[Top], SideStyle[Right], SideStyle[Bottom], SideStyle[Left]);
        border.SetRadii(SideRadius[Top], SideRadius[Right], SideRadius[Bottom], SideRadius[Left]);
        border.SetColors(SideColor[Top], SideColor[Right], SideColor[Bottom], SideColor[Left]);
        border.SetAlphas(SideAlpha[Top], SideAlpha[Right], SideAlpha[Bottom], SideAlpha[Left]);
        return;
    }
    border.SetWidth(BorderWidth);
    border.SetStyle(BorderStyle);
    border.SetColor(BorderColor);
    border.SetRadius(BorderRadius);
    border.SetAlpha(BorderAlpha);
}
