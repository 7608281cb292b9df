// Switching a page between its default layout and its breakpoints: the
// layout being left is stored into its record, the one entered is applied
// to the page and every object. Objects that the entered layout does not
// know are hidden there or, when the user asked for it, scaled from a
// neighbouring layout.
#include "core/AppContext.h"
#include "core/Geometry.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/TessaraObject.h"

#include <cmath>

namespace
{
const int kLadder[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  20,  22,  24,  26,  28, 32,
                       36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};

// The kinds that keep only their font values from a layout (their colours
// follow the jQuery UI theme in every layout).
struct ThemeKinds
{
    const wxClassInfo* responsiveMenu = FindObjectKind(wxS("CWebResponsiveMenu"));
    const wxClassInfo* button = FindObjectKind(wxS("CWebjQueryButton"));
    std::vector<const wxClassInfo*> fontOnly;
    std::vector<const wxClassInfo*> withMargins;

    ThemeKinds()
    {
        for (const char* name :
             {"CWebjQueryMenu", "CWebjQueryDatePicker", "CWebjQueryTabs", "CWebjQueryDialog", "CWebjQueryProgressbar",
              "CWebjQuerySpinner", "CWebjQuerySlider", "CWebjQueryButton", "CWebCssMenu", "CWebResponsiveMenu"})
            fontOnly.push_back(FindObjectKind(wxString::FromAscii(name)));
        for (const char* name : {"CWebjQueryDialog", "CWebjQueryButton", "CWebjQueryDatePicker",
                                 "CWebjQueryProgressbar", "CWebjQuerySlider", "CWebjQuerySpinner", "CWebjQueryTabs"})
            withMargins.push_back(FindObjectKind(wxString::FromAscii(name)));
    }

    static bool Any(const wxObject* object, const std::vector<const wxClassInfo*>& kinds)
    {
        for (const wxClassInfo* kind : kinds)
            if (IsObjectOfKind(object, kind))
                return true;
        return false;
    }
};

const ThemeKinds& GetThemeKinds()
{
    static const ThemeKinds kinds;
    return kinds;
}

// The kinds whose style font size is scaled with the layout.
const std::vector<const wxClassInfo*>& GetScaledFontKinds()
{
    static const std::vector<const wxClassInfo*> kinds = []
    {
        std::vector<const wxClassInfo*> list;
        for (const char* name : {"CWebHeading",
                                 "CWebEditbox",
                                 "CWebTextArea",
                                 "CWebCombobox",
                                 "CWebFileUpload",
                                 "CWebButton",
                                 "CWebFlipSwitch",
                                 "CWebBreadcrumb",
                                 "CWebCssMenu",
                                 "CWebGoMenu",
                                 "CWebMegaMenu",
                                 "CWebMenuBar",
                                 "CWebOverlayMenu",
                                 "CWebPagination",
                                 "CWebSlideMenu",
                                 "CWebTabMenu",
                                 "CWebTextMenu",
                                 "CWebFloatingText",
                                 "CWebjQueryTabs",
                                 "CWebProtectLogin",
                                 "CWebProtectLoginName",
                                 "CWebProtectLogout",
                                 "CWebProtectPasswordRecovery",
                                 "CWebProtectSignup",
                                 "CWebSearch"})
            list.push_back(FindObjectKind(wxString::FromAscii(name)));
        return list;
    }();
    return kinds;
}

int AtLeastMinimum(int size)
{
    const int minimum = CAppContext::Get().GetMinimumFontSize();
    return size < minimum ? minimum : size;
}
} // namespace

int FontSizeLadderDown(int size)
{
    if (size < kLadder[0])
        return size;
    int result = kLadder[0];
    for (int step : kLadder)
        if (step <= size)
            result = step;
    return result;
}

int FontSizeLadderUp(int size)
{
    if (size <= kLadder[0])
        return kLadder[0];
    for (int step : kLadder)
        if (step >= size)
            return step;
    return size;
}

void CopyGuideLines(CGuideLineArray& destination, const CGuideLineArray& source)
{
    for (size_t i = 0; i < source.GetCount(); ++i)
        destination.Add(source[i]);
}

int CTessaraPage::GetActiveBreakpointWidth(int& orientation) const
{
    if (m_activeBreakpoint < 0 || m_activeBreakpoint >= static_cast<int>(m_breakpoints.GetCount()))
        return -1;
    orientation = m_breakpoints[m_activeBreakpoint].m_orientation;
    return m_breakpoints[m_activeBreakpoint].m_deviceWidth;
}

