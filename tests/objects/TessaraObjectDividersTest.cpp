// Divider output against its fixed text (HTML, CSS, breakpoint CSS and the
// entrance script, which node checks), the divider shape files of the
// program's resources, and the canvas drawing into a real bitmap.
#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "core/records/BreakPoint.h"
#include "document/TessaraPage.h"
#include "objects/DividerShapes.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <cstdio>
#include <string>

namespace
{

class Dividers : public testing::Test
{
protected:
    void SetUp() override
    {
        savedResources = CAppContext::Get().GetResourcesFolder();
        CAppContext::Get().SetResourcesFolder(CORVELA_RESOURCES_DIR);
        page = site.AddItem(wxS("index"));
        object = site.Place(page, new CTessaraObject(wxRect(0, 0, 400, 200)), wxS("Layer1"));
    }
    void TearDown() override { CAppContext::Get().SetResourcesFolder(savedResources); }

    ShapeDivider& Top() { return object->m_dividers[CTessaraObject::DividerTop]; }
    ShapeDivider& Bottom() { return object->m_dividers[CTessaraObject::DividerBottom]; }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CTessaraObject* object = nullptr;
    wxString savedResources;
};

std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return "cannot run " + command;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return status == 0 ? std::string() : output + " (failed)";
}

std::string Quote(const wxString& path)
{
    return "'" + std::string(path.utf8_str()) + "'";
}

wxString WriteFile(const ScratchFolder& folder, const wxString& name, const wxString& text)
{
    return folder.Write(name, std::string(text.utf8_str()));
}

} // namespace

TEST_F(Dividers, ContainerWithoutShapesWritesNothing)
{
    CBreakPoint breakpoint;
    breakpoint.AddState(object->m_id, true, wxRect(0, 0, 300, 100), object->m_style);
    EXPECT_TRUE(object->GetDividerCss(1, 1).empty());
    EXPECT_TRUE(object->GetDividerBreakpointCss(&breakpoint).empty());
    EXPECT_TRUE(object->GetDividerScript().empty());
}

TEST_F(Dividers, DefaultTopAndBottomCss)
{
    Top().shape = wxS("arrow");
    Bottom().shape = wxS("arrow");
    const wxString expected =
        wxS("#Layer1-divider-top\r\n{\r\n   overflow: hidden;\r\n   position: absolute;\r\n   top: 0%;\r\n"
            "   width: 100%;\r\n   height: 50px;\r\n   line-height: 0;\r\n   left: 0;\r\n}\r\n"
            "#Layer1-divider-top svg\r\n{\r\n   display: block;\r\n   width: 100%;\r\n   height: 100%;\r\n"
            "   position: relative;\r\n   left: 50%;\r\n   top: 0;\r\n   transform: translateX(-50%);\r\n}\r\n"
            "#Layer1-divider-top .divider-fill\r\n{\r\n   fill: rgba(255, 255, 255, 1.00);\r\n"
            "   transform-origin: bottom;\r\n   transform: rotateY(0deg);\r\n}\r\n"
            "#Layer1-divider-bottom\r\n{\r\n   overflow: hidden;\r\n   position: absolute;\r\n   line-height: 0;\r\n"
            "   bottom: 0%;\r\n   left: 0;\r\n   width: 100%;\r\n   height: 50px;\r\n"
            "   transform: scaleY(-1.01);\r\n}\r\n"
            "#Layer1-divider-bottom svg\r\n{\r\n   display: block;\r\n   width: 100%;\r\n   height: 100%;\r\n"
            "   position: relative;\r\n   left: 50%;\r\n   transform: translateX(-50%);\r\n}\r\n"
            "#Layer1-divider-bottom .divider-fill\r\n{\r\n   fill: rgba(255, 255, 255, 1.00);\r\n"
            "   transform-origin: bottom;\r\n   transform: rotateY(0deg);\r\n}\r\n");
    EXPECT_EQ(object->GetDividerCss(0, 0), expected);
}

