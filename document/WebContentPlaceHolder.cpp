#include "document/WebContentPlaceHolder.h"

#include "core/CssWriters.h"
#include "core/DialogHelpers.h"
#include "core/records/Border.h"
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/properties/wxFilePropertyEx.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>

wxIMPLEMENT_DYNAMIC_CLASS(CWebContentPlaceHolder, CTessaraObject);

namespace
{

// Ids of a master frame's objects are raised by this much while the frame is
// merged into a page.
constexpr int ForeignIdOffset = 25000;

// The file-open dialog with the preview flag.
constexpr int ImageDialogStyle = 257;

// A choice row whose stored value is the entry's position.
wxPGProperty* AppendChoice(wxPropertyGrid* grid, const wxString& label, std::initializer_list<wxString> entries,
                           int value)
{
    wxPGChoices choices;
    for (const wxString& entry : entries)
        choices.Add(entry, int(choices.GetCount()));
    return grid->Append(new wxEnumProperty(label, wxPG_LABEL, choices, value));
}

wxColour ColourValue(const wxPGProperty* property)
{
    wxColour colour;
    colour << property->GetValue();
    return colour;
}

int ChoiceValue(const wxPGProperty* property)
{
    return int(property->GetValue().GetLong());
}

} // namespace

CWebContentPlaceHolder::CWebContentPlaceHolder()
{
    Init();
}

CWebContentPlaceHolder::CWebContentPlaceHolder(const wxRect& rect) : CTessaraObject(rect)
{
    Init();
}

CWebContentPlaceHolder::~CWebContentPlaceHolder() = default;

void CWebContentPlaceHolder::Init()
{
    m_style.BackgroundMode[0] = 0;
    m_style.BackgroundColor[0] = wxColour(255, 255, 255);
    m_style.BackgroundImage[0].clear();
    m_style.BackgroundSize[0].clear();
    m_style.BackgroundHAlign[0] = 0;
    m_style.BackgroundVAlign[0] = 0;
    m_style.BackgroundRepeat[0] = 0;
    m_style.BorderColor[0] = wxColour(0, 0, 0);
    m_borderStyle = 3;
    m_borderWidth = 0;
    m_borderRadius = 0;
    m_textAlign = 0;
    m_verticalAlign = 0;
    m_hideGeneralOpacity = true;
    m_hideGeneralClass = true;
    m_hideGeneralUseTheme = true;
    m_objectHtmlLayout = true;
    m_canBeFlexItem = false;
}

void CWebContentPlaceHolder::GetFileReferences(CFileReferenceList& list)
{
    if (!m_style.BackgroundImage[0].empty())
        AddFileReference(&m_style.BackgroundImage[0], list, false);
}

// ---------------------------------------------------------------------------
// Canvas

void CWebContentPlaceHolder::Draw(wxDC& dc)
{
    wxRect r = m_rect;
    DrawShadow(dc, false, 0);
    if (m_style.BackgroundMode[0] != 2)
    {
        dc.SetBrush(wxBrush(m_style.BackgroundColor[0]));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(r);
    }
    if (m_borderWidth != 0)
    {
        CBorder border;
        border.SetWidth(m_borderWidth);
        border.SetColor(m_style.BorderColor[0]);
        border.SetStyle(m_borderStyle);
        border.SetRadius(m_borderRadius);
        border.Draw(dc, r);
        r.Deflate(m_borderWidth);
    }
    else
    {
        dc.SetPen(wxPen(wxColour(204, 204, 204), 1));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(r);
        r.Deflate(1);
    }
    if (!m_style.BackgroundImage[0].empty() && m_style.BackgroundMode[0] == 1)
        DrawBackgroundImage(dc, r, m_style.BackgroundImage[0]);
    DrawShadowAt(dc, r, false, 1);

    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxDCClipper clip(dc, r);
    dc.DrawLabel(_("Content Place Holder"), r, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

void CWebContentPlaceHolder::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    wxRect result = rect;
    if (m_overflow == OverflowFloating)
        result.width = GetAvailableWidth();
    CTessaraObject::SetRect(result, view);
}

// ---------------------------------------------------------------------------
// Copying and the record

CTessaraObject* CWebContentPlaceHolder::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CWebContentPlaceHolder* copy = new CWebContentPlaceHolder(m_rect);
    CopyCommonFields(copy);
    copy->m_overflow = m_overflow;
    if (document)
        document->AddObjectToPage(pageItem, copy, true);
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    copy->m_visible = m_visible;
    copy->m_groupId = m_groupId;
    copy->m_locked = m_locked;
    return copy;
}

