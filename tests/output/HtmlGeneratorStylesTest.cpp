// Named styles as CSS rules, and page backgrounds with their copied and
// drawn pictures.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/SafeFileWriter.h"
#include "tests/output/GeneratedCssChecks.h"
#include "tests/support/ScratchFolder.h"

#include <wx/filefn.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace
{

// Style sheets in "css", pictures in "images", everything else at the top.
class HtmlGeneratorStyles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CAppContext::Get().SetPublishFolderProvider(
            [](const wxString& path, const CTessaraObject*) -> wxString
            {
                const wxString lower = path.Lower();
                if (lower.EndsWith(wxS(".css")))
                    return wxS("css");
                if (lower.EndsWith(wxS(".png")) || lower.EndsWith(wxS(".jpg")))
                    return wxS("images");
                return wxString();
            });
    }
    void TearDown() override { CAppContext::Get().SetPublishFolderProvider(nullptr); }

    wxString Rule(const CStyle& style, const wxString& prefix = wxString())
    {
        wxString css;
        generator.AppendStyleCss(style, css, prefix);
        return css;
    }

    CHtmlGenerator generator;
};

CStyle Named(const wxString& name, const wxString& tag = wxString(), bool widget = false)
{
    CStyle style;
    style.Name = name;
    style.Element = tag;
    style.Used = widget;
    return style;
}

wxString FirstLine(const wxString& css)
{
    return css.BeforeFirst('\r');
}

} // namespace

TEST_F(HtmlGeneratorStyles, hover_widget_style_gives_state_selectors_and_its_declarations)
{
    CStyle style = Named(wxS("btn:hover"), wxString(), true);
    style.Bold = wxS("TRUE");
    style.TextColor = wxColour(255, 0, 0);
    style.BackgroundColor = wxColour(0, 0, 0);
    EXPECT_EQ(Rule(style), wxS(".btn:hover, .btn.active, .btn.ui-state-active, .btn.ui-state-hover\r\n{\r\n"
                               "   font-weight: bold;\r\n   text-decoration: none;\r\n   color: #FF0000;\r\n"
                               "   --color: #FF0000;\r\n   background-color: #000000;\r\n"
                               "   --background-color: #000000;\r\n   background-image: none;\r\n}\r\n"));
}

