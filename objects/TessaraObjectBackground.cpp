// The background of a page object: its declarations (state 0 and any style
// state), its painting on the canvas, and the small output services of the
// same family (style names, links written to the output, objects found by id
// during output). Border and radius declarations: TessaraObjectBorderCss.cpp.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"
#include "core/records/GradientColor.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/BackgroundPainter.h"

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
        const bool external = m_document ? m_document->ExternalStyleSheet : CAppContext::Get().GetExternalStyleSheet();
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
    else if (PageHasBreakpoints())
        css += wxS("   background-attachment: scroll;\r\n");
    const bool cover = size == wxS("parallax") || size == wxS("fixed") || size == wxS("overlay");
    css += wxS("   background-size: ") + (cover ? wxString(wxS("cover")) : size) + kEnd;
    return css;
}

wxString CTessaraObject::GetStateBackgroundCss(int state, const wxString& idSuffix)
{
    // The state and the suffixed ID hold only for this call, whatever
    // happens while the declarations are written.
    struct Restore
    {
        CTessaraObject& object;
        const CTessaraStyle style;
        const wxString name;
        ~Restore()
        {
            object.m_style = style;
            object.m_name = name;
        }
    } restore{*this, m_style, m_name};
    m_style.ApplyState(state);
    m_name += idSuffix;
    return GetBackgroundCss(wxString());
}

bool CTessaraObject::PageHasBreakpoints()
{
    const CTessaraPage* page = GetPage();
    return page && page->m_breakpoints.GetCount() > 0;
}

void CTessaraObject::GetStyleNames(wxArrayString& names)
{
    if (!m_class.empty())
        AddUnique(names, m_class);
    CEventExArray events;
    GetEvents(events);
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventEx& event = events[i];
        if (event.m_Action == CEventEx::ActionSetClass || event.m_Action == CEventEx::ActionToggleClass)
            AddUnique(names, event.m_FileName);
    }
}

wxString CTessaraObject::ResolveLink(const wxString& link)
{
    const wxString fileToken = wxS("file://");
    const int start = link.Find(fileToken);
    if (start == wxNOT_FOUND)
        return ResolveSmartLinks(link);
    const int separator = link.Find('/', true);
    if (separator < start)
        return link;
    const wxString folderPart = link.Mid(size_t(start), size_t(separator - start + 1));
    const wxString subFolder = GetPublishSubFolder(GetLinkUrl(link));
    wxString result = link;
    result.Replace(folderPart, wxS("./") + (subFolder.empty() ? subFolder : AddTrailingSlash(subFolder)));
    return result;
}

CTessaraObject* CTessaraObject::FindObjectInScope(int id)
{
    if (!m_document)
        return nullptr;
    if (m_outputObjects)
    {
        // Objects of a master page carry their ids plus 25000 while they are
        // written.
        const int masterId = id + 25000;
        for (wxList::compatibility_iterator node = m_outputObjects->GetFirst(); node; node = node->GetNext())
        {
            CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
            if (object && (object->m_id == id || (object->m_id > 25000 && object->m_id == masterId)))
                return object;
        }
    }
    if (CTessaraObject* object = m_document->FindObjectById(m_pageItem, id))
        return object;
    if (m_document->m_currentPageItem && m_document->m_currentPageItem != m_pageItem)
        return m_document->FindObjectById(m_document->m_currentPageItem, id);
    return nullptr;
}

void CTessaraObject::DrawBackground(wxDC& dc, const wxRect& rect)
{
    const CTessaraStyle& s = m_style;
    m_backgroundBitmap =
        PaintBackground(dc, rect, s.BackgroundMode[0], s.BackgroundColor[0], s.GradientColor[0], s.GradientStyle[0], 0,
                        s.GradientName[0], m_borderWidth, s.BorderColor[0], m_borderStyle, m_borderRadius,
                        m_backgroundBitmap, s.BackgroundImage[0], s.BackgroundHAlign[0], s.BackgroundVAlign[0],
                        s.BackgroundRepeat[0], s.BackgroundSize[0], &m_backgroundCache, nullptr);
}
