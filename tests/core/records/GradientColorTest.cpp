#include "core/records/GradientColor.h"
#include "core/AppContext.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/propgrid/property.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
const wxColour Red(255, 0, 0);
const wxColour Blue(0, 0, 255);
const wxColour Black(0, 0, 0);
const wxColour White(255, 255, 255);

CGradientColor TwoStops(const wxColour& first, const wxColour& second, double x0 = 0.0, double x1 = 1.0)
{
    CGradientColor g;
    g.AddColor(first, 255, 0, x0, 0.0);
    g.AddColor(second, 255, 0, x1, 0.0);
    return g;
}

std::string S(const wxString& text)
{
    return text.utf8_string();
}

// Every stop of two gradients, compared exactly.
void ExpectSameStops(const CGradientColor& a, const CGradientColor& b)
{
    ASSERT_EQ(a.GetCount(), b.GetCount());
    for (int i = 0; i < a.GetCount(); ++i)
    {
        EXPECT_EQ(a.m_colors[i], b.m_colors[i]) << i;
        EXPECT_EQ(a.m_colors[i].Alpha(), b.m_colors[i].Alpha()) << i;
        EXPECT_EQ(a.m_positions[i], b.m_positions[i]) << i;
        EXPECT_EQ(a.m_positionsY[i], b.m_positionsY[i]) << i;
        EXPECT_EQ(a.m_sizes[i], b.m_sizes[i]) << i;
    }
}

// Switches the whole process to another locale for one test.
class ProcessLocale
{
public:
    explicit ProcessLocale(const char* name)
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool IsOk() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};

// A mesh: a dark base, a half-transparent red spot and a green spot of size
// 0 at a position with a fraction of a percent.
CGradientColor Mesh()
{
    CGradientColor g;
    g.m_mesh = true;
    g.AddColor(wxColour(10, 20, 30), 255, 0, 0.0, 0.0);
    g.AddColor(Red, 128, 40, 0.25, 0.5);
    g.AddColor(wxColour(0, 255, 0), 255, 0, 0.295, 1.0);
    return g;
}

const char* const MeshCss =
    "   background-image:       radial-gradient(circle at 29.5% 100%, rgba(0, 255, 0, 1.00), "
    "rgba(0, 255, 0, 0.00) 0%),\r\n"
    "      radial-gradient(circle at 25% 50%, rgba(255, 0, 0, 0.50), rgba(255, 0, 0, 0.00) "
    "40%),\r\n"
    "      linear-gradient(to bottom right, rgba(10, 20, 30, 1.00), rgba(10, 20, 30, 1.00));\r\n";

// A bitmap of the given size filled with one colour, painted through `paint`
// and returned as an image.
template <typename Paint> wxImage Painted(int width, int height, const wxColour& background, Paint paint)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

void ExpectPixel(const wxImage& image, int x, int y, const wxColour& expected, int tolerance)
{
    EXPECT_NEAR(image.GetRed(x, y), expected.Red(), tolerance) << x << "," << y;
    EXPECT_NEAR(image.GetGreen(x, y), expected.Green(), tolerance) << x << "," << y;
    EXPECT_NEAR(image.GetBlue(x, y), expected.Blue(), tolerance) << x << "," << y;
}
} // namespace

TEST(GradientColor, NewGradientIsEmpty)
{
    const CGradientColor g;
    EXPECT_FALSE(g.m_mesh);
    EXPECT_TRUE(g.m_name.empty());
    EXPECT_EQ(g.GetCount(), 0);
}

TEST(GradientColor, AddColorAppliesAlphaUnless255)
{
    CGradientColor g;
    const wxColour translucent(10, 20, 30, 200);
    g.AddColor(translucent, 255, 40, 0.0, 0.25);
    g.AddColor(translucent, 100, 0, 0.5, 0.0);
    g.AddColor(*wxRED, 0, 7, 1.0, 1.0);
    ASSERT_EQ(g.GetCount(), 3);

    EXPECT_EQ(g.m_colors[0], translucent);
    EXPECT_EQ(g.m_colors[0].Alpha(), 200);
    EXPECT_EQ(g.m_colors[1], wxColour(10, 20, 30, 100));
    EXPECT_EQ(g.m_colors[2], wxColour(255, 0, 0, 0));

    EXPECT_EQ(g.m_positions[0], 0.0);
    EXPECT_EQ(g.m_positions[1], 0.5);
    EXPECT_EQ(g.m_positions[2], 1.0);
    EXPECT_EQ(g.m_positionsY[0], 0.25);
    EXPECT_EQ(g.m_sizes[0], 40);
    EXPECT_EQ(g.m_sizes[2], 7);
}