int CTessaraPage::FindBreakpoint(int deviceWidth, int orientation) const
{
    for (size_t i = 0; i < m_breakpoints.GetCount(); ++i)
        if (m_breakpoints[i].m_deviceWidth == deviceWidth && m_breakpoints[i].m_orientation == orientation)
            return static_cast<int>(i);
    return -1;
}

void CTessaraPage::StoreLayout(CBreakPoint& record)
{
    record.Clear();
    record.m_pageWidth = m_width;
    record.m_pageHeight = m_height;
    CopyGuideLines(record.m_guideLines, m_guideLines);
    record.m_style = m_style;
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
    {
        const CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        record.AddState(object->m_id, object->m_visible, object->m_rect, object->m_style);
    }
}

void CTessaraPage::StoreDefaultLayout()
{
    StoreLayout(m_defaultLayout);
}

void CTessaraPage::SelectBreakpoint(int index, bool refreshBackground, bool allowScaling, bool skipStoreDefault)
{
    const int count = static_cast<int>(m_breakpoints.GetCount());
    if (index == m_activeBreakpoint || index >= count || index < -1)
        return;

    if (m_activeBreakpoint == -1)
    {
        if (!skipStoreDefault)
            StoreDefaultLayout();
    }
    else if (m_activeBreakpoint < count)
        StoreLayout(m_breakpoints[m_activeBreakpoint]);

    CAppContext& context = CAppContext::Get();
    const bool scaleSetting = context.GetScaleNewObjects();
    if (!allowScaling)
        context.SetScaleNewObjects(false);

    if (index == -1)
    {
        RestoreDefaultLayout(refreshBackground);
        m_activeBreakpoint = -1;
    }
    else
    {
        CBreakPoint& entered = m_breakpoints[index];
        if (entered.m_pageWidth != 0)
            m_width = entered.m_pageWidth;
        if (entered.m_pageHeight != 0)
            m_height = entered.m_pageHeight;
        for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
            ApplyLayoutToObject(static_cast<CTessaraObject*>(node->GetData()), entered, index);
        if (entered.m_pageHeight != 0)
            m_height = entered.m_pageHeight;
        m_guideLines.Clear();
        CopyGuideLines(m_guideLines, entered.m_guideLines);
        // A style that was never stored takes the default layout's, keeping
        // the breakpoint's own font size.
        if (!entered.m_style.BackgroundColor[0].IsOk())
        {
            const int fontSize = entered.m_style.FontSize;
            entered.m_style = m_defaultLayout.m_style;
            entered.m_style.FontSize = fontSize;
        }
        m_style = entered.m_style;
        if (refreshBackground)
            context.ReloadPageBackground();
        m_activeBreakpoint = index;
    }

    // Hook: the document's rich-text style sheet follows the layout shown
    // once the document offers UpdateTextStyleSheet.
    context.SetScaleNewObjects(scaleSetting);
}

void CTessaraPage::RestoreDefaultLayout(bool refreshBackground)
{
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
        ApplyLayoutToObject(static_cast<CTessaraObject*>(node->GetData()), m_defaultLayout, -1);
    if (m_defaultLayout.m_pageWidth != 0)
        m_width = m_defaultLayout.m_pageWidth;
    if (m_defaultLayout.m_pageHeight != 0)
        m_height = m_defaultLayout.m_pageHeight;
    m_guideLines.Clear();
    CopyGuideLines(m_guideLines, m_defaultLayout.m_guideLines);
    m_style = m_defaultLayout.m_style;
    if (refreshBackground)
        CAppContext::Get().ReloadPageBackground();
}

