// Divider shape files, their page text and their canvas picture.
#include "objects/DividerShapes.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/GradientTypes.h"
#include "core/TextHelpers.h"
#include "core/XmlDocument.h"
#include "core/XmlFile.h"
#include "core/records/GradientColor.h"
#include "objects/shapes/GradientBrush.h"

#include <wx/bmpbndl.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

const wxString kWaveAnimated = wxS("wave-animated");
const wxString kWaveAnimated3d = wxS("wave-animated 3d");

// The longer side of a shape's canvas mask in pixels.
constexpr int kMaskResolution = 1600;

} // namespace

bool IsAnimatedWaveShape(const wxString& shape)
{
    return shape == kWaveAnimated || shape == kWaveAnimated3d;
}

wxString GetDividersFolder()
{
    wxFileName folder = wxFileName::DirName(CAppContext::Get().GetResourcesFolder());
    folder.AppendDir(wxS("dividers"));
    return folder.GetPath();
}

wxString GetDividerShapePath(const wxString& shape)
{
    // Shape names come from project files: a name that is no plain file
    // name of the folder names no file.
    if (shape.empty() || shape.find_first_of(wxS("/\\")) != wxString::npos)
        return wxString();
    wxString path;
    if (!ResolvePathInFolder(GetDividersFolder(), shape + wxS(".svg"), path))
        return wxString();
    return path;
}

