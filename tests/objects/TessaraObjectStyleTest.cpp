// Values in effect from the Class style or the theme, format copying, the
// colour commands, gradient shadows, background videos, badges and the text
// services of objects.
#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "core/records/GradientColor.h"
#include "core/records/Style.h"
#include "core/records/Theme.h"
#include "objects/content/WebBadge.h"

#include <wx/font.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct StyleSite : public ObjectTestSite
{
    StyleSite()
    {
        page = AddItem(wxS("index"));
        object = Place(page, new CTessaraObject(wxRect(0, 0, 100, 50)), wxS("Box"));
    }

    CStyle& AddStyle(const wxString& name)
    {
        CStyle style;
        style.Name = name;
        document.m_styles.Add(style);
        return document.m_styles.Last();
    }

    CTessaraPageItem* page;
    CTessaraObject* object;
};

wxArrayInt Ints(std::initializer_list<int> values)
{
    wxArrayInt list;
    for (int value : values)
        list.Add(value);
    return list;
}

// Restores the application settings that a test changes.
struct AppSettingsGuard
{
    ~AppSettingsGuard()
    {
        CAppContext::Get().SetDarkSchemeShown(false);
        CAppContext::Get().SetTextTranslator(nullptr);
        CAppContext::Get().SetPublishFolderProvider(nullptr);
        CAppContext::Get().GetGradients().clear();
    }
};

} // namespace

