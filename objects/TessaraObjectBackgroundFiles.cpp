// Files that a page object's background needs in the published site: the
// picture of a drawn background and the copy of a background picture.
#include "objects/TessaraObject.h"

#include "core/FileHelpers.h"
#include "document/TessaraDoc.h"
#include "objects/BackgroundPainter.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

namespace
{
// The side of one tile of a pattern picture.
constexpr int PatternTileSize = 40;

// Gradient styles whose picture is one pixel wide (repeated across) or one
// pixel high (repeated down); every other style is drawn at the object's
// size.
bool IsOnePixelWide(int style)
{
    return style == 0 || style == 4 || style == 8 || style == 9;
}

bool IsOnePixelHigh(int style)
{
    return style == 2 || style == 6 || style == 10 || style == 11;
}

} // namespace

bool CTessaraObject::WriteBackgroundImage(const wxString& outputFolder, const wxString& nameSuffix)
{
    const int mode = m_style.BackgroundMode[0];
    const bool cssGradients = !m_document || m_document->UseCSS3Gradients;
    if (mode < 3 || mode > 6 || ((mode == 3 || mode == 4) && cssGradients))
        return true;

    const wxString name = GetBackgroundImageName(nameSuffix);
    wxString target;
    const wxString subFolder = PrepareOutputFolder(outputFolder, name);
    wxString folder = outputFolder;
    if (!subFolder.empty() && !ResolvePathInFolder(outputFolder, subFolder, folder))
        return false;
    if (!GetFileNameInFolder(folder, name, target))
        return false;

    int width = m_rect.width;
    int height = m_rect.height;
    const int style = m_style.GradientStyle[0];
    if (mode == 3 || mode == 4)
    {
        if (IsOnePixelWide(style))
            width = 1;
        else if (IsOnePixelHigh(style))
            height = 1;
    }
    else if (mode == 5)
    {
        width = PatternTileSize;
        height = PatternTileSize;
    }

    wxColour colour = m_style.BackgroundColor[0];
    if (colour.IsOk() && colour.Alpha() != 255)
        colour = wxColour(colour.Red(), colour.Green(), colour.Blue());
    return SaveBackgroundAsPng(target, width, height, mode, colour, m_style.GradientColor[0], style,
                               m_style.PatternStyle[0], m_style.GradientName[0]);
}

bool CTessaraObject::PublishFile(const wxString& outputFolder, const wxString& path)
{
    if (IsHttpUrl(path) || path.empty() || !wxFileExists(path))
        return true;
    const wxString subFolder = PrepareOutputFolder(outputFolder, path);
    wxString folder = outputFolder;
    if (!subFolder.empty() && !ResolvePathInFolder(outputFolder, subFolder, folder))
        return false;
    // The copy takes the file's own name, which must name a file inside the
    // folder.
    wxString target;
    if (!GetFileNameInFolder(folder, path, target))
        return false;
    return wxCopyFile(path, target, true);
}
