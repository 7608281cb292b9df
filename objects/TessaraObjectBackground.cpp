// Background, border and corner-radius declarations of the page-object base.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/records/BorderStyle.h"
#include "core/records/GradientColor.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"

namespace
{
const wxString kEnd = wxS(";\r\n");

// The repeat that a gradient picture of each gradient style is written with.
const int kGradientPictureRepeat[] = {1, 3, 2, 3, 1, 3, 2, 3, 1, 1, 2, 2, 3, 3, 3, 3, 3,
                                      3, 3, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

wxString RepeatKeyword(int repeat)
{
    static const char* const keywords[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"};
    return repeat >= 0 && repeat < 6 ? wxString(keywords[repeat]) : wxString();
}

// The solid colour declarations: the hexadecimal form, and the rgba form
// as well when the colour is not opaque.
wxString SolidColourCss(const wxColour& colour, bool hexWithAlpha)
{
    const int alpha = colour.IsOk() ? colour.Alpha() : 255;
    wxString css;
    if (alpha == 255 || hexWithAlpha)
        css += wxS("   background-color: ") + ColorToHex(colour) + kEnd;
    if (alpha != 255)
        css += wxS("   background-color: ") + ColorToRgba(colour, alpha) + kEnd;
    return css;
}
} // namespace

wxString CTessaraObject::GetBackgroundImageName(const wxString& nameSuffix)
{
    wxString name = (m_pageItem ? m_pageItem->m_name : wxString()) + wxS("_") + m_name + wxS("_bkgrnd.png");
    if (!nameSuffix.empty())
        name.Replace(wxS("_bkgrnd.png"), wxS("_bkgrnd") + nameSuffix + wxS(".png"));
    return name;
}

wxString CTessaraObject::GetBackgroundCss(const wxString& nameSuffix)
{
    const CTessaraStyle& s = m_style;
    const int mode = s.BackgroundMode[0];
    const wxColour& colour = s.BackgroundColor[0];

    wxString css;
    if (m_backgroundClip == 1)
        css += wxS("   background-clip: padding-box") + kEnd;

    const bool cssGradients = !m_document || m_document->UseCSS3Gradients;
    if (cssGradients && (mode == 3 || mode == 4))
    {
        css += wxS("   background-color: ") + ColorToHex(colour) + kEnd;
        if (mode == 4)
        {
            if (const CGradientColor* gradient = CAppContext::Get().FindGradient(s.GradientName[0]))
                css += gradient->GetCss(s.GradientStyle[0]);
        }
        else
        {
            CGradientColor gradient;
            gradient.AddColor(colour, 255, 0, 0.0, 0.0);
            gradient.AddColor(s.GradientColor[0], 255, 0, 1.0, 0.0);
            css += gradient.GetCss(s.GradientStyle[0]);
        }
        return css;
    }
    if (mode == 2)
        return css + wxS("   background-color: transparent") + kEnd + wxS("   background-image: none") + kEnd;
    if (mode == 0)
        return css + SolidColourCss(colour, true) + wxS("   background-image: none") + kEnd;

    css += m_backgroundOverlay == 1 ? SolidColourCss(colour, false) : wxS("   background-color: transparent") + kEnd;

    wxString image;
    int repeat = s.BackgroundRepeat[0];
    int hAlign = s.BackgroundHAlign[0];
    int vAlign = s.BackgroundVAlign[0];
    if (mode == 1 || mode == 5)
        image = s.BackgroundImage[0];
    else if (mode == 3 || mode == 4)
    {
        image = GetBackgroundImageName(nameSuffix);
        const int style = s.GradientStyle[0];
        repeat = style >= 0 && style < 34 ? kGradientPictureRepeat[style] : 0;
        hAlign = 0;
        vAlign = 0;
    }
    if (image.empty())
        return css;

    wxString url;
    if (IsHttpUrl(image))
        url = image;
    else
    {
        const bool external = m_document && m_document->ExternalStyleSheet;
        if (external && !CAppContext::Get().GetPublishFolder(wxS("x.css"), this).empty())
            url += wxS("../");
        const wxString folder = GetPublishSubFolder(image);
        if (!folder.empty())
            url += folder + wxS("/");
        url += UrlEncode(GetFileName(image));
    }
    css += wxS("   background-image: url('") + url + wxS("')") + kEnd;

    static const char* const horizontal[] = {"left ", "center ", "right "};
    static const char* const vertical[] = {"top", "center", "bottom"};
    css += wxS("   background-repeat: ") + RepeatKeyword(repeat) + kEnd + wxS("   background-position: ");
    if (hAlign >= 0 && hAlign < 3)
        css += horizontal[hAlign];
    if (vAlign >= 0 && vAlign < 3)
        css += vertical[vAlign];
    if (m_backgroundPositionPriority)
        css += wxS(" !important");
    css += kEnd;

    const wxString& size = s.BackgroundSize[0];
    if (size.empty())
        return css;
    if (size == wxS("universal-parallax"))
    {
        css += wxS("   position: fixed;\r\n   top: 0;\r\n   transform: translate3d(0, 0, 0);\r\n");
        css += wxS("   transform-style: preserve-3d;\r\n   width: 100%;\r\n");
        css += wxS(
            "   background-position: center;\r\n   background-repeat: no-repeat;\r\n   background-size: cover;\r\n");
        return css;
    }
    if (size == wxS("parallax"))
        css += wxS("   background-attachment: fixed;\r\n   background-position: 50% 0;\r\n");
    else if (size == wxS("fixed"))
        css += wxS("   background-attachment: fixed;\r\n");
    const bool cover = size == wxS("parallax") || size == wxS("fixed") || size == wxS("overlay");
    css += wxS("   background-size: ") + (cover ? wxString(wxS("cover")) : size) + kEnd;
    return css;
}

wxString CTessaraObject::GetBorderCss()
{
    const wxColour& colour = m_style.BorderColor[0];
    if (!colour.IsOk())
        return wxString();
    return wxString::Format(wxS("   border: %dpx %s "), m_borderWidth, GetBorderStyleName(m_borderStyle)) +
           ColorToHex(colour) + kEnd;
}

wxString CTessaraObject::GetBorderRadiusCss()
{
    if (m_borderRadius == 0)
        return wxString();
    if (m_borderRadius == 500)
        return wxS("   border-radius: 50%") + kEnd;
    return wxString::Format(wxS("   border-radius: %dpx"), m_borderRadius) + kEnd;
}
