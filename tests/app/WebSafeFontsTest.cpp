#include "app/menus/WebSafeFonts.h"

#include <gtest/gtest.h>

TEST(WebSafeFonts, names_offered_for_web_pages)
{
    CGoogleFontArray fonts;
    fonts.emplace_back(wxS("Alpha Sans"));
    fonts.emplace_back(wxS("Alpha Black"));
    const CGoogleFontArray none;
    struct Case
    {
        const char* name;
        bool webSafeOnly;
        bool withFonts;
        bool expected;
        const char* after;
    };
    const Case cases[] = {
        {"Alpha Sans Regular", false, true, true, "Alpha Sans Regular"},
        {"", false, false, true, ""},
        {"Arial", true, false, true, "Arial"},
        {"arial", true, false, true, "arial"},
        {"TIMES NEW ROMAN", true, false, true, "TIMES NEW ROMAN"},
        {"Arial ", true, false, false, "Arial "},
        {"Arial Bold", true, false, false, "Arial Bold"},
        {"Helvetica", true, false, false, "Helvetica"},
        {"", true, false, false, ""},
        {"Alpha Sans", true, true, true, "Alpha Sans"},
        {"Alpha Sans Regular", true, true, true, "Alpha Sans"},
        {"Alpha Sans Light", true, true, true, "Alpha Sans Light"},
        {"alpha sans", true, true, true, "alpha sans"},
        {"Alpha Sans regular", true, true, false, "Alpha Sans regular"},
        {"Alpha Sans Regular Italic", true, true, false, "Alpha Sans Regular Italic"},
        {"Alpha Black", true, true, true, "Alpha Black"},
        {"Alpha Black Regular", true, true, false, "Alpha Black Regular"},
    };
    for (const Case& c : cases)
    {
        wxString name = wxString::FromUTF8(c.name);
        EXPECT_EQ(IsWebFontName(name, c.webSafeOnly, c.withFonts ? fonts : none), c.expected) << c.name;
        EXPECT_EQ(name, wxString::FromUTF8(c.after)) << c.name;
    }
}