bool CWebContentPlaceHolder::Serialize(wxSerialize& archive)
{
    CTessaraObject::Serialize(archive);
    CTessaraStyle& s = m_style;
    if (archive.IsStoring())
    {
        archive << m_overflow;
        SerializeColor(archive, s.BorderColor[0]);
        SerializeColor(archive, s.BackgroundColor[0]);
        archive << m_borderWidth << s.BackgroundImage[0] << s.BackgroundRepeat[0] << s.BackgroundHAlign[0]
                << s.BackgroundVAlign[0];
    }
    else
    {
        archive >> m_overflow;
        SerializeColor(archive, s.BorderColor[0]);
        // A repeat of the colour in the common record, which stands.
        wxColour repeated;
        SerializeColor(archive, repeated);
        archive >> m_borderWidth >> s.BackgroundImage[0] >> s.BackgroundRepeat[0] >> s.BackgroundHAlign[0] >>
            s.BackgroundVAlign[0];
    }
    return archive.IsOk();
}

// ---------------------------------------------------------------------------
// Output

wxString CWebContentPlaceHolder::GetHTML(bool bare, bool inFlow)
{
    if (m_overflow != OverflowFloating || m_containerId == -1 || !m_document)
        return wxString();
    // The token only means something while the document writes the frame's
    // objects for another page (and moves that page's content to it); the
    // frame's ids are raised then. A frame page written on its own, or shown
    // through an embedded page, gets no token.
    CTessaraPageItem* current = m_document->m_currentPageItem;
    if (!current || current == m_pageItem)
        return wxString();
    CTessaraObject* container = m_document->FindObjectById(current, m_containerId + ForeignIdOffset);
    if (!container)
        return wxString();
    if (!container->IsKindOf(wxCLASSINFO(CWebLayoutGridPro)) && !container->IsKindOf(wxCLASSINFO(CWebFlexGrid)))
        return wxString();
    return wxS("$CONTENTPLACEHOLDER_INSERTPOINT$");
}

wxString CWebContentPlaceHolder::GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                                                  const wxString& outputFolder)
{
    if (IsInLayoutContainer())
        return wxString();
    const bool plain = (m_overflow == OverflowExpand || m_overflow == OverflowFloating) && m_borderWidth == 0 &&
                       m_storedFlagA && m_style.BackgroundImage[0].empty() && m_style.BlurRadius == 0 &&
                       m_style.ShadowX == 0 && m_style.ShadowY == 0;
    if (plain)
        return wxString();
    const bool important = m_document && m_document->KeepInlineStylesResponsive;
    return WriteCssSizeRule(m_name, width, height, important);
}

// ---------------------------------------------------------------------------
// Property sheet

