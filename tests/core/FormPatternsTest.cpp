#include "core/FormPatterns.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// Turns the JavaScript literal "/pattern/flags" into an ECMAScript regex.
std::regex ToRegex(const wxString& literal)
{
    const std::string text = literal.utf8_string();
    const size_t close = text.rfind('/');
    auto flags = std::regex::ECMAScript;
    if (text.substr(close + 1).find('i') != std::string::npos)
        flags |= std::regex::icase;
    return std::regex(text.substr(1, close - 1), flags);
}

bool Matches(int type, const char* value)
{
    return std::regex_search(value, ToRegex(GetValidationRegex(type)));
}

} // namespace

TEST(FormPatterns, TypesWithoutBuiltInExpressionAreEmpty)
{
    for (int type : {0, 1, 2, 15, 16, -1, 17})
        EXPECT_TRUE(GetValidationRegex(type).empty()) << type;
    for (int type = 3; type <= 14; ++type)
    {
        const wxString regex = GetValidationRegex(type);
        EXPECT_TRUE(regex.StartsWith("/")) << type;
        EXPECT_NO_THROW(ToRegex(regex)) << type;
    }
}

TEST(FormPatterns, ExactExpressionTexts)
{
    EXPECT_EQ(GetValidationRegex(3),
              R"(/^([0-9a-z]([-.\w]*[0-9a-z])*@(([0-9a-z])+([-\w]*[0-9a-z])*\.)+[a-z]{2,6})$/i)");
    EXPECT_EQ(GetValidationRegex(9), R"(/^4[0-9]{12}(?:[0-9]{3})?$/)");
    EXPECT_EQ(GetValidationRegex(14),
              R"(/(http|https):\/\/(\w+:{0,1}\w*@)?(\S+)(:[0-9]+)?(\/|\/([\w#!:.?+=&%@!\-\/]))?/)");
}

TEST(FormPatterns, ExpressionsMatchWhatTheyName)
{
    EXPECT_TRUE(Matches(3, "John.Doe@Example.COM"));
    EXPECT_FALSE(Matches(3, "john@localhost"));
    EXPECT_TRUE(Matches(9, "4111111111111"));    // 13 digits
    EXPECT_TRUE(Matches(9, "4111111111111111")); // 16 digits
    EXPECT_FALSE(Matches(9, "41111111111111"));  // 14 digits
    EXPECT_FALSE(Matches(9, "411111111111111")); // 15 digits
    EXPECT_TRUE(Matches(5, "371449635398431"));
    EXPECT_TRUE(Matches(4, "5555555555554444"));
    EXPECT_TRUE(Matches(10, "on 31/12/1999"));
    EXPECT_FALSE(Matches(10, "1999-12-31"));
    EXPECT_TRUE(Matches(12, "1999-12-31"));
    EXPECT_TRUE(Matches(13, "192.168.0.1"));
    EXPECT_FALSE(Matches(13, "256.1.1"));
    EXPECT_TRUE(Matches(14, "see https://example.com/a"));
}

TEST(FormPatterns, CurrencySymbols)
{
    EXPECT_EQ(GetCurrencySymbol("USD"), "$");
    EXPECT_EQ(GetCurrencySymbol("EUR"), "\\u20AC");
    EXPECT_EQ(GetCurrencySymbol("EUR").length(), 6u);
    EXPECT_EQ(GetCurrencySymbol("RUB").length(), 18u);
    EXPECT_EQ(GetCurrencySymbol("CZK"), "Kc");
    EXPECT_EQ(GetCurrencySymbol("TWD"), "NT$");
    EXPECT_EQ(GetCurrencySymbol("THB"), "\\u0E3F");
    EXPECT_EQ(GetCurrencySymbol("eur"), "");
    EXPECT_EQ(GetCurrencySymbol("CHF"), "");
    EXPECT_EQ(GetCurrencySymbol(""), "");
}

TEST(FormPatterns, PriceDigits)
{
    EXPECT_EQ(GetPriceDigits("$ 1'234,50 USD"), "1'234,50");
    EXPECT_EQ(GetPriceDigits("free"), "");
    EXPECT_EQ(GetPriceDigits("-12.5"), "12.5");
    EXPECT_EQ(GetPriceDigits(wxString::FromUTF8("\xE2\x82\xAC 9.99")), "9.99");
}
