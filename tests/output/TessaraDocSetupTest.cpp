// Filling the page generator for one page: page settings, the document's
// output settings and the site records that the page uses.
#include "document/TessaraDoc.h"

#include "document/TessaraPageItem.h"
#include "output/HtmlGenerator.h"
#include "output/SiteGenerationScope.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{

// Uses the styles and features it is told to, and notes every feature it is
// asked about.
class CUsingObject : public CTessaraObject
{
public:
    bool UsesStyle(const wxString& name) override { return styles.count(name.utf8_string()) > 0; }
    bool UsesFeature(const wxString& name) override
    {
        asked.insert(name.utf8_string());
        return features.count(name.utf8_string()) > 0;
    }
    bool HasLinkContaining(const wxString& text) override { return links.count(text.utf8_string()) > 0; }
    std::set<std::string> styles, features, links, asked;
};

struct SetupSite
{
    SetupSite()
    {
        item = site.AddItem(wxS("index"));
        other = site.AddItem(wxS("other"));
        object = site.Place(item, new CUsingObject(), wxS("box"));
        otherObject = site.Place(other, new CUsingObject(), wxS("elsewhere"));
        document.SetTitle(wxS("My Site"));
    }
    CStyle& AddStyle(const wxString& name, const wxString& element = wxString())
    {
        CStyle style;
        style.Name = name;
        style.Element = element;
        document.m_styles.Add(style);
        return document.m_styles.Last();
    }
    bool HasStyle(const CHtmlGenerator& generator, const wxString& name) const
    {
        for (size_t i = 0; i < generator.m_styles.GetCount(); ++i)
            if (generator.m_styles[i].Name == name)
                return true;
        return false;
    }
    const CStyle* Style(const CHtmlGenerator& generator, const wxString& name) const
    {
        for (size_t i = 0; i < generator.m_styles.GetCount(); ++i)
            if (generator.m_styles[i].Name == name)
                return &generator.m_styles[i];
        return nullptr;
    }

    ObjectTestSite site;
    CTessaraDoc& document = site.document;
    CTessaraPageItem* item = nullptr;
    CTessaraPageItem* other = nullptr;
    CUsingObject* object = nullptr;
    CUsingObject* otherObject = nullptr;
};

TEST(SetupPageGenerator, PageSettingsReachTheGenerator)
{
    SetupSite s;
    CTessaraPage& page = s.item->m_page;
    page.m_title = wxS("Title");
    page.m_characterSet = wxS("ISO-8859-1");
    page.m_pageLanguage = wxS("fr");
    page.m_direction = 1;
    page.m_useTheme = true;
    page.m_class = wxS("ignored");
    page.m_style.BackgroundMode[0] = 2;
    page.m_style.BackgroundImage[0] = wxS("/leftover.png");
    CHtmlGenerator generator;
    s.document.SetupPageGenerator(&page, &generator);
    EXPECT_EQ(generator.m_title, wxS("Title"));
    EXPECT_EQ(generator.m_charset, wxS("ISO-8859-1"));
    EXPECT_EQ(generator.m_language, wxS("fr"));
    EXPECT_EQ(generator.m_direction, 1);
    EXPECT_EQ(generator.m_bodyClass, wxS("ts-theme-content"));
    EXPECT_EQ(generator.m_pageStyle.BackgroundImage[0], wxString());
    EXPECT_EQ(generator.m_globalStyleSheetName, wxS("My Site"));
}

TEST(SetupPageGenerator, DisabledCustomCodeKeepsTheDefaults)
{
    SetupSite s;
    CTessaraPage& page = s.item->m_page;
    page.m_htmlHead = wxS("<meta name=\"a\" content=\"b\">");
    page.m_userDefinedMeta = wxS("<meta name=\"c\" content=\"d\">");
    page.m_disableCustomCode = true;
    CHtmlGenerator generator;
    s.document.SetupPageGenerator(&page, &generator);
    for (const wxString& code : generator.m_customCode)
        EXPECT_EQ(code, wxString());
    EXPECT_EQ(generator.m_userDefinedMeta, wxString());

    page.m_disableCustomCode = false;
    CHtmlGenerator enabled;
    s.document.SetupPageGenerator(&page, &enabled);
    EXPECT_EQ(enabled.m_customCode[CHtmlGenerator::CodeHead], page.m_htmlHead);
}