TEST_F(Dividers, RotatedAnimatedTopCss)
{
    Top().shape = wxS("arrow");
    Top().rotate = true;
    Top().entranceAnimation = true;
    Top().width = 150;
    Top().fill.BackgroundMode = 1;
    object->m_style.DividerOffset[0] = wxS("10px");
    object->m_style.DividerHeight[0] = 70;
    // The arrow's view box is 1200 x 120: the turned shape is scaled back.
    const wxString expected =
        wxS("#Layer1-divider-top\r\n{\r\n   overflow: hidden;\r\n   position: absolute;\r\n   top: 50%;\r\n"
            "   width: 0px;\r\n   height: 101%;\r\n   line-height: 0;\r\n   left: 10px;\r\n"
            "   transform: translateX(0%) translateY(-50%) ;\r\n   transition: width 2000ms ease;\r\n"
            "   z-index: 7777;\r\n}\r\n"
            "#Layer1-divider-top svg\r\n{\r\n   display: block;\r\n   width: 100%;\r\n   height: 150%;\r\n"
            "   position: relative;\r\n   left: 0;\r\n   top: 50%;\r\n   transform: translateY(-50%);\r\n}\r\n"
            "#Layer1-divider-top .divider-fill\r\n{\r\n   fill: url(#Layer1-divider-top-fill);\r\n"
            "   transform-origin: 50% 50%;\r\n   transform: rotate(-90deg) scale(0.1, 10);\r\n}\r\n"
            "#Layer1-divider-top.show\r\n{\r\n   width: 70px;\r\n}\r\n");
    EXPECT_EQ(object->GetDividerCss(1, -1), expected);
}

TEST_F(Dividers, TransformsOfEveryFlipAndTurn)
{
    const struct
    {
        bool rotated, flipH, flipV;
        const char* top;
        const char* bottom;
    } cases[] = {
        {false, false, false, nullptr, nullptr},
        {false, true, false, "scaleX(-1.0)", "scaleX(-1.0)"},
        {false, false, true, "scaleY(-1.01)", "scaleY(-1.01)"},
        {false, true, true, "scale(-1.0, -1.01)", "scale(-1.0, -1.01)"},
        {true, false, false, "translateX(0%) translateY(-50%) ", "translateY(-50%) scale(-1.0, -1.0)"},
        {true, true, false, "translateX(0%) translateY(-50%) scale(1.0, -1.0)", "translateY(-50%) scale(-1.0, 1.0)"},
        {true, false, true, "translateX(0%) translateY(-50%) scaleX(-1.0)", "translateY(-50%) scaleY(-1.0)"},
        {true, true, true, "translateX(0%) translateY(-50%) scale(-1.0, -1.0)", "translateY(-50%) "},
    };
    for (const auto& c : cases)
    {
        for (int position = 0; position < 2; ++position)
        {
            ShapeDivider& divider = object->m_dividers[position];
            object->m_dividers[1 - position].shape.clear();
            divider.shape = wxS("arrow");
            divider.rotate = c.rotated;
            divider.flipHorizontal = c.flipH;
            divider.flipVertical = c.flipV;
            const wxString css = object->GetDividerCss(0, 0);
            const char* expected = position == 0 ? c.top : c.bottom;
            // The first transform line is the divider's own (the svg rule's
            // follows it).
            const wxString ruleEnd = css.BeforeFirst('}');
            if (!expected)
                EXPECT_FALSE(ruleEnd.Contains(wxS("transform:"))) << position << c.flipH << c.flipV;
            else
                EXPECT_TRUE(ruleEnd.Contains(wxString(wxS("   transform: ")) + expected + wxS(";\r\n")))
                    << position << c.rotated << c.flipH << c.flipV << "\n"
                    << ruleEnd;
            divider.shape.clear();
        }
    }
}

