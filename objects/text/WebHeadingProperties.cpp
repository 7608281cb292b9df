// The heading's rows in the property inspector and how a changed row is
// applied. Rows are named by their translated labels.
#include "objects/text/WebHeading.h"

#include "core/DialogHelpers.h"
#include "core/WebFontNames.h"
#include "document/TessaraDoc.h"
#include "objects/properties/EasingChoices.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/text/PropertyRows.h"
#include "objects/properties/wxEventsProperty.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
using PropertyRows::ColourValue;
using PropertyRows::MakeChoices;
using PropertyRows::AppendWithHelp;
using PropertyRows::SetSpin;

const int kFontSizes[] = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15,  16,  18,  20,  22,  24,  26,  28, 32,
                          36, 40, 48, 56, 64, 72, 80, 88, 96, 104, 112, 120, 128, 136, 144, 152, 160};
} // namespace

void CWebHeading::CreateProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();
    CTessaraObject::CreateProperties(grid);
    CTessaraStyle& s = m_style;
    const bool headline = IsKindOf(wxClassInfo::FindClass(wxS("CWebAnimatedHeadline")));

    AddBackgroundProperties(grid, false, _("Background"));

    PropertyRows::AppendBorderRows(grid, s.BorderColor[0], m_borderRadius, m_borderStyle, m_borderWidth);

    wxPGProperty* eventsCategory = grid->Append(new wxPropertyCategory(_("Events ")));
    grid->SetPropertyHelpString(eventsCategory, _("Events properties"));
    wxEventsProperty* events = new wxEventsProperty(_("Events"), _("Events"));
    events->m_document = m_document;
    events->m_pageItem = m_pageItem;
    events->m_object = this;
    AppendWithHelp(grid, events, _("Trigger actions based on object events."));
    events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));

    wxPGProperty* fontCategory = grid->Append(new wxPropertyCategory(_("Font")));
    grid->SetPropertyHelpString(fontCategory, _("The font used to display text in the object."));
    wxPGChoices alignments = MakeChoices({_("left"), _("center"), _("right")});
    grid->Append(new wxEnumProperty(_("Alignment"), wxPG_LABEL, alignments, m_textAlign));
    grid->Append(new wxBoolProperty(_("Bold"), wxPG_LABEL, m_bold));
    AppendWithHelp(grid, new wxBoolProperty(_("Italic"), wxPG_LABEL, m_italic),
                   _("Specifies whether to use Italic style."));

    const wxArrayString fonts = GetWebFontNames();
    wxPGChoices fontChoices;
    int fontIndex = 0;
    for (size_t i = 0; i < fonts.GetCount(); ++i)
    {
        fontChoices.Add(fonts[i], static_cast<int>(i));
        if (fonts[i] == s.FontName)
            fontIndex = static_cast<int>(i);
    }
    grid->Append(new wxEnumProperty(_("Font Family"), wxPG_LABEL, fontChoices, fontIndex));

    wxPGChoices sizeChoices;
    int sizeIndex = 0;
    for (size_t i = 0; i < WXSIZEOF(kFontSizes); ++i)
    {
        sizeChoices.Add(wxString::Format(wxS("%d"), kFontSizes[i]), static_cast<int>(i));
        if (kFontSizes[i] == s.FontSize)
            sizeIndex = static_cast<int>(i);
    }
    grid->Append(new wxEnumProperty(_("Font Size"), wxPG_LABEL, sizeChoices, sizeIndex));
    AppendWithHelp(grid, new wxStringProperty(_("Line Height"), wxPG_LABEL, m_LineHeight),
                   _("Specifies the line height."));
    AppendWithHelp(grid, new wxColourPropertyCvx(_("Text Color"), wxPG_LABEL, s.TextColor[0]),
                   _("Specifies the text color."));
    wxPGChoices transforms = MakeChoices({_("none"), _("uppercase"), _("lowercase"), _("capitalize")});
    AppendWithHelp(grid, new wxEnumProperty(_("Text Transform"), wxPG_LABEL, transforms, m_textTransform),
                   _("Specifies how to capitalize the text."));
    AppendWithHelp(grid, new wxBoolProperty(_("Underline"), wxPG_LABEL, m_underline),
                   _("Specifies whether to use Underline style."));

    grid->Append(new wxPropertyCategory(_("Miscellaneous")));
    AddPaddingProperties(grid);
    // The element names are not translated.
    wxPGChoices headerSizes =
        MakeChoices({wxS("<h1>"), wxS("<h2>"), wxS("<h3>"), wxS("<h4>"), wxS("<h5>"), wxS("<h6>"), wxS("<p>")});
    AppendWithHelp(grid, new wxEnumProperty(_("Header Size"), wxPG_LABEL, headerSizes, m_HeaderSize),
                   _("Specifies the size of the heading."));
    if (!headline)
        AppendWithHelp(grid, new wxStringProperty(_("Text"), wxPG_LABEL, m_Text),
                       _("Specifies the text for the heading."));
    else
    {
        AppendWithHelp(grid, new wxStringProperty(_("After Text"), wxPG_LABEL, m_AfterText),
                       _("Specifies the text that appears after the animated text."));
        AppendWithHelp(grid, new wxStringProperty(_("Before Text"), wxPG_LABEL, m_BeforeText),
                       _("Specifies the text that appears before the animated text."));
        AppendWithHelp(grid, new wxStringProperty(_("Highlighted Text"), wxPG_LABEL, m_Text),
                       _("Specifies the animated text."));
    }

    UpdateBackgroundProperties(grid);
    AddShadowProperties(grid, true, true);

    if (!headline)
    {
        grid->Append(new wxPropertyCategory(_("Bookmark")));
        AppendWithHelp(grid, new wxBoolProperty(_("Enable Smooth Scrolling"), wxPG_LABEL, m_SmoothScrolling),
                       _("Specifies whether to animate the page scrolling."));
        AppendWithHelp(grid, new wxStringProperty(_("Menu Name"), wxPG_LABEL, m_kindText),
                       _("The menu name is used for navigation objects that are set to synchronize with bookmarks."));
        SetSpin(grid,
                AppendWithHelp(grid, new wxIntProperty(_("Smooth Scrolling Duration"), wxPG_LABEL, m_ScrollDuration),
                               _("Specifies the duration of the animation in milli seconds.")),
                0, 9999);
        SetSpin(grid,
                AppendWithHelp(grid, new wxIntProperty(_("Smooth Scrolling Offset"), wxPG_LABEL, m_ScrollOffset),
                               _("Specifies the scroll offset.")),
                -999, 999);
        wxPGChoices easings;
        AddEasingChoices(easings);
        AppendWithHelp(grid, new wxEnumProperty(_("Smooth Scrolling Easing"), wxPG_LABEL, easings, m_ScrollEasing),
                       _("You can select from more than 30 easing functions to control the animation process."));
    }

    grid->Append(new wxPropertyCategory(_("Layout Grid")));
    grid->Append(new wxBoolProperty(_("Full Width"), wxPG_LABEL, m_widthMode == 1));
}

