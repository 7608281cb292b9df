// The Background property group: the fill mode, colour and alpha, image,
// video, overlay, size, gradient and image placement of style state 0, the
// rule that shows only the rows the mode and the overlay use, and the
// handler that stores a changed row. Rows are named by their translated
// labels; the codes of the choices are their positions.
#include "objects/TessaraObject.h"

#include "core/DialogHelpers.h"
#include "core/GradientTypes.h"
#include "core/records/GradientColor.h"
#include "objects/properties/wxColourPropertyCvx.h"
#include "objects/properties/wxFilePropertyEx.h"

#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>

namespace
{

// The file-open dialog with the preview flag.
constexpr int kImageDialogStyle = 257;

wxPGChoices MakeChoices(std::initializer_list<wxString> labels)
{
    wxPGChoices choices;
    for (const wxString& label : labels)
        choices.Add(label, static_cast<int>(choices.GetCount()));
    return choices;
}

wxColour ColourValue(const wxPGProperty* property)
{
    wxColour colour;
    colour << property->GetValue();
    return colour;
}

void HideRow(wxPropertyGrid* grid, const wxString& name, bool shown)
{
    if (wxPGProperty* row = grid->GetPropertyByName(name))
        row->Hide(!shown, wxPG_RECURSE);
}

} // namespace

void CTessaraObject::AddBackgroundProperties(wxPropertyGrid* grid, bool allowVideo, const wxString& category)
{
    if (!grid)
        return;
    wxPropertyGrid::RegisterAdditionalEditors();
    CTessaraStyle& s = m_style;

    grid->Append(new wxPropertyCategory(category));

    wxPGChoices modes =
        MakeChoices({_("solid"), _("image"), _("transparent"), _("gradient"), _("multi-color gradient")});
    if (allowVideo)
        modes.Add(_("video"), 5);
    wxPGProperty* mode = grid->Append(new wxEnumProperty(_("Background Mode"), wxPG_LABEL, modes, s.BackgroundMode[0]));
    grid->SetPropertyHelpString(mode, _("Specifies the fill effect."));

    if (m_allowBackgroundAlpha)
    {
        wxPGProperty* alpha =
            grid->Append(new wxIntProperty(_("Background Alpha"), wxPG_LABEL, s.BackgroundColor[0].Alpha()));
        grid->SetPropertyHelpString(alpha, _("Specifies the alpha value of the background color."));
        grid->SetPropertyEditor(alpha, wxPGEditor_SpinCtrl);
        alpha->SetAttribute(wxPG_ATTR_MIN, 0);
        alpha->SetAttribute(wxPG_ATTR_MAX, 255);
    }

    wxPGProperty* colour =
        grid->Append(new wxColourPropertyCvx(_("Background Color"), wxPG_LABEL, s.BackgroundColor[0]));
    grid->SetPropertyHelpString(colour, _("Specifies the background color."));

    const wxString imageLabel = _("Background Image");
    wxPGProperty* image = grid->Append(new wxFilePropertyEx(imageLabel, imageLabel, s.BackgroundImage[0]));
    grid->SetPropertyHelpString(image, _("Specifies the background image."));
    image->SetAttribute(wxPG_FILE_WILDCARD,
                        _("Images (*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg)|*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg|GIF "
                          "Images (*.gif)|*.gif|JPG/JPEG Images (*.jpg;*jpeg)|*.jpg;*jpeg|PNG Images "
                          "(*.png)|*.png|WEBP Images (*.webp)|*.webp|SVG Images (*.svg)|*.svg|All Files (*.*)|*.*"));
    image->SetAttribute(wxPG_FILE_DIALOG_STYLE, kImageDialogStyle);

    if (allowVideo)
    {
        wxPGProperty* loop =
            grid->Append(new wxBoolProperty(_("Background Loop"), wxPG_LABEL, s.BackgroundImage[2] != wxS("0")));
        grid->SetPropertyHelpString(loop, _("Specifies whether to loop the playback of the video."));
    }

    if (m_allowBackgroundOverlay)
    {
        wxPGChoices overlays =
            MakeChoices({_("image only"), _("image + color"), _("image + overlay"), _("image + fade")});
        wxPGProperty* overlay =
            grid->Append(new wxEnumProperty(_("Background Overlay"), wxPG_LABEL, overlays, m_backgroundOverlay));
        grid->SetPropertyHelpString(overlay, _("Specifies whether to use a background overlay."));
    }

    // CSS values, stored as they stand: not translated.
    wxPGChoices sizes = MakeChoices({wxString(), wxS("cover"), wxS("contain"), wxS("parallax"),
                                     wxS("universal-parallax"), wxS("100% 100%"), wxS("50px 50px")});
    wxPGProperty* size =
        grid->Append(new wxEditEnumProperty(_("Background Size"), wxPG_LABEL, sizes, s.BackgroundSize[0]));
    grid->SetPropertyHelpString(size, _("Specifies the size of the background image."));

    wxPGProperty* gradientColour =
        grid->Append(new wxColourPropertyCvx(_("Gradient Color"), wxPG_LABEL, s.GradientColor[0]));
    grid->SetPropertyHelpString(gradientColour, _("Specifies the gradient color."));

    wxPGChoices gradientNames;
    const int selected = FillGradientChoices(gradientNames, s.GradientName[0], true);
    grid->Append(new wxEnumProperty(_("Gradient Name"), wxPG_LABEL, gradientNames, selected));

    wxPGChoices gradientTypes;
    FillGradientTypeChoices(gradientTypes);
    grid->Append(new wxEnumProperty(_("Gradient Style"), wxPG_LABEL, gradientTypes, s.GradientStyle[0]));

    wxPGChoices hAligns = MakeChoices({_("left"), _("center"), _("right")});
    grid->Append(new wxEnumProperty(_("Horizontal Alignment"), wxPG_LABEL, hAligns, s.BackgroundHAlign[0]));
    wxPGChoices repeats = MakeChoices({_("repeat in both directions"), _("repeat horizontally"), _("repeat vertically"),
                                       _("no repeat"), _("space"), _("round")});
    grid->Append(new wxEnumProperty(_("Repeat"), wxPG_LABEL, repeats, s.BackgroundRepeat[0]));
    wxPGChoices vAligns = MakeChoices({_("top"), _("middle"), _("bottom")});
    grid->Append(new wxEnumProperty(_("Vertical Alignment"), wxPG_LABEL, vAligns, s.BackgroundVAlign[0]));

    if (allowVideo)
    {
        wxPGProperty* video = grid->Append(new wxStringProperty(_("Video"), wxPG_LABEL, s.BackgroundImage[0]));
        grid->SetPropertyHelpString(video, _("Specifies the URL of the Youtube or Vimeo video."));
    }
}