void CWebContentPlaceHolder::CreateProperties(wxPropertyGrid* grid)
{
    CTessaraObject::CreateProperties(grid);
    wxPropertyGrid::RegisterAdditionalEditors();
    CTessaraStyle& s = m_style;

    grid->Append(new wxPropertyCategory(_("Background")));
    wxPGProperty* row =
        AppendChoice(grid, _("Background Mode"), {_("solid"), _("image"), _("transparent")}, s.BackgroundMode[0]);
    grid->SetPropertyHelpString(row, _("Specifies the fill effect."));
    row = grid->Append(new wxColourPropertyCvx(_("Background Color"), wxPG_LABEL, s.BackgroundColor[0]));
    grid->SetPropertyHelpString(row, _("Specifies the background color."));
    const wxString imageLabel = _("Background Image");
    row = grid->Append(new wxFilePropertyEx(imageLabel, imageLabel, s.BackgroundImage[0]));
    row->SetAttribute(wxPG_FILE_WILDCARD,
                      _("Images (*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg)|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg|GIF "
                        "Images (*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                        "(*.png)|*.png|WEBP Images (*.webp)|*.webp|SVG Images (*.svg)|*.svg|All Files (*.*)|*.*"));
    row->SetAttribute(wxPG_FILE_DIALOG_STYLE, ImageDialogStyle);
    grid->SetPropertyHelpString(row, _("Specifies the background image."));
    wxPGChoices sizes;
    for (const wxChar* size : {wxS(""), wxS("cover"), wxS("contain"), wxS("100% 100%"), wxS("50px 50px")})
        sizes.Add(size);
    row = grid->Append(new wxEditEnumProperty(_("Background Size"), wxPG_LABEL, sizes, s.BackgroundSize[0]));
    grid->SetPropertyHelpString(row, _("Specifies the size of the background image."));
    AppendChoice(grid, _("Horizontal Alignment"), {_("left"), _("center"), _("right")}, s.BackgroundHAlign[0]);
    AppendChoice(grid, _("Repeat"),
                 {_("repeat in both directions"), _("repeat horizontally"), _("repeat vertically"), _("no repeat"),
                  _("space"), _("round")},
                 s.BackgroundRepeat[0]);
    AppendChoice(grid, _("Vertical Alignment"), {_("top"), _("middle"), _("bottom")}, s.BackgroundVAlign[0]);

    grid->Append(new wxPropertyCategory(_("Border")));
    row = grid->Append(new wxColourPropertyCvx(_("Border Color"), wxPG_LABEL, s.BorderColor[0]));
    grid->SetPropertyHelpString(row, _("Specifies the color of the border."));
    row = grid->Append(new wxIntProperty(_("Border Radius"), wxPG_LABEL, m_borderRadius));
    grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, 0);
    row->SetAttribute(wxPG_ATTR_MAX, 500);
    grid->SetPropertyHelpString(row, _("Specifies the radius of the border."));
    row = AppendChoice(grid, _("Border Style"),
                       {_("none"), _("dotted"), _("dashed"), _("solid"), _("double"), _("groove"), _("ridge"),
                        _("inset"), _("outset")},
                       m_borderStyle);
    grid->SetPropertyHelpString(row, _("Specifies the style of the border."));
    row = grid->Append(new wxIntProperty(_("Border Width"), wxPG_LABEL, m_borderWidth));
    grid->SetPropertyEditor(row, wxPGEditor_SpinCtrl);
    row->SetAttribute(wxPG_ATTR_MIN, 0);
    row->SetAttribute(wxPG_ATTR_MAX, 99);
    grid->SetPropertyHelpString(row, _("Specifies the width of the border."));

    grid->Append(new wxPropertyCategory(_("Miscellaneous")));
    row = AppendChoice(grid, _("Alignment"), {_("left"), _("center"), _("right")}, m_textAlign);
    grid->SetPropertyHelpString(row, _("Specifies the aligment."));
    row = AppendChoice(grid, _("Overflow"), {_("expand"), _("hidden"), _("scroll"), _("floating")}, m_overflow);
    grid->SetPropertyHelpString(row, _("Specifies the overflow mode."));

    AddShadowProperties(grid, true, false);
    UpdateBackgroundProperties(grid);
}

bool CWebContentPlaceHolder::OnPropertyChanged(wxPGProperty* property)
{
    if (CTessaraObject::OnPropertyChanged(property))
        return true;
    CTessaraStyle& s = m_style;
    const wxString name = property->GetName();
    if (name == _("Border Color"))
        s.BorderColor[0] = ColourValue(property);
    else if (name == _("Border Style"))
        m_borderStyle = ChoiceValue(property);
    else if (name == _("Border Width"))
        m_borderWidth = ChoiceValue(property);
    else if (name == _("Border Radius"))
    {
        m_borderRadius = ChoiceValue(property);
        ClearShadowCache();
    }
    else if (name == _("Background Color"))
        s.BackgroundColor[0] = ColourValue(property);
    else if (name == _("Background Mode"))
    {
        s.BackgroundMode[0] = ChoiceValue(property);
        if (s.BackgroundMode[0] != 1)
        {
            s.BackgroundImage[0].clear();
            if (wxPropertyGrid* grid = property->GetGrid())
                if (wxPGProperty* image = grid->GetPropertyByName(_("Background Image")))
                    image->SetValueFromString(wxString());
        }
        UpdateBackgroundProperties(property->GetGrid());
        RefreshSiblingProperties(property);
    }
    else if (name == _("Background Image"))
    {
        s.BackgroundImage[0] = property->GetValueAsString();
        // The canvas decodes the new picture at its next paint.
        CTessaraObject::Invalidate();
        m_publishPending1 = true;
    }
    else if (name == _("Background Size"))
        s.BackgroundSize[0] = property->GetValueAsString();
    else if (name == _("Horizontal Alignment"))
        s.BackgroundHAlign[0] = ChoiceValue(property);
    else if (name == _("Repeat"))
        s.BackgroundRepeat[0] = ChoiceValue(property);
    else if (name == _("Vertical Alignment"))
        s.BackgroundVAlign[0] = ChoiceValue(property);
    else if (name == _("Alignment"))
        m_textAlign = ChoiceValue(property);
    else if (name == _("Overflow"))
        m_overflow = ChoiceValue(property);
    else
        return OnShadowPropertyChanged(property);
    return true;
}
