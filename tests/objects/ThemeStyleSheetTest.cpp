// The theme style sheet: a theme's states as CSS rules, in the theme classes
// and in the jQuery UI classes, with the dark variant's rules.
#include "core/AppContext.h"
#include "core/records/CssFilterSolver.h"
#include "core/records/Theme.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
// Switches the whole process to a locale for the test's duration.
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

// The header rule of a new theme, line by line.
const char* const kNewHeaderRule = ".ts-theme-header\r\n"
                                   "{\r\n"
                                   "   background-color: #F8F8F8;\r\n"
                                   "   background-image: none;\r\n"
                                   "   border: 1px solid #D2D2D2;\r\n"
                                   "   border-radius: 0px;\r\n"
                                   "   color: #212529;\r\n"
                                   "   --background-color: rgba(248, 248, 248, 1.00);\r\n"
                                   "   --border-color: #D2D2D2;\r\n"
                                   "   --border-width: 1px;\r\n"
                                   "   --color: #212529;\r\n"
                                   "}\r\n";

size_t Count(const wxString& text, const wxString& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

wxString Colorize(unsigned char red, unsigned char green, unsigned char blue)
{
    CssFilterSolver solver(CssFilterColor(red, green, blue));
    return CssFilterSolver::GetFilterText(solver.Solve().values);
}

class ThemeStyleSheet : public testing::Test
{
protected:
    void TearDown() override { CAppContext::Get().GetThemes().Clear(); }

    static CTheme& AddTheme(const wxString& name)
    {
        CTheme theme;
        theme.m_name = name;
        CAppContext::Get().GetThemes().Add(theme);
        return CAppContext::Get().GetThemes().Last();
    }
};
} // namespace

TEST_F(ThemeStyleSheet, NewThemeWritesTheFiveRules)
{
    CTheme theme;
    theme.m_name = "Ocean";
    const wxString css = theme.GetCss();
    EXPECT_TRUE(css.StartsWith(kNewHeaderRule)) << css;

    const wxString content = wxString(".ts-theme-content\r\n{\r\n"
                                      "   background-color: #FFFFFF;\r\n"
                                      "   background-image: none;\r\n"
                                      "   border: 1px solid #DEE2E6;\r\n"
                                      "   border-radius: 0px;\r\n"
                                      "   color: #212529;\r\n"
                                      "   --background-color: rgba(255, 255, 255, 1.00);\r\n"
                                      "   --border-color: #DEE2E6;\r\n"
                                      "   --border-width: 1px;\r\n"
                                      "   --color: #212529;\r\n"
                                      "   --icon-color: #0D6EFD;\r\n"
                                      "   --colorize: ") +
                             Colorize(0x0D, 0x6E, 0xFD) + "\r\n}\r\n";
    EXPECT_NE(css.find(content), wxString::npos) << css;

    const wxString buttons = ".ts-theme-button, .ts-theme-static\r\n{\r\n"
                             "   background-color: #0D6EFD;\r\n"
                             "   background-image: none;\r\n"
                             "   border: 1px solid #0D6EFD;\r\n"
                             "   border-radius: 0px;\r\n"
                             "   color: #FFFFFF;\r\n"
                             "   --background-color: rgba(13, 110, 253, 1.00);\r\n"
                             "   --border-color: #0D6EFD;\r\n"
                             "   --border-width: 1px;\r\n"
                             "   --color: #FFFFFF;\r\n"
                             "}\r\n"
                             ".ts-theme-button:hover\r\n{\r\n"
                             "   background-color: #0B5ED7;\r\n"
                             "   background-image: none;\r\n"
                             "   border: 1px solid #0A58CA;\r\n"
                             "   border-radius: 0px;\r\n"
                             "   color: #FFFFFF;\r\n"
                             "   --background-color: rgba(11, 94, 215, 1.00);\r\n"
                             "   --border-color: #0A58CA;\r\n"
                             "   --border-width: 1px;\r\n"
                             "   --color: #FFFFFF;\r\n"
                             "}\r\n"
                             ".ts-theme-button.active, .ts-theme-button:active, .active > .ts-theme-button\r\n{\r\n"
                             "   background-color: #0A58CA;\r\n"
                             "   background-image: none;\r\n"
                             "   border: 1px solid #0A53BE;\r\n"
                             "   border-radius: 0px;\r\n"
                             "   color: #FFFFFF;\r\n"
                             "   --background-color: rgba(10, 88, 202, 1.00);\r\n"
                             "   --border-color: #0A53BE;\r\n"
                             "   --border-width: 1px;\r\n"
                             "   --color: #FFFFFF;\r\n"
                             "}\r\n";
    EXPECT_TRUE(css.EndsWith(buttons)) << css;
    EXPECT_EQ(css.length(), wxString(kNewHeaderRule).length() + content.length() + buttons.length());
    EXPECT_EQ(Count(css, "{"), 5u);
}

