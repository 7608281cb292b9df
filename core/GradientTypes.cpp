#include "core/GradientTypes.h"

#include <wx/image.h>
#include <wx/intl.h>
#include <wx/propgrid/property.h>
#include <wx/rawbmp.h>

namespace
{

const char* const kGradientTypeNames[kGradientTypeCount] = {
    wxTRANSLATE("linear up"),
    wxTRANSLATE("linear diagonal (down/right)"),
    wxTRANSLATE("linear left"),
    wxTRANSLATE("linear diagonal (down/left)"),
    wxTRANSLATE("linear down"),
    wxTRANSLATE("linear diagonal (up/left)"),
    wxTRANSLATE("linear right"),
    wxTRANSLATE("linear diagonal (up/right)"),
    wxTRANSLATE("linear up (50 percent)"),
    wxTRANSLATE("linear down (50 percent)"),
    wxTRANSLATE("linear left (50 percent)"),
    wxTRANSLATE("linear right (50 percent)"),
    wxTRANSLATE("ellipse from center"),
    wxTRANSLATE("ellipse to center"),
    wxTRANSLATE("linear from center"),
    wxTRANSLATE("linear to center"),
    wxTRANSLATE("from corner (down/right)"),
    wxTRANSLATE("from corner (down/left)"),
    wxTRANSLATE("from corner (up/right)"),
    wxTRANSLATE("from corner (up/left)"),
    wxTRANSLATE("vista"),
    wxTRANSLATE("glass"),
    wxTRANSLATE("glossy"),
    wxTRANSLATE("pipe vertical"),
    wxTRANSLATE("pipe horizontal"),
    wxTRANSLATE("radial top"),
    wxTRANSLATE("radial right"),
    wxTRANSLATE("radial bottom"),
    wxTRANSLATE("radial left"),
    wxTRANSLATE("radial top left"),
    wxTRANSLATE("radial top right"),
    wxTRANSLATE("radial bottom left"),
    wxTRANSLATE("radial bottom right"),
    wxTRANSLATE("shiny glass"),
};

const char* const kHatchPatternNames[kHatchPatternCount] = {"5%",
                                                            "10%",
                                                            "20%",
                                                            "25%",
                                                            "30%",
                                                            "40%",
                                                            "50%",
                                                            "60%",
                                                            "70%",
                                                            "75%",
                                                            "80%",
                                                            "90%",
                                                            "Light downward diagonal",
                                                            "Light upward diagonal",
                                                            "Dark downward diagonal",
                                                            "Dark upward diagonal",
                                                            "Wide downward diagonal",
                                                            "Wide upward diagonal",
                                                            "Light vertical",
                                                            "Light horizontal",
                                                            "Narrow vertical",
                                                            "Narrow horizontal",
                                                            "Dark vertical",
                                                            "Dark horizontal",
                                                            "Dashed downward diagonal",
                                                            "Dashed upward diagonal",
                                                            "Dashed horizontal",
                                                            "Dashed vertical",
                                                            "Small confetti",
                                                            "Large confetti",
                                                            "Zig zag",
                                                            "Wave",
                                                            "Diagonal brick",
                                                            "Horizontal brick",
                                                            "Weave",
                                                            "Plaid",
                                                            "Divot",
                                                            "Dotted grid",
                                                            "Dotted diamond",
                                                            "Shingle",
                                                            "Trellis",
                                                            "Sphere",
                                                            "Small grid",
                                                            "Large grid",
                                                            "Small checker board",
                                                            "Large checker board",
                                                            "Outlined diamond",
                                                            "Solid diamond"};

wxArrayString BuildHatchPatternNames()
{
    wxArrayString names;
    names.reserve(kHatchPatternCount);
    for (const char* name : kHatchPatternNames)
        names.Add(name);
    return names;
}

// Tiles: eight rows of eight pixels, top row first; "0" is a pattern pixel.
// 0 5%
const char* const kHatch0[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01111111", "11111111", "11111111",
                               "11111111", "11110111",  "11111111",    "11111111", "11111111"};
// 1 10%
const char* const kHatch1[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01111111", "11111111", "11110111",
                               "11111111", "01111111",  "11111111",    "11110111", "11111111"};
// 2 20%
const char* const kHatch2[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01110111", "11111111", "11011101",
                               "11111111", "01110111",  "11111111",    "11011101", "11111111"};
// 3 25%
const char* const kHatch3[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01110111", "11011101", "01110111",
                               "11011101", "01110111",  "11011101",    "01110111", "11011101"};
// 4 30%
const char* const kHatch4[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01010101", "11101110", "01010101",
                               "10111011", "01010101",  "11101110",    "01010101", "10111011"};
// 5 40%
const char* const kHatch5[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01010101", "10101011", "01010101",
                               "10101011", "01010101",  "10101011",    "01010101", "10101011"};
// 6 50%
const char* const kHatch6[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01010101", "10101010", "01010101",
                               "10101010", "01010101",  "10101010",    "01010101", "10101010"};
// 7 60%
const char* const kHatch7[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "10101010", "01010100", "10101010",
                               "01010100", "10101010",  "01010100",    "10101010", "01010100"};
// 8 70%
const char* const kHatch8[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "10101010", "00010001", "10101010",
                               "01000100", "10101010",  "00010001",    "10101010", "01000100"};
// 9 75%
const char* const kHatch9[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "10001000", "00100010", "10001000",
                               "00100010", "10001000",  "00100010",    "10001000", "00100010"};
// 10 80%
const char* const kHatch10[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "10001000", "00000000", "00100010",
                                "00000000", "10001000",  "00000000",    "00100010", "00000000"};
// 11 90%
const char* const kHatch11[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "10000000", "00000000", "00000000",
                                "00000000", "00001000",  "00000000",    "00000000", "00000000"};
// 12 Light downward diagonal
const char* const kHatch12[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01110111", "10111011", "11011101",
                                "11101110", "01110111",  "10111011",    "11011101", "11101110"};
// 13 Light upward diagonal
const char* const kHatch13[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11101110", "11011101", "10111011",
                                "01110111", "11101110",  "11011101",    "10111011", "01110111"};
// 14 Dark downward diagonal
const char* const kHatch14[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00110011", "10011001", "11001100",
                                "01100110", "00110011",  "10011001",    "11001100", "01100110"};
// 15 Dark upward diagonal
const char* const kHatch15[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11001100", "10011001", "00110011",
                                "01100110", "11001100",  "10011001",    "00110011", "01100110"};
// 16 Wide downward diagonal
const char* const kHatch16[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00011111", "10001111", "11000111",
                                "11100011", "11110001",  "11111000",    "01111100", "00111110"};
// 17 Wide upward diagonal
const char* const kHatch17[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111000", "11110001", "11100011",
                                "11000111", "10001111",  "00011111",    "00111110", "01111100"};
// 18 Light vertical
const char* const kHatch18[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01110111", "01110111", "01110111",
                                "01110111", "01110111",  "01110111",    "01110111", "01110111"};
// 19 Light horizontal
const char* const kHatch19[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "11111111", "11111111",
                                "11111111", "00000000",  "11111111",    "11111111", "11111111"};
// 20 Narrow vertical
const char* const kHatch20[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01010101", "01010101", "01010101",
                                "01010101", "01010101",  "01010101",    "01010101", "01010101"};
// 21 Narrow horizontal
const char* const kHatch21[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "11111111", "00000000",
                                "11111111", "00000000",  "11111111",    "00000000", "11111111"};
// 22 Dark vertical
const char* const kHatch22[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00110011", "00110011", "00110011",
                                "00110011", "00110011",  "00110011",    "00110011", "00110011"};
// 23 Dark horizontal
const char* const kHatch23[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "00000000", "11111111",
                                "11111111", "00000000",  "00000000",    "11111111", "11111111"};
// 24 Dashed downward diagonal
const char* const kHatch24[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111111", "11111111", "01110111",
                                "10111011", "11011101",  "11101110",    "11111111", "11111111"};
// 25 Dashed upward diagonal
const char* const kHatch25[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111111", "11111111", "11101110",
                                "11011101", "10111011",  "01110111",    "11111111", "11111111"};
// 26 Dashed horizontal
const char* const kHatch26[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00001111", "11111111", "11111111",
                                "11111111", "11110000",  "11111111",    "11111111", "11111111"};
// 27 Dashed vertical
const char* const kHatch27[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01111111", "01111111", "01111111",
                                "01111111", "11110111",  "11110111",    "11110111", "11110111"};
// 28 Small confetti
const char* const kHatch28[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01111111", "11111011", "11011111",
                                "11111110", "11101111",  "10111111",    "11111101", "11110111"};
// 29 Large confetti
const char* const kHatch29[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00111111", "00111001", "11111001",
                                "11111111", "11001111",  "11001100",    "11111100", "11111111"};
// 30 Zig zag
const char* const kHatch30[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01111110", "10111101", "11011011",
                                "11100111", "01111110",  "10111101",    "11011011", "11100111"};
// 31 Wave
const char* const kHatch31[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111111", "11111111", "11001111",
                                "00110011", "11111100",  "11111111",    "11111111", "11111111"};
// 32 Diagonal brick
const char* const kHatch32[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111110", "11111101", "11111011",
                                "11110111", "11101011",  "11011101",    "10111110", "01111111"};
// 33 Horizontal brick
const char* const kHatch33[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "01111111", "01111111",
                                "01111111", "00000000",  "11110111",    "11110111", "11110111"};
// 34 Weave
const char* const kHatch34[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000101", "11110101", "00000101",
                                "11110101", "01010000",  "01011111",    "01010000", "01011111"};
// 35 Plaid
const char* const kHatch35[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01010101", "10101010", "01010101",
                                "10101010", "00001111",  "00001111",    "00001111", "00001111"};
// 36 Divot
const char* const kHatch36[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111111", "11011111", "11101111",
                                "11011111", "11111111",  "11111101",    "11111110", "11111101"};
// 37 Dotted grid
const char* const kHatch37[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01010101", "11111111", "01111111",
                                "11111111", "01111111",  "11111111",    "01111111", "11111111"};
// 38 Dotted diamond
const char* const kHatch38[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01110111", "11111111", "11011111",
                                "11111111", "01110111",  "11111111",    "11111101", "11111111"};
// 39 Shingle
const char* const kHatch39[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111100", "11111011", "00000111",
                                "01111111", "10111111",  "11011111",    "11101111", "11110111"};
// 40 Trellis
const char* const kHatch40[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "10011001", "00000000",
                                "01100110", "00000000",  "10011001",    "00000000", "01100110"};
// 41 Sphere
const char* const kHatch41[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11100011", "11011001", "10111000",
                                "10110000", "10100000",  "11000001",    "11100011", "11111111"};
// 42 Small grid
const char* const kHatch42[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "01110111", "01110111",
                                "01110111", "00000000",  "01110111",    "01110111", "01110111"};
// 43 Large grid
const char* const kHatch43[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00000000", "01111111", "01111111",
                                "01111111", "01111111",  "01111111",    "01111111", "01111111"};
// 44 Small checker board
const char* const kHatch44[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00110011", "00110011", "11001100",
                                "11001100", "00110011",  "00110011",    "11001100", "11001100"};
// 45 Large checker board
const char* const kHatch45[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "00001111", "00001111", "00001111",
                                "00001111", "11110000",  "11110000",    "11110000", "11110000"};
// 46 Outlined diamond
const char* const kHatch46[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "01111111", "10111110", "11011101",
                                "11101011", "11110111",  "11101011",    "11011101", "10111110"};
// 47 Solid diamond
const char* const kHatch47[] = {"8 8 2 1",  "0 c black", "1 c Gray100", "11111111", "11110111", "11100011",
                                "11000001", "10000000",  "11000001",    "11100011", "11110111"};

// Sets every pixel of the opened pixel data to the pattern or background colour.
template <class PixelData> void Recolour(PixelData& data, const wxColour& background, const wxColour& pattern)
{
    typename PixelData::Iterator row(data);
    for (int y = 0; y < data.GetHeight(); ++y)
    {
        typename PixelData::Iterator p = row;
        for (int x = 0; x < data.GetWidth(); ++x, ++p)
        {
            const wxColour& colour = (p.Red() == 0 && p.Green() == 0 && p.Blue() == 0) ? pattern : background;
            p.Red() = colour.Red();
            p.Green() = colour.Green();
            p.Blue() = colour.Blue();
        }
        row.OffsetY(data, 1);
    }
}

} // namespace

