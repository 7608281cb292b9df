// The global style block: web fonts, keyframes, hyperlink styles and named
// styles.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "tests/output/GeneratedCssChecks.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace
{

const wxString Open = wxS("<style type=\"text/css\">\r\n");
const wxString Close = wxS("</style>\r\n");

struct HtmlGeneratorGlobalStyle : public ::testing::Test
{
    void TearDown() override { CAppContext::Get().SetPublishFolderProvider(nullptr); }

    // The CSS between the style tags.
    wxString Css()
    {
        const wxString block = generator.GetGlobalStyleBlock(nullptr);
        EXPECT_TRUE(block.StartsWith(Open));
        EXPECT_TRUE(block.EndsWith(Close));
        return block.Mid(Open.length(), block.length() - Open.length() - Close.length());
    }

    CHtmlGenerator generator;
};

// Number of rules: closing braces at the start of a line.
int RuleCount(const wxString& css)
{
    int count = 0;
    for (size_t at = css.find(wxS("\r\n}\r\n")); at != wxString::npos; at = css.find(wxS("\r\n}\r\n"), at + 1))
        ++count;
    return count;
}

} // namespace

TEST_F(HtmlGeneratorGlobalStyle, empty_site_gives_an_empty_style_element)
{
    EXPECT_EQ(generator.GetGlobalStyleBlock(nullptr), Open + Close);
}

TEST_F(HtmlGeneratorGlobalStyle, web_font_entry_lists_its_sources_in_preference_order)
{
    generator.m_fontFaceEntries.push_back(wxS("Roboto||||/f/roboto-700.woff|/f/roboto-700.woff2|700"));
    EXPECT_EQ(Css(), wxS("@font-face\r\n{\r\n   font-family: \"Roboto Bold\";\r\n   font-display: swap;\r\n"
                         "   src: url('roboto-700.woff2') format('woff2'),\r\n"
                         "        url('roboto-700.woff') format('woff');\r\n}\r\n"));
}

TEST_F(HtmlGeneratorGlobalStyle, weight_decides_the_family_name)
{
    const struct
    {
        const char* entry;
        const char* family;
    } cases[] = {
        {"Lato|||/f/lato.ttf|||400", "Lato"},      {"Lato|||/f/lato.ttf||", "Lato"},
        {"Lato|||/f/lato.ttf|||100", "Lato Thin"}, {"Lato|||/f/lato.ttf|||900", "Lato Heavy"},
        {"Lato|||/f/lato.ttf|||450", "Lato "},
    };
    for (const auto& c : cases)
    {
        generator.m_fontFaceEntries.clear();
        generator.m_fontFaceEntries.push_back(c.entry);
        EXPECT_NE(Css().Find(wxS("   font-family: \"") + wxString(c.family) + wxS("\";\r\n")), wxNOT_FOUND) << c.entry;
    }
}

TEST_F(HtmlGeneratorGlobalStyle, font_addresses_lead_from_the_style_sheet_folder_to_the_font_folder)
{
    CAppContext::Get().SetPublishFolderProvider(
        [](const wxString& path, const CTessaraObject*) -> wxString
        {
            if (path.EndsWith(wxS(".css")))
                return wxS("css");
            if (path.EndsWith(wxS(".ttf")))
                return wxS("fonts");
            return wxString();
        });
    generator.m_externalStyleSheet = true;
    generator.m_fontFaceEntries.push_back(wxS("A|/f/a.eot||/f/a.OTF||"));
    generator.m_fontFaceEntries.push_back(wxS("B|||/f/b.otf||"));
    const wxString css = Css();
    EXPECT_NE(css.Find(wxS("   src: url('../fonts/a.OTF') format('truetype'),\r\n"
                           "        url('../fonts/a.eot') format('embedded-opentype');\r\n")),
              wxNOT_FOUND)
        << css;
    EXPECT_NE(css.Find(wxS("   src: url('../fonts/b.otf') format('opentype');\r\n")), wxNOT_FOUND);
}

TEST_F(HtmlGeneratorGlobalStyle, italic_and_normal_faces_of_one_weight_get_distinct_font_face_rules)
{
    generator.m_fontFaceEntries.push_back(wxS("Roboto|||||/f/Roboto-700.woff2|700"));
    generator.m_fontFaceEntries.push_back(wxS("Roboto|||||/f/Roboto-700-Italic.woff2|700|italic"));
    const wxString css = Css();
    EXPECT_EQ(RuleCount(css), 2);
    const wxString upright = css.Left(css.Find(wxS("}\r\n")));
    const wxString italic = css.Mid(css.Find(wxS("}\r\n")));
    EXPECT_EQ(upright.Find(wxS("font-style")), wxNOT_FOUND);
    EXPECT_NE(upright.Find(wxS("Roboto-700.woff2")), wxNOT_FOUND);
    EXPECT_NE(italic.Find(wxS("   font-family: \"Roboto Bold\";\r\n   font-style: italic;\r\n")), wxNOT_FOUND);
    EXPECT_NE(italic.Find(wxS("Roboto-700-Italic.woff2")), wxNOT_FOUND);
    EXPECT_EQ(CssShapeProblems(css), "");
}