TEST(SetupPageGenerator, DisabledFormattingOverridesThePreferences)
{
    SetupSite s;
    s.document.HtmlFormatting = 2;
    s.document.CssFormatting = 3;
    s.document.JavaScriptFormatting = 1;
    s.document.UseUnobtrusiveJavaScript = true;
    s.document.UseUnobtrusiveCSS = true;
    s.item->m_page.m_disableFormatting = true;
    CHtmlGenerator generator;
    s.document.SetupPageGenerator(&s.item->m_page, &generator);
    EXPECT_EQ(generator.m_htmlFormatting, 0);
    EXPECT_EQ(generator.m_cssFormatting, 0);
    EXPECT_EQ(generator.m_jsFormatting, 0);
    EXPECT_FALSE(generator.m_scriptsAtEnd);
    EXPECT_FALSE(generator.m_styleSheetsAtEnd);
}

TEST(SetupPageGenerator, ProjectStyleSheetNameFromTheFirstSiteVariable)
{
    SetupSite s;
    s.document.SiteVariables.push_back(wxS("$OTHER$|x"));
    s.document.SiteVariables.push_back(wxS("$PROJECT_CSS$|shared"));
    s.document.SiteVariables.push_back(wxS("$PROJECT_CSS$|second"));
    CHtmlGenerator generator;
    s.document.SetupPageGenerator(&s.item->m_page, &generator);
    EXPECT_EQ(generator.m_globalStyleSheetName, wxS("shared"));
}

TEST(SetupPageGenerator, StylesUsedByThePageWithBaseNamesAndSelectors)
{
    SetupSite s;
    s.object->m_class = wxS("button");
    s.AddStyle(wxS("button:hover"));
    s.AddStyle(wxS("fancy"), wxS("BUTTON"));
    s.AddStyle(wxS("unused"));
    CHtmlGenerator generator;
    s.document.SetupPageGenerator(&s.item->m_page, &generator);
    EXPECT_TRUE(s.HasStyle(generator, wxS("button:hover")));
    EXPECT_TRUE(s.HasStyle(generator, wxS("fancy")));
    EXPECT_FALSE(s.HasStyle(generator, wxS("unused")));
    EXPECT_FALSE(s.HasStyle(generator, wxS("Heading 1")));
}

TEST(SetupPageGenerator, GlobalStyleSheetCopiesEveryStyleAndMarksThoseUsedAnywhere)
{
    for (bool scoped : {false, true})
    {
        SetupSite s;
        s.document.ExternalGlobalStyleSheet = true;
        s.AddStyle(wxS("onOther"));
        s.AddStyle(wxS("nowhere"));
        s.otherObject->styles.insert("onOther");
        CHtmlGenerator generator;
        {
            std::unique_ptr<CSiteGenerationScope> scope(scoped ? new CSiteGenerationScope(&s.document) : nullptr);
            s.document.SetupPageGenerator(&s.item->m_page, &generator);
        }
        EXPECT_EQ(generator.m_styles.GetCount(), s.document.m_styles.GetCount()) << scoped;
        ASSERT_NE(s.Style(generator, wxS("onOther")), nullptr);
        EXPECT_TRUE(s.Style(generator, wxS("onOther"))->Used) << scoped;
        EXPECT_FALSE(s.Style(generator, wxS("nowhere"))->Used) << scoped;
    }
}

TEST(SetupPageGenerator, MiniCartIsAskedOnlyWithTheFullCart)
{
    SetupSite s;
    CHtmlGenerator generator;
    s.document.SetupPageGenerator(&s.item->m_page, &generator);
    EXPECT_EQ(s.object->asked.count("ecommerce-vibracartpro-mini"), 0u);
    s.object->features.insert("ecommerce-vibracartpro");
    s.object->links.insert("javascript:popupwnd(");
    CHtmlGenerator withCart;
    s.document.SetupPageGenerator(&s.item->m_page, &withCart);
    EXPECT_EQ(s.object->asked.count("ecommerce-vibracartpro-mini"), 1u);
    EXPECT_TRUE(withCart.m_usesVibracartPro);
    EXPECT_TRUE(withCart.m_usesPopupWindow);
    EXPECT_FALSE(withCart.m_usesLightbox);
}

} // namespace