TEST(AdjustColour, Commands)
{
    const struct
    {
        int command;
        std::initializer_list<int> parameters;
        wxColour colour;
        wxColour expected;
    } cases[] = {
        {16431, {}, {255, 0, 0, 128}, {53, 53, 53, 128}},
        {16432, {}, {0, 0, 0, 255}, {255, 255, 255, 255}},
        {16432, {}, {255, 0, 0, 90}, {254, 0, 0, 90}},
        {16433, {0, 0}, {200, 0, 100, 255}, {200, 0, 100, 255}},
        {16433, {}, {200, 0, 100, 255}, {200, 0, 100, 255}},
        {16433, {100, 0}, {200, 0, 100, 255}, {255, 255, 255, 255}},
        {16433, {0, 100}, {200, 0, 100, 255}, {255, 0, 72, 255}},
        {16433, {-500, 500}, {200, 0, 100, 255}, {0, 0, 0, 255}},
        {16434, {0, 100}, {255, 0, 0, 255}, {255, 0, 0, 255}},
        {16434, {120, 100}, {255, 0, 0, 255}, {0, 255, 0, 255}},
        {16434, {0, 0}, {255, 0, 0, 255}, {127, 127, 127, 255}},
        {16435, {}, {10, 20, 30, 40}, {245, 235, 225, 40}},
        {16436, {100}, {255, 255, 255, 255}, {255, 221, 186, 255}},
        {16436, {99}, {255, 255, 255, 255}, {255, 221, 187, 255}},
        {16437, {10, 20, 30, 296, 50, 60}, {10, 20, 30, 255}, {40, 50, 60, 255}},
        {16437, {10, 20, 30, 40, 50, 60}, {10, 20, 30, 128}, {10, 20, 30, 128}},
        {16437, {10, 20, 30, 40, 50, 60}, {10, 20, 31, 255}, {10, 20, 31, 255}},
        {16438, {50, -40}, {100, 100, 100, 255}, {160, 80, 60, 255}},
        {16438, {100, 100}, {250, 250, 10, 255}, {230, 255, 0, 255}},
        {16439, {}, {0, 0, 0, 255}, {40, 40, 40, 255}},
        {16439, {}, {255, 255, 255, 255}, {225, 225, 225, 255}},
        {16439, {}, {12, 34, 56, 255}, {12, 34, 56, 255}},
        {16439, {255, 0, 0, 0, 0, 255}, {200, 10, 10, 100}, {255, 0, 0, 100}},
        // Lowered white lies as near to red as to blue: the first wins.
        {16439, {255, 0, 0, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}},
        {12345, {}, {1, 2, 3, 4}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases)
    {
        wxColour colour = c.colour;
        AdjustColour(colour, c.command, Ints(c.parameters));
        EXPECT_EQ(colour, c.expected) << "command " << c.command << " on " << c.colour.GetAsString(wxC2S_CSS_SYNTAX);
    }

    wxColour unset;
    AdjustColour(unset, 16435, wxArrayInt());
    EXPECT_FALSE(unset.IsOk());
}

TEST(AdjustColour, ColourArithmetic)
{
    double h, s, l;
    ColourToHsl(wxColour(255, 0, 0), h, s, l);
    EXPECT_DOUBLE_EQ(h, 0.0);
    EXPECT_DOUBLE_EQ(s, 1.0);
    EXPECT_DOUBLE_EQ(l, 0.5);
    ColourToHsl(wxColour(0, 0, 255), h, s, l);
    EXPECT_NEAR(h, 2.0 / 3.0, 1e-12);
    ColourToHsl(wxColour(128, 128, 128), h, s, l);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(HslToColour(0.0, 0.0, 0.5), wxColour(127, 127, 127));
    EXPECT_EQ(HslToColour(2.0 / 3.0, 1.0, 0.5), wxColour(0, 0, 255));

    EXPECT_EQ(OffsetColour(wxColour(250, 5, 100, 7), 10), wxColour(255, 15, 110, 255));
    EXPECT_EQ(OffsetColour(wxColour(20, 5, 100), -10), wxColour(10, 0, 90, 255));
    EXPECT_EQ(NearestPaletteColour(wxColour(1, 2, 3, 9), wxArrayInt()), wxColour(1, 2, 3, 9));
    EXPECT_EQ(NearestPaletteColour(wxColour(90, 90, 90, 9), Ints({0, 0, 0, 100, 100, 100, 255, 255})),
              wxColour(100, 100, 100, 9));

    wxColour shaded(0, 0, 0, 80);
    EXPECT_EQ(ShadeColour(shaded, -0.5), wxColour(127, 127, 127, 80));
    EXPECT_EQ(shaded, wxColour(127, 127, 127, 80));
    wxColour dark(200, 100, 50);
    EXPECT_EQ(ShadeColour(dark, 1.0), wxColour(0, 0, 0, 255));
    wxColour same(200, 100, 50, 60);
    EXPECT_EQ(ShadeColour(same, 0.0), wxColour(200, 100, 50, 60));

    EXPECT_EQ(ClampInt(-5, 0, 10), 0);
    EXPECT_EQ(ClampInt(15, 0, 10), 10);
    EXPECT_EQ(ClampInt(7, 0, 10), 7);
}

TEST(TessaraObjectStyle, AdjustColorsReachesEveryColour)
{
    CTessaraObject object;
    for (int n = 0; n < 5; ++n)
    {
        object.m_style.BackgroundColor[n] = wxColour(0, 0, 0);
        object.m_style.TextColor[n] = wxColour(10, 10, 10);
    }
    object.m_dividers[CTessaraObject::DividerBottom].fill.BackgroundColor = wxColour(0, 0, 0);
    object.m_style.SideBorderColor[3] = wxColour(0, 0, 0);
    object.AdjustColors(16435, wxArrayInt());
    EXPECT_EQ(object.m_style.BackgroundColor[4], wxColour(255, 255, 255));
    EXPECT_EQ(object.m_style.TextColor[0], wxColour(245, 245, 245));
    EXPECT_EQ(object.m_spareColour, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_style.ShadowColor, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_dividers[CTessaraObject::DividerBottom].fill.BackgroundColor, wxColour(255, 255, 255));
    EXPECT_EQ(object.m_style.SideBorderColor[3], wxColour(255, 255, 255));
}

TEST(TessaraObjectStyle, ClassStyleValuesInEffect)
{
    AppSettingsGuard guard;
    StyleSite site;
    CTessaraObject* object = site.object;
    object->m_borderStyle = 4;
    object->m_borderWidth = 2;
    object->m_style.BorderColor[0] = *wxGREEN;
    EXPECT_EQ(object->GetBorderStyle(0), 4);
    EXPECT_EQ(object->GetBorderWidth(0), 2);
    EXPECT_EQ(object->GetEffectiveBorderColour(0), *wxGREEN);

    CStyle& button = site.AddStyle(wxS("button"));
    button.BorderWidth = wxS("3");
    button.BorderRadius = 6;
    // A class "button:hover" without a style of its own uses "button".
    object->m_class = wxS("button:hover");
    ASSERT_NE(object->FindClassStyle(object->m_class, 0, false), nullptr);
    EXPECT_EQ(object->GetBorderStyle(0), 0);
    button.BorderStyle = 3;
    EXPECT_EQ(object->GetBorderStyle(0), 2);
    EXPECT_EQ(object->GetBorderWidth(0), 3);
    EXPECT_EQ(object->GetEffectiveBorderRadius(0), 6);

    // Dark border colours: the dark one while the dark scheme shows and it is
    // set, else the normal one, else black.
    EXPECT_EQ(object->GetEffectiveBorderColour(0), wxColour(0, 0, 0));
    button.BorderColor = *wxRED;
    CAppContext::Get().SetDarkSchemeShown(true);
    EXPECT_EQ(object->GetEffectiveBorderColour(0), *wxRED);
    button.DarkBorderColor = *wxBLUE;
    EXPECT_EQ(object->GetEffectiveBorderColour(0), *wxBLUE);
    CAppContext::Get().SetDarkSchemeShown(false);
    EXPECT_EQ(object->GetEffectiveBorderColour(0), *wxRED);

    EXPECT_EQ(object->GetEffectiveTextColour(0), wxColour(0, 0, 0));
    button.TextColor = *wxCYAN;
    EXPECT_EQ(object->GetEffectiveTextColour(0), *wxCYAN);
    button.BackgroundColor = *wxYELLOW;
    EXPECT_EQ(object->GetEffectiveBackgroundColour(0), *wxYELLOW);

    // Fonts come from the Class style (not from the theme).
    object->m_style.FontName = wxS("Georgia");
    object->m_style.FontSize = 11;
    EXPECT_EQ(object->GetEffectiveFontName(), "Georgia");
    EXPECT_EQ(object->GetEffectiveFontSize(), 11);
    button.FontFamily = wxS("Verdana");
    button.FontSize = wxS("18");
    EXPECT_EQ(object->GetEffectiveFontName(), "Verdana");
    EXPECT_EQ(object->GetEffectiveFontSize(), 18);
    std::unique_ptr<wxFont> font(object->GetClassFont());
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetFaceName(), "Verdana");

    object->m_class = wxS("missing");
    EXPECT_EQ(object->GetBorderWidth(0), 2);
    EXPECT_EQ(object->GetClassFont(), nullptr);

    EXPECT_EQ(CTessaraObject::AlignToWxFlags(1), wxALIGN_CENTER_HORIZONTAL);
    EXPECT_EQ(CTessaraObject::AlignToWxFlags(2), wxALIGN_RIGHT);
    EXPECT_EQ(CTessaraObject::AlignToWxFlags(3), 0);
}

