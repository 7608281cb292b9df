// What the base object writes for responsive layouts: the "@media" block of
// its simple per-breakpoint override (CBreakPointEasy), its style at one of
// the page's breakpoints and the comparison of its styles across them, and
// two small text operations of the per-breakpoint CSS.
#include "objects/ObjectBreakpointCss.h"

#include "core/CssWriters.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/records/BreakPoint.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraPage.h"
#include "objects/TessaraObject.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/text/WebText.h"

namespace
{
// Kinds of object families that are recognised by their registered names.
const wxChar* const kjQueryMenu = wxS("CWebjQueryMenu");
const wxChar* const kPhotoGallery = wxS("CWebPhotoGallery");
const wxChar* const kMembersForms[] = {wxS("CWebProtectChangePassword"), wxS("CWebProtectLogin"),
                                       wxS("CWebProtectPasswordRecovery"), wxS("CWebProtectSignup")};

bool IsKindNamed(const CTessaraObject& object, const wxChar* className)
{
    return IsObjectOfKind(&object, FindObjectKind(className));
}

template <typename T> bool IsKind(const CTessaraObject& object)
{
    return object.IsKindOf(wxCLASSINFO(T));
}

bool IsMembersForm(const CTessaraObject& object)
{
    for (const wxChar* name : kMembersForms)
        if (IsKindNamed(object, name))
            return true;
    return false;
}

// "   align-items: ...;\r\n" for the alignments 1 to 3; nothing for 0.
wxString AlignItems(int alignment)
{
    switch (alignment)
    {
    case 1:
        return wxS("   align-items: flex-start;\r\n");
    case 2:
        return wxS("   align-items: center;\r\n");
    case 3:
        return wxS("   align-items: flex-end;\r\n");
    default:
        return wxString();
    }
}

// The box rule of an alignment that applies to a selector of its own.
wxString BoxAlignment(const CTessaraObject& object, int alignment)
{
    if (IsKindNamed(object, kjQueryMenu))
    {
        if (alignment == 3)
            return wxS("   float: right;\r\n");
        if (alignment == 2)
            return wxS("   float: none;\r\n   display: flex;\r\n   flex-direction: row;\r\n"
                       "   justify-content: center;\r\n");
        return wxS("   float: left;\r\n");
    }
    if (IsKind<CWebLayoutGridPro>(object) || IsKind<CWebFlexGrid>(object) || IsKind<CWebFlexBoxContainer>(object))
    {
        wxString css;
        if (alignment == 3)
            css = wxS("   justify-content: flex-end;\r\n");
        else if (alignment == 2)
            css = wxS("   justify-content: center;\r\n");
        else
            css = wxS("   justify-content: flex-start;\r\n");
        return css + WriteCssTextAlign(alignment - 1);
    }
    return WriteCssTextAlign(alignment - 1);
}

// The flex grid as one column whose rows are its named areas.
wxString FlexGridColumns(const CWebFlexGrid& grid)
{
    wxArrayString rows;
    SplitString(grid.m_AreaLayout, wxS("\n"), rows);
    wxArrayString names;
    wxArrayString words;
    for (const wxString& row : rows)
    {
        SplitWords(row, words);
        for (const wxString& word : words)
            if (word != wxS("."))
                AddUnique(names, word);
    }
    const wxString id = grid.m_FormText.empty() ? grid.m_name : grid.m_name + wxS("-grid");
    wxString css = wxS("#") + id +
                   wxS("\r\n{\r\n   grid-template-columns: 1fr;\r\n   grid-template-rows: auto;\r\n"
                       "   grid-template-areas: ");
    for (size_t i = 0; i < names.GetCount(); ++i)
    {
        if (i > 0)
            css += wxS("\r\n");
        css += wxS("      \"") + names[i] + wxS("\"");
    }
    css += wxS(";\r\n   grid-column-gap: 0;\r\n   grid-row-gap: ") + IntToString(grid.m_RowGap) + wxS("px;\r\n}\r\n#") +
           id + wxS(" > div\r\n{\r\n   box-sizing: border-box;\r\n   width: 100%;\r\n}\r\n");
    return css;
}

wxString CardContainerColumns(const CWebBootstrapCardContainer& cards, int columns, int alignment)
{
    const wxString& id = cards.m_name;
    const int type = cards.m_LayoutMode;
    wxString css = wxS("#") + id + wxS("\r\n{\r\n");
    if (type == CWebBootstrapCardContainer::TypeCardColumns)
        css += wxS("   grid-template-columns: repeat(") + IntToString(columns) + wxS(", 1fr);\r\n");
    else if (type != CWebBootstrapCardContainer::TypeCardDeck && type != CWebBootstrapCardContainer::TypeMasonry &&
             type != CWebBootstrapCardContainer::TypeGrid && type != CWebBootstrapCardContainer::TypePortlets)
        css += wxS("   flex-direction: column;\r\n");
    css += AlignItems(alignment) + wxS("}\r\n");

    if (type == CWebBootstrapCardContainer::TypeGrid || type == CWebBootstrapCardContainer::TypePortlets)
    {
        const wxString share = FloatToString(100.0f / static_cast<float>(columns), 2);
        const long long half = Round(cards.m_ItemGap / 2.0);
        css += wxS("#") + id + wxS(" .card\r\n{\r\n   flex-basis: ") + share + wxS("%;\r\n   max-width: ");
        if (half > 0)
            css += wxS("calc(") + share + wxS("% - ") + wxString::Format(wxS("%lld"), 2 * half) + wxS("px)");
        else
            css += share + wxS("%");
        css += wxS(";\r\n}\r\n");
    }
    else if (type == CWebBootstrapCardContainer::TypeMasonry)
    {
        const wxString gaps =
            columns == 1 ? wxString(wxS("0"))
                         : wxString::Format(wxS("%lld"),
                                            (static_cast<long long>(cards.m_ColumnCount) - 1) * cards.m_ColumnGap + 2);
        const wxString width =
            wxS("   width: calc((100% - ") + gaps + wxS("px) / ") + IntToString(columns) + wxS(");\r\n}\r\n");
        css +=
            wxS("#") + id + wxS(" .grid-item\r\n{\r\n") + width + wxS("#") + id + wxS(" .grid-sizer\r\n{\r\n") + width;
    }
    return css;
}

// The rules that change the object's number of columns.
wxString ColumnsCss(CTessaraObject& object, int columns, int alignment)
{
    if (IsKindNamed(object, kPhotoGallery))
        return wxS("#") + object.m_name + wxS(" .thumbnails\r\n{\r\n   grid-template-columns: repeat(") +
               IntToString(columns) + wxS(", minmax(0, 1fr));\r\n}\r\n");
    if (const CWebFlexGrid* grid = wxDynamicCast(&object, CWebFlexGrid))
        return FlexGridColumns(*grid);
    if (const CWebBootstrapCardContainer* cards = wxDynamicCast(&object, CWebBootstrapCardContainer))
        return CardContainerColumns(*cards, columns, alignment);
    if (IsKind<CWebFlexBoxContainer>(object))
        return wxS("#") + object.m_name + wxS("\r\n{\r\n   flex-direction: column;\r\n") + AlignItems(alignment) +
               wxS("}\r\n");
    return wxString();
}

// The members forms' input height for the font size in points.
wxString MembersFormInputCss(CTessaraObject& object, int fontSize)
{
    double height = PointsToPixels(static_cast<float>(fontSize));
    if (const CMembersFormLayout* form = dynamic_cast<const CMembersFormLayout*>(&object))
        if (form->IsResponsiveLayout())
            height += object.GetPaddingTop() + object.GetPaddingBottom() + 2 * form->GetInputBorderWidth();
    return wxS("#") + object.m_name + wxS(" .input\r\n{\r\n   height: ") +
           wxString::Format(wxS("%lld"), static_cast<long long>(height)) + wxS("px;\r\n}\r\n");
}
} // namespace