const wxArrayString HatchPatternNames = BuildHatchPatternNames();

const char* const* const HatchPatternBitmaps[kHatchPatternCount] = {
    kHatch0,  kHatch1,  kHatch2,  kHatch3,  kHatch4,  kHatch5,  kHatch6,  kHatch7,  kHatch8,  kHatch9,
    kHatch10, kHatch11, kHatch12, kHatch13, kHatch14, kHatch15, kHatch16, kHatch17, kHatch18, kHatch19,
    kHatch20, kHatch21, kHatch22, kHatch23, kHatch24, kHatch25, kHatch26, kHatch27, kHatch28, kHatch29,
    kHatch30, kHatch31, kHatch32, kHatch33, kHatch34, kHatch35, kHatch36, kHatch37, kHatch38, kHatch39,
    kHatch40, kHatch41, kHatch42, kHatch43, kHatch44, kHatch45, kHatch46, kHatch47,
};

void FillGradientTypeChoices(wxPGChoices& choices)
{
    for (const char* name : kGradientTypeNames)
        choices.Add(wxGetTranslation(name));
}

void GetPatternBitmap(wxBitmap& bitmap, unsigned index, const wxColour& background, const wxColour& pattern)
{
    if (index < kHatchPatternCount)
    {
        // Built with an alpha channel (fully opaque) so that the tile can be
        // opened as 32-bit pixel data below.
        wxImage tile(HatchPatternBitmaps[index]);
        if (tile.IsOk())
        {
            tile.InitAlpha();
            bitmap = wxBitmap(tile, 32);
        }
    }
    if (!bitmap.IsOk())
        return;

    wxAlphaPixelData alphaData(bitmap);
    if (alphaData)
    {
        Recolour(alphaData, background, pattern);
        return;
    }
    // A caller's bitmap without alpha channel opens only as 24-bit data.
    wxNativePixelData nativeData(bitmap);
    if (nativeData)
        Recolour(nativeData, background, pattern);
}
