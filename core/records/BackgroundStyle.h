// One background kept on its own, outside a full object style: the fills of
// shape dividers, layout-grid columns and cells, card items, carousel slides
// and the menu bar. Mode, repeat and alignment numbers are those of
// CTessaraStyle.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CTessaraStyle;
class wxSerialize;

class CBackgroundStyle
{
public:
    CBackgroundStyle();
    CBackgroundStyle(const CBackgroundStyle&) = default;
    CBackgroundStyle& operator=(const CBackgroundStyle&) = default;
    virtual ~CBackgroundStyle();

    // Copies the background values of state n of the style (colour, image,
    // mode, repeat, alignment, alpha, size, gradient, texture, pattern).
    // AuxMode and AuxText are left as they are; nothing changes for an n
    // outside 0 to 4.
    void FromStyleState(const CTessaraStyle& style, int n);

    // Reads or writes the record in the owner's archive. Writing always
    // writes every item; reading takes AuxMode from file version 580 and
    // AuxText from 980.
    void Serialize(wxSerialize& archive);

    // 0 solid, 1 image, 2 transparent, 3 gradient, 4 multi-colour gradient,
    // 5 video, 6 texture.
    int BackgroundMode = 2;
    // Its alpha mirrors BackgroundAlpha.
    wxColour BackgroundColor = wxColour(255, 255, 255, 255);
    wxColour GradientColor = wxColour(255, 255, 255, 255);
    int BackgroundAlpha = 255;
    int GradientAlpha = 255;
    int GradientStyle = 0;
    int PatternStyle = 0;
    wxString GradientName;
    wxString Texture;
    // Image file path; the video URL in mode 5.
    wxString BackgroundImage;
    int BackgroundRepeat = 0;
    int BackgroundHAlign = 0;
    int BackgroundVAlign = 0;
    wxString BackgroundSize;
    // Kept for the owner.
    int AuxMode = 0;
    wxString AuxText;
};
