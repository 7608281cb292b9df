// The marquee's rows in the property inspector and how a changed row is
// applied. The marquee builds its own sheet instead of the text object's.
// Rows are named by their translated labels.
#include "objects/text/WebMarquee.h"

#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/text/PropertyRows.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{
using PropertyRows::MakeChoices;
using PropertyRows::SetSpin;
using PropertyRows::AppendWithHelp;
} // namespace

void CWebMarquee::CreateProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();
    CTessaraObject::CreateProperties(grid);
    AddBackgroundProperties(grid, false, _("Background"));

    PropertyRows::AppendBorderRows(grid, m_style.BorderColor[0], m_borderRadius, m_borderStyle, m_borderWidth);

    grid->Append(new wxPropertyCategory(_("Miscellaneous")));
    wxPGChoices behaviours = MakeChoices({_("scroll"), _("slide"), _("alternate"), _("star wars")});
    AppendWithHelp(grid, new wxEnumProperty(_("Behaviour"), wxPG_LABEL, behaviours, m_Behaviour),
           _("Specifies the behaviour of the text."));
    wxPGChoices directions = MakeChoices({_("left"), _("right"), _("up"), _("down")});
    AppendWithHelp(grid, new wxEnumProperty(_("Direction"), wxPG_LABEL, directions, m_Direction),
           _("Specifies the direction of scrolling."));
    SetSpin(grid,
            AppendWithHelp(grid, new wxIntProperty(_("Loop"), wxPG_LABEL, m_Loop),
                   _("Number of times to repeat scrolling (0=Continuously).")),
            0, 999);
    AddPaddingProperties(grid);
    AppendWithHelp(grid, new wxBoolProperty(_("Pause on Hover"), wxPG_LABEL, m_PauseOnHover),
           _("Specifies whether to pause scrolling on mouseover."));
    SetSpin(grid,
            AppendWithHelp(grid, new wxIntProperty(_("Scroll Amount"), wxPG_LABEL, m_ScrollAmount),
                   _("Specifies the amount of movement (in pixels) between the successive displays.")),
            0, 999);
    SetSpin(grid,
            AppendWithHelp(grid, new wxIntProperty(_("Scroll Delay"), wxPG_LABEL, m_ScrollDelay),
                   _("Specifies the delay (in milliseconds) between the successive displays that give the "
                     "impression of animation.")),
            0, 999);
    AppendWithHelp(grid, new wxBoolProperty(_("Use CSS Animation"), wxPG_LABEL, m_UseCssAnimation),
           _("Specifies whether to use CSS animations instead of <marquee>."));

    AddShadowProperties(grid, true, true);
    UpdateBackgroundProperties(grid);

    grid->Append(new wxPropertyCategory(_("Layout Grid")));
    grid->Append(new wxBoolProperty(_("Full Width"), wxPG_LABEL, m_widthMode == 1));
}

bool CWebMarquee::OnPropertyChanged(wxPGProperty* property)
{
    if (CTessaraObject::OnPropertyChanged(property))
        return true;
    if (!property)
        return true;

    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    auto asInt = [&value]() { return static_cast<int>(value.GetLong()); };
    const wxString padding = _("Padding") + wxS(".");

    if (name == _("Background Alpha"))
    {
        OnBackgroundPropertyChanged(property);
        return true;
    }
    if (name == _("Background Image"))
    {
        OnBackgroundPropertyChanged(property);
        m_BackgroundImageCache.Destroy();
        SetPublishPending(true);
        return true;
    }
    if (OnBackgroundPropertyChanged(property))
        return true;

    if (name == _("Behaviour"))
        m_Behaviour = asInt();
    else if (name == _("Direction"))
        m_Direction = asInt();
    else if (name == _("Loop"))
        m_Loop = asInt();
    else if (name == _("Pause on Hover"))
        m_PauseOnHover = value.GetBool();
    else if (name == _("Scroll Amount"))
        m_ScrollAmount = asInt();
    else if (name == _("Scroll Delay"))
        m_ScrollDelay = asInt();
    else if (PropertyRows::ApplyBorderRow(*this, property))
    {
    }
    else if (name == _("Full Width"))
    {
        m_widthMode = value.GetBool() ? 1 : 0;
        SetRect(m_rect, m_view);
        return true;
    }
    else if (name == _("Use CSS Animation"))
        m_UseCssAnimation = value.GetBool();
    else if (name.StartsWith(padding))
        OnPaddingResize(property); // the box grows or shrinks with the padding
    else
        OnShadowPropertyChanged(property);
    return true;
}