TEST_F(ThemeStyleSheet, DarkVariantNeedsTheExactName)
{
    CTheme& theme = AddTheme("Ocean");
    AddTheme("ocean-dark");
    AddTheme("Ocean-darker");
    EXPECT_EQ(Count(theme.GetCss(), "{"), 5u);
    EXPECT_EQ(Count(theme.GetjQueryUICss(), "{"), 5u);

    CTheme& dark = AddTheme("Ocean-dark");
    dark.SetDefaultColors(true);
    CTheme& ocean = CAppContext::Get().GetThemes()[0];
    const wxString css = ocean.GetCss();
    EXPECT_EQ(Count(css, "{"), 10u);
    EXPECT_NE(css.find(".darktheme .ts-theme-header\r\n{\r\n   background-color: #272B2F;\r\n"), wxString::npos);
    EXPECT_NE(css.find("}\r\n.darktheme .ts-theme-content\r\n{\r\n   background-color: #212529;\r\n"), wxString::npos);
    EXPECT_NE(css.find("\r\n}\r\n.darktheme .ts-theme-button, .darktheme .ts-theme-static\r\n{\r\n"), wxString::npos);
    EXPECT_NE(css.find("}\r\n.darktheme .ts-theme-button:hover\r\n{\r\n"), wxString::npos);
    EXPECT_NE(css.find("}\r\n.darktheme .ts-theme-button.active, .darktheme .ts-theme-button:active, "
                       ".darktheme .active > .ts-theme-button\r\n{\r\n"),
              wxString::npos);
    EXPECT_TRUE(css.EndsWith("   --color: #FFFFFF;\r\n}\r\n"));
    // the dark rules follow the light ones whole
    EXPECT_TRUE(css.StartsWith(theme.GetCss().Left(css.find(".darktheme"))));
}

TEST_F(ThemeStyleSheet, JQueryUiClassNames)
{
    CTheme& theme = AddTheme("Ocean");
    const wxString light = theme.GetCss();
    wxString expected = light;
    expected.Replace(", .ts-theme-static", "");
    expected.Replace(".ts-theme-header", ".ui-widget-header");
    expected.Replace(".ts-theme-content", ".ui-widget-content");
    expected.Replace(".ts-theme-button:hover", ".ui-state-hover");
    expected.Replace(".ts-theme-button.active, .ts-theme-button:active, .active > .ts-theme-button",
                     ".ui-state-default.active, .ui-state-active, .active > .ui-state-default");
    expected.Replace(".ts-theme-button\r\n", ".ui-state-default\r\n");
    const wxString jquery = theme.GetjQueryUICss();
    EXPECT_EQ(jquery, expected);
    EXPECT_EQ(jquery.find("ts-theme-"), wxString::npos);

    CTheme& dark = AddTheme("Ocean-dark");
    dark.SetDefaultColors(true);
    const wxString both = CAppContext::Get().GetThemes()[0].GetjQueryUICss();
    EXPECT_EQ(Count(both, "{"), 13u);
    // the dark rules keep their static class
    EXPECT_NE(both.find(".darktheme .ui-state-default, .darktheme .ts-theme-static\r\n{\r\n"), wxString::npos);
    const wxString buttons = wxString(".darktheme .ui-button{\r\n") + dark.GetStateCss(2) +
                             "}\r\n.darktheme .ui-button:hover\r\n{\r\n" + dark.GetStateCss(3) +
                             "}\r\n.darktheme .ui-button:active\r\n{\r\n" + dark.GetStateCss(4) + "}\r\n";
    EXPECT_TRUE(both.EndsWith(buttons)) << both;
    const wxString lightPart = both.Left(both.find(".darktheme"));
    EXPECT_EQ(lightPart.find("ts-theme-"), wxString::npos);
}

