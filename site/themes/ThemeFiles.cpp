#include "site/themes/ThemeFiles.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/records/Theme.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace
{

constexpr int PreviewWidth = 120;
constexpr int PreviewHeight = 80;

wxColour Or(const wxColour& colour, const wxColour& fallback)
{
    return colour.IsOk() ? colour : fallback;
}

void FillRect(wxImage& image, int left, int top, int width, int height, const wxColour& colour)
{
    for (int y = top; y < top + height && y < image.GetHeight(); ++y)
        for (int x = left; x < left + width && x < image.GetWidth(); ++x)
            image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
}

// A box of the state's background with a one-pixel frame of its border
// colour.
void DrawState(wxImage& image, const CTheme& theme, int state, int left, int top, int width, int height)
{
    FillRect(image, left, top, width, height, Or(theme.m_borderColor[state], *wxLIGHT_GREY));
    FillRect(image, left + 1, top + 1, width - 2, height - 2, Or(theme.m_backgroundColor[state], *wxWHITE));
    // A bar of the text colour stands for the caption.
    FillRect(image, left + 4, top + height / 2 - 1, width / 2, 2, Or(theme.m_textColor[state], *wxBLACK));
}

wxImage DrawPreview(const CTheme& theme)
{
    wxImage image(PreviewWidth, PreviewHeight);
    FillRect(image, 0, 0, PreviewWidth, PreviewHeight, *wxWHITE);
    DrawState(image, theme, 1, 0, 0, PreviewWidth, PreviewHeight);
    DrawState(image, theme, 0, 2, 2, PreviewWidth - 4, 20);
    const int buttonWidth = (PreviewWidth - 16) / 3;
    for (int state = 2; state <= 4; ++state)
        DrawState(image, theme, state, 4 + (state - 2) * (buttonWidth + 4), 50, buttonWidth, 22);
    return image;
}

} // namespace

bool SaveThemeFiles(const CTheme& theme, bool quiet)
{
    const CAppContext& context = CAppContext::Get();
    const wxString source =
        context.GetResourcesFolder() + wxFILE_SEP_PATH + wxS("themes") + wxFILE_SEP_PATH + wxS("ui-lightness");
    if (!wxDirExists(source))
    {
        if (!quiet)
            wxMessageBox(_("The theme template \"ui-lightness\" is missing."), wxS("Corvela"), wxOK | wxICON_WARNING);
        return false;
    }
    wxString folder;
    if (!ResolvePathInFolder(context.GetUserDataFolder() + wxFILE_SEP_PATH + wxS("themes"), theme.m_name, folder) ||
        theme.m_name.find_first_of(wxS("/\\")) != wxString::npos)
        return false;
    if (!quiet && wxDirExists(folder) &&
        wxMessageBox(wxString::Format(_("The theme '%s' already exists. Do you want to overwrite it?"), theme.m_name),
                     wxS("Corvela"), wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    if (!MakeDirectory(folder) || !CopyDirectory(source, folder))
        return false;
    return DrawPreview(theme).SaveFile(folder + wxFILE_SEP_PATH + wxS("preview.png"), wxBITMAP_TYPE_PNG);
}
