// Icon libraries become web-font entries of the page with the font files of
// their folders.
#include "core/AppContext.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "output/HtmlGenerator.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <algorithm>
#include <vector>

namespace
{

class CIconUser : public CTessaraObject
{
public:
    void GetIconLibraries(wxArrayString& libraries) override
    {
        for (const wxString& library : uses)
            libraries.push_back(library);
    }
    bool UsesFontAwesome() override { return std::find(uses.begin(), uses.end(), "Font Awesome") != uses.end(); }
    std::vector<wxString> uses;
};

class IconLibraryFonts : public ::testing::Test
{
protected:
    IconLibraryFonts()
    {
        CAppContext& context = CAppContext::Get();
        m_oldUserData = context.GetUserDataFolder();
        m_oldResources = context.GetResourcesFolder();
        context.SetUserDataFolder(m_scratch.File("user"));
        context.SetResourcesFolder(CORVELA_RESOURCES_DIR);

        m_scratch.Write("user/iconlibraries/MyIcons/icons.TTF", "ttf");
        m_scratch.Write("user/iconlibraries/MyIcons/icons.woff", "woff");
        m_scratch.Write("user/iconlibraries/MyIcons/icons.woff2", "woff2");
        m_scratch.Write("user/iconlibraries/MyIcons/icons.json", "{}");
        m_scratch.Write("user/iconlibraries/MyIcons/sub.ttf/inner.eot", "a folder named like a font");
        m_scratch.Write("user/iconlibraries/Both/a.otf", "otf");
        m_scratch.Write("user/iconlibraries/Both/b.ttf", "ttf");
        m_scratch.Write("user/iconlibraries/Both/c.eot", "eot");
        m_scratch.Write("user/iconlibraries/Both/d.svg", "svg");
        m_scratch.Write("user/iconlibraries/font awesome/fa.ttf", "ttf");
        m_scratch.Write("user/outside/evil.ttf", "ttf");
    }
    ~IconLibraryFonts() override
    {
        CAppContext::Get().SetUserDataFolder(m_oldUserData);
        CAppContext::Get().SetResourcesFolder(m_oldResources);
    }

    wxString Library(const wxString& relative) const { return m_scratch.File("user/iconlibraries/" + relative); }
    static wxString Material()
    {
        return wxFileName(CORVELA_RESOURCES_DIR "/materialicons", "MaterialIcons-Regular.ttf").GetFullPath();
    }

    ScratchFolder m_scratch;
    wxString m_oldUserData, m_oldResources;
};

std::vector<wxString> Entries(const wxArrayString& list)
{
    return std::vector<wxString>(list.begin(), list.end());
}

} // namespace

TEST_F(IconLibraryFonts, EachLibraryGivesOneEntryWithTheFontsOfItsFolder)
{
    const struct
    {
        std::vector<wxString> libraries;
        std::vector<wxString> entries;
    } cases[] = {
        {{}, {}},
        {{"Font Awesome"}, {}},
        // The test on file names ignores case and keeps the names as found;
        // woff2 and woff each go to their own slot; other files and folders
        // are ignored.
        {{"MyIcons"},
         {"MyIcons|||" + Library("MyIcons/icons.TTF") + "|" + Library("MyIcons/icons.woff") + "|" +
          Library("MyIcons/icons.woff2")}},
        // TrueType and OpenType share a slot: the later file in name order wins.
        {{"Both"},
         {"Both|" + Library("Both/c.eot") + "|" + Library("Both/d.svg") + "|" + Library("Both/b.ttf") + "||"}},
        {{"Material Icons"}, {"Material Icons|||" + Material() + "||"}},
        // Only the exact name is Font Awesome; the user's folder of another
        // spelling is a library of its own.
        {{"font awesome", "Font Awesome"}, {"font awesome|||" + Library("font awesome/fa.ttf") + "||"}},
        // A missing folder still gives an entry, without sources; a name
        // that leads out of the library folder is never looked into.
        {{"Missing", "../outside", "/etc", ""}, {"Missing|||||", "../outside|||||", "/etc|||||", "|||||"}},
    };
    for (const auto& c : cases)
    {
        CHtmlGenerator generator;
        generator.m_fontFaceEntries.push_back("Kept|a|b|c|d|e");
        generator.m_iconLibraries = wxArrayString();
        for (const wxString& library : c.libraries)
            generator.m_iconLibraries.push_back(library);
        generator.AddIconLibraryFonts();
        std::vector<wxString> expected{"Kept|a|b|c|d|e"};
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(Entries(generator.m_fontFaceEntries), expected)
            << (c.libraries.empty() ? wxString("(none)") : c.libraries.front());
    }
}

TEST_F(IconLibraryFonts, PageGetsOneEntryPerLibraryItsObjectsUse)
{
    ObjectTestSite site;
    CTessaraPageItem* item = site.AddItem(wxS("index"));
    CTessaraPageItem* other = site.AddItem(wxS("other"));
    CIconUser* first = new CIconUser();
    first->uses = {"Material Icons", "Font Awesome"};
    CIconUser* second = new CIconUser();
    second->uses = {"MyIcons", "Material Icons"};
    CIconUser* elsewhere = new CIconUser();
    elsewhere->uses = {"Both"};
    site.Place(item, first, wxS("first"));
    site.Place(item, second, wxS("second"));
    site.Place(other, elsewhere, wxS("elsewhere"));

    CHtmlGenerator generator;
    site.document.SetupPageGenerator(&item->m_page, &generator);
    generator.m_fontFaceEntries.Clear();
    generator.AddIconLibraryFonts();
    // Font Awesome has its own style sheet; each other library used on the
    // page gives one entry, repeats and other pages' libraries none.
    EXPECT_EQ(Entries(generator.m_fontFaceEntries),
              (std::vector<wxString>{"Material Icons|||" + Material() + "||",
                                     "MyIcons|||" + Library("MyIcons/icons.TTF") + "|" + Library("MyIcons/icons.woff") +
                                         "|" + Library("MyIcons/icons.woff2")}));
    // ... and it links the Font Awesome style sheet of the site's version.
    EXPECT_NE(generator.m_fontAwesomeVersion, -1);
    EXPECT_EQ(generator.m_fontAwesomeVersion, site.document.FontAwesomeVersion);

    // A page without Font Awesome gets no style sheet for it.
    CHtmlGenerator otherGenerator;
    site.document.SetupPageGenerator(&other->m_page, &otherGenerator);
    otherGenerator.m_fontFaceEntries.Clear();
    otherGenerator.AddIconLibraryFonts();
    EXPECT_EQ(otherGenerator.m_fontAwesomeVersion, -1);
    EXPECT_EQ(Entries(otherGenerator.m_fontFaceEntries),
              (std::vector<wxString>{"Both|" + Library("Both/c.eot") + "|" + Library("Both/d.svg") + "|" +
                                     Library("Both/b.ttf") + "||"}));
}