wxArrayString GetDividerShapeNames()
{
    wxArrayString names;
    const wxString folder = GetDividersFolder();
    if (!wxDir::Exists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString file;
    // Plain files only: no folders, no hidden files.
    for (bool found = dir.GetFirst(&file, wxS("*.svg"), wxDIR_FILES); found; found = dir.GetNext(&file))
    {
        const wxFileName name(file);
        if (name.GetExt() == wxS("svg") && !name.GetName().empty())
            names.Add(name.GetName());
    }
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    return names;
}

wxString GetDividerSvg(const wxString& shape)
{
    if (!IsAnimatedWaveShape(shape))
    {
        const wxString path = GetDividerShapePath(shape);
        if (path.empty() || !wxFileName::FileExists(path))
            return wxString();
        wxXmlFile file;
        if (!file.Open(path))
            return wxString();
        return file.GetText();
    }

    wxString svg;
    svg << wxS("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" ")
        << wxS("viewBox=\"0 24 150 24\" preserveAspectRatio=\"none\">\r\n") << wxS("<defs>\r\n")
        << wxS("   <path id=\"wave-animated\" d=\"M-160 44c30 0 58-18 88-18s 58 18 88 18 58-18 88-18 58 18 88 18 "
               "v44h-352z\" />\r\n")
        << wxS("</defs>\r\n") << wxS("<g class=\"wave-animated\">\r\n")
        << wxS("   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"0\" class=\"divider-fill\" "
               "style=\"opacity:0.7\" />\r\n")
        << wxS("   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"3\" class=\"divider-fill\" "
               "style=\"opacity:0.5\" />\r\n")
        << wxS("   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"5\" class=\"divider-fill\" "
               "style=\"opacity:0.3\" />\r\n")
        << wxS("   <use xlink:href=\"#wave-animated\" x=\"48\" y=\"7\" class=\"divider-fill\"  />\r\n")
        << wxS("</g>\r\n") << wxS("</svg>\r\n");
    // The plain wave shows only the front wave; all four keep moving.
    if (shape == kWaveAnimated)
    {
        svg.Replace(wxS("0.7"), wxS("0.0"));
        svg.Replace(wxS("0.5"), wxS("0.0"));
        svg.Replace(wxS("0.3"), wxS("0.0"));
    }
    return svg;
}

bool GetSvgViewSize(const wxString& path, float& width, float& height)
{
    CXmlDocument document;
    if (!document.Load(path))
        return false;
    const CXmlElement* root = document.GetRoot();
    auto attribute = [root](const wxString& name)
    {
        const int index = root->m_attributeNames.Index(name, false);
        if (index == wxNOT_FOUND || index >= int(root->m_attributeValues.size()))
            return wxString();
        return root->m_attributeValues[size_t(index)];
    };
    wxString viewBox = attribute(wxS("viewBox"));
    if (viewBox.empty())
        viewBox = wxString::Format(wxS("0 0 %s %s"), attribute(wxS("width")), attribute(wxS("height")));
    // The C library's integer conversion: leading digits only.
    width = static_cast<float>(wxAtoi(GetToken(viewBox, 2, ' ')));
    height = static_cast<float>(wxAtoi(GetToken(viewBox, 3, ' ')));
    return width != 0 && height != 0;
}

wxBitmap* RenderDividerMask(const wxString& path)
{
    float viewWidth = 0;
    float viewHeight = 0;
    if (!GetSvgViewSize(path, viewWidth, viewHeight) || viewWidth < 0 || viewHeight < 0)
        viewWidth = viewHeight = 1;
    // The whole picture at its own proportions; it is stretched when drawn.
    wxSize size(kMaskResolution, kMaskResolution);
    if (viewWidth >= viewHeight)
        size.y = std::max(1, static_cast<int>(std::lround(kMaskResolution * viewHeight / viewWidth)));
    else
        size.x = std::max(1, static_cast<int>(std::lround(kMaskResolution * viewWidth / viewHeight)));

    const wxBitmapBundle bundle = wxBitmapBundle::FromSVGFile(path, size);
    if (!bundle.IsOk())
        return nullptr;
    const wxBitmap bitmap = bundle.GetBitmap(size);
    if (!bitmap.IsOk())
        return nullptr;
    wxImage image = bitmap.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    return new wxBitmap(image);
}

void PaintDividerMask(wxGraphicsContext* gc, const wxBitmap& mask, const wxPoint& origin, const wxSize& size,
                      double angle, const DividerPaint& paint)
{
    if (!gc || !mask.IsOk() || size.x <= 0 || size.y <= 0 || size.x > 32767 || size.y > 32767)
        return;

    // The fill over the whole box.
    wxImage picture(size.x, size.y);
    picture.InitAlpha();
    std::fill_n(picture.GetAlpha(), size_t(size.x) * size_t(size.y), 0);
    {
        std::unique_ptr<wxGraphicsContext> off(wxGraphicsContext::Create(picture));
        if (!off)
            return;
        const wxRect box(0, 0, size.x, size.y);
        wxGraphicsPath path = off->CreatePath();
        path.AddRectangle(0, 0, size.x, size.y);
        bool painted = false;
        if (paint.fillMode == 1 || paint.fillMode == 2)
        {
            const CGradientColor* definition =
                paint.fillMode == 2 ? CAppContext::Get().FindGradient(paint.gradientName) : nullptr;
            wxColour first = paint.colour;
            wxColour second = paint.gradientColour;
            if (definition && !definition->m_colors.empty())
            {
                first = definition->m_colors.front();
                second = definition->m_colors.back();
            }
            // Styles outside the 34 paint nothing and fall back to the colour.
            if (paint.gradientStyle >= 0 && paint.gradientStyle < kGradientTypeCount)
            {
                delete CreateGradientBrush(off.get(), first, second, paint.gradientStyle, definition, box, path, 1);
                painted = true;
            }
        }
        if (!painted)
        {
            off->SetBrush(off->CreateBrush(wxBrush(paint.colour)));
            off->FillPath(path);
        }
    }

    // Cut to the shape: the fill's alpha times the mask's.
    wxImage shape = mask.ConvertToImage();
    shape.Rescale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
    if (!shape.HasAlpha())
        shape.InitAlpha();
    unsigned char* alpha = picture.GetAlpha();
    const unsigned char* cut = shape.GetAlpha();
    for (size_t i = 0, n = size_t(size.x) * size_t(size.y); i < n; ++i)
        alpha[i] = static_cast<unsigned char>(alpha[i] * cut[i] / 255);
    if (paint.flipHorizontal)
        picture = picture.Mirror(true);
    if (paint.flipVertical)
        picture = picture.Mirror(false);

    gc->PushState();
    gc->Translate(origin.x, origin.y);
    if (angle != 0)
        gc->Rotate(angle * M_PI / 180.0);
    gc->DrawBitmap(wxBitmap(picture), 0, 0, size.x, size.y);
    gc->PopState();
}
