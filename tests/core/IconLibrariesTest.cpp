#include "core/IconLibraries.h"
#include "core/AppContext.h"
#include "core/icons/IconTables.h"
#include "platform/FontFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/font.h>
#include <wx/image.h>

#include <set>

namespace
{

const wxString kResources = CORVELA_RESOURCES_DIR;

// Makes the shipped icon fonts available to the process, once.
void RegisterIconFonts()
{
    static const bool registered = []
    {
        bool ok = true;
        for (const char* file :
             {"fontawesome/fontawesome-webfont.ttf", "fontawesome7/fa-solid-900.ttf", "fontawesome7/fa-regular-400.ttf",
              "fontawesome7/fa-brands-400.ttf", "materialicons/MaterialIcons-Regular.ttf"})
            ok = RegisterFontFile(kResources + "/" + file) && ok;
        return ok;
    }();
    ASSERT_TRUE(registered);
}

// What a drawing left on a white canvas.
struct Ink
{
    int pixels = 0;
    wxRect bounds;
    wxImage image;
};

constexpr int kCanvas = 64;

template <typename Draw> Ink Render(Draw draw)
{
    wxBitmap bitmap(kCanvas, kCanvas, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        draw(dc);
    }
    Ink ink;
    ink.image = bitmap.ConvertToImage();
    int left = kCanvas, top = kCanvas, right = -1, bottom = -1;
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x)
            if (ink.image.GetRed(x, y) < 200 || ink.image.GetGreen(x, y) < 200 || ink.image.GetBlue(x, y) < 200)
            {
                ++ink.pixels;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    if (ink.pixels > 0)
        ink.bounds = wxRect(left, top, right - left + 1, bottom - top + 1);
    return ink;
}

// The same glyph drawn directly in a named face, for comparison.
Ink RenderInFace(const wxString& text, const wxString& face, wxFontWeight weight, int pixelHeight)
{
    return Render(
        [&](wxDC& dc)
        {
            wxFont font(pixelHeight, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, face);
            font.SetPixelSize(wxSize(0, pixelHeight));
            dc.SetFont(font);
            dc.DrawLabel(text, wxNullBitmap, wxRect(0, 0, kCanvas, kCanvas), wxALIGN_CENTER);
        });
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           memcmp(a.GetData(), b.GetData(), size_t(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// The drawing shows the code point's glyph in that face, and not as another
// face draws it.
void ExpectDrawnIn(const Ink& ink, uint32_t code, const wxString& face, wxFontWeight weight,
                   const wxString& otherFace = wxEmptyString, wxFontWeight otherWeight = wxFONTWEIGHT_NORMAL)
{
    EXPECT_GT(ink.pixels, 20);
    EXPECT_TRUE(SameImage(ink.image, RenderInFace(wxString(wxUniChar(code)), face, weight, 32).image)) << face;
    if (!otherFace.empty())
    {
        EXPECT_FALSE(SameImage(ink.image, RenderInFace(wxString(wxUniChar(code)), otherFace, otherWeight, 32).image))
            << otherFace;
    }
}

wxString Glyph(uint32_t code)
{
    return wxString(wxUniChar(code));
}

class IconLibraries : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterIconFonts();
        CAppContext& context = CAppContext::Get();
        m_savedResources = context.GetResourcesFolder();
        m_savedUserData = context.GetUserDataFolder();
        m_savedPPI = context.GetScreenPPI();
        context.SetResourcesFolder(kResources);
        context.SetUserDataFolder(m_userData.Path());
        context.SetScreenPPI(96);
    }
    void TearDown() override
    {
        CAppContext& context = CAppContext::Get();
        context.SetResourcesFolder(m_savedResources);
        context.SetUserDataFolder(m_savedUserData);
        context.SetScreenPPI(m_savedPPI);
    }

    // A user library made of a shipped font (Material Icons unless told) and a
    // mapping file.
    wxString MakeLibrary(const wxString& name, const std::string& mapping, const wxString& mappingFile = "icons.json",
                         const wxString& font = "materialicons/MaterialIcons-Regular.ttf")
    {
        const wxString folder = m_userData.MakeFolder("iconlibraries/" + name);
        EXPECT_TRUE(wxCopyFile(kResources + "/" + font, folder + "/library.ttf"));
        m_userData.Write("iconlibraries/" + name + "/" + mappingFile, mapping);
        return folder;
    }

    ScratchFolder m_userData;
    wxString m_savedResources, m_savedUserData;
    int m_savedPPI = 96;
};

} // namespace

TEST_F(IconLibraries, LibraryNames)
{
    const struct
    {
        const char* name;
        bool fontAwesome;
        bool material;
    } cases[] = {
        {"Font Awesome", true, false},    {"FontAwesome", true, false},
        {"font awesome", false, false},   {"Font Awesome ", false, false},
        {"Material Icons", false, true},  {"Material Icons Round", false, false},
        {"material icons", false, false}, {"", false, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsFontAwesome(c.name), c.fontAwesome) << c.name;
        EXPECT_EQ(IsMaterialIcons(c.name), c.material) << c.name;
    }
}

TEST_F(IconLibraries, ListsBuiltInTables)
{
    wxArrayString fa7, fa4, fa4NoSpace, material, round;
    fa7.Add("kept");
    GetIconLibraryIcons("Font Awesome", fa7, 1);
    GetIconLibraryIcons("Font Awesome", fa4, 0);
    GetIconLibraryIcons("FontAwesome", fa4NoSpace, -1);
    GetIconLibraryIcons("Material Icons", material, 1);
    GetIconLibraryIcons("Material Icons Round", round, 0);

    ASSERT_EQ(int(fa7.size()), 1 + GetFontAwesomeIconCount(1));
    EXPECT_EQ(fa7[0], "kept");
    EXPECT_EQ(fa7[1], "0|0030");
    EXPECT_EQ(fa7[1 + FindFontAwesomeIcon("home", 1)], "home|f015");

    ASSERT_EQ(fa4.size(), 682u);
    EXPECT_EQ(fa4[0], "500px|f26e");
    EXPECT_EQ(fa4[1], "address-book|f2b9");
    EXPECT_EQ(fa4, fa4NoSpace);

    ASSERT_EQ(int(material.size()), GetMaterialIconCount());
    EXPECT_EQ(material, round);
    EXPECT_NE(material.Index("3d rotation|e84d"), wxNOT_FOUND);
    EXPECT_NE(material.Index("123|eb8d"), wxNOT_FOUND);
}

TEST_F(IconLibraries, ListsMappingFilesOfAUserLibrary)
{
    // Only files whose name contains ".json" or ".ijmap" anywhere are read;
    // hidden files, folders and malformed files give nothing.
    MakeLibrary("My Icons", R"({
        "name": "ignored",
        "icons": {
            "e84d": {"name": "3d rotation"},
            "e88a": {"first": "home", "more": ["house", "dwelling"]},
            "e8b6": "a plain string gives nothing"
        }
    })",
                "icons.json.bak");
    m_userData.Write("iconlibraries/My Icons/.hidden.json", R"({"icons": {"e000": {"n": "hidden"}}})");
    m_userData.Write("iconlibraries/My Icons/broken.json", R"({"icons": {"e000": {"n": "broken")");
    m_userData.Write("iconlibraries/My Icons/readme.txt", R"({"icons": {"e000": {"n": "text"}}})");
    m_userData.MakeFolder("iconlibraries/My Icons/folder.json");

    wxArrayString list;
    GetIconLibraryIcons("My Icons", list, 1);
    const std::vector<wxString> expected = {"3d rotation|e84d", "home|e88a", "house|e88a", "dwelling|e88a"};
    EXPECT_EQ(std::vector<wxString>(list.begin(), list.end()), expected);

    // Two mapping files: the entries of each stay in file order.
    m_userData.Write("iconlibraries/My Icons/more.ijmap",
                     R"({"icons": {"f001": {"name": "x"}, "f002": {"name": "y"}}})");
    list.clear();
    GetIconLibraryIcons("My Icons", list, 0);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.Index("y|f002"), list.Index("x|f001") + 1);
    EXPECT_EQ(list.Index("home|e88a"), list.Index("3d rotation|e84d") + 1);

    list.clear();
    GetIconLibraryIcons("No Such Library", list, 0);
    EXPECT_TRUE(list.empty());
}