TEST(GradientColor, NullColourStaysNull)
{
    CGradientColor g;
    g.AddColor(wxNullColour, 100, 0, 0.0, 0.0);
    ASSERT_EQ(g.GetCount(), 1);
    EXPECT_FALSE(g.m_colors[0].IsOk());
    // Written and painted without a failure.
    g.AddColor(Red, 255, 0, 1.0, 0.0);
    EXPECT_EQ(S(g.GetCss(0)), "   background-image: linear-gradient(to top, #000000 0%, #FF0000 100%);\r\n");
    Painted(10, 10, White, [&](wxDC& dc) { g.Draw(dc, wxRect(0, 0, 10, 10), false); });
}

TEST(GradientColor, gradient_keeps_more_than_sixteen_stops)
{
    CGradientColor g;
    const int count = 40;
    for (int i = 0; i < count; ++i)
        g.AddColor(wxColour(i, i, i), 255, i, i / double(count - 1), 0.5);
    ASSERT_EQ(g.GetCount(), count);
    EXPECT_EQ(g.m_colors[count - 1], wxColour(39, 39, 39));
    EXPECT_EQ(g.m_sizes[count - 1], 39);
    EXPECT_EQ(g.m_positions[count - 1], 1.0);

    CGradientColor copy(g);
    ExpectSameStops(copy, g);
    copy.SwapColors(0, count - 1);
    EXPECT_EQ(copy.m_colors[0], wxColour(39, 39, 39));

    const std::string css = S(g.GetCss(0));
    EXPECT_NE(css.find("#272727 100%"), std::string::npos);
    // Mirrored types write every stop twice.
    const std::string mirrored = S(g.GetCss(9));
    size_t stops = 0;
    for (size_t at = mirrored.find('%'); at != std::string::npos; at = mirrored.find('%', at + 1))
        ++stops;
    EXPECT_EQ(stops, size_t(2 * count));
    EXPECT_NE(mirrored.find("#272727 50%, #272727 50%"), std::string::npos);
}

TEST(GradientColor, CopiesAreIndependent)
{
    CGradientColor g;
    g.m_name = "Sunset";
    g.m_mesh = true;
    g.AddColor(*wxRED, 255, 10, 0.0, 0.1);
    g.AddColor(*wxBLUE, 128, 20, 1.0, 0.9);

    CGradientColor copy(g);
    copy.m_colors[0] = *wxGREEN;
    copy.AddColor(*wxBLACK, 255, 0, 0.5, 0.5);
    EXPECT_EQ(g.GetCount(), 2);
    EXPECT_EQ(g.m_colors[0], *wxRED);

    CGradientColor assigned;
    assigned.AddColor(*wxWHITE, 255, 0, 0, 0);
    assigned = g;
    EXPECT_EQ(assigned.m_name, "Sunset");
    EXPECT_TRUE(assigned.m_mesh);
    ExpectSameStops(assigned, g);

    assigned = *&assigned;
    EXPECT_EQ(assigned.GetCount(), 2);
}

TEST(GradientColor, SwapColors)
{
    CGradientColor g = Mesh();
    const CGradientColor before = g;
    for (auto [a, b] : {std::pair{1, 1}, {-1, 0}, {0, -1}, {0, 3}, {3, 0}})
    {
        g.SwapColors(a, b);
        ExpectSameStops(g, before);
    }
    g.SwapColors(0, 2);
    EXPECT_EQ(g.m_colors[0], wxColour(0, 255, 0));
    EXPECT_EQ(g.m_positions[0], 0.295);
    EXPECT_EQ(g.m_positionsY[0], 1.0);
    EXPECT_EQ(g.m_sizes[2], 0);
    EXPECT_EQ(g.m_colors[2], wxColour(10, 20, 30));
    g.SwapColors(0, 2);
    ExpectSameStops(g, before);
}