TEST_F(Dividers, OffsetsLayersAndSiteVariables)
{
    Bottom().shape = wxS("arrow");
    const struct
    {
        const char* offset;
        const char* written;
    } offsets[] = {{"10", "   bottom: 10%;"}, {"10px", "   bottom: 10px;"}, {"2em", "   bottom: 2em;"}};
    for (const auto& o : offsets)
    {
        object->m_style.DividerOffset[1] = o.offset;
        EXPECT_TRUE(object->GetDividerCss(0, 0).Contains(o.written)) << o.offset;
    }
    EXPECT_TRUE(object->GetDividerCss(0, -1).Contains(wxS("   z-index: -1;\r\n")));
    EXPECT_TRUE(object->GetDividerCss(0, 1).Contains(wxS("   z-index: 7777;\r\n")));
    EXPECT_FALSE(object->GetDividerCss(1, 2).Contains(wxS("z-index")));

    Bottom().entranceAnimation = true;
    EXPECT_TRUE(object->GetDividerCss(0, 0).Contains(
        wxS("   height: 0px;\r\n   transform: scaleY(-1.01);\r\n   transition: height 2000ms ease;\r\n")));
    EXPECT_TRUE(
        object->GetDividerCss(0, 0).Contains(wxS("#Layer1-divider-bottom.show\r\n{\r\n   height: 50px;\r\n}\r\n")));
    site.document.SiteVariables.Add(wxS("$divider_animationduration$|750"));
    site.document.SiteVariables.Add(wxS("$DIVIDER_ANIMATIONEASING$|ease-in-out"));
    EXPECT_TRUE(object->GetDividerCss(0, 0).Contains(wxS("   transition: height 750ms ease-in-out;\r\n")));
    site.document.SiteVariables[0] = wxS("$DIVIDER_ANIMATIONDURATION$|slow");
    EXPECT_TRUE(object->GetDividerCss(0, 0).Contains(wxS("   transition: height 0ms ease-in-out;\r\n")));
}

TEST_F(Dividers, AnimatedWavesAddTheirRulesOnce)
{
    Top().shape = wxS("wave-animated");
    Bottom().shape = wxS("wave-animated 3d");
    const wxString css = object->GetDividerCss(0, 0);
    EXPECT_EQ(css.Freq('@'), 1u);
    EXPECT_TRUE(css.EndsWith(wxS("   100%\r\n   {\r\n      transform: scale(1.0,0.5) translate3d(85px,0,0);\r\n"
                                 "   }\r\n}\r\n")));
    Top().shape = wxS("Wave-Animated");
    Bottom().shape = wxS("arrow");
    EXPECT_FALSE(object->GetDividerCss(0, 0).Contains(wxS("move-wave")));
}

TEST_F(Dividers, HtmlOfSolidAndGradientFills)
{
    Top().shape = wxS("arrow");
    const wxString svg = GetDividerSvg(wxS("arrow"));
    ASSERT_FALSE(svg.empty());
    EXPECT_EQ(object->GetDividerHtml(0), wxS("<div id=\"Layer1-divider-top\">\r\n") + svg + wxS("</div>\r\n"));

    Bottom().shape = wxS("arrow");
    Bottom().fill.BackgroundMode = 1;
    Bottom().fill.BackgroundColor = wxColour(255, 0, 0);
    Bottom().fill.GradientColor = wxColour(0, 0, 255);
    const wxString html = object->GetDividerHtml(1);
    EXPECT_TRUE(html.StartsWith(wxS("<div id=\"Layer1-divider-bottom\">\r\n<svg style =\"position:absolute;left:0;"
                                    "top:0;width:0;height:0\" aria-hidden=\"true\">\r\n<defs>\r\n")));
    EXPECT_TRUE(html.Contains(wxS("id=\"Layer1-divider-bottom-fill\"")));
    EXPECT_TRUE(html.EndsWith(wxS("</defs>\r\n</svg>\r\n") + svg + wxS("</div>\r\n")));

    // The page's HTML, fill definitions included, is well-formed XML.
    ScratchFolder folder;
    const wxString file = WriteFile(folder, wxS("divider.xml"), html);
    EXPECT_EQ(RunCommand("xmllint --noout " + Quote(file)), "");
}