TEST_F(IconLibraries, FindsFontFiles)
{
    const wxString folder = MakeLibrary("Lib", R"({"icons": {}})");
    m_userData.Write("iconlibraries/Lib/library.svg", "<svg/>");
    m_userData.Write("iconlibraries/FontAwesome/fa.ttf", "");

    const wxString faSvg = kResources + "/fontawesome/fontawesome-webfont.svg";
    EXPECT_EQ(GetIconFontFile("Font Awesome", ".ttf"), faSvg);
    EXPECT_EQ(GetIconFontFile("Font Awesome", ".svg"), faSvg);
    // "FontAwesome" is a user library here.
    EXPECT_EQ(GetIconFontFile("FontAwesome", ".ttf"), m_userData.File("iconlibraries/FontAwesome/fa.ttf"));
    EXPECT_EQ(GetIconFontFile("Material Icons", ".ttf"), kResources + "/materialicons/MaterialIcons-Regular.ttf");
    EXPECT_EQ(GetIconFontFile("Material Icons", ".svg"), "");
    EXPECT_EQ(GetIconFontFile("Material Icons Round", ".ttf"), "");
    EXPECT_EQ(GetIconFontFile("Lib", ".ttf"), folder + "/library.ttf");
    EXPECT_EQ(GetIconFontFile("Lib", ".svg"), folder + "/library.svg");
    EXPECT_EQ(GetIconFontFile("Lib", ".woff"), "");
    EXPECT_EQ(GetIconFontFile("Missing", ".ttf"), "");

    CAppContext::Get().SetResourcesFolder(m_userData.File("nothing"));
    EXPECT_EQ(GetIconFontFile("Font Awesome", ".svg"), "");
    EXPECT_EQ(GetIconFontFile("Material Icons", ".ttf"), "");
}