TEST(TessaraObjectStyle, ClassStyleValuesCopied)
{
    StyleSite site;
    CStyle& style = site.AddStyle(wxS("card"));
    style.BorderWidth = wxS("5");
    style.Bold = wxS("True");
    style.FontSize = wxS("14");

    CTessaraObject::ClassStyleOutputs outputs;
    int mode = -1, borderWidth = -1, borderStyle = 7, radius = -1, fontSize = -1;
    bool bold = false;
    wxColour background;
    wxString image;
    outputs.backgroundMode = &mode;
    outputs.backgroundColor = &background;
    outputs.imagePath = &image;
    outputs.borderWidth = &borderWidth;
    outputs.borderStyle = &borderStyle;
    outputs.borderRadius = &radius;
    outputs.fontSize = &fontSize;
    outputs.bold = &bold;

    EXPECT_FALSE(site.object->GetClassStyleValues(wxString(), outputs, 0, false));
    EXPECT_FALSE(site.object->GetClassStyleValues(wxS("nothing"), outputs, 0, false));
    ASSERT_TRUE(site.object->GetClassStyleValues(wxS("card"), outputs, 0, false));
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(borderWidth, 5);
    EXPECT_EQ(borderStyle, 0);
    EXPECT_EQ(radius, 0);
    EXPECT_EQ(fontSize, 14);
    EXPECT_TRUE(bold);

    style.BackgroundColor = *wxRED;
    style.BorderStyle = 4;
    borderStyle = 7;
    site.object->GetClassStyleValues(wxS("card"), outputs, 0, false);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(background, *wxRED);
    EXPECT_EQ(borderStyle, 7);

    style.BackgroundImage = wxS("/pictures/sky.jpg");
    site.object->GetClassStyleValues(wxS("card"), outputs, 0, false);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(image, "/pictures/sky.jpg");
}

