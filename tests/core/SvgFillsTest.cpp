#include "core/SvgFills.h"

#include "core/AppContext.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

namespace
{
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);

std::string Defs(int kind, wxColour first, wxColour second, int type, const wxString& image = wxString(), int mode = 0,
                 const wxString& name = wxString(), bool userSpace = false, bool mirrorH = false, bool mirrorV = false,
                 int hatch = 0)
{
    return WriteSvgFillDefs(nullptr, kind, first, second, type, hatch, image, mode, name, "obj-fill", userSpace,
                            mirrorH, mirrorV)
        .utf8_string();
}

// Keeps the application's gradient list for one test and empties it after.
class GradientList
{
public:
    GradientList() { CAppContext::Get().GetGradients().clear(); }
    ~GradientList()
    {
        CAppContext::Get().GetGradients().clear();
        CAppContext::Get().GetMeshGradients().clear();
    }
    static CGradientColor& Add(const wxString& name, std::vector<std::pair<wxColour, double>> stops, bool mesh = false)
    {
        CGradientColor gradient;
        gradient.m_name = name;
        for (const auto& stop : stops)
            gradient.AddColor(stop.first, 255, 0, stop.second, 0);
        auto& list = mesh ? CAppContext::Get().GetMeshGradients() : CAppContext::Get().GetGradients();
        list.push_back(gradient);
        return list.back();
    }
};
} // namespace

TEST(SvgFillsTest, GradientStopOffsetsInSinglePrecision)
{
    struct Case
    {
        float offset;
        const char* expected;
    };
    for (const Case& c :
         {Case{0.51f, "51%"}, Case{0.1f, "10%"}, Case{0.29f, "29%"}, Case{0.0f, "0%"}, Case{1.0f, "100%"}})
        EXPECT_EQ(WriteSvgGradientStop("#FF0000", c.offset).utf8_string(),
                  std::string("   <stop offset=\"") + c.expected + "\" stop-color=\"#FF0000\" />\r\n");
}

TEST(SvgFillsTest, ColorStopEntry)
{
    EXPECT_EQ(WriteColorStopEntry("#FF0000", 0.5f).utf8_string(), "0.50,\"#FF0000\",");
}

TEST(SvgFillsTest, LinearTwoColourGradientInUserSpace)
{
    EXPECT_EQ(Defs(3, kRed, kBlue, 0, "", 0, "", true),
              "   <linearGradient id=\"obj-fill\" gradientUnits=\"userSpaceOnUse\" x1=\"0%\" y1=\"0%\" x2=\"0%\" "
              "y2=\"100%\">\r\n"
              "   <stop offset=\"0%\" stop-color=\"rgba(0, 0, 255, 1.00)\" />\r\n"
              "   <stop offset=\"100%\" stop-color=\"rgba(255, 0, 0, 1.00)\" />\r\n"
              "   </linearGradient>\r\n");
}

TEST(SvgFillsTest, RadialGradientIsReversedAndHasNoUnits)
{
    EXPECT_EQ(Defs(3, kRed, kBlue, 12, "", 0, "", true),
              "   <radialGradient id=\"obj-fill\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\">\r\n"
              "   <stop offset=\"0%\" stop-color=\"rgba(255, 0, 0, 1.00)\" />\r\n"
              "   <stop offset=\"100%\" stop-color=\"rgba(0, 0, 255, 1.00)\" />\r\n"
              "   </radialGradient>\r\n");
    const std::string corner = Defs(3, kRed, kBlue, 19);
    EXPECT_NE(corner.find("cx=\"100%\" cy=\"100%\" r=\"120%\""), std::string::npos);
}