wxString CTessaraObject::GetMediaCSS()
{
    const CBreakPointEasy& easy = m_breakpointEasy;
    if (!SupportsBreakpoints() || easy.m_breakpoint.empty())
        return wxString();

    const int visibility = easy.m_visibility;
    const int fontSize = easy.m_fontSize;
    const int alignment = easy.m_alignment;
    const wxString self = IsAnchorTarget(m_name) ? wxS("ts_") + m_name : m_name;
    wxString text;
    wxString box;
    GetBreakpointSelectors(text, box);
    const bool fullWidthInFlow = IsInLayoutContainer() && m_widthMode == 1;

    wxString css =
        wxS("@media all and (max-width:") + easy.m_breakpoint + wxS("px) \r\n{\r\n#") + self + wxS("\r\n{\r\n");
    if (visibility == 1)
        css += wxS("   display: none !important;\r\n");
    else if (visibility != 0)
    {
        css += wxS("   display: ") + GetDisplay() + wxS(" !important;\r\n");
        if (visibility == 3)
            css += wxS("   position: relative !important;\r\n");
    }
    if (!easy.m_margin.empty())
    {
        css += WriteCssMargin(easy.GetMargin(0), easy.GetMargin(1), easy.GetMargin(2), easy.GetMargin(3));
        if (IsKind<CWebText>(*this) && fullWidthInFlow)
            css += WriteCssFullWidth(easy.GetMargin(3) + easy.GetMargin(1), false);
    }
    if (alignment != 0 && box == self)
        css += WriteCssTextAlign(alignment - 1);
    if (text != self)
        css += wxS("}\r\n#") + text + wxS("\r\n{\r\n");
    if (fontSize != -1)
    {
        css += WriteCssFontSize(fontSize);
        if (AutoSizesWithFont())
        {
            css += wxS("   height: auto !important;\r\n");
            if (!fullWidthInFlow)
                css += wxS("   width: auto !important;\r\n");
        }
    }
    if (!easy.m_padding.empty())
        css += WriteCssPadding(easy.GetPadding(0), easy.GetPadding(1), easy.GetPadding(2), easy.GetPadding(3));
    if (alignment != 0 && text != self && box == text)
        css += WriteCssTextAlign(alignment - 1);
    css += wxS("}\r\n");

    if (alignment != 0 && box != self && box != text)
        css += wxS("#") + box + wxS("\r\n{\r\n") + BoxAlignment(*this, alignment) + wxS("}\r\n");
    if (fontSize != -1 && IsMembersForm(*this))
        css += MembersFormInputCss(*this, fontSize);
    if (easy.m_columns != 0)
        css += ColumnsCss(*this, easy.m_columns, alignment);
    css += wxS("}\r\n");
    return css;
}