TEST(GradientColor, CssOfEachKind)
{
    CGradientColor translucent = TwoStops(Red, Blue);
    translucent.m_colors[1] = wxColour(0, 0, 255, 128);
    CGradientColor truncated = TwoStops(Red, Blue, 0.295, 0.57);
    CGradientColor three;
    three.AddColor(Red, 255, 0, 0.0, 0.0);
    three.AddColor(White, 255, 0, 0.3, 0.0);
    three.AddColor(Blue, 255, 0, 1.0, 0.0);

    struct Case
    {
        CGradientColor gradient;
        int type;
        const char* css;
    };
    const Case cases[] = {
        {TwoStops(Red, Blue), 0, "   background-image: linear-gradient(to top, #FF0000 0%, #0000FF 100%);\r\n"},
        {TwoStops(Red, Blue), -3, "   background-image: linear-gradient(to top, #FF0000 0%, #0000FF 100%);\r\n"},
        {TwoStops(Red, Blue), 26,
         "   background-image: radial-gradient(circle at 75% 50%, #FF0000 0%, #0000FF 100%);\r\n"},
        {TwoStops(Black, White), 1, "   background-image: linear-gradient(315deg, #FFFFFF 0%, #000000 100%);\r\n"},
        {TwoStops(Red, Blue), 7, "   background-image: linear-gradient(45deg, #FF0000 0%, #0000FF 100%);\r\n"},
        {TwoStops(Red, Blue), 13, "   background-image: radial-gradient(circle, #0000FF 0%, #FF0000 100%);\r\n"},
        {TwoStops(Black, White), 9,
         "   background-image: linear-gradient(to bottom, #000000 0%, #FFFFFF 50%, #FFFFFF 50%, #000000 100%);\r\n"},
        {TwoStops(Black, White), 8,
         "   background-image: linear-gradient(to top, #FFFFFF 0%, #000000 50%, #000000 50%, #FFFFFF 100%);\r\n"},
        {three, 5, "   background-image: linear-gradient(135deg, #0000FF 0%, #FFFFFF 70%, #FF0000 100%);\r\n"},
        {three, 11,
         "   background-image: linear-gradient(to right, #FF0000 0%, #FFFFFF 15%, #0000FF 50%, #0000FF 50%, "
         "#FFFFFF 85%, #FF0000 100%);\r\n"},
        {truncated, 6, "   background-image: linear-gradient(to right, #FF0000 29%, #0000FF 57%);\r\n"},
        {translucent, 4,
         "   background-image: linear-gradient(to bottom, #FF0000 0%, rgba(0, 0, 255, 0.50) 100%);\r\n"},
        {TwoStops(Red, Blue), 20,
         "   background-image: linear-gradient(to bottom, #FFDEDE 0%, #FF7878 10%, #FF0505 50%, #9B0064 50%, "
         "#FF6464 100%);\r\n"},
        {TwoStops(Red, Blue), 21,
         "   background-image: linear-gradient(to bottom, #9B0064 0%, #BD0042 50%, #FA0005 50%, #AF0050 100%);\r\n"},
        {TwoStops(Red, Blue), 22,
         "   background-image: linear-gradient(to bottom, #4B00B4 0%, #F5000A 25%, #4B00B4 100%);\r\n"},
        {TwoStops(Red, Blue), 24,
         "   background-image: linear-gradient(to right, #0000FF 0%, #FF0000 25%, #0000FF 100%);\r\n"},
        {TwoStops(Red, Blue), 14,
         "   background: linear-gradient(to top left, #0000FF, rgba(0, 0, 255, 0.00), #0000FF), "
         "linear-gradient(to top right, #0000FF, rgba(0, 0, 255, 0.00), #0000FF) #FF0000;\r\n"},
        {TwoStops(Red, Blue), 16,
         "   background: linear-gradient(to top left, #FF0000, rgba(255, 0, 0, 0.00), #0000FF), "
         "linear-gradient(to top right, #FF0000, rgba(255, 0, 0, 0.00), #FF0000) #80007F;\r\n"},
        {TwoStops(Red, Blue), 19,
         "   background: linear-gradient(to top left, #0000FF, rgba(255, 0, 0, 0.00), #FF0000), "
         "linear-gradient(to top right, #FF0000, rgba(255, 0, 0, 0.00), #FF0000) #80007F;\r\n"},
        {TwoStops(Red, Blue), 40,
         "   background: linear-gradient(to bottom, rgba(255,255,255,0.60) 0%, rgba(255,255,255,0.20) 50%, "
         "rgba(255,255,255,0) 51%, rgba(255,255,255,0.0) 100%), radial-gradient(ellipse at bottom, #FF0000 0%, "
         "rgba(0,0,0,0.0) 100%),#000000;\r\n"},
        {Mesh(), 3, MeshCss},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(c.gradient.GetCss(c.type)), c.css) << "type " << c.type;

    EXPECT_EQ(S(Mesh().GetMeshCss()), MeshCss);
    EXPECT_EQ(S(TwoStops(Red, Blue).GetCss(33)), S(TwoStops(Red, Blue).GetCss(40)));
}

TEST(GradientColor, OneStopWritesNothing)
{
    CGradientColor one;
    one.AddColor(Red, 255, 50, 0.5, 0.5);
    for (int type = -1; type <= 40; ++type)
        EXPECT_EQ(one.GetCss(type), "") << type;
    one.m_mesh = true;
    EXPECT_EQ(one.GetCss(0), "");
    EXPECT_EQ(one.GetMeshCss(), "");
}

TEST(GradientColor, css_numbers_use_a_point_under_a_german_locale)
{
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    EXPECT_EQ(S(Mesh().GetCss(0)), MeshCss);
    CGradientColor translucent = TwoStops(Red, wxColour(0, 0, 255, 128));
    EXPECT_EQ(S(translucent.GetCss(0)),
              "   background-image: linear-gradient(to top, #FF0000 0%, rgba(0, 0, 255, 0.50) 100%);\r\n");
}