TEST(SvgFillsTest, DirectionsAndSplitStops)
{
    EXPECT_NE(Defs(3, kRed, kBlue, 24).find("x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\""), std::string::npos);
    EXPECT_NE(Defs(3, kRed, kBlue, 7).find("x1=\"100%\" y1=\"0%\" x2=\"0%\" y2=\"100%\""), std::string::npos);
    EXPECT_NE(Defs(3, kRed, kBlue, -4).find("x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\""), std::string::npos);

    // Type 8: second, first, first, second, all with the second colour's alpha.
    const std::string split = Defs(3, kRed, wxColour(0, 0, 255, 51), 8);
    EXPECT_NE(split.find("<stop offset=\"0%\" stop-color=\"rgba(0, 0, 255, 0.20)\" />\r\n"
                         "   <stop offset=\"50%\" stop-color=\"rgba(255, 0, 0, 0.20)\" />\r\n"
                         "   <stop offset=\"50%\" stop-color=\"rgba(255, 0, 0, 0.20)\" />\r\n"
                         "   <stop offset=\"100%\" stop-color=\"rgba(0, 0, 255, 0.20)\" />"),
              std::string::npos)
        << split;
}

TEST(SvgFillsTest, ShinyGlassWritesThreeLayers)
{
    const std::string text = Defs(3, kRed, kBlue, 33, "", 0, "", true);
    EXPECT_EQ(text.rfind("   <linearGradient id=\"obj-fill-layer1\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\r\n"
                         "   <stop offset=\"0%\" stop-color=\"rgba(255, 255, 255, 0.60)\" />\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("<stop offset=\"51%\" stop-color=\"rgba(255, 255, 255, 0.00)\" />"), std::string::npos);
    EXPECT_NE(text.find("   <radialGradient id=\"obj-fill-layer2\" cx=\"50%\" cy=\"100%\" r=\"125%\">\r\n"
                        "   <stop offset=\"0%\" stop-color=\"rgba(255, 0, 0, 1.00)\" />\r\n"
                        "   <stop offset=\"100%\" stop-color=\"rgba(0, 0, 0, 0.00)\" />\r\n"
                        "   </radialGradient>\r\n"
                        "   <pattern id=\"obj-fill\" width=\"100%\" height=\"100%\" "
                        "patternContentUnits=\"objectBoundingBox\">\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("fill=\"url(#obj-fill-layer1)\" />\r\n   </pattern>\r\n"), std::string::npos);
}

TEST(SvgFillsTest, NamedGradientTakesOverTheColours)
{
    GradientList list;
    GradientList::Add("Sunset", {{kRed, 0.0}, {kBlue, 1.0}});
    wxColour first(0, 255, 0), second(0, 255, 0);
    const std::string text =
        WriteSvgFillDefs(nullptr, 4, first, second, 0, 0, "", 0, "Sunset", "g", false, false, false).utf8_string();
    EXPECT_EQ(text, "   <linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\r\n"
                    "   <stop offset=\"0%\" stop-color=\"#0000FF\" />\r\n"
                    "   <stop offset=\"100%\" stop-color=\"#FF0000\" />\r\n"
                    "   </linearGradient>\r\n");
    EXPECT_EQ(first, kRed);
    EXPECT_EQ(second, kBlue);

    const std::string mirrored = Defs(4, kRed, kBlue, 9, "", 0, "Sunset");
    EXPECT_NE(mirrored.find("<stop offset=\"0%\" stop-color=\"#FF0000\" />\r\n"
                            "   <stop offset=\"50%\" stop-color=\"#0000FF\" />\r\n"
                            "   <stop offset=\"50%\" stop-color=\"#0000FF\" />\r\n"
                            "   <stop offset=\"100%\" stop-color=\"#FF0000\" />"),
              std::string::npos)
        << mirrored;

    const std::string shiny = Defs(4, kRed, kBlue, 33, "", 0, "Sunset", true);
    EXPECT_EQ(shiny.rfind("   <linearGradient id=\"obj-fill-layer1\" x1=", 0), 0u) << shiny;
    EXPECT_EQ(shiny.find("<pattern"), std::string::npos);
}

TEST(SvgFillsTest, NamedGradientWithoutAnyGradientHasNoStops)
{
    GradientList list;
    EXPECT_EQ(Defs(4, kRed, kBlue, 0, "", 0, "Nothing"),
              "   <linearGradient id=\"obj-fill\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\r\n"
              "   </linearGradient>\r\n");
}