bool CWebHeading::OnPropertyChanged(wxPGProperty* property)
{
    if (CTessaraObject::OnPropertyChanged(property))
        return true;
    if (!property)
        return true;
    m_MeasuredWidth = 0;

    CTessaraStyle& s = m_style;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    auto asInt = [&value]() { return static_cast<int>(value.GetLong()); };

    bool applied = true;
    if (PropertyRows::ApplyBorderRow(*this, property))
    {
    }
    else if (name == _("Background Alpha"))
    {
        OnBackgroundPropertyChanged(property);
        return true;
    }
    else if (name == _("Background Image"))
    {
        OnBackgroundPropertyChanged(property);
        SetPublishPending(true);
        return true;
    }
    else if (OnBackgroundPropertyChanged(property))
        return true;
    else if (name == _("Text"))
        m_Text = value.GetString();
    else if (name == _("Header Size"))
    {
        m_HeaderSize = asInt();
        SetRect(m_rect, m_view);
    }
    else if (name == _("Alignment"))
        m_textAlign = asInt();
    else if (name == _("Bold"))
        m_bold = value.GetBool();
    else if (name == _("Italic"))
        m_italic = value.GetBool();
    else if (name == _("Font Family"))
        s.FontName = property->GetValueAsString();
    else if (name == _("Font Size"))
        s.FontSize = wxAtoi(property->GetValueAsString());
    else if (name == _("Text Color"))
        s.TextColor[0] = ColourValue(property);
    else if (name == _("Underline"))
        m_underline = value.GetBool();
    else if (name == _("Full Width"))
    {
        m_widthMode = value.GetBool() ? 1 : 0;
        SetRect(m_rect, m_view);
        return true;
    }
    else if (name == _("Text Transform"))
        m_textTransform = asInt();
    else if (name == _("Enable Smooth Scrolling"))
        m_SmoothScrolling = value.GetBool();
    else if (name == _("Smooth Scrolling Duration"))
        m_ScrollDuration = asInt();
    else if (name == _("Smooth Scrolling Offset"))
        m_ScrollOffset = asInt();
    else if (name == _("Smooth Scrolling Easing"))
        m_ScrollEasing = asInt();
    else if (name == _("Menu Name"))
    {
        m_kindText = value.GetString();
        if (m_document)
            m_document->UpdateSiteNavigation(2, nullptr, false);
    }
    else if (name == _("Line Height"))
        m_LineHeight = value.GetString();
    else if (name == _("After Text") || name == _("Before Text") || name == _("Highlighted Text"))
    {
        // The animated headline applies its own text rows.
    }
    else
        applied = false;
    // Padding and shadow rows match none of the rows above; the rows
    // applied here are not offered to their handlers, which read every
    // value as a number.
    if (applied)
        return true;

    if (!OnPaddingPropertyChanged(property))
        OnShadowPropertyChanged(property);
    return true;
}