CTessaraStyle CTessaraObject::GetBreakpointStyle(const CBreakPoint& breakpoint)
{
    CTessaraStyle style = m_style;
    bool visible = false;
    wxRect rect = m_rect;
    breakpoint.GetState(m_id, visible, rect, style);
    return style;
}

void CTessaraObject::GetBreakpointStyleChanges(bool& font, bool& state, bool& borderColour, bool& textColour)
{
    CTessaraPage* page = GetPage();
    if (!page)
        return;

    // The default layout: while a breakpoint is shown, the object's own
    // style holds that breakpoint's values and the page keeps the default.
    const CTessaraStyle reference =
        page->m_activeBreakpoint == -1 ? m_style : GetBreakpointStyle(page->m_defaultLayout);

    for (size_t i = 0; i < page->m_breakpoints.GetCount(); ++i)
    {
        const CTessaraStyle style =
            int(i) == page->m_activeBreakpoint ? m_style : GetBreakpointStyle(page->m_breakpoints[i]);
        for (int n = 0; n < CTessaraStyle::StateCount; ++n)
        {
            if (!style.IsSameBackground(reference, n))
                state = true;
            if (style.TextColor[n] != reference.TextColor[n])
                textColour = true;
            if (style.BorderColor[n] != reference.BorderColor[n])
                borderColour = true;
        }
        if (style.FontSize != reference.FontSize || style.FontName != reference.FontName ||
            style.Bold != reference.Bold || style.Italic != reference.Italic)
            font = true;
    }
}

void SplitWords(const wxString& text, wxArrayString& words)
{
    words.Clear();
    wxString word;
    for (const wxUniChar c : text)
    {
        if (c == ' ' || c == '\t' || c == '\r')
        {
            if (!word.empty())
                words.Add(word);
            word.clear();
        }
        else
            word += c;
    }
    if (!word.empty())
        words.Add(word);
}

void AdjustFontSizes(wxString& css, float change)
{
    static const wxString key = wxS("font-size:");
    if (css.find(key) == wxString::npos)
        return;

    wxString result;
    size_t from = 0;
    for (;;)
    {
        const size_t found = css.find(key, from);
        if (found == wxString::npos)
            break;
        const size_t number = found + key.length();
        const size_t unit = css.find(wxS("px"), number);
        if (unit == wxString::npos)
            break;
        result += css.substr(from, number - from);
        wxString size = css.substr(number, unit - number);
        size.Trim(false).Trim(true);
        double value = 0;
        if (!size.ToCDouble(&value))
            value = 0;
        result += FormatFixed(static_cast<float>(value) + change, 1);
        from = unit;
    }
    result += css.substr(from);
    css = result;
}
