// The text object's rows in the property inspector and how a changed row is
// applied. Rows are named by their translated labels; a Responsive Text
// leaves out the rows that only classic texts use.
#include "core/DialogHelpers.h"
#include "document/DocumentServices.h"
#include "document/TessaraPage.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/properties/wxEventsProperty.h"
#include "objects/text/PropertyRows.h"
#include "objects/text/WebText.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
using PropertyRows::AppendWithHelp;
using PropertyRows::MakeChoices;
using PropertyRows::SetSpin;

void ShowRow(wxPropertyGrid* grid, const wxString& name, bool shown)
{
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        row->Hide(!shown, wxPG_RECURSE);
}

bool IsCmsContent(const CWebText& text)
{
    // Looked up by name: the editable content is built on the text object.
    return text.IsKindOf(wxClassInfo::FindClass(wxS("CWebCmsContent")));
}

} // namespace

void CWebText::CreateProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();
    // Only a Responsive Text follows the theme.
    m_hideGeneralUseTheme = !m_ResponsiveText;
    CTessaraObject::CreateProperties(grid);
    AddBackgroundProperties(grid, false, _("Background"));

    PropertyRows::AppendBorderRows(grid, m_style.BorderColor[0], m_borderRadius, m_borderStyle, m_borderWidth);

    grid->Append(new wxPropertyCategory(_("Miscellaneous")));
    if (!m_ResponsiveText)
    {
        wxPGChoices compatibility =
            MakeChoices({_("Default"), _("Optimize positioning (DEPRECATED)"), _("Include line-height in text styles"),
                         _("Clean-up (experimental)")});
        AppendWithHelp(grid, new wxEnumProperty(_("Compatibility"), wxPG_LABEL, compatibility, m_Compatibility),
                       _("Specifies whether to optimize text for different browsers."));
        AppendWithHelp(grid, new wxBoolProperty(_("Defragment"), wxPG_LABEL, m_Defragment),
                       _("Enable this option to defragment character formatting and optimize the generated HTML."));
    }
    if (IsCmsContent(*this))
        AppendWithHelp(
            grid, new wxStringProperty(_("Label"), wxPG_LABEL, m_label),
            _("Specifies a label to be displayed in the admin tool, so it's easier to identify the section."));
    wxPGChoices overflows = MakeChoices({_("none"), _("hidden"), _("scroll"), _("auto")});
    AppendWithHelp(grid, new wxEnumProperty(_("Overflow"), wxPG_LABEL, overflows, m_Overflow),
                   _("Specifies the overflow behavior of the text."));
    AddPaddingProperties(grid);
    if (!m_ResponsiveText)
    {
        AppendWithHelp(
            grid, new wxBoolProperty(_("Responsive Fonts"), wxPG_LABEL, m_ResponsiveFonts),
            _("Enable this option to make it possible to use different font sizes in breakpoints.\nNote: this "
              "affects all current fonts in the object!"));

        wxPGProperty* image = grid->Append(new wxPropertyCategory(_("Image")));
        grid->SetPropertyHelpString(image, _("Publish this text as an image."));
        AppendWithHelp(grid, new wxBoolProperty(_("Publish as Image"), wxPG_LABEL, m_PublishAsImage),
                       _("Publish this text as an image."));
        wxPGChoices imageTypes = MakeChoices({wxS("PNG"), wxS("JPG")});
        AppendWithHelp(grid, new wxEnumProperty(_("Image Type"), wxPG_LABEL, imageTypes, m_ImageType),
                       _("Specifies the image type (PNG or JPG)."));
        AppendWithHelp(grid, new wxBoolProperty(_("Include Text in Alt"), wxPG_LABEL, m_IncludeTextInAlt),
                       _("Specifies whether to include the text in the ALT attribute (for SEO)."));
    }

    wxPGProperty* eventsCategory = grid->Append(new wxPropertyCategory(_("Events ")));
    grid->SetPropertyHelpString(eventsCategory, _("Events properties"));
    auto* events = new wxEventsProperty(_("Events"), _("Events"));
    events->m_document = m_document;
    events->m_pageItem = m_pageItem;
    events->m_object = this;
    AppendWithHelp(grid, events, _("Trigger actions based on object events."));
    events->SetAttribute(wxPG_ATTR_HINT, _("(Collection)"));

    AddShadowProperties(grid, true, true);
    UpdatePropertyVisibility(grid);
}

void CWebText::UpdatePropertyVisibility(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    UpdateBackgroundProperties(grid);
    ShowRow(grid, _("Image Type"), m_PublishAsImage);
    ShowRow(grid, _("Include Text in Alt"), m_PublishAsImage);
}

