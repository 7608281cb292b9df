// Splitting of CSS texts at a separator that only counts outside quoted texts
// and parentheses, so that a ";" or ":" inside url(...) or a quoted string
// stays part of its value.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Follows a text character by character and tells whether each character
// lies outside quotes and parentheses. A quote opened by an apostrophe or a
// double quote ends at the same character (there is no escape character);
// parentheses nest; a ")" with none open counts as outside.
class CCssQuoteTracker
{
public:
    // True when `c`, the next character of the text, is outside; the quote
    // characters and parentheses themselves count as inside.
    bool IsOutside(wxChar c)
    {
        if (m_quote)
        {
            if (c == m_quote)
                m_quote = 0;
            return false;
        }
        switch (c)
        {
        case '\'':
        case '"':
            m_quote = c;
            return false;
        case '(':
            ++m_depth;
            return false;
        case ')':
            if (m_depth == 0)
                return true;
            --m_depth;
            return false;
        default:
            return m_depth == 0;
        }
    }

private:
    wxChar m_quote = 0;
    size_t m_depth = 0;
};

// Position of the first `separator` outside quotes and parentheses; -1 when
// there is none.
int FindOutsideQuotes(const wxString& text, wxChar separator);

// Cuts the text at every `separator` outside quotes and parentheses and trims
// the parts. An empty part arises between two adjacent separators; nothing is
// added after a trailing separator. Returns the number of parts.
int SplitOutsideQuotes(const wxString& text, wxChar separator, wxArrayString& parts);
