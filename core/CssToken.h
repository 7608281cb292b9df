// One entry of the token stream that CCssParser records while its recording
// flag is on; CCssParser::GetFormattedCss writes the style sheet back from it.
#pragma once

#include <wx/string.h>

struct CCssToken
{
    enum Kind
    {
        AtRuleStart = 0,   // "{" ended an at-rule prelude; text: the prelude ("@media screen")
        AtRuleEnd = 1,     // "}" closed an at-rule block; text: the block's prelude
        SelectorStart = 2, // "{" ended a selector; text: the selector (a comma list stays one token)
        BlockEnd = 3,      // "}" closed a declaration block; text: the selector
        Property = 4,      // ":" ended a property name; text: the name as written
        Value = 5,         // a declaration ended; text: the value, words joined by single blanks
        Statement = 6,     // ";" ended a statement at-rule ("@import url(a.css)"); text: the statement
    };

    int m_kind = Value;
    wxString m_text; // trimmed on both sides
};