bool CWebText::OnPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return false;
    const wxString name = property->GetName();

    if (m_ResponsiveText && name == _("Class"))
    {
        // The text being edited in place is written back before the style
        // changes it.
        if (m_view)
        {
            CDocumentServices& services = CDocumentServices::Get();
            if (services.EndTextEdit)
                services.EndTextEdit(m_document);
        }
        SetStyleName(property->GetValueAsString());
        OnStyleChanged(property->GetGrid(), property);
        return true;
    }

    const bool usedTheme = m_useTheme;
    if (CTessaraObject::OnPropertyChanged(property))
    {
        if (usedTheme != m_useTheme)
            ApplyTheme();
        return true;
    }

    SetPublishPending(true);
    const wxVariant value = property->GetValue();
    auto asInt = [&value]() { return static_cast<int>(value.GetLong()); };

    if (name == _("Background Alpha"))
    {
        OnBackgroundPropertyChanged(property);
        return true;
    }
    if (name == _("Background Image"))
    {
        OnBackgroundPropertyChanged(property);
        m_BackgroundImageCache = wxImage();
        return true;
    }
    if (name == _("Background Mode"))
    {
        OnBackgroundPropertyChanged(property);
        UpdatePropertyVisibility(property->GetGrid());
        return true;
    }
    if (OnBackgroundPropertyChanged(property) || OnPaddingResize(property))
        return true;

    if (name == _("Overflow"))
        m_Overflow = asInt();
    else if (name == _("Border Width"))
    {
        // The box grows with the border so that the text keeps its room.
        const int width = asInt();
        wxRect rect = m_rect;
        rect.width += 2 * (width - m_borderWidth);
        rect.height += 2 * (width - m_borderWidth);
        m_borderWidth = width;
        SetRect(rect, m_view);
    }
    else if (PropertyRows::ApplyBorderRow(*this, property))
    {
    }
    else if (name == _("Publish as Image"))
    {
        m_PublishAsImage = value.GetBool();
        UpdatePropertyVisibility(property->GetGrid());
        RefreshSiblingProperties(property);
    }
    else if (name == _("Image Type"))
        m_ImageType = asInt();
    else if (name == _("Include Text in Alt"))
        m_IncludeTextInAlt = value.GetBool();
    else if (name == _("Compatibility"))
        m_Compatibility = asInt();
    else if (name == _("Defragment"))
        m_Defragment = value.GetBool();
    else if (name == _("Responsive Fonts"))
    {
        m_ResponsiveFonts = value.GetBool();
        if (m_ResponsiveFonts)
            InitResponsiveFonts();
    }
    else if (name == _("Label"))
        m_label = value.GetString();
    else
        return OnShadowPropertyChanged(property);
    return true;
}

bool CWebText::OnPaddingResize(wxPGProperty* property)
{
    CTessaraStyle& s = m_style;
    const wxString name = property->GetName();
    const wxString padding = _("Padding") + wxS(".");
    if (!name.StartsWith(padding))
        return false;
    const int padded = static_cast<int>(property->GetValue().GetLong());
    wxRect rect = m_rect;
    if (name == padding + _("left"))
    {
        rect.width += padded - s.PaddingLeft;
        s.PaddingLeft = padded;
    }
    else if (name == padding + _("top"))
    {
        rect.height += padded - s.PaddingTop;
        s.PaddingTop = padded;
    }
    else if (name == padding + _("right"))
    {
        rect.width += padded - s.PaddingRight;
        s.PaddingRight = padded;
    }
    else if (name == padding + _("bottom"))
    {
        rect.height += padded - s.PaddingBottom;
        s.PaddingBottom = padded;
    }
    else
        return false;
    SetRect(rect, m_view);
    return true;
}

void CWebText::InitResponsiveFonts()
{
    CTessaraPage* page = GetPage();
    if (page)
    {
        m_ResponsiveFontName = page->m_style.FontName;
        m_ResponsiveFontSize = page->m_style.FontSize;
    }

    // The first paragraph whose first run has no named style gives the font.
    for (wxRichTextObjectList::compatibility_iterator node = m_Buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetChildren().IsEmpty())
            continue;
        const wxRichTextAttr& first = paragraph->GetChildren().GetFirst()->GetData()->GetAttributes();
        if (!first.GetCharacterStyleName().empty())
            continue;
        wxRichTextAttr combined = paragraph->GetAttributes();
        combined.Apply(first);
        if (!combined.HasFont())
            continue;
        const wxFont font = combined.GetFont();
        if (!font.IsOk())
            continue;
        m_ResponsiveFontName = combined.HasFontFaceName() ? combined.GetFontFaceName() : font.GetFaceName();
        m_ResponsiveFontSize = font.GetPointSize();
        break;
    }

    ApplyFont(m_ResponsiveFontName, m_ResponsiveFontSize);
    m_BreakpointFonts.clear();
    int orientation = 0;
    const int width = page ? page->GetActiveBreakpointWidth(orientation) : -1;
    if (width != -1)
    {
        SetBreakpointFontName(width, orientation, m_ResponsiveFontName);
        SetBreakpointFontSize(width, orientation, m_ResponsiveFontSize);
    }
}
