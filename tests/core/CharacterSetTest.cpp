#include "core/CharacterSet.h"

#include <gtest/gtest.h>

TEST(CharacterSet, table_entries_and_charsets)
{
    const CCharacterSet charsets;
    ASSERT_EQ(charsets.GetCount(), 28);
    EXPECT_EQ(charsets.GetName(0), "Arabic (ISO-8859-6)");
    EXPECT_EQ(charsets.GetCharset(0), "ISO-8859-6");
    EXPECT_EQ(charsets.GetName(10), "Cyrillic (KOI8-R)");
    EXPECT_EQ(charsets.GetName(18), "Korean (KSC5601)");
    EXPECT_EQ(charsets.GetCharset(23), "UTF-8");
    EXPECT_EQ(charsets.GetCharset(25), "ISO-8859-1");
    EXPECT_EQ(charsets.GetName(26), "US/Western European (Windows-1252)");
    EXPECT_EQ(charsets.GetCharset(27), "Windows-1258");
    for (int i = 0; i < charsets.GetCount(); ++i)
        EXPECT_EQ(charsets.GetName(i).Find(wxS("(") + charsets.GetCharset(i) + wxS(")")), charsets.GetName(i).Find('('))
            << i;
    EXPECT_EQ(charsets.GetName(28), "");
    EXPECT_EQ(charsets.GetCharset(-1), "");
}

TEST(CharacterSet, stored_charset_is_found_ignoring_letter_case)
{
    const CCharacterSet charsets;
    EXPECT_EQ(charsets.FindCharset(wxS("UTF-8")), 23);
    EXPECT_EQ(charsets.FindCharset(wxS("utf-8")), 23);
    EXPECT_EQ(charsets.FindCharset(wxS("shift_jis")), 17);
    EXPECT_EQ(charsets.FindCharset(wxS("latin1")), -1);
    EXPECT_EQ(charsets.FindCharset(wxString()), -1);
}