TEST_F(Dividers, BuiltInWavesAndUnsafeShapeNames)
{
    const wxString plain = GetDividerSvg(wxS("wave-animated"));
    const wxString deep = GetDividerSvg(wxS("wave-animated 3d"));
    EXPECT_EQ(plain.Freq('<'), deep.Freq('<'));
    EXPECT_EQ(plain.Find(wxS("opacity:0.7")), wxNOT_FOUND);
    EXPECT_EQ(wxString(plain).Replace(wxS("opacity:0.0"), wxS("x"), true), 3u);
    EXPECT_NE(deep.Find(wxS("opacity:0.7")), wxNOT_FOUND);
    EXPECT_NE(deep.Find(wxS("opacity:0.3")), wxNOT_FOUND);
    EXPECT_NE(deep.Find(wxS("class=\"divider-fill\"  />")), wxNOT_FOUND);
    ScratchFolder folder;
    for (const wxString& text : {plain, deep})
    {
        const wxString file = WriteFile(folder, wxS("wave.svg"), text);
        EXPECT_EQ(RunCommand("xmllint --noout " + Quote(file)), "");
    }

    // Shape names come from project files: none reaches outside the folder.
    for (const char* name : {"../dividers/arrow", "/etc/passwd", "..", "sub/arrow", "missing"})
        EXPECT_TRUE(GetDividerSvg(name).empty()) << name;
}

TEST_F(Dividers, EveryShapeFileIsAnSvgWithAViewBoxAndAFilledShape)
{
    const wxArrayString shapes = GetDividerShapeNames();
    ASSERT_GE(shapes.size(), 8u);
    EXPECT_NE(shapes.Index(wxS("wave-animated")), wxNOT_FOUND);
    EXPECT_NE(shapes.Index(wxS("wave-animated 3d")), wxNOT_FOUND);
    for (const wxString& shape : shapes)
    {
        const wxString path = GetDividerShapePath(shape);
        EXPECT_EQ(RunCommand("xmllint --noout " + Quote(path)), "") << shape;
        float width = 0;
        float height = 0;
        EXPECT_TRUE(GetSvgViewSize(path, width, height)) << shape;
        EXPECT_NE(GetDividerSvg(shape).Find(wxS("class=\"divider-fill\"")), wxNOT_FOUND) << shape;
        wxBitmap* mask = RenderDividerMask(path);
        EXPECT_NE(mask, nullptr) << shape;
        delete mask;
    }
}

TEST_F(Dividers, ViewBoxSizes)
{
    ScratchFolder folder;
    const struct
    {
        const char* root;
        bool ok;
        float width, height;
    } cases[] = {
        {"<svg viewBox=\"0 0 1200 120\"/>", true, 1200, 120},        {"<svg VIEWBOX=\"0 0 30 10\"/>", true, 30, 10},
        {"<svg width=\"100.5\" height=\"100px\"/>", true, 100, 100}, {"<svg viewBox=\"0 0 0 120\"/>", false, 0, 120},
        {"<svg viewBox=\"0 0 wide 120\"/>", false, 0, 120},          {"<svg/>", false, 0, 0},
    };
    for (const auto& c : cases)
    {
        const wxString path = folder.Write(wxS("shape.svg"), c.root);
        float width = -1;
        float height = -1;
        EXPECT_EQ(GetSvgViewSize(path, width, height), c.ok) << c.root;
        EXPECT_EQ(width, c.width) << c.root;
        EXPECT_EQ(height, c.height) << c.root;
    }
    float width = 7;
    float height = 8;
    EXPECT_FALSE(GetSvgViewSize(folder.File(wxS("none.svg")), width, height));
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 8);
}

