// The CSS of the style writers, the page style block, the media queries,
// the dark-theme rules and the global style block, checked by the Nu
// checker as a style sheet and inside a page.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/records/ResponsiveStyle.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GeneratedCssChecks.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WebChecks.h"

#include <wx/ffile.h>

#include <gtest/gtest.h>

namespace
{

// A page and a site that use every kind of rule the writers produce.
void FillRichSite(CHtmlGenerator& generator, CTessaraPageItem* item)
{
    CTessaraPage& page = item->m_page;
    page.m_thumbColor = wxColour(10, 20, 30);
    page.m_trackColor = wxColour(200, 200, 200, 128);
    page.m_thumbColorHover = wxColour(50, 50, 50);
    page.m_scrollbarWidth = 10;
    page.m_scrollbarBorderRadius = 4;
    page.m_scrollbarBorderWidth = 1;
    page.m_safariBackgroundFix = true;
    page.m_disableAnimationsSmall = true;
    page.m_disableAnimationsReducedMotion = true;
    page.m_invertBackgroundInDark = true;

    generator.m_pageBaseName = wxS("index");
    generator.m_centerInBrowser = true;
    generator.m_lineHeight = wxS("1.1875");
    generator.m_overflowX = 5;
    generator.m_overflowY = 4;
    generator.m_linkColorHover = wxColour(200, 0, 0);
    generator.m_underlineMode = 2;
    generator.m_preloaderImage = wxS("spinner");
    generator.m_preloaderAlpha = 200;
    generator.m_scrollRevealIds.push_back(wxS("ts_a"));
    generator.m_invertedIds.push_back(wxS("ts_logo"));
    generator.m_pageStyle.BackgroundMode[0] = 0;
    generator.m_pageStyle.BackgroundColor[0] = wxColour(250, 250, 250);

    CBreakPoint tablet;
    tablet.m_deviceWidth = 768;
    tablet.m_pageWidth = 768;
    tablet.m_pageHeight = 900;
    tablet.m_style.BackgroundMode[0] = 2;
    tablet.m_style.BackgroundColor[0] = *wxWHITE;
    tablet.m_style.GradientColor[0] = *wxBLUE;
    generator.m_breakpoints.Add(tablet);
    CBreakPoint phone = tablet;
    phone.m_deviceWidth = 480;
    phone.m_orientation = 2;
    generator.m_breakpoints.Add(phone);

    CStyle heading;
    heading.Name = wxS("Heading 1");
    heading.Element = wxS("h1");
    heading.FontFamily = wxS("Open Sans");
    heading.FontSize = wxS("24");
    heading.Bold = wxS("true");
    heading.TextColor = wxColour(20, 20, 20);
    heading.DarkTextColor = wxColour(230, 230, 230);
    heading.MarginBottom = wxS("10");
    heading.TextShadowX = 1;
    heading.TextShadowY = 1;
    heading.TextBlurRadius = 2;
    CResponsiveStyle small(heading);
    small.BreakpointWidth = 480;
    small.Orientation = 2;
    small.FontSize = wxS("18");
    heading.ResponsiveStyles.Add(small);
    generator.m_styles.Add(heading);

    CStyle button;
    button.Name = wxS("btn:hover");
    button.Used = true;
    button.BackgroundColor = wxColour(0, 100, 200, 200);
    button.GradientColor = wxColour(0, 0, 100);
    button.BorderColor = *wxBLACK;
    button.BorderWidth = wxS("1");
    button.BorderStyle = 4;
    button.BorderRadius = 6;
    button.FilterBrightness = 110;
    button.BackdropBlur = 2;
    button.PaddingTop = wxS("4");
    button.PaddingLeft = wxS("1em");
    button.PaddingRight = wxS("calc(10% - 0px - 1px)");
    button.BlurRadius = 3;
    button.ShadowY = 2;
    button.TextStrokeWidth = 1;
    button.AnimationName = wxS("fade");
    button.TransitionProperty = wxS("background-color");
    button.Cursor = wxS("pointer");
    button.DarkBackgroundColor = wxColour(20, 20, 20);
    button.CustomCss = wxS("outline: none; width: calc(100% - 0px)");
    generator.m_styles.Add(button);

    CAnimationKeyFrames fade;
    fade.name = wxS("fade");
    CAnimationKeyFrame frame;
    frame.position = 0;
    frame.property = wxS("opacity");
    frame.value = wxS("0");
    fade.keyFrames.Add(frame);
    frame.position = 100;
    frame.value = wxS("1");
    fade.keyFrames.Add(frame);
    generator.m_keyFrames.Add(fade);

    for (int effect : {0, 2, 5, 7, 8})
    {
        CHyperLinkStyle link;
        link.Name = wxString::Format(wxS("link%d"), effect);
        link.HoverEffect = effect;
        link.EffectVariant = effect == 7;
        link.EffectDuration = 250;
        link.EffectLineWidth = wxS("2|4");
        link.LinkColor[0] = wxColour(0, 0, 255, 128);
        link.LinkBackground[3] = wxColour(240, 240, 240);
        link.TextShadowX[3] = 1;
        generator.m_linkStyles.Add(link);
    }
    generator.m_fontFaceEntries.push_back(wxS("Roboto||||/f/roboto-700.woff|/f/roboto-700.woff2|700"));
    generator.m_fontFaceEntries.push_back(wxS("Roboto|||||/f/roboto-700-italic.woff2|700|italic"));
    generator.m_fontFaceEntries.push_back(wxS("Local|/f/l.eot||/f/l.ttf|||"));
}

// Messages about rules the pages carry on purpose:
// - the "@property" rules register the animated custom properties of the
//   gradient-shadow animations (supported by current browsers; the
//   checker's CSS level predates them);
// - the tablet queries of the fixed-background fix select devices by their
//   device width, which is what the fix is about.
bool IsIntended(const WebCheckMessage& message)
{
    return message.text.find("Unrecognized at-rule \u201c@property\u201d") != std::string::npos ||
           (message.text.find("Deprecated media feature \u201c") != std::string::npos &&
            message.text.find("-device-width\u201d") != std::string::npos);
}

std::vector<WebCheckMessage> Errors(const std::vector<WebCheckMessage>& messages)
{
    std::vector<WebCheckMessage> errors;
    for (const WebCheckMessage& message : messages)
        if (message.text.rfind("warning: ", 0) != 0 && !IsIntended(message))
            errors.push_back(message);
    return errors;
}

std::string Describe(const std::vector<WebCheckMessage>& messages)
{
    std::string text;
    for (const WebCheckMessage& message : messages)
        text += message.ToString() + "\n";
    return text;
}

void WriteFile(const wxString& path, const wxString& text)
{
    wxFFile file(path, "wb");
    const wxScopedCharBuffer bytes = text.utf8_str();
    file.Write(bytes.data(), bytes.length());
}

} // namespace

