// Style-sheet links and web fonts of a page, the global style sheet as a
// file, the numbering of the body texts and the font helpers.
#include "output/GoogleFontLookup.h"
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/output/WorkFolderEnvironment.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <string>
#include <vector>

namespace
{

// The application's web-font list for one test.
class FontList
{
public:
    FontList(std::initializer_list<std::pair<const char*, std::vector<const char*>>> fonts)
    {
        for (const auto& font : fonts)
        {
            CGoogleFont record(font.first);
            for (const char* subset : font.second)
                record.m_subsets.push_back(subset);
            m_fonts.push_back(record);
        }
        SetGoogleFontList(&m_fonts);
    }
    ~FontList() { SetGoogleFontList(nullptr); }

private:
    CGoogleFontArray m_fonts;
};

std::vector<std::string> Strings(const wxArrayString& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

// Only the Google-font links of the generated text.
wxString FontLinks(CHtmlGenerator& generator)
{
    wxString page;
    generator.AppendStyleSheetLinks(page);
    wxString links;
    for (const wxString& line : wxSplit(page, '\n', '\0'))
        if (line.Contains(wxS("?family=")))
            links << line << wxS("\n");
    return links;
}

} // namespace

TEST(FontWeight, WeightWordsGiveFamilyAndWeight)
{
    const struct
    {
        const char* name;
        const char* family;
        const char* weight;
    } cases[] = {{"Foo ExtraBold Italic", "Foo", "800"}, {"Foo Light", "Foo", "300"},      {"Foo", "Foo", "400"},
                 {"Foo bold", "Foo bold", "400"},        {"Foo Extralight", "Foo", "200"}, {"Foo Black", "Foo", "900"},
                 {"Foo Bold Thin", "Foo", "700"}};
    for (const auto& c : cases)
    {
        wxString name = c.name, weight;
        CHtmlGenerator::GetFontWeight(name, weight);
        EXPECT_EQ(name, c.family) << c.name;
        EXPECT_EQ(weight, c.weight) << c.name;
    }
}

TEST(SiteVariable, NameIgnoresCaseAndNeedsADocument)
{
    ObjectTestSite site;
    CHtmlGenerator generator;
    generator.m_siteVariables.push_back(wxS("$COLOR$|red"));
    generator.m_siteVariables.push_back(wxS("$color$|blue"));
    EXPECT_EQ(generator.GetSiteVariable(wxS("$Color$"), wxS("none")), wxS("none"));
    generator.m_document = &site.document;
    EXPECT_EQ(generator.GetSiteVariable(wxS("$Color$"), wxS("none")), wxS("red"));
    EXPECT_EQ(generator.GetSiteVariable(wxS("$SIZE$"), wxS("none")), wxS("none"));
}

TEST(GoogleFontLinks, OneLinkPerFamilyWithItsWeightsAndSubsets)
{
    WorkFolderEnvironment environment;
    FontList fonts{
        {"Open Sans", {"latin", "cyrillic"}}, {"Roboto", {"latin"}}, {"Lato", {"latin", "greek", "latin-ext"}}};
    const struct
    {
        std::vector<const char*> names;
        const char* links;
        std::vector<const char*> renames;
    } cases[] = {
        {{"Open Sans", "Open Sans Bold", "Arial"},
         "<link href=\"https://fonts.googleapis.com/css?family=Open+Sans:400,700&subset=cyrillic&display=swap\" "
         "rel=\"stylesheet\" type=\"text/css\">\r\n",
         {"Open Sans Bold|Open Sans|700"}},
        {{"Roboto Bold"},
         "<link href=\"https://fonts.googleapis.com/css?family=Roboto:700&display=swap\" rel=\"stylesheet\" "
         "type=\"text/css\">\r\n",
         {"Roboto Bold|Roboto|700"}},
        {{"Roboto"},
         "<link href=\"https://fonts.googleapis.com/css?family=Roboto&display=swap\" rel=\"stylesheet\" "
         "type=\"text/css\">\r\n",
         {}},
        {{"Roboto Bold", "Roboto"},
         "<link href=\"https://fonts.googleapis.com/css?family=Roboto:700,400&display=swap\" rel=\"stylesheet\" "
         "type=\"text/css\">\r\n",
         {"Roboto Bold|Roboto|700"}},
        {{"Lato", "Lato Heavy", "Lato Black"},
         "<link href=\"https://fonts.googleapis.com/css?family=Lato:400,900,900&subset=greek,latin-ext&display=swap\" "
         "rel=\"stylesheet\" type=\"text/css\">\r\n",
         {"Lato Heavy|Lato|900", "Lato Black|Lato|900"}},
        {{"Roboto Italic", "Arial"}, "", {}},
    };
    for (const auto& c : cases)
    {
        CHtmlGenerator generator;
        for (const char* name : c.names)
            generator.m_fontNames.push_back(name);
        EXPECT_EQ(FontLinks(generator), wxString(c.links).BeforeLast('\n') + (c.links[0] ? wxS("\n") : wxS("")))
            << c.names[0];
        EXPECT_EQ(Strings(generator.m_fontRenameList), std::vector<std::string>(c.renames.begin(), c.renames.end()));
    }
}

TEST(GoogleFontLinks, HostedFontsAreDownloadedNotLinked)
{
    WorkFolderEnvironment environment;
    environment.SetSetting(wxS("/"), wxS("LocalGoogleFonts"), wxVariant(true));
    // The service's answers for "Roboto:700" and the fonts they name are in
    // the cache already, so nothing goes to the network.
    ScratchFolder scratch;
    const wxString oldUserData = CAppContext::Get().GetUserDataFolder();
    CAppContext::Get().SetUserDataFolder(scratch.File("user"));
    for (const char* format : {"woff", "woff2"})
    {
        scratch.Write(wxString::Format("user/downloads/Roboto-700-%s.css", format),
                      std::string("@font-face {\n  font-family: 'Roboto';\n  font-style: normal;\n  font-weight: "
                                  "700;\n  src: url(https://fonts.example/r.") +
                          format + ") format('" + format + "');\n}\n");
        scratch.Write(wxString::Format("user/downloads/Roboto-Bold.%s", format), "font");
    }
    FontList fonts{{"Roboto", {"latin"}}};
    CHtmlGenerator generator;
    generator.m_fontNames.push_back(wxS("Roboto Bold"));
    EXPECT_EQ(FontLinks(generator), wxString());
    const wxString cache = scratch.File("user/downloads/");
    EXPECT_EQ(Strings(generator.m_fontFaceEntries),
              std::vector<std::string>{
                  ("Roboto||||" + cache + "Roboto-Bold.woff|" + cache + "Roboto-Bold.woff2|700").utf8_string()});
    EXPECT_EQ(Strings(generator.m_fontRenameList), std::vector<std::string>{"Roboto Bold|Roboto|700"});
    CAppContext::Get().SetUserDataFolder(oldUserData);
}

TEST(StyleSheetLinks, ThemeObjectSheetsFontAwesomeAndShops)
{
    WorkFolderEnvironment environment;
    ScratchFolder scratch;
    scratch.Write("resources/fontawesome7/fa-solid-900.woff2", "wOF2");
    scratch.Write("resources/fontawesome7/fontawesome7.min.css", ".fa{}");
    scratch.Write("resources/fontawesome7/sub/skip.txt", "not copied");
    const wxString oldResources = CAppContext::Get().GetResourcesFolder();
    CAppContext::Get().SetResourcesFolder(scratch.File("resources"));

    ObjectTestSite site;
    site.document.EcommerceSettings = wxS("a|b|c|d|e|https://shop.example.com/vc//|g");
    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_outputFolder = scratch.File("site");
    generator.m_cssFolder = wxS("css");
    generator.m_jQueryUiTheme = wxS("bootstrap");
    generator.m_scriptFiles.push_back(wxS("a.js"));
    generator.m_scriptFiles.push_back(wxS("lib/b.css"));
    generator.m_fontAwesomeVersion = 7;
    generator.m_externalStyleSheet = true;
    generator.m_pageBaseName = wxS("index");
    generator.m_cacheBustValue = 0;
    generator.m_usesVibracartPro = true;
    generator.m_usesSnipcart = true;
    wxString page;
    generator.AppendStyleSheetLinks(page);

    const wxString expected[] = {
        wxS("<link href=\"css/bootstrap/jquery-ui.min.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"),
        wxS("<link href=\"css/lib/b.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"),
        wxS("<link href=\"fontawesome/fontawesome7.min.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"),
        wxS("<link href=\"css/index.css?v=0\" rel=\"stylesheet\" type=\"text/css\">\r\n"),
        wxS("<link href=\"https://shop.example.com/vc//vcpopup.css\" rel=\"stylesheet\" type=\"text/css\">\r\n"),
        wxS("<link href=\"https://cdn.snipcart.com/themes/v3.0.27/default/snipcart.css\" rel=\"stylesheet\" "
            "type=\"text/css\">\r\n")};
    size_t previous = 0;
    for (const wxString& link : expected)
    {
        const size_t at = page.find(link);
        ASSERT_NE(at, wxString::npos) << link << page;
        EXPECT_GE(at, previous);
        previous = at;
    }
    EXPECT_EQ(page.Find(wxS("a.js")), wxNOT_FOUND);
    EXPECT_EQ(ReadFileText(scratch.File("site/fontawesome/fa-solid-900.woff2")), "wOF2");
    EXPECT_TRUE(wxFileExists(scratch.File("site/fontawesome/fontawesome7.min.css")));
    EXPECT_FALSE(wxFileExists(scratch.File("site/fontawesome/skip.txt")));
    CAppContext::Get().SetResourcesFolder(oldResources);
}

TEST(StyleSheetLinks, IconLibrariesBecomeWebFontsOfTheGlobalBlock)
{
    WorkFolderEnvironment environment;
    ScratchFolder scratch;
    scratch.Write("resources/materialicons/MaterialIcons-Regular.woff2", "wOF2");
    const wxString oldResources = CAppContext::Get().GetResourcesFolder();
    CAppContext::Get().SetResourcesFolder(scratch.File("resources"));
    CHtmlGenerator generator;
    generator.m_iconLibraries.push_back(wxS("Font Awesome"));
    generator.m_iconLibraries.push_back(wxS("Material Icons"));
    wxString page;
    generator.AppendStyleSheetLinks(page);
    ASSERT_EQ(generator.m_fontFaceEntries.size(), 1u);
    EXPECT_TRUE(generator.m_fontFaceEntries[0].StartsWith(wxS("Material Icons|")));
    EXPECT_NE(page.Find(wxS("Material Icons")), wxNOT_FOUND) << page;
    CAppContext::Get().SetResourcesFolder(oldResources);
}

TEST(StyleSheetLinks, GlobalStyleSheetNameAndFile)
{
    WorkFolderEnvironment environment;
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {{"My Site.css", "My_Site.css"}, {"a.b.c", "a.b.css"}, {"plain", "plain.css"}};
    for (const auto& c : cases)
    {
        ScratchFolder scratch;
        CHtmlGenerator generator;
        generator.m_externalGlobalStyleSheet = true;
        generator.m_globalStyleSheetName = c.name;
        generator.m_outputFolder = scratch.File("site");
        wxString page;
        generator.AppendStyleSheetLinks(page);
        EXPECT_NE(page.Find(wxString::Format(wxS("<link href=\"%s\" rel=\"stylesheet\""), c.file)), wxNOT_FOUND)
            << page;
        EXPECT_EQ(page.Find(wxS("<style")), wxNOT_FOUND);
        EXPECT_TRUE(wxFileExists(scratch.File(wxString("site/") + c.file))) << c.file;
        const std::string sheet = ReadFileText(scratch.File(wxString("site/") + c.file));
        EXPECT_EQ(sheet.find("<style"), std::string::npos);
        EXPECT_EQ(sheet.find("</style>"), std::string::npos);
    }

    // Without an output folder only the link is written.
    CHtmlGenerator textOnly;
    textOnly.m_externalGlobalStyleSheet = true;
    textOnly.m_globalStyleSheetName = wxS("site.css");
    wxString page;
    textOnly.AppendStyleSheetLinks(page);
    EXPECT_NE(page.Find(wxS("<link href=\"site.css\"")), wxNOT_FOUND);
    EXPECT_EQ(page.Find(wxS("<style")), wxNOT_FOUND);

    // Inline, the block is the page's.
    CHtmlGenerator inlineBlock;
    page.clear();
    inlineBlock.AppendStyleSheetLinks(page);
    EXPECT_TRUE(page.StartsWith(wxS("<style"))) << page;
}

TEST(StyleSheetLinks, UnwritableGlobalStyleSheetIsReportedByName)
{
    WorkFolderEnvironment environment;
    ScratchFolder scratch;
    scratch.MakeFolder("site/site.css");
    CHtmlGenerator generator;
    generator.m_externalGlobalStyleSheet = true;
    generator.m_globalStyleSheetName = wxS("site");
    generator.m_outputFolder = scratch.File("site");
    wxString page;
    generator.AppendStyleSheetLinks(page);
    ASSERT_EQ(generator.m_errors.size(), 1u);
    EXPECT_NE(generator.m_errors[0].Find(wxS("site.css")), wxNOT_FOUND);
}

TEST(FontFamilyRewrite, WeightVariantsBecomeTheFamilyWithAWeight)
{
    wxString page = wxS("<span style=\"font-family:'Open Sans Bold';font-weight:bold;\">x</span>");
    wxString sheet = wxS("@font-face\r\n{\r\n   font-family: \"Open Sans Bold\";\r\n   src: url(a.woff);\r\n}\r\n"
                         ".x\r\n{\r\n   font-family: Open Sans Bold;\r\n   font-weight: bold;\r\n}\r\n");
    CHtmlGenerator::RewriteFontFamily(page, sheet, wxS("Open Sans Bold"), wxS("Open Sans"), wxS("700"));
    EXPECT_EQ(page, wxS("<span style=\"font-family:'Open Sans';font-weight:700;\">x</span>"));
    EXPECT_EQ(sheet,
              wxS("@font-face\r\n{\r\n   font-family: \"Open Sans\";\r\n   font-weight: 700;\r\n   src: "
                  "url(a.woff);\r\n}\r\n.x\r\n{\r\n   font-family: Open Sans;\r\n   font-weight: 700;\r\n}\r\n"));
}

TEST(BodyTexts, ZIndexNumbersRiseFromOutsideToExtraHtml)
{
    WorkFolderEnvironment environment;
    CHtmlGenerator::ResetZIndex();
    for (int i = 0; i < 5; ++i)
        CHtmlGenerator::TakeZIndex();
    CHtmlGenerator generator;
    generator.m_outsideHtml = wxS("<div style=\"z-index:$Z_INDEX$\"></div><div style=\"z-index:$Z_INDEX$\"></div>"
                                  "<div style=\"z-index:$Z_INDEX$\"></div>");
    generator.m_extraHtml = wxS("<div style=\"z-index:$Z_INDEX$\"></div>");
    generator.m_breakpointCss = wxS("@media x {}\r\n");
    wxString page;
    generator.AppendStyleSheetLinks(page);
    EXPECT_EQ(generator.m_outsideHtml, wxS("<div style=\"z-index:5\"></div><div style=\"z-index:6\"></div>"
                                           "<div style=\"z-index:7\"></div>"));
    EXPECT_EQ(generator.m_extraHtml, wxS("<div style=\"z-index:8\"></div>"));
    EXPECT_EQ(generator.m_objectCss, wxS("@media x {}\r\n"));
}

TEST(BodyTexts, InlineStylesBecomeRulesWhenOptimised)
{
    WorkFolderEnvironment environment;
    CHtmlGenerator generator;
    generator.m_optimizeInlineStyles = true;
    generator.m_outsideHtml = wxS("<div id=\"a\" style=\"color:red\"></div>");
    generator.m_customCode[CHtmlGenerator::CodeAfterBody] = wxS("<p id=\"b\" style=\"margin:0\">x</p>");
    wxString page;
    generator.AppendStyleSheetLinks(page);
    EXPECT_EQ(generator.m_outsideHtml, wxS("<div id=\"a\"></div>"));
    EXPECT_EQ(generator.m_customCode[CHtmlGenerator::CodeAfterBody], wxS("<p id=\"b\">x</p>"));
    EXPECT_NE(generator.m_objectCss.Find(wxS("#a\r\n{\r\n   color: red;\r\n}\r\n")), wxNOT_FOUND)
        << generator.m_objectCss;
    EXPECT_NE(generator.m_objectCss.Find(wxS("#b\r\n{\r\n   margin: 0;\r\n}\r\n")), wxNOT_FOUND);
}