TEST_F(Dividers, BreakpointCss)
{
    Top().shape = wxS("arrow");
    Bottom().shape = wxS("arrow");
    CBreakPoint breakpoint;
    EXPECT_TRUE(object->GetDividerBreakpointCss(&breakpoint).empty());

    CTessaraStyle style = object->m_style;
    style.DividerHeight[0] = 20;
    style.DividerHeight[1] = 30;
    style.DividerOffset[0] = wxS("5");
    style.DividerOffset[1] = wxS("4px");
    breakpoint.AddState(object->m_id, true, wxRect(0, 0, 300, 100), style);
    EXPECT_EQ(object->GetDividerBreakpointCss(&breakpoint),
              wxS("#Layer1-divider-top\r\n{\r\n   height: 20px;\r\n}\r\n"
                  "#Layer1-divider-top\r\n{\r\n   top: 5%;\r\n   left: 0;\r\n}\r\n"
                  "#Layer1-divider-bottom\r\n{\r\n   height: 30px;\r\n}\r\n"
                  "#Layer1-divider-bottom\r\n{\r\n   bottom: 4px;\r\n}\r\n"));

    Top().rotate = true;
    Top().entranceAnimation = true;
    Bottom().shape.clear();
    EXPECT_EQ(object->GetDividerBreakpointCss(&breakpoint),
              wxS("#Layer1-divider-top.show\r\n{\r\n   width: 20px;\r\n}\r\n"
                  "#Layer1-divider-top\r\n{\r\n   top: 50%;\r\n   left: 5%;\r\n}\r\n"));
}

TEST_F(Dividers, EntranceScriptIsValidJavaScript)
{
    Top().shape = wxS("arrow");
    EXPECT_TRUE(object->GetDividerScript().empty());
    Top().entranceAnimation = true;
    Bottom().shape = wxS("arrow");
    Bottom().entranceAnimation = true;
    object->m_name = wxS("Main Layer-2");
    const wxString script = object->GetDividerScript();
    EXPECT_TRUE(script.StartsWith(wxS("   function onScrollMain_Layer_2DividerTop()\r\n   {\r\n"
                                      "      var $obj = $('#Main Layer-2-divider-top');\r\n")));
    EXPECT_TRUE(script.EndsWith(wxS("   $(window).scroll(function(event)\r\n   {\r\n"
                                    "      onScrollMain_Layer_2DividerTop();\r\n"
                                    "      onScrollMain_Layer_2DividerBottom();\r\n   });\r\n")));
    EXPECT_FALSE(script.Contains(wxS("navigator")));

    CTessaraPage& sitePage = page->m_page;
    sitePage.m_disableScrollEventsSmall = true;
    sitePage.m_minimumWidth = wxS("768");
    sitePage.m_excludeBrowsers = wxS("iPad|Android");
    const wxString guarded = object->GetDividerScript();
    EXPECT_TRUE(guarded.Contains(wxS("      if ($(window).width() < 768)\r\n         return;\r\n")));
    EXPECT_TRUE(guarded.Contains(
        wxS("      if ((/iPad|Android/i).test(navigator.userAgent || navigator.vendor))\r\n         return;\r\n")));
    sitePage.m_minimumWidth.clear();
    sitePage.m_excludeBrowsers.clear();
    EXPECT_EQ(object->GetDividerScript(), script);

    ScratchFolder folder;
    for (const wxString& text : {script, guarded})
    {
        const wxString file =
            WriteFile(folder, wxS("ready.js"), wxS("$(document).ready(function()\r\n{\r\n") + text + wxS("});\r\n"));
        EXPECT_EQ(RunCommand("node --check " + Quote(file)), "") << text;
    }
}

