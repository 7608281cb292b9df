// Checks of generated CSS text: its shape (balanced blocks, every
// declaration closed by ";", CR LF line ends) and a parse through the
// program's CSS parser, so that a rule the writers break shows up as a
// missing value.
#pragma once

#include "core/CssParser.h"

#include <wx/string.h>

#include <string>

// Empty when the text is well formed; otherwise what is wrong with which
// line. Lines are selectors or at-rules, "{" or "}" on their own, or
// declarations: an indented line with a colon inside a block ends in ";"
// (or "," inside a list of sources, or "}" for a one-line key frame).
inline std::string CssShapeProblems(const wxString& css)
{
    std::string problems;
    int depth = 0;
    size_t start = 0;
    int lineNumber = 0;
    while (start < css.length())
    {
        ++lineNumber;
        size_t end = css.find(wxS("\r\n"), start);
        if (end == wxString::npos)
        {
            problems += "text does not end in CR LF\n";
            end = css.length();
        }
        const wxString line = css.Mid(start, end - start);
        start = end + 2;
        if (line.Contains(wxS("\n")) || line.Contains(wxS("\r")))
            problems += "bare line break in line " + std::to_string(lineNumber) + "\n";
        wxString trimmed = line;
        trimmed.Trim(true).Trim(false);
        if (trimmed == wxS("{"))
            ++depth;
        else if (trimmed == wxS("}"))
        {
            if (--depth < 0)
                problems += "unbalanced } in line " + std::to_string(lineNumber) + "\n";
        }
        else if (depth > 0 && line.StartsWith(wxS("   ")) && trimmed.Contains(wxS(":")) &&
                 !trimmed.EndsWith(wxS(";")) && !trimmed.EndsWith(wxS("}")) && !trimmed.EndsWith(wxS(",")))
            problems += "unclosed declaration in line " + std::to_string(lineNumber) + ": " + line.utf8_string() + "\n";
    }
    if (depth != 0)
        problems += "blocks left open: " + std::to_string(depth) + "\n";
    return problems;
}

// The value of the property in the first rule of the selector, as the
// program's CSS parser reads the text.
inline wxString ParsedCssValue(const wxString& css, const wxString& selector, const wxString& property)
{
    CCssParser parser;
    parser.Parse(css);
    return parser.GetValue(selector, property);
}