TEST(TessaraObjectStyle, MarginsAndFontSizeAtABreakpoint)
{
    StyleSite site;
    site.page->m_page.m_width = 600;
    CTessaraObject* object = site.object;
    object->m_style.MarginTop = 5;
    object->m_style.MarginBottom = 7;
    object->m_style.FontSize = 12;
    object->m_breakpointEasy.m_margin = wxS("10|20|30|40");
    object->m_breakpointEasy.m_fontSize = 9;
    object->m_breakpointEasy.m_alignment = 3;

    object->m_breakpointEasy.m_breakpoint = wxS("768");
    EXPECT_EQ(object->GetMarginTop(), 10);
    EXPECT_EQ(object->GetMarginBottom(), 30);
    EXPECT_EQ(object->GetFontSizeAtBreakpoint(), 9);
    EXPECT_EQ(object->GetAlignmentAtBreakpoint(0), 2);

    object->m_breakpointEasy.m_breakpoint = wxS("480");
    EXPECT_EQ(object->GetMarginTop(), 5);
    EXPECT_EQ(object->GetMarginBottom(), 7);
    EXPECT_EQ(object->GetFontSizeAtBreakpoint(), 12);
    EXPECT_EQ(object->GetAlignmentAtBreakpoint(1), 1);
}

TEST(TessaraObjectStyle, CopyFormat)
{
    CTessaraObject source;
    source.m_textAlign = 2;
    source.m_opacity = 40;
    source.m_class = wxS("hero");
    source.m_borderWidth = 3;
    source.m_style.BackgroundColor[3] = *wxRED;
    source.m_style.GradientName[4] = wxS("Sunset");
    source.m_style.ShadowType = 2;
    source.m_style.MarginLeft = 12;
    source.m_textTransform = 1;
    source.m_breakpointEasy.m_breakpoint = wxS("480");

    CTessaraObject target;
    source.CopyFormat(&target);
    EXPECT_EQ(target.m_textAlign, 2);
    EXPECT_EQ(target.m_opacity, 40);
    EXPECT_EQ(target.m_class, "hero");
    EXPECT_EQ(target.m_borderWidth, 3);
    EXPECT_EQ(target.m_style.BackgroundColor[3], *wxRED);
    EXPECT_EQ(target.m_style.GradientName[4], "Sunset");
    EXPECT_EQ(target.m_style.ShadowType, 2);
    EXPECT_EQ(target.m_style.MarginLeft, 12);
    EXPECT_EQ(target.m_textTransform, 1);
    EXPECT_EQ(target.m_breakpointEasy.m_breakpoint, "480");

    source.CopyFormat(&source);
    EXPECT_EQ(source.m_style.BackgroundColor[3], *wxRED);
    source.CopyFormat(nullptr);
}

TEST(TessaraObjectStyle, Shadows)
{
    StyleSite site;
    CTessaraObject* object = site.object;
    EXPECT_FALSE(object->HasBoxShadow());
    object->m_style.ShadowX = 2;
    EXPECT_TRUE(object->HasBoxShadow());
    EXPECT_FALSE(object->HasGradientShadow());
    CStyle& style = site.AddStyle(wxS("glow"));
    style.ShadowType = 3;
    object->m_class = wxS("glow");
    EXPECT_TRUE(object->HasGradientShadow());
    object->m_style.ShadowType = 2;
    EXPECT_FALSE(object->HasBoxShadow());
}