TEST_F(HtmlGeneratorGlobalStyle, svg_font_source_carries_the_font_id_or_the_family)
{
    ScratchFolder folder;
    const wxString svg = folder.Write(
        wxS("icons.svg"),
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\">\n<metadata>x</metadata>\n"
        "<DEFS>\n<Font ID=\"iconfont\" horiz-adv-x=\"512\">\n<glyph unicode=\"a\"/>\n</Font>\n</DEFS>\n</svg>\n");
    generator.m_fontFaceEntries.push_back(wxS("Icons||") + svg + wxS("||||"));
    generator.m_fontFaceEntries.push_back(wxS("Gone||") + folder.File(wxS("missing.svg")) + wxS("||||"));
    const wxString css = Css();
    EXPECT_NE(css.Find(wxS("   src: url('icons.svg#iconfont') format('svg');")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("   src: url('missing.svg#Gone') format('svg');")), wxNOT_FOUND) << css;
}

TEST_F(HtmlGeneratorGlobalStyle, entry_without_sources_still_gets_a_rule)
{
    generator.m_fontFaceEntries.push_back(wxS("Empty||||||"));
    EXPECT_EQ(Css(), wxS("@font-face\r\n{\r\n   font-family: \"Empty\";\r\n   font-display: swap;;\r\n}\r\n"));
}

TEST_F(HtmlGeneratorGlobalStyle, hyperlink_style_writes_four_states_and_its_effect_rules)
{
    const struct
    {
        int effect;
        bool inverted;
        int rules;
    } cases[] = {{0, false, 4}, {1, false, 6}, {2, true, 6}, {5, false, 6}, {7, false, 8}, {7, true, 9}, {8, true, 6}};
    for (const auto& c : cases)
    {
        CHyperLinkStyle style;
        style.Name = wxS("nav");
        style.HoverEffect = c.effect;
        style.EffectVariant = c.inverted;
        style.EffectDuration = 300;
        style.EffectTiming = 1;
        style.EffectLineWidth = wxS("2");
        generator.m_linkStyles.Clear();
        generator.m_linkStyles.Add(style);
        const wxString css = Css();
        EXPECT_EQ(RuleCount(css), c.rules) << "effect " << c.effect << (c.inverted ? " inverted" : "");
        EXPECT_EQ(CssShapeProblems(css), "") << "effect " << c.effect;
        EXPECT_NE(css.Find(wxS("   transition: all 300ms ease;\r\n")), wxNOT_FOUND);
        if (c.effect != 0 && c.effect != 7)
        {
            EXPECT_NE(css.Find(wxS("   margin-top: 2px;\r\n")), wxNOT_FOUND) << c.effect;
        }
    }
}

TEST_F(HtmlGeneratorGlobalStyle, hyperlink_state_colours_and_flags)
{
    CHyperLinkStyle style;
    style.Name = wxS("menu");
    style.LinkColor[0] = wxColour(255, 0, 0, 128);
    style.LinkColor[1] = wxColour(0, 255, 0, 0);
    style.LinkBackground[2] = wxColour(1, 2, 3);
    style.LinkBold[3] = true;
    style.LinkItalic[3] = true;
    style.LinkUnderline[0] = true;
    style.TextShadowX[3] = 2;
    style.TextShadowColor[3] = *wxBLACK;
    style.TextShadowAlpha[3] = 255;
    style.StateCss = wxArrayString();
    style.StateCss.push_back(wxS("   cursor: pointer;\r\n"));
    style.StateCss.push_back(wxString());
    style.StateCss.push_back(wxString());
    style.StateCss.push_back(wxString());
    generator.m_linkStyles.Add(style);
    const wxString css = Css();
    EXPECT_NE(css.Find(wxS("a.menu\r\n{\r\n   color: rgba(255, 0, 0, 0.50);\r\n   text-decoration: underline;\r\n"
                           "   cursor: pointer;\r\n}\r\n")),
              wxNOT_FOUND)
        << css;
    EXPECT_NE(css.Find(wxS("a.menu:visited\r\n{\r\n   color: #00FF00;\r\n")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("a.menu:active\r\n{\r\n   color: #FF0000;\r\n   background: #010203;\r\n")), wxNOT_FOUND);
    EXPECT_NE(
        css.Find(wxS("a.menu:hover\r\n{\r\n   color: #0000FF;\r\n   font-weight: bold;\r\n   font-style: italic;\r\n"
                     "   text-decoration: underline;\r\n   text-shadow: 2px 0px 0px rgba(0, 0, 0, 1.00);\r\n}\r\n")),
        wxNOT_FOUND)
        << css;

    // With an effect the line is drawn by the effect, not by the underline.
    generator.m_linkStyles[0].HoverEffect = 2;
    EXPECT_NE(Css().Find(wxS("a.menu\r\n{\r\n   color: rgba(255, 0, 0, 0.50);\r\n   text-decoration: none;\r\n")),
              wxNOT_FOUND);
}

TEST_F(HtmlGeneratorGlobalStyle, keyframes_and_named_styles_follow_the_links)
{
    CAnimationKeyFrames frames;
    frames.name = wxS("fade");
    CAnimationKeyFrame frame;
    frame.position = 0;
    frame.property = wxS("opacity");
    frame.value = wxS("0");
    frames.keyFrames.Add(frame);
    generator.m_keyFrames.Add(frames);
    CHyperLinkStyle link;
    link.Name = wxS("l");
    generator.m_linkStyles.Add(link);
    CStyle style;
    style.Name = wxS("note");
    generator.m_styles.Add(style);
    const wxString css = Css();
    const int keyframes = css.Find(wxS("@keyframes fade"));
    const int links = css.Find(wxS("a.l\r\n"));
    const int named = css.Find(wxS(".note\r\n{"));
    EXPECT_NE(keyframes, wxNOT_FOUND) << css;
    EXPECT_LT(keyframes, links);
    EXPECT_LT(links, named);
    EXPECT_EQ(ParsedCssValue(css, wxS("a.l:visited"), wxS("color")), wxS("#800080"));
}
