// Evaluates the small arithmetic expressions that extensions write in their
// generated HTML ("$CALC$((300-20)/2)"): non-negative decimal numbers, the
// operators + - * / ^, the comparisons = < > <= >= <> and parentheses. All
// arithmetic is done in double precision and the result is truncated to a
// whole number. Malformed text never fails: it gives a defined number and an
// error position.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class CExpression
{
public:
    class CToken : public wxObject
    {
    public:
        enum Kind
        {
            Number,
            Plus,
            Minus,
            Times,
            Divide,
            Power,
            LeftParen,
            RightParen,
            Comma,
            Equal,
            Less,
            Greater,
            LessEqual,
            GreaterEqual,
            NotEqual,
            Invalid
        };

        CToken(Kind kind, int position, double value = 0) : m_kind(kind), m_position(position), m_value(value) {}

        Kind m_kind;
        // Index in the text of the token's first character.
        int m_position;
        // Set for numbers only.
        double m_value;
    };

    CExpression();
    virtual ~CExpression();

    // The value of the expression truncated toward zero; -2147483648 for a
    // value that is not a number or does not fit; 0 when the text ends where
    // an operand is expected.
    int Evaluate(const wxString& text);

    // After Evaluate: -1 when the expression was read without error, else the
    // position of the last offending token, or the length of the text when
    // it ended where an operand was expected.
    int GetErrorPosition() const { return m_errorPosition; }

    // Fills the token list from the text.
    void Tokenize(const wxString& text);

    const std::vector<CToken>& GetTokens() const { return m_tokens; }

private:
    void Advance();
    bool AtComparison() const;
    double ReadExpression();

    std::vector<CToken> m_tokens;
    int m_index = -1;
    const CToken* m_current = nullptr;
    bool m_endOfInput = false;
    int m_errorPosition = -1;
};