TEST_F(HtmlGeneratorStyles, selector_list_follows_tag_name_pseudo_class_and_widget_flag)
{
    struct Case
    {
        const char* name;
        const char* tag;
        bool widget;
        const char* prefix;
        const char* selectors;
    };
    const Case cases[] = {
        {"Heading 1", "h1", false, "", "h1, .h1"},
        {"Title", "h2", false, "", "h2.Title, .h2"},
        {"Title", "h2", false, ".darktheme ", ".darktheme h2.Title, .darktheme .h2"},
        {"x:focus", "", true, "", ".x:focus"},
        {"card", "", true, "", ".card, .card.ui-widget-content, .card.ui-state-default"},
        {"card", "", false, "", ".card"},
        {"btn:hover", "", false, ".darktheme ", ".darktheme .btn:hover, .darktheme .btn.active"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FirstLine(Rule(Named(c.name, c.tag, c.widget), c.prefix)), c.selectors) << c.name;
}

TEST_F(HtmlGeneratorStyles, style_without_values_declares_only_no_text_decoration)
{
    EXPECT_EQ(Rule(Named(wxS("plain"))), wxS(".plain\r\n{\r\n   text-decoration: none;\r\n}\r\n"));
}

TEST_F(HtmlGeneratorStyles, declarations_are_written_in_order_with_their_units)
{
    CStyle style = Named(wxS("box"));
    style.FontFamily = wxS("Open Sans");
    style.FontSize = wxS("12");
    style.Italic = wxS("false");
    style.TextAlign = 4;
    style.Underline = wxS("true");
    style.LineThrough = wxS("true");
    style.BackgroundColor = wxColour(0, 0, 255, 128);
    style.BorderColor = wxColour(0, 128, 0);
    style.BorderWidth = wxS("2");
    style.BorderStyle = 4;
    style.BorderRadius = 500;
    style.Cursor = wxS("pointer");
    style.FilterBrightness = 120;
    style.BackdropBlur = 3;
    style.MarginRight = wxS("10");
    style.MarginBottom = wxS("2em");
    style.BlurRadius = 5;
    style.ShadowX = 2;
    style.ShadowY = 3;
    style.TextShadowX = 1;
    style.TextShadowColor = wxColour(255, 255, 255);
    style.TextShadowAlpha = 128;
    style.TextStrokeWidth = 1;
    style.AnimationName = wxS("pulse");
    style.AnimationTimingFunction = 7;
    style.AnimationIterationCount = 3;
    style.AnimationDirection = 3;
    style.AnimationFillMode = 1;
    style.AnimationPaused = 1;
    style.TransitionProperty = wxS("opacity");
    style.TransitionTimingFunction = 2;
    style.CustomCss = wxS("color: red; ;  margin: 0px  ");
    const wxString css = Rule(style);
    EXPECT_EQ(css, wxS(".box\r\n{\r\n"
                       "   font-family: \"Open Sans\";\r\n"
                       "   font-size: 16px;\r\n"
                       "   font-style: normal;\r\n"
                       "   text-align: justify;\r\n"
                       "   text-decoration: underline line-through;\r\n"
                       "   background-color: rgba(0, 0, 255, 0.50);\r\n"
                       "   --background-color: rgba(0, 0, 255, 0.50);\r\n"
                       "   border: 2px solid #008000;\r\n"
                       "   --border-color: #008000;\r\n"
                       "   border-radius: 50%;\r\n"
                       "   cursor: pointer;\r\n"
                       "   filter: brightness(120%) ;\r\n"
                       "   backdrop-filter: blur(3px) ;\r\n"
                       "   -webkit-backdrop-filter: blur(3px) ;\r\n"
                       "   margin: 0 10px 2em 0;\r\n"
                       "   box-shadow: 2px 3px 5px #000000;\r\n"
                       "   text-shadow: 1px 0 0 rgba(255, 255, 255, 0.50);\r\n"
                       "   -webkit-text-stroke-width: 1px;\r\n"
                       "   -webkit-text-stroke-color: rgba(0, 0, 0, 1.00);\r\n"
                       "   animation-name: pulse;\r\n"
                       "   animation-duration: 500ms;\r\n"
                       "   animation-delay: 0ms;\r\n"
                       "   animation-iteration-count: 3;\r\n"
                       "   animation-direction: alternate-reverse;\r\n"
                       "   animation-fill-mode: forwards;\r\n"
                       "   animation-play-state: paused;\r\n"
                       "   transition-property: opacity;\r\n"
                       "   transition-duration: 500ms;\r\n"
                       "   transition-delay: 0ms;\r\n"
                       "   transition-timing-function: ease-in;\r\n"
                       "   color: red;\r\n"
                       "   margin: 0px;\r\n"
                       "}\r\n"));
    EXPECT_EQ(CssShapeProblems(css), "");
    EXPECT_EQ(ParsedCssValue(css, wxS(".box"), wxS("border")), wxS("2px solid #008000"));
}

TEST_F(HtmlGeneratorStyles, zero_length_is_shortened_only_where_it_is_a_whole_value)
{
    CStyle style = Named(wxS("z"));
    style.MarginTop = wxS("calc(100% - 0px - 2em)");
    style.MarginRight = wxS("0");
    style.PaddingLeft = wxS("0px");
    style.CustomCss = wxS("left: 0px");
    wxString css = wxS("#earlier\r\n{\r\n   width: calc(50% + 0px);\r\n   left: 0px;\r\n}\r\n");
    generator.AppendStyleCss(style, css, wxString());
    EXPECT_NE(css.Find(wxS("   width: calc(50% + 0px);\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   margin: calc(100% - 0px - 2em) 0 0 0;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   padding: 0 0 0 0;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   left: 0px;\r\n}\r\n.z")), wxNOT_FOUND) << css;
    EXPECT_TRUE(css.EndsWith(wxS("   left: 0px;\r\n}\r\n"))) << css;
}

TEST_F(HtmlGeneratorStyles, custom_declarations_keep_escaped_semicolons)
{
    CStyle style = Named(wxS("c"));
    style.CustomCss = wxS("content: \"a\\;b\";  ");
    EXPECT_NE(Rule(style).Find(wxS("   content: \"a;b\";\r\n}")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorStyles, background_picture_of_a_style_is_addressed_in_its_folder)
{
    CStyle style = Named(wxS("hero"));
    style.BackgroundImage = wxS("/home/user/pics/my pic.png");
    style.BackgroundRepeat = 1;
    style.BackgroundHPos = 3;
    style.BackgroundVPos = 2;
    style.BackgroundSize = wxS("cover");
    EXPECT_NE(Rule(style).Find(wxS("   background-image: url('images/my%20pic.png');\r\n"
                                   "   background-repeat: no-repeat;\r\n"
                                   "   background-position: center right;\r\n"
                                   "   background-size: cover;\r\n")),
              wxNOT_FOUND);
    generator.m_externalStyleSheet = true;
    EXPECT_NE(Rule(style).Find(wxS("url('../images/my%20pic.png')")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorStyles, gradient_colour_writes_a_two_stop_gradient)
{
    CStyle style = Named(wxS("g"));
    style.BackgroundColor = wxColour(255, 0, 0);
    style.GradientColor = wxColour(0, 0, 255);
    const wxString css = Rule(style);
    EXPECT_NE(css.Find(wxS("gradient(")), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find(wxS("background-image: none")), wxNOT_FOUND);
    EXPECT_EQ(CssShapeProblems(css), "");
}

// ---------------------------------------------------------------------------
// Page backgrounds

namespace
{

CTessaraStyle PageStyle(int mode, const wxColour& colour, const wxColour& gradient = wxColour(), int gradientStyle = 0)
{
    CTessaraStyle style;
    style.BackgroundMode[0] = mode;
    style.BackgroundColor[0] = colour;
    style.GradientColor[0] = gradient;
    style.GradientStyle[0] = gradientStyle;
    return style;
}

} // namespace

TEST_F(HtmlGeneratorStyles, solid_and_transparent_backgrounds_cancel_pictures_only_at_breakpoints)
{
    generator.m_pageWidth = 994;
    const CTessaraStyle solid = PageStyle(0, wxColour(0x12, 0x34, 0x56));
    EXPECT_EQ(generator.GetPageBackgroundCss(solid, wxString(), 994, 768), wxS("   background-color: #123456;\r\n"));
    EXPECT_EQ(generator.GetPageBackgroundCss(solid, wxString(), 480, 600),
              wxS("   background-color: #123456;\r\n   background-image: none;\r\n"));
    EXPECT_EQ(generator.GetPageBackgroundCss(PageStyle(3, *wxRED), wxString(), 994, 768),
              wxS("   background-color: transparent;\r\n"));
    EXPECT_EQ(generator.GetPageBackgroundCss(PageStyle(2, *wxRED, *wxRED), wxString(), 994, 768),
              wxS("   background-color: #FF0000;\r\n"));
}

TEST_F(HtmlGeneratorStyles, page_picture_is_copied_into_its_folder)
{
    ScratchFolder folder;
    const wxString source = folder.Write(wxS("src/sky.jpg"), "not really a jpeg");
    const wxString output = folder.File(wxS("site"));
    CTessaraStyle style = PageStyle(1, *wxWHITE);
    style.BackgroundImage[0] = source;
    style.BackgroundHAlign[0] = 1;
    style.BackgroundRepeat[0] = 3;
    style.BackgroundSize[0] = wxS("cover");
    EXPECT_EQ(generator.GetPageBackgroundCss(style, output, 994, 768),
              wxS("   background-color: #FFFFFF;\r\n   background-image: url('images/sky.jpg');\r\n"
                  "   background-attachment: scroll;\r\n   background-position: center top;\r\n"
                  "   background-repeat: no-repeat;\r\n   background-size: cover;\r\n"));
    EXPECT_TRUE(wxFileExists(output + wxS("/images/sky.jpg")));
    EXPECT_TRUE(generator.m_errors.empty());

    style.BackgroundSize[0] = wxS("fixed");
    const wxString fixed = generator.GetPageBackgroundCss(style, wxString(), 994, 768);
    EXPECT_NE(fixed.Find(wxS("   background-attachment: fixed;\r\n")), wxNOT_FOUND);
    EXPECT_EQ(fixed.Find(wxS("background-size")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorStyles, web_address_picture_is_written_unchanged_and_not_copied)
{
    ScratchFolder folder;
    CTessaraStyle style = PageStyle(1, *wxWHITE);
    style.BackgroundImage[0] = wxS("https://example.com/a b.png");
    const wxString css = generator.GetPageBackgroundCss(style, folder.Path(), 994, 768);
    EXPECT_NE(css.Find(wxS("url('https://example.com/a b.png')")), wxNOT_FOUND);
    EXPECT_FALSE(wxFileExists(folder.File(wxS("images/a b.png"))));
}

TEST_F(HtmlGeneratorStyles, breakpoint_gradient_picture_is_drawn_at_the_breakpoint_width)
{
    ScratchFolder folder;
    generator.m_pageBaseName = wxS("index");
    generator.m_pageWidth = 994;
    generator.m_pageHeight = 768;
    const CTessaraStyle style = PageStyle(2, wxColour(255, 255, 255), wxColour(0, 0, 0), 0);
    const wxString css = generator.GetPageBackgroundCss(style, folder.Path(), 480, 600);
    EXPECT_EQ(css, wxS("   background-color: #FFFFFF;\r\n   background-image: url('images/index_bkgrnd480.png');\r\n"
                       "   background-repeat: repeat-y;\r\n"));
    wxImage strip;
    ASSERT_TRUE(strip.LoadFile(folder.File(wxS("images/index_bkgrnd480.png"))));
    EXPECT_EQ(strip.GetWidth(), 480);
    EXPECT_EQ(strip.GetHeight(), 1);
    // The gradient spans the page's own width: it starts black and is not
    // yet halfway at the breakpoint's last pixel.
    EXPECT_EQ(strip.GetRed(0, 0), 0);
    EXPECT_GT(strip.GetRed(479, 0), 100);
    EXPECT_LT(strip.GetRed(479, 0), 128);

    const wxString page = generator.GetPageBackgroundCss(PageStyle(4, *wxWHITE, *wxBLACK, 1), folder.Path(), 994, 768);
    EXPECT_NE(page.Find(wxS("index_bkgrnd.png')")), wxNOT_FOUND);
    EXPECT_NE(page.Find(wxS("repeat-x")), wxNOT_FOUND);
    ASSERT_TRUE(strip.LoadFile(folder.File(wxS("images/index_bkgrnd.png"))));
    EXPECT_EQ(strip.GetWidth(), 1);
    EXPECT_EQ(strip.GetHeight(), 768);
    EXPECT_EQ(strip.GetRed(0, 767), 255);
    EXPECT_TRUE(generator.m_errors.empty());
}

TEST_F(HtmlGeneratorStyles, gradient_picture_that_cannot_be_written_is_reported)
{
    ScratchFolder folder;
    generator.m_pageBaseName = wxS("index");
    // A folder in the picture's place: the picture cannot replace it.
    folder.MakeFolder(wxS("images/index_bkgrnd.png"));
    const wxString css = generator.GetPageBackgroundCss(PageStyle(2, *wxWHITE, *wxBLACK, 0), folder.Path(), 994, 768);
    EXPECT_NE(css.Find(wxS("url('images/index_bkgrnd.png')")), wxNOT_FOUND);
    ASSERT_EQ(generator.m_errors.size(), 1u);
    EXPECT_NE(generator.m_errors[0].Find(wxS("index_bkgrnd.png")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorStyles, text_only_generation_writes_no_file_and_the_same_css)
{
    ScratchFolder folder;
    generator.m_pageBaseName = wxS("p");
    const CTessaraStyle style = PageStyle(2, *wxWHITE, *wxBLUE, 0);
    const wxString withFiles = generator.GetPageBackgroundCss(style, folder.Path(), 994, 768);
    const wxString textOnly = generator.GetPageBackgroundCss(style, wxString(), 994, 768);
    EXPECT_EQ(withFiles, textOnly);
    EXPECT_TRUE(wxFileExists(folder.File(wxS("images/p_bkgrnd.png"))));
}

TEST_F(HtmlGeneratorStyles, named_gradient_gives_its_last_colour)
{
    std::vector<CGradientColor> saved = CAppContext::Get().GetGradients();
    CGradientColor sunset;
    sunset.m_name = wxS("Sunset");
    sunset.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
    sunset.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
    CAppContext::Get().GetGradients() = {sunset};
    CTessaraStyle style = PageStyle(4, wxColour(1, 2, 3), wxColour(), 5);
    style.GradientName[0] = wxS("sunset");
    const wxString named = generator.GetPageBackgroundCss(style, wxString(), 994, 768);
    CAppContext::Get().GetGradients().clear();
    const wxString missing = generator.GetPageBackgroundCss(style, wxString(), 994, 768);
    CAppContext::Get().GetGradients() = saved;
    EXPECT_EQ(named, wxS("   background-color: #0000FF;\r\n"));
    EXPECT_EQ(missing, wxS("   background-color: #010203;\r\n"));
}

TEST_F(HtmlGeneratorStyles, page_picture_that_cannot_be_copied_is_reported)
{
    ScratchFolder folder;
    const wxString source = folder.Write(wxS("src/sky.png"), "picture bytes");
    folder.MakeFolder(wxS("site/images/sky.png"));
    CTessaraStyle style = PageStyle(1, *wxWHITE);
    style.BackgroundImage[0] = source;
    const wxString css = generator.GetPageBackgroundCss(style, folder.File(wxS("site")), 994, 768);
    EXPECT_NE(css.Find(wxS("url('images/sky.png')")), wxNOT_FOUND);
    ASSERT_EQ(generator.m_errors.size(), 1u);
    EXPECT_NE(generator.m_errors[0].Find(wxS("sky.png")), wxNOT_FOUND);

    // A picture that does not exist is not copied; its address stays.
    generator.m_errors.clear();
    style.BackgroundImage[0] = folder.File(wxS("src/none.png"));
    EXPECT_NE(generator.GetPageBackgroundCss(style, folder.File(wxS("site")), 994, 768).Find(wxS("images/none.png")),
              wxNOT_FOUND);
    EXPECT_TRUE(generator.m_errors.empty());
}
