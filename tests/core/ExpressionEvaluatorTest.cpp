#include "core/ExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <iterator>

TEST(ExpressionEvaluator, Values)
{
    struct Case
    {
        const char* text;
        int value;
        int errorPosition;
    };
    const Case cases[] = {
        {"", 0, -1},
        {"   ", 0, -1},
        {"42", 42, -1},
        {"(300-20)/2", 140, -1},
        {"1+2*3", 7, -1},
        {"(1+2)*3", 9, -1},
        {"2^3^2", 512, -1},
        {"10-4-3", 3, -1},
        {"8/2/2", 2, -1},
        {"1<2", 1, -1},
        {"2<=1", 0, -1},
        {"3<>3", 0, -1},
        {"1<2<3", 1, -1},
        {"2>=2", 1, -1},
        {"3>4", 0, -1},
        {"2=2", 1, -1},
        {"1+1=2", 1, -1},
        {"-5", 0, 0},
        {"0-5", -5, -1},
        {"1+", 0, 2},
        {"2*", 0, 2},
        {"(", 0, 1},
        {"(1+2", 3, -1},
        {"(1 2)", 1, 3},
        {"1+a", 1, 2},
        {"abc", 0, 0},
        {"1,5", 1, -1},
        {"1 2", 1, -1},
        {"1.5*2", 3, -1},
        {"7/2", 3, -1},
        {"7/2*2", 7, -1},
        {"0-7/2", -3, -1},
        {"1.5.3*10", 15, -1},
        {".5*4", 2, -1},
        {".", 0, -1},
        {"5.", 5, -1},
        {"1/0", INT_MIN, -1},
        {"0/0", INT_MIN, -1},
        {"0-1/0", INT_MIN, -1},
        {"2147483647", INT_MAX, -1},
        {"2147483648", INT_MIN, -1},
        {"0-2147483648", INT_MIN, -1},
        {"0-2147483648.9", INT_MIN, -1},
        {"0-2147483649", INT_MIN, -1},
        {"2147483647.9", INT_MAX, -1},
        {"1e3", 1, -1},   // no exponents: "e" and "3" are left over
        {"1\t+2", 1, -1}, // a tab is no separator: the rest is left over
        {"()", 0, 1},     // ")" in operand position
        {"(1))", 1, -1},  // the extra ")" is left over
        {"((2)", 2, -1},
        {"3 % 2", 3, -1},
        {"2^0.5*2^0.5", 2, -1}, // 2.0000000000000004 truncates to 2
        {"10^400", INT_MIN, -1},
        {"(1+)", 1, 3},
        {"1+(2*", 0, 5},
        {"$", 0, 0},
    };
    CExpression expression;
    for (const Case& c : cases)
    {
        EXPECT_EQ(expression.Evaluate(c.text), c.value) << c.text;
        EXPECT_EQ(expression.GetErrorPosition(), c.errorPosition) << c.text;
    }
}

TEST(ExpressionEvaluator, Tokens)
{
    using K = CExpression::CToken::Kind;
    CExpression expression;
    expression.Tokenize("<> <= < >= > = 12.5 ( ) , + - * / ^ x");
    const std::vector<CExpression::CToken>& tokens = expression.GetTokens();
    const K kinds[] = {K::NotEqual, K::LessEqual, K::Less,       K::GreaterEqual, K::Greater, K::Equal,
                       K::Number,   K::LeftParen, K::RightParen, K::Comma,        K::Plus,    K::Minus,
                       K::Times,    K::Divide,    K::Power,      K::Invalid};
    const int positions[] = {0, 3, 6, 8, 11, 13, 15, 20, 22, 24, 26, 28, 30, 32, 34, 36};
    ASSERT_EQ(tokens.size(), std::size(kinds));
    for (size_t i = 0; i < tokens.size(); ++i)
    {
        EXPECT_EQ(tokens[i].m_kind, kinds[i]) << i;
        EXPECT_EQ(tokens[i].m_position, positions[i]) << i;
    }
    EXPECT_DOUBLE_EQ(tokens[6].m_value, 12.5);
}

TEST(ExpressionEvaluator, EachEvaluationStartsAfresh)
{
    CExpression expression;
    EXPECT_EQ(expression.Evaluate("1+"), 0);
    EXPECT_EQ(expression.GetErrorPosition(), 2);
    EXPECT_EQ(expression.Evaluate("2*3"), 6);
    EXPECT_EQ(expression.GetErrorPosition(), -1);
    EXPECT_TRUE(expression.GetTokens().empty());
}

TEST(ExpressionEvaluator, NumbersIgnoreTheLocaleDecimalSeparator)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "German locale not installed";
    CExpression expression;
    EXPECT_EQ(expression.Evaluate("2.5*2"), 5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ExpressionEvaluator, DeepNestingDoesNotOverflowTheStack)
{
    const int depth = 200000;
    CExpression expression;
    const wxString nested = wxString(wxUniChar('('), depth) + "7" + wxString(wxUniChar(')'), depth);
    EXPECT_EQ(expression.Evaluate(nested), 7);
    EXPECT_EQ(expression.GetErrorPosition(), -1);

    wxString powers = "1";
    for (int i = 0; i < depth; ++i)
        powers << "^1";
    EXPECT_EQ(expression.Evaluate(powers), 1);

    EXPECT_EQ(expression.Evaluate(wxString(wxUniChar('('), depth)), 0);
    EXPECT_EQ(expression.GetErrorPosition(), depth);
}
