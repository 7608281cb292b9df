#include "core/SvgFills.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/ImageEx.h"
#include "core/TextHelpers.h"

#include <wx/filename.h>

#include <algorithm>

const unsigned char HatchPatternBits[48][8] = {
    {0, 0, 0, 8, 0, 0, 0, 128},
    {1, 0, 16, 0, 1, 0, 16, 0},
    {17, 0, 68, 0, 17, 0, 68, 0},
    {17, 68, 17, 68, 17, 68, 17, 68},
    {85, 136, 85, 34, 85, 136, 85, 34},
    {85, 42, 85, 42, 85, 42, 85, 42},
    {85, 170, 85, 170, 85, 170, 85, 170},
    {170, 213, 170, 213, 170, 213, 170, 213},
    {170, 119, 170, 221, 170, 119, 170, 221},
    {238, 187, 238, 187, 238, 187, 238, 187},
    {238, 255, 187, 255, 238, 255, 187, 255},
    {254, 255, 255, 255, 239, 255, 255, 255},
    {17, 34, 68, 136, 17, 34, 68, 136},
    {136, 68, 34, 17, 136, 68, 34, 17},
    {51, 102, 204, 153, 51, 102, 204, 153},
    {204, 102, 51, 153, 204, 102, 51, 153},
    {7, 14, 28, 56, 112, 224, 193, 131},
    {224, 112, 56, 28, 14, 7, 131, 193},
    {17, 17, 17, 17, 17, 17, 17, 17},
    {255, 0, 0, 0, 255, 0, 0, 0},
    {170, 170, 170, 170, 170, 170, 170, 170},
    {255, 0, 255, 0, 255, 0, 255, 0},
    {51, 51, 51, 51, 51, 51, 51, 51},
    {255, 255, 0, 0, 255, 255, 0, 0},
    {0, 0, 17, 34, 68, 136, 0, 0},
    {0, 0, 136, 68, 34, 17, 0, 0},
    {15, 0, 0, 0, 240, 0, 0, 0},
    {1, 1, 1, 1, 16, 16, 16, 16},
    {1, 32, 4, 128, 8, 2, 64, 16},
    {3, 99, 96, 0, 12, 204, 192, 0},
    {129, 66, 36, 24, 129, 66, 36, 24},
    {0, 0, 12, 51, 192, 0, 0, 0},
    {128, 64, 32, 16, 40, 68, 130, 1},
    {255, 1, 1, 1, 255, 16, 16, 16},
    {95, 80, 95, 80, 245, 5, 245, 5},
    {85, 170, 85, 170, 15, 15, 15, 15},
    {0, 4, 8, 4, 0, 64, 128, 64},
    {85, 0, 1, 0, 1, 0, 1, 0},
    {17, 0, 4, 0, 17, 0, 64, 0},
    {192, 32, 31, 1, 2, 4, 8, 16},
    {255, 102, 255, 153, 255, 102, 255, 153},
    {56, 100, 226, 242, 250, 124, 56, 0},
    {255, 17, 17, 17, 255, 17, 17, 17},
    {255, 1, 1, 1, 1, 1, 1, 1},
    {51, 51, 204, 204, 51, 51, 204, 204},
    {15, 15, 15, 15, 240, 240, 240, 240},
    {1, 130, 68, 40, 16, 40, 68, 130},
    {0, 16, 56, 124, 254, 124, 56, 16},
};

