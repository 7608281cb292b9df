#include "core/LanguageID.h"

#include <gtest/gtest.h>

TEST(LanguageID, long_list_entries)
{
    const CLanguageID languages;
    ASSERT_EQ(languages.GetCount(), 149);
    EXPECT_EQ(languages.GetCode(0), "af");
    EXPECT_EQ(languages.GetCode(39), "en");
    EXPECT_EQ(languages.GetName(39), "English");
    EXPECT_EQ(languages.GetName(64), "Gaelic (Scots");
    EXPECT_EQ(languages.GetCode(62), "mk");
    EXPECT_EQ(languages.GetCode(88), "mk");
    EXPECT_EQ(languages.GetName(96), "Norweigan (Nynorsk)");
    EXPECT_EQ(languages.GetCode(148), "zu");
    EXPECT_EQ(languages.GetName(148), "Zulu");
    EXPECT_EQ(languages.GetCode(149), "");
    EXPECT_EQ(languages.GetName(-1), "");
}

TEST(LanguageID, stored_code_finds_the_last_match_ignoring_letter_case)
{
    const CLanguageID languages;
    EXPECT_EQ(languages.GetName(languages.FindCode(wxS("mk"))), "Macedonian (FYROM)");
    EXPECT_EQ(languages.GetName(languages.FindCode(wxS("EN-GB"))), "English (United Kingdom)");
    EXPECT_EQ(languages.FindCode(wxS("xx")), -1);
    EXPECT_EQ(languages.FindCode(wxString()), -1);
}

TEST(LanguageID, translation_languages_fall_back_to_english)
{
    EXPECT_EQ(GetTranslationLanguageCount(), 29u);
    const struct
    {
        unsigned int index;
        const char* name;
        const char* code;
    } cases[] = {
        {0, "English", "en"},    {7, "Japanese", "jp"},
        {9, "Korean", "kr"},     {17, "Greek", "gr"},
        {25, "Czech", "cz"},     {27, "Romanian", "ro"},
        {28, "Slovak", "sk"},    {29, "English", "en"},
        {1000, "English", "en"}, {static_cast<unsigned int>(-1), "English", "en"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetTranslationLanguageName(c.index), c.name) << c.index;
        EXPECT_EQ(GetTranslationLanguageCode(c.index), c.code) << c.index;
    }
}