TEST_F(ThemeStyleSheet, StateDeclarations)
{
    CTheme theme;
    const struct
    {
        int mode, borderStyle, borderWidth, radius;
        const char* expected;
    } cases[] = {
        {0, 0, 3, 0,
         "   background-color: transparent;\r\n   background-image: none;\r\n   border: 3px solid transparent;\r\n"
         "   border-radius: 0px;\r\n"},
        {1, 6, 2, 500,
         "   background-color: #0B5ED7;\r\n   background-image: none;\r\n   border: 2px solid #0A58CA;\r\n"
         "   border-radius: 50%;\r\n"},
        {1, 1, 1, 8,
         "   background-color: #0B5ED7;\r\n   background-image: none;\r\n   border: 1px dotted #0A58CA;\r\n"
         "   border-radius: 8px;\r\n"},
        {1, 2, 0, 8,
         "   background-color: #0B5ED7;\r\n   background-image: none;\r\n   border: 0px dashed #0A58CA;\r\n"
         "   border-radius: 8px;\r\n"},
    };
    for (const auto& c : cases)
    {
        theme.m_backgroundMode[CTheme::StateHover] = c.mode;
        theme.m_borderStyle[CTheme::StateHover] = c.borderStyle;
        theme.m_borderWidth[CTheme::StateHover] = c.borderWidth;
        theme.m_radius = c.radius;
        const wxString css = theme.GetStateCss(CTheme::StateHover);
        EXPECT_TRUE(css.StartsWith(c.expected)) << css;
        EXPECT_TRUE(css.EndsWith(wxString::Format("   color: #FFFFFF;\r\n"
                                                  "   --background-color: rgba(11, 94, 215, 1.00);\r\n"
                                                  "   --border-color: #0A58CA;\r\n"
                                                  "   --border-width: %dpx;\r\n"
                                                  "   --color: #FFFFFF;\r\n",
                                                  c.borderWidth)))
            << css;
    }
    EXPECT_EQ(theme.GetStateCss(-1), "");
    EXPECT_EQ(theme.GetStateCss(6), "");
}

TEST_F(ThemeStyleSheet, UnsetColoursFromTheDataFile)
{
    CTheme theme;
    theme.m_backgroundColor[0] = wxColour();
    theme.m_borderColor[0] = wxColour();
    theme.m_textColor[0] = wxColour();
    const wxString css = theme.GetStateCss(0);
    EXPECT_NE(css.find("   border: 1px solid #000000;\r\n"), wxString::npos) << css;
    EXPECT_NE(css.find("   color: inherit;\r\n"), wxString::npos) << css;
    EXPECT_NE(css.find("   --background-color: rgba(0, 0, 0, 1.00);\r\n"), wxString::npos) << css;
}

TEST_F(ThemeStyleSheet, GradientStateIsWrittenAsCssGradient)
{
    CTheme theme;
    theme.m_backgroundMode[0] = CTheme::ModeGradient;
    theme.m_backgroundColor[0] = wxColour(0x10, 0x20, 0x30);
    theme.m_gradientColor[0] = wxColour(0x40, 0x50, 0x60);
    theme.m_gradientStyle[0] = 4;
    const wxString css = theme.GetStateCss(0);
    EXPECT_TRUE(css.StartsWith("   background-color: #102030;\r\n")) << css;
    EXPECT_NE(css.find("gradient("), wxString::npos) << css;
    EXPECT_EQ(css.find("url("), wxString::npos) << css;
}

TEST_F(ThemeStyleSheet, IconAlphaPlaysNoPart)
{
    CTheme opaque;
    opaque.m_iconColor[1] = wxColour(0x12, 0x34, 0x56);
    CTheme translucent;
    translucent.m_iconColor[1] = wxColour(0x12, 0x34, 0x56, 10);
    EXPECT_EQ(opaque.GetCss(), translucent.GetCss());
    EXPECT_NE(
        opaque.GetCss().find("   --icon-color: #123456;\r\n   --colorize: " + Colorize(0x12, 0x34, 0x56) + "\r\n}\r\n"),
        wxString::npos);
}

TEST_F(ThemeStyleSheet, DecimalPointUnderGermanLocale)
{
    CTheme theme;
    theme.m_backgroundColor[0] = wxColour(1, 2, 3, 128);
    theme.m_backgroundAlpha[0] = 128;
    const wxString before = theme.GetCss();
    ProcessLocale german("de_DE.UTF-8");
    if (!german.IsOk())
        GTEST_SKIP() << "de_DE.UTF-8 is not available";
    const wxString css = theme.GetCss();
    EXPECT_EQ(css, before);
    EXPECT_NE(css.find("   --background-color: rgba(1, 2, 3, 0.50);\r\n"), wxString::npos) << css;
    EXPECT_NE(css.find("   background-color: rgba(1, 2, 3, 0.50);\r\n"), wxString::npos) << css;
    EXPECT_EQ(css.find("0,50"), wxString::npos);
}