void CTessaraPage::ApplyLayoutToObject(CTessaraObject* object, CBreakPoint& record, int entering)
{
    const CTessaraStyle before = object->m_style;
    const bool useDefault = entering != -1;
    const int deviceWidth = entering == -1 ? -1 : record.m_deviceWidth;
    const int orientation = entering == -1 ? 0 : record.m_orientation;
    static const wxClassInfo* embeddedPage = FindObjectKind(wxS("CWebEmbeddedPage"));
    static const wxClassInfo* masterPage = FindObjectKind(wxS("CWebMasterPage"));
    const ThemeKinds& themeKinds = GetThemeKinds();

    // Lines, polygons, merged objects and the panel menu get rows of their
    // own here once those kinds exist; until then the last row covers them.
    if (entering != -1 && IsObjectOfKind(object, embeddedPage))
    {
        // The embedded page re-synchronises its page with the layout of its
        // host while the host names the entered breakpoint.
        const int active = m_activeBreakpoint;
        m_activeBreakpoint = entering;
        record.GetState(object->m_id, object->m_visible, object->m_rect, object->m_style);
        object->SetRect(object->m_rect, object->m_view);
        m_activeBreakpoint = active;
        if (IsObjectOfKind(object, masterPage))
            object->m_visible = true;
    }
    else if (ThemeKinds::Any(object, themeKinds.fontOnly))
    {
        CTessaraStyle layout = object->m_style;
        if (!record.GetState(object->m_id, object->m_visible, object->m_rect, layout))
            ScaleNewObject(object, record.m_pageWidth, useDefault);
        CTessaraStyle& style = object->m_style;
        style.FontSize = layout.FontSize;
        style.Bold = layout.Bold;
        style.Italic = layout.Italic;
        style.FontSize2 = layout.FontSize2;
        if (IsObjectOfKind(object, themeKinds.responsiveMenu))
            style.AuxValue[2] = layout.AuxValue[2];
        else if (ThemeKinds::Any(object, themeKinds.withMargins))
        {
            style.MarginTop = layout.MarginTop;
            style.MarginRight = layout.MarginRight;
            style.MarginBottom = layout.MarginBottom;
            style.MarginLeft = layout.MarginLeft;
            if (IsObjectOfKind(object, themeKinds.button))
            {
                style.PaddingTop = layout.PaddingTop;
                style.PaddingRight = layout.PaddingRight;
                style.PaddingBottom = layout.PaddingBottom;
                style.PaddingLeft = layout.PaddingLeft;
            }
        }
    }
    else
    {
        if (!record.GetState(object->m_id, object->m_visible, object->m_rect, object->m_style))
            ScaleNewObject(object, record.m_pageWidth, useDefault);
        if (entering == -1 && IsObjectOfKind(object, masterPage))
            object->m_visible = true;
    }

    // The font family never changes with the layout.
    object->m_style.FontName = before.FontName;
    object->m_needsRebuild = true;
    object->ClearShadowCache();
    if (object->m_style.BackgroundImage[0] != before.BackgroundImage[0] ||
        object->m_style.Texture[0] != before.Texture[0])
        object->Invalidate();
    object->SetBreakpoint(deviceWidth, orientation);
    object->ApplyTheme();
}

CBreakPoint* CTessaraPage::FindScaleSource(int objectId, int width, bool useDefault)
{
    CBreakPoint* wider = nullptr;
    CBreakPoint* narrower = nullptr;
    for (size_t i = 0; i < m_breakpoints.GetCount(); ++i)
    {
        CBreakPoint& candidate = m_breakpoints[i];
        if (candidate.m_deviceWidth == width || !candidate.HasStateRect(objectId))
            continue;
        if (candidate.m_deviceWidth > width)
        {
            if (!wider || candidate.m_deviceWidth < wider->m_deviceWidth)
                wider = &candidate;
        }
        else if (!narrower || candidate.m_deviceWidth > narrower->m_deviceWidth)
            narrower = &candidate;
    }
    if (wider)
        return wider;
    if (narrower)
        return narrower;
    if (useDefault && m_defaultLayout.HasStateRect(objectId))
        return &m_defaultLayout;
    return nullptr;
}

bool CTessaraPage::ScaleNewObject(CTessaraObject* object, int width, bool useDefault)
{
    if (!CAppContext::Get().GetScaleNewObjects())
        return false;
    CBreakPoint* source = FindScaleSource(object->m_id, width, useDefault);
    if (!source || source->m_pageWidth == 0 || width == 0)
        return false;
    const float factor = static_cast<float>(width) / static_cast<float>(source->m_pageWidth);
    source->GetState(object->m_id, object->m_visible, object->m_rect, object->m_style);

    // Text objects scale their size only with "Responsive Fonts", which
    // they do not offer yet.
    static const wxClassInfo* text = FindObjectKind(wxS("CWebText"));
    const bool scalesSize = object->ScalesWithBreakpoint() && !IsObjectOfKind(object, text);
    wxRect& rect = object->m_rect;
    rect.x = static_cast<int>(rect.x * factor);
    rect.y = static_cast<int>(rect.y * factor);
    if (scalesSize)
    {
        rect.width = static_cast<int>(rect.width * factor);
        rect.height = static_cast<int>(rect.height * factor);
    }

    for (const wxClassInfo* kind : GetScaledFontKinds())
        if (IsObjectOfKind(object, kind))
        {
            object->m_style.FontSize = AtLeastMinimum(
                FontSizeLadderUp(static_cast<int>(Round(static_cast<double>(factor * object->m_style.FontSize)))));
            break;
        }
    // Text with "Responsive Fonts" and the card's items join here once
    // those kinds keep per-layout font sizes.
    return true;
}