TEST(GradientColor, DrawPaintsALeftToRightPreview)
{
    CGradientColor three;
    three.AddColor(Red, 255, 0, 0.0, 0.0);
    three.AddColor(wxColour(0, 255, 0), 255, 0, 0.5, 0.0);
    three.AddColor(Blue, 255, 0, 1.0, 0.0);
    const wxImage image = Painted(101, 10, White, [&](wxDC& dc) { three.Draw(dc, wxRect(0, 0, 101, 10), false); });
    ExpectPixel(image, 0, 5, Red, 8);
    ExpectPixel(image, 50, 5, wxColour(0, 255, 0), 8);
    ExpectPixel(image, 100, 5, Blue, 8);
    ExpectPixel(image, 25, 0, wxColour(128, 128, 0), 12);
    ExpectPixel(image, 75, 9, wxColour(0, 128, 128), 12);

    // Only the rectangle is painted; a gradient without stops paints nothing.
    const CGradientColor empty;
    const wxImage part = Painted(40, 10, White,
                                 [&](wxDC& dc)
                                 {
                                     TwoStops(Red, Red).Draw(dc, wxRect(10, 0, 20, 10), false);
                                     empty.Draw(dc, wxRect(30, 0, 10, 10), false);
                                 });
    ExpectPixel(part, 5, 5, White, 0);
    ExpectPixel(part, 20, 5, Red, 0);
    ExpectPixel(part, 35, 5, White, 0);
}

TEST(GradientColor, DrawMeshPaintsSpotsOverTheBase)
{
    CGradientColor g;
    g.m_mesh = true;
    g.AddColor(White, 255, 0, 0.0, 0.0);
    g.AddColor(Red, 255, 50, 0.25, 0.5);    // a soft red spot on the left
    g.AddColor(Blue, 255, 0, 0.75, 0.5);    // size 0: not painted
    g.AddColor(Blue, 255, -10, 0.75, 0.25); // negative size: not painted
    const wxImage image = Painted(100, 50, Black, [&](wxDC& dc) { g.Draw(dc, wxRect(0, 0, 100, 50), true); });
    ExpectPixel(image, 25, 25, Red, 10);
    ExpectPixel(image, 75, 25, White, 0);
    ExpectPixel(image, 75, 12, White, 0);
    ExpectPixel(image, 99, 0, White, 0);
    // Half way to the spot's edge the red has faded partly.
    EXPECT_GT(image.GetGreen(40, 25), 40);
    EXPECT_LT(image.GetGreen(40, 25), 230);

    // The spots stay inside the rectangle.
    const wxImage clipped =
        Painted(60, 60, Black,
                [&](wxDC& dc)
                {
                    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
                    ASSERT_TRUE(gc);
                    g.DrawMesh(gc.get(), 20, 20, 20, 20);
                });
    ExpectPixel(clipped, 10, 30, Black, 0);
    ExpectPixel(clipped, 25, 30, Red, 40);
    ExpectPixel(clipped, 38, 38, White, 10);
    EXPECT_EQ(S(g.GetMeshCss()).find("rgba(0, 0, 255, 0.00) 0%)") != std::string::npos, true);
}

TEST(GradientColor, FillGradientChoices)
{
    CAppContext& context = CAppContext::Get();
    std::vector<CGradientColor> plain = context.GetGradients();
    std::vector<CGradientColor> mesh = context.GetMeshGradients();
    context.GetGradients().clear();
    context.GetMeshGradients().clear();
    for (const char* name : {"BlackWhite", "Ocean", "Ocean"})
    {
        CGradientColor g;
        g.m_name = name;
        context.GetGradients().push_back(g);
    }
    for (const char* name : {"Nebula", "Aurora", "Lagoon"})
    {
        CGradientColor g;
        g.m_name = name;
        g.m_mesh = true;
        context.GetMeshGradients().push_back(g);
    }

    wxPGChoices choices;
    EXPECT_EQ(FillGradientChoices(choices, "Nothing", true), 0);
    ASSERT_EQ(choices.GetCount(), 6u);
    EXPECT_EQ(choices.GetLabel(5), "Lagoon [mesh]");
    EXPECT_EQ(choices.GetValue(4), 4);

    wxPGChoices again;
    EXPECT_EQ(FillGradientChoices(again, "Lagoon [mesh]", true), 3 + 2);
    wxPGChoices plainOnly;
    EXPECT_EQ(FillGradientChoices(plainOnly, "Ocean", false), 2);
    EXPECT_EQ(plainOnly.GetCount(), 3u);
    wxPGChoices noMesh;
    EXPECT_EQ(FillGradientChoices(noMesh, "Lagoon [mesh]", false), 0);

    context.GetGradients() = plain;
    context.GetMeshGradients() = mesh;
}