namespace
{
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

bool IsRadial(int type)
{
    return (type >= 12 && type <= 19) || (type >= 25 && type <= 32);
}

bool IsReversed(int type)
{
    return type == 8 || type == 10 || type == 12 || type == 14 || type == 23 || type == 24 ||
           (type >= 25 && type <= 32);
}

int AlphaOf(const wxColour& colour)
{
    return colour.IsOk() ? colour.Alpha() : 0;
}

wxString Rgba(const wxColour& colour, int alpha)
{
    return ColorToRgba(colour, alpha);
}

wxString RadialCentre(int type)
{
    switch (type)
    {
    case 16:
        return "\" cx=\"0%\" cy=\"0%\" r=\"120%\"";
    case 17:
        return "\" cx=\"100%\" cy=\"0%\" r=\"120%\"";
    case 18:
        return "\" cx=\"0%\" cy=\"100%\" r=\"120%\"";
    case 19:
        return "\" cx=\"100%\" cy=\"100%\" r=\"120%\"";
    case 25:
        return "\" cx=\"50%\" cy=\"25%\" r=\"75%\"";
    case 26:
        return "\" cx=\"75%\" cy=\"50%\" r=\"75%\"";
    case 27:
        return "\" cx=\"50%\" cy=\"75%\" r=\"75%\"";
    case 28:
        return "\" cx=\"25%\" cy=\"50%\" r=\"75%\"";
    case 29:
        return "\" cx=\"25%\" cy=\"25%\" r=\"86%\"";
    case 30:
        return "\" cx=\"75%\" cy=\"25%\" r=\"86%\"";
    case 31:
        return "\" cx=\"25%\" cy=\"75%\" r=\"86%\"";
    case 32:
        return "\" cx=\"75%\" cy=\"75%\" r=\"86%\"";
    default:
        return "\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\""; // 12 to 15
    }
}

// x1, y1, x2, y2 in percent for a linear gradient type.
const int* LinearDirection(int type)
{
    static const int rows[8][4] = {{0, 0, 0, 100}, {100, 100, 0, 0}, {0, 0, 100, 0}, {0, 100, 100, 0},
                                   {0, 100, 0, 0}, {0, 0, 100, 100}, {100, 0, 0, 0}, {100, 0, 0, 100}};
    switch (type)
    {
    case 1:
        return rows[1];
    case 2:
    case 10:
    case 11:
    case 24:
        return rows[2];
    case 3:
        return rows[3];
    case 4:
        return rows[4];
    case 5:
        return rows[5];
    case 6:
        return rows[6];
    case 7:
        return rows[7];
    default:
        return rows[0];
    }
}

wxString LinearOpening(const wxString& id, int type, bool userSpace)
{
    const int* d = LinearDirection(type);
    wxString text = "   <linearGradient id=\"" + id + (type == 33 ? "-layer1" : "") + "\"";
    if (userSpace && type != 33)
        text += " gradientUnits=\"userSpaceOnUse\"";
    text += " x1=\"" + IntToString(d[0]) + "%\" y1=\"" + IntToString(d[1]) + "%\" x2=\"" + IntToString(d[2]) +
            "%\" y2=\"" + IntToString(d[3]) + "%\">\r\n";
    return text;
}

wxString GradientOpening(const wxString& id, int type, bool userSpace)
{
    if (IsRadial(type))
        return "   <radialGradient id=\"" + id + RadialCentre(type) + ">\r\n";
    return LinearOpening(id, type, userSpace);
}

wxString GradientClosing(int type)
{
    return IsRadial(type) ? "   </radialGradient>\r\n" : "   </linearGradient>\r\n";
}

wxString TwoColourStops(int type, const wxColour& c1, const wxColour& c2)
{
    wxString text;
    auto stop = [&text](const wxString& colour, float offset) { text += WriteSvgGradientStop(colour, offset); };
    switch (type)
    {
    case 8:
    case 10:
    {
        const int alpha = AlphaOf(c2);
        stop(Rgba(c2, alpha), 0.0f);
        stop(Rgba(c1, alpha), 0.5f);
        stop(Rgba(c1, alpha), 0.5f);
        stop(Rgba(c2, alpha), 1.0f);
        break;
    }
    case 9:
    case 11:
    {
        const int alpha = AlphaOf(c1);
        stop(Rgba(c1, alpha), 0.0f);
        stop(Rgba(c2, alpha), 0.5f);
        stop(Rgba(c2, alpha), 0.5f);
        stop(Rgba(c1, alpha), 1.0f);
        break;
    }
    case 20: // vista
        stop(ColorToHex(BlendColor(kWhite, c1, 222)), 0.0f);
        stop(ColorToHex(BlendColor(kWhite, c1, 120)), 0.1f);
        stop(ColorToHex(BlendColor(kWhite, c1, 5)), 0.5f);
        stop(ColorToHex(BlendColor(c2, c1, 100)), 0.5f);
        stop(ColorToHex(BlendColor(kWhite, c1, 100)), 1.0f);
        break;
    case 21: // glass
        stop(ColorToHex(BlendColor(c2, c1, 180)), 0.0f);
        stop(ColorToHex(BlendColor(c2, c1, 10)), 0.25f);
        stop(ColorToHex(BlendColor(c2, c1, 180)), 1.0f);
        break;
    case 22: // glossy
        stop(ColorToHex(BlendColor(c2, c1, 100)), 0.0f);
        stop(ColorToHex(BlendColor(c2, c1, 66)), 0.5f);
        stop(ColorToHex(BlendColor(c2, c1, 5)), 0.5f);
        stop(ColorToHex(BlendColor(c2, c1, 80)), 1.0f);
        break;
    case 23:
    case 24: // pipes
        stop(Rgba(c2, AlphaOf(c2)), 0.0f);
        stop(Rgba(c1, AlphaOf(c1)), 0.25f);
        stop(Rgba(c1, AlphaOf(c1)), 0.25f);
        stop(Rgba(c2, AlphaOf(c2)), 1.0f);
        break;
    default:
        if (IsReversed(type))
        {
            stop(Rgba(c1, AlphaOf(c1)), 0.0f);
            stop(Rgba(c2, AlphaOf(c2)), 1.0f);
        }
        else
        {
            stop(Rgba(c2, AlphaOf(c2)), 0.0f);
            stop(Rgba(c1, AlphaOf(c1)), 1.0f);
        }
        break;
    }
    return text;
}

wxString ShinyGlass(const wxString& id, const wxColour& c1)
{
    wxString text = LinearOpening(id, 33, false);
    text += WriteSvgGradientStop(Rgba(kWhite, 153), 0.0f);
    text += WriteSvgGradientStop(Rgba(kWhite, 51), 0.5f);
    text += WriteSvgGradientStop(Rgba(kWhite, 0), 0.51f);
    text += WriteSvgGradientStop(Rgba(kWhite, 0), 1.0f);
    text += "   </linearGradient>\r\n";
    text += "   <radialGradient id=\"" + id + "-layer2\" cx=\"50%\" cy=\"100%\" r=\"125%\">\r\n";
    text += WriteSvgGradientStop(Rgba(c1, 255), 0.0f);
    text += WriteSvgGradientStop(Rgba(kBlack, 0), 1.0f);
    text += "   </radialGradient>\r\n";
    text +=
        "   <pattern id=\"" + id + "\" width=\"100%\" height=\"100%\" patternContentUnits=\"objectBoundingBox\">\r\n";
    text += "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\" />\r\n";
    text += "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"url(#" + id + "-layer2)\" />\r\n";
    text += "      <rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"url(#" + id + "-layer1)\" />\r\n";
    text += "   </pattern>\r\n";
    return text;
}

wxString NamedGradientStops(int type, const wxString& name, wxColour& first, wxColour& second)
{
    const CGradientColor* gradient = CAppContext::Get().FindGradient(name);
    if (!gradient)
        return wxString();
    const int n = gradient->GetCount();
    if (n >= 2)
    {
        first = gradient->m_colors[0];
        second = gradient->m_colors[n - 1];
    }
    wxString text;
    auto stop = [&](int i, double offset)
    { text += WriteSvgGradientStop(ColorToHex(gradient->m_colors[i]), float(offset)); };
    const std::vector<double>& p = gradient->m_positions;
    if (type == 8 || type == 10)
    {
        for (int i = n - 1; i >= 0; --i)
            stop(i, (1.0 - p[i]) * 0.5);
        for (int i = 0; i < n; ++i)
            stop(i, p[i] * 0.5 + 0.5);
    }
    else if (type == 9 || type == 11)
    {
        for (int i = 0; i < n; ++i)
            stop(i, p[i] * 0.5);
        for (int i = n - 1; i >= 0; --i)
            stop(i, (1.0 - p[i]) * 0.5 + 0.5);
    }
    else
        for (int i = n - 1; i >= 0; --i)
            stop(i, 1.0 - p[i]);
    return text;
}

wxString HatchPattern(const wxString& id, int index, const wxColour& first, const wxColour& second)
{
    wxString text = "   <pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" fill=\"" + ColorToHex(second) +
                    "\" width=\"8\" height=\"8\">\r\n      <rect width=\"8\" height=\"8\" fill=\"" + ColorToHex(first) +
                    "\" />\r\n";
    if (index >= 0 && index < 48)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if (HatchPatternBits[index][y] & (1u << x))
                    text += "      <rect x=\"" + IntToString(x) + "\" y=\"" + IntToString(y) +
                            "\" width=\"1\" height=\"1\" />\r\n";
    text += "   </pattern>\r\n";
    return text;
}

wxString ImagePattern(const CTessaraObject* object, bool tenth, const wxString& id, const wxString& path, int imageMode,
                      bool mirrorHorizontal, bool mirrorVertical)
{
    const int mode = tenth ? 0 : imageMode;
    const bool fitted = mode == 1 || mode == 2;
    int width = 0, height = 0;
    if (!path.empty() && wxFileName::FileExists(path))
    {
        CImageEx image;
        if (image.LoadFile(path, wxBITMAP_TYPE_ANY, 255))
        {
            width = image.GetWidth();
            height = image.GetHeight();
        }
    }

    wxString text = "   <pattern id=\"" + id + "\"";
    text += fitted ? " patternContentUnits=\"objectBoundingBox\"" : " patternUnits=\"userSpaceOnUse\"";
    if (mode == 2)
        text += " viewBox=\"0 0 1 1\" preserveAspectRatio=\"xMidYMid slice\"";
    if (tenth)
    {
        if (mirrorHorizontal && mirrorVertical)
            text += " patternTransform=\"scale(-0.1 -0.1)\"";
        else if (mirrorHorizontal)
            text += " patternTransform=\"scale(-0.1 0.1)\"";
        else if (mirrorVertical)
            text += " patternTransform=\"scale(0.1 -0.1)\"";
        else
            text += " patternTransform=\"scale(0.1)\"";
    }
    else if (mirrorHorizontal && mirrorVertical)
        text += " patternTransform=\"scale(-1 -1)\"";
    else if (mirrorHorizontal)
        text += " patternTransform=\"scale(-1 1)\"";
    else if (mirrorVertical)
        text += " patternTransform=\"scale(1 -1)\"";

    text += " width=\"" + (fitted ? wxString("100%") : IntToString(width)) + "\" height=\"" +
            (fitted ? wxString("100%") : IntToString(height)) + "\">\r\n   <image xlink:href=\"";
    const wxString folder = CAppContext::Get().GetPublishFolder(path, object);
    if (!folder.empty())
        text += folder + "/";
    text += wxFileName(path).GetFullName();
    text += "\" x=\"0\" y=\"0\" width=\"";
    if (mode == 2)
        text += "1\" height=\"1\" preserveAspectRatio=\"xMidYMid slice";
    else if (mode == 1)
        text += "1\" height=\"1\" preserveAspectRatio=\"none";
    else
        text += IntToString(width) + "\" height=\"" + IntToString(height);
    text += "\" />\r\n   </pattern>\r\n";
    return text;
}
} // namespace

wxString WriteSvgGradientStop(const wxString& colour, float offset)
{
    const float percent = offset * 100.0f;
    return "   <stop offset=\"" + IntToString(int(percent)) + "%\" stop-color=\"" + colour + "\" />\r\n";
}

wxString WriteColorStopEntry(const wxString& colour, float offset)
{
    return FormatFixed(double(offset), 2) + ",\"" + colour + "\",";
}

wxString WriteSvgFillDefs(const CTessaraObject* object, int fillKind, wxColour& first, wxColour& second,
                          int gradientType, int hatchPattern, const wxString& imagePath, int imageMode,
                          const wxString& gradientName, const wxString& id, bool userSpace, bool mirrorHorizontal,
                          bool mirrorVertical)
{
    switch (fillKind)
    {
    case kSvgFillGradient:
        if (gradientType == 33)
            return ShinyGlass(id, first);
        return GradientOpening(id, gradientType, userSpace) + TwoColourStops(gradientType, first, second) +
               GradientClosing(gradientType);
    case kSvgFillNamedGradient:
    {
        wxString text = GradientOpening(id, gradientType, userSpace);
        text += NamedGradientStops(gradientType, gradientName, first, second);
        return text + GradientClosing(gradientType);
    }
    case kSvgFillHatch:
        return HatchPattern(id, hatchPattern, first, second);
    case kSvgFillImage:
    case kSvgFillImageTenth:
        return ImagePattern(object, fillKind == kSvgFillImageTenth, id, imagePath, imageMode, mirrorHorizontal,
                            mirrorVertical);
    default:
        return wxString();
    }
}