TEST(HtmlGeneratorCssValidity, style_writers_produce_css_that_the_nu_checker_accepts)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    CHtmlGenerator generator;
    FillRichSite(generator, item);
    ScratchFolder folder;

    CHtmlGenerator::PageStyleFacts facts;
    facts.usesGradientRotate = facts.usesGradientPulse = facts.usesGradientFlash = true;
    facts.usesGradientHeartbeat = facts.usesGradientVanish = true;
    facts.fixedBackgroundSelectors.push_back(wxS("#ts_hero"));
    wxString head;
    generator.AppendPageStyleBlock(head, item, folder.Path(), facts);
    wxString objectCss =
        wxS("#ts_a\r\n{\r\n   color: red;\r\n}\r\n") +
        generator.GetMediaQueriesCss(CHtmlGenerator::MediaQueriesPage, item, item->m_page.m_objects, folder.Path());
    const wxString global = generator.GetGlobalStyleBlock(item);
    generator.AppendObjectStyleBlock(head, item, objectCss);
    head = global + head;
    EXPECT_TRUE(generator.m_errors.empty());

    // The same rules as one style sheet.
    wxString sheet;
    for (wxString rest = head; rest.Contains(wxS("<style type=\"text/css\">\r\n"));)
    {
        rest = rest.AfterFirst('\n');
        sheet << rest.BeforeFirst('<');
        rest = rest.AfterFirst('>');
    }
    EXPECT_EQ(CssShapeProblems(sheet), "");

    const wxString page = wxS("<!doctype html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                              "<title>Styles</title>\r\n") +
                          head + wxS("</head>\r\n<body>\r\n<div id=\"container\"></div>\r\n</body>\r\n</html>\r\n");
    WriteFile(folder.File(wxS("index.html")), page);
    WriteFile(folder.File(wxS("site.css")), sheet);
    const std::vector<WebCheckMessage> errors =
        Errors(RunNuChecker({{folder.File(wxS("index.html")).utf8_string(), "index.html"},
                             {folder.File(wxS("site.css")).utf8_string(), "site.css"}}));
    EXPECT_TRUE(errors.empty()) << Describe(errors);
}
