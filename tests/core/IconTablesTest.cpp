#include "core/icons/IconTables.h"
#include "core/JQueryUIIconNames.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>
#include <string>

namespace
{

uint32_t GlyphCode(const wxString& glyph)
{
    return glyph.length() == 1 ? static_cast<uint32_t>(glyph[0].GetValue()) : 0;
}

} // namespace

TEST(IconTables, FontAwesomeLookupsByName)
{
    struct Case
    {
        const char* name;
        int version;
        uint32_t code; // 0: not listed
        int style;     // Font Awesome 7 only; -1 to skip
    };
    const Case cases[] = {
        {"home", 1, 0xF015, FA_STYLE_SOLID},
        {"star", 1, 0xF005, FA_STYLE_SOLID},
        {"star-o", 1, 0xF005, FA_STYLE_REGULAR},
        {"facebook", 1, 0xF09A, FA_STYLE_BRANDS},
        {"github", 1, 0xF09B, FA_STYLE_BRANDS},
        {"calendar-days", 1, 0xF073, FA_STYLE_REGULAR},
        {"arrows", 1, 0xF0B2, FA_STYLE_SOLID},
        {"tiktok", 1, 0xE07B, FA_STYLE_BRANDS},
        {"0", 1, 0x0030, FA_STYLE_SOLID},
        {"a", 1, 0x0041, FA_STYLE_SOLID},
        {"z", 1, 0x005A, FA_STYLE_SOLID},
        {"home", 0, 0xF015, -1},
        {"smile-o", 0, 0xF118, -1},
        {"address-book-o", 0, 0xF2BA, -1},
        {"tiktok", 0, 0xE07B, -1},
        {"arrows", -1, 0xF047, -1},
        // Renamed icons are listed under their old names only.
        {"house", 1, 0, -1},
        {"magnifying-glass", 1, 0, -1},
        {"house", 0, 0, -1},
        // Case-sensitive.
        {"Home", 1, 0, -1},
        {"Home", 0, 0, -1},
        {"", 1, 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << " version " << c.version);
        const int row = FindFontAwesomeIcon(c.name, c.version);
        const wxString glyph = FontAwesomeIconGlyph(c.name, c.version);
        if (c.code == 0)
        {
            EXPECT_EQ(row, -1);
            EXPECT_TRUE(glyph.empty());
            continue;
        }
        ASSERT_GE(row, 0);
        EXPECT_EQ(GlyphCode(glyph), c.code);
        if (c.version == 1)
        {
            EXPECT_STREQ(FontAwesome7IconTable[row].name, c.name);
            EXPECT_EQ(FontAwesome7IconTable[row].style, c.style);
        }
        else
        {
            EXPECT_STREQ(FontAwesomeIconTable[row].name, c.name);
        }
    }
}