void CTessaraObject::UpdateBackgroundProperties(wxPropertyGrid* grid)
{
    if (!grid)
        return;
    const int m = m_style.BackgroundMode[0];
    const int o = m_backgroundOverlay;

    const bool colour = m == 0 || m == 3 || m == 5 || (m == 1 && o != 0);
    HideRow(grid, _("Background Color"), colour);
    HideRow(grid, _("Background Alpha"), colour);
    for (const wxString& name :
         {_("Background Image"), _("Background Size"), _("Horizontal Alignment"), _("Repeat"), _("Vertical Alignment")})
        HideRow(grid, name, m == 1);
    HideRow(grid, _("Background Overlay"), m == 1 || m == 5);
    HideRow(grid, _("Gradient Color"), m == 3);
    HideRow(grid, _("Gradient Style"), m == 3 || m == 4 || o == 3);
    HideRow(grid, _("Gradient Name"), m == 4);
    HideRow(grid, _("Video"), m == 5);
    HideRow(grid, _("Background Loop"), m == 5);
}

bool CTessaraObject::OnBackgroundPropertyChanged(wxPGProperty* property)
{
    if (!property)
        return false;
    CTessaraStyle& s = m_style;
    const wxString name = property->GetName();
    const wxVariant value = property->GetValue();
    wxPropertyGrid* grid = property->GetGrid();

    if (name == _("Background Mode"))
    {
        s.BackgroundMode[0] = static_cast<int>(value.GetLong());
        if (s.BackgroundMode[0] != 1 && s.BackgroundMode[0] != 5)
        {
            s.BackgroundImage[0].clear();
            // The rows that show the image text follow the emptied value.
            if (grid)
                for (const wxString& row : {_("Background Image"), _("Video")})
                    if (wxPGProperty* shown = grid->GetPropertyByName(row))
                        shown->SetValueFromString(wxString());
        }
        UpdateBackgroundProperties(grid);
        RefreshSiblingProperties(property);
        return true;
    }
    if (name == _("Background Overlay"))
    {
        m_backgroundOverlay = static_cast<int>(value.GetLong());
        UpdateBackgroundProperties(grid);
        RefreshSiblingProperties(property);
        return true;
    }
    if (name == _("Background Color"))
    {
        const wxColour picked = ColourValue(property);
        s.BackgroundColor[0].Set(picked.Red(), picked.Green(), picked.Blue(), s.BackgroundColor[0].Alpha());
        return true;
    }
    if (name == _("Background Alpha"))
    {
        const int alpha = static_cast<int>(value.GetLong());
        const wxColour& c = s.BackgroundColor[0];
        s.BackgroundColor[0].Set(c.Red(), c.Green(), c.Blue(), static_cast<unsigned char>(alpha));
        s.BackgroundAlpha[0] = alpha;
        return true;
    }
    if (name == _("Background Image") || name == _("Video"))
    {
        s.BackgroundImage[0] = value.GetString();
        // The canvas loads the new file at its next drawing.
        delete m_backgroundBitmap;
        m_backgroundBitmap = nullptr;
        m_backgroundCache.Clear();
        return true;
    }
    if (name == _("Background Loop"))
    {
        s.BackgroundImage[2] = value.GetBool() ? wxS("1") : wxS("0");
        return true;
    }
    if (name == _("Background Size"))
    {
        s.BackgroundSize[0] = property->GetValueAsString();
        return true;
    }
    if (name == _("Gradient Color"))
    {
        s.GradientColor[0] = ColourValue(property);
        return true;
    }
    if (name == _("Gradient Name"))
    {
        s.GradientName[0] = property->GetValueAsString();
        return true;
    }
    if (name == _("Gradient Style"))
        s.GradientStyle[0] = static_cast<int>(value.GetLong());
    else if (name == _("Horizontal Alignment"))
        s.BackgroundHAlign[0] = static_cast<int>(value.GetLong());
    else if (name == _("Repeat"))
        s.BackgroundRepeat[0] = static_cast<int>(value.GetLong());
    else if (name == _("Vertical Alignment"))
        s.BackgroundVAlign[0] = static_cast<int>(value.GetLong());
    else
        return false;
    return true;
}