TEST_F(Dividers, CraftedIdNeverRunsCodeOfItsOwn)
{
    // An ID from a damaged or crafted project cannot end the selector
    // string or the function name.
    Top().shape = wxS("arrow");
    Top().entranceAnimation = true;
    object->m_name = wxS("it's(){alert(1)};function x");
    const wxString script = object->GetDividerScript();
    EXPECT_TRUE(script.Contains(wxS("function onScrollit_s___alert_1___function_xDividerTop()")));
    EXPECT_TRUE(script.Contains(wxS("$('#it\\'s(){alert(1)};function x-divider-top')")));
    ScratchFolder folder;
    const wxString file = WriteFile(folder, wxS("ready.js"), script);
    EXPECT_EQ(RunCommand("node --check " + Quote(file)), "") << script;
}

TEST_F(Dividers, CanvasDrawsTheShapeInItsColourAndPlace)
{
    Top().shape = wxS("triangle");
    Top().fill.BackgroundColor = wxColour(255, 0, 0);
    wxBitmap bitmap(400, 200, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        object->DrawDivider(dc, CTessaraObject::DividerTop, wxRect(0, 0, 400, 200));
    }
    ASSERT_NE(Top().picture, nullptr);
    const wxImage image = bitmap.ConvertToImage();
    // The triangle hangs from the top edge down to the middle, 50 high.
    EXPECT_EQ(image.GetRed(200, 5), 255);
    EXPECT_EQ(image.GetGreen(200, 5), 0);
    EXPECT_EQ(image.GetGreen(200, 45), 0);
    EXPECT_EQ(image.GetGreen(200, 60), 255);
    EXPECT_EQ(image.GetGreen(10, 40), 255);

    // The cached picture stays; a shape without its file is dropped.
    wxBitmap* cached = Top().picture;
    Bottom().shape = wxS("no such shape");
    {
        wxMemoryDC dc(bitmap);
        object->DrawDivider(dc, CTessaraObject::DividerTop, wxRect(0, 0, 400, 200));
        object->DrawDivider(dc, CTessaraObject::DividerBottom, wxRect(0, 0, 400, 200));
    }
    EXPECT_EQ(Top().picture, cached);
    EXPECT_TRUE(Bottom().shape.empty());
}

TEST_F(Dividers, CanvasFlipsOffsetsAndUnturnsAnimatedWaves)
{
    Bottom().shape = wxS("triangle");
    Bottom().fill.BackgroundColor = wxColour(0, 0, 255);
    object->m_style.DividerOffset[1] = wxS("20px");
    wxBitmap bitmap(400, 200, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        object->DrawDivider(dc, CTessaraObject::DividerBottom, wxRect(0, 0, 400, 200));
    }
    const wxImage image = bitmap.ConvertToImage();
    // Flipped, the triangle stands on the strip's bottom edge, which lies
    // 20 pixels above the container's bottom.
    EXPECT_EQ(image.GetBlue(200, 175), 255);
    EXPECT_EQ(image.GetRed(200, 175), 0);
    EXPECT_EQ(image.GetRed(200, 190), 255);
    EXPECT_EQ(image.GetRed(20, 135), 255);

    object->m_style.DividerOffset[1].clear();
    Bottom().shape = wxS("wave-animated");
    Bottom().rotate = true;
    delete Bottom().picture;
    Bottom().picture = nullptr;
    {
        wxMemoryDC dc(bitmap);
        object->DrawDivider(dc, CTessaraObject::DividerBottom, wxRect(0, 0, 400, 200));
    }
    EXPECT_FALSE(Bottom().rotate);
    EXPECT_EQ(object->m_style.DividerOffset[1], wxS("0"));
    // Turned on while the picture is kept, the flag stays.
    Bottom().rotate = true;
    {
        wxMemoryDC dc(bitmap);
        object->DrawDivider(dc, CTessaraObject::DividerBottom, wxRect(0, 0, 400, 200));
    }
    EXPECT_TRUE(Bottom().rotate);
}