TEST(IconTables, CompatibilityNamesOfOldIcons)
{
    const struct
    {
        const char* name;
        int style;
        const char* current; // nullptr: none
    } cases[] = {
        {"address-book-o", FA_STYLE_REGULAR, "address-book"},
        {"arrows-alt", FA_STYLE_SOLID, "maximize"},
        {"smile-o", FA_STYLE_REGULAR, "face-smile"},
        {"star-o", FA_STYLE_REGULAR, "star"},
        {"youtube", FA_STYLE_BRANDS, "youtube"},
        {"alarm-clock-o", FA_STYLE_REGULAR, "alarm-clock"},
        {"home", FA_STYLE_SOLID, nullptr},
        {"facebook", FA_STYLE_BRANDS, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int row = FindFontAwesomeIcon(c.name, 1);
        ASSERT_GE(row, 0);
        EXPECT_EQ(FontAwesome7IconTable[row].style, c.style);
        if (c.current == nullptr)
            EXPECT_EQ(FontAwesome7IconTable[row].currentName, nullptr);
        else
            EXPECT_STREQ(FontAwesome7IconTable[row].currentName, c.current);
    }
}

TEST(IconTables, OrderAndShape)
{
    const int count7 = GetFontAwesomeIconCount(1);
    const int count4 = GetFontAwesomeIconCount(0);
    EXPECT_EQ(GetFontAwesomeIconCount(-1), count4);
    EXPECT_EQ(GetFontAwesomeIconCount(2), count4);
    EXPECT_EQ(count4, 682);
    EXPECT_GT(count7, 2000);
    EXPECT_GT(GetMaterialIconCount(), 2000);

    // Font Awesome 7: the digits first, then by name; "zulip" last.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(std::string(FontAwesome7IconTable[i].name), std::string(1, char('0' + i)));
    EXPECT_STREQ(FontAwesome7IconTable[10].name, "42-group");
    EXPECT_STREQ(FontAwesome7IconTable[11].name, "500px");
    EXPECT_STREQ(FontAwesome7IconTable[count7 - 1].name, "zulip");
    EXPECT_EQ(FontAwesome7IconTable[count7 - 1].code, 0xE853u);
    for (int i = 11; i < count7; ++i)
        ASSERT_LT(std::string(FontAwesome7IconTable[i - 1].name), std::string(FontAwesome7IconTable[i].name)) << i;

    EXPECT_STREQ(FontAwesomeIconTable[0].name, "500px");
    EXPECT_EQ(FontAwesomeIconTable[0].code, 0xF26Eu);
    EXPECT_STREQ(FontAwesomeIconTable[1].name, "address-book");
    EXPECT_EQ(FontAwesomeIconTable[1].code, 0xF2B9u);
    EXPECT_STREQ(FontAwesomeIconTable[2].name, "address-book-o");
    EXPECT_STREQ(FontAwesomeIconTable[3].name, "address-card");
    for (int i = 1; i < count4; ++i)
        ASSERT_LT(std::string(FontAwesomeIconTable[i - 1].name), std::string(FontAwesomeIconTable[i].name)) << i;

    // Every old name is kept in the new table.
    for (int i = 0; i < count4; ++i)
        EXPECT_GE(FindFontAwesomeIcon(FontAwesomeIconTable[i].name, 1), 0) << FontAwesomeIconTable[i].name;

    // Several rows share a code point: the first row decides.
    EXPECT_EQ(FindFontAwesome7IconByCode(0xF005), FindFontAwesomeIcon("star", 1));
    EXPECT_EQ(FindFontAwesome7IconByCode(0x0030), 0);
    EXPECT_EQ(FindFontAwesome7IconByCode(0x1), -1);
}

TEST(IconTables, MaterialLookups)
{
    const struct
    {
        const char* name;
        uint32_t code;
    } cases[] = {
        {"home", 0xE88A},
        {"search", 0xE8B6},
        {"menu", 0xE5D2},
        {"star", 0xE838},
        {"123", 0xEB8D},
        {"3d rotation", 0xE84D},
        {"account balance", 0xE84F},
        {"favorite border", 0xE87E},
        {"favorite outline", 0xE87E},
        // Underscores are blanks; names are case-sensitive.
        {"account_balance", 0},
        {"Home", 0},
        {"", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString glyph = MaterialIconGlyph(c.name);
        if (c.code == 0)
            EXPECT_TRUE(glyph.empty());
        else
            EXPECT_EQ(GlyphCode(glyph), c.code);
    }
    for (int i = 0; i < GetMaterialIconCount(); ++i)
    {
        const std::string name = MaterialIconTable[i].name;
        ASSERT_EQ(name.find('_'), std::string::npos) << name;
        ASSERT_GE(MaterialIconTable[i].code, 0xE000u) << name;
        ASSERT_LE(MaterialIconTable[i].code, 0xF8FFu) << name;
    }
}

TEST(IconTables, NamesAreUniqueWithinATable)
{
    std::set<std::string> seen7, seen4, seenMaterial;
    for (int i = 0; i < GetFontAwesomeIconCount(1); ++i)
        EXPECT_TRUE(seen7.insert(FontAwesome7IconTable[i].name).second) << FontAwesome7IconTable[i].name;
    for (int i = 0; i < GetFontAwesomeIconCount(0); ++i)
        EXPECT_TRUE(seen4.insert(FontAwesomeIconTable[i].name).second) << FontAwesomeIconTable[i].name;
    for (int i = 0; i < GetMaterialIconCount(); ++i)
        EXPECT_TRUE(seenMaterial.insert(MaterialIconTable[i].name).second) << MaterialIconTable[i].name;
}

// Every code point of a table must have a glyph in the font that draws it, or
// the canvas shows nothing for that icon.
TEST(IconTables, EveryCodePointHasAGlyphInItsFont)
{
    const wxString res = CORVELA_RESOURCES_DIR;
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    auto open = [&](const wxString& file)
    {
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Face(library, (res + "/" + file).utf8_str(), 0, &face), 0) << file;
        return face;
    };
    FT_Face fa4 = open("fontawesome/fontawesome-webfont.ttf");
    FT_Face material = open("materialicons/MaterialIcons-Regular.ttf");
    FT_Face fa7[3] = {open("fontawesome7/fa-solid-900.ttf"), open("fontawesome7/fa-regular-400.ttf"),
                      open("fontawesome7/fa-brands-400.ttf")};
    ASSERT_TRUE(fa4 && material && fa7[0] && fa7[1] && fa7[2]);

    // Names that Font Awesome 4.7 had and the free Font Awesome 7 set has not.
    const std::set<std::string> droppedBrands = {"meanpath", "tripadvisor"};
    for (int i = 0; i < GetFontAwesomeIconCount(1); ++i)
    {
        const FontAwesome7Icon& row = FontAwesome7IconTable[i];
        if (droppedBrands.count(row.name))
            continue;
        EXPECT_NE(FT_Get_Char_Index(fa7[row.style], row.code), 0u) << row.name << " style " << row.style;
    }
    // The five later brand icons of the old table are drawn by the new fonts.
    const std::set<std::string> laterBrands = {"square-threads", "square-x-twitter", "threads", "tiktok", "x-twitter"};
    for (int i = 0; i < GetFontAwesomeIconCount(0); ++i)
    {
        const FontAwesomeIcon& row = FontAwesomeIconTable[i];
        FT_Face face = laterBrands.count(row.name) ? fa7[FA_STYLE_BRANDS] : fa4;
        EXPECT_NE(FT_Get_Char_Index(face, row.code), 0u) << row.name;
    }
    for (int i = 0; i < GetMaterialIconCount(); ++i)
        EXPECT_NE(FT_Get_Char_Index(material, MaterialIconTable[i].code), 0u) << MaterialIconTable[i].name;

    for (FT_Face face : {fa4, material, fa7[0], fa7[1], fa7[2]})
        FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// FreeType reads WOFF2 too, but the text shaper behind the canvas drawing
// reads only plain TrueType or OpenType files: a WOFF2 font draws boxes.
TEST(IconTables, ShippedIconFontsArePlainTrueType)
{
    for (const char* file :
         {"fontawesome/fontawesome-webfont.ttf", "fontawesome7/fa-solid-900.ttf", "fontawesome7/fa-regular-400.ttf",
          "fontawesome7/fa-brands-400.ttf", "materialicons/MaterialIcons-Regular.ttf"})
    {
        wxFFile font(wxString(CORVELA_RESOURCES_DIR) + "/" + file, "rb");
        ASSERT_TRUE(font.IsOpened()) << file;
        unsigned char tag[4] = {};
        ASSERT_EQ(font.Read(tag, 4), 4u) << file;
        const bool trueType = tag[0] == 0 && tag[1] == 1 && tag[2] == 0 && tag[3] == 0;
        EXPECT_TRUE(trueType || memcmp(tag, "OTTO", 4) == 0 || memcmp(tag, "true", 4) == 0) << file;
    }
}

TEST(JQueryUIIconNames, NumbersMapToClassesAndFontAwesomeNames)
{
    const struct
    {
        int number;
        const char* jQueryUI;
        const char* fontAwesome;
    } cases[] = {
        {0, "ui-icon-caret-1-n", "angle-up"},
        {1, "ui-icon-caret-1-ne", "angle-up"},
        {12, "ui-icon-triangle-1-e", "caret-right"},
        {14, "ui-icon-triangle-1-s", "caret-down"},
        {56, "ui-icon-arrowreturn-1-w", "caret-left"},
        {57, "ui-icon-arrowreturn-1-n", "caret-up"},
        {58, "ui-icon-arrowreturn-1-e", "caret-down"},
        {59, "ui-icon-arrowreturn-1-s", "caret-right"},
        {94, "ui-icon-disk", "save"},
        {104, "ui-icon-cancel", "ban"},
        {109, "ui-icon-close", "times"},
        {173, "ui-icon-grip-diagonal-se", "bars"},
        {174, "", ""},
        {-1, "", ""},
        {100000, "", ""},
        {-100000, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(GetJQueryUIIconName(c.number), c.jQueryUI);
        EXPECT_EQ(GetFontAwesomeIconName(c.number), c.fontAwesome);
    }
}

TEST(JQueryUIIconNames, EveryNameIsInBothFontAwesomeTables)
{
    for (int i = 0; i < JQUERY_UI_ICON_COUNT; ++i)
    {
        EXPECT_TRUE(GetJQueryUIIconName(i).StartsWith("ui-icon-")) << i;
        const wxString name = GetFontAwesomeIconName(i);
        EXPECT_GE(FindFontAwesomeIcon(name, 0), 0) << i << " " << name;
        EXPECT_GE(FindFontAwesomeIcon(name, 1), 0) << i << " " << name;
    }
}