TEST(TessaraObjectStyle, GradientShadowCss)
{
    AppSettingsGuard guard;
    CTessaraObject object;
    object.m_name = wxS("Box1");
    object.m_style.ShadowType = 2;
    EXPECT_TRUE(object.GetGradientShadowCss(true, wxString()).empty());

    object.m_style.ShadowSpread = 4;
    object.m_style.BlurRadius = 8;
    object.m_style.ShadowX = 1;
    object.m_style.ShadowY = -2;
    object.m_style.ShadowColor = wxColour(255, 0, 0);
    object.m_style.ShadowGradientColor = wxColour(0, 0, 255);
    object.m_style.ShadowGradientStyle = 5;
    object.m_style.ShadowAnimation = 1;
    object.m_style.ShadowAnimationDuration = 3000;

    CGradientColor gradient;
    gradient.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
    gradient.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
    wxString gradientLine = gradient.GetCss(0);
    ASSERT_TRUE(gradientLine.Contains(wxS("to top")));
    gradientLine.Replace(wxS("to top"), wxS("var(--angle)"));

    const wxString expected = wxS("#ts_Box1::before\r\n{\r\n   content: \"\";\r\n   z-index: -1;\r\n"
                                  "   position: absolute;\r\n   top: -4px;\r\n   right: -4px;\r\n   bottom: -4px;\r\n"
                                  "   left: -4px;\r\n") +
                              gradientLine +
                              wxS("   animation: gradient-rotate 3000ms linear infinite;\r\n"
                                  "   transform: translate3d(1px, -2px, 0);\r\n   filter: blur(8px);\r\n"
                                  "   border-radius: inherit;\r\n}\r\n"
                                  "#ts_Box1::after\r\n{\r\n   content: \"\";\r\n   z-index: -1;\r\n"
                                  "   position: absolute;\r\n   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n"
                                  "   left: 0;\r\n   background: inherit;\r\n   border-radius: inherit;\r\n}\r\n");
    EXPECT_EQ(object.GetGradientShadowCss(true, wxString()), expected);

    object.m_style.ShadowAnimation = 4;
    const wxString heartbeat = object.GetGradientShadowCss(false, wxS("card .inner"));
    EXPECT_TRUE(heartbeat.StartsWith(wxS("#card .inner::before\r\n")));
    EXPECT_TRUE(heartbeat.Contains(wxS("   animation: gradient-heartbeat 3000ms linear infinite;\r\n")));
    EXPECT_TRUE(heartbeat.Contains(wxS("   transform: translate3d(1px, -2px, 0) scale(var(--heartbeat));\r\n")));

    // A multi-colour gradient that cannot be found writes both rules but no
    // gradient line.
    object.m_style.ShadowType = 3;
    object.m_style.ShadowAnimation = 0;
    object.m_style.ShadowGradientName = wxS("Nowhere");
    const wxString named = object.GetGradientShadowCss(true, wxString());
    EXPECT_FALSE(named.Contains(wxS("background-image")));
    EXPECT_TRUE(named.Contains(wxS("#ts_Box1::after")));
    EXPECT_TRUE(named.Contains(wxS("   transform: translate3d(1px, -2px, 0);\r\n")));
}

TEST(TessaraObjectStyle, VideoBackground)
{
    AppSettingsGuard guard;
    CAppContext::Get().SetPublishFolderProvider([](const wxString&, const CTessaraObject*)
                                                { return wxString(wxS("images")); });
    CTessaraObject object;
    object.m_class = wxS("hero");
    EXPECT_EQ(GetVideoBackgroundHtml(&object, wxS("movie.mp4"), wxS("/home/u/my poster.jpg"), wxS("video1"),
                                     wxS("Sea & sky")),
              "<video id=\"video1\" class=\"hero\" poster=\"images/my%20poster.jpg\" title=\"Sea &amp; sky\""
              " autoplay loop muted><source src=\"movie.mp4\" type=\"video/mp4\"></video>\r\n");
    object.m_useTheme = true;
    EXPECT_EQ(GetVideoBackgroundHtml(&object, wxS("movie.mp4"), wxString(), wxS("v"), wxString()),
              "<video id=\"v\" class=\"ts-theme-content\" autoplay loop muted><source src=\"movie.mp4\" "
              "type=\"video/mp4\"></video>\r\n");
}