TEST(SvgFillsTest, HatchPatternFivePercent)
{
    EXPECT_EQ(Defs(5, *wxWHITE, *wxBLACK, 0, "", 0, "", false, false, false, 0),
              "   <pattern id=\"obj-fill\" patternUnits=\"userSpaceOnUse\" fill=\"#000000\" width=\"8\" "
              "height=\"8\">\r\n"
              "      <rect width=\"8\" height=\"8\" fill=\"#FFFFFF\" />\r\n"
              "      <rect x=\"3\" y=\"3\" width=\"1\" height=\"1\" />\r\n"
              "      <rect x=\"7\" y=\"7\" width=\"1\" height=\"1\" />\r\n"
              "   </pattern>\r\n");
}

TEST(SvgFillsTest, HatchPatternTableKnownRows)
{
    const unsigned char light[8] = {17, 34, 68, 136, 17, 34, 68, 136};
    const unsigned char diamond[8] = {0, 16, 56, 124, 254, 124, 56, 16};
    for (int y = 0; y < 8; ++y)
    {
        EXPECT_EQ(HatchPatternBits[12][y], light[y]);
        EXPECT_EQ(HatchPatternBits[20][y], 170);
        EXPECT_EQ(HatchPatternBits[47][y], diamond[y]);
    }
    // Every pattern shows both colours.
    for (int i = 0; i < 48; ++i)
    {
        int set = 0;
        for (int y = 0; y < 8; ++y)
            set += __builtin_popcount(HatchPatternBits[i][y]);
        EXPECT_GT(set, 0) << i;
        EXPECT_LT(set, 64) << i;
    }
}

TEST(SvgFillsTest, ImagePatterns)
{
    ScratchFolder folder;
    const wxString picture = folder.File("tile.png");
    ASSERT_TRUE(wxImage(30, 20).SaveFile(picture, wxBITMAP_TYPE_PNG));
    CAppContext::Get().SetPublishFolderProvider([](const wxString& path, const CTessaraObject*)
                                                { return path.EndsWith(".png") ? "images" : ""; });

    EXPECT_EQ(Defs(2, kRed, kBlue, 0, picture, 0),
              "   <pattern id=\"obj-fill\" patternUnits=\"userSpaceOnUse\" width=\"30\" height=\"20\">\r\n"
              "   <image xlink:href=\"images/tile.png\" x=\"0\" y=\"0\" width=\"30\" height=\"20\" />\r\n"
              "   </pattern>\r\n");
    EXPECT_EQ(Defs(2, kRed, kBlue, 0, picture, 2, "", false, true, false),
              "   <pattern id=\"obj-fill\" patternContentUnits=\"objectBoundingBox\" viewBox=\"0 0 1 1\" "
              "preserveAspectRatio=\"xMidYMid slice\" patternTransform=\"scale(-1 1)\" width=\"100%\" "
              "height=\"100%\">\r\n"
              "   <image xlink:href=\"images/tile.png\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
              "preserveAspectRatio=\"xMidYMid slice\" />\r\n"
              "   </pattern>\r\n");
    EXPECT_NE(Defs(6, kRed, kBlue, 0, picture, 1)
                  .find("patternUnits=\"userSpaceOnUse\" patternTransform=\"scale(0.1)\" width=\"30\""),
              std::string::npos);
    EXPECT_NE(Defs(6, kRed, kBlue, 0, picture, 1, "", false, true, true).find("scale(-0.1 -0.1)"), std::string::npos);

    CAppContext::Get().SetPublishFolderProvider(nullptr);
    const wxString missing = folder.File("gone.jpg");
    EXPECT_EQ(Defs(2, kRed, kBlue, 0, missing, 1),
              "   <pattern id=\"obj-fill\" patternContentUnits=\"objectBoundingBox\" width=\"100%\" "
              "height=\"100%\">\r\n"
              "   <image xlink:href=\"gone.jpg\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" "
              "preserveAspectRatio=\"none\" />\r\n"
              "   </pattern>\r\n");
    EXPECT_NE(Defs(2, kRed, kBlue, 0, missing, 0).find("width=\"0\" height=\"0\">\r\n"), std::string::npos);
    EXPECT_NE(Defs(2, kRed, kBlue, 0, missing, 0).find("width=\"0\" height=\"0\" />"), std::string::npos);
}

TEST(SvgFillsTest, UnknownFillKindsWriteNothing)
{
    for (int kind : {0, 1, 7, -3})
        EXPECT_EQ(Defs(kind, kRed, kBlue, 0), "") << kind;
}