// Library names come from project files: one that climbs out of the
// "iconlibraries" folder must not reach the files there.
TEST_F(IconLibraries, LibraryNameCannotLeaveIconLibraries)
{
    m_userData.Write("secret/font.ttf", "");
    m_userData.Write("secret/icons.json", R"({"icons": {"e000": {"n": "secret"}}})");
    m_userData.MakeFolder("iconlibraries");
    for (const char* name : {"../secret", "..", "/etc", "a/../../secret"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(GetIconFontFile(name, ".ttf"), "");
        wxArrayString list;
        GetIconLibraryIcons(name, list, 0);
        EXPECT_TRUE(list.empty());
    }
}

TEST_F(IconLibraries, FaceNames)
{
    const struct
    {
        const char* library;
        const char* face;
    } cases[] = {
        {"Font Awesome", "FontAwesome"},
        {"FontAwesome", ""}, // a user library, not installed here
        {"Material Icons", "Material Icons"},
        {"Material Icons Outlined", "Material Icons Outlined"},
        {"Material Icons Round", "Material Icons Round"},
        {"Material Icons Sharp", "Material Icons Sharp"},
        {"Linearicons Free", "Linearicons-Free"},
        {"Captain Icon", "captainicon"},
        {"Fabric", "Fabric MDL2 Assets"},
        {"Weather Icons", "Weather Icons Regular"},
        {"Payment Webfont", "payment-webfont"},
        {"Unknown", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetIconFontFaceName(c.library), c.face) << c.library;

    // Any other library: the name stored in its TrueType file, which needs
    // single-byte name records (the Material Icons file has none).
    MakeLibrary("Old Awesome", "{}", "icons.json", "fontawesome/fontawesome-webfont.ttf");
    MakeLibrary("Material Copy", "{}");
    EXPECT_EQ(GetIconFontFaceName("Old Awesome"), "FontAwesome");
    EXPECT_EQ(GetIconFontFaceName("Material Copy"), "");
}

TEST_F(IconLibraries, DrawIconDrawsAUserLibraryInItsOwnFace)
{
    MakeLibrary("Old Awesome", R"({"icons": {"f015": {"name": "house"}, "f005": {"name": "star"}}})", "names.ijmap",
                "fontawesome/fontawesome-webfont.ttf");
    const Ink ink =
        Render([](wxDC& dc)
               { DrawIcon(dc, "Old Awesome", "house", -32, *wxBLACK, wxRect(0, 0, kCanvas, kCanvas), 1, 0x900); });
    ExpectDrawnIn(ink, 0xF015, "FontAwesome", wxFONTWEIGHT_NORMAL, "Font Awesome 7 Free Solid", wxFONTWEIGHT_BOLD);
}

TEST_F(IconLibraries, DrawIconGlyphDrawsInTheFaceOfTheFirstRow)
{
    const wxRect all(0, 0, kCanvas, kCanvas);
    // 0xF2B9: the first Font Awesome 7 row with it is solid ("address-book").
    const Ink drawn = Render([&](wxDC& dc) { DrawIconGlyph(dc, 0xF2B9, 32, all, false, 1); });
    EXPECT_GT(drawn.pixels, 50);
    ExpectDrawnIn(drawn, 0xF2B9, "Font Awesome 7 Free Solid", wxFONTWEIGHT_BOLD, "Font Awesome 7 Free");
    EXPECT_FALSE(
        SameImage(drawn.image, RenderInFace(Glyph(0xF2B9), "Font Awesome 7 Free", wxFONTWEIGHT_NORMAL, 32).image));

    // A brand icon in the brands face; the older set in "FontAwesome".
    const Ink brand = Render([&](wxDC& dc) { DrawIconGlyph(dc, 0xF09B, 32, all, false, 1); });
    ExpectDrawnIn(brand, 0xF09B, "Font Awesome 7 Brands", wxFONTWEIGHT_NORMAL, "FontAwesome");
    const Ink old = Render([&](wxDC& dc) { DrawIconGlyph(dc, 0xF015, 32, all, false, 0); });
    ExpectDrawnIn(old, 0xF015, "FontAwesome", wxFONTWEIGHT_NORMAL, "Font Awesome 7 Free Solid", wxFONTWEIGHT_BOLD);
    const Ink material = Render([&](wxDC& dc) { DrawIconGlyph(dc, 0xE88A, 32, all, true, 1); });
    EXPECT_GT(material.pixels, 50);
    ExpectDrawnIn(material, 0xE88A, "Material Icons", wxFONTWEIGHT_NORMAL);

    // Centred in the rectangle, in the context's text colour, font restored.
    const wxFont before(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL);
    wxFont after;
    const Ink red = Render(
        [&](wxDC& dc)
        {
            dc.SetFont(before);
            dc.SetTextForeground(*wxRED);
            DrawIconGlyph(dc, 0xF0C8, 16, wxRect(32, 32, 32, 32), false, 0); // "square"
            after = dc.GetFont();
        });
    EXPECT_EQ(after, before);
    ASSERT_GT(red.pixels, 0);
    EXPECT_LE(red.bounds.height, 16);
    EXPECT_GE(red.bounds.height, 10);
    EXPECT_NEAR(red.bounds.x + red.bounds.width / 2.0, 48, 2);
    EXPECT_NEAR(red.bounds.y + red.bounds.height / 2.0, 48, 3);
    const wxPoint centre(red.bounds.x + red.bounds.width / 2, red.bounds.y + red.bounds.height / 2);
    EXPECT_GT(red.image.GetRed(centre.x, centre.y), 200);
    EXPECT_LT(red.image.GetGreen(centre.x, centre.y), 60);

    // Still draws into an empty rectangle (the label is centred on its corner).
    const Ink empty = Render([&](wxDC& dc) { DrawIconGlyph(dc, 0xF0C8, 16, wxRect(32, 32, 0, 0), false, 0); });
    EXPECT_GT(empty.pixels, 0);
}

TEST_F(IconLibraries, DrawIconSizesAndAlignment)
{
    const wxRect all(0, 0, kCanvas, kCanvas);
    const Ink pixels = Render([&](wxDC& dc) { DrawIcon(dc, "Font Awesome", "square", -14, *wxBLUE, all, 0, 0x900); });
    const Ink points = Render([&](wxDC& dc) { DrawIcon(dc, "Font Awesome", "square", 14, *wxBLUE, all, 0, 0x900); });
    ASSERT_GT(pixels.pixels, 0);
    ASSERT_GT(points.pixels, 0);
    EXPECT_LE(pixels.bounds.height, 14);
    EXPECT_GT(points.bounds.height, pixels.bounds.height + 2); // 14 pt is about 18.7 px at 96 ppi
    EXPECT_GT(
        pixels.image.GetBlue(pixels.bounds.x + pixels.bounds.width / 2, pixels.bounds.y + pixels.bounds.height / 2),
        200);

    const Ink topLeft = Render([&](wxDC& dc) { DrawIcon(dc, "FontAwesome", "square", -14, *wxBLACK, all, 0, 0); });
    ASSERT_GT(topLeft.pixels, 0);
    EXPECT_LT(topLeft.bounds.x, 4);
    EXPECT_LT(topLeft.bounds.y, 6);
    EXPECT_GT(pixels.bounds.x, 20);

    // The point size follows the screen resolution.
    CAppContext::Get().SetScreenPPI(192);
    const Ink hiDpi = Render([&](wxDC& dc) { DrawIcon(dc, "Font Awesome", "square", 14, *wxBLUE, all, 0, 0x900); });
    EXPECT_LT(hiDpi.bounds.height, points.bounds.height - 2);
}

TEST_F(IconLibraries, DrawIconChoosesFaceByLibraryAndVersion)
{
    const wxRect all(0, 0, kCanvas, kCanvas);
    auto draw = [&](const wxString& library, const wxString& icon, int version)
    { return Render([&](wxDC& dc) { DrawIcon(dc, library, icon, -32, *wxBLACK, all, version, wxALIGN_CENTER); }); };

    ExpectDrawnIn(draw("Font Awesome", "star-o", 1), 0xF005, "Font Awesome 7 Free", wxFONTWEIGHT_NORMAL,
                  "Font Awesome 7 Free Solid", wxFONTWEIGHT_BOLD);
    ExpectDrawnIn(draw("FontAwesome", "star", 1), 0xF005, "Font Awesome 7 Free Solid", wxFONTWEIGHT_BOLD,
                  "Font Awesome 7 Free");
    ExpectDrawnIn(draw("Font Awesome", "github", 1), 0xF09B, "Font Awesome 7 Brands", wxFONTWEIGHT_NORMAL,
                  "FontAwesome");
    ExpectDrawnIn(draw("Font Awesome", "star-o", 0), 0xF006, "FontAwesome", wxFONTWEIGHT_NORMAL);
    ExpectDrawnIn(draw("Material Icons", "home", 1), 0xE88A, "Material Icons", wxFONTWEIGHT_NORMAL);

    // Icons that are not listed draw nothing.
    EXPECT_EQ(draw("Font Awesome", "no-such-icon", 1).pixels, 0);
    EXPECT_EQ(draw("Font Awesome", "house", 0).pixels, 0);
    EXPECT_EQ(draw("Material Icons", "home_work", 1).pixels, 0);
    EXPECT_EQ(draw("No Library", "home", 1).pixels, 0);

    // Nothing at all for an empty rectangle; the font stays as it was.
    const wxFont before(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    wxFont after;
    const Ink none = Render(
        [&](wxDC& dc)
        {
            dc.SetFont(before);
            DrawIcon(dc, "Font Awesome", "star", -32, *wxBLACK, wxRect(10, 10, 0, 40), 1, wxALIGN_CENTER);
            DrawIcon(dc, "Font Awesome", "star", -32, *wxBLACK, wxRect(10, 10, 40, -1), 1, wxALIGN_CENTER);
            DrawIcon(dc, "Font Awesome", "star", -32, *wxBLACK, all, 1, wxALIGN_CENTER);
            after = dc.GetFont();
        });
    EXPECT_EQ(after, before);
    EXPECT_GT(none.pixels, 0); // only the last call drew
}

TEST_F(IconLibraries, UserLibraryGlyphsAreResolvedOnceAndCached)
{
    MakeLibrary("Cached Icons",
                R"({"icons": {"e88a": {"name": "home"}, "e838": {"name": "s"}, "xyz": {"name": "bad"}}})");
    const wxRect all(0, 0, kCanvas, kCanvas);
    auto draw = [&](const wxString& library, const wxString& icon)
    { return Render([&](wxDC& dc) { DrawIcon(dc, library, icon, -32, *wxBLACK, all, 1, wxALIGN_CENTER); }); };

    wxString glyph;
    EXPECT_FALSE(FindCachedIconGlyph("Cached Icons", "home", glyph));
    draw("Cached Icons", "home");
    ASSERT_TRUE(FindCachedIconGlyph("Cached Icons", "home", glyph));
    EXPECT_EQ(glyph, Glyph(0xE88A));

    // Not listed, or a code that is not a number: cached as no glyph, drawn as nothing.
    EXPECT_EQ(draw("Cached Icons", "missing").pixels, 0);
    ASSERT_TRUE(FindCachedIconGlyph("Cached Icons", "missing", glyph));
    EXPECT_TRUE(glyph.empty());
    EXPECT_EQ(draw("Cached Icons", "bad").pixels, 0);
    ASSERT_TRUE(FindCachedIconGlyph("Cached Icons", "bad", glyph));
    EXPECT_TRUE(glyph.empty());

    // The cache is not refreshed while the program runs: a later listing of
    // the icon does not change it, and the folder is not read again.
    m_userData.Write("iconlibraries/Cached Icons/icons.json",
                     R"({"icons": {"e88a": {"name": "home"}, "e838": {"name": "missing"}}})");
    EXPECT_EQ(draw("Cached Icons", "missing").pixels, 0);
    wxRemoveFile(m_userData.File("iconlibraries/Cached Icons/icons.json"));
    draw("Cached Icons", "home");
    ASSERT_TRUE(FindCachedIconGlyph("Cached Icons", "home", glyph));
    EXPECT_EQ(glyph, Glyph(0xE88A));

    // The Material styles other than "Material Icons" go through the cache too.
    draw("Material Icons Round", "3d rotation");
    ASSERT_TRUE(FindCachedIconGlyph("Material Icons Round", "3d rotation", glyph));
    EXPECT_EQ(glyph, Glyph(0xE84D));
    // Built-in libraries are not cached.
    draw("Material Icons", "home");
    draw("Font Awesome", "home");
    EXPECT_FALSE(FindCachedIconGlyph("Material Icons", "home", glyph));
    EXPECT_FALSE(FindCachedIconGlyph("Font Awesome", "home", glyph));
}

// Cache keys join the library and the icon with "|": an icon name with "|"
// must not pick up the glyph of another library whose name ends like it.
TEST_F(IconLibraries, IconNameWithBarDoesNotHitAnotherLibrarysCacheEntry)
{
    MakeLibrary("A|B", R"({"icons": {"e88a": {"name": "C"}}})");
    MakeLibrary("A", R"({"icons": {"e838": {"name": "B|C"}}})");
    const wxRect all(0, 0, kCanvas, kCanvas);
    Render([&](wxDC& dc) { DrawIcon(dc, "A|B", "C", -32, *wxBLACK, all, 1, wxALIGN_CENTER); });
    wxString glyph;
    ASSERT_TRUE(FindCachedIconGlyph("A|B", "C", glyph));
    EXPECT_EQ(glyph, Glyph(0xE88A));
    EXPECT_FALSE(FindCachedIconGlyph("A", "B|C", glyph));
    const Ink ink = Render([&](wxDC& dc) { DrawIcon(dc, "A", "B|C", -32, *wxBLACK, all, 1, wxALIGN_CENTER); });
    EXPECT_EQ(ink.pixels, 0);
}