TEST(TessaraObjectStyle, ApplyThemeKeepsTheBorder)
{
    // Looking a theme up may add it to the application's list: restore it.
    const CThemeArray themes = CAppContext::Get().GetThemes();
    struct Restore
    {
        const CThemeArray& themes;
        ~Restore() { CAppContext::Get().GetThemes() = themes; }
    } restore{themes};

    StyleSite site;
    CTessaraObject* object = site.object;
    site.page->m_page.m_theme = wxS("bootstrap");
    object->m_borderStyle = 5;
    object->m_borderWidth = 7;
    object->m_style.TextColor[0] = wxColour(1, 2, 3);
    object->ApplyTheme();
    EXPECT_EQ(object->m_style.TextColor[0], wxColour(1, 2, 3));

    object->m_useTheme = true;
    object->ApplyTheme();
    const CTheme* theme = CAppContext::Get().FindTheme(wxS("bootstrap"));
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(object->m_style.TextColor[0], theme->m_textColor[CTheme::StateContent]);
    EXPECT_EQ(object->m_borderStyle, 5);
    EXPECT_EQ(object->m_borderWidth, 7);
}

TEST(TessaraObjectStyle, Badges)
{
    class CCountBadge : public CWebBadge
    {
    public:
        wxString GetHTML(bool, bool) override { return wxS("<span class=\"badge\">3</span>"); }
    };
    class CNoBadges : public CTessaraObject
    {
    public:
        bool CanHaveBadge() override { return false; }
    };

    StyleSite site;
    EXPECT_FALSE(site.object->HasBadge());
    EXPECT_TRUE(site.object->GetBadgeHtml().empty());
    CCountBadge* badge = site.Place(site.page, new CCountBadge(), wxS("Badge1"));
    badge->m_target = wxS("Box");
    EXPECT_EQ(site.object->FindBadge(), badge);
    EXPECT_EQ(site.object->GetBadgeHtml(), "<span class=\"badge\">3</span>");

    CNoBadges* other = site.Place(site.page, new CNoBadges(), wxS("Box"));
    EXPECT_FALSE(other->HasBadge());
}

TEST(TessaraObjectStyle, TextServicesAndEffects)
{
    // An object with a few editable texts and links.
    class CTextsObject : public CTessaraObject
    {
    public:
        int GetTextCount() override { return static_cast<int>(texts.size()); }
        wxString GetText(int index, int) override { return texts[size_t(index)]; }
        void SetText(int index, const wxString& text) override { texts[size_t(index)] = text; }
        int GetLinkCount() override { return 2; }
        wxString GetLink(int index) override { return index == 0 ? wxS("https://example.com/") : wxS("mailto:a@b"); }
        std::vector<wxString> texts{wxS("Hello World  "), wxS("#header"), wxS("2024"), wxS("A"), wxS("Good bye")};
    };

    AppSettingsGuard guard;
    CTextsObject object;
    EXPECT_TRUE(object.ContainsText(wxS("world"), false));
    EXPECT_FALSE(object.ContainsText(wxS("world"), true));
    EXPECT_FALSE(object.ContainsText(wxString(), false));
    EXPECT_TRUE(object.HasLinkContaining(wxS("mailto:")));
    EXPECT_FALSE(object.HasLinkContaining(wxS("ftp:")));

    CAppContext::Get().SetTextTranslator([](const wxString& text, const wxString& language)
                                         { return language + wxS(":") + text; });
    object.TranslateTexts(wxS("de"), 0);
    EXPECT_EQ(object.texts[0], "de:Hello World");
    EXPECT_EQ(object.texts[1], "#header");
    EXPECT_EQ(object.texts[2], "2024");
    EXPECT_EQ(object.texts[3], "A");
    EXPECT_EQ(object.texts[4], "de:Good bye");

    EXPECT_FALSE(object.UsesMouseEffect(CTessaraObject::MouseEffectTilt));
    object.m_tilt3d = 10;
    EXPECT_TRUE(object.UsesMouseEffect(CTessaraObject::MouseEffectTilt));
    EXPECT_FALSE(object.UsesMouseEffect(CTessaraObject::MouseEffectTracking));
    object.m_mouseTracking = 1;
    EXPECT_TRUE(object.UsesMouseEffect(CTessaraObject::MouseEffectTracking));
    EXPECT_FALSE(object.UsesMouseEffect(2));
}
